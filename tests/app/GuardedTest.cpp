// SPDX-License-Identifier: GPL-3.0-or-later
// The one guard at the toolkit's edge: an exception of any type that a handler lets out,
// thrown through a real Qt callback (a mouse click's event, the close event), ends at the
// guard with a line in the log, and the program goes on with the next event.
#include <QtGlobal>
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "FormTestSupport.h"

using namespace FormTest;

namespace {

// An exception that is no std::exception.
struct TNotStd {};

QStringList* Warnings = nullptr;

void CollectWarning(QtMsgType Type, const QMessageLogContext&, const QString& Text) {
    if (Warnings && Type == QtWarningMsg) Warnings->append(Text);
}

}  // namespace

class Guard : public TFormTest {
protected:
    void SetUp() override {
        TFormTest::SetUp();
        Warnings = &Logged;
        qInstallMessageHandler(CollectWarning);
    }
    void TearDown() override {
        qInstallMessageHandler(nullptr);
        Warnings = nullptr;
        TFormTest::TearDown();
    }
    QStringList Logged;
};

TEST_F(Guard, AnExceptionOfAnyTypeEndsAtTheToolkitsEdge) {
    struct TCase {
        const char* Name;
        std::function<void()> Throw;
        // What a user does: SAVE SETTINGS clicked (its box throws), or the restart's close
        // (its launch throws).
        bool ByClose;
    };
    const TCase Cases[] = {
        {"SAVE SETTINGS clicked, its box throws a non-standard exception", [] { throw TNotStd{}; },
         false},
        {"SAVE SETTINGS clicked, its box throws an int", [] { throw 7; }, false},
        {"SAVE SETTINGS clicked, its box throws a std::exception",
         [] { throw std::runtime_error("no box"); }, false},
        {"the restart's close, its launch throws a non-standard exception", [] { throw TNotStd{}; },
         true},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        Logged.clear();
        bool Armed = false;
        FormStart.ShowMessage = [&](const QString&) {
            if (Armed && !C.ByClose) C.Throw();
        };
        FormStart.Launch = [&](const QString&, const QStringList&, const QString&) {
            if (Armed && C.ByClose) C.Throw();
            return true;
        };
        Start();
        Armed = true;
        if (C.ByClose)
            EXPECT_NO_THROW(Form->TimerstartaomTimer());
        else
            EXPECT_NO_THROW(QTest::mouseClick(Widget("saveknapp"), Qt::LeftButton));
        EXPECT_TRUE(std::any_of(Logged.begin(), Logged.end(),
                                [](const QString& L) {
                                    return L.startsWith(
                                        QStringLiteral("Selvane: a handler stopped"));
                                }))
            << "the guard writes its line: " << Logged.join(u'|').toStdString();

        // The program goes on: the window stays (a close that stopped half-way is refused,
        // with no restart left pending) and the next click acts.
        EXPECT_TRUE(Form->isVisible());
        EXPECT_FALSE(Form->RestartPending());
        const TDayOfWeek Before = Cal()->StartOfWeek();
        QTest::mouseClick(Widget("changeknapp"), Qt::LeftButton);
        EXPECT_NE(Cal()->StartOfWeek(), Before) << "CHANGE START OF WEEK still works";
        Form.reset();
    }
}
