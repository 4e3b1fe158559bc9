# Runs kanzaro-convert once and checks its exit status and its exact output.
#   -DEXE=path  -DARGS=a|b|c  -DSTATUS=n  -DSTDOUT=text  [-DSTDERR_REGEX=re]  [-DINPUT=file]
#   [-DEMULATOR=program|arguments]  what runs EXE, for a build for another system
# Arguments are separated by "|" because ";" would split them on the way here.
string(REPLACE "|" ";" args "${ARGS}")
string(REPLACE "|" ";" emulator "${EMULATOR}")
set(input_option)
if(DEFINED INPUT)
  set(input_option INPUT_FILE "${INPUT}")
endif()
execute_process(COMMAND ${emulator} "${EXE}" ${args} ${input_option}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
# \n in the expected text stands for a line end.
string(REPLACE "\\n" "\n" expected "${STDOUT}")
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\nstdout: ${out}\nstderr: ${err}")
endif()
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "stdout was\n[${out}]\nexpected\n[${expected}]")
endif()
if(DEFINED STDERR_REGEX AND NOT err MATCHES "${STDERR_REGEX}")
  message(FATAL_ERROR "stderr [${err}] does not match [${STDERR_REGEX}]")
endif()
