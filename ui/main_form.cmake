# The main window, its binding of the conversion, and the program's icon.
target_sources(kanzaro_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/main_form.h
  ${CMAKE_CURRENT_LIST_DIR}/main_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/module1.h
  ${CMAKE_CURRENT_LIST_DIR}/module1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/twips.h
  ${CMAKE_CURRENT_LIST_DIR}/typed_character_filter.h
  ${CMAKE_CURRENT_LIST_DIR}/typed_character_filter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app_icon.h
  ${CMAKE_CURRENT_LIST_DIR}/app_icon.cpp
  ${CMAKE_CURRENT_LIST_DIR}/program_start.h
  ${CMAKE_CURRENT_LIST_DIR}/program_start.cpp
  ${CMAKE_CURRENT_LIST_DIR}/resources/kanzaro.qrc
)
