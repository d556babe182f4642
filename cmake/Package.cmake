# `cpack -G DEB` builds a Debian package of what cmake/Install.cmake installs,
# under /usr, with its library dependencies computed by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vendrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Vendrel")
set(CPACK_PACKAGE_CONTACT "Vendrel developers <vendrel@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "look at, adjust and print airfoil sections")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Vendrel keeps two libraries of wing sections (profiles given as X Y points in\n"
    "chord units), shows a section's outline and point table, lets its points be\n"
    "edited and saved, and prints it to scale.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/build.*/" "/\\\\.git/")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The X11 window plugin comes with libqt6gui6, the others with qt6-qpa-plugins.
# The program's icon is an SVG drawn by Qt's SVG icon engine plugin, which
# comes with libqt6svg6. The program does not link Qt SVG itself, so
# dpkg-shlibdeps cannot find it; it is named here and merged with the rest.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
# Polars are computed by XFOIL run as a separate program, which needs an X
# display: Xvfb gives it one of its own. Both are recommended rather than
# required: everything else works without them, and the polar commands say
# what to install when they are missing (apt installs recommends by default).
# Qt's own dialogs (file, print, message boxes' buttons) speak the user's
# language with Qt's translations; the program's own are built into it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-qpa-plugins, hicolor-icon-theme, xfoil, xvfb, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
