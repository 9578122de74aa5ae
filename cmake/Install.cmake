# The game as a desktop application: `cmake --install` puts the executable, its pictures and
# sounds, a desktop entry, icons, store metadata and a man page under the prefix, and
# `cpack -G DEB` packs the same tree into a .deb. The game finds its files from where its
# executable is, so the prefix can be anything.
include(GNUInstallDirs)

set(SPACECOMBAT_HOMEPAGE "https://spacecombat.example" CACHE STRING
    "The game's web page; store listings look for screenshot.png there")
set(SPACECOMBAT_RELEASE_DATE 2026-12-13)

set_source_files_properties(${CMAKE_SOURCE_DIR}/platform/CommandLine.cpp PROPERTIES
    COMPILE_DEFINITIONS "SPACECOMBAT_VERSION=\"${PROJECT_VERSION}\"")

set(share_dir ${CMAKE_INSTALL_DATADIR}/spacecombat)
install(TARGETS spacecombat RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/images/ DESTINATION ${share_dir}/images
        FILES_MATCHING PATTERN "*.svg")
if(GAME_SOUND_FILES)
  install(FILES ${GAME_SOUND_FILES} DESTINATION ${share_dir}/sounds)
endif()

# Icons: the SVG as it is, and PNGs rendered from it at build time for the fixed sizes.
set(icon_svg ${CMAKE_SOURCE_DIR}/assets/images/icon.svg)
add_executable(iconpng ${CMAKE_SOURCE_DIR}/tools/iconpng/main.cpp)
target_link_libraries(iconpng PRIVATE PkgConfig::RSVG)
set(icon_pngs)
foreach(size 48 128 256)
  set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${SPACECOMBAT_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
      COMMAND iconpng ${icon_svg} ${size} ${png}
      DEPENDS iconpng ${icon_svg}
      COMMENT "Rendering the ${size} px icon" VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(desktop_icons ALL DEPENDS ${icon_pngs})
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${SPACECOMBAT_APP_ID}.svg)

install(FILES ${CMAKE_SOURCE_DIR}/dist/${SPACECOMBAT_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${CMAKE_SOURCE_DIR}/dist/${SPACECOMBAT_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/dist/${SPACECOMBAT_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/dist/${SPACECOMBAT_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
configure_file(${CMAKE_SOURCE_DIR}/dist/spacecombat.6.in ${CMAKE_BINARY_DIR}/dist/spacecombat.6 @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/dist/spacecombat.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The installed tree validates, and the command line answers without a display.
add_test(NAME install_tree COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/test_install_tree.sh ${CMAKE_BINARY_DIR})
add_test(NAME install_help_and_version
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/test_help_and_version.sh $<TARGET_FILE:spacecombat>)
set_tests_properties(install_tree install_help_and_version PROPERTIES TIMEOUT 120 LABELS install)

# cpack -G DEB, from the build folder.
set(CPACK_PACKAGE_NAME spacecombat)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Space Combat developers")
set(CPACK_PACKAGE_CONTACT "Space Combat developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "space combat from the cockpit of your ship")
# Below the summary line; cpack indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A full-screen space-combat game. Fighters and asteroids come out of the
starfield; steer with the mouse, a joystick or a game pad and fight back with
the gun, torpedoes, the phaser and a droid. A synthesized announcer calls out
what happens.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the libraries do not pull in: the voices, the recogniser's model, the label fonts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "espeak-ng-data, pocketsphinx-en-us, fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
