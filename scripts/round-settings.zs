# The settings the menu gives a new round, written into the data folder so that a round can be
# played in a window before the menu exists: make round, in a data folder of its own
# (build/round-data), so the player's store is never touched.
set int CzasTrwania 5
set str wczytaj N
set str DzwiekWykrywacza ON
set str Minimapka ON
set str JoyStick OFF
set str AutomatyczneSzukanie OFF
frames 1
