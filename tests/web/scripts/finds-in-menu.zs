# Finds waiting in the menu's inventory, saved, for the page to sell with touches.
set str Pieniadze 7
set str EkwipunekWMenuT Przedmiot5*Przedmiot9*
set str IlosciPrzedmiotowWEkwipunkuWMenuT 3*1*
frames 2
