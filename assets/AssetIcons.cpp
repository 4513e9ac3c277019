// SPDX-License-Identifier: GPL-3.0-or-later
#include "AssetIcons.h"

#include <QFile>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <memory>
#include <utility>

namespace SelvaneAssets {

namespace {

constexpr int IconSizes[] = {16, 32, 48, 64, 128, 256};

// An icon set whose pictures are decoded when one is first asked for: a tray icon is made
// and handed round at start-up, and drawn only after the first frame. Copies share the
// decoded pictures, so each is decoded once.
class TDecodedOnUseEngine : public QIconEngine {
public:
    // Pictures: the set's picture names, none missing.
    explicit TDecodedOnUseEngine(QStringList Pictures) : Set_(std::make_shared<TSet>()) {
        Set_->ToDecode = std::move(Pictures);
    }

    QIconEngine* clone() const override { return new TDecodedOnUseEngine(*this); }
    QString key() const override { return QStringLiteral("SelvaneDecodedOnUse"); }
    // Made only for a set that has pictures; asking must not decode them.
    bool isNull() override { return false; }

    void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode,
               QIcon::State State) override {
        Decoded().paint(Painter, Rect, Qt::AlignCenter, Mode, State);
    }
    QPixmap pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override {
        return Decoded().pixmap(Size, 1.0, Mode, State);
    }
    QPixmap scaledPixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State,
                         qreal Scale) override {
        // Size is in device pixels here; QIcon takes logical ones with their ratio.
        return Decoded().pixmap(Size / Scale, Scale, Mode, State);
    }
    QSize actualSize(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override {
        return Decoded().actualSize(Size, Mode, State);
    }
    QList<QSize> availableSizes(QIcon::Mode Mode, QIcon::State State) override {
        return Decoded().availableSizes(Mode, State);
    }

private:
    struct TSet {
        QStringList ToDecode;
        QIcon Pictures;
    };

    const QIcon& Decoded() const {
        // Each size decoded as DecodePicture does: QIcon::addFile reads its files at once
        // too, but through a reader that guesses.
        for (const QString& Picture : std::exchange(Set_->ToDecode, {}))
            Set_->Pictures.addPixmap(QPixmap::fromImage(DecodePicture(Picture)));
        return Set_->Pictures;
    }

    std::shared_ptr<TSet> Set_;
};

}  // namespace

QString PicturePath(const QString& Name) { return QStringLiteral(":/assets/%1.png").arg(Name); }

QImage DecodePicture(const QString& Name) {
    // Every compiled picture is a PNG: Qt's own reader of the format reads it. A reader
    // left to guess would first load every image-format plugin installed to ask it.
    QImageReader Reader(PicturePath(Name), "png");
    Reader.setAutoDetectImageFormat(false);
    return Reader.read();
}

QIcon IconSet(const QString& Name) {
    // Whether a picture is there is known without decoding it.
    QStringList Pictures;
    for (int Size : IconSizes) {
        const QString Picture = QStringLiteral("%1-%2").arg(Name).arg(Size);
        if (QFile::exists(PicturePath(Picture))) Pictures << Picture;
    }
    return Pictures.isEmpty() ? QIcon() : QIcon(new TDecodedOnUseEngine(std::move(Pictures)));
}

}  // namespace SelvaneAssets
