# The dialog half of the Win32 backend: the settings dialog's form and controls over the shared
# sources of ../shared_sources.cmake.
add_library(orvane_toolkit_dialog STATIC
  ${ORVANE_TOOLKIT_DIALOG_SHARED_SOURCES}
  ${CMAKE_CURRENT_LIST_DIR}/button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/check_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/combo_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edit_class_wnd.cpp
  ${CMAKE_CURRENT_LIST_DIR}/font_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/group_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/label.cpp
  ${CMAKE_CURRENT_LIST_DIR}/memo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/open_picture_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/page_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/radio_button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tab_sheet.cpp
)
target_include_directories(orvane_toolkit_dialog PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(orvane_toolkit_dialog PUBLIC orvane_toolkit orvane_core PRIVATE orvane_delay_load user32 gdi32)
