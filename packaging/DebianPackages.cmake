# CPack: one Debian package per install component. Library dependencies come from
# dpkg-shlibdeps on the installed programs; only what no library shows is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvik)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Zorvik developers <developers@zorvik.example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL game scores)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://zorvik.example.org/")

set(CPACK_DEBIAN_GAME_PACKAGE_NAME zorvik)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
# The fonts are read at run time by name, so no library shows them.
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-droid-fallback")
set(CPACK_COMPONENT_GAME_DESCRIPTION "treasure hunting game with a metal detector
Walk a metal detector over a field seen from above, swing it and listen for
the beep over buried finds; dig them out and sell them for upgrades and better
detectors. With an online leaderboard and eight languages.")

set(CPACK_DEBIAN_SCORES_PACKAGE_NAME zorvik-scores)
set(CPACK_DEBIAN_SCORES_PACKAGE_SECTION net)
set(CPACK_DEBIAN_SCORES_PACKAGE_DEPENDS "adduser")
set(CPACK_COMPONENT_SCORES_DESCRIPTION "score server of the Zorvik game
Serves the game's score scripts (registration, best scores, the ranking of
every player and the server clock) and a leaderboard page, on an SQLite file
or a shared PostgreSQL database. Runs as the zorvik-scores system service.")
set(SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/debian/zorvik-scores)
set(CPACK_DEBIAN_SCORES_PACKAGE_CONTROL_EXTRA ${SCRIPTS}/conffiles ${SCRIPTS}/postinst ${SCRIPTS}/prerm ${SCRIPTS}/postrm)

include(CPack)
