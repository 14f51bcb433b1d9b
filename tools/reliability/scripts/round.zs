# A one-minute round from the menu's start button to the game-over scene and back: the round's
# store, its end and the menu's hand-over save.
wait 1
tap-object PrzyciskStartu
wait 62
tap-object "PrzyciskKoniecGry(Clone)"
frames 2
tap-object WrocDoMenu
frames 2
expect exists "Funkcje+AktualnaWersja"
