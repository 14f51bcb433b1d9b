# The shop by taps: with too little money an upgrade says so; then every upgrade is bought level
# by level to its highest (250, 400 and 1000 doubling: 7750 + 12400 + 7000), each purchase silent,
# one more says the highest level is reached; a detector is bought with its sound, the next is
# too dear, and the one bought is chosen.
# scene: Menu Startowe
# args: --screen 1280x720 --dt 0.05 --system-language English
# config: configs/no-score-server.toml
set str Pieniadze 100
frames 2
tap-object OpenShop
expect sound
tap-object Kup2
expect sound BrakPieniedzy
expect setting Pieniadze 100
expect setting Super ""
set str Pieniadze 32250
tap-object Kup1
tap-object Kup1
tap-object Kup1
tap-object Kup1
tap-object Kup1
expect setting Wykrywanie 5
expect setting Pieniadze 24500
expect sound
tap-object Kup1
expect sound MaxLVL
expect setting Wykrywanie 5
expect setting Pieniadze 24500
expect text kup1 "Detection (8000): 5/5"
tap-object Kup2
tap-object Kup2
tap-object Kup2
tap-object Kup2
tap-object Kup2
expect setting Super 5
expect setting Pieniadze 12100
tap-object Kup3
tap-object Kup3
tap-object Kup3
expect setting UlepszenieCzasuLadowania 3
expect setting Pieniadze 5100
expect sound
tap-object Kup3
expect sound MaxLVL
expect text kup3 "Shorter battery charging time (8000): 3/3"
expect text Pieniadze2 "Money: 5100"
tap-object OpenDetectors
tap-object KupW1
expect sound ZakupionoWykrywacz
expect setting OdblokowanyWykrywacz1 T
expect setting Pieniadze 100
expect missing KupW1
tap-object KupW2
expect sound BrakPieniedzy
expect setting OdblokowanyWykrywacz2 N
expect setting WybranyWykrywacz 0
tap-object WybierzW1
expect setting WybranyWykrywacz 1
expect text Pieniadze3 "Money: 100"
