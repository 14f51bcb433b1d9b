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
tap-object LopataP
frames 1
touch 0 down 520 286
frames 2
expect z Lopata -9.1
touch 0 up
wait 6
tap 640 360
frames 3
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
