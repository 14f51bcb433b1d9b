// The English column is the reference every other column is written from: checked in full.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "game/languages/LanguageTable.hpp"

namespace zorvik {
namespace {

// Keeps a second copy of the English column and compares the table with it cell by cell, so a text
// that is changed, moved or dropped fails at its own row. Position is the only key: the index in
// this array is the row number, and the numbers in the trailing comments serve the reader alone.
// Object descriptions start at row 100, so object 75 is at row 174. One test goes through the
// checked lookup languageCell, the other reads the table directly; they share nothing but this
// reference and the table, and neither changes them.
constexpr std::array<std::string_view, kLanguageRows> kEnglish = {
    "Start",  // 0
    "Settings",  // 1
    "Exit",  // 2
    "Zorvik - version",  // 3
    "If you like arcade games, maybe you want to try my new game(Plexaro 3D)...",  // 4
    "Parameters of your device",  // 5
    "Reset all game data",  // 6
    "Look for",  // 7
    "Shovel",  // 8
    "Your items",  // 9
    "Score:",  // 10
    "Time:",  // 11
    "Sounds in background",  // 12
    "Game over",  // 13
    "Return to menu",  // 14
    "Your score:",  // 15
    "Best score:",  // 16
    "Cancel",  // 17
    "Language: English",  // 18
    "Duration of round(minutes):",  // 19
    "Upgrades",  // 20
    "Detection",  // 21
    "Faster looking for",  // 22
    "Money:",  // 23
    "Loading",  // 24
    "Upgrades (price): current level/maximum level",  // 25
    "Earned money:",  // 26
    "Share your score",  // 27
    "Automatic looking for",  // 28
    "Shutting down...",  // 29
    "Ask before exit",  // 30
    "The game is paused",  // 31
    "Language:",  // 32
    "Load the last game state",  // 33
    "Save your game and return to menu",  // 34
    "Quit",  // 35
    "Are you sure?",  // 36
    "Sounds during the game",  // 37
    "Phone vibration",  // 38
    "Help in application development (in exchange you receive 8000 money)",  // 39
    // 40
    "I will be very grateful for sending me (the author) the information listed below "
    "(requires internet connection). I will use them to improve the application, I do not "
    "share any data. As a reward you will get once 8000 money.",
    "-Screenshots from the game\t\t-Parameters stored by the application (game saves, etc.)",  // 41
    "Send this information",  // 42
    // 43
    "Thank you that you support the development of my game, sending of the information will "
    "take several seconds. Do not leave the application. After completion you will return to "
    "the menu and you will get 8000 money :)",
    "Enter the code (experimental)",  // 44
    "Internet connection required",  // 45
    "Enter code...",  // 46
    "Check the code entered",  // 47
    "The correctness of the code:",  // 48
    "Return",  // 49
    "Error - item description doesn't exist.",  // 50
    "Finish the game",  // 51
    "Sell item",  // 52
    "Selling price:",  // 53
    "Watch an ad to get 4000 money",  // 54
    "Video not available",  // 55
    "Price:",  // 56
    "See other games from this developer",  // 57
    "Mini map",  // 58
    // 59
    "If you like (or not) the game, I'll be grateful for your rating on the Google Play Store",
    "Rate the game",  // 60
    "Control using joystick",  // 61
    "Welcome to the game for the first time! :)",  // 62
    "Move by touching the screen in the marked places (or use the joystick)",  // 63
    // 64
    "While searching for items, move and hold the [Look for] button, when you come across an "
    "object, stop...",
    // 65
    "Well done, you dug the first object, now you can play alone, you can bury the hole by "
    "clicking on it ;)  Have fun!",
    "Start the game with the tutorial",  // 66
    "Metal detectors",  // 67
    "Select",  // 68
    "Unlock",  // 69
    "Best scores",  // 70
    "Loading scores ...",  // 71
    "An error occurred while downloading data - no internet access",  // 72
    "Top 10 players",  // 73
    "Register",  // 74
    "Checking...",  // 75
    "This name is already taken!",  // 76
    "No internet connection!",  // 77
    "The name you entered is too short!",  // 78
    "Enter username ...",  // 79
    "Enter your password...",  // 80
    "You are already registered on this device!",  // 81
    "Registration was successful.",  // 82
    "Your name:",  // 83
    "Sell everything",  // 84
    "There was an unknown error while downloading the data, please try again.",  // 85
    "Remaining time:",  // 86
    "No internet connection!",  // 87
    "Please wait...",  // 88
    "Maximum waiting time has expired!",  // 89
    "Shorter battery charging time",  // 90
    "You are using forbidden characters! (; or |)",  // 91
    "Ranking of all players",  // 92
    "All players",  // 93
    "Your position:",  // 94
    // 95
    "You found the first object! Locate it carefully by sweeping the detector, and then "
    "click the [Shovel] button and slide it around the place where the object is.",
    // 96
    "By registering, you agree to store the unique identifier of your device, saving it is "
    "required to assign the best result to the user's device.",
    "Modify consent for personalized ads",  // 97
    "An error occurred, check your internet connection",  // 98
    "Download now",  // 99
    "1. Silver pendant (925) with onyx-like stone",  // 100
    "2. Buckle",  // 101
    "3. A common button",  // 102
    "4. Jan III Sobieski - Sixth(6 groszy) from 1684",  // 103
    "5. 20 kopecks from 1910 - Emperor Nicholas II (1894 - 1917) - silver",  // 104
    "6. 15 kopecks from 1911 - Emperor Nicholas II (1894 - 1917) - silver",  // 105
    "7. 1 Sovereign GEORG IV SVDG, BRITT, OMN REX (1911-1925) (gold)",  // 106
    // 107
    "8. Crucifix of the Brotherhood of the Immaculate Conception of Mary. Dating: 17th-18th "
    "centuries",
    "9. Sixth(6 groszy) - Jan II Kazimierz - silver",  // 108
    "10. The riddle...",  // 109
    "11. Poland - Russian partitions - Alexander II (1855-1881) - 'Dienieżka'",  // 110
    "12. Medal with the Saint",  // 111
    "13. 3 Kreuzer from 1871 - Fryderyk II",  // 112
    "14. ½ kopeck ('Dienieżka') from 1853",  // 113
    "15. Medal with saint",  // 114
    "16. 10 Reichspfennig from 1937 (91.5% copper, the rest - 8.5% aluminum)",  // 115
    "17. 10 groszy from 1840 - Poland - Congress Kingdom Nicholas I 1825-1855 (Reverse)",  // 116
    "18. 10 groszy from 1840 - Poland - Congress Kingdom Nicholas I 1825-1855 (Obverse)",  // 117
    "19. Silver broken ring (925)",  // 118
    "20. Polish uniform button - pattern 28",  // 119
    "21. 6 groszy - Poland-Lithuania from 1683 (silver)",  // 120
    "22. 3 pence from 1920 (silver) - Great Britain",  // 121
    "23. Crucifix, a memorial to the indulgence - Czestochowa 19th century",  // 122
    "24. 1 Schilling from 1810 (copper) - Prussia",  // 123
    "25. Sixth(6 groszy) - Jan Kazimierz Waza (1662-1667)",  // 124
    "26. 3 Kreuzer - Fryderyk II",  // 125
    "27. 1 Schilling from 1810 (copper) - Prussia",  // 126
    "28. 2 zlotys from 1925 - Poland",  // 127
    "29. 'Dienieżka' - Nicholas I 1855",  // 128
    "30. 2 Heller - Austro-Hungarian",  // 129
    "31. Old silver rosary",  // 130
    "32. 1 grosz from 1931 (Obverse)",  // 131
    "33. Reverse of the 18th-century medal with the image of the Sacred Hearts",  // 132
    "34. 1 Kreuzer from 1763 S",  // 133
    "35. Polish medallion from the 19th century - Mother of Perpetual Help Cause for Us",  // 134
    "36. Crucifix",  // 135
    "37. Polish, province, governor button",  // 136
    "38. Tsarist general-military button 1904-1917",  // 137
    "39. 2 zlotys from 1925 - Poland",  // 138
    "40. 1 Schilling from 1810 (copper) - Prussia",  // 139
    "41. 1 Kreuzer from 1763 S",  // 140
    "42. Crucifix",  // 141
    "43. 2 kopecks from 1867 - Russia",  // 142
    "44. 1 kopeck from 1864",  // 143
    "45. 1 grosz from 1931 (Reverse)",  // 144
    "46. 1 kopeck from 1864",  // 145
    "47. Medal",  // 146
    "48. 'Dienieżka' - emperor Nicholas I",  // 147
    "49. Hungarian denarius",  // 148
    "50. Legionary Shooting Booted Eagle",  // 149
    "51. Button",  // 150
    "52. Something interesting",  // 151
    "53. Gold ducat - Francesco Foscari doge LXV, 1423-1457",  // 152
    "54. Pendant",  // 153
    "55. Lead bullet",  // 154
    "56. 1/12 of Talar",  // 155
    "57. Fake from the era",  // 156
    "58. Scrap metal ;)",  // 157
    "59. Scrap metal ;)",  // 158
    "60. Scrap metal ;)",  // 159
    "61. Scrap metal ;)",  // 160
    "62. Scrap metal ;)",  // 161
    "63. Scrap metal ;)",  // 162
    "64. Scrap metal ;)",  // 163
    "65. Scrap metal ;)",  // 164
    "66. Scrap metal ;)",  // 165
    "67. Scrap metal ;)",  // 166
    "68. Scrap metal ;)",  // 167
    "69. Scrap metal ;)",  // 168
    "70. A piece of watch ;)",  // 169
    "71. Scrap metal ;)",  // 170
    "72. Scrap metal ;)",  // 171
    "73. Scrap metal ;)",  // 172
    "74. Scrap metal ;)",  // 173
    "75. Immersion heater ;)",  // 174
    "76. Spoon ;)",  // 175
    "77. Scrap metal ;)",  // 176
    "78. Scrap metal ;)",  // 177
    "79. Scrap metal ;)",  // 178
    "80. Scrap metal ;)",  // 179
};

// The commas in the array decide the rows. Long texts are written as several literals with no
// comma between them, and the language joins these into one entry. A comma lost between two rows
// would merge them and move each later text up by one; a comma added inside a long text would
// split it and move them down. Too many entries don't compile, but too few do: the array fills up
// with empty views at the end, and the comparison then fails there against the real texts.
TEST(LanguageTableEnglish, EveryRowReadsAsWritten) {
    // The array and the loop take their size from the same constant, so a row added to the table
    // is checked here too, and fails until its text is added to the array.
    for (int row = 0; row < kLanguageRows; ++row) {
        // Puts the row number into the failure message, which would otherwise show two texts and
        // no place. The loop goes on after a failure: one wrong row means one changed text, while
        // a run of failures down to the end points to a shift.
        SCOPED_TRACE(row);
        // The lookup returns an optional, and the comparison holds only if it has a value and that
        // value equals the text. A cell that isn't found therefore fails as well, even against an
        // empty entry. Each character counts, spaces at the end included: "Score:" in row 10 would
        // not match "Score: ".
        EXPECT_EQ(languageCell(kEnglishColumn, row), kEnglish[row]);
    }
}

// Row 41 puts two list entries into one cell, and the tabs are all that separates them. On screen
// or in an editor, tabs changed to spaces are hard to notice, so this test names them apart from
// the full comparison above.
TEST(LanguageTableEnglish, SupportListKeepsItsTwoTabs) {
    // Direct indexing returns the view itself, not an optional, so the column and row must exist;
    // here both are fixed.
    const std::string_view cell = languageTable()[kEnglishColumn][41];
    // Counts over the whole cell, so a third tab anywhere fails, even if the two between the
    // entries are intact.
    EXPECT_EQ(std::count(cell.begin(), cell.end(), '\t'), 2);
    // The count alone would accept one tab in each of two places. This search requires both side
    // by side, right between "game" and "-Parameters", with no space around them; npos would mean
    // that the sequence was not found.
    EXPECT_NE(cell.find("game\t\t-Parameters"), std::string_view::npos);
}

}  // namespace
}  // namespace zorvik
