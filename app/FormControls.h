// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The few kinds of control the window is built from, each made with its design settings in
// one call, so that every label, list and box of the form looks the same.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

class QCheckBox;
class QLabel;
class QListWidget;
class QWidget;
class TImage;

namespace FormControls {

// The window's face, "MS Sans Serif", at a pixel size. That face is rarely installed; the
// first call registers metric-compatible substitutes (Liberation Sans first), so the
// layout made for it keeps its widths, and the font asks for the first of them installed.
QFont UiFont(int PixelSize = 11, bool Bold = false);

// A transparent label at X, Y that sizes itself to its text, white bold 11 px unless told
// otherwise.
QLabel* MakeLabel(QWidget* Parent, const char* Name, int X, int Y, const QString& Text,
                  bool Bold = true, const QColor& Color = Qt::white, int PixelSize = 11);

// Sets a self-sizing label's text and sizes it to the text: a left-aligned label keeps its
// left edge, a right-aligned one its right edge.
void SetCaption(QLabel* Label, const QString& Text);

// Sets a label's text colour.
void SetTextColor(QLabel* Label, const QColor& Color);

// A single-selection list of the window's face, entries 13 pixels high, no entry selected.
QListWidget* MakeList(QWidget* Parent, const char* Name, const QRect& Geometry,
                      const QStringList& Entries);

// Selects Row of List from code: the list's own handler does not run, and the row is
// scrolled into view.
void SelectRow(QListWidget* List, int Row);

// A check box with a black background and white bold text, unchecked.
QCheckBox* MakeCheckBox(QWidget* Parent, const char* Name, const QRect& Geometry,
                        const QString& Text);

// A picture control showing the compiled picture PictureName (empty: none, a transparent
// hot area), stretched to Geometry when Stretch is set. While a TDeferredPictures is in force
// the picture comes with its Finish.
TImage* MakePicture(QWidget* Parent, const char* Name, const QRect& Geometry,
                    const QString& PictureName, bool Stretch = false);

// The same, hidden, its picture read when it is first shown.
TImage* MakeHiddenPicture(QWidget* Parent, const char* Name, const QRect& Geometry,
                          const QString& PictureName);

}  // namespace FormControls
