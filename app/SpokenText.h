// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts that screen readers ask for when they read a control, computed at that moment
// from what the control shows: a read-out is said with its caption as one thing ("Moon
// rise, 14:04:06"), a picture by what it shows.

#include <QAccessible>
#include <QString>
#include <functional>

class QLabel;
class QWidget;

namespace SpokenText {

// Value says Caption and the label's text: "Caption, text", kept so by TextChanged. A
// caption label becomes the label of Value (its buddy) for screen readers.
void NameReadOut(QLabel* Value, const QString& Caption, QLabel* CaptionLabel = nullptr);
// A label's text changed (FormControls::SetCaption tells).
void TextChanged(QLabel* Label);
// Widget is said as Role with Name, and the description Describe gives when asked.
void Describe(QWidget* Widget, QAccessible::Role Role, const QString& Name,
              std::function<QString()> Describe);
// Tells screen readers that what Describe gives for Widget changed.
void DescriptionChanged(QWidget* Widget);

}  // namespace SpokenText
