// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawGrid.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>

// ---- fitting a text to its cell -------------------------------------------------------------

namespace {

// The room the text needs, centred by its advance as DrawCenteredText draws it: the
// advance, and twice the farthest its ink reaches past the advance on either side (a
// negative left bearing as "j" has, a glyph of another font that falls back for a
// script): centring puts each side's overhang on that side alone.
int DrawnWidth(const QFontMetrics& Metrics, const QString& Text) {
    // Advance is how far the pen moves. Ink is the box of the pixels drawn, which can start left
    // of the pen or end beyond the advance.
    const int Advance = Metrics.horizontalAdvance(Text);
    const QRect Ink = Metrics.boundingRect(Text);
    // Glyphs no font has, drawn as boxes, leave the ink's left edge unknown (Qt 6.4 gives
    // it as 100000): only its width counts then.
    if (Ink.left() < -Advance || Ink.left() > Advance) return std::max(Advance, Ink.width());
    // With an advance of 10, an ink left of -2 and an ink width of 11, the left side overhangs by
    // 2 and the right by -1, so Overhang is 2 and the text needs 14 pixels.
    const int Overhang = std::max({0, -Ink.left(), Ink.left() + Ink.width() - Advance});
    return Advance + 2 * Overhang;
}

}  // namespace

// Returns the font and the text as a pair, since either may differ from what was passed in: a
// caller has to draw Fitted.Text with Fitted.Font. Text that already fits comes back unchanged.
TFittedText FitTextToWidth(const QFont& Font, const QString& Text, int Width) {
    TFittedText Fitted{Font, Text};
    if (DrawnWidth(QFontMetrics(Font), Text) <= Width) return Fitted;
    // A smaller face first, which keeps the whole name; only a name that is still too wide
    // at the smallest face loses its end.
    const int Size = Font.pixelSize() > 0 ? Font.pixelSize() : QFontInfo(Font).pixelSize();
    // Integer division rounds the three quarters down: a 13 pixel font may shrink to 9, unless
    // MinFittedPixelSize is larger. If Size is already at or below the limit, the loop does not
    // run and the font keeps its size.
    const int Smallest = std::max(MinFittedPixelSize, Size * 3 / 4);
    for (int Pixels = Size - 1; Pixels >= Smallest; --Pixels) {
        Fitted.Font.setPixelSize(Pixels);
        if (DrawnWidth(QFontMetrics(Fitted.Font), Text) <= Width) return Fitted;
    }
    // Fitted.Font now has the last size tried, so the shortening is measured in the face that will
    // be drawn. Font metrics do not follow later changes to a font, hence a new object after the
    // loop.
    const QFontMetrics Metrics(Fitted.Font);
    // Width can be negative, because DrawCenteredText takes two margins off a cell that may be
    // narrower than that. The elided text can still be too wide once DrawnWidth adds the overhang,
    // so the loop below cuts characters from the end until it fits or nothing is left.
    Fitted.Text = Metrics.elidedText(Text, Qt::ElideRight, std::max(Width, 0));
    while (!Fitted.Text.isEmpty() && DrawnWidth(Metrics, Fitted.Text) > Width) Fitted.Text.chop(1);
    return Fitted;
}

// ---- TGridCanvas ---------------------------------------------------------------------------

TGridCanvas::TGridCanvas(QPainter& Painter, const QFont& Font)
    : FPainter(Painter), FBaseFont(Font) {}

void TGridCanvas::FillRect(const TRect& R) {
    // Right and Bottom are exclusive, so equal edges mean an empty rectangle, and nothing is drawn
    // for it or for an inverted one.
    if (R.Width() <= 0 || R.Height() <= 0) return;
    FPainter.fillRect(QRect(R.Left, R.Top, R.Width(), R.Height()), BrushColor);
}

void TGridCanvas::Rectangle(const TRect& R) {
    // A pen width of 0 or less still gives a one-pixel outline.
    const int W = std::max(PenWidth, 1);
    // Outer pixel box of the outline, inclusive: the path through the pixel centres
    // Left..Right-1, widened by the pen (the odd pixel of an even width goes outward).
    const int OuterLeft = R.Left - W / 2;
    // For edges 10 to 20, a width of 1 gives an outer box of 10..19, a width of 2 gives 9..19 and
    // a width of 3 gives 9..20.
    const int OuterTop = R.Top - W / 2;
    const int OuterRight = R.Right - 1 + (W - 1) / 2;
    const int OuterBottom = R.Bottom - 1 + (W - 1) / 2;
    if (OuterRight < OuterLeft || OuterBottom < OuterTop) return;
    FPainter.fillRect(QRect(QPoint(OuterLeft, OuterTop), QPoint(OuterRight, OuterBottom)),
                      PenColor);
    const QRect Inner(QPoint(OuterLeft + W, OuterTop + W), QPoint(OuterRight - W, OuterBottom - W));
    if (!BrushClear && Inner.isValid()) FPainter.fillRect(Inner, BrushColor);
}

void TGridCanvas::DrawCenteredText(const TRect& R, const QString& Text) {
    if (Text.isEmpty()) return;
    // Each call starts again from the base font, so a size reduced for one cell does not carry
    // over to the next. Bold is set before the fitting because it changes the width of the glyphs.
    QFont Font = FBaseFont;
    Font.setBold(FontBold);
    const TFittedText Fitted = FitTextToWidth(Font, Text, R.Width() - 2 * TextMargin);
    FPainter.setFont(Fitted.Font);
    FPainter.setPen(FontColor);
    // The margins only limit the width allowed for fitting. The text is centred in the whole cell,
    // which gives the same middle.
    FPainter.drawText(QRect(R.Left, R.Top, R.Width(), R.Height()),
                      Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, Fitted.Text);
}

// ---- TDrawGrid -----------------------------------------------------------------------------

TDrawGrid::TDrawGrid(QWidget* Parent) : QFrame(Parent) {
    // A sunken two-pixel border, like the classic single border in the 3D look.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
}

// The steps depend on their order: the count is at least 1, the fixed columns are then cut to
// leave at least one normal column, and only then is the current column clamped, so the lower
// bound cannot exceed the upper. Going from 7 columns to 3 with one fixed moves a current column
// of 6 to 2.
void TDrawGrid::SetColCount(int Value) {
    Value = std::max(Value, 1);
    if (Value == FColCount) return;
    FColCount = Value;
    FFixedCols = std::min(FFixedCols, FColCount - 1);
    FCol = std::clamp(FCol, FFixedCols, FColCount - 1);
    update();
}

// Rows follow the same order as columns in SetColCount: count, fixed rows, current row.
void TDrawGrid::SetRowCount(int Value) {
    Value = std::max(Value, 1);
    if (Value == FRowCount) return;
    FRowCount = Value;
    FFixedRows = std::min(FFixedRows, FRowCount - 1);
    FRow = std::clamp(FRow, FFixedRows, FRowCount - 1);
    update();
}

void TDrawGrid::SetFixedCols(int Value) {
    Value = std::clamp(Value, 0, FColCount - 1);
    if (Value == FFixedCols) return;
    FFixedCols = Value;
    // A current column that has become fixed moves to the first normal one, which exists because
    // FFixedCols is at most FColCount - 1.
    FCol = std::max(FCol, FFixedCols);
    update();
}

void TDrawGrid::SetFixedRows(int Value) {
    Value = std::clamp(Value, 0, FRowCount - 1);
    if (Value == FFixedRows) return;
    FFixedRows = Value;
    FRow = std::max(FRow, FFixedRows);
    update();
}

void TDrawGrid::SetDefaultColWidth(int Value) {
    Value = std::max(Value, 0);
    if (Value == FDefaultColWidth) return;
    FDefaultColWidth = Value;
    // A repaint is enough, since CellRect works out positions from the current sizes on each call
    // and no cell rectangles are stored.
    update();
}

void TDrawGrid::SetDefaultRowHeight(int Value) {
    Value = std::max(Value, 0);
    if (Value == FDefaultRowHeight) return;
    FDefaultRowHeight = Value;
    update();
}

void TDrawGrid::SetGridLineWidth(int Value) {
    Value = std::max(Value, 0);
    if (Value == FGridLineWidth) return;
    FGridLineWidth = Value;
    update();
}

// The line options also decide the gaps between cells, so a change here can move the cells as well
// as show or hide lines.
void TDrawGrid::SetOptions(TGridOptions Value) {
    if (Value == FOptions) return;
    FOptions = Value;
    update();
}

void TDrawGrid::SetDefaultDrawing(bool Value) {
    if (Value == FDefaultDrawing) return;
    FDefaultDrawing = Value;
    update();
}

// Returns true if the cell may be current, even when it already was, and false if it is fixed, out
// of range or refused. It does not call Click; that is left to the callers.
bool TDrawGrid::MoveCurrent(int ACol, int ARow) {
    if (ACol < FFixedCols || ACol >= FColCount || ARow < FFixedRows || ARow >= FRowCount)
        return false;
    // Asked only after the range check, so an override of CanSelectCell called from here gets a
    // normal cell that exists.
    if (!CanSelectCell(ACol, ARow)) return false;
    if (ACol != FCol || ARow != FRow) {
        FCol = ACol;
        FRow = ARow;
        update();
    }
    return true;
}

// The gaps exist only where the normal lines are on; fixed lines are drawn into them.
int TDrawGrid::ColGap() const { return FOptions.Contains(goVertLine) ? FGridLineWidth : 0; }
int TDrawGrid::RowGap() const { return FOptions.Contains(goHorzLine) ? FGridLineWidth : 0; }

// With the contents starting at x = 2, columns 36 wide and a gap of 1, column 2 spans 2 + 2 * 37 =
// 76 up to but not including 112, and pixel 112 is its grid line. The indexes are not checked
// against the counts.
TRect TDrawGrid::CellRect(int ACol, int ARow) const {
    const QRect Client = contentsRect();
    TRect R;
    R.Left = Client.left() + ACol * (FDefaultColWidth + ColGap());
    R.Top = Client.top() + ARow * (FDefaultRowHeight + RowGap());
    R.Right = R.Left + FDefaultColWidth;
    R.Bottom = R.Top + FDefaultRowHeight;
    return R;
}

// Searches with the same rectangles the painting uses, so hits match what is seen. A point in a
// gap or past the last cell gives false and leaves ACol and ARow untouched.
bool TDrawGrid::CellAt(int X, int Y, int& ACol, int& ARow) const {
    for (int r = 0; r < FRowCount; ++r)
        for (int c = 0; c < FColCount; ++c) {
            const TRect R = CellRect(c, r);
            if (X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom) {
                ACol = c;
                ARow = r;
                return true;
            }
        }
    return false;
}

void TDrawGrid::PaintCell(int, int, TRect, TGridDrawState) {}

bool TDrawGrid::CanSelectCell(int, int) { return true; }

void TDrawGrid::Click() {
    if (OnClick) OnClick(this);
}

void TDrawGrid::FocusCell(int ACol, int ARow) {
    // The result is not looked at: Click follows even when the move was refused.
    MoveCurrent(ACol, ARow);
    Click();
}

// Key is passed by reference, and setting it to 0 tells keyPressEvent that the key was used. Other
// keys return with it unchanged.
void TDrawGrid::KeyDown(int& Key, Qt::KeyboardModifiers) {
    int NewCol = FCol;
    int NewRow = FRow;
    switch (Key) {
        case Qt::Key_Left:
            NewCol = std::max(FCol - 1, FFixedCols);
            break;
        case Qt::Key_Right:
            NewCol = std::min(FCol + 1, FColCount - 1);
            break;
        case Qt::Key_Up:
            NewRow = std::max(FRow - 1, FFixedRows);
            break;
        case Qt::Key_Down:
            NewRow = std::min(FRow + 1, FRowCount - 1);
            break;
        default:
            return;
    }
    // An arrow key counts as used at the edge of the grid too, where the cell stays the same and
    // no Click follows.
    Key = 0;
    if (NewCol != FCol || NewRow != FRow) FocusCell(NewCol, NewRow);
}

void TDrawGrid::SizeChanged(int, int) {}

void TDrawGrid::keyPressEvent(QKeyEvent* Event) {
    int Key = Event->key();
    // Worked out before KeyDown, which may change Key. Arrow keys are accepted in either case, so
    // they do not travel on to the parent widget.
    const bool Navigation =
        Key == Qt::Key_Left || Key == Qt::Key_Right || Key == Qt::Key_Up || Key == Qt::Key_Down;
    KeyDown(Key, Event->modifiers());
    if (Navigation || Key == 0)
        Event->accept();
    else
        QFrame::keyPressEvent(Event);
}

void TDrawGrid::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() != Qt::LeftButton) {
        QFrame::mousePressEvent(Event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    int C = 0, R = 0;
    const QPoint P = Event->position().toPoint();
    // CellAt has to come first, because it fills C and R for the two tests after it. A press on a
    // fixed cell or a gap takes the focus but selects nothing.
    if (CellAt(P.x(), P.y(), C, R) && C >= FFixedCols && R >= FFixedRows) {
        // Marks a press that began on a normal cell; the matching release then calls Click,
        // wherever the pointer is by that time.
        FSelecting = true;
        MoveCurrent(C, R);
    }
}

void TDrawGrid::mouseReleaseEvent(QMouseEvent* Event) {
    if (Event->button() != Qt::LeftButton || !FSelecting) {
        QFrame::mouseReleaseEvent(Event);
        return;
    }
    FSelecting = false;
    Click();
}

void TDrawGrid::resizeEvent(QResizeEvent* Event) {
    QFrame::resizeEvent(Event);
    const QRect Client = contentsRect();
    // Passes on the room inside the frame, the same area in which CellRect places the cells.
    SizeChanged(Client.width(), Client.height());
}

void TDrawGrid::PaintGridLines(QPainter& Painter) {
    const QColor LineColor = palette().color(QPalette::Mid);
    const int CG = ColGap();
    const int RG = RowGap();
    for (int r = 0; r < FRowCount; ++r)
        for (int c = 0; c < FColCount; ++c) {
            const TRect R = CellRect(c, r);
            const bool Fixed = c < FFixedCols || r < FFixedRows;
            const bool Vert =
                Fixed ? FOptions.Contains(goFixedVertLine) : FOptions.Contains(goVertLine);
            const bool Horz =
                Fixed ? FOptions.Contains(goFixedHorzLine) : FOptions.Contains(goHorzLine);
            // The strip is taller than the cell by RG, so that it also fills the corner where the
            // two lines cross.
            if (Vert && CG > 0)
                Painter.fillRect(QRect(R.Right, R.Top, CG, R.Height() + RG), LineColor);
            if (Horz && RG > 0)
                Painter.fillRect(QRect(R.Left, R.Bottom, R.Width() + CG, RG), LineColor);
        }
}

void TDrawGrid::PaintRaisedEdge(QPainter& Painter, const TRect& R) {
    // Below two pixels the light and dark edges would fall on each other.
    if (R.Width() < 2 || R.Height() < 2) return;
    const QColor Light = palette().color(QPalette::Light);
    const QColor Shadow = palette().color(QPalette::Dark);
    Painter.fillRect(QRect(R.Left, R.Top, R.Width(), 1), Light);
    Painter.fillRect(QRect(R.Left, R.Top, 1, R.Height()), Light);
    // The dark edges are drawn after the light ones and so take the shared pixels at the bottom
    // left and top right.
    Painter.fillRect(QRect(R.Left, R.Bottom - 1, R.Width(), 1), Shadow);
    Painter.fillRect(QRect(R.Right - 1, R.Top, 1, R.Height()), Shadow);
}

// The border, the grid lines, then each cell: its default look, the derived class's
// painting, and the raised edge and focus mark of the default drawing.
void TDrawGrid::paintEvent(QPaintEvent* Event) {
    QFrame::paintEvent(Event);  // the border
    QPainter Painter(this);
    const QPalette& Pal = palette();
    // Also covers the part of the contents that no cell reaches.
    Painter.fillRect(contentsRect(), Pal.color(QPalette::Base));
    PaintGridLines(Painter);

    TGridCanvas CanvasState(Painter, font());
    CanvasState.BrushColor = Pal.color(QPalette::Base);
    CanvasState.FontColor = Pal.color(QPalette::Text);
    CanvasState.PenColor = Pal.color(QPalette::Text);
    // CanvasState lives only as long as this call, so FCanvas is valid only while the cells are
    // painted and is cleared afterwards.
    FCanvas = &CanvasState;
    const bool Focused = hasFocus();
    for (int r = 0; r < FRowCount; ++r)
        for (int c = 0; c < FColCount; ++c) PaintOneCell(Painter, CanvasState, c, r, Focused);
    FCanvas = nullptr;
}

TGridDrawState TDrawGrid::CellState(int ACol, int ARow, bool Focused) const {
    TGridDrawState State;
    if (ACol < FFixedCols || ARow < FFixedRows) State.Include(gdFixed);
    const bool Current = ACol == FCol && ARow == FRow;
    if (Current) State.Include(gdSelected);
    if (Current && Focused) State.Include(gdFocused);
    return State;
}

// Fixed cells in the button colour, others in the base colour, the current cell in the
// highlight colours (while focused only with goDrawFocusSelected).
void TDrawGrid::PaintDefaultCell(TGridCanvas& CanvasState, const TRect& R, TGridDrawState State) {
    const QPalette& Pal = palette();
    // All cells share one canvas, so the settings a previous cell's PaintCell may have left are
    // reset here. PenColor and PenWidth are not, and with default drawing off nothing is reset
    // between cells.
    CanvasState.FontBold = font().bold();
    CanvasState.FontColor = Pal.color(QPalette::Text);
    if (State.Contains(gdSelected) &&
        (!State.Contains(gdFocused) || FOptions.Contains(goDrawFocusSelected))) {
        CanvasState.BrushColor = Pal.color(QPalette::Highlight);
        CanvasState.FontColor = Pal.color(QPalette::HighlightedText);
    } else {
        CanvasState.BrushColor =
            Pal.color(State.Contains(gdFixed) ? QPalette::Button : QPalette::Base);
    }
    CanvasState.BrushClear = false;
    CanvasState.FillRect(R);
}

void TDrawGrid::PaintFocusMark(QPainter& Painter, const TRect& R, const QColor& Background) {
    QStyleOptionFocusRect Focus;
    // initFrom sets the rectangle to the whole widget, so the cell's own has to be assigned after
    // it.
    Focus.initFrom(this);
    Focus.rect = QRect(R.Left, R.Top, R.Width(), R.Height());
    Focus.backgroundColor = Background;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &Focus, &Painter, this);
}

void TDrawGrid::PaintOneCell(QPainter& Painter, TGridCanvas& CanvasState, int ACol, int ARow,
                             bool Focused) {
    const TRect R = CellRect(ACol, ARow);
    const TGridDrawState State = CellState(ACol, ARow, Focused);
    if (FDefaultDrawing) PaintDefaultCell(CanvasState, R, State);
    // Runs after the default background, so it paints over it. A BrushColor it leaves behind is
    // the background handed to the focus mark below.
    PaintCell(ACol, ARow, R, State);
    if (FDefaultDrawing && State.Contains(gdFixed)) PaintRaisedEdge(Painter, R);
    if (FDefaultDrawing && State.Contains(gdFocused))
        PaintFocusMark(Painter, R, CanvasState.BrushColor);
}
