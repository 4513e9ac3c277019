# Notification-area icon, hyperlink label, launcher and the small toolkit pieces.
target_sources(selvane_components PRIVATE
  Dialogs.cpp
  FmxUtils.cpp
  Image.cpp
  Timer.cpp
  TrayIcon.cpp
  UrlLabel.cpp
)

# Keeping the main window out of the X11 taskbar writes its window state through libxcb.
if(UNIX AND NOT APPLE)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
  target_link_libraries(selvane_components PRIVATE PkgConfig::XCB)
  set_source_files_properties(TrayIcon.cpp PROPERTIES COMPILE_DEFINITIONS SELVANE_HAVE_XCB)
endif()
