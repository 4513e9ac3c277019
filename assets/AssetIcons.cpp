// SPDX-License-Identifier: GPL-3.0-or-later
#include "AssetIcons.h"

#include <QFile>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <memory>

namespace SelvaneAssets {

namespace {

constexpr int IconSizes[] = {16, 32, 48, 64, 128, 256};

QString SizePicture(const QString& Name, int Size) {
    return QStringLiteral("%1-%2").arg(Name).arg(Size);
}

// An icon set whose pictures are decoded when one is first asked for: a tray icon is made
// and handed round at start-up, and drawn only after the first frame. Copies share the
// decoded pictures, so each is decoded once.
class TDecodedOnUseEngine : public QIconEngine {
public:
    explicit TDecodedOnUseEngine(QString Name) : Set_(std::make_shared<TSet>()) {
        Set_->Name = std::move(Name);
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
        QString Name;
        QIcon Pictures;
        bool Done = false;
    };

    const QIcon& Decoded() const {
        if (!Set_->Done) {
            Set_->Done = true;
            // Each size decoded as DecodePicture does: QIcon::addFile reads its files at
            // once too, but through a reader that guesses.
            for (int Size : IconSizes)
                if (QFile::exists(PicturePath(SizePicture(Set_->Name, Size))))
                    Set_->Pictures.addPixmap(
                        QPixmap::fromImage(DecodePicture(SizePicture(Set_->Name, Size))));
        }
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
    for (int Size : IconSizes)
        if (QFile::exists(PicturePath(SizePicture(Name, Size))))
            return QIcon(new TDecodedOnUseEngine(Name));
    return QIcon();
}

}  // namespace SelvaneAssets
