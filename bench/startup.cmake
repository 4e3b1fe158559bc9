# Start-up of the kanzaro window next to a bare Qt window (and one with a line
# of Japanese text), each stopped at its first paint; startup_bench.sh runs
# them. Included by bench/CMakeLists.txt.
if(TARGET kanzaro::ui)
  find_package(Qt6 REQUIRED COMPONENTS Widgets)

  foreach(yardstick bare_window label_window)
    add_executable(startup_${yardstick} startup/${yardstick}.cpp startup/first_paint_probe.h)
    target_link_libraries(startup_${yardstick} PRIVATE Qt6::Widgets)
    kanzaro_warnings(startup_${yardstick})
  endforeach()

  add_executable(startup_kanzaro_window startup/kanzaro_window.cpp startup/first_paint_probe.h)
  target_link_libraries(startup_kanzaro_window PRIVATE kanzaro::ui)
  kanzaro_warnings(startup_kanzaro_window)

  # ninja bench_startup: the comparison on this machine.
  add_custom_target(bench_startup
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/startup_bench.sh ${CMAKE_CURRENT_BINARY_DIR}
    DEPENDS startup_bare_window startup_label_window startup_kanzaro_window
    USES_TERMINAL
    VERBATIM)
endif()
