# The leaderboard against our own score server, by taps and typing: a fresh phone claims "Ala",
# its best score shows in the best ten and in the ranking with its rank; a second phone is refused
# the same name and takes another; the first phone, started again, shows its name at once.
# server: zorvik-scores
# args: --system-language English --seed 8 --date 2026-06-15 --screen 1280x720
# run: --device-id phone-a
set int NajlepszyWynik 1200
wait 1
expect text twojaNazwaText ""
tap-object OpenBestScores
wait 0.5
expect text InfoText "Top 10 players"
expect text NajlepszeWynikiText ""
tap-object OpenRegistration
wait 0.5
expect text RejestracjaInfoText ""
# The register button waits for a name checked free.
tap-object RejestracjaPrzycisk
frames 2
expect text RejestracjaInfoText ""
tap-object PoleNazwaU
type Ala
key enter
wait 0.5
expect text RejestracjaInfoText ""
tap-object RejestracjaPrzycisk
wait 1
expect text RejestracjaInfoText "Registration was successful."
expect text twojaNazwaText "Your name: Ala"
expect log "WprowadzDaneDoRejestracji: 2 characters, beginning \"OK\""
tap-object CloseRegistration
tap-object CloseBestScores
tap-object OpenBestScores
wait 0.5
expect text NajlepszeWynikiText "1. Ala: 1200\n"
tap-object OpenAllPlayers
wait 0.5
expect text InfoTextWszystkieWyniki "Ranking of all players"
expect text NajlepszeWynikiTextWszystkieWyniki "1. Ala: 1200\n"
expect text twojaPozycjaText "Your position: 1"
expect text infoNumerStrony 1/1
# Closing the ranking clears it.
tap-object CloseAllPlayers
expect text NajlepszeWynikiTextWszystkieWyniki ...
# Registered: the panel says so and keeps the field off.
tap-object OpenRegistration
wait 0.5
expect text RejestracjaInfoText "You are already registered on this device!"
# run: --device-id phone-b
set int NajlepszyWynik 3000
wait 1
tap-object OpenBestScores
tap-object OpenRegistration
wait 0.5
tap-object PoleNazwaU
type Ala
key enter
wait 0.5
expect text RejestracjaInfoText "This name is already taken!"
tap-object RejestracjaPrzycisk
frames 2
expect text RejestracjaInfoText "This name is already taken!"
# Another name is free; this phone's better score goes first.
tap-object PoleNazwaU
key backspace
key backspace
key backspace
type Ola
key enter
wait 0.5
tap-object RejestracjaPrzycisk
wait 1
expect text RejestracjaInfoText "Registration was successful."
tap-object CloseRegistration
tap-object CloseBestScores
tap-object OpenBestScores
wait 0.5
expect text NajlepszeWynikiText "1. Ola: 3000\n2. Ala: 1200\n"
# run: --device-id phone-a
wait 1
expect text twojaNazwaText "Your name: Ala"
tap-object OpenBestScores
tap-object OpenRegistration
wait 0.5
expect text RejestracjaInfoText "You are already registered on this device!"
