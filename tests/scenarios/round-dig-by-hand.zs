# A dig made by hand, from the detection to the saved store. The walk of the detection scenario
# brings the head over a find (reading 25: the second bottle cap Przedmiot65 (2), worth 1); the shovel button puts the
# shovel in hand; a finger held so the shovel, which stands a little right of and above it, meets
# the find digs it out; once its picture has grown a tap puts it away and the round is saved.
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
expect z Lopata -9
expect z "Zorvik STEROWANIE" 10
# the view is turned: this pixel puts the shovel's blade on the find
touch 0 down 454 228
frames 2
expect z Lopata -9.1
touch 0 up
# 0.95 s of digging, then the picture grows for about four seconds; a tap before that is lost
wait 6
expect z Lopata 11
expect missing "Przedmiot65 (2)"
expect exists "Przedmiot65(Clone)"
expect setting zapisano ""
tap 320 180
frames 3
expect z Lopata 9
expect z "Zorvik STEROWANIE" 0
expect missing "Przedmiot65(Clone)"
expect exists 0
expect z 0 7
expect text Punkty "Punkty: 1"
expect setting zapisano T
expect setting EkwipunekT Przedmiot65*
expect setting IlosciPrzedmiotowWEkwipunkuT 1*
expect setting WykopaneZiemieXT 109.9713*
