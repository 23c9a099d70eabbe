# The dialog half of the Win32 backend: the settings dialog's form and controls, and the
# window-free alignment they share with the Qt backend.
add_library(orvane_toolkit_dialog STATIC
  ${CMAKE_CURRENT_LIST_DIR}/../align_layout.cpp
)
target_include_directories(orvane_toolkit_dialog PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(orvane_toolkit_dialog PUBLIC orvane_toolkit orvane_core comdlg32)
