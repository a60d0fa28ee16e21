file(REMOVE_RECURSE
  "CMakeFiles/playtest.dir/src/playtest/main.cpp.o"
  "CMakeFiles/playtest.dir/src/playtest/main.cpp.o.d"
  "playtest"
  "playtest.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/playtest.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
