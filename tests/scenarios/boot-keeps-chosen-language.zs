# A language the player chose (here the April-fool column) survives every launch, whatever the
# device says.
# scene: Boot
# args: --system-language Polish
set int WybranyJezyk 7
frames 2
expect setting WybranyJezyk 7
