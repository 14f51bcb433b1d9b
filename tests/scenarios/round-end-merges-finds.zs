# A saved round with two seconds left comes back with its finds (Q x3, R x1); when its time is
# up the end-of-round screen comes up, the finds join the menu inventory (P x2, Q x1 before),
# the saved round is gone, and the finishing control opens the game-over scene with the points.
# scene: POZIOM1
# args: --screen 640x360 --dt 0.05 --seed 7
set str POWITANIE T
set str EkwipunekWMenuT P*Q*
set str IlosciPrzedmiotowWEkwipunkuWMenuT 2*1*
set str wczytaj T
set str zapisano T
set str EkwipunekT Q*R*
set str IlosciPrzedmiotowWEkwipunkuT 3*1*
set str DaneFloatT 2*140*100*50*0*1*
set int NajlepszyWynik 100
frames 1
expect text Punkty "Punkty: 140"
wait 2.5
expect z Lopata 13
expect setting Punkty 140
expect setting EkwipunekWMenuT P*Q*R*
expect setting IlosciPrzedmiotowWEkwipunkuWMenuT 2*4*1*
expect setting zapisano N
expect setting ZmniejszBaterie T
expect missing "Ekwipunek / Pauza"
expect exists "KoniecGry(Text)(Clone)"
expect text "Q(Clone)ILOSC" 3
tap-object "PrzyciskKoniecGry(Clone)"
frames 2
expect exists TwojWynik
expect setting NajlepszyWynik 140
expect text TwojWynik "Twój wynik: 140"
expect text NajlepszyWynik "Najlepszy wynik: 140"
