# A later start in Polish with the player's own values: nothing is overwritten, the labels show
# them, the owned detector has no unlock button; the battery waits for the network time with the
# start buttons off, and without a server goes on from the stored charge.
# config: configs/no-score-server.toml
# args: --system-language German --seed 2 --date 2026-06-15
set int WybranyJezyk 0
set int CzasTrwania 20
set str Pieniadze 123456
set str Wychodzenie OFF
set int Wykrywanie 2
set int UlepszenieCzasuLadowania 1
set str OdblokowanyWykrywacz3 T
set int WybranyWykrywacz 3
set str PierwszyRazWGrze N
set int NajlepszyWynik 0
wait 1
expect setting WybranyJezyk 0
expect setting CzasTrwania 20
expect setting Pieniadze 123456
expect setting Wychodzenie OFF
expect setting WybranyWykrywacz 3
expect setting OdblokowanyWykrywacz3 T
expect setting OdblokowanyWykrywacz1 N
expect text Pieniadze "Pieniądze: 123456"
expect text RundaPrzycisk "Czas trwania rundy (minuty): 20"
expect text kup1 "Wykrywanie (1000): 2/5"
expect text CzasLadowaniaBateriiTEXT "Brak połączenia z internetem!"
expect missing KupW3
expect exists KupW2
# No round may start before the time is settled.
tap-object PrzyciskStartu
frames 2
expect exists "Funkcje+AktualnaWersja"
expect setting wczytaj ""
# Without network no time away is counted; no charge was ever stored, which reads as full.
wait 1.5
tap-object PrzyciskStartu
expect setting wczytaj N
