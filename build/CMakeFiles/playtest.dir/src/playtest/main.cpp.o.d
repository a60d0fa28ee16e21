CMakeFiles/playtest.dir/src/playtest/main.cpp.o: \
 /work/main/src/playtest/main.cpp /usr/include/stdc-predef.h
