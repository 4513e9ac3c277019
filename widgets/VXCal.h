// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TVXCalendar: a month calendar on a 7x7 grid holding one selected date, with the derived
// values of that day (day of the year, ISO week, season, sun sign, German holidays and, on
// request, Moon and Sun data for the observer's place).

#include <QPalette>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "DateUtils.h"
#include "DayAstro.h"
#include "DrawGrid.h"
#include "Holidays.h"
#include "LocalDay.h"
#include "Seasons.h"

// A colour value: an RGB value 0x00RRGGBB, or, with the top bit set, a reference to a role of
// the widget's palette (the system colours), resolved when painting.
using TColor = std::uint32_t;

constexpr TColor RgbColor(int Red, int Green, int Blue) {
    return static_cast<TColor>((Red & 0xFF) << 16 | (Green & 0xFF) << 8 | (Blue & 0xFF));
}
constexpr TColor SystemColor(QPalette::ColorRole Role) {
    return 0x80000000u | static_cast<TColor>(Role);
}
constexpr bool IsSystemColor(TColor Color) { return (Color & 0x80000000u) != 0; }
QColor ColorToQColor(TColor Color, const QPalette& Palette);

inline constexpr TColor clBtnFace = SystemColor(QPalette::Button);
inline constexpr TColor clBtnText = SystemColor(QPalette::ButtonText);
inline constexpr TColor clWindow = SystemColor(QPalette::Base);
inline constexpr TColor clWindowText = SystemColor(QPalette::Text);
inline constexpr TColor clHighlight = SystemColor(QPalette::Highlight);
inline constexpr TColor clHighlightText = SystemColor(QPalette::HighlightedText);
inline constexpr TColor clAqua = RgbColor(0, 255, 255);
inline constexpr TColor clLime = RgbColor(0, 255, 0);
inline constexpr TColor clRed = RgbColor(255, 0, 0);
inline constexpr TColor clBlue = RgbColor(0, 0, 255);
inline constexpr TColor clMaroon = RgbColor(128, 0, 0);
inline constexpr TColor clGray = RgbColor(128, 128, 128);

enum TCalendarDrawStyle : std::uint8_t { cdsColorGrid, cdsMonoGrid, cdsButtons };

enum TCalendarOption : std::uint8_t {
    coAutoDeleteMarks,
    coCalcAstroData,
    coCalcHolidays,
    coGridLines,
    coReadOnly,
    coFrameSelection,
    coShowMarks,
    coUseCurrentDate,
};
// Bit n holds the option of ordinal n.
using TCalendarOptions = TSmallSet<TCalendarOption, std::uint8_t>;

enum TDayOfWeek : std::uint8_t {
    dowSunday,
    dowMonday,
    dowTuesday,
    dowWednesday,
    dowThursday,
    dowFriday,
    dowSaturday,
};

// TGermanState, the region of the regional holidays, is declared with the holiday rules.

// One colour per role; the members are plain fields.
struct TCalendarColors {
    TColor Headers = 0;
    TColor Holiday = 0;
    TColor Marked = 0;
    TColor Selected = 0;
    TColor Standard = 0;
    TColor Today = 0;
    TColor Weekend = 0;
    bool operator==(const TCalendarColors&) const = default;
};

class TVXCalendar : public TDrawGrid {
    Q_OBJECT

public:
    explicit TVXCalendar(QWidget* Parent = nullptr);
    ~TVXCalendar() override;

    // ---- the selected date ----
    // A Year write that would move the date into a year outside the season routine's
    // -1000..3000 throws E_OutOfAlgorithRange after OnBeforeChange, before anything is stored.
    int Year() const { return DateElement(1); }
    void SetYear(int Value) { SetDateElement(1, Value); }
    int Month() const { return DateElement(2); }
    void SetMonth(int Value) { SetDateElement(2, Value); }
    int Day() const { return DateElement(3); }
    void SetDay(int Value) { SetDateElement(3, Value); }
    TDateTime SelectedDate() const { return FSelectedDate; }
    // A date-time that does not decode (NaN, an infinity, outside years 1..9999) throws
    // DateUtils::EConvertError after OnBeforeChange, before anything is stored.
    void SetSelectedDate(TDateTime Value);

    // ---- published properties ----
    TDayOfWeek StartOfWeek() const { return FStartOfWeek; }
    void SetStartOfWeek(TDayOfWeek Value);
    bool SaturdayAsSunday() const { return FSaturdayAsSunday; }
    void SetSaturdayAsSunday(bool Value);
    TCalendarDrawStyle DrawStyle() const { return FDrawStyle; }
    void SetDrawStyle(TCalendarDrawStyle Value);
    TCalendarOptions CalendarOptions() const { return FCalendarOptions; }
    void SetCalendarOptions(TCalendarOptions Value);
    TGermanState GermanState() const { return FGermanState; }
    void SetGermanState(TGermanState Value);
    float Latitude() const { return FLatitude; }
    void SetLatitude(float Value);
    float Longitude() const { return FLongitude; }
    void SetLongitude(float Value);
    // The owned colour sets; members written through these references take effect at the next
    // paint, without any other side effect.
    TCalendarColors& BackgroundColors() { return FBackgroundColors; }
    const TCalendarColors& BackgroundColors() const { return FBackgroundColors; }
    void SetBackgroundColors(const TCalendarColors& Value);
    TCalendarColors& TextColors() { return FTextColors; }
    const TCalendarColors& TextColors() const { return FTextColors; }
    void SetTextColors(const TCalendarColors& Value);

    // ---- per-day marks of the displayed month, days 1..31 ----
    bool Marked(int Day) const;
    void SetMarked(int Day, bool Value);

    // ---- per-day tooltips of the displayed month, days 1..31 ----
    // The text shown when the pointer rests on a day's cell; empty: no tooltip. Every hint
    // is cleared by the month and year steps, so a hint never outlives its month.
    QString DayHint(int Day) const;
    void SetDayHint(int Day, const QString& Text);
    void ClearDayHints();

    // ---- operations ----
    // Number of days of the month of SelectedDate.
    virtual int DaysInMonth() const;
    // Recomputes the derived values of the selected day; TimeOffset (hours) makes the rise,
    // set and transit times those of the local day (DayModel's LocalDay.h) and moves the
    // instant of MoonIllumination.
    virtual void UpdateCalendar(double TimeOffset);
    // To the previous (-1) or next (+1) month, keeping the day where the month allows it.
    void ChangeMonth(int Delta);
    // Text of a cell: weekday names in row 0, day numbers in rows 1..6.
    QString CellText(int ACol, int ARow) const;
    // Holiday code of a date (0 none, 1..17 public holidays, negative observances) by the
    // season days of the displayed year; 0 for every date while coCalcHolidays is off.
    std::int32_t HolidayCodeFor(TGermanState State, TDateTime Date) const;
    // Easter Sunday of a Gregorian year (years from 1583): Holidays::EasterSunday.
    static TDateTime EasterSunday(int Year);
    // The trend of the Moon from the daily minima of the illuminated fraction of the day
    // before, the day and the day after: 0 low point, 1 rising, 2 high point, 3 falling
    // (DayAstro::MoonTrendOf).
    static std::uint8_t MoonTrendOf(long double Yesterday, long double Today, long double Tomorrow);

    // ---- derived values (read only) ----
    std::uint16_t YearDay() const { return FYearDay; }
    std::uint16_t WeekNumber() const { return FWeekNumber; }
    std::uint16_t MonthDays() const { return FMonthDays; }
    std::uint8_t Season() const { return FSeason; }
    std::uint8_t ZodiacSign() const { return FZodiacSign; }
    // Entry 0: the selected day's code, left as it was while coCalcHolidays is off. Entries
    // 1..31: the codes of the days of the displayed month (0 past its end, and all 0 while
    // coCalcHolidays is off), kept by UpdateCalendar and the year step.
    const std::array<std::int32_t, 32>& HolidayCodes() const { return FHolidayCodes; }
    const QString& HolidayName() const { return FHolidayName; }
    std::int32_t FirstDayOffset() const { return FFirstDayOffset; }
    bool Updating() const { return FUpdating; }
    // The day's astronomy is computed when first read after the UpdateCalendar that asked
    // for it, for the date, place and offset of that call: a form that writes the place
    // and the offset in several steps computes only the day it ends at.
    long double MoonDistance() const { return Astro(false).MoonDistance; }
    long double MoonIllumination() const { return Astro(false).MoonIllumination; }
    // Computed when first read after the UpdateCalendar that set it (nothing of the window
    // reads it, and it alone needs three days of hourly fractions).
    std::uint8_t MoonTrend() const;
    // The local day's events, in local time; NaN where the day has none (shown "-").
    TDateTime MoonRise() const { return Astro(true).MoonRise; }
    TDateTime MoonSet() const { return Astro(true).MoonSet; }
    TDateTime MoonTransit() const { return Astro(true).MoonTransit; }
    long double SunDistance() const { return Astro(false).SunDistance; }
    TDateTime SunRise() const { return Astro(true).SunRise; }
    TDateTime SunSet() const { return Astro(true).SunSet; }
    TDateTime SunTransit() const { return Astro(true).SunTransit; }
    std::int32_t SpringStart() const { return FSeasonDays.Spring; }
    std::int32_t SummerStart() const { return FSeasonDays.Summer; }
    std::int32_t AutumnStart() const { return FSeasonDays.Autumn; }
    std::int32_t WinterStart() const { return FSeasonDays.Winter; }

    // ---- events ----
    std::function<void(QObject* Sender)> OnBeforeChange;
    std::function<void(QObject* Sender)> OnChange;
    std::function<void(QObject* Sender)> OnMonthChange;
    std::function<void(QObject* Sender)> OnYearChange;

protected:
    // The four notification steps.
    virtual void BeforeChange();
    virtual void Change();
    virtual void MonthChange();
    virtual void YearChange();

    void PaintCell(int ACol, int ARow, TRect ARect, TGridDrawState AState) override;
    bool CanSelectCell(int ACol, int ARow) override;
    void Click() override;
    void KeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void SizeChanged(int ClientWidth, int ClientHeight) override;
    // Tooltip requests: the hint of the day under the pointer.
    bool event(QEvent* Event) override;
    // A push-button face, sunken when Pressed, drawn with the widget's style.
    void DrawButtonFrame(QPainter& Painter, const TRect& R, bool Pressed);

private:
    // What entries 1..31 of HolidayCodes were computed for.
    struct TDayCodesKey {
        int Year = 0, Month = 0;
        TGermanState State = gsNone;
        Seasons::TSeasonDays SeasonDays;
        bool operator==(const TDayCodesKey&) const = default;
    };

    int DateElement(int Index) const;
    void SetDateElement(int Index, int Value);
    void CalcSeasonStarts();
    // Entries 1..31 of HolidayCodes for the month of Year and Month.
    void CalcDayCodes(int Year, int Month);

    // Day astro data.
    struct TDayAstroValues {
        long double MoonDistance = 0, MoonIllumination = 0, SunDistance = 0;
        TDateTime MoonRise = 0, MoonSet = 0, MoonTransit = 0;
        TDateTime SunRise = 0, SunSet = 0, SunTransit = 0;
    };
    // What an UpdateCalendar asked the astronomy for.
    struct TAstroRequest {
        double TimeOffset = 0;
        TDateTime Date = 0;
        float Latitude = 0, Longitude = 0;
    };
    // The values of the last request, computed first where they are still pending: the
    // distances and the fraction, and with Events the six times of the place too.
    const TDayAstroValues& Astro(bool Events) const;
    void CalcMoonData(const TAstroRequest& Request) const;
    void CalcSunData(const TAstroRequest& Request) const;
    void CalcEvents(const TAstroRequest& Request) const;

    // The day number shown in a cell of rows 1..6; 0 for the weekday row and the empty cells.
    int DayAt(int ACol, int ARow) const;
    bool IsWeekendColumn(int ACol) const;

    // The steps of PaintCell (VXCalPaint.cpp).
    struct TCellPaint;
    void UseRole(TColor TCalendarColors::*Role);
    void PaintButtonFace(TCellPaint& Cell, int ARow);
    void PaintSelection(TCellPaint& Cell);
    void ApplyDayRoles(TCellPaint& Cell);
    void DrawCellText(const TCellPaint& Cell);

    TCalendarColors FBackgroundColors;
    TGermanState FGermanState = gsNordrhein_Westfalen;
    TCalendarOptions FCalendarOptions;
    TDateTime FSelectedDate = 0;
    std::uint16_t FYearDay = 0;
    std::uint16_t FMonthDays = 0;
    TCalendarDrawStyle FDrawStyle = cdsColorGrid;
    QString FHolidayName;
    std::array<std::int32_t, 32> FHolidayCodes{};
    float FLongitude = 0;
    float FLatitude = 0;
    std::array<bool, 32> FMarked{};
    std::array<QString, 32> FDayHints;
    std::int32_t FFirstDayOffset = 0;
    mutable TDayAstroValues FAstro;
    mutable std::optional<TAstroRequest> FAstroPending, FEventsPending;
    mutable std::uint8_t FMoonTrend = 0;
    // The SelectedDate of the last astronomy, whose trend FMoonTrend does not hold yet.
    mutable bool FMoonTrendPending = false;
    TDateTime FMoonTrendDate = 0;
    bool FSaturdayAsSunday = false;
    std::uint8_t FSeason = 0;
    // The whole days of the turning points of the displayed year (Spring-, Summer-,
    // Autumn- and WinterStart).
    Seasons::TSeasonDays FSeasonDays;
    TDayOfWeek FStartOfWeek = dowSunday;
    TCalendarColors FTextColors;
    bool FUpdating = false;
    std::uint16_t FWeekNumber = 0;
    std::uint8_t FZodiacSign = 0;

    std::optional<TDayCodesKey> FDayCodesKey;  // none while entries 1..31 are all 0
    mutable DayAstro::TDayAstroCache FDayAstro;
    mutable DayModel::TEventCache FEvents;
};
