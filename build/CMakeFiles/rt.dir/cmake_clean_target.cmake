file(REMOVE_RECURSE
  "librt.a"
)
