# The Windows packages, made by `cpack` in a cross build folder:
# kanzaro-<version>-win64.zip, to unpack anywhere, and
# kanzaro-<version>-win64.exe, an installer made with NSIS (makensis).
set(CPACK_GENERATOR ZIP NSIS)
# The values below reach makensis as written, quotes and backslashes included.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME Kanzaro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR ${KANZARO_VENDOR})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "engineering unit converter with a Japanese window")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://kanzaro.example/")
set(CPACK_PACKAGE_FILE_NAME kanzaro-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Kanzaro)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Kanzaro)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

# The zip unpacks into one folder of its own name, as archives do by default.
# The installer: a 64-bit program into Program Files, a Start-menu entry for the
# window, an uninstaller that Windows' list of programs knows.
set(kanzaro_start_menu_name "Kanzaro 単位換算")
set(CPACK_PACKAGE_EXECUTABLES kanzaro "${kanzaro_start_menu_name}")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME "${kanzaro_start_menu_name} ${PROJECT_VERSION}")
set(CPACK_NSIS_DISPLAY_NAME "${kanzaro_start_menu_name}")
set(CPACK_NSIS_INSTALLED_ICON_NAME kanzaro.exe)
set(CPACK_NSIS_MUI_ICON ${CMAKE_CURRENT_LIST_DIR}/kanzaro.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_CURRENT_LIST_DIR}/kanzaro.ico)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# CPack's uninstaller removes Software\<vendor>\Kanzaro but leaves the vendor's
# key, now empty, behind.
set(CPACK_NSIS_DELETE_ICONS_EXTRA "  DeleteRegKey /ifempty SHCTX \"Software\\${KANZARO_VENDOR}\"")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_URL_INFO_ABOUT ${CPACK_PACKAGE_HOMEPAGE_URL})
# A 64-bit installer for the 64-bit programs, which is also a Unicode one, as
# the Japanese Start-menu name needs. CPack's script template carries a UTF-8
# byte-order mark, so makensis reads the name right.
# The Start-menu folder is Kanzaro; the entry in it, "Kanzaro 単位換算".
set(CPACK_NSIS_DEFINES "  Target amd64-unicode
  !define MUI_STARTMENUPAGE_DEFAULTFOLDER \"${CPACK_PACKAGE_INSTALL_DIRECTORY}\"")

include(CPack)
