file(REMOVE_RECURSE
  "libspacecombat_fakes.a"
)
