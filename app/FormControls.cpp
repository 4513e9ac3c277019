// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormControls.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include "AssetIcons.h"
#include "DeferredPictures.h"
#include "Image.h"
#include "SpokenText.h"

namespace FormControls {

namespace {

constexpr int ListEntryHeight = 13;

// Entries of a fixed height, as the window's lists are laid out for.
class TFixedHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
        QSize Size = QStyledItemDelegate::sizeHint(Option, Index);
        Size.setHeight(ListEntryHeight);
        return Size;
    }
};

void RegisterSubstitutes() {
    static const bool Done = [] {
        // Arial's metrics are Liberation Sans's and Arimo's, and every Windows has it; Segoe
        // UI and DejaVu Sans are the last resorts, wider.
        QFont::insertSubstitutions(
            QStringLiteral("MS Sans Serif"),
            {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
             QStringLiteral("Segoe UI"), QStringLiteral("DejaVu Sans")});
        return true;
    }();
    (void)Done;
}

// The family the window asks for: the first substitute installed, by its name. Windows has an
// "MS Sans Serif" of its own, a bitmap face in a few fixed sizes without a bold one, that the
// font database takes before any substitute; elsewhere a family that is not installed costs
// the database a search of fontconfig's fallbacks for it on each first use (1.5 ms before the
// first frame). Without any substitute installed the name stays, and the platform chooses.
QString WindowFamily() {
    static QString Found;  // kept once found: fonts are not removed while the program runs
    if (!Found.isEmpty()) return Found;
    RegisterSubstitutes();
    const QStringList Installed = QFontDatabase::families();
    for (const QString& Family : QFont::substitutes(QStringLiteral("MS Sans Serif")))
        if (Installed.contains(Family, Qt::CaseInsensitive)) return Found = Family;
    return QStringLiteral("MS Sans Serif");
}

}  // namespace

QFont UiFont(int PixelSize, bool Bold) {
    QFont Font(WindowFamily());
#ifdef _WIN32
    // Hinted only vertically, as Linux's fonts usually are: Windows then lays the text out
    // with DirectWrite's fractional advances instead of GDI's whole pixels per letter, which
    // widen an 11-pixel line by a few pixels, past the edges the layout keeps.
    Font.setHintingPreference(QFont::PreferVerticalHinting);
#endif
    Font.setPixelSize(PixelSize);
    Font.setBold(Bold);
    return Font;
}

QLabel* MakeLabel(QWidget* Parent, const char* Name, int X, int Y, const QString& Text, bool Bold,
                  const QColor& Color, int PixelSize) {
    auto* Label = new QLabel(Parent);
    Label->setObjectName(QString::fromLatin1(Name));
    Label->setFont(UiFont(PixelSize, Bold));
    Label->setAutoFillBackground(false);
    Label->setAttribute(Qt::WA_TranslucentBackground);
    Label->setTextFormat(Qt::PlainText);
    Label->setContentsMargins(0, 0, 0, 0);
    Label->setMargin(0);
    Label->move(X, Y);
    SetTextColor(Label, Color);
    SetCaption(Label, Text);
    return Label;
}

void SetCaption(QLabel* Label, const QString& Text) {
    const QRect Old = Label->geometry();
    Label->setText(Text);
    Label->adjustSize();
    if (Label->alignment() & Qt::AlignRight) Label->move(Old.right() + 1 - Label->width(), Old.y());
    SpokenText::TextChanged(Label);
}

void SetTextColor(QLabel* Label, const QColor& Color) {
    QPalette Palette = Label->palette();
    Palette.setColor(QPalette::WindowText, Color);
    Label->setPalette(Palette);
}

QListWidget* MakeList(QWidget* Parent, const char* Name, const QRect& Geometry,
                      const QStringList& Entries) {
    auto* List = new QListWidget(Parent);
    List->setObjectName(QString::fromLatin1(Name));
    List->setFont(UiFont());
    List->setGeometry(Geometry);
    List->setSelectionMode(QAbstractItemView::SingleSelection);
    List->setUniformItemSizes(true);
    List->setItemDelegate(new TFixedHeightDelegate(List));
    List->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List->addItems(Entries);
    return List;
}

void SelectRow(QListWidget* List, int Row) {
    const QSignalBlocker Blocker(List);
    List->setCurrentRow(Row);
    if (QListWidgetItem* Item = List->item(Row)) List->scrollToItem(Item);
}

QCheckBox* MakeCheckBox(QWidget* Parent, const char* Name, const QRect& Geometry,
                        const QString& Text) {
    auto* Box = new QCheckBox(Text, Parent);
    Box->setObjectName(QString::fromLatin1(Name));
    Box->setFont(UiFont(11, true));
    Box->setGeometry(Geometry);
    QPalette Palette = Box->palette();
    Palette.setColor(QPalette::Window, Qt::black);
    Palette.setColor(QPalette::WindowText, Qt::white);
    Box->setPalette(Palette);
    // A button fills with its Button role unless told otherwise.
    Box->setBackgroundRole(QPalette::Window);
    Box->setAutoFillBackground(true);
    return Box;
}

TImage* MakePicture(QWidget* Parent, const char* Name, const QRect& Geometry,
                    const QString& PictureName, bool Stretch) {
    auto* Picture = new TImage(Parent);
    Picture->setObjectName(QString::fromLatin1(Name));
    Picture->setGeometry(Geometry);
    Picture->SetStretch(Stretch);
    if (PictureName.isEmpty()) return Picture;  // a hot area, or a picture read later
    if (TDeferredPictures* Deferred = TDeferredPictures::Current())
        Deferred->Request(Picture, PictureName);
    else
        Picture->SetPicture(QPixmap::fromImage(SelvaneAssets::DecodePicture(PictureName)));
    return Picture;
}

TImage* MakeHiddenPicture(QWidget* Parent, const char* Name, const QRect& Geometry,
                          const QString& PictureName) {
    TImage* Picture = MakePicture(Parent, Name, Geometry, QString());
    Picture->hide();
    Picture->SetPictureWhenShown(
        [PictureName] { return QPixmap::fromImage(SelvaneAssets::DecodePicture(PictureName)); });
    return Picture;
}

}  // namespace FormControls
