# Selling in the menu inventory by taps: a silver 20 kopecks (45 x 1.4 = 63 a piece) is pressed,
# shown with its price and sold once, leaving two; then sell-all, after its question, sells the
# two and the sixth of Jan II Kazimierz (65 x 1.6 = 104): 7 + 63 + 126 + 104 = 300.
# scene: Menu Startowe
# args: --screen 1280x720 --dt 0.05 --system-language English
# config: configs/no-score-server.toml
set str Pieniadze 7
set str EkwipunekWMenuT Przedmiot5*Przedmiot9*
set str IlosciPrzedmiotowWEkwipunkuWMenuT 3*1*
frames 2
tap-object OpenShop
tap-object OpenItems
frames 5
expect text "Przedmiot5(Clone)ILOSC" 3
expect text "Przedmiot9(Clone)ILOSC" 1
tap-object "Przedmiot5(Clone)"
expect text CenaPrzedmiotu "Selling price: 63"
tap-object SprzedajPrzycisk
expect setting Pieniadze 70
expect setting IlosciPrzedmiotowWEkwipunkuWMenuT 2*1*
expect text "Przedmiot5(Clone)ILOSC" 2
expect text Pieniadze "Money: 70"
tap-object ZapytanieSprzedaj
tap-object SprzedajWszystkiePrzedmioty
frames 5
expect setting Pieniadze 300
expect setting EkwipunekWMenuT ""
expect setting IlosciPrzedmiotowWEkwipunkuWMenuT ""
expect missing "Przedmiot5(Clone)"
expect missing "Przedmiot9(Clone)ILOSC"
