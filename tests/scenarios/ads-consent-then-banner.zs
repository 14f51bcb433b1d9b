# A player under the data-protection rules: the ad network's consent dialog comes up over the
# boot scene, takes the taps meant for it, and the banner is asked for only after the answer.
# config: configs/ads-consent.toml
# args: --seed 4
wait 1
expect log "Ad event Initialised"
expect log "Ad event ConsentDialogLoaded"
screenshot consent-dialog.png
# "Yes, choose for me": the dialog's right button at 1280x720.
tap 843 230
wait 1
expect log "Ad event ConsentStatusChanged"
expect log "Ad event ConsentDialogShown"
expect log "Ad event AdLoaded 00000000000000000000000000000001"
screenshot banner.png
