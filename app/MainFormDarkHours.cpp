// The dark hours of the night after the selected day, for the calendar's place and the
// window's offset, as the tooltip of the sun's rows (their captions and times).
#include <QLabel>
#include <exception>

#include "DarkHours.h"
#include "DarkHoursText.h"
#include "MainForm.h"
#include "VXCal.h"

void TForm1::ShowDarkHours() {
    QString Tip;
    try {
        const DayModel::TPlace Place{VXCalendar->Latitude(), VXCalendar->Longitude()};
        Tip = DarkHoursText(DayModel::DarkHours(
            VXCalendar->SelectedDate(), Place, DayModel::TUtcOffset{TimeOffset_}, DarkHoursCache_));
    } catch (const std::exception&) {
        // A day outside the library's range has no figures: no tip.
    }
    for (QLabel* Row : {Label16, Label21, Label18, soluppgang, solhogstupp, solnedgang})
        if (Row) Row->setToolTip(Tip);
}
