# Finds sold one at a time from the menu inventory, then the rest with sell-all: one save per
# sale. The harness writes the inventory and the money before the run.
frames 2
tap-object OpenShop
tap-object OpenItems
frames 5
tap-object "Przedmiot5(Clone)"
tap-object SprzedajPrzycisk
tap-object "Przedmiot5(Clone)"
tap-object SprzedajPrzycisk
tap-object "Przedmiot5(Clone)"
tap-object SprzedajPrzycisk
tap-object "Przedmiot5(Clone)"
tap-object SprzedajPrzycisk
tap-object "Przedmiot5(Clone)"
tap-object SprzedajPrzycisk
tap-object "Przedmiot5(Clone)"
tap-object SprzedajPrzycisk
tap-object "Przedmiot5(Clone)"
tap-object SprzedajPrzycisk
tap-object "Przedmiot5(Clone)"
tap-object SprzedajPrzycisk
tap-object ZapytanieSprzedaj
tap-object SprzedajWszystkiePrzedmioty
frames 5
expect setting EkwipunekWMenuT ""
