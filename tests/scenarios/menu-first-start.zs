# The very first launch on an English device: the boot scene hands over to the menu, which
# stores every default, draws its labels (money 0, round length 10, every upgrade at level 0 with
# its base price) and lets the first round start at once. Its time request finds no server: the
# status says so for a moment, then the battery is full.
# config: configs/no-score-server.toml
# args: --system-language English --seed 1 --date 2026-06-15
wait 1
expect exists "Funkcje+AktualnaWersja"
expect setting CzasTrwania 10
expect setting Pieniadze 0
expect setting Wychodzenie ON
expect setting DzwiekWykrywacza ON
expect setting WibracjeWykrywacza OFF
expect setting Minimapka ON
expect setting JoyStick OFF
expect setting AutomatyczneSzukanie OFF
expect setting WybranyWykrywacz 0
expect setting OdblokowanyWykrywacz0 T
expect setting OdblokowanyWykrywacz1 N
expect setting OdblokowanyWykrywacz4 N
expect setting PierwszyRazWGrze N
expect setting WybranyJezyk 1
expect setting Test 0
expect text Pieniadze "Money: 0"
expect text Pieniadze2 "Money: 0"
expect text RundaPrzycisk "Duration of round(minutes): 10"
expect text kup1 "Detection (250): 0/5"
expect text kup2 "Faster looking for (400): 0/5"
expect text kup3 "Shorter battery charging time (1000): 0/3"
expect text Info "Zorvik - version 1.0.0.0"
expect text NajlepszyWynikWyswietlenie "Best score: 0"
expect text CzasLadowaniaBateriiTEXT "No internet connection!"
expect text TekstPrzycisku Start
expect missing MojaReklama
expect exists KupW1
expect missing KupW0
wait 1.5
expect text CzasLadowaniaBateriiTEXT ""
