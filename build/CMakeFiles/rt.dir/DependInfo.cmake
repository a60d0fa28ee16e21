
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/src/runtime/App.cpp" "CMakeFiles/rt.dir/src/runtime/App.cpp.o" "gcc" "CMakeFiles/rt.dir/src/runtime/App.cpp.o.d"
  "/work/main/src/runtime/ClassRegistry.cpp" "CMakeFiles/rt.dir/src/runtime/ClassRegistry.cpp.o" "gcc" "CMakeFiles/rt.dir/src/runtime/ClassRegistry.cpp.o.d"
  "/work/main/src/runtime/Container.cpp" "CMakeFiles/rt.dir/src/runtime/Container.cpp.o" "gcc" "CMakeFiles/rt.dir/src/runtime/Container.cpp.o.d"
  "/work/main/src/runtime/Content.cpp" "CMakeFiles/rt.dir/src/runtime/Content.cpp.o" "gcc" "CMakeFiles/rt.dir/src/runtime/Content.cpp.o.d"
  "/work/main/src/runtime/ContentLoader.cpp" "CMakeFiles/rt.dir/src/runtime/ContentLoader.cpp.o" "gcc" "CMakeFiles/rt.dir/src/runtime/ContentLoader.cpp.o.d"
  "/work/main/src/runtime/DisplayObject.cpp" "CMakeFiles/rt.dir/src/runtime/DisplayObject.cpp.o" "gcc" "CMakeFiles/rt.dir/src/runtime/DisplayObject.cpp.o.d"
  "/work/main/src/runtime/EventDispatcher.cpp" "CMakeFiles/rt.dir/src/runtime/EventDispatcher.cpp.o" "gcc" "CMakeFiles/rt.dir/src/runtime/EventDispatcher.cpp.o.d"
  "/work/main/src/runtime/LocalStore.cpp" "CMakeFiles/rt.dir/src/runtime/LocalStore.cpp.o" "gcc" "CMakeFiles/rt.dir/src/runtime/LocalStore.cpp.o.d"
  "/work/main/src/runtime/MovieClip.cpp" "CMakeFiles/rt.dir/src/runtime/MovieClip.cpp.o" "gcc" "CMakeFiles/rt.dir/src/runtime/MovieClip.cpp.o.d"
  "/work/main/src/runtime/Scheduler.cpp" "CMakeFiles/rt.dir/src/runtime/Scheduler.cpp.o" "gcc" "CMakeFiles/rt.dir/src/runtime/Scheduler.cpp.o.d"
  "/work/main/src/runtime/Sound.cpp" "CMakeFiles/rt.dir/src/runtime/Sound.cpp.o" "gcc" "CMakeFiles/rt.dir/src/runtime/Sound.cpp.o.d"
  "/work/main/src/runtime/Tweens.cpp" "CMakeFiles/rt.dir/src/runtime/Tweens.cpp.o" "gcc" "CMakeFiles/rt.dir/src/runtime/Tweens.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
