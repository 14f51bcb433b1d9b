# A fresh round of one minute: the clock starts at 1:00, the back key opens the exit question
# (mode 12, the detector parked at the exit panel) and closes it again (mode 9, the detector back
# in the field); leaving for the menu writes no points and reaches the menu.
# scene: POZIOM1
# args: --screen 640x360 --dt 0.05 --seed 5
set str POWITANIE T
set int CzasTrwania 1
frames 1
expect text Czas "Czas: 1:00"
expect z Lopata 9
expect setting OstatnioUstawionyCzasTrwaniaRundy 1
key back
frames 1
expect z Lopata 12
expect missing LopataP
key back
frames 1
expect z Lopata 9
expect exists LopataP
wait 2
expect text Czas "Czas: 0:58"
key back
frames 1
tap-object Wyjdz
frames 2
expect log "Scene \"Menu Startowe\" loaded"
expect exists "Funkcje+AktualnaWersja"
expect setting Punkty ""
