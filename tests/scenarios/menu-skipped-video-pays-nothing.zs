# A skipped video pays nothing and says so in the log.
# scene: Menu Startowe
# config: configs/video-skipped.toml
set str Pieniadze 100
frames 3
tap-object OpenShop
tap-object MoneyVideo
wait 6
expect log "Video was skipped - Do NOT reward the player"
expect setting Pieniadze 100
