# The name check against our own score server: the game's own rules (at least two characters,
# no ";" or "|") apply only to a name the server finds free; the server's refusal of a name the
# game lets through is shown in its own words.
# server: zorvik-scores
# args: --system-language Polish --seed 9 --date 2026-06-15 --screen 1280x720
wait 1
tap-object OpenBestScores
tap-object OpenRegistration
wait 0.5
tap-object PoleNazwaU
type A
key enter
wait 0.5
expect text RejestracjaInfoText "Wpisana nazwa jest za krótka!"
tap-object PoleNazwaU
type "la;"
key enter
wait 0.5
expect text RejestracjaInfoText "Używasz niedozwolonych znaków! (; lub |)"
tap-object PoleNazwaU
key backspace
type |
key enter
wait 0.5
expect text RejestracjaInfoText "Używasz niedozwolonych znaków! (; lub |)"
tap-object PoleNazwaU
key backspace
type :
key enter
wait 0.5
expect text RejestracjaInfoText ""
tap-object RejestracjaPrzycisk
wait 1
expect text RejestracjaInfoText "A name may not contain ; | : or control characters."
