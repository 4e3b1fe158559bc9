# Runs kanzaro-convert once and checks its exit status and its exact output.
#   -DEXE=path  -DARGS=a|b|c  -DSTATUS=n  -DSTDOUT=text  [-DSTDERR_REGEX=re]  [-DINPUT=file]
#   [-DSTDOUT_LINES=n]: then STDOUT is only the start of the output, which has n lines.
#   [-DSTDOUT_REGEX=re]: then the output must match re instead of equal STDOUT.
#   [-DEMULATOR=program|arguments]  what runs EXE, for a build for another system
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/split_bars.cmake)
kanzaro_split_bars("${ARGS}" args)
kanzaro_split_bars("${EMULATOR}" emulator)
set(input_option)
if(DEFINED INPUT)
  set(input_option INPUT_FILE "${INPUT}")
endif()
execute_process(COMMAND ${emulator} "${EXE}" ${args} ${input_option}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
# A Windows program ends its lines with CR LF: every line end of its output
# must be one, and is then compared as "\n".
if(EXE MATCHES "\\.exe$")
  string(REPLACE "\r\n" "" bare "${out}")
  if(bare MATCHES "[\r\n]")
    message(FATAL_ERROR "stdout has a line end that is not CR LF:\n[${out}]")
  endif()
  string(REPLACE "\r\n" "\n" out "${out}")
  string(REPLACE "\r\n" "\n" err "${err}")
endif()
# \n in the expected text stands for a line end, \t for a tab.
string(REPLACE "\\n" "\n" expected "${STDOUT}")
string(REPLACE "\\t" "\t" expected "${expected}")
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\nstdout: ${out}\nstderr: ${err}")
endif()
if(DEFINED STDOUT_LINES)
  string(REGEX MATCHALL "\n" line_ends "${out}")
  list(LENGTH line_ends lines)
  if(NOT lines EQUAL STDOUT_LINES)
    message(FATAL_ERROR "stdout has ${lines} lines, expected ${STDOUT_LINES}")
  endif()
  string(LENGTH "${expected}" start_length)
  string(SUBSTRING "${out}" 0 ${start_length} out)
endif()
if(DEFINED STDOUT_REGEX)
  if(NOT out MATCHES "${STDOUT_REGEX}")
    message(FATAL_ERROR "stdout [${out}] does not match [${STDOUT_REGEX}]")
  endif()
elseif(NOT out STREQUAL expected)
  message(FATAL_ERROR "stdout was\n[${out}]\nexpected\n[${expected}]")
endif()
if(DEFINED STDERR_REGEX AND NOT err MATCHES "${STDERR_REGEX}")
  message(FATAL_ERROR "stderr [${err}] does not match [${STDERR_REGEX}]")
endif()
