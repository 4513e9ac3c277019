// SPDX-License-Identifier: GPL-3.0-or-later
// The window's opaque pictures: Qt paints nothing beneath a picture that says it covers
// itself, so the window must look the same as when every picture is drawn over what lies
// beneath it. The map and the marker's pieces, which move ten times a second, are opaque.
#include <QImage>

#include "FormTestSupport.h"

using namespace FormTest;

class PictureOpacity : public TFormTest {
protected:
    QImage Shot() const { return Form->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(PictureOpacity, TheWindowLooksTheSameWithEveryPictureDrawnOverItsBackground) {
    Start();
    const QImage AsShown = Shot();
    int Opaque = 0;
    for (TImage* Picture : Form->findChildren<TImage*>()) {
        if (!Picture->testAttribute(Qt::WA_OpaquePaintEvent)) continue;
        ++Opaque;
        Picture->setAttribute(Qt::WA_OpaquePaintEvent, false);
    }
    ASSERT_GT(Opaque, 0);
    const QImage AllDrawnBeneath = Shot();
    ASSERT_EQ(AsShown.size(), AllDrawnBeneath.size());
    int Differing = 0;
    for (int y = 0; y < AsShown.height(); ++y)
        for (int x = 0; x < AsShown.width(); ++x)
            if (AsShown.pixel(x, y) != AllDrawnBeneath.pixel(x, y)) ++Differing;
    EXPECT_EQ(Differing, 0) << "pixels that an opaque picture left undrawn";
}

TEST_F(PictureOpacity, TheMapAndTheMarkersMovingPiecesAreOpaque) {
    Start();
    for (const char* Name : {"map", "prickvanst", "prickhoger", "prickupp", "prickner"}) {
        SCOPED_TRACE(Name);
        EXPECT_TRUE(Picture(Name)->testAttribute(Qt::WA_OpaquePaintEvent));
    }
}
