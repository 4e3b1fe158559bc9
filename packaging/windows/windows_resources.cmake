# Windows resources of the programs: one .rc per program, made from
# program.rc.in, so that each can carry its own entries next to the shared ones:
# the manifest, the icon, and the version resource from the one version number
# of the project() line.
enable_language(RC)

# What Explorer shows as each program's description; a program not listed
# (a test) is described by its name.
set(kanzaro_windows_file_descriptions
  "kanzaro|Kanzaro 単位換算"
  "kanzaro-convert|Kanzaro 単位換算 コマンドライン"
)


function(kanzaro_windows_resources target)
  set(kanzaro_file_description "${KANZARO_TITLE} ${target}")
  foreach(row IN LISTS kanzaro_windows_file_descriptions)
    kanzaro_split_bars("${row}" name description)
    if(name STREQUAL target)
      set(kanzaro_file_description "${description}")
    endif()
  endforeach()

  set(kanzaro_rc_target ${target})
  set(kanzaro_rc_manifest ${PROJECT_SOURCE_DIR}/packaging/windows/kanzaro.manifest)
  set(kanzaro_rc_icon ${PROJECT_SOURCE_DIR}/packaging/windows/kanzaro.ico)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  # windres does not see what the .rc includes; the manifest and icon must rebuild it.
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS
                              "${kanzaro_rc_manifest};${kanzaro_rc_icon}")
endfunction()
