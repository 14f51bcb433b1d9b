set int CzasTrwania 1
set str "Nazwa z spacja" "tekst z spacja"
frames 3
wait 0.5
touch 0 down 10 20
touch 0 move 30 40
touch 0 up
tap 5 5
tap-object "PrzyciskKoniecGry(Clone)"
hold-object Lopata 1.5
key back
key backspace
key enter
type Zorvik
app pause
app resume
send Funkcje+AktualnaWersja WklejTlo 3
screenshot out.png
dump settings s.json
dump scene
expect setting Pieniadze 1500
expect text Pieniadze "Money: 1500"
expect exists Lopata
expect missing Lopata
expect z Lopata 9
expect log "Zapis"
app quit
