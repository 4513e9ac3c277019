// SPDX-License-Identifier: GPL-3.0-or-later
// The dark hours of the night after the selected day, for the calendar's place and the
// window's offset, as the tooltip of the sun's rows (their captions and times). A night
// takes a few milliseconds to compute, which a click in the calendar need not wait for:
// the tip is made when a row's tooltip is asked for.

#include <QLabel>
#include <exception>

#include "DarkHours.h"
#include "DarkHoursText.h"
#include "MainForm.h"
#include "TipRequest.h"
#include "VXCal.h"

void TForm1::ShowDarkHours() {
    DarkHoursStale_ = true;
    if (DarkHoursTipFilter_) return;
    DarkHoursTipFilter_ =
        new TTipRequest(this, {Label16, Label21, Label18, soluppgang, solhogstupp, solnedgang},
                        [this] { UpdateDarkHoursTip(); });
}

void TForm1::UpdateDarkHoursTip() {
    if (!DarkHoursStale_) return;
    DarkHoursStale_ = false;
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
