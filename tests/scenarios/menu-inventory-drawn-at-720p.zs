# The inventory panel drawn on a 1280 x 720 screen, as a screenshot or a window frame draws it:
# the background's cut corners once crashed the software renderer here.
# config: configs/no-score-server.toml
# args: --system-language English --seed 5 --screen 1280x720
set str EkwipunekWMenuT Przedmiot5*
set str IlosciPrzedmiotowWEkwipunkuWMenuT 3*
wait 1
tap-object OpenShop
tap-object OpenItems
frames 5
screenshot inventory-720p.png
expect text "Przedmiot5(Clone)ILOSC" 3
tap-object CloseItems
frames 2
screenshot shop-720p.png
expect text Pieniadze "Money: 0"
