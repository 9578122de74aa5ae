file(REMOVE_RECURSE
  "CMakeFiles/spacecombat_fakes.dir/tests/fakes/Fakes.cpp.o"
  "CMakeFiles/spacecombat_fakes.dir/tests/fakes/Fakes.cpp.o.d"
  "libspacecombat_fakes.a"
  "libspacecombat_fakes.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/spacecombat_fakes.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
