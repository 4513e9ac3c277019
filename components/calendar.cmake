# The month calendar control and its grid.
target_sources(selvane_components PRIVATE
  DrawGrid.h
  DrawGrid.cpp
  VXCal.h
  VXCalModel.cpp
  VXCalHolidays.cpp
  VXCalAstro.cpp
  VXCalPaint.cpp
)
