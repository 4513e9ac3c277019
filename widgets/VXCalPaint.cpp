// SPDX-License-Identifier: GPL-3.0-or-later
// Painting of the month grid, and the calendar's answers to the mouse, the keyboard and
// size changes. Painting only reads the calendar's state.
#include <QHelpEvent>
#include <QLocale>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolTip>

#include "TextContrast.h"
#include "VXCal.h"

QString TVXCalendar::CellText(int ACol, int ARow) const {
    if (ARow == 0) {
        const int Weekday = (ACol + static_cast<int>(FStartOfWeek)) % 7;  // 0 = Sunday
        return QLocale().dayName(Weekday == 0 ? 7 : Weekday, QLocale::ShortFormat);
    }
    if (const int n = DayAt(ACol, ARow)) return QString::number(n);
    return {};
}

int TVXCalendar::DayAt(int ACol, int ARow) const {
    if (ARow == 0) return 0;
    const int n = ACol + FFirstDayOffset + 7 * (ARow - 1);
    return n >= 1 && n <= DaysInMonth() ? n : 0;
}

bool TVXCalendar::IsWeekendColumn(int ACol) const {
    int w = static_cast<int>(FStartOfWeek) + ACol + 1;  // 1 = Sunday .. 7 = Saturday
    if (w > 7) w -= 7;
    return w == 1 || (w == 7 && FSaturdayAsSunday);
}

void TVXCalendar::DrawButtonFrame(QPainter& Painter, const TRect& R, bool Pressed) {
    QStyleOptionButton Option;
    Option.initFrom(this);
    Option.rect = QRect(R.Left, R.Top, R.Width(), R.Height());
    Option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    Option.state |= Pressed ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &Option, &Painter, this);
}

// One cell's look as the roles build it up, weakest first.
struct TVXCalendar::TCellPaint {
    TRect R;  // where the fill and the text go; a face or frame shrinks it
    QString Text;
    int Day = 0;  // the day number of the cell; 0 for the weekday row and the empty cells
    bool Weekend = false;
    bool Current = false;
    bool IsToday = false;
    bool Plain = true;  // no button face or selection colours: the day roles still apply
};

// The text, the face or frame and the colour roles of a cell, then its fill and its text.
// In the colour grid a day cell's roles rise from Standard through Weekend, Today and
// Holiday to Marked; the mono grid keeps the grid's default look.
void TVXCalendar::PaintCell(int ACol, int ARow, TRect ARect, TGridDrawState) {
    TCellPaint Cell;
    Cell.R = ARect;
    Cell.Text = CellText(ACol, ARow);
    Canvas().FontBold = false;
    if (FDrawStyle != cdsMonoGrid) {
        Cell.Weekend = IsWeekendColumn(ACol);
        Cell.Current = ACol == Col() && ARow == Row();
        Cell.Day = DayAt(ACol, ARow);
        const TDateTime CellDate =
            Cell.Day > 0 ? DateUtils::EncodeDate(Year(), Month(), Cell.Day) : 0;
        Cell.IsToday = CellDate == DateUtils::Today();

        UseRole(&TCalendarColors::Standard);
        if (FDrawStyle == cdsButtons || ARow == 0) PaintButtonFace(Cell, ARow);
        if (Cell.Plain && Cell.Current && FDrawStyle == cdsColorGrid) PaintSelection(Cell);
        ApplyDayRoles(Cell);
        if (FDrawStyle != cdsButtons && ARow > 0) Canvas().FillRect(Cell.R);
    }
    DrawCellText(Cell);
}

void TVXCalendar::UseRole(TColor TCalendarColors::*Role) {
    const QPalette& Pal = palette();
    Canvas().FontColor = ColorToQColor(FTextColors.*Role, Pal);
    Canvas().BrushColor = ColorToQColor(FBackgroundColors.*Role, Pal);
}

// The header row, and every cell of the button style: a push-button face, the weekday
// names and today in bold, the current day a pressed button with an inner rectangle in
// the Selected colour.
void TVXCalendar::PaintButtonFace(TCellPaint& Cell, int ARow) {
    TGridCanvas& Cv = Canvas();
    const QPalette& Pal = palette();
    Cv.FontColor = ColorToQColor(Cell.Weekend ? FTextColors.Weekend : FTextColors.Headers, Pal);
    Cv.BrushColor = ColorToQColor(FBackgroundColors.Headers, Pal);
    Cv.FontBold = ARow == 0 || Cell.IsToday;
    Cell.R.Bottom += 1;
    const bool Pressed = ARow > 0 && Cell.Current;
    DrawButtonFrame(Cv.Painter(), Cell.R, Pressed);
    if (Pressed) {
        Cv.PenColor = ColorToQColor(FBackgroundColors.Selected, Pal);
        Cell.R.Inflate(-1, -1);
        Cv.Rectangle(Cell.R);
    }
    Cell.Plain = false;
}

// The current cell of the colour grid: a 2-pixel frame in the Selected colour, inside which
// the day roles still apply, or without coFrameSelection the Selected colours themselves.
void TVXCalendar::PaintSelection(TCellPaint& Cell) {
    TGridCanvas& Cv = Canvas();
    if (FCalendarOptions.Contains(coFrameSelection)) {
        Cell.R.Inflate(-1, -1);
        Cv.PenWidth = 2;
        Cv.PenColor = ColorToQColor(FBackgroundColors.Selected, palette());
        Cv.Rectangle(TRect{Cell.R.Left, Cell.R.Top, Cell.R.Right + 1, Cell.R.Bottom + 1});
        Cell.R.Inflate(-1, -1);
    } else {
        UseRole(&TCalendarColors::Selected);
        Cell.Plain = false;
    }
}

// Weekend, today, public holidays (whose codes painting records) and marks, each over the
// one before; today and public holidays are bold in every style.
void TVXCalendar::ApplyDayRoles(TCellPaint& Cell) {
    if (Cell.Weekend && Cell.Plain && Cell.Day > 0) UseRole(&TCalendarColors::Weekend);
    if (Cell.IsToday) {
        Canvas().FontBold = true;
        if (Cell.Plain) UseRole(&TCalendarColors::Today);
    }
    if (Cell.Day <= 0) return;
    if (FHolidayCodes[static_cast<std::size_t>(Cell.Day)] > 0) {
        Canvas().FontBold = true;
        if (Cell.Plain) UseRole(&TCalendarColors::Holiday);
    }
    if (Cell.Plain && FCalendarOptions.Contains(coShowMarks) && Marked(Cell.Day))
        UseRole(&TCalendarColors::Marked);
}

// The fixed text colours (the weekend's maroon, today's blue, the holidays' red) were chosen
// for a light window colour: under a dark colour scheme a text that would not stand out
// from its cell is lightened (or darkened) until it does. Light schemes keep every colour.
// The aim lies above 4.5:1 so that the thin strokes of a smoothed face, and a button face
// that the style draws a shade lighter than its palette colour, still reach it.
void TVXCalendar::DrawCellText(const TCellPaint& Cell) {
    constexpr double DarkSchemeRatio = 6.0;
    TGridCanvas& Cv = Canvas();
    const QColor Chosen = Cv.FontColor;
    if (TextContrast::IsDark(palette()))
        Cv.FontColor = TextContrast::Readable(Cv.FontColor, Cv.BrushColor, DarkSchemeRatio);
    Cv.BrushClear = true;
    Cv.DrawCenteredText(Cell.R, Cell.Text);
    Cv.BrushClear = false;
    Cv.FontColor = Chosen;
}

bool TVXCalendar::CanSelectCell(int ACol, int ARow) {
    if (!FUpdating && FCalendarOptions.Contains(coReadOnly)) return false;
    return !CellText(ACol, ARow).isEmpty();
}

void TVXCalendar::Click() {
    TDrawGrid::Click();  // OnClick still sees the previous SelectedDate
    if (const int n = DayAt(Col(), Row())) SetDay(n);
}

void TVXCalendar::KeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    if (Key == Qt::Key_Left) {
        if (Day() == 1) {
            ChangeMonth(-1);
            SetDay(DaysInMonth());
            Key = 0;
        } else if (Col() == 0 && Row() > 1) {
            SetDay(Day() - 1);
            Key = 0;
        }
    }
    if (Key == Qt::Key_Right) {
        if (Day() == DaysInMonth()) {
            SetDay(1);
            ChangeMonth(+1);
            Key = 0;
        } else if (Col() == 6 && Row() < 6) {
            SetDay(Day() + 1);
            Key = 0;
        }
    }
    if (Key == Qt::Key_Up && Row() == 1) {
        ChangeMonth(-1);
        SetDay(DaysInMonth());
        Key = 0;
    }
    if (Key == Qt::Key_Down && Row() == 6) {
        ChangeMonth(+1);
        SetDay(1);
        Key = 0;
    }
    TDrawGrid::KeyDown(Key, Shift);
}

void TVXCalendar::SizeChanged(int ClientWidth, int ClientHeight) {
    SetDefaultColWidth((ClientWidth - 6 * GridLineWidth()) / 7);
    SetDefaultRowHeight((ClientHeight - 6 * GridLineWidth()) / 7);
}

bool TVXCalendar::event(QEvent* Event) {
    if (Event->type() != QEvent::ToolTip) return TDrawGrid::event(Event);
    const auto* Help = static_cast<QHelpEvent*>(Event);
    int ACol = 0, ARow = 0;
    const QString Hint = CellAt(Help->pos().x(), Help->pos().y(), ACol, ARow)
                             ? DayHint(DayAt(ACol, ARow))
                             : QString();
    if (Hint.isEmpty()) {
        QToolTip::hideText();
        Event->ignore();
    } else {
        // The cell's rectangle: the tip goes when the pointer leaves the cell.
        const TRect R = CellRect(ACol, ARow);
        QToolTip::showText(Help->globalPos(), Hint, this,
                           QRect(R.Left, R.Top, R.Width(), R.Height()));
    }
    return true;
}
