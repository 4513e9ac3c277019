// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar's data model: construction defaults, the property writes with their side
// effects, the change notifications and UpdateCalendar.
#include <cmath>
#include <exception>

#include "Holidays.h"
#include "LocalClock.h"
#include "Seasons.h"
#include "VXCal.h"
#include "VXCalAccessible.h"
#include "VXUtils.h"

namespace {

// Observer's place for each state (degrees, longitude west positive), held in extended
// precision and rounded to single on assignment.
struct TStatePlace {
    long double Latitude, Longitude;
};
constexpr TStatePlace StatePlaces[] = {
    {48.6L, -9.0L},   // gsBaden_Wuerttemberg
    {48.8L, -11.5L},  // gsBayern
    {52.5L, -13.4L},  // gsBerlin
    {52.5L, -13.4L},  // gsBrandenburg
    {53.1L, -8.8L},   // gsBremen
    {53.5L, -10.0L},  // gsHamburg
    {50.5L, -8.7L},   // gsHessen
    {53.7L, -12.2L},  // gsMecklenburg_Vorpommern
    {53.1L, -8.8L},   // gsNiedersachsen
    {51.6L, -7.5L},   // gsNordrhein_Westfalen
    {50.2L, -7.3L},   // gsRheinland_Pfalz
    {49.2L, -7.0L},   // gsSaarland
    {51.0L, -14.0L},  // gsSachsen
    {52.0L, -11.7L},  // gsSachsen_Anhalt
    {54.3L, -10.2L},  // gsSchleswig_Holstein
    {51.0L, -11.0L},  // gsThueringen
};
static_assert(std::size(StatePlaces) == gsNone);

// Clears the Updating flag however UpdateCalendar leaves.
class TUpdatingScope {
public:
    explicit TUpdatingScope(bool& Flag) : FFlag(Flag) { FFlag = true; }
    ~TUpdatingScope() { FFlag = false; }
    TUpdatingScope(const TUpdatingScope&) = delete;
    TUpdatingScope& operator=(const TUpdatingScope&) = delete;

private:
    bool& FFlag;
};

}  // namespace

QColor ColorToQColor(TColor Color, const QPalette& Palette) {
    if (IsSystemColor(Color))
        return Palette.color(static_cast<QPalette::ColorRole>(Color & 0x7FFFFFFFu));
    return QColor((Color >> 16) & 0xFF, (Color >> 8) & 0xFF, Color & 0xFF);
}

TVXCalendar::TVXCalendar(QWidget* Parent) : TDrawGrid(Parent) {
    VXCalAccessible::Install();
    SetColCount(7);
    SetGridLineWidth(1);

    FBackgroundColors.Headers = clBtnFace;
    FBackgroundColors.Holiday = clWindow;
    FBackgroundColors.Marked = clAqua;
    FBackgroundColors.Selected = clHighlight;
    FBackgroundColors.Standard = clWindow;
    FBackgroundColors.Today = clWindow;
    FBackgroundColors.Weekend = clWindow;

    FGermanState = gsNordrhein_Westfalen;
    FLatitude = static_cast<float>(StatePlaces[gsNordrhein_Westfalen].Latitude);
    FLongitude = static_cast<float>(StatePlaces[gsNordrhein_Westfalen].Longitude);

    FDrawStyle = cdsColorGrid;
    SetFixedCols(0);
    SetFixedRows(1);

    FCalendarOptions = TCalendarOptions::FromBits(0xEF);  // every option but coReadOnly

    FTextColors.Headers = clBtnText;
    FTextColors.Holiday = clRed;
    FTextColors.Marked = clWindowText;
    FTextColors.Selected = clHighlightText;
    FTextColors.Standard = clWindowText;
    FTextColors.Today = clBlue;
    FTextColors.Weekend = clMaroon;

    SetDefaultDrawing(true);
    resize(width(), 115);
    SetOptions({goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goDrawFocusSelected});
    SetRowCount(7);
    resize(192, height());

    FSelectedDate = LocalClock::Now();

    YearChange();
    CalcSeasonStarts();
    UpdateCalendar(0);
}

TVXCalendar::~TVXCalendar() = default;

// ---- the selected date ------------------------------------------------------------------------

int TVXCalendar::DateElement(int Index) const {
    std::uint16_t Y = 0, M = 0, D = 0;
    DateUtils::DecodeDate(FSelectedDate, Y, M, D);
    switch (Index) {
        case 1:
            return Y;
        case 2:
            return M;
        case 3:
            return D;
        default:
            return -1;
    }
}

void TVXCalendar::SetDateElement(int Index, int Value) {
    if (Value < 1) return;
    BeforeChange();  // before the checks: raised even when the write stops below

    std::uint16_t Y = 0, M = 0, D = 0;
    DateUtils::DecodeDate(FSelectedDate, Y, M, D);
    int NewYear = Y, NewMonth = M, NewDay = D;
    bool MonthChanged = false;
    bool YearChanged = false;
    switch (Index) {
        case 1:
            if (Value == Y) return;
            NewYear = Value;
            MonthChanged = true;
            YearChanged = true;
            break;
        case 2:
            if (Value > 12 || Value == M) return;
            NewMonth = Value;
            MonthChanged = true;
            break;
        case 3:
            if (Value > DaysInMonth() || Value == D) return;
            NewDay = Value;
            break;
        default:
            return;
    }

    // A date that does not exist (31 February) leaves SelectedDate as it is; the rest goes on.
    TDateTime Encoded = 0;
    const bool Exists = DateUtils::TryEncodeDate(NewYear, NewMonth, NewDay, Encoded);
    // A year without season days is refused before anything is stored: the error reaches the
    // caller and the date and the season starts stay as they were.
    if (Exists && YearChanged) (void)Seasons::SeasonDaysOf(NewYear, LocalClock::ZoneBias());
    if (Exists) FSelectedDate = Encoded + LocalClock::CurrentTime();

    FCalendarOptions.Exclude(coUseCurrentDate);
    UpdateCalendar(0);
    Change();
    if (MonthChanged) MonthChange();
    if (YearChanged) YearChange();
}

void TVXCalendar::SetSelectedDate(TDateTime Value) {
    if (std::floor(Value) == std::floor(FSelectedDate)) return;
    BeforeChange();

    // A date-time that does not decode (NaN, an infinity, outside years 1..9999) is refused
    // with the library's error before it is stored, so the calendar stays as it was.
    std::uint16_t Y = 0, M = 0, D = 0;
    DateUtils::DecodeDate(Value, Y, M, D);
    const bool MonthChanged = M != Month();
    const bool YearChanged = Y != Year();
    FSelectedDate = Value;

    UpdateCalendar(0);
    Change();
    if (MonthChanged) MonthChange();
    if (YearChanged) YearChange();
}

void TVXCalendar::ChangeMonth(int Delta) {
    BeforeChange();
    try {
        std::uint16_t Y = 0, M = 0, Wanted = 0;
        DateUtils::DecodeDate(FSelectedDate, Y, M, Wanted);
        const int Edge = Delta > 0 ? VXUtils::DaysOfMonth(Y, M) : 1;
        std::uint16_t Y2 = 0, M2 = 0, D2 = 0;
        DateUtils::DecodeDate(DateUtils::EncodeDate(Y, M, Edge) + Delta, Y2, M2, D2);
        const int Length = VXUtils::DaysOfMonth(Y2, M2);
        const int NewDay = Wanted < Length ? Wanted : Length;
        SetSelectedDate(DateUtils::EncodeDate(Y2, M2, NewDay) + LocalClock::CurrentTime());
        MonthChange();
    } catch (const std::exception&) {
        // A month change that cannot be made is simply not made.
    }
}

int TVXCalendar::DaysInMonth() const { return VXUtils::DaysOfMonth(Year(), Month()); }

// ---- properties --------------------------------------------------------------------------------

void TVXCalendar::SetStartOfWeek(TDayOfWeek Value) {
    if (Value == FStartOfWeek) return;
    FStartOfWeek = Value;
    UpdateCalendar(0);
}

void TVXCalendar::SetSaturdayAsSunday(bool Value) {
    if (Value == FSaturdayAsSunday) return;
    FSaturdayAsSunday = Value;
    update();
}

void TVXCalendar::SetDrawStyle(TCalendarDrawStyle Value) {
    if (Value == FDrawStyle) return;
    FDrawStyle = Value;
    SetDefaultDrawing(FDrawStyle != cdsButtons);
    update();
}

void TVXCalendar::SetCalendarOptions(TCalendarOptions Value) {
    if (Value == FCalendarOptions) return;
    if (Value.Contains(coUseCurrentDate) && !FCalendarOptions.Contains(coUseCurrentDate))
        FSelectedDate = LocalClock::Now();
    TGridOptions Grid = Options();
    if (Value.Contains(coGridLines) && !FCalendarOptions.Contains(coGridLines)) {
        Grid.Include(goVertLine);
        Grid.Include(goHorzLine);
    } else if (!Value.Contains(coGridLines) && FCalendarOptions.Contains(coGridLines)) {
        Grid.Exclude(goVertLine);
        Grid.Exclude(goHorzLine);
    }
    SetOptions(Grid);
    FCalendarOptions = Value;
    UpdateCalendar(0);
    repaint();
}

void TVXCalendar::SetGermanState(TGermanState Value) {
    if (Value == FGermanState) return;
    BeforeChange();
    FGermanState = Value;
    if (Value == gsNone) {
        SetLatitude(-1);
        SetLongitude(-1);
    } else if (Value < gsNone) {
        SetLatitude(static_cast<float>(StatePlaces[Value].Latitude));
        SetLongitude(static_cast<float>(StatePlaces[Value].Longitude));
    }
    UpdateCalendar(0);
    Change();
}

void TVXCalendar::SetLatitude(float Value) {
    if (Value == FLatitude) return;
    FLatitude = Value;
    UpdateCalendar(0);
}

void TVXCalendar::SetLongitude(float Value) {
    if (Value == FLongitude) return;
    FLongitude = Value;
    UpdateCalendar(0);
}

void TVXCalendar::SetBackgroundColors(const TCalendarColors& Value) {
    FBackgroundColors = Value;
    update();
}

void TVXCalendar::SetTextColors(const TCalendarColors& Value) {
    FTextColors = Value;
    update();
}

bool TVXCalendar::Marked(int Day) const {
    return Day >= 1 && Day <= 31 && FMarked[static_cast<std::size_t>(Day)];
}

void TVXCalendar::SetMarked(int Day, bool Value) {
    if (Day < 1 || Day > 31) return;  // only the days of a month have a mark
    FMarked[static_cast<std::size_t>(Day)] = Value;
    update();
}

QString TVXCalendar::DayHint(int Day) const {
    return Day >= 1 && Day <= 31 ? FDayHints[static_cast<std::size_t>(Day)] : QString();
}

void TVXCalendar::SetDayHint(int Day, const QString& Text) {
    if (Day < 1 || Day > 31) return;
    FDayHints[static_cast<std::size_t>(Day)] = Text;
}

void TVXCalendar::ClearDayHints() {
    for (QString& Hint : FDayHints) Hint.clear();
}

// ---- notification steps -------------------------------------------------------------------------

void TVXCalendar::BeforeChange() {
    if (OnBeforeChange) OnBeforeChange(this);
}

void TVXCalendar::Change() {
    VXCalAccessible::SelectedDateChanged(this);
    if (OnChange) OnChange(this);
}

// The day codes of the new month were computed by the UpdateCalendar that ran before this step.
void TVXCalendar::MonthChange() {
    if (FCalendarOptions.Contains(coAutoDeleteMarks))
        for (std::size_t k = 1; k <= 31; ++k) FMarked[k] = false;
    ClearDayHints();
    FMonthDays = static_cast<std::uint16_t>(DaysInMonth());
    if (OnMonthChange) OnMonthChange(this);
}

void TVXCalendar::YearChange() {
    ClearDayHints();
    CalcSeasonStarts();
    if (OnYearChange) OnYearChange(this);
}

// The whole days of the four turning points of the displayed year; the day codes follow them.
void TVXCalendar::CalcSeasonStarts() {
    FSeasonDays = Seasons::SeasonDaysOf(Year(), LocalClock::ZoneBias());
    CalcDayCodes(Year(), Month());
}

// ---- UpdateCalendar -----------------------------------------------------------------------------

void TVXCalendar::UpdateCalendar(double TimeOffset) {
    TUpdatingScope Scope(FUpdating);

    std::uint16_t Y = 0, M = 0, D = 0;
    DateUtils::DecodeDate(FSelectedDate, Y, M, D);

    FYearDay = static_cast<std::uint16_t>(VXUtils::DayOfYear(FSelectedDate));
    FWeekNumber = static_cast<std::uint16_t>(VXUtils::WeekOfYear(FSelectedDate));
    FMonthDays = static_cast<std::uint16_t>(DaysInMonth());
    FSeason = Seasons::SeasonOf(FSelectedDate, FSeasonDays);

    if (FCalendarOptions.Contains(coCalcHolidays)) {
        FHolidayCodes[0] = HolidayCodeFor(FGermanState, FSelectedDate);
        FHolidayName = QString::fromStdString(Holidays::HolidayName(FHolidayCodes[0]));
    } else {
        FHolidayName.clear();
    }
    CalcDayCodes(Y, M);

    FZodiacSign = Seasons::ZodiacSignOf(FSelectedDate);

    if (FCalendarOptions.Contains(coCalcAstroData)) {
        FAstroPending = TAstroRequest{TimeOffset, FSelectedDate, FLatitude, FLongitude};
        FEventsPending = FAstroPending;
        FMoonTrendPending = true;
        FMoonTrendDate = FSelectedDate;
    }

    // Grid layout: the column of day 1 follows from its weekday and the first column's.
    const int FirstWeekday = DateUtils::DayOfWeek(DateUtils::EncodeDate(Y, M, 1));
    FFirstDayOffset = 1 - ((FirstWeekday - static_cast<int>(FStartOfWeek) + 6) % 7);

    const int k = D - FFirstDayOffset;
    MoveCurrent(k % 7, k / 7 + 1);

    update();
}
