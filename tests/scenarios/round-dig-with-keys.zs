# A dig with the keyboard alone. The keys walk the detection scenario's walk (each holds a touch in
# its region) and Space swings the head over the second bottle cap; E takes the shovel, and with
# it in hand the arrows drag it as a finger would, from over the head to the find: it digs on
# contact. Space, pressed once the picture is up, puts the find away.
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
key hold Right
key hold Up
frames 16
expect z Lopata -9
frames 8
expect z Lopata -9.1
key release Right
key release Up
wait 6
expect z Lopata 11
expect exists "Przedmiot65(Clone)"
key hold Space
frames 2
key release Space
frames 3
expect z Lopata 9
expect missing "Przedmiot65(Clone)"
expect setting EkwipunekT Przedmiot65*
