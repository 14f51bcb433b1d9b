# A saved round with three seconds left and a find, for the menu to load and play to its end.
set str POWITANIE T
set str zapisano T
set str EkwipunekT Przedmiot5*
set str IlosciPrzedmiotowWEkwipunkuT 1*
set str DaneFloatT 3*140*
frames 2
