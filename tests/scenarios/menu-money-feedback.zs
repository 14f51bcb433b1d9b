# Money a player sees change: a purchase refused for want of money shakes the money in view with
# the refusal's sound and leaves it as it was; a video's reward rises as "+4000" over the money
# with the till's sound, and is gone a little later.
# scene: Menu Startowe
# args: --seed 5
set str Pieniadze 100
frames 3
tap-object OpenShop
tap-object Kup3
expect setting Pieniadze 100
expect missing MoneyGain
frames 4
screenshot refused.png
wait 1
tap-object MoneyVideo
wait 5.8
expect setting Pieniadze 4100
expect text MoneyGain "+4000"
frames 10
screenshot gain.png
wait 2
expect missing MoneyGain
expect text Pieniadze2 "Money: 4100"
