# Writes the factor audit report from `kanzaro-convert --audit`, or, with
# -DCOMMITTED=file, checks that the committed report is what the program gives.
#   cmake -DEXE=kanzaro-convert -DAWK=awk -DSCRIPT=factor_audit_report.awk -DOUTPUT=file
#         [-DCOMMITTED=docs/factor-audit.md] [-DEMULATOR=program|arguments] -P factor_audit_report.cmake
# EMULATOR runs EXE for a build for another system (Wine).
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/split_bars.cmake)
kanzaro_split_bars("${EMULATOR}" emulator)
# LF line ends for awk, also from a Windows build; English whatever the
# user's language, as the committed report is.
execute_process(COMMAND ${emulator} "${EXE}" --audit --line-ends lf --lang en
                COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C "${AWK}" -f "${SCRIPT}"
                OUTPUT_FILE "${OUTPUT}" RESULTS_VARIABLE statuses)
foreach(status IN LISTS statuses)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "making the factor audit report failed (statuses ${statuses})")
  endif()
endforeach()
if(DEFINED COMMITTED)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${COMMITTED}" "${OUTPUT}"
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${COMMITTED} is not what `kanzaro-convert --audit` gives now "
                        "(see ${OUTPUT}); rebuild it with the factor_audit target")
  endif()
endif()
