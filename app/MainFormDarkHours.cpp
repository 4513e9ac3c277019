// SPDX-License-Identifier: GPL-3.0-or-later
// The dark hours of the night after the selected day, for the calendar's place and the
// window's offset, as the tooltip of the sun's rows (their captions and times). A night
// takes a few milliseconds to compute, which a click in the calendar need not wait for:
// the tip is made when a row's tooltip is asked for.
#include <QEvent>
#include <QLabel>
#include <exception>

#include "DarkHours.h"
#include "DarkHoursText.h"
#include "MainForm.h"
#include "VXCal.h"

namespace {

// Brings the rows' tip up to date before the label shows it.
class TDarkHoursTipFilter : public QObject {
public:
    explicit TDarkHoursTipFilter(TForm1* Form) : QObject(Form), Form_(Form) {}

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::ToolTip) Form_->UpdateDarkHoursTip();
        return QObject::eventFilter(Watched, Event);
    }

private:
    TForm1* Form_;
};

}  // namespace

void TForm1::ShowDarkHours() {
    DarkHoursStale_ = true;
    if (DarkHoursTipFilter_) return;
    DarkHoursTipFilter_ = new TDarkHoursTipFilter(this);
    for (QLabel* Row : {Label16, Label21, Label18, soluppgang, solhogstupp, solnedgang})
        if (Row) Row->installEventFilter(DarkHoursTipFilter_);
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
