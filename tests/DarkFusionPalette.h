// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A dark colour scheme for the tests: the dark Fusion palette as programs commonly set it.

#include <QColor>
#include <QPalette>

// Builds a palette from three base colours plus white, black and red, and returns it by value
// without applying it to anything. Each role is set without a colour group, so active, inactive
// and disabled widgets get the same colour.
inline QPalette DarkFusionPalette() {
    QPalette Dark;
    const QColor Window(53, 53, 53), Base(42, 42, 42), Highlight(42, 130, 218);
    Dark.setColor(QPalette::Window, Window);
    Dark.setColor(QPalette::WindowText, Qt::white);
    Dark.setColor(QPalette::Base, Base);
    Dark.setColor(QPalette::AlternateBase, Window);
    Dark.setColor(QPalette::ToolTipBase, Qt::white);
    Dark.setColor(QPalette::ToolTipText, Qt::white);
    Dark.setColor(QPalette::Text, Qt::white);
    Dark.setColor(QPalette::Button, Window);
    Dark.setColor(QPalette::ButtonText, Qt::white);
    Dark.setColor(QPalette::BrightText, Qt::red);
    Dark.setColor(QPalette::Link, Highlight);
    Dark.setColor(QPalette::Highlight, Highlight);
    Dark.setColor(QPalette::HighlightedText, Qt::black);
    // The bevel shades follow from the window's grey of 53, so they change with it: about 79 for
    // Light, 66 for Midlight, 35 for Mid and 26 for Dark.
    Dark.setColor(QPalette::Light, Window.lighter(150));
    Dark.setColor(QPalette::Midlight, Window.lighter(125));
    Dark.setColor(QPalette::Mid, Window.darker(150));
    Dark.setColor(QPalette::Dark, Window.darker(200));
    Dark.setColor(QPalette::Shadow, Qt::black);
    return Dark;
}
