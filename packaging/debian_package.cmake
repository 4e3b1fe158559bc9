# The Debian package, made by `cpack -G DEB` in a build directory: its
# dependencies come from the installed binaries through dpkg-shlibdeps.
include(${CMAKE_CURRENT_LIST_DIR}/package_facts.cmake)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kanzaro)
set(CPACK_PACKAGE_CONTACT "${KANZARO_VENDOR} <maintainers@kanzaro.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (context menus, standard buttons) in Japanese, which the
# program loads whatever the system's language.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-translations-l10n)
# The Japanese texts need a font with Japanese glyphs, which Qt cannot name as a
# library dependency.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic | fonts-noto-cjk")
# CPack puts the summary above this as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Kanzaro converts engineering quantities from one unit to another: length,
area, volume, force and weight, pressure and stress, moment and torque, time,
angle, density, weight per unit volume, dynamic viscosity, kinematic viscosity
and temperature.
.
The package holds the window, kanzaro, whose texts are in Japanese, and the
command kanzaro-convert, which makes the same conversions in a terminal or a
script, with completion for bash, zsh and fish. The same converter as one web
page for any browser, offline, is in /usr/share/kanzaro/web/kanzaro.html.")

include(CPack)
