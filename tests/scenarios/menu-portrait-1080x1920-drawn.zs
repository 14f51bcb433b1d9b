# The menu drawn on a tall 1080 x 1920 screen, panel by panel as a screenshot or a window frame
# draws it: the background stretched past the frame once crashed the software renderer here.
# config: configs/no-score-server.toml
# args: --system-language English --seed 5 --screen 1080x1920
set str Pieniadze 6000
wait 1
screenshot portrait-main.png
tap-object OtworzSklep
frames 2
screenshot portrait-shop.png
tap-object OtworzWykrywaczeMetali
frames 2
tap-object KupW1
frames 2
screenshot portrait-detectors.png
expect setting OdblokowanyWykrywacz1 T
expect text Pieniadze "Money: 1000"
