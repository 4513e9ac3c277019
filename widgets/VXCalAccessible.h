// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What screen readers learn of the month calendar: a table of seven columns under their
// weekday headers and six week rows of day cells, the selected day a selected cell (the
// focused one while the calendar has the focus), and the selected date as the table's
// description, in the locale's long date format ("Saturday, 22 January 2000").

class TVXCalendar;

namespace VXCalAccessible {

// Installs the interface factory for TVXCalendar, once; every calendar does it when made.
void Install();
// Tells screen readers that the selected date changed: the table's description, the
// selection and, while the calendar has the focus, the focused cell.
void SelectedDateChanged(TVXCalendar* Calendar);

}  // namespace VXCalAccessible
