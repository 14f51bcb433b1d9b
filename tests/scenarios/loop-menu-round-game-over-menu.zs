# The whole loop, headless: boot, menu, a one-minute round started with the start button, its
# end, the game-over scene, and back to the menu with the money carried over and the round's
# charge waiting to be taken from the battery.
# config: configs/no-score-server.toml
# args: --system-language English --seed 4 --dt 0.05 --screen 640x360 --date 2026-06-15
set int CzasTrwania 1
set str Pieniadze 1500
set str POWITANIE T
wait 1
expect exists "Funkcje+AktualnaWersja"
expect text Pieniadze "Money: 1500"
expect text RundaPrzycisk "Duration of round(minutes): 1"
tap-object PrzyciskStartu
expect setting wczytaj N
expect exists TekstLadowania
wait 1
expect exists Lopata
expect missing "Funkcje+AktualnaWersja"
expect setting OstatnioUstawionyCzasTrwaniaRundy 1
wait 61
expect exists "PrzyciskKoniecGry(Clone)"
tap-object "PrzyciskKoniecGry(Clone)"
frames 2
expect exists TwojWynik
expect text TwojWynik "Your score: 0"
tap-object WrocDoMenu
frames 2
expect exists "Funkcje+AktualnaWersja"
expect setting Pieniadze 1500
expect text Pieniadze "Money: 1500"
expect setting ZmniejszBaterie T
expect setting PierwszyRazWGrze N
# A later start: the battery waits for the time before another round may start.
expect text CzasLadowaniaBateriiTEXT "Please wait..."
