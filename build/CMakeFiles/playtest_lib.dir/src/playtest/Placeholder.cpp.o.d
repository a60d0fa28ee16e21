CMakeFiles/playtest_lib.dir/src/playtest/Placeholder.cpp.o: \
 /work/main/src/playtest/Placeholder.cpp /usr/include/stdc-predef.h
