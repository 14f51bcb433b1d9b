# The panels by taps, the back key and the keys' focus: each panel's controls work only while the
# camera shows it; the back key closes the panel in view; on the main menu it asks before exit.
# config: configs/no-score-server.toml
# args: --system-language English --seed 3 --date 2026-06-15
wait 1
# Out of view, the settings switch cannot be tapped: no finger reaches it, and the driver refuses
# a tap-object there. Once the camera shows the panel it can.
expect setting Minimapka ON
tap-object OpenSettings
tap-object ZmienUstawienieMinimapki
expect setting Minimapka OFF
tap-object ZmienUstawienieDzwiekuWykrywacza
expect setting DzwiekWykrywacza OFF
expect setting WibracjeWykrywacza ON
# The back key closes the settings: their switch is out of view, where no tap reaches, again.
key back
frames 1
expect setting Minimapka OFF
# Shop, then detectors from it; the back key goes back one panel at a time.
tap-object OpenShop
tap-object OpenDetectors
expect exists WybierzW0
key back
frames 1
tap-object CloseShop
tap-object OpenSettings
expect setting Minimapka OFF
tap-object ZmienUstawienieMinimapki
expect setting Minimapka ON
key back
frames 1
# On the main menu the back key asks before leaving; a second back closes the question.
key back
frames 1
tap-object CancelExit
expect exists "Funkcje+AktualnaWersja"
# The keys alone: the first key shows the focus (on Start), Tab goes on in reading order past the
# controls that are off (the load button), the arrows go sideways, Enter presses.
key tab
frames 1
key tab
frames 1
key tab
frames 1
key right
frames 1
key enter
frames 1
# The settings are in view; the focus starts anew on their first control, the exit question switch.
key down
frames 1
key enter
frames 1
expect setting Wychodzenie OFF
key down
frames 1
key down
frames 1
key enter
frames 1
expect setting WibracjeWykrywacza OFF
expect setting DzwiekWykrywacza ON
screenshot focus.png
# With the question off, the back key leaves at once: the settings, then the app.
key back
frames 1
key back
frames 3
expect setting Wychodzenie OFF
