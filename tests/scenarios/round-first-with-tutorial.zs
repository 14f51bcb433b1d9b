# A player's first round runs the tutorial, played by hand; the next round shows none of it.
# The welcome fades in a step a frame, holds and fades out; the move hint and its marks wait
# while the player stands; the walk of the detection scenario ends them and brings the search
# hint; the swing finds a Przedmiot65 (reading 25), which brings the first-find text and frees the
# shovel button; the dig ends it; the closing text comes once the find is put away. Back in the
# menu, the start button begins a round with no text and a shovel button that works at once.
# scene: POZIOM1
# args: --seed 38 --screen 640x360 --dt 0.05
set int WybranyJezyk 1
set int CzasTrwania 5
set int Wykrywanie 0
frames 2
expect setting POWITANIE T
expect text "PowitanieText Label" "Welcome to the game for the first time! :)"
# the shovel button holds back: a tap on it leaves the detector in hand
tap-object LopataP
frames 1
expect z Lopata 9
frames 140
expect missing "PowitanieText(Clone)"
expect exists "SterowanieIkonki1(Clone)"
expect text "SterowanieText1 Label" "Move by touching the screen in the marked places (or use the joystick)"
# standing still, the hint stays
wait 5
expect exists "SterowanieText1(Clone)"
# right half of the middle band turns, the top third walks
touch 0 down 500 180
frames 30
touch 0 up
touch 1 down 320 320
frames 32
touch 1 up
wait 5
expect missing "SterowanieText1(Clone)"
expect missing "SterowanieIkonki1(Clone)"
expect text "SterowanieText2 Label" "While searching for items, move and hold the [Look for] button, when you come across an object, stop..."
# the search area, bottom right: the head passes over the find
touch 2 down 600 40
frames 40
expect text VID 25
touch 2 up
frames 5
expect text "SterowanieText3 Label" "You found the first object! Locate it carefully by sweeping the detector, and then click the [Shovel] button and slide it around the place where the object is."
tap-object LopataP
frames 1
expect z Lopata -9
# the view is turned: this pixel puts the shovel's blade on the find
touch 0 down 454 228
frames 2
expect z Lopata -9.1
touch 0 up
wait 6
expect z Lopata 11
expect exists "Przedmiot65(Clone)"
expect missing "SterowanieText2(Clone)"
expect missing "SterowanieText3(Clone)"
expect missing "OstatniText(Clone)"
tap 320 180
frames 3
expect z Lopata 9
wait 1
expect text "OstatniText Label" "Well done, you dug the first object, now you can play alone, you can bury the hole by clicking on it ;)  Have fun!"
wait 12
expect missing "OstatniText(Clone)"
expect log "KOOOOOOONIEC SAMOUCZKA"
# to the menu and into the next round
key back
frames 1
tap-object Wyjdz
frames 2
expect exists "Funkcje+AktualnaWersja"
tap-object PrzyciskStartu
# the round loads behind the loading screen
wait 3
expect exists Lopata
frames 200
expect missing "PowitanieText(Clone)"
expect missing "SterowanieText1(Clone)"
expect missing "SterowanieIkonki1(Clone)"
tap-object LopataP
frames 1
expect z Lopata -9
