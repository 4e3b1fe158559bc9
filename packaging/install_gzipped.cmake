# kanzaro_install_gzipped(FILE DESTINATION): installs FILE compressed, as
# man-db and Debian expect manual pages and changelogs, with @PROJECT_VERSION@
# and the like filled in. Reproducible: gzip stores no name and no time.
find_program(KANZARO_GZIP gzip REQUIRED)

function(kanzaro_install_gzipped file destination)
  get_filename_component(name ${file} NAME)
  set(configured ${CMAKE_CURRENT_BINARY_DIR}/gzipped/${name})
  configure_file(${file} ${configured} @ONLY)
  add_custom_command(
    OUTPUT ${configured}.gz
    COMMAND ${KANZARO_GZIP} -9 --no-name --keep --force ${configured}
    DEPENDS ${configured}
    COMMENT "Compressing ${name}"
    VERBATIM)
  add_custom_target(gzip_${name} ALL DEPENDS ${configured}.gz)
  install(FILES ${configured}.gz DESTINATION ${destination})
endfunction()
