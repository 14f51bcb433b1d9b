# The time request fails: with no score server it is refused, the status says so for a moment,
# then the battery goes on from its stored charge (1440 s missing) counting no time away, and the
# save on pause keeps no server time. Resumed, the menu waits for the time again; when the request
# runs out of time instead, the status says that, and the battery goes on from the charge saved.
# scene: Menu Startowe
# args: --screen 1280x720 --dt 0.05 --system-language English
# config: configs/no-score-server.toml
set str PierwszyRazWGrze N
set int OstatniCzas 2160
set int OstatniCzasWyjscia 1000
frames 1
expect text CzasLadowaniaBateriiTEXT "Please wait..."
wait 0.5
expect text CzasLadowaniaBateriiTEXT "No internet connection!"
wait 1.5
expect text CzasLadowaniaBateriiTEXT "Remaining time: 23:58"
app pause
frames 1
expect setting OstatniCzas 2162
expect setting OstatniCzasWyjscia ""
app resume
frames 1
expect text CzasLadowaniaBateriiTEXT "Please wait..."
wait 0.5
expect text CzasLadowaniaBateriiTEXT "No internet connection!"
send "Funkcje+AktualnaWersja" BladWczytywaniaCzasu true
frames 1
expect text CzasLadowaniaBateriiTEXT "Maximum waiting time has expired!"
wait 1.4
expect text CzasLadowaniaBateriiTEXT "Maximum waiting time has expired!"
wait 0.2
expect text CzasLadowaniaBateriiTEXT "Remaining time: 23:56"
