// SPDX-License-Identifier: GPL-3.0-or-later
#include "MapMarker.h"

#include <QRect>
#include <QWidget>

#include "FormControls.h"
#include "Image.h"
#include "Timer.h"

namespace {

constexpr int DotSize = 4;            // prick, 4 x 4
constexpr int DotHalf = DotSize / 2;  // the dot is centred on a pixel corner
constexpr int BarLength = 5;          // the bars are 5 x 2 and 2 x 5
constexpr int BarOnMiddle = 1;        // a bar lies on the dot's middle two rows or columns
constexpr int PieceLimit = 100;       // a bar this far out is put back
constexpr int RightPutBackGap = 5;    // the right bar starts again 5 pixels off the dot
constexpr int TopPutBackGap = 15;     // the upper one 15 pixels off; the others touch it
constexpr int CrossHairGap = 5;       // the open square around the pointer: 2 x 5 pixels
constexpr int CreepIntervalMs = 100;

}  // namespace

TMapMarker::TMapMarker(QWidget* Panel) : QObject(Panel) {
    using FormControls::MakePicture;
    const int Width = Panel->width();
    const int Height = Panel->height();
    Dot_ = MakePicture(Panel, "prick", QRect(0, 0, DotSize, DotSize), QStringLiteral("prick"));

    // The cross-hair lines let the pointer through to the map, so the map keeps following
    // it while they lie under the pointer.
    const auto MakeLine = [Panel](const char* Name, const QRect& Geometry) {
        TImage* Line =
            FormControls::MakeHiddenPicture(Panel, Name, Geometry, QString::fromLatin1(Name));
        Line->setAttribute(Qt::WA_TransparentForMouseEvents);
        return Line;
    };
    Above_ = MakeLine("vansterhoger1", QRect(0, 0, Width, 1));
    Below_ = MakeLine("vansterhoger2", QRect(0, 0, Width, 1));
    Before_ = MakeLine("uppner1", QRect(0, 0, 1, Height));
    After_ = MakeLine("uppner2", QRect(0, 0, 1, Height));

    const QRect Across(0, 0, BarLength, 2);
    const QRect Upright(0, 0, 2, BarLength);
    Left_ = MakePicture(Panel, "prickvanst", Across, QStringLiteral("prickvanst"));
    Right_ = MakePicture(Panel, "prickhoger", Across, QStringLiteral("prickhoger"));
    Up_ = MakePicture(Panel, "prickupp", Upright, QStringLiteral("prickupp"));
    Down_ = MakePicture(Panel, "prickner", Upright, QStringLiteral("prickner"));

    CreepTimer_ = new TTimer(Panel);
    CreepTimer_->setObjectName(QStringLiteral("Timerprickrorlig"));
    CreepTimer_->SetEnabled(true);
    CreepTimer_->SetInterval(CreepIntervalMs);
}

// The bars move to the dot's middle rows and columns at once, rather than at the next step.
void TMapMarker::Place(int X, int Y) {
    const int L = X - DotHalf;
    const int T = Y - DotHalf;
    Dot_->move(L, T);
    Left_->move(Left_->x(), T + BarOnMiddle);
    Right_->move(Right_->x(), T + BarOnMiddle);
    Up_->move(L + BarOnMiddle, Up_->y());
    Down_->move(L + BarOnMiddle, Down_->y());
    PutPiecesBack();
    Dot_->show();
}

bool TMapMarker::Shown() const { return !Dot_->isHidden(); }
void TMapMarker::Show() { Dot_->show(); }
void TMapMarker::Hide() { Dot_->hide(); }

void TMapMarker::PutPiecesBack() {
    const int L = Dot_->x();
    const int T = Dot_->y();
    Left_->move(L - BarLength, Left_->y());
    Right_->move(L + Dot_->width(), Right_->y());
    Up_->move(Up_->x(), T - BarLength);
    Down_->move(Down_->x(), T + Dot_->height());
}

// The four put-back points differ: touching on the left and below, 5 pixels off on the
// right, 15 pixels off above.
void TMapMarker::Creep() {
    const int L = Dot_->x();
    const int T = Dot_->y();
    const int W = Dot_->width();
    const int H = Dot_->height();
    Left_->move(Left_->x(), T + BarOnMiddle);
    Right_->move(Right_->x(), T + BarOnMiddle);
    Up_->move(L + BarOnMiddle, Up_->y());
    Down_->move(L + BarOnMiddle, Down_->y());

    if (Left_->x() < L - PieceLimit) Left_->move(L - BarLength, Left_->y());
    Left_->move(Left_->x() - 1, Left_->y());
    if (Right_->x() > L + W + PieceLimit) Right_->move(L + W + RightPutBackGap, Right_->y());
    Right_->move(Right_->x() + 1, Right_->y());
    if (Up_->y() < T - PieceLimit) Up_->move(Up_->x(), T - TopPutBackGap - BarLength);
    Up_->move(Up_->x(), Up_->y() - 1);
    if (Down_->y() > T + H + PieceLimit) Down_->move(Down_->x(), T + H);
    Down_->move(Down_->x(), Down_->y() + 1);
}

void TMapMarker::ShowCrossHair(int X, int Y) {
    for (TImage* Line : {Above_, Below_, Before_, After_}) Line->show();
    Above_->move(Above_->x(), Y - CrossHairGap);
    Below_->move(Below_->x(), Y + CrossHairGap);
    Before_->move(X - CrossHairGap, Before_->y());
    After_->move(X + CrossHairGap, After_->y());
}

void TMapMarker::HideCrossHair() {
    for (TImage* Line : {Above_, Below_, Before_, After_}) Line->hide();
}
