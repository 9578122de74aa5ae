# Empty dependencies file for spacecombat_core.
# This may be replaced when dependencies are built.
