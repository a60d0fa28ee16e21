# Empty dependencies file for playtest_lib.
# This may be replaced when dependencies are built.
