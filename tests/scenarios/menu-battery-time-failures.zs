# The time request fails: after a time-out the status says so for a moment, then the battery goes
# on from its stored charge (1440 s missing) with no time away and no server time kept at the
# next save. Paused and resumed, the menu asks again; a transport error says so in its own words.
# scene: Menu Startowe
# args: --screen 1280x720 --dt 0.05 --system-language English
set str PierwszyRazWGrze N
set int OstatniCzas 2160
set int OstatniCzasWyjscia 1000
frames 1
send "Funkcje+AktualnaWersja" BladWczytywaniaCzasu true
frames 1
expect text CzasLadowaniaBateriiTEXT "Maximum waiting time has expired!"
wait 1.4
expect text CzasLadowaniaBateriiTEXT "Maximum waiting time has expired!"
wait 0.2
expect text CzasLadowaniaBateriiTEXT "Remaining time: 23:58"
app pause
frames 1
expect setting OstatniCzasWyjscia ""
app resume
frames 1
expect text CzasLadowaniaBateriiTEXT "Please wait..."
send "Funkcje+AktualnaWersja" BladWczytywaniaCzasu false
frames 1
expect text CzasLadowaniaBateriiTEXT "No internet connection!"
