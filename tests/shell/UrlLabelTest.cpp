// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QMenu>
#include <QMouseEvent>
#include <QSet>
#include <vector>

#include "UrlLabel.h"

namespace {

// Takes every URL that QDesktopServices::openUrl is asked to open for the schemes it is
// registered for, so no test hands anything to the desktop.
class TUrlRecorder : public QObject {
    Q_OBJECT
public:
    explicit TUrlRecorder(const QStringList& Schemes) : Schemes_(Schemes) {
        // The handler is registered by slot name, so Open must remain a slot with this exact name.
        // A scheme missing from the list would still go to the desktop, so the caller has to name
        // every scheme its test could open.
        for (const QString& S : Schemes_) QDesktopServices::setUrlHandler(S, this, "Open");
    }
    // Handlers are process-wide and point at this object, so they must go before it does. Two
    // recorders for one scheme must not overlap: the second would replace the first, and either
    // destructor would remove the handler.
    ~TUrlRecorder() override {
        for (const QString& S : Schemes_) QDesktopServices::unsetUrlHandler(S);
    }
    // Kept in order of arrival, so its size also tells how often something was opened.
    std::vector<QUrl> Opened;

public slots:
    void Open(const QUrl& Url) { Opened.push_back(Url); }

private:
    // A copy of its own, so the destructor unregisters exactly the schemes that were registered.
    QStringList Schemes_;
};

// sendEvent delivers straight to the widget and returns after it was handled. No hit test takes
// place, so At may lie outside the widget, as happens when a button is released after dragging
// away.
void SendMouse(QWidget& W, QEvent::Type Type, Qt::MouseButton Button, QPoint At) {
    // Qt's held buttons describe the state after the event: a left press reports left as held, its
    // release reports none.
    const Qt::MouseButtons Held =
        Type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Button);
    QMouseEvent E(Type, QPointF(At), W.mapToGlobal(QPointF(At)), Button, Held, Qt::NoModifier);
    QApplication::sendEvent(&W, &E);
}

void LeftClick(QWidget& W) {
    // Needs a widget with a size: at 120 by 16 the middle is (59, 7), well inside, so the release
    // counts as over the label.
    const QPoint Middle = W.rect().center();
    SendMouse(W, QEvent::MouseButtonPress, Qt::LeftButton, Middle);
    SendMouse(W, QEvent::MouseButtonRelease, Qt::LeftButton, Middle);
}

struct TTargetCase {
    const char* URL;
    const char* Caption;
    const char* Opened;  // "" when nothing may be opened
    const char* Why;
};

const TTargetCase TargetCases[] = {
    {"https://example.org/moon", "Home page", "https://example.org/moon", "URL wins"},
    {"   ", "https://example.org/", "https://example.org/", "blank URL: the caption"},
    {"", "mailto:moon@example.org", "mailto:moon@example.org", "empty URL: the caption"},
    {"  http://example.org/a  ", "x", "http://example.org/a", "blanks around the URL"},
    {"HTTPS://Example.org/", "x", "https://example.org/", "scheme and host in capitals"},
    {"", "", "", "both blank: nothing"},
    {" ", "  ", "", "both blanks only: nothing"},
    {"file:///usr/bin/xterm", "x", "", "a local file is never opened"},
    {"file:/etc/passwd", "x", "", "a local file in short form"},
    {"/usr/bin/xterm", "x", "", "an absolute path"},
    {"docs/readme.txt", "x", "", "a relative path"},
    {"", "readme.txt", "", "a relative path as caption"},
    {"moon", "x", "", "a plain word"},
    {"", "Selvane home page", "", "plain words as caption"},
    {"www.example.org", "x", "", "an address without a scheme"},
    {"javascript:alert(1)", "x", "", "a script"},
    {"ftp://example.org/x", "x", "", "another scheme"},
    {"C:\\Windows\\notepad.exe", "x", "", "a Windows path"},
    {"https://", "x", "", "a web address without a host"},
    {"mailto:", "x", "", "an e-mail address without an address"},
};

}  // namespace

TEST(UrlLabel, ClickOpensOnlyWebAndMailTargets) {
    QStringList Schemes{QString()};
    for (const auto& C : TargetCases)
        for (const char* Text : {C.URL, C.Caption}) {
            const QString Scheme = QUrl(QString::fromUtf8(Text).trimmed()).scheme();
            if (!Schemes.contains(Scheme)) Schemes << Scheme;
        }
    for (const auto& C : TargetCases) {
        SCOPED_TRACE(C.Why);
        // A new recorder for each row, so Opened holds only what this row's click caused.
        TUrlRecorder Recorder(Schemes);
        TUrlLabel Label;
        Label.resize(120, 16);
        Label.SetURL(QString::fromUtf8(C.URL));
        Label.setText(QString::fromUtf8(C.Caption));
        int Clicks = 0;
        Label.OnClick = [&](QObject* Sender) {
            EXPECT_EQ(Sender, &Label);
            // Checked inside the handler because the order can only be seen there; after the click
            // the URL has already been recorded.
            EXPECT_TRUE(Recorder.Opened.empty()) << "OnClick comes before the target opens";
            ++Clicks;
        };
        LeftClick(Label);
        // The click event fires in every row, also where nothing may be opened.
        EXPECT_EQ(Clicks, 1);
        if (*C.Opened) {
            // Stops here on any other count, since the next line reads element 0.
            ASSERT_EQ(Recorder.Opened.size(), 1u);
            EXPECT_EQ(Recorder.Opened[0], QUrl(QString::fromUtf8(C.Opened)));
            // Target must agree with what was opened, so code that asks for it beforehand sees the
            // same address.
            EXPECT_EQ(Label.Target(), QUrl(QString::fromUtf8(C.Opened)));
        } else {
            // The message reads element 0, which is possible because gtest evaluates it only on
            // failure, when the list is not empty.
            EXPECT_TRUE(Recorder.Opened.empty()) << Recorder.Opened[0].toString().toStdString();
            EXPECT_TRUE(Label.Target().isEmpty());
        }
    }
}

TEST(UrlLabel, OnlyALeftClickOverTheLabelOpens) {
    // One scheme is enough: the label's only URL is https.
    TUrlRecorder Recorder({QStringLiteral("https")});
    TUrlLabel Label;
    Label.resize(120, 16);
    Label.SetURL(QStringLiteral("https://example.org/"));

    SendMouse(Label, QEvent::MouseButtonPress, Qt::RightButton, {5, 5});
    SendMouse(Label, QEvent::MouseButtonRelease, Qt::RightButton, {5, 5});
    EXPECT_TRUE(Recorder.Opened.empty()) << "right button";

    SendMouse(Label, QEvent::MouseButtonPress, Qt::LeftButton, {5, 5});
    // The press was inside, but x = 300 is past the label's width of 120, so the pair is no click.
    SendMouse(Label, QEvent::MouseButtonRelease, Qt::LeftButton, {300, 5});
    EXPECT_TRUE(Recorder.Opened.empty()) << "released away from the label";

    // A double click opens the target once: its second press starts no click.
    SendMouse(Label, QEvent::MouseButtonPress, Qt::LeftButton, {5, 5});
    SendMouse(Label, QEvent::MouseButtonRelease, Qt::LeftButton, {5, 5});
    // Qt sends a double-click event in place of the second press, so the sequence is press,
    // release, double click, release, and only the first pair may open.
    SendMouse(Label, QEvent::MouseButtonDblClick, Qt::LeftButton, {5, 5});
    SendMouse(Label, QEvent::MouseButtonRelease, Qt::LeftButton, {5, 5});
    // The count covers the whole test; the two parts above left it at 0, so the 1 comes from the
    // double click.
    EXPECT_EQ(Recorder.Opened.size(), 1u) << "double click";
}

TEST(UrlLabel, LooksLikeAHyperlink) {
    // The component's defaults: blue text, purple while the left button is held, underlined.
    TUrlLabel Label;
    // Read straight after construction. The colour tests below count on these values for the
    // default blue and purple.
    EXPECT_EQ(Label.FontColor(), QColor(0, 0, 255));
    EXPECT_EQ(Label.ActiveColor(), QColor(128, 0, 128));
    EXPECT_TRUE(Label.font().underline());
    EXPECT_EQ(Label.cursor().shape(), Qt::PointingHandCursor);
}

TEST(UrlLabel, ActiveColourWhileTheLeftButtonIsHeld) {
    struct TColourCase {
        const char* Name;
        QColor Font;
        Qt::MouseButton Button;
        QColor WhileHeld;
    };
    const QColor Purple(128, 0, 128), Yellow(255, 255, 0), Blue(0, 0, 255);
    const TColourCase Cases[] = {
        {"left press on the default blue", Blue, Qt::LeftButton, Purple},
        {"left press on the window's yellow", Yellow, Qt::LeftButton, Purple},
        {"the right button leaves the colour", Yellow, Qt::RightButton, Yellow},
        {"so does the middle button", Blue, Qt::MiddleButton, Blue},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        // The left-button rows complete a real click on an https URL, which must be caught here.
        TUrlRecorder Recorder({QStringLiteral("https")});
        TUrlLabel Label;
        Label.resize(100, 16);
        Label.SetURL(QStringLiteral("https://example.org/"));
        Label.SetFontColor(C.Font);
        // Lists rather than single colours: comparing with a one-element list checks the colour
        // and also that the handler ran exactly once.
        std::vector<QColor> AtDown, AtClick, AtUp;
        Label.OnMouseDown = [&](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
            AtDown.push_back(Label.FontColor());
        };
        Label.OnClick = [&](QObject*) { AtClick.push_back(Label.FontColor()); };
        Label.OnMouseUp = [&](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
            AtUp.push_back(Label.FontColor());
        };
        SendMouse(Label, QEvent::MouseButtonPress, C.Button, {4, 4});
        // FontColor gives the colour in use at the moment, so it changes during a left press. For
        // yellow text it reads yellow, purple while held, then yellow again.
        EXPECT_EQ(Label.FontColor(), C.WhileHeld);
        SendMouse(Label, QEvent::MouseButtonRelease, C.Button, {4, 4});
        EXPECT_EQ(Label.FontColor(), C.Font) << "restored at the release";
        EXPECT_EQ(AtDown, std::vector<QColor>{C.WhileHeld}) << "set before OnMouseDown";
        EXPECT_EQ(AtUp, std::vector<QColor>{C.Font}) << "restored before OnMouseUp";
        // On a left release the click runs first, still purple, then the colour returns, then
        // OnMouseUp runs. Other buttons make no click, so their list stays empty.
        if (C.Button == Qt::LeftButton)
            EXPECT_EQ(AtClick, std::vector<QColor>{Purple}) << "the click runs while held";
        else
            EXPECT_TRUE(AtClick.empty());
    }
}

TEST(UrlLabel, ActiveColourCanBeChanged) {
    TUrlLabel Label;
    Label.resize(100, 16);
    Label.SetActiveColor(Qt::red);
    // x = 300 is outside the 100-pixel label: the colour follows the button, not the position, and
    // must come back wherever the release happens.
    SendMouse(Label, QEvent::MouseButtonPress, Qt::LeftButton, {300, 4});
    EXPECT_EQ(Label.FontColor(), QColor(Qt::red));
    SendMouse(Label, QEvent::MouseButtonRelease, Qt::LeftButton, {300, 4});
    EXPECT_EQ(Label.FontColor(), QColor(0, 0, 255)) << "restored after a release elsewhere";
}

TEST(UrlLabel, RightClickMenuCopiesTheCaption) {
    TUrlRecorder Recorder({QStringLiteral("mailto")});
    TUrlLabel Label;
    Label.resize(160, 16);
    // Caption and URL differ only by "mailto:", so the clipboard text shows which of the two was
    // copied.
    Label.setText(QStringLiteral("moon@example.org"));
    Label.SetURL(QStringLiteral("mailto:moon@example.org"));

    const QPoint At(5, 5);
    QContextMenuEvent Event(QContextMenuEvent::Mouse, At, Label.mapToGlobal(At));
    // The menu is checked right after this call returns, so the label must open it without waiting
    // for a choice.
    QApplication::sendEvent(&Label, &Event);
    QMenu* Menu = Label.CopyMenu();
    ASSERT_NE(Menu, nullptr);
    EXPECT_TRUE(Menu->isVisible()) << "a right click opens the menu";
    // Guards the reads of element 0 below and fixes that Copy is the only entry.
    ASSERT_EQ(Menu->actions().size(), 1);
    EXPECT_EQ(Menu->actions()[0]->text(), QStringLiteral("Copy"));

    // A known text goes in first, so an action that copied nothing could not pass on older
    // clipboard content.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    // trigger runs the action as if it had been chosen, with no mouse event sent to the menu.
    Menu->actions()[0]->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("moon@example.org"))
        << "the caption, without the target's mailto:";
    EXPECT_TRUE(Recorder.Opened.empty()) << "copying opens nothing";
    // Closes the popup while the label still exists, so no open menu is carried into later tests.
    Menu->hide();
}

#include "UrlLabelTest.moc"
