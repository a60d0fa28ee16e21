file(REMOVE_RECURSE
  "librt_headless.a"
)
