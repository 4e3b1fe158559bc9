# A list handed to a cmake -P script as one -D value: "a|b|c", since ";" would
# split the value on the way. kanzaro_bar_separated(out "a|b|c") sets out to
# the list a;b;c; the build writes such values with string(JOIN "|" ...).
function(kanzaro_bar_separated out text)
  string(REPLACE "|" ";" list "${text}")
  set(${out} "${list}" PARENT_SCOPE)
endfunction()
