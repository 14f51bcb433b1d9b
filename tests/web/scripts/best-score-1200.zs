# A best score to register with, saved as a round would leave it.
set int NajlepszyWynik 1200
frames 2
