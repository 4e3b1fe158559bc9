# The Windows packages, made by `cpack` in a cross build folder:
# kanzaro-<version>-win64.zip, to unpack anywhere, and
# kanzaro-<version>-win64.exe, an installer made with NSIS (makensis).
include(${PROJECT_SOURCE_DIR}/packaging/package_facts.cmake)
set(CPACK_GENERATOR ZIP NSIS)
# The values below reach makensis as written, quotes and backslashes included.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME Kanzaro)
set(CPACK_PACKAGE_FILE_NAME kanzaro-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Kanzaro)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Kanzaro)

# The zip unpacks into one folder of its own name, as archives do by default.
# The installer is our own NSIS script, NSIS.template.in in this folder, which
# cpack finds on the module path in place of its own: a 64-bit Unicode
# installer for all users into Program Files, with Japanese and English pages,
# a Start-menu folder holding the window and the uninstaller, and an uninstall
# entry for Settings > Apps. The names it uses come from here.
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(kanzaro_start_menu_name "Kanzaro 単位換算")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_DISPLAY_NAME "${kanzaro_start_menu_name}")
set(CPACK_NSIS_INSTALLED_ICON_NAME kanzaro.exe)
set(CPACK_NSIS_MUI_ICON ${CMAKE_CURRENT_LIST_DIR}/kanzaro.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_CURRENT_LIST_DIR}/kanzaro.ico)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_URL_INFO_ABOUT ${CPACK_PACKAGE_HOMEPAGE_URL})
set(CPACK_KANZARO_PROGRAM_SHORTCUT "${kanzaro_start_menu_name}")
set(CPACK_KANZARO_UNINSTALL_SHORTCUT "Kanzaro のアンインストール")
# The installer's version resource says what the programs' resources say
# (windows_resources.cmake), for the installer.
set(CPACK_KANZARO_PRODUCT_NAME "${KANZARO_TITLE}")
# The script's own include files (command_line.nsh), beside it.
set(CPACK_KANZARO_NSIS_INCLUDE_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(CPACK_KANZARO_INSTALLER_DESCRIPTION "${kanzaro_start_menu_name} セットアップ")
set(CPACK_KANZARO_COPYRIGHT "${kanzaro_copyright}")

# The licence page's text: LICENSE as written, each paragraph one line, so
# that the page's box wraps it to its own width instead of breaking each
# line of LICENSE again (ragged lines). UTF-8 with a byte-order mark, which
# the page needs for the makers' Japanese name.
file(READ ${CPACK_RESOURCE_FILE_LICENSE} licence_text)
string(REGEX REPLACE "([^\n])\n([^\n])" "\\1 \\2" licence_text "${licence_text}")
string(ASCII 239 187 191 utf8_bom)
file(WRITE ${PROJECT_BINARY_DIR}/licence-page.txt "${utf8_bom}${licence_text}")
set(CPACK_KANZARO_LICENCE_PAGE ${PROJECT_BINARY_DIR}/licence-page.txt)

# The installer's checks (install_checks.nsh) and the mutex they look for.
set(CPACK_KANZARO_NSIS_DIR ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_KANZARO_RUNNING_MUTEX ${KANZARO_RUNNING_MUTEX})

include(CPack)
