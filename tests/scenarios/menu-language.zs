# The language from the settings: the list's choice redraws every text at once and is kept for
# the next launch; the older button cycles through the seven languages.
# config: configs/no-score-server.toml
# args: --system-language English --seed 6 --date 2026-06-15 --screen 1280x720
wait 1
tap-object OpenSettings
expect text "Settings Title" Settings
# The list opens below itself; its fourth row (Russian) lies 3 units (216 pixels) lower.
tap-object WyborJezykow
tap 921 310
expect setting WybranyJezyk 3
expect text "Settings Title" "Настройки"
expect text Pieniadze "Деньги: 0"
tap-object ZmienJezykOLD
expect setting WybranyJezyk 4
tap-object ZmienJezykOLD
tap-object ZmienJezykOLD
expect setting WybranyJezyk 6
expect text kup1 "探知 (250): 0/5"
tap-object ZmienJezykOLD
expect setting WybranyJezyk 0
expect text "CloseSettings Label" "Powrót"
