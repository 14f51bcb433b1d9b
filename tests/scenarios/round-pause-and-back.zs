# Pausing the app in play saves the round and opens the pause screen (mode 10); a second pause
# saves again and opens no second screen; the back key does nothing there; the screen's control
# closes it. With the shovel in hand the back key opens and closes the exit question and the
# detector, not the shovel, is in hand again.
# scene: POZIOM1
# args: --screen 640x360 --dt 0.05 --seed 3
set str POWITANIE T
set int CzasTrwania 2
frames 1
app pause
frames 2
expect setting zapisano T
expect z Lopata 10
expect exists "Pauza(Text)(Clone)"
set str zapisano N
app pause
frames 2
expect setting zapisano T
expect z Lopata 10
key back
frames 1
expect z Lopata 10
app resume
tap-object "Ekwipunek / Pauza"
frames 2
expect z Lopata 9
expect missing "TLO(Clone)"
tap-object LopataP
frames 1
expect z Lopata -9
expect z "Zorvik STEROWANIE" 10
key back
frames 1
expect z Lopata 12
expect z "Zorvik STEROWANIE" 0
key back
frames 1
expect z Lopata 9
expect z "Zorvik STEROWANIE" 0
