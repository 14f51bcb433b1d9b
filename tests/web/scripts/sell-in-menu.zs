# Money earned in the menu by selling finds, saved: run alike by the page (?script=) and by the
# desktop game headless, the two stores must match. Run with --scene "Menu Startowe" --seed 3
# --date 2026-06-15 --system-language English --device-id web-script --screen 1280x720 --dt 0.05
set str Pieniadze 7
set str EkwipunekWMenuT Przedmiot5*Przedmiot9*
set str IlosciPrzedmiotowWEkwipunkuWMenuT 3*1*
frames 2
tap-object OpenShop
tap-object OpenItems
frames 5
tap-object ZapytanieSprzedaj
tap-object SprzedajWszystkiePrzedmioty
frames 5
expect setting Pieniadze 300
expect text Pieniadze "Money: 300"
