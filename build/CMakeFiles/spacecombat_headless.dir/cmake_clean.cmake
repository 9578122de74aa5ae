file(REMOVE_RECURSE
  "CMakeFiles/spacecombat_headless.dir/tools/headless/main.cpp.o"
  "CMakeFiles/spacecombat_headless.dir/tools/headless/main.cpp.o.d"
  "spacecombat_headless"
  "spacecombat_headless.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/spacecombat_headless.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
