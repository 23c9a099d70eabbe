# The dialog half of the Qt backend: the settings dialog's form and controls over the shared
# sources of shared_sources.cmake. Included from toolkit/CMakeLists.txt; needs the orvane_toolkit
# target (the dialog form is a Form of the application).
find_package(Qt6 REQUIRED COMPONENTS Widgets Gui)

add_library(orvane_toolkit_dialog STATIC
  ${ORVANE_TOOLKIT_DIALOG_SHARED_SOURCES}
  ${CMAKE_CURRENT_LIST_DIR}/button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/check_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/combo_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/font_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/group_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/label.cpp
  ${CMAKE_CURRENT_LIST_DIR}/memo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/open_picture_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/page_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qfont_convert.cpp
  ${CMAKE_CURRENT_LIST_DIR}/radio_button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tab_sheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widget_metrics.cpp
)
target_include_directories(orvane_toolkit_dialog PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(orvane_toolkit_dialog PUBLIC orvane_toolkit orvane_core PRIVATE Qt6::Widgets Qt6::Gui)
