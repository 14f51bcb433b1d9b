# The menu on a tall 1080 x 1920 screen: the picture asking to turn the phone covers it and takes
# every tap (the start button under it starts nothing). The panels under it are still drawn, panel
# by panel, as a screenshot or a window frame draws them: the background stretched past the frame
# once crashed the software renderer here.
# config: configs/no-score-server.toml
# args: --system-language English --seed 5 --screen 1080x1920
set str Pieniadze 6000
wait 1
screenshot portrait-main.png
expect exists "TurnToLandscape Request"
tap-object PrzyciskStartu
wait 3
expect missing Lopata
expect exists "Funkcje+AktualnaWersja"
send Funkcje+AktualnaWersja OtworzZamknijSklep
frames 2
screenshot portrait-shop.png
send Funkcje+AktualnaWersja OtworzZamknijWykrywaczeMetali
frames 2
send Funkcje+AktualnaWersja KupW 1
frames 2
screenshot portrait-detectors.png
expect setting OdblokowanyWykrywacz1 T
expect text Pieniadze "Money: 1000"
