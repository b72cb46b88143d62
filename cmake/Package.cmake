# `cpack -G DEB` in the build folder: a Debian package of what the install rules put under /usr.
set(CPACK_PACKAGE_NAME vornakel)
set(CPACK_PACKAGE_VENDOR "vornakel")
set(CPACK_PACKAGE_CONTACT "vornakel maintainers <maintainers@vornakel.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle action role-playing game with Chinese texts")
# Lines of the long description stay short, as Debian tools want them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "A hero fights monster waves by itself: once a second a numeric duel is"
       "settled, and kills pay coins, experience, items and equipment, spent in"
       "many upgrade systems. Progress is kept in an enciphered save."
       "."
       "A small companion game server, started inside the game by default,"
       "answers the game's online requests; vornakel-server runs it alone.")
set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Libraries the programs link come from dpkg-shlibdeps; the font (without it no text is drawn) and xdg-open
# (links from the server open through it) show in no link.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei, xdg-utils")
set(CPACK_VORNAKEL_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianLayout.cmake)
include(CPack)
