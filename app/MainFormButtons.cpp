// SPDX-License-Identifier: GPL-3.0-or-later
// The five picture buttons at the upper right and the help panel.
//
// A picture button is three pictures over the background's darker drawing of the same
// button: the normal picture, the brighter hover picture above it (hidden), and on top a
// transparent hot area a few pixels larger that takes the mouse. Hiding the normal
// picture lets the darker drawing show: the pressed look.

#include <QLabel>

#include "FormControls.h"
#include "Image.h"
#include "MainForm.h"
#include "VXCal.h"

namespace {

// The handlers of one hot area, wired to its mouse events. A press of any button gives
// the pressed look; TImage raises OnClick for the left button only, so only a left click
// acts.
void ConnectHotArea(TForm1* Form, TImage* HotArea, void (TForm1::*Click)(),
                    void (TForm1::*MouseDown)(), void (TForm1::*MouseUp)(),
                    void (TForm1::*MouseMove)()) {
    HotArea->OnClick = [Form, Click](QObject*) { Form->Guarded(Click); };
    HotArea->OnMouseDown = [Form, MouseDown](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int,
                                             int) { Form->Guarded(MouseDown); };
    HotArea->OnMouseUp = [Form, MouseUp](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int,
                                         int) { Form->Guarded(MouseUp); };
    if (MouseMove)
        HotArea->OnMouseMove = [Form, MouseMove](QObject*, Qt::KeyboardModifiers, int, int) {
            Form->Guarded(MouseMove);
        };
}

// The hover look shows only over a button that is not held down.
void ShowHover(const TImage* Normal, TImage* Hover) {
    if (!Normal->isHidden()) Hover->show();
}

// The least room kept between a help line and the panel's right edge.
constexpr int HelpMargin = 2;

QLabel* MakeHelpLine(QWidget* Panel, const char* Name, int X, int Y, const QString& Text,
                     bool Underlined = false) {
    QLabel* Label = FormControls::MakeLabel(Panel, Name, X, Y, QString(), false);
    QFont Font = Label->font();
    Font.setUnderline(Underlined);
    Label->setFont(Font);
    FormControls::SetCaption(Label, Text);
    // The layout was made for a narrower face: a line that would run past the panel is
    // set a little narrower instead of being cut.
    const int Room = Panel->width() - HelpMargin - X;
    if (Label->width() > Room) {
        Font.setStretch(100 * Room / Label->width());
        Label->setFont(Font);
        FormControls::SetCaption(Label, Text);
    }
    return Label;
}

}  // namespace

// ---- help panel ----

void TForm1::CreateHelpPanel() {
    PanelHelp = new QWidget(Panel1);
    PanelHelp->setObjectName(QStringLiteral("PanelHelp"));
    PanelHelp->setGeometry(2, 3, 307, 305);
    QPalette Palette = PanelHelp->palette();
    Palette.setColor(QPalette::Window, Qt::black);
    PanelHelp->setPalette(Palette);
    PanelHelp->setAutoFillBackground(true);
    // Its lines come with its first show (FillHelpPanel): hidden, they would only lengthen
    // the way to the window's first frame, by about a tenth.
    PanelHelp->hide();
}

void TForm1::FillHelpPanel() {
    FormControls::MakeLabel(PanelHelp, "Label23", 8, 8, QStringLiteral("Help"), true, Qt::white,
                            13);
    MakeHelpLine(PanelHelp, "Label25", 8, 32,
                 QStringLiteral("How to get correct Moon and Sun data about your location:"), true);
    MakeHelpLine(PanelHelp, "Label26", 8, 56,
                 QStringLiteral("1. Choose Time Zone (hint from the numbers under the map)"));
    MakeHelpLine(PanelHelp, "Label33", 10, 72,
                 QStringLiteral("Examples: New York:-4, Great Britain:0 Moscow:+3, Japan:+9"));
    MakeHelpLine(PanelHelp, "Label27", 8, 88,
                 QStringLiteral("2. Mark +0.5 h (+30 min) if you are in for example:"));
    MakeHelpLine(PanelHelp, "Label28", 21, 104,
                 QStringLiteral("Middle Australia, India, Burma, Afghanistan or Venezuela"));
    MakeHelpLine(PanelHelp, "Label29", 8, 120,
                 QStringLiteral("3. Mark Summer Time (added 1 h) if daylight saving time"));
    MakeHelpLine(PanelHelp, "Label24", 8, 136,
                 QStringLiteral("4. Click on map where you are located"));
    MakeHelpLine(PanelHelp, "Label30", 8, 152,
                 QStringLiteral("5. Look in map book or search the Internet and refine"));
    MakeHelpLine(PanelHelp, "Label31", 20, 168,
                 QStringLiteral("latitude and longitude to the left of the  map"));
    MakeHelpLine(PanelHelp, "Label32", 8, 184, QStringLiteral("6. Click on \"Save settings\""));
    MakeHelpLine(PanelHelp, "Label12", 8, 206, QStringLiteral("Button \"Change start of week\":"),
                 true);
    MakeHelpLine(PanelHelp, "Label20", 8, 220,
                 QStringLiteral(" A week starts with Sunday or Monday in different countries"));
    MakeHelpLine(PanelHelp, "Label34", 8, 238, QStringLiteral("Mark \"Show Good Fish Days\":"),
                 true);
    MakeHelpLine(PanelHelp, "Label35", 8, 252,
                 QStringLiteral("Shows a Fish Calendar (good fish days are marked green)"));
    // The keyboard, in the room the two sections above leave below them.
    MakeHelpLine(PanelHelp, "Label36", 8, 272,
                 QStringLiteral("Keys: Ctrl+S save, Ctrl+Q exit, Esc or Ctrl+M minimize, F1 help"));
    MakeHelpLine(PanelHelp, "Label37", 8, 286,
                 QStringLiteral("Map: arrow keys move 1° (with Shift 10°), Enter chooses"));
}

void TForm1::ButtonHelpknappClick() {
    const bool Filled = PanelHelp->findChild<QLabel*>() != nullptr;
    if (PanelHelp->isHidden() && !Filled) FillHelpPanel();
    PanelHelp->setVisible(PanelHelp->isHidden());
}

// ---- picture buttons ----

void TForm1::CreatePictureButtons() {
    using FormControls::MakeHiddenPicture;
    using FormControls::MakePicture;
    struct TButton {
        TImage*& Normal;
        TImage*& Hover;
        TImage*& HotArea;
        const char* NormalName;
        const char* HoverName;
        const char* HotAreaName;
        QRect Pictures;
        QRect Hot;
    };
    const TButton Buttons[] = {
        {exitimg, exitimg2, exitknapp, "exitimg", "exitimg2", "exitknapp", QRect(690, 16, 99, 16),
         QRect(688, 15, 105, 19)},
        {hideimg, hideimg2, hideknapp, "hideimg", "hideimg2", "hideknapp", QRect(690, 45, 99, 16),
         QRect(688, 44, 105, 19)},
        {saveimg, saveimg2, saveknapp, "saveimg", "saveimg2", "saveknapp", QRect(690, 74, 99, 16),
         QRect(688, 72, 105, 20)},
        {changeimg, changeimg2, changeknapp, "changeimg", "changeimg2", "changeknapp",
         QRect(690, 101, 98, 18), QRect(688, 100, 105, 20)},
        {Helpimg, helpimg2, helpknapp, "Helpimg", "helpimg2", "helpknapp", QRect(690, 130, 99, 16),
         QRect(688, 129, 105, 20)},
    };
    for (const TButton& Button : Buttons) {
        Button.Normal = MakePicture(this, Button.NormalName, Button.Pictures,
                                    QString::fromLatin1(Button.NormalName));
        Button.Hover = MakeHiddenPicture(this, Button.HoverName, Button.Pictures,
                                         QString::fromLatin1(Button.HoverName));
        Button.HotArea = MakePicture(this, Button.HotAreaName, Button.Hot, QString());
    }

    ConnectHotArea(this, exitknapp, &TForm1::exitknappClick, &TForm1::exitknappMouseDown,
                   &TForm1::exitknappMouseUp, &TForm1::exitknappMouseMove);
    ConnectHotArea(this, hideknapp, &TForm1::hideknappClick, &TForm1::hideknappMouseDown,
                   &TForm1::hideknappMouseUp, &TForm1::hideknappMouseMove);
    ConnectHotArea(this, saveknapp, &TForm1::saveknappClick, &TForm1::saveknappMouseDown,
                   &TForm1::saveknappMouseUp, &TForm1::saveknappMouseMove);
    ConnectHotArea(this, changeknapp, &TForm1::changeknappClick, &TForm1::changeknappMouseDown,
                   &TForm1::changeknappMouseUp, &TForm1::changeknappMouseMove);
    ConnectHotArea(this, helpknapp, &TForm1::helpknappClick, &TForm1::helpknappMouseDown,
                   &TForm1::helpknappMouseUp, &TForm1::helpknappMouseMove);

    // The marks before the phase percent and the distance work CHANGE START OF WEEK's
    // press and click, without its hover.
    Imagestrack2 =
        MakePicture(this, "Imagestrack2", QRect(699, 281, 10, 7), QStringLiteral("Imagestrack2"));
    Imagedstrack =
        MakePicture(this, "Imagedstrack", QRect(699, 313, 10, 7), QStringLiteral("Imagedstrack"));
    for (TImage* Mark : {Imagestrack2, Imagedstrack})
        ConnectHotArea(this, Mark, &TForm1::changeknappClick, &TForm1::changeknappMouseDown,
                       &TForm1::changeknappMouseUp, nullptr);
}

void TForm1::exitknappClick() { Button3Click(); }
void TForm1::hideknappClick() { Button2Click(); }
void TForm1::saveknappClick() { ButtonSparaClick(); }
void TForm1::changeknappClick() { ButtonweekClick(); }
void TForm1::helpknappClick() { ButtonHelpknappClick(); }

void TForm1::exitknappMouseMove() { ShowHover(exitimg, exitimg2); }
void TForm1::hideknappMouseMove() { ShowHover(hideimg, hideimg2); }
void TForm1::saveknappMouseMove() { ShowHover(saveimg, saveimg2); }
void TForm1::changeknappMouseMove() { ShowHover(changeimg, changeimg2); }
void TForm1::helpknappMouseMove() { ShowHover(Helpimg, helpimg2); }

// The hover picture of the others stays until the hover timer clears it; MINIMIZE shows
// its pressed look at once.
void TForm1::exitknappMouseDown() { exitimg->hide(); }
void TForm1::hideknappMouseDown() {
    hideimg->hide();
    hideimg2->hide();
}
void TForm1::saveknappMouseDown() { saveimg->hide(); }
void TForm1::changeknappMouseDown() { changeimg->hide(); }
void TForm1::helpknappMouseDown() { Helpimg->hide(); }

void TForm1::exitknappMouseUp() { exitimg->show(); }
void TForm1::hideknappMouseUp() { hideimg->show(); }
void TForm1::saveknappMouseUp() { saveimg->show(); }
void TForm1::changeknappMouseUp() { changeimg->show(); }
void TForm1::helpknappMouseUp() { Helpimg->show(); }

// The hover look lasts while the pointer keeps moving over a button and ends within one
// period after it stops or leaves.
void TForm1::Timer5Timer() {
    hideimg2->hide();
    exitimg2->hide();
    saveimg2->hide();
    changeimg2->hide();
    helpimg2->hide();
}

void TForm1::ButtonweekClick() {
    if (VXCalendar->StartOfWeek() == dowMonday) {
        VXCalendar->SetStartOfWeek(dowSunday);
        Settings_.SetLine(slWeekStart, "0");
    } else {
        VXCalendar->SetStartOfWeek(dowMonday);
        Settings_.SetLine(slWeekStart, "1");
    }
}
