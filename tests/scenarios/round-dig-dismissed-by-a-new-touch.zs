# A find's picture goes only with a touch that began after it appeared. The finger that dug the
# find out (the walk and dig of round-dig-by-hand) stays down through the dig and is lifted once
# the picture has grown: the picture stays. A tap while the picture grows does not count either.
# The next tap puts it away.
# scene: POZIOM1
# args: --seed 38 --screen 640x360 --dt 0.05
set str POWITANIE T
set int CzasTrwania 5
set int Wykrywanie 0
frames 10
touch 0 down 500 180
frames 30
touch 0 up
touch 1 down 320 320
frames 32
touch 1 up
touch 2 down 600 40
frames 40
expect text VID 25
touch 2 up
frames 1
tap-object LopataP
frames 1
touch 0 down 454 228
frames 2
expect z Lopata -9.1
# 0.95 s of digging, then the picture appears and grows for about four seconds
wait 1.5
expect z Lopata 11
expect exists "Przedmiot65(Clone)"
tap 320 180
wait 5
expect z Lopata 11
# the digging finger lifted: the picture stays
touch 0 up
frames 3
expect z Lopata 11
expect exists "Przedmiot65(Clone)"
# a touch begun now, held and let go, puts it away
touch 3 down 320 180
frames 4
expect z Lopata 11
touch 3 up
frames 3
expect z Lopata 9
expect missing "Przedmiot65(Clone)"
