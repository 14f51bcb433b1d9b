# A saved round with holes 0, 1 and 2, of which 1 was filled: holes 0 and 2 come back at their
# places; nine presses fill hole 2 for 20 points; pausing the app saves the round with hole 2
# marked as filled and opens the pause screen.
# scene: POZIOM1
# args: --screen 640x360 --dt 0.05 --seed 11
set str POWITANIE T
set str wczytaj T
set str Minimapka ON
set str EkwipunekT Przedmiot4*
set str IlosciPrzedmiotowWEkwipunkuT 2*
set str WykopaneZiemieXT 101*100*99*
set str WykopaneZiemieYT 49*48*47*
set str PozycjeWykopaneXT 101*111111*99*
set str PozycjeWykopaneYT 49*111111*47*
set str DaneFloatT 100*50*99*44*0*1*
frames 1
expect exists 0
expect missing 1
expect exists 2
expect z 2 7
expect text Punkty "Punkty: 50"
tap-object 2
tap-object 2
tap-object 2
tap-object 2
tap-object 2
tap-object 2
tap-object 2
tap-object 2
expect exists 2
tap-object 2
frames 1
expect missing 2
expect text Punkty "Punkty: 70"
expect z Lopata 9
app pause
frames 3
expect setting zapisano T
expect setting PozycjeWykopaneXT 101*111111*111111*
expect setting WykopaneZiemieXT 101*100*99*
expect setting EkwipunekT Przedmiot4*
expect z Lopata 10
expect exists "Pauza(Text)(Clone)"
expect text "Przedmiot4(Clone)ILOSC" 2
tap-object "Ekwipunek / Pauza"
frames 3
expect z Lopata 9
expect missing "Pauza(Text)(Clone)"
