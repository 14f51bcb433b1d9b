# A saved round with three seconds left and a find, to be loaded from the menu and played to its end.
set str POWITANIE T
set str zapisano T
set str EkwipunekT Przedmiot5*
set str IlosciPrzedmiotowWEkwipunkuT 1*
set str DaneFloatT 3*140*100*50*0*1*
frames 2
