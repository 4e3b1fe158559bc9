# The version-information dialog, the registry store it reads and the
# system-information launcher. Included by ui/CMakeLists.txt.
target_sources(kanzaro_ui PRIVATE
  windows_api.h
  about/about_launcher.h
  about/about_launcher.cpp
  about/about_texts.h
  about/file_search.h
  about/file_search.cpp
  about/frm_about.h
  about/frm_about.cpp
  about/program_starter.h
  about/program_starter.cpp
  about/windows_path.h
  about/windows_path.cpp
  registry/memory_registry_store.h
  registry/memory_registry_store.cpp
  registry/registry_export_reader.h
  registry/registry_export_reader.cpp
  registry/registry_store.h
  registry/registry_store.cpp
  registry/system_registry_store.h
  registry/system_registry_store.cpp
  registry/xdg_registry_file_store.h
  registry/xdg_registry_file_store.cpp
)
if(WIN32)
  target_sources(kanzaro_ui PRIVATE
    registry/windows_registry_store.h
    registry/windows_registry_store.cpp
  )
  target_link_libraries(kanzaro_ui PRIVATE advapi32)
endif()

