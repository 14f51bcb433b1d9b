# The support panel's upload reaches a real FTP server over TLS and pays its reward once; a gift
# code typed into the codes panel is paid and gone from the server.
# ftp: --code LATO-2024=1500 --expect-installations 1 --expect-gone LATO-2024
# args: --system-language English --seed 3 --date 2026-06-15
wait 1
tap-object OpenSupport
expect text "Support Title" "Help in application development (in exchange you receive 8000 money)"
tap-object Slij
wait 5
expect setting NagrodaFTP DODANA
expect setting Pieniadze 8000
expect text Pieniadze "Money: 8000"
expect missing UploadStatus
# A second upload goes to the same folder and pays nothing more.
tap-object OpenSupport
tap-object Slij
wait 5
expect setting Pieniadze 8000
tap-object OpenShop
tap-object OpenCodes
tap-object kod
type LATO-2024
frames 1
tap-object PRZYCISKSPRAWDZKOD
wait 2
expect setting Pieniadze 9500
expect text kod ""
wait 3
# The same code again: wrong now.
tap-object kod
type LATO-2024
frames 1
tap-object PRZYCISKSPRAWDZKOD
wait 2
expect setting Pieniadze 9500
screenshot codes-panel.png
