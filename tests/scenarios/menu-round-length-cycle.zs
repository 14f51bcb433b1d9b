# The round-length button by taps: the developer's one-minute round moves to 5, then 10, 20 and
# back to 5; each press is stored at once and shown on its label.
# scene: Menu Startowe
# args: --screen 1280x720 --dt 0.05 --system-language English
# config: configs/no-score-server.toml
set int CzasTrwania 1
frames 2
expect text RundaPrzycisk "Duration of round(minutes): 1"
tap-object OpenShop
tap-object ZmienCzasTrwania
expect setting CzasTrwania 5
expect text RundaPrzycisk "Duration of round(minutes): 5"
tap-object ZmienCzasTrwania
expect setting CzasTrwania 10
tap-object ZmienCzasTrwania
expect setting CzasTrwania 20
expect text RundaPrzycisk "Duration of round(minutes): 20"
tap-object ZmienCzasTrwania
expect setting CzasTrwania 5
tap-object ZmienTLO
expect setting WybraneTlo 1
tap-object ZmienTLO
expect setting WybraneTlo 2
