# A video for money through real taps: the shop's video button plays the stand-in video full
# screen, the app pauses and resumes around it, and the reward is paid and saved once it ends.
# scene: Menu Startowe
# args: --seed 5
set str Pieniadze 100
frames 3
tap-object OpenShop
tap-object MoneyVideo
frames 2
screenshot video.png
expect setting Pieniadze 100
wait 6
expect log "Video completed - Offer a reward to the player"
expect setting Pieniadze 4100
