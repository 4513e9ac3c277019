// SPDX-License-Identifier: GPL-3.0-or-later
// The observer's place: the world map with its cross-hair, read-out and blinking marker,
// the lists of whole degrees, hundredths and minutes, and the two read-outs of the place.
//
// The map is 360 x 180 pixels, one pixel per degree, equirectangular: column x is
// longitude 180 - x (west positive), row y is latitude 90 - y.

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>
#include <string>

#include "FormControls.h"
#include "GroupBoxStyle.h"
#include "Guarded.h"
#include "Image.h"
#include "MainForm.h"
#include "MapMarker.h"
#include "MyMath.h"
#include "Place.h"
#include "SettingsPlace.h"
#include "Timer.h"
#include "VXCal.h"

namespace {

constexpr int MapWidth = 360;
constexpr int MapHeight = 180;
// The marker blinks: shown for ShownMs, hidden for HiddenMs.
constexpr int MarkerShownMs = 1000;
constexpr int MarkerHiddenMs = 2000;

const QColor Silver(192, 192, 192);

QString TwoDigits(int Number) { return QStringLiteral("%1").arg(Number, 2, 10, QLatin1Char('0')); }

// "89°N" ... "00°N", "00°S" ... "89°S".
QStringList LatitudeEntries() {
    QStringList Entries;
    for (int i = 0; i < 90; ++i) Entries << TwoDigits(89 - i) + QStringLiteral("°N");
    for (int i = 90; i < 180; ++i) Entries << TwoDigits(i - 90) + QStringLiteral("°S");
    return Entries;
}

// "180°W" ... "00°W", "00°E" ... "180°E".
QStringList LongitudeEntries() {
    QStringList Entries;
    for (int i = 0; i <= 180; ++i) Entries << TwoDigits(180 - i) + QStringLiteral("°W");
    for (int i = 181; i < 362; ++i) Entries << TwoDigits(i - 181) + QStringLiteral("°E");
    return Entries;
}

// "00" ... up to Count - 1.
QStringList NumberEntries(int Count) {
    QStringList Entries;
    for (int i = 0; i < Count; ++i) Entries << TwoDigits(i);
    return Entries;
}

QString EntryText(const QListWidget* List) {
    const QListWidgetItem* Item = List->currentItem();
    return Item ? Item->text() : QString();
}

// A label of the read-outs: transparent, sizing itself to its text; a right-aligned one
// keeps its right edge at Right.
QLabel* MakeReadOut(QWidget* Parent, const char* Name, int X, int Y, const QString& Text,
                    int PixelSize, const QColor& Color, int Right = -1) {
    QLabel* Label = FormControls::MakeLabel(Parent, Name, X, Y, Text, true, Color, PixelSize);
    if (Right >= 0) {
        Label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Label->move(Right - Label->width(), Y);
    }
    return Label;
}

}  // namespace

// ---- controls ----

void TForm1::CreateMapGroup() {
    using FormControls::MakePicture;
    Panelmap = new QWidget(this);
    Panelmap->setObjectName(QStringLiteral("Panelmap"));
    Panelmap->setGeometry(311, 235, MapWidth, MapHeight);

    map = MakePicture(Panelmap, "map", QRect(0, 0, MapWidth, MapHeight), QStringLiteral("map"));
    map->setCursor(Qt::CrossCursor);
    map->OnMouseMove = [this](QObject*, Qt::KeyboardModifiers, int X, int Y) {
        // The pointer takes over from the arrow keys: the marker back on the chosen place,
        // and the next arrow key starts again from there.
        ::Guarded([this, X, Y] {
            mapExit();
            mapMouseMove(X, Y);
        });
    };
    map->OnClick = [this](QObject*) { Guarded(&TForm1::mapClick); };

    latlongmap = FormControls::MakeLabel(Panelmap, "latlongmap", 0, 160, QStringLiteral("----"),
                                         true, Qt::white, 16);
    // Drawn on black of its own, over the map.
    latlongmap->setAttribute(Qt::WA_TranslucentBackground, false);
    latlongmap->setAttribute(Qt::WA_NoSystemBackground, false);
    QPalette Palette = latlongmap->palette();
    Palette.setColor(QPalette::Window, Qt::black);
    latlongmap->setPalette(Palette);
    latlongmap->setAutoFillBackground(true);
    latlongmap->hide();

    // The marker, its bars and the cross-hair lines, above the map and its read-out.
    Marker = new TMapMarker(Panelmap);
    Timerprickrorlig = Marker->CreepTimer();
    Timerprickrorlig->OnTimer = [this](QObject*) { Guarded(&TForm1::TimerprickrorligTimer); };
}

void TForm1::CreateCoordinateGroup() {
    using namespace FormControls;
    Imagelat = MakePicture(this, "Imagelat", QRect(166, 311, 13, 48), QStringLiteral("Imagelat"));
    Imagelong =
        MakePicture(this, "Imagelong", QRect(166, 359, 13, 54), QStringLiteral("Imagelong"));

    ListLat1 = MakeList(this, "ListLat1", QRect(179, 310, 73, 52), LatitudeEntries());
    ListLat2 = MakeList(this, "ListLat2", QRect(253, 310, 56, 52), NumberEntries(100));
    ListLong1 = MakeList(this, "ListLong1", QRect(179, 362, 73, 52), LongitudeEntries());
    ListLong2 = MakeList(this, "ListLong2", QRect(253, 362, 56, 52), NumberEntries(100));
    // The minute lists lie exactly over the hundredths lists.
    Listlatdeg = MakeList(this, "Listlatdeg", QRect(253, 310, 56, 52), NumberEntries(60));
    Listlongdeg = MakeList(this, "Listlongdeg", QRect(253, 362, 56, 52), NumberEntries(60));
    Listlatdeg->hide();
    Listlongdeg->hide();

    // The item layout of a radio group 133 x 59 with an 11-pixel face: one column, the
    // items below the caption, each its share of the height.
    RadioGroup1 = new QGroupBox(QStringLiteral("Show Lat. / Long."), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    UseGroupBoxStyle(RadioGroup1);
    RadioGroup1->setGeometry(176, 415, 133, 59);
    RadioGroup1->setFont(UiFont());
    // A white face of its own, so every role it draws with is a light scheme's: under a
    // dark scheme its discs would otherwise be drawn dark on the white face.
    QPalette Palette = RadioGroup1->palette();
    Palette.setColor(QPalette::Window, Qt::white);
    Palette.setColor(QPalette::WindowText, Qt::black);
    Palette.setColor(QPalette::ButtonText, Qt::black);
    Palette.setColor(QPalette::Base, Qt::white);
    Palette.setColor(QPalette::Text, Qt::black);
    RadioGroup1->setPalette(Palette);
    RadioGroup1->setAutoFillBackground(true);
    RadioGroup1Items = new QButtonGroup(RadioGroup1);
    const QString Items[] = {QStringLiteral("Decimal Degrees"), QStringLiteral("Degrees, Minutes")};
    for (int i = 0; i < 2; ++i) {
        auto* Item = new QRadioButton(Items[i], RadioGroup1);
        Item->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(i));
        Item->setFont(UiFont());
        Item->setGeometry(8, 14 + 20 * i, 123, 20);
        RadioGroup1Items->addButton(Item, i);
    }
    RadioGroup1Items->button(0)->setChecked(true);

    latlongdec = MakeReadOut(this, "latlongdec", 314, 415, QStringLiteral("-----"), 13, Qt::white);
    latlongdeg =
        MakeReadOut(this, "latlongdeg", 645, 415, QStringLiteral("-----"), 13, Silver, 671);
    Labeldec =
        MakeReadOut(this, "Labeldec", 314, 432, QStringLiteral("Decimal Degrees"), 11, Qt::white);
    Labeldeg = MakeReadOut(this, "Labeldeg", 571, 432, QStringLiteral("Degrees, Minutes"), 11,
                           Silver, 671);

    // A user's change of a list's current entry runs its handler; selections from code
    // are made under a signal blocker and run none.
    connect(ListLat1, &QListWidget::currentRowChanged, this,
            [this] { Guarded(&TForm1::ListLat1Click); });
    connect(ListLong1, &QListWidget::currentRowChanged, this,
            [this] { Guarded(&TForm1::ListLong1Click); });
    connect(ListLat2, &QListWidget::currentRowChanged, this,
            [this] { Guarded(&TForm1::ListLat2Click); });
    connect(ListLong2, &QListWidget::currentRowChanged, this,
            [this] { Guarded(&TForm1::ListLong2Click); });
    connect(Listlatdeg, &QListWidget::currentRowChanged, this,
            [this] { Guarded(&TForm1::ListlatdegClick); });
    connect(Listlongdeg, &QListWidget::currentRowChanged, this,
            [this] { Guarded(&TForm1::ListlongdegClick); });
    connect(RadioGroup1Items, &QButtonGroup::idToggled, this, [this](int, bool Checked) {
        if (Checked) Guarded(&TForm1::RadioGroup1Click);
    });
}

// ---- map ----

void TForm1::mapMouseMove(int X, int Y) {
    PickFromMap_ = true;
    latlongmap->show();
    // Further movement keeps the running period: the cross-hair goes 10 s after it came.
    Timer3->SetEnabled(true);

    LatDegrees_ = 90 - Y;
    LongDegrees_ = 180 - X;
    Marker->ShowCrossHair(X, Y);

    QString Text;
    if (LatDegrees_ < 0)
        Text = QString::number(-LatDegrees_) + QStringLiteral("°S  ");
    else if (LatDegrees_ > 0)
        Text = QString::number(LatDegrees_) + QStringLiteral("°N  ");
    else
        Text = QStringLiteral("0°  ");
    if (LongDegrees_ < 0)
        Text += QString::number(-LongDegrees_) + QStringLiteral("°E");
    else if (LongDegrees_ > 0)
        Text += QString::number(LongDegrees_) + QStringLiteral("°W");
    else
        Text += QStringLiteral("0°");
    FormControls::SetCaption(latlongmap, Text);
}

void TForm1::Timer3Timer() {
    Marker->HideCrossHair();
    latlongmap->hide();
    Timer3->SetEnabled(false);
}

// The marker is centred on the pixel corner (180 - LongDegrees, 90 - LatDegrees); showing
// it restarts the blink, so a marker in its hidden phase shows at once for a full second.
void TForm1::PlaceMarker() {
    Marker->Place(180 - LongDegrees_, 90 - LatDegrees_);
    Timer4->SetInterval(MarkerShownMs);
}

void TForm1::BlinkMarker() {
    if (Marker->Shown()) {
        Marker->Hide();
        Timer4->SetInterval(MarkerHiddenMs);
    } else {
        Marker->Show();
        Timer4->SetInterval(MarkerShownMs);
        Marker->PutPiecesBack();
    }
}

void TForm1::TimerprickrorligTimer() { Marker->Creep(); }

// ---- the place from the lists ----

void TForm1::SelectNearestRow(QListWidget* List, int Index) {
    FormControls::SelectRow(List, SettingsPlace::NearestEntry(Index, List->count()));
}

// A stored index may name no entry (the design default "-18" of the longitude line, or a
// line edited by hand); its list then takes the nearest entry, so that the place always
// comes from four selected entries and never lies past a pole.
void TForm1::SelectStoredCoordinates() {
    const SettingsPlace::TListEntries Stored = SettingsPlace::EntriesOf(Settings_);
    const std::pair<QListWidget*, int> Lists[] = {{ListLat1, Stored.LatIndex},
                                                  {ListLong1, Stored.LongIndex},
                                                  {ListLat2, Stored.LatHundredths},
                                                  {ListLong2, Stored.LongHundredths}};
    for (const auto& [List, Entry] : Lists)
        if (List->currentRow() < 0) FormControls::SelectRow(List, Entry);
}

// "00°N" and "00°S" both are 0, as are "00°W" and "00°E"; the sign of the place comes
// from the hemisphere of the entry.
void TForm1::TakeDegreesFromLists() {
    LatDegrees_ = Place::LatDegreesOf(ListLat1->currentRow());
    LongDegrees_ = Place::LongDegreesOf(ListLong1->currentRow());
}

// The four lists do the same whichever of them changed.
void TForm1::ListLat1Click() {
    SelectStoredCoordinates();
    PickFromMap_ = false;
    TakeDegreesFromLists();
    mapClick();
}

void TForm1::ListLong1Click() { ListLat1Click(); }
void TForm1::ListLat2Click() { ListLat1Click(); }
void TForm1::ListLong2Click() { ListLat1Click(); }

// A minute m is the hundredths Round(1.67 m); every minute comes back unchanged through
// Round(0.6 h).
void TForm1::ListlatdegClick() {
    const int Minute = Listlatdeg->currentRow();
    if (Minute < 0) return;
    FormControls::SelectRow(ListLat2, static_cast<int>(MyMath::Round(1.67L * Minute)));
    ListLat2Click();
}

void TForm1::ListlongdegClick() {
    const int Minute = Listlongdeg->currentRow();
    if (Minute < 0) return;
    FormControls::SelectRow(ListLong2, static_cast<int>(MyMath::Round(1.67L * Minute)));
    ListLong2Click();
}

// Applies the place: from the pointer's degrees when the map was clicked, otherwise from
// the lists. Records the four list positions, places the marker, hands the place to the
// calendar and shows it with the day's rise, transit and set times.
void TForm1::mapClick() {
    MapKeyMoved_ = false;
    SelectStoredCoordinates();
    if (PickFromMap_) SelectPointedPlace();
    TakeDegreesFromLists();
    RecordPlaceLines();
    PlaceMarker();
    HandPlaceToCalendar();
    ShowPlaceReadOuts();
    VXCalendar->UpdateCalendar(TimeOffset_);
    ShowRiseTransitSet();
}

// The top row asks for 90°N and a press dragged off the map for a place beyond it: those
// take the nearest entry. The hundredths stay.
void TForm1::SelectPointedPlace() {
    SelectNearestRow(ListLat1, Place::LatIndexOf(LatDegrees_));
    SelectNearestRow(ListLong1, Place::LongIndexOf(LongDegrees_));
}

// Settings lines 0, 1, 7 and 8: the four list positions.
void TForm1::RecordPlaceLines() {
    Settings_.SetLine(slLatitudeEntry, std::to_string(ListLat1->currentRow()));
    Settings_.SetLine(slLongitudeEntry, std::to_string(ListLong1->currentRow()));
    Settings_.SetLine(slLatitudeHundredths, std::to_string(ListLat2->currentRow()));
    Settings_.SetLine(slLongitudeHundredths, std::to_string(ListLong2->currentRow()));
}

void TForm1::HandPlaceToCalendar() {
    VXCalendar->SetLatitude(Place::LatitudeOf(ListLat1->currentRow(), ListLat2->currentRow()));
    VXCalendar->SetLongitude(Place::LongitudeOf(ListLong1->currentRow(), ListLong2->currentRow()));
}

// The place in decimal degrees ("59°N.33  18°E.07") and in degrees and minutes
// ("59°N°20  18°E°4"), the minute lists following the hundredths.
void TForm1::ShowPlaceReadOuts() {
    FormControls::SetCaption(latlongdec, EntryText(ListLat1) + QLatin1Char('.') +
                                             EntryText(ListLat2) + QStringLiteral("  ") +
                                             EntryText(ListLong1) + QLatin1Char('.') +
                                             EntryText(ListLong2));

    const int LatMinutes = static_cast<int>(MyMath::Round(0.6L * ListLat2->currentRow()));
    FormControls::SelectRow(Listlatdeg, LatMinutes);
    QString Degrees = EntryText(ListLat1) + QStringLiteral("°") + QString::number(LatMinutes) +
                      QStringLiteral("  ");
    const int LongMinutes = static_cast<int>(MyMath::Round(0.6L * ListLong2->currentRow()));
    FormControls::SelectRow(Listlongdeg, LongMinutes);
    Degrees += EntryText(ListLong1) + QStringLiteral("°") + QString::number(LongMinutes);
    FormControls::SetCaption(latlongdeg, Degrees);
    DescribeChosenPlace();
}

// ---- display format ----

void TForm1::RadioGroup1Click() {
    const int Index = RadioGroup1Index();
    const bool Minutes = Index == 1;
    Listlatdeg->setVisible(Minutes);
    Listlongdeg->setVisible(Minutes);
    FormControls::SetTextColor(latlongdec, Minutes ? Silver : QColor(Qt::white));
    FormControls::SetTextColor(Labeldec, Minutes ? Silver : QColor(Qt::white));
    FormControls::SetTextColor(latlongdeg, Minutes ? QColor(Qt::white) : Silver);
    FormControls::SetTextColor(Labeldeg, Minutes ? QColor(Qt::white) : Silver);
    Settings_.SetLine(slCoordinateFormat, std::to_string(Index));
}

void TForm1::SetRadioGroup1Index(int Index) {
    {
        const QSignalBlocker Blocker(RadioGroup1Items);
        if (QAbstractButton* Item = RadioGroup1Items->button(Index)) Item->setChecked(true);
    }
    RadioGroup1Click();
}

int TForm1::RadioGroup1Index() const { return RadioGroup1Items->checkedId(); }
