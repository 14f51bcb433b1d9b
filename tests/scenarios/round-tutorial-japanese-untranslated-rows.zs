# Japanese has no translation of the tutorial's texts (its cells hold their row numbers): the
# player reads the English texts, never a bare number.
# scene: POZIOM1
# args: --seed 5 --screen 640x360 --dt 0.05
set int WybranyJezyk 6
set int CzasTrwania 5
frames 2
expect text "PowitanieText Label" "Welcome to the game for the first time! :)"
frames 20
screenshot tutorial-ja-welcome.png
frames 120
expect text "SterowanieText1 Label" "Move by touching the screen in the marked places (or use the joystick)"
screenshot tutorial-ja-move.png
