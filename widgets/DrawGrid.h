// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small grid widget in the manner of a classic draw grid: a fixed number of equal cells,
// fixed rows and columns at the top and left, grid lines in the gaps, one current cell, and
// per-cell painting left to a derived class. No scrolling: every cell is always in view.

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>

class QPainter;

// A rectangle the way the classic drawing calls take it: right and bottom are exclusive.
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    // Grows the rectangle by Dx on the left and right and by Dy on the top and bottom
    // (negative values shrink it).
    void Inflate(int Dx, int Dy) {
        Left -= Dx;
        Right += Dx;
        Top -= Dy;
        Bottom += Dy;
    }
    bool operator==(const TRect&) const = default;
};

// A set of small enumerators held as bits, with the members the component conventions ask for.
template <typename TEnum, typename TBits = std::uint8_t>
class TSmallSet {
public:
    constexpr TSmallSet() = default;
    constexpr TSmallSet(std::initializer_list<TEnum> Items) {
        for (TEnum Item : Items) Include(Item);
    }
    static constexpr TSmallSet FromBits(TBits Bits) {
        TSmallSet Result;
        Result.FBits = Bits;
        return Result;
    }
    constexpr TBits Bits() const { return FBits; }
    constexpr bool Contains(TEnum Item) const { return (FBits & Mask(Item)) != 0; }
    constexpr void Include(TEnum Item) { FBits = static_cast<TBits>(FBits | Mask(Item)); }
    constexpr void Exclude(TEnum Item) { FBits = static_cast<TBits>(FBits & ~Mask(Item)); }
    constexpr bool operator==(const TSmallSet&) const = default;

private:
    static constexpr TBits Mask(TEnum Item) {
        return static_cast<TBits>(TBits{1} << static_cast<unsigned>(Item));
    }
    TBits FBits = 0;
};

enum TGridOption : std::uint8_t {
    goFixedVertLine,      // vertical lines between fixed cells
    goFixedHorzLine,      // horizontal lines between fixed cells
    goVertLine,           // vertical lines between normal cells
    goHorzLine,           // horizontal lines between normal cells
    goDrawFocusSelected,  // the current cell keeps the highlight colours while focused
};
using TGridOptions = TSmallSet<TGridOption>;

enum TGridDrawStateItem : std::uint8_t { gdSelected, gdFocused, gdFixed };
using TGridDrawState = TSmallSet<TGridDrawStateItem>;

// A text and the font to draw it in, fitted to a width in pixels: the font made smaller, a
// pixel at a time down to three quarters of its size (and never below
// MinFittedPixelSize), and only where that is not enough the text elided at its end.
inline constexpr int MinFittedPixelSize = 7;
struct TFittedText {
    QFont Font;
    QString Text;
};
TFittedText FitTextToWidth(const QFont& Font, const QString& Text, int Width);

// The drawing surface handed to the cell painting: a painter plus the current brush, font and
// pen, kept from one drawing call to the next as a device context would keep them.
class TGridCanvas {
public:
    TGridCanvas(QPainter& Painter, const QFont& Font);

    QPainter& Painter() { return FPainter; }

    QColor BrushColor;
    bool BrushClear = false;
    QColor FontColor;
    bool FontBold = false;
    QColor PenColor;
    int PenWidth = 1;

    // Fills R with the brush colour.
    void FillRect(const TRect& R);
    // Outline with the pen, interior with the brush (unless clear). As with the classic call the
    // outline runs through the pixel centres of Left/Top and Right-1/Bottom-1; a wider pen
    // spreads its extra width outward first, so a 2-pixel pen covers Left-1..Left and
    // Right-2..Right-1.
    void Rectangle(const TRect& R);
    // One line of text, centred both ways in R, no mnemonic processing, in the font colour.
    // A text wider than R less TextMargin on each side is fitted to that room
    // (FitTextToWidth), so that it never runs into the cells beside it.
    static constexpr int TextMargin = 2;
    void DrawCenteredText(const TRect& R, const QString& Text);

private:
    QPainter& FPainter;
    QFont FBaseFont;
};

class TDrawGrid : public QFrame {
    Q_OBJECT

public:
    explicit TDrawGrid(QWidget* Parent = nullptr);

    int ColCount() const { return FColCount; }
    void SetColCount(int Value);
    int RowCount() const { return FRowCount; }
    void SetRowCount(int Value);
    int FixedCols() const { return FFixedCols; }
    void SetFixedCols(int Value);
    int FixedRows() const { return FFixedRows; }
    void SetFixedRows(int Value);
    int DefaultColWidth() const { return FDefaultColWidth; }
    void SetDefaultColWidth(int Value);
    int DefaultRowHeight() const { return FDefaultRowHeight; }
    void SetDefaultRowHeight(int Value);
    int GridLineWidth() const { return FGridLineWidth; }
    void SetGridLineWidth(int Value);
    TGridOptions Options() const { return FOptions; }
    void SetOptions(TGridOptions Value);
    bool DefaultDrawing() const { return FDefaultDrawing; }
    void SetDefaultDrawing(bool Value);

    // The current cell.
    int Col() const { return FCol; }
    int Row() const { return FRow; }
    // Makes (ACol, ARow) current if CanSelectCell allows it; no click notification, no
    // scrolling. Returns whether the cell is now current.
    bool MoveCurrent(int ACol, int ARow);

    // Where a cell lies inside the widget (right and bottom exclusive).
    TRect CellRect(int ACol, int ARow) const;
    // The cell under a point of the widget, or false when the point hits no cell.
    bool CellAt(int X, int Y, int& ACol, int& ARow) const;

    std::function<void(QObject* Sender)> OnClick;

protected:
    // Paints one cell on Canvas(); called after the default drawing has filled it.
    virtual void PaintCell(int ACol, int ARow, TRect ARect, TGridDrawState AState);
    // May the cell become current?
    virtual bool CanSelectCell(int ACol, int ARow);
    // Raised after a keyboard move of the current cell and at the release of a mouse press
    // in a normal cell; raises OnClick.
    virtual void Click();
    // Key-down handling; a handled key is set to 0. The grid's own handling moves the current
    // cell with the arrow keys.
    virtual void KeyDown(int& Key, Qt::KeyboardModifiers Shift);
    // Size-change notification with the new client size.
    virtual void SizeChanged(int ClientWidth, int ClientHeight);

    // The drawing surface; valid only while a cell is being painted.
    TGridCanvas& Canvas() { return *FCanvas; }

    void paintEvent(QPaintEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    int ColGap() const;
    int RowGap() const;
    // Moves the current cell as the user asked (subject to CanSelectCell), then clicks.
    void FocusCell(int ACol, int ARow);
    // The steps of painting.
    void PaintGridLines(QPainter& Painter);
    void PaintOneCell(QPainter& Painter, TGridCanvas& CanvasState, int ACol, int ARow,
                      bool Focused);
    TGridDrawState CellState(int ACol, int ARow, bool Focused) const;
    void PaintDefaultCell(TGridCanvas& CanvasState, const TRect& R, TGridDrawState State);
    void PaintRaisedEdge(QPainter& Painter, const TRect& R);
    void PaintFocusMark(QPainter& Painter, const TRect& R, const QColor& Background);

    int FColCount = 5;
    int FRowCount = 5;
    int FFixedCols = 1;
    int FFixedRows = 1;
    int FDefaultColWidth = 64;
    int FDefaultRowHeight = 24;
    int FGridLineWidth = 1;
    TGridOptions FOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine};
    bool FDefaultDrawing = true;
    int FCol = 1;
    int FRow = 1;
    bool FSelecting = false;
    TGridCanvas* FCanvas = nullptr;
};
