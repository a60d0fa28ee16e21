file(REMOVE_RECURSE
  "CMakeFiles/rt_headless.dir/src/runtime/headless/HeadlessPlatform.cpp.o"
  "CMakeFiles/rt_headless.dir/src/runtime/headless/HeadlessPlatform.cpp.o.d"
  "CMakeFiles/rt_headless.dir/src/runtime/headless/RecordingSound.cpp.o"
  "CMakeFiles/rt_headless.dir/src/runtime/headless/RecordingSound.cpp.o.d"
  "librt_headless.a"
  "librt_headless.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/rt_headless.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
