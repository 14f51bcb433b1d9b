# The browser build's fonts, cut with fontTools to a named set of characters: every character of
# the text tables, plus whole blocks a typed name may use. DejaVu Sans (its four faces) covers
# Latin with its extensions, Greek and Cyrillic; Droid Sans Fallback the kana and the CJK
# characters the tables use. Each keeps its outlined "missing" glyph, the box a character outside
# the set shows as.
set(ZORVIK_WEB_FONTS ${CMAKE_BINARY_DIR}/fonts)
set(FONT_CHARACTERS ${CMAKE_BINARY_DIR}/font-characters.txt)
# The given table and the game's own (own-*.json).
file(GLOB LANGUAGE_TABLES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/languages/*.json)
# Basic Latin, Latin-1, Latin Extended A and B, IPA, spacing marks, combining marks, Greek,
# Cyrillic and its supplement, Latin Extended Additional, Greek Extended, punctuation, currency
# signs, letter-like symbols, arrows and the replacement character.
set(LATIN_BLOCKS "U+0020-036F,U+0370-03FF,U+0400-052F,U+1E00-1FFF,U+2000-206F,U+20A0-20CF,U+2100-214F,U+2190-21FF,U+FFFD")
# CJK punctuation, both kanas, and full- and half-width forms.
set(CJK_BLOCKS "U+3000-30FF,U+FF00-FFEF")
set(DEJAVU_FACES DejaVuSans DejaVuSans-Bold DejaVuSans-Oblique DejaVuSans-BoldOblique)

# Debian's fontTools is installed for the system's Python.
set(FONT_PYTHON /usr/bin/python3)
add_custom_command(
  OUTPUT ${FONT_CHARACTERS}
  COMMAND ${FONT_PYTHON} ${PROJECT_SOURCE_DIR}/tools/web/font_characters.py ${FONT_CHARACTERS} ${LANGUAGE_TABLES}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/web/font_characters.py ${LANGUAGE_TABLES}
  COMMENT "Listing the characters of the text tables"
  VERBATIM)

set(WEB_FONT_FILES)
function(cut_font source out blocks)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZORVIK_WEB_FONTS}
    COMMAND ${FONT_PYTHON} -m fontTools.subset ${source} --output-file=${out} --text-file=${FONT_CHARACTERS}
            --unicodes=${blocks} --notdef-outline --layout-features=* --no-hinting --desubroutinize
    DEPENDS ${source} ${FONT_CHARACTERS}
    COMMENT "Cutting ${source}"
    VERBATIM)
  set(WEB_FONT_FILES ${WEB_FONT_FILES} ${out} PARENT_SCOPE)
endfunction()

foreach(face IN LISTS DEJAVU_FACES)
  cut_font(/usr/share/fonts/truetype/dejavu/${face}.ttf ${ZORVIK_WEB_FONTS}/${face}.ttf ${LATIN_BLOCKS})
endforeach()
cut_font(/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf ${ZORVIK_WEB_FONTS}/DroidSansFallback.ttf
         ${CJK_BLOCKS})
add_custom_target(zorvik_web_fonts DEPENDS ${WEB_FONT_FILES})
