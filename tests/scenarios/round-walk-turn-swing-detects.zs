# With a fixed seed the field is the same every run: a buried object lies to the right of the
# detector. Turning right, walking toward it and holding the search area swings the head over it:
# it beeps its reading. The camera rides on the detector, so the view has turned with it.
# scene: POZIOM1
# args: --seed 38 --screen 640x360 --dt 0.05
set str POWITANIE T
set int CzasTrwania 5
set int Wykrywanie 0
frames 10
expect text VID ""
# right half of the middle band: 29 turning steps after the frame the finger lands
touch 0 down 500 180
frames 30
touch 0 up
# the top third: 31 steps forward
touch 1 down 320 320
frames 32
touch 1 up
expect text VID ""
# the search area, bottom right: the detector swings until the head passes over the object
touch 2 down 600 40
frames 40
expect text VID 25
# the detector is still in hand; the screenshot shows the view turned with it
expect z Lopata 9
screenshot round-walk-turn-swing.png
touch 2 up
frames 1
