// SPDX-License-Identifier: GPL-3.0-or-later
#include "GroupBoxStyle.h"

#include <qdrawutil.h>

#include <QApplication>
#include <QGroupBox>
#include <QImageReader>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>

namespace {

class TFusionGroupBoxStyle : public QProxyStyle {
public:
    TFusionGroupBoxStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement Element, const QStyleOption* Option, QPainter* Painter,
                       const QWidget* Widget) const override {
        if (Element != PE_FrameGroupBox) {
            QProxyStyle::drawPrimitive(Element, Option, Painter, Widget);
            return;
        }
        // Placed as Fusion places it (Qt 6, qfusionstyle.cpp): below the title, or 3 pixels
        // down for a box without title and check box.
        constexpr int TopGap = 3;
        const auto* Box = qobject_cast<const QGroupBox*>(Widget);
        const int Top =
            Box && !Box->isCheckable() && Box->title().isEmpty()
                ? TopGap
                : std::max(pixelMetric(PM_ExclusiveIndicatorHeight), Option->fontMetrics.height()) +
                      TopGap;
        qDrawBorderPixmap(Painter, Option->rect.adjusted(0, Top, 0, 0), QMargins(6, 6, 6, 6),
                          Frame());
    }

private:
    const QPixmap& Frame() const {
        if (Frame_.isNull()) {
            QImageReader Reader(
                QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"),
                "png");
            Reader.setAutoDetectImageFormat(false);
            Frame_ = QPixmap::fromImage(Reader.read());
        }
        return Frame_;
    }

    mutable QPixmap Frame_;
};

}  // namespace

void UseGroupBoxStyle(QGroupBox* Box) {
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        return;
    // Each box owns its own, which goes with the box, before the application object ends.
    auto* Style = new TFusionGroupBoxStyle;
    Style->setParent(Box);
    Box->setStyle(Style);
}
