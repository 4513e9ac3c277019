// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fonts the widget and window tests draw with, where the platform's font database does
// not find them by itself: the offscreen platform of Qt for Windows reads only the fonts
// Windows has installed, which under Wine are neither DejaVu Sans nor Liberation Sans. The
// test programs register every font file below $SELVANE_TEST_FONTS (the Windows stage of
// the tests gives Debian's font folder); without the variable nothing changes.

#include <QDirIterator>
#include <QFontDatabase>
#include <QString>

namespace TestFonts {

// Call once the application object exists. Returns how many font files were registered.
inline int RegisterFromEnvironment() {
    const QString Folder = qEnvironmentVariable("SELVANE_TEST_FONTS");
    if (Folder.isEmpty()) return 0;
    int Count = 0;
    QDirIterator Files(Folder, {QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (Files.hasNext())
        if (QFontDatabase::addApplicationFont(Files.next()) >= 0) ++Count;
    return Count;
}

}  // namespace TestFonts
