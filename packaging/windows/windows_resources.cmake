# Windows resources of the programs: one .rc per program, made from
# program.rc.in, so that each can carry its own entries next to the shared ones.
enable_language(RC)

function(kanzaro_windows_resources target)
  set(kanzaro_rc_target ${target})
  set(kanzaro_rc_manifest ${PROJECT_SOURCE_DIR}/packaging/windows/kanzaro.manifest)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  # windres does not see what the .rc includes; the manifest must rebuild it.
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${kanzaro_rc_manifest})
endfunction()
