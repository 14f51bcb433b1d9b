# Every upgrade bought level by level to its highest, then the first three detectors: one save
# per purchase. The harness writes the money and levels before the run.
frames 2
tap-object OpenShop
tap-object Kup1
tap-object Kup1
tap-object Kup1
tap-object Kup1
tap-object Kup1
tap-object Kup2
tap-object Kup2
tap-object Kup2
tap-object Kup2
tap-object Kup2
tap-object Kup3
tap-object Kup3
tap-object Kup3
tap-object OpenDetectors
tap-object KupW1
tap-object KupW2
tap-object KupW3
expect setting Wykrywanie 5
expect setting Super 5
expect setting UlepszenieCzasuLadowania 3
expect setting OdblokowanyWykrywacz3 T
