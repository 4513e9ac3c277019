// SPDX-License-Identifier: GPL-3.0-or-later
// The window by keyboard: the order in which Tab visits the controls, the picture buttons
// as keyboard buttons with a focus mark on their face, the usual shortcuts, and the world
// map moved with the arrow keys.

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QShortcut>
#include <algorithm>

#include "Image.h"
#include "MainForm.h"
#include "Place.h"
#include "UrlLabel.h"
#include "VXCal.h"

namespace {

// A degree on the map, ten with Shift.
constexpr int MapStep = 1;
constexpr int MapShiftStep = 10;
constexpr int MapColumns = 360;
constexpr int MapRows = 180;

}  // namespace

void TForm1::CreateKeyboardAccess() {
    // Each picture button takes the focus and shows it as a dotted frame just inside the
    // edge of its picture; Space and Enter click it (TImage).
    const std::pair<TImage*, TImage*> Buttons[] = {{exitknapp, exitimg},
                                                   {hideknapp, hideimg},
                                                   {saveknapp, saveimg},
                                                   {changeknapp, changeimg},
                                                   {helpknapp, Helpimg}};
    // Tab only: a click leaves the focus where it was, so the mouse sees no mark.
    for (const auto& [HotArea, Face] : Buttons) {
        HotArea->setFocusPolicy(Qt::TabFocus);
        HotArea->SetFocusMark(Face->geometry().translated(-HotArea->pos()).adjusted(1, 1, -2, -2));
    }

    map->setFocusPolicy(Qt::TabFocus);
    map->OnKeyDown = [this](QObject*, int Key, Qt::KeyboardModifiers Shift) {
        return mapKeyDown(Key, Shift);
    };
    map->OnExit = [this](QObject*) { mapExit(); };

    const auto AddShortcut = [this](const QKeySequence& Keys, void (TForm1::*Handler)()) {
        auto* Shortcut = new QShortcut(Keys, this);
        Shortcut->setContext(Qt::WindowShortcut);
        connect(Shortcut, &QShortcut::activated, this, [this, Handler] { Guarded(Handler); });
    };
    AddShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), &TForm1::exitknappClick);
    AddShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), &TForm1::saveknappClick);
    AddShortcut(QKeySequence(Qt::Key_F1), &TForm1::helpknappClick);
    AddShortcut(QKeySequence(Qt::Key_Escape), &TForm1::hideknappClick);
    AddShortcut(QKeySequence(Qt::CTRL | Qt::Key_M), &TForm1::hideknappClick);

    // The date first, then the place and the zone as the help panel orders them, the
    // options, the picture buttons from the top and the links.
    QWidget* const Order[] = {ListBox1,
                              ListBox2,
                              VXCalendar,
                              Checkfiske,
                              ListBox3,
                              Check05,
                              Checksommar,
                              map,
                              ListLat1,
                              ListLat2,
                              Listlatdeg,
                              ListLong1,
                              ListLong2,
                              Listlongdeg,
                              RadioGroup1Items->button(0),
                              RadioGroup1Items->button(1),
                              CheckStart,
                              exitknapp,
                              hideknapp,
                              saveknapp,
                              changeknapp,
                              helpknapp,
                              UrlLabel1,
                              UrlLabel3,
                              UrlLabel2};
    for (std::size_t I = 1; I < std::size(Order); ++I) setTabOrder(Order[I - 1], Order[I]);
}

// The arrows move a point over the map as the pointer would (cross-hair, read-out) and the
// marker with it, from the chosen place; Enter then applies it as a click does.
bool TForm1::mapKeyDown(int Key, Qt::KeyboardModifiers Shift) {
    int Dx = 0, Dy = 0;
    switch (Key) {
        case Qt::Key_Left:
            Dx = -1;
            break;
        case Qt::Key_Right:
            Dx = 1;
            break;
        case Qt::Key_Up:
            Dy = -1;
            break;
        case Qt::Key_Down:
            Dy = 1;
            break;
        default:
            return false;
    }
    if (!MapKeyMoved_) {
        MapKeyX_ = 180 - Place::LongDegreesOf(ListLong1->currentRow());
        MapKeyY_ = 90 - Place::LatDegreesOf(ListLat1->currentRow());
    }
    const int Step = Shift.testFlag(Qt::ShiftModifier) ? MapShiftStep : MapStep;
    MapKeyX_ = std::clamp(MapKeyX_ + Dx * Step, 0, MapColumns - 1);
    MapKeyY_ = std::clamp(MapKeyY_ + Dy * Step, 0, MapRows - 1);
    mapMouseMove(MapKeyX_, MapKeyY_);
    MapKeyMoved_ = true;
    PlaceMarker();
    DescribeChosenPlace();
    return true;
}

// Leaving the map without Enter: the marker goes back to the chosen place.
void TForm1::mapExit() {
    if (!MapKeyMoved_) return;
    MapKeyMoved_ = false;
    TakeDegreesFromLists();
    PlaceMarker();
    DescribeChosenPlace();
}
