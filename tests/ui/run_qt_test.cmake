# Runs one Qt Test suite of a Windows build under Wine and shows its log.
#   -DEMULATOR=program|arguments  -DTEST=suite.exe  -DLOG=file  -DPLATFORM=offscreen|windows
#   [-DSCALE=factor]
# Wine hands a Windows program QT_* variables only as WINEQT_*, and Qt Test's
# console output does not come through: the suite writes its log to a file.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/split_bars.cmake)
kanzaro_split_bars("${EMULATOR}" emulator)
if(PLATFORM STREQUAL "windows" AND "$ENV{DISPLAY}" STREQUAL "")
  message(FATAL_ERROR "${TEST} runs on the windows platform plugin, which needs an X display "
                      "under Wine: run ctest under xvfb-run -a")
endif()
set(ENV{WINEQT_QPA_PLATFORM} "${PLATFORM}")
if(SCALE)
  set(ENV{WINEQT_SCALE_FACTOR} "${SCALE}")
endif()
file(REMOVE "${LOG}")
execute_process(COMMAND ${emulator} "${TEST}" -o "Z:${LOG},txt"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(EXISTS "${LOG}")
  file(READ "${LOG}" log)
  message("${log}")
else()
  message("no log written\nstdout: ${out}\nstderr: ${err}")
endif()
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "${TEST} exited with status ${status}")
endif()
