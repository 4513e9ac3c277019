// Painting of the month grid, and the calendar's answers to the mouse, the keyboard and
// size changes. Painting only reads the calendar's state.
#include <QHelpEvent>
#include <QLocale>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolTip>

#include "LocalClock.h"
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

void TVXCalendar::PaintCell(int ACol, int ARow, TRect ARect, TGridDrawState) {
    TGridCanvas& Cv = Canvas();
    const QPalette& Pal = palette();
    const auto Bg = [&](TColor TCalendarColors::*Role) {
        return ColorToQColor(FBackgroundColors.*Role, Pal);
    };
    const auto Fg = [&](TColor TCalendarColors::*Role) {
        return ColorToQColor(FTextColors.*Role, Pal);
    };
    const auto UseRole = [&](TColor TCalendarColors::*Role) {
        Cv.FontColor = Fg(Role);
        Cv.BrushColor = Bg(Role);
    };

    TRect R = ARect;
    const QString Text = CellText(ACol, ARow);
    Cv.FontBold = false;

    if (FDrawStyle != cdsMonoGrid) {
        const bool Weekend = IsWeekendColumn(ACol);
        const bool Current = ACol == Col() && ARow == Row();

        const int k = DayAt(ACol, ARow);
        const TDateTime CellDate = k > 0 ? DateUtils::EncodeDate(Year(), Month(), k) : 0;
        const bool IsToday = CellDate == LocalClock::Today();

        UseRole(&TCalendarColors::Standard);
        bool Plain = true;

        if (FDrawStyle == cdsButtons || ARow == 0) {
            Cv.FontColor = Fg(Weekend ? &TCalendarColors::Weekend : &TCalendarColors::Headers);
            Cv.BrushColor = Bg(&TCalendarColors::Headers);
            Cv.FontBold = ARow == 0 || IsToday;
            R.Bottom += 1;
            DrawButtonFrame(Cv.Painter(), R, ARow > 0 && Current);
            if (ARow > 0 && Current) {
                Cv.PenColor = Bg(&TCalendarColors::Selected);
                R.Inflate(-1, -1);
                Cv.Rectangle(R);
            }
            Plain = false;
        }

        if (Plain && Current && FDrawStyle == cdsColorGrid) {
            if (FCalendarOptions.Contains(coFrameSelection)) {
                R.Inflate(-1, -1);
                Cv.PenWidth = 2;
                Cv.PenColor = Bg(&TCalendarColors::Selected);
                Cv.Rectangle(TRect{R.Left, R.Top, R.Right + 1, R.Bottom + 1});
                R.Inflate(-1, -1);
            } else {
                UseRole(&TCalendarColors::Selected);
                Plain = false;
            }
        }

        if (Weekend && Plain && k > 0) UseRole(&TCalendarColors::Weekend);
        if (IsToday) {
            Cv.FontBold = true;
            if (Plain) UseRole(&TCalendarColors::Today);
        }
        if (k > 0) {
            if (FHolidayCodes[static_cast<std::size_t>(k)] > 0) {
                Cv.FontBold = true;
                if (Plain) UseRole(&TCalendarColors::Holiday);
            }
            if (Plain && FCalendarOptions.Contains(coShowMarks) && Marked(k))
                UseRole(&TCalendarColors::Marked);
        }

        if (FDrawStyle != cdsButtons && ARow > 0) Cv.FillRect(R);
    }

    Cv.BrushClear = true;
    Cv.DrawCenteredText(R, Text);
    Cv.BrushClear = false;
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
