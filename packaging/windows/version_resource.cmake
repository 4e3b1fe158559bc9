# The icon and the VERSIONINFO resource of each Windows program, both from the
# one version number of the project() line.
enable_language(RC)

# What Explorer shows as each program's description.
set(kanzaro_windows_file_descriptions
  "kanzaro|Kanzaro 単位換算"
  "kanzaro-convert|Kanzaro 単位換算 コマンドライン"
)

# The copyright line of LICENSE, so the resource says what the licence says.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE kanzaro_copyright LIMIT_COUNT 1 REGEX "^Copyright ")

function(kanzaro_windows_version_resource target)
  set(kanzaro_file_description)
  foreach(row IN LISTS kanzaro_windows_file_descriptions)
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 name)
    if(name STREQUAL target)
      list(GET fields 1 kanzaro_file_description)
    endif()
  endforeach()
  if(NOT kanzaro_file_description)
    message(FATAL_ERROR "kanzaro_windows_version_resource: no description for ${target}")
  endif()

  set(kanzaro_internal_name ${target})
  set(kanzaro_file_name ${target}.exe)
  set(kanzaro_icon_file ${PROJECT_SOURCE_DIR}/packaging/windows/kanzaro.ico)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}_version_info.rc)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/version_info.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  # windres cannot see that the .rc names the icon.
  set_property(SOURCE ${rc} APPEND PROPERTY OBJECT_DEPENDS ${kanzaro_icon_file})
endfunction()
