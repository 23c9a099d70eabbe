# The toolkit's sources, listed once for both backends: toolkit/CMakeLists.txt (Qt) and
# toolkit/win32/CMakeLists.txt set ORVANE_TOOLKIT_BACKEND_DIR to their backend's folder, include
# this file and add the helpers only their backend has. The platform-free part lives in this
# folder; each toolkit class a backend stands behind is implemented there in a file of the same name.
if(NOT ORVANE_TOOLKIT_BACKEND_DIR)
  message(FATAL_ERROR "set ORVANE_TOOLKIT_BACKEND_DIR before including shared_sources.cmake")
endif()

# The names listed, as files of `dir`.
function(orvane_toolkit_files out dir)
  set(files ${ARGN})
  list(TRANSFORM files PREPEND ${dir}/)
  list(TRANSFORM files APPEND .cpp)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# The application, its forms, tray icon and timers.
orvane_toolkit_files(ORVANE_TOOLKIT_SOURCES ${CMAKE_CURRENT_LIST_DIR}
  application bitmap font form image_list jpeg_picture timer top_level)
orvane_toolkit_files(backend ${ORVANE_TOOLKIT_BACKEND_DIR}
  application canvas font form image_list picture_control popup_menu screen timer tray_icon)
list(APPEND ORVANE_TOOLKIT_SOURCES ${backend})

# The dialog half: the controls' state and rules, the window-free alignment, and the controls.
orvane_toolkit_files(ORVANE_TOOLKIT_DIALOG_SOURCES ${CMAKE_CURRENT_LIST_DIR}
  align_layout check_box combo_box container control dialog_form edit memo open_picture_filter page_control
  radio_button tab_sheet)
orvane_toolkit_files(backend ${ORVANE_TOOLKIT_BACKEND_DIR}
  button check_box combo_box control dialog_form edit font_dialog group_box label memo open_picture_dialog
  page_control panel radio_button tab_sheet)
list(APPEND ORVANE_TOOLKIT_DIALOG_SOURCES ${backend})
