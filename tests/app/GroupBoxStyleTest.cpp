// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QStyle>
#include <memory>

#include "GroupBoxStyle.h"

namespace {

// The application's style for one test, and the one before it back afterwards.
class TAppStyle {
public:
    explicit TAppStyle(const char* Name) : Before_(QApplication::style()->name()) {
        QApplication::setStyle(QString::fromLatin1(Name));
    }
    ~TAppStyle() { QApplication::setStyle(Before_); }
    TAppStyle(const TAppStyle&) = delete;
    TAppStyle& operator=(const TAppStyle&) = delete;

private:
    QString Before_;
};

QImage Drawn(QGroupBox& Box) {
    QImage Image(Box.size(), QImage::Format_RGB32);
    Image.fill(Qt::magenta);
    Box.render(&Image);
    return Image;
}

}  // namespace

// The frame is where Fusion draws it, to the pixel, for each way Fusion places it: below a
// title, below a check box, or close to the top without either.
TEST(GroupBoxStyle, UnderFusionABoxLooksAsFusionDrawsIt) {
    const TAppStyle Fusion("Fusion");
    const struct {
        const char* Title;
        bool Checkable;
    } Cases[] = {{"Show Lat. / Long.", false}, {"", false}, {"When", true}, {"", true}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(std::string("title \"") + Case.Title + "\", checkable " +
                     (Case.Checkable ? "yes" : "no"));
        QGroupBox Plain(QString::fromLatin1(Case.Title));
        QGroupBox Styled(QString::fromLatin1(Case.Title));
        for (QGroupBox* Box : {&Plain, &Styled}) {
            Box->setCheckable(Case.Checkable);
            Box->resize(133, 59);
        }
        UseGroupBoxStyle(&Styled);
        EXPECT_NE(Styled.style(), QApplication::style()) << "the box has the style of its own";
        const QImage Expected = Drawn(Plain);
        EXPECT_EQ(Drawn(Styled), Expected);
    }
}

TEST(GroupBoxStyle, UnderAnotherStyleABoxKeepsTheApplications) {
    const TAppStyle Windows("Windows");
    QGroupBox Box(QStringLiteral("When"));
    UseGroupBoxStyle(&Box);
    EXPECT_EQ(Box.style(), QApplication::style());
}
