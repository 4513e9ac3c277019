// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The world map's pictures above the map itself: the chosen place's marker, a 4 x 4 dot
// that blinks, with four short bars creeping outward from it on a timer of their own; and
// the pointer's cross-hair, four lines across the map that leave an open square around the
// point under the pointer. Points are pixels of the map, one pixel a degree.

#include <QObject>
#include <QString>

class QWidget;
class TImage;
class TTimer;

class TMapMarker : public QObject {
public:
    // The pictures on the map's panel, above what it holds already and in this order: the
    // dot, the four cross-hair lines (hidden), the four bars; and the bars' timer,
    // "Timerprickrorlig", 100 ms, running. The timer's handler is the owner's to set.
    explicit TMapMarker(QWidget* Panel);

    TTimer* CreepTimer() const { return CreepTimer_; }

    // Centres the dot on the pixel corner (X, Y), puts each bar back against it and shows it.
    void Place(int X, int Y);
    bool Shown() const;
    void Show();
    void Hide();
    // Each bar back against the dot, on its middle rows or columns.
    void PutPiecesBack();
    // One step of the bars: each one pixel further out, after being put back first when it
    // has gone past its limit.
    void Creep();

    // The cross-hair around the point (X, Y), and its end.
    void ShowCrossHair(int X, int Y);
    void HideCrossHair();

private:
    TImage* Dot_ = nullptr;  // prick
    TImage *Left_ = nullptr, *Right_ = nullptr, *Up_ = nullptr, *Down_ = nullptr;
    TImage *Above_ = nullptr, *Below_ = nullptr, *Before_ = nullptr, *After_ = nullptr;
    TTimer* CreepTimer_ = nullptr;
};
