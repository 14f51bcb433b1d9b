# The back key with the language list open closes the list only: the settings stay in view and
# the next tap works. The tick boxes switch as their labels do. The background button is labelled
# and shows the chosen ground.
# config: configs/no-score-server.toml
# args: --system-language English --seed 6 --screen 1280x720
wait 1
tap-object OpenSettings
tap-object WyborJezykow
key back
frames 1
# still the settings, English, and the first tap after the back key is taken
expect setting WybranyJezyk 1
expect setting Minimapka ON
tap-object spriteRendererIkonkaZaznaczeniaMinimapka
expect setting Minimapka OFF
tap-object ZmienUstawienieMinimapki
expect setting Minimapka ON
tap-object spriteRendererIkonkaZaznaczenia
expect setting Wychodzenie OFF
# the back key now closes the settings, and the main menu takes taps
key back
frames 1
tap-object OpenShop
expect text TLOPrzycisk "Field background"
screenshot background-first.png
tap-object ZmienTLO
expect setting WybraneTlo 1
tap-object ZmienTLO
expect setting WybraneTlo 2
frames 1
screenshot background-second.png
