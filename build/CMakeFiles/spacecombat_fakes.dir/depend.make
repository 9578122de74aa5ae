# Empty dependencies file for spacecombat_fakes.
# This may be replaced when dependencies are built.
