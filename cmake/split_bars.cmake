# Rows and lists written "a|b|c": the form in which a list stays one value
# through a -D argument or a list of rows, where ";" would split it.
#   kanzaro_split_bars(TEXT OUT)          OUT is the list a;b;c
#   kanzaro_split_bars(TEXT OUT1 OUT2...) each OUT its field, in order
# The build writes such values with string(JOIN "|" ...).
function(kanzaro_split_bars text)
  string(REPLACE "|" ";" fields "${text}")
  if(ARGC EQUAL 2)
    set(${ARGV1} "${fields}" PARENT_SCOPE)
    return()
  endif()
  set(index 0)
  foreach(out IN LISTS ARGN)
    list(GET fields ${index} field)
    set(${out} "${field}" PARENT_SCOPE)
    math(EXPR index "${index} + 1")
  endforeach()
endfunction()
