// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers say of the window: a name for every control, each read-out said
// with its caption as one thing, the Moon picture by its phase, the map by the chosen place.

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>

#include "Image.h"
#include "MainForm.h"
#include "PhaseName.h"
#include "SpokenText.h"
#include "VXCal.h"

namespace {

QString EntryOf(const QListWidget* List) {
    const QListWidgetItem* Item = List->currentItem();
    return Item ? Item->text() : QString();
}

// "59°N" and "33" as "59.33°N".
QString DecimalPlace(const QListWidget* Degrees, const QListWidget* Hundredths) {
    QString Entry = EntryOf(Degrees);
    const qsizetype Sign = Entry.indexOf(QStringLiteral("°"));
    if (Sign < 0) return Entry;
    return Entry.left(Sign) + QLatin1Char('.') + EntryOf(Hundredths) + Entry.mid(Sign);
}

}  // namespace

void TForm1::CreateScreenReaderNames() {
    const std::pair<QListWidget*, const char*> Lists[] = {
        {ListBox1, "Year"},
        {ListBox2, "Month"},
        {ListBox3, "Time zone"},
        {ListLat1, "Latitude degrees"},
        {ListLat2, "Latitude hundredths"},
        {Listlatdeg, "Latitude minutes"},
        {ListLong1, "Longitude degrees"},
        {ListLong2, "Longitude hundredths"},
        {Listlongdeg, "Longitude minutes"},
    };
    for (const auto& [List, Name] : Lists) List->setAccessibleName(QString::fromUtf8(Name));
    Label1->setBuddy(ListBox1);
    Label2->setBuddy(ListBox2);
    Label4->setBuddy(VXCalendar);
    Label17->setBuddy(ListBox3);
    VXCalendar->setAccessibleName(QStringLiteral("Calendar"));

    // The picture buttons by their captions, with their shortcuts; the two marks before
    // the percent and the distance work CHANGE START OF WEEK.
    const std::tuple<TImage*, const char*, const char*> Buttons[] = {
        {exitknapp, "Exit", "Ctrl+Q"},
        {hideknapp, "Minimize", "Escape or Ctrl+M"},
        {saveknapp, "Save settings", "Ctrl+S"},
        {changeknapp, "Change start of week", ""},
        {helpknapp, "Help (on / off)", "F1"},
        {Imagestrack2, "Change start of week", ""},
        {Imagedstrack, "Change start of week", ""},
    };
    for (const auto& [Button, Name, Keys] : Buttons) {
        Button->SetAccessibleRole(QAccessible::Button);
        Button->setAccessibleName(QString::fromUtf8(Name));
        Button->setAccessibleDescription(QString::fromUtf8(Keys));
    }

    const std::tuple<QLabel*, const char*, QLabel*> ReadOuts[] = {
        {uppgang, "Moon rise", Label11},
        {hogstupp, "Moon transit", Label14},
        {nedgang, "Moon set", Label13},
        {ManFasVarde, "Moon phase", Label19},
        {mandistans, "Moon distance", Label22},
        {soluppgang, "Sun rise", Label16},
        {solhogstupp, "Sun transit", Label21},
        {solnedgang, "Sun set", Label18},
        {newmoon, "New moon", Label5},
        {firstq, "First quarter", Label6},
        {fullmoon, "Full moon", Label7},
        {lastq, "Last quarter", Label8},
        {latlongdec, "Place in decimal degrees", Labeldec},
        {latlongdeg, "Place in degrees and minutes", Labeldeg},
        {latlongmap, "Pointer on the map", nullptr},
    };
    for (const auto& [Value, Caption, CaptionLabel] : ReadOuts)
        SpokenText::NameReadOut(Value, QString::fromUtf8(Caption), CaptionLabel);

    SpokenText::Describe(Panel1, QAccessible::Graphic, QStringLiteral("Moon"),
                         [this] { return MoonPictureText(); });
    map->setAccessibleName(QStringLiteral("World map"));
}

// "Waxing gibbous, 85 % lit": the selected day's phase and its percent.
QString TForm1::MoonPictureText() const {
    QString Percent = ManFasVarde->text();
    if (Percent.endsWith(QLatin1Char('%'))) Percent.chop(1);
    return PhaseName::OfSlot(PhaseIndex_) + QStringLiteral(", ") + Percent +
           QStringLiteral(" % lit");
}

void TForm1::DescribeMoonPicture() { SpokenText::DescriptionChanged(Panel1); }

// "Chosen place 59.33°N 18.07°E", and while the arrow keys move the point, where it is.
void TForm1::DescribeChosenPlace() {
    QString Text = QStringLiteral("Chosen place ") + DecimalPlace(ListLat1, ListLat2) +
                   QLatin1Char(' ') + DecimalPlace(ListLong1, ListLong2);
    if (MapKeyMoved_)
        Text = QStringLiteral("Pointing at ") + latlongmap->text().simplified() +
               QStringLiteral(", Enter chooses it. ") + Text;
    map->setAccessibleDescription(Text);
}
