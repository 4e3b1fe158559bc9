# A Windows build made on Linux runs its programs under Wine: CTest, test
# discovery and the command-line tests all go through the wrapper made here.
find_program(KANZARO_WINE NAMES wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(KANZARO_WINE NAMES wine64 wine)
if(NOT KANZARO_WINE)
  message(WARNING "No Wine found: the Windows tests cannot run here")
  return()
endif()

# The build's DLLs (cmake/windows_dll_dirs.cmake) on Wine's PATH. Wine maps the
# Unix root to drive Z:; ";" separates the entries.
set(kanzaro_wine_path "")
foreach(dir IN LISTS KANZARO_WINDOWS_DLL_DIRS)
  string(REPLACE "/" "\\" dir "Z:${dir}")
  if(kanzaro_wine_path)
    string(APPEND kanzaro_wine_path ";")
  endif()
  string(APPEND kanzaro_wine_path "${dir}")
endforeach()

set(kanzaro_wine "${KANZARO_WINE}")
get_filename_component(kanzaro_wine_dir "${KANZARO_WINE}" DIRECTORY)
set(kanzaro_wine_prefix "${PROJECT_BINARY_DIR}/wine-prefix")
# Without fontconfig, Qt's freetype font database reads one folder: the
# faces the Linux build resolves to, DejaVu Sans for Latin and IPA for Japanese.
set(wine_fonts ${PROJECT_BINARY_DIR}/wine-fonts)
file(MAKE_DIRECTORY ${wine_fonts})
foreach(font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
             /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
             /usr/share/fonts/opentype/ipafont-gothic/ipag.ttf
             /usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf)
  if(NOT EXISTS ${font})
    message(WARNING "${font} is missing: the window tests under Wine lack its glyphs")
  endif()
  get_filename_component(name ${font} NAME)
  file(CREATE_LINK ${font} ${wine_fonts}/${name} SYMBOLIC)
endforeach()
set(kanzaro_wine_font_dir "Z:${wine_fonts}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine_run.sh.in ${PROJECT_BINARY_DIR}/wine-run @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
# CTest, gtest_discover_tests and the tests' scripts run the .exe files
# through this wrapper; nothing else in the build runs a Windows program.
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run)

# Making the prefix takes several seconds: done while building, so that test
# discovery under Wine is not cut short by its time limit.
add_custom_command(OUTPUT ${kanzaro_wine_prefix}/.kanzaro-ready
                   COMMAND ${PROJECT_BINARY_DIR}/wine-run
                   COMMENT "Making the Wine prefix for the tests"
                   VERBATIM)
add_custom_target(kanzaro_wine_prefix ALL DEPENDS ${kanzaro_wine_prefix}/.kanzaro-ready)
