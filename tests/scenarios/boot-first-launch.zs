# The first launch on a German device: the boot scene stores the German column and shows its
# loading text in that language, then hands over to the menu.
# args: --system-language German --seed 1
expect setting WybranyJezyk ""
frames 1
expect setting WybranyJezyk 2
expect text Loading Laden
expect exists Logo
