# Empty dependencies file for spacecombat_headless.
# This may be replaced when dependencies are built.
