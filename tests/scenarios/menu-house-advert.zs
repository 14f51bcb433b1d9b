# The house advert instead of a video: with the score server's chance 3 and this seed the draw
# picks it; its card plays full screen, a tap leaves it, and closing the panel pays the reward.
# scene: Menu Startowe
# args: --seed 3
set str Pieniadze 100
frames 3
send Funkcje+AktualnaWersja UstawSzanseNaMojaReklame 3
tap-object OpenShop
tap-object MoneyVideo
frames 2
expect log "Playing \"Reklama.mp4\" full screen"
screenshot house-advert-card.png
tap 640 500
frames 2
expect exists MojaReklama
screenshot house-advert-panel.png
tap-object WyjdzZMojejAutorskiejReklamy
frames 1
expect missing MojaReklama
expect setting Pieniadze 4100
