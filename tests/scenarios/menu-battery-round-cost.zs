# A finished 10-minute round costs two fifths of a one-hour battery. With no score server the time
# request fails; after its notice the battery goes on from the stored full charge, takes the cost
# (1440 s missing, 1438 two seconds later) and saves it at once, with no server time to count
# away from. A 10-minute
# round may start, a 20-minute one may not; back at 10 minutes the start button hands over.
# scene: Menu Startowe
# args: --screen 1280x720 --dt 0.05 --system-language English
# config: configs/no-score-server.toml
set str PierwszyRazWGrze N
set int OstatniCzas 3600
set int OstatniCzasWyjscia 1000
set str ZmniejszBaterie T
set int OstatnioUstawionyCzasTrwaniaRundy 10
frames 1
expect text CzasLadowaniaBateriiTEXT "Please wait..."
wait 0.5
expect text CzasLadowaniaBateriiTEXT "No internet connection!"
expect setting ZmniejszBaterie T
wait 1.5
expect text CzasLadowaniaBateriiTEXT "Remaining time: 23:58"
expect setting ZmniejszBaterie N
expect setting OstatniCzas 2162
expect setting OstatniCzasWyjscia ""
tap-object OpenShop
tap-object ZmienCzasTrwania
expect setting CzasTrwania 20
tap-object CloseShop
tap-object PrzyciskStartu
frames 2
expect exists MainPanel
expect setting wczytaj ""
tap-object OpenShop
tap-object ZmienCzasTrwania
tap-object ZmienCzasTrwania
expect setting CzasTrwania 10
tap-object CloseShop
tap-object PrzyciskStartu
expect setting wczytaj N
wait 1
expect exists Lopata
