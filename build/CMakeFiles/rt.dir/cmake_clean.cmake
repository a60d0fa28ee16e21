file(REMOVE_RECURSE
  "CMakeFiles/rt.dir/src/runtime/App.cpp.o"
  "CMakeFiles/rt.dir/src/runtime/App.cpp.o.d"
  "CMakeFiles/rt.dir/src/runtime/ClassRegistry.cpp.o"
  "CMakeFiles/rt.dir/src/runtime/ClassRegistry.cpp.o.d"
  "CMakeFiles/rt.dir/src/runtime/Container.cpp.o"
  "CMakeFiles/rt.dir/src/runtime/Container.cpp.o.d"
  "CMakeFiles/rt.dir/src/runtime/Content.cpp.o"
  "CMakeFiles/rt.dir/src/runtime/Content.cpp.o.d"
  "CMakeFiles/rt.dir/src/runtime/ContentLoader.cpp.o"
  "CMakeFiles/rt.dir/src/runtime/ContentLoader.cpp.o.d"
  "CMakeFiles/rt.dir/src/runtime/DisplayObject.cpp.o"
  "CMakeFiles/rt.dir/src/runtime/DisplayObject.cpp.o.d"
  "CMakeFiles/rt.dir/src/runtime/EventDispatcher.cpp.o"
  "CMakeFiles/rt.dir/src/runtime/EventDispatcher.cpp.o.d"
  "CMakeFiles/rt.dir/src/runtime/LocalStore.cpp.o"
  "CMakeFiles/rt.dir/src/runtime/LocalStore.cpp.o.d"
  "CMakeFiles/rt.dir/src/runtime/MovieClip.cpp.o"
  "CMakeFiles/rt.dir/src/runtime/MovieClip.cpp.o.d"
  "CMakeFiles/rt.dir/src/runtime/Scheduler.cpp.o"
  "CMakeFiles/rt.dir/src/runtime/Scheduler.cpp.o.d"
  "CMakeFiles/rt.dir/src/runtime/Sound.cpp.o"
  "CMakeFiles/rt.dir/src/runtime/Sound.cpp.o.d"
  "CMakeFiles/rt.dir/src/runtime/Tweens.cpp.o"
  "CMakeFiles/rt.dir/src/runtime/Tweens.cpp.o.d"
  "librt.a"
  "librt.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/rt.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
