# A five-minute round played headless at the default size and frame time: the detector walks,
# turns and swings until a find beeps, the shovel digs it out, then the walk goes on, back and
# forth, until the time is up and the end-of-round screen is up. The whole-process bench runs it.
# Run with: zorvik --headless --scene POZIOM1 --seed 5 --script bench/scripts/five-minute-round.zs
set str POWITANIE T
set int CzasTrwania 5
set int Wykrywanie 10
frames 330
touch 0 down 1000 360
frames 90
touch 0 up
touch 1 down 640 640
frames 96
touch 1 up
touch 2 down 1200 80
frames 120
touch 2 up
frames 1
# the find heard lies low on the screen: a step back brings it up where the shovel reaches
touch 3 down 640 100
frames 25
touch 3 up
frames 1
tap-object LopataP
frames 1
touch 0 down 474 92
frames 2
expect z Lopata -9.1
touch 0 up
wait 6
# the show looks for the dismissing tap every 0.1 s
tap 640 360
wait 0.2
expect setting zapisano T
touch 1 down 640 640
touch 2 down 1200 80
wait 8
touch 1 up
touch 2 up
touch 0 down 1000 360
wait 2
touch 0 up
touch 1 down 640 640
touch 2 down 1200 80
wait 8
touch 1 up
touch 2 up
touch 0 down 1000 360
wait 2
touch 0 up
touch 1 down 640 640
touch 2 down 1200 80
wait 8
touch 1 up
touch 2 up
touch 0 down 1000 360
wait 2
touch 0 up
touch 1 down 640 640
touch 2 down 1200 80
wait 8
touch 1 up
touch 2 up
touch 0 down 1000 360
wait 2
touch 0 up
touch 1 down 640 640
touch 2 down 1200 80
wait 8
touch 1 up
touch 2 up
touch 0 down 1000 360
wait 2
touch 0 up
touch 1 down 640 640
touch 2 down 1200 80
wait 8
touch 1 up
touch 2 up
touch 0 down 1000 360
wait 2
touch 0 up
touch 1 down 640 640
touch 2 down 1200 80
wait 8
touch 1 up
touch 2 up
touch 0 down 1000 360
wait 2
touch 0 up
touch 1 down 640 640
touch 2 down 1200 80
wait 8
touch 1 up
touch 2 up
touch 0 down 1000 360
wait 2
touch 0 up
touch 1 down 640 640
touch 2 down 1200 80
wait 8
touch 1 up
touch 2 up
touch 0 down 1000 360
wait 2
touch 0 up
touch 1 down 640 640
touch 2 down 1200 80
wait 8
touch 1 up
touch 2 up
touch 0 down 1000 360
wait 2
touch 0 up
touch 1 down 640 640
touch 2 down 1200 80
wait 8
touch 1 up
touch 2 up
touch 0 down 1000 360
wait 2
touch 0 up
touch 1 down 640 640
touch 2 down 1200 80
wait 8
touch 1 up
touch 2 up
touch 0 down 1000 360
wait 2
touch 0 up
touch 1 down 640 640
touch 2 down 1200 80
wait 8
touch 1 up
touch 2 up
touch 0 down 1000 360
wait 2
touch 0 up
touch 1 down 640 640
touch 2 down 1200 80
wait 8
touch 1 up
touch 2 up
touch 0 down 1000 360
wait 2
touch 0 up
touch 1 down 640 640
touch 2 down 1200 80
wait 8
touch 1 up
touch 2 up
touch 0 down 1000 360
wait 2
touch 0 up
touch 1 down 640 640
touch 2 down 1200 80
wait 8
touch 1 up
touch 2 up
touch 0 down 1000 360
wait 2
touch 0 up
touch 1 down 640 640
touch 2 down 1200 80
wait 8
touch 1 up
touch 2 up
touch 0 down 1000 360
wait 2
touch 0 up
touch 1 down 640 640
touch 2 down 1200 80
wait 8
touch 1 up
touch 2 up
touch 0 down 1000 360
wait 2
touch 0 up
touch 1 down 640 640
touch 2 down 1200 80
wait 8
touch 1 up
touch 2 up
touch 0 down 1000 360
wait 2
touch 0 up
touch 1 down 640 640
touch 2 down 1200 80
wait 8
touch 1 up
touch 2 up
touch 0 down 1000 360
wait 2
touch 0 up
touch 1 down 640 640
touch 2 down 1200 80
wait 8
touch 1 up
touch 2 up
touch 0 down 1000 360
wait 2
touch 0 up
touch 1 down 640 640
touch 2 down 1200 80
wait 8
touch 1 up
touch 2 up
touch 0 down 1000 360
wait 2
touch 0 up
touch 1 down 640 640
touch 2 down 1200 80
wait 8
touch 1 up
touch 2 up
touch 0 down 1000 360
wait 2
touch 0 up
touch 1 down 640 640
touch 2 down 1200 80
wait 8
touch 1 up
touch 2 up
touch 0 down 1000 360
wait 2
touch 0 up
touch 1 down 640 640
touch 2 down 1200 80
wait 8
touch 1 up
touch 2 up
touch 0 down 1000 360
wait 2
touch 0 up
touch 1 down 640 640
touch 2 down 1200 80
wait 8
touch 1 up
touch 2 up
touch 0 down 1000 360
wait 2
touch 0 up
touch 1 down 640 640
touch 2 down 1200 80
wait 8
touch 1 up
touch 2 up
touch 0 down 1000 360
wait 2
touch 0 up
wait 30
expect z Lopata 13
