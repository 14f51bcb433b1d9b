# The full reset from the settings: everything goes but "USER", "Ocenione" and "POWITANIE";
# the start-up runs again with every default, a full battery and the system's language.
# config: configs/no-score-server.toml
# args: --system-language Czech --seed 5 --date 2026-06-15
set int WybranyJezyk 1
set str Pieniadze 900
set int Wykrywanie 3
set int Super 1
set str OdblokowanyWykrywacz2 T
set int WybranyWykrywacz 2
set str PierwszyRazWGrze N
set str USER "(D) UZYTKOWNIK ZAREJESTROWANY 01-01-2026--10:00:00"
set str Ocenione TAK
set str POWITANIE T
set str EkwipunekWMenuT Przedmiot3*
set str IlosciPrzedmiotowWEkwipunkuWMenuT 2*
wait 1
expect text kup1 "Detection (2000): 3/5"
tap-object OpenSettings
tap-object ZapytanieReset
tap-object ConfirmReset
frames 1
expect setting Pieniadze 0
expect setting Wykrywanie ""
expect setting Super ""
expect setting OdblokowanyWykrywacz2 N
expect setting WybranyWykrywacz 0
expect setting EkwipunekWMenuT ""
expect setting USER "(D) UZYTKOWNIK ZAREJESTROWANY 01-01-2026--10:00:00"
expect setting Ocenione TAK
expect setting POWITANIE T
expect setting PierwszyRazWGrze N
# The menu's own first-language table gives Czech its column.
expect setting WybranyJezyk 4
expect text Pieniadze "Peníze: 0"
# The confirmation is still in view; it closes back to the settings.
tap-object CancelReset
tap-object CloseSettings
tap-object PrzyciskStartu
expect setting wczytaj N
