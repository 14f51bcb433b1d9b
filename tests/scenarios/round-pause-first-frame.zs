# A saved round restored, the app paused in its very first frame: the round has read its save
# before it saves again, so finds, holes, points and time stay as they were.
# scene: POZIOM1
# args: --screen 640x360 --dt 0.05 --seed 11
set str POWITANIE T
set str wczytaj T
set str zapisano T
set str EkwipunekT Przedmiot4*Przedmiot9*
set str IlosciPrzedmiotowWEkwipunkuT 2*1*
set str WykopaneZiemieXT 101*100*
set str WykopaneZiemieYT 49*48*
set str PozycjeWykopaneXT 101*111111*
set str PozycjeWykopaneYT 49*111111*
set str DaneFloatT 100*50*99*44*0*1*
app pause
frames 1
expect setting zapisano T
expect setting EkwipunekT Przedmiot4*Przedmiot9*
expect setting IlosciPrzedmiotowWEkwipunkuT 2*1*
expect setting WykopaneZiemieXT 101*100*
expect setting PozycjeWykopaneXT 101*111111*
expect exists 0
expect missing 1
frames 3
expect exists "Pauza(Text)(Clone)"
expect text "Przedmiot9(Clone)ILOSC" 1
