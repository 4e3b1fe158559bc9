# The registry export reader's fuzzer; included by fuzz/CMakeLists.txt.
if(TARGET kanzaro::ui)
  kanzaro_fuzzer(registry_export_fuzzer registry_export_fuzzer.cpp kanzaro::ui)
endif()
