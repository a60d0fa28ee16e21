# Empty dependencies file for rt.
# This may be replaced when dependencies are built.
