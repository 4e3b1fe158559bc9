# The committed 32 x 32 icon against the drawing it is rendered from.
find_package(Qt6 REQUIRED COMPONENTS Svg)
kanzaro_qt_test(tst_app_icon ${CMAKE_CURRENT_LIST_DIR}/tst_app_icon.cpp)
target_link_libraries(tst_app_icon PRIVATE Qt6::Svg)
target_compile_definitions(tst_app_icon PRIVATE
  KANZARO_ICON_PNG="${PROJECT_SOURCE_DIR}/ui/resources/kanzaro.png"
  KANZARO_ICON_SVG="${PROJECT_SOURCE_DIR}/ui/resources/kanzaro.svg")
