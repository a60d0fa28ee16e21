file(REMOVE_RECURSE
  "CMakeFiles/playtest_lib.dir/src/playtest/Placeholder.cpp.o"
  "CMakeFiles/playtest_lib.dir/src/playtest/Placeholder.cpp.o.d"
  "libplaytest_lib.a"
  "libplaytest_lib.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/playtest_lib.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
