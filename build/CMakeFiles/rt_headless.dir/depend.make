# Empty dependencies file for rt_headless.
# This may be replaced when dependencies are built.
