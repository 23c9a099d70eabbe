# The toolkit's platform-free sources, listed once for both backends: toolkit/CMakeLists.txt (Qt)
# and toolkit/win32/CMakeLists.txt include this file and add their own native sources.
set(ORVANE_TOOLKIT_SHARED_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/application.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bitmap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/font.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image_list.cpp
  ${CMAKE_CURRENT_LIST_DIR}/jpeg_picture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/timer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/top_level.cpp
)
# The dialog half: the controls' state and rules, and the window-free alignment.
set(ORVANE_TOOLKIT_DIALOG_SHARED_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/align_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/check_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/combo_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/container.cpp
  ${CMAKE_CURRENT_LIST_DIR}/control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/memo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/open_picture_filter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/page_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/radio_button.cpp
)
