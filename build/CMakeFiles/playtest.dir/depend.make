# Empty dependencies file for playtest.
# This may be replaced when dependencies are built.
