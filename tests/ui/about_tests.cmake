# Tests of the version dialog, its registry store and the program start.
kanzaro_qt_test(tst_frm_about tst_frm_about.cpp about_fakes.h)
kanzaro_qt_test(tst_sys_info_search tst_sys_info_search.cpp about_fakes.h)
kanzaro_qt_test(tst_about_launcher tst_about_launcher.cpp about_fakes.h main_form_fixture.h)
kanzaro_qt_test(tst_program_start_seams tst_program_start_seams.cpp)

# The program the start test runs for real.
add_executable(about_marker_program about_marker_program.cpp)
kanzaro_warnings(about_marker_program)
add_dependencies(tst_program_start_seams about_marker_program)
target_compile_definitions(tst_program_start_seams PRIVATE
  KANZARO_MARKER_PROGRAM="$<TARGET_FILE:about_marker_program>")

# The export-format reader and the file store are plain C++.
add_executable(kanzaro_registry_tests
  registry_export_reader_test.cpp
  memory_registry_store_test.cpp
  xdg_registry_file_store_test.cpp
  example_registry_file_test.cpp
)
target_link_libraries(kanzaro_registry_tests PRIVATE kanzaro::ui GTest::gtest_main)
target_compile_definitions(kanzaro_registry_tests PRIVATE
  KANZARO_EXAMPLE_REGISTRY="${PROJECT_SOURCE_DIR}/packaging/registry.reg")
kanzaro_warnings(kanzaro_registry_tests)
gtest_discover_tests(kanzaro_registry_tests DISCOVERY_MODE PRE_TEST)
