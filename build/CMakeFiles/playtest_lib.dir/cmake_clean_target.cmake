file(REMOVE_RECURSE
  "libplaytest_lib.a"
)
