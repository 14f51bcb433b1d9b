# A dig with a gamepad's stick and A button. The keyboard walks the walk of round-dig-with-keys
# and E takes the shovel; with it in hand the stick pushed up and right drags it as a finger would,
# from over the head to the find: it digs on contact. A, pressed once the picture is up, puts the
# find away.
# scene: POZIOM1
# args: --seed 38 --screen 640x360 --dt 0.05
set str POWITANIE T
set int CzasTrwania 5
set int Wykrywanie 0
frames 10
key hold Right
frames 30
key release Right
key hold Up
frames 32
key release Up
key hold Space
frames 40
expect text VID 25
key release Space
frames 1
key hold E
frames 1
key release E
frames 1
expect z Lopata -9
# up and right, four pixels a frame each way
key hold StickRight
key hold StickUp
frames 16
expect z Lopata -9
frames 8
expect z Lopata -9.1
key release StickRight
key release StickUp
wait 6
expect z Lopata 11
expect exists "Przedmiot65(Clone)"
key hold PadA
frames 2
key release PadA
frames 3
expect z Lopata 9
expect missing "Przedmiot65(Clone)"
expect setting EkwipunekT Przedmiot65*
