# A finished 10-minute round costs two fifths of a one-hour battery: with a full charge stored and
# the server's time, 24:00 remain, the cost is saved at once, a 10-minute round may start and a
# 20-minute one may not. Back at 10 minutes the start button hands over to the round.
# scene: Menu Startowe
# args: --screen 1280x720 --dt 0.05 --system-language English
set str PierwszyRazWGrze N
set int OstatniCzas 3600
set str ZmniejszBaterie T
set int OstatnioUstawionyCzasTrwaniaRundy 10
frames 1
expect text CzasLadowaniaBateriiTEXT "Please wait..."
send "Funkcje+AktualnaWersja" WczytajCzas 1700000000
frames 1
expect text CzasLadowaniaBateriiTEXT "Remaining time: 24:00"
expect setting ZmniejszBaterie N
expect setting OstatniCzas 2160
expect setting OstatniCzasWyjscia 1700000000
tap-object OtworzSklep
tap-object ZmienCzasTrwania
expect setting CzasTrwania 20
tap-object ZamknijSklep
tap-object PrzyciskStartu
frames 2
expect exists PanelGlowny
expect setting wczytaj ""
tap-object OtworzSklep
tap-object ZmienCzasTrwania
tap-object ZmienCzasTrwania
expect setting CzasTrwania 10
tap-object ZamknijSklep
tap-object PrzyciskStartu
expect setting wczytaj N
expect setting OstatniCzasWyjscia ""
wait 1
expect exists Lopata
