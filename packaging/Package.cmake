# The Debian package, made by CPack from the install rules: `make deb`.
set(CPACK_PACKAGE_NAME tarvel)
set(CPACK_PACKAGE_VENDOR Ombrelux)
set(CPACK_PACKAGE_CONTACT "Ombrelux <tarvel@ombrelux.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "two-pack patience game with a cross of piles")
set(CPACK_PACKAGE_DESCRIPTION
    "Tarvel is a patience game for two packs of cards, played with the mouse or
the keyboard. A deck feeds a row of five piles; single cards are built onto
four foundations in the corners of a cross of piles, each down in one suit
from a King, twice round. A store takes one suit at a time, the deck may be
gone through five times, and the last move can be taken back. It has 25 card
backs, a help with the rules and a taskbar disguise. Its texts are in
Russian.")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window turns glyph fallback off: the fonts that carry its texts must be there.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/InstalledSize.cmake)
include(CPack)
