file(REMOVE_RECURSE
  "libspacecombat_core.a"
)
