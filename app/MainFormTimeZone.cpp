// SPDX-License-Identifier: GPL-3.0-or-later
// The time-zone list with its summer-time and half-hour boxes, and the offset of local
// time from UTC that they give.

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <cmath>
#include <string>

#include "FormControls.h"
#include "MainForm.h"
#include "SettingsPlace.h"
#include "VXCal.h"

namespace {

// Index i is the zone i - 12 hours. The texts are shown as they stand, trailing blanks
// included.
const QStringList& ZoneEntries() {
    static const QStringList Entries = {
        QStringLiteral("-12 Pacific Ocean nations "),
        QStringLiteral("-11 Pacific Ocean nations "),
        QStringLiteral("-10 Hawaii "),
        QStringLiteral("-9  Alaska, Yukon "),
        QStringLiteral("-8  PST, Pacific USA, British Columbia "),
        QStringLiteral("-7  MST, Mountain USA, Alberta "),
        QStringLiteral("-6  CST, Central USA, Saskat., Manitoba, Central America "),
        QStringLiteral("-5  EST, Eastern USA, Ontario, Quebec "),
        QStringLiteral("-4  Labrador, New Brunswick, Nova Scotia "),
        QStringLiteral("-3  Greenland "),
        QStringLiteral("-2  Cape Verde "),
        QStringLiteral("-1  Atlantic Ocean "),
        QStringLiteral("0   UTC, Britain, Ireland, Portugal, Western Africa "),
        QStringLiteral("+1  CET, Western Europe, Algeria, Nigeria, Angola "),
        QStringLiteral("+2  Eastern Europe, Balkans, Libya, Egypt, South Africa "),
        QStringLiteral("+3  Moscow, Eastern Africa, Ethiopia, Kenya, Tanzania "),
        QStringLiteral("+4  Samara (Russia) "),
        QStringLiteral("+5  Yekaterinburg (Russia) "),
        QStringLiteral("+6  Omsk (Russia), Bangladesh "),
        QStringLiteral("+7  Krasnoyarsk (Russia), Western Indonesia "),
        QStringLiteral("+8  China, Hong Kong, Irkutsk (Russia), Philippines, Central Indonesia, "
                       "Western Australia "),
        QStringLiteral("+9  Korea, Japan, Eastern Indonesia, Yakutsk (Russia)"),
        QStringLiteral("+10 Papua New Guinea, Eastern Australia, Vladivostok (Russia), "),
        QStringLiteral("+11 Magadan (Russia) "),
        QStringLiteral("+12 Kamchatka (Russia), Fiji, New Zealand "),
    };
    return Entries;
}

}  // namespace

void TForm1::CreateTimeZoneGroup() {
    using namespace FormControls;
    Label17 = MakeLabel(this, "Label17", 313, 7, QStringLiteral("Time Zone:"));
    Check05 =
        MakeCheckBox(this, "Check05", QRect(388, 8, 110, 14), QStringLiteral("+0.5h (+30 min)"));
    Checksommar =
        MakeCheckBox(this, "Checksommar", QRect(516, 8, 100, 14), QStringLiteral("Summer Time"));
    ListBox3 = MakeList(this, "ListBox3", QRect(310, 24, 360, 61), ZoneEntries());

    // A box changed from code runs its handler as a user's click does; a list selection
    // made from code runs none.
    connect(ListBox3, &QListWidget::currentRowChanged, this,
            [this] { Guarded(&TForm1::ListBox3Click); });
    connect(Checksommar, &QCheckBox::toggled, this, [this] { Guarded(&TForm1::ChecksommarClick); });
    connect(Check05, &QCheckBox::toggled, this, [this] { Guarded(&TForm1::Check05Click); });
}

// TimeOffset = zone + summer hour + half hour. The two boxes are read back from their
// settings lines, and any half-hour line other than "0" adds the half hour; a sum the
// controls cannot give (a summer line edited to "59") is the zone alone.
void TForm1::ListBox3Click() {
    // A stored row that names no entry (line 3 edited by hand) takes the nearest one.
    if (ListBox3->currentRow() < 0)
        FormControls::SelectRow(ListBox3, SettingsPlace::ZoneRowOf(Settings_));
    const int Index = ListBox3->currentRow();
    TimeOffset_ = SettingsPlace::ZoneOffset(Index, Settings_);
    Settings_.SetLine(slOffsetHours, std::to_string(static_cast<int>(std::trunc(TimeOffset_))));
    Settings_.SetLine(slZoneRow, std::to_string(Index));
    VXCalendar->UpdateCalendar(TimeOffset_);
    // The phase tips follow the offset also where no phase display runs below.
    PhaseTipsOutOfDate();
    if (StartupDone_) CalendarChange();
}

void TForm1::ChecksommarClick() {
    Settings_.SetLine(slSummerTime, Checksommar->isChecked() ? "1" : "0");
    ListBox3Click();
}

void TForm1::Check05Click() {
    Settings_.SetLine(slHalfHour, Check05->isChecked() ? "0.5" : "0");
    ListBox3Click();
}
