// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers learn of the window, read through Qt's accessibility interfaces as
// its bridge reads them: names and roles, the buttons' press actions, the read-outs said
// with their captions, the Moon picture and the map described, the calendar as a table.
#include <QAccessible>
#include <QApplication>
#include <QDate>
#include <QLocale>

#include "FormTestSupport.h"

using namespace FormTest;

// Starts the program's window in each test and asks Qt's accessibility interfaces what a screen
// reader would get from it. The helpers go from a widget's object name to its interface, and from
// there to its name. The tests cover fixed names, roles and press actions first, then texts that
// change with place and date, and last the calendar's cells. Start has to come before these
// lookups, and settings have to be written before Start. Expected read-outs are taken from the
// widgets themselves, so no computed times are written here.
class ScreenReaders : public TFormTest {
protected:
    // A missing interface is recorded as a failure and null is still returned. GoogleTest's fatal
    // ASSERT macros need a void function, so they cannot be used in this one.
    QAccessibleInterface* Of(const char* Name) const {
        QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Widget(Name));
        if (!Interface) ADD_FAILURE() << "no interface for " << Name;
        return Interface;
    }
    QString NameOf(const char* Name) const { return Of(Name)->text(QAccessible::Name); }
};

TEST_F(ScreenReaders, EveryControlHasANameAndThePictureButtonsArePushButtons) {
    Start();
    const std::pair<const char*, const char*> Named[] = {
        {"ListBox1", "Year"},
        {"ListBox2", "Month"},
        {"ListBox3", "Time zone"},
        {"ListLat1", "Latitude degrees"},
        {"ListLat2", "Latitude hundredths"},
        {"Listlatdeg", "Latitude minutes"},
        {"ListLong1", "Longitude degrees"},
        {"ListLong2", "Longitude hundredths"},
        {"Listlongdeg", "Longitude minutes"},
        {"VXCalendar", "Calendar"},
        {"map", "World map"},
        {"Checkfiske", "Show Good Fish Days"},
        {"CheckStart", "Start Program Minimized"},
        {"Checksommar", "Summer Time"},
        {"Check05", "+0.5h (+30 min)"},
        {"RadioGroup1Item0", "Decimal Degrees"},
        {"RadioGroup1Item1", "Degrees, Minutes"},
    };
    // The trace puts the control's object name into a failure message, which otherwise would show
    // just the two texts.
    for (const auto& [Control, Name] : Named) {
        SCOPED_TRACE(Control);
        EXPECT_EQ(NameOf(Control), QString::fromUtf8(Name));
    }
    EXPECT_EQ(Of("VXCalendar")->role(), QAccessible::Table);

    const std::pair<const char*, const char*> Buttons[] = {
        {"exitknapp", "Exit"},
        {"hideknapp", "Minimize"},
        {"saveknapp", "Save settings"},
        {"changeknapp", "Change start of week"},
        {"helpknapp", "Help (on / off)"},
    };
    for (const auto& [Control, Name] : Buttons) {
        SCOPED_TRACE(Control);
        QAccessibleInterface* Button = Of(Control);
        EXPECT_EQ(Button->role(), QAccessible::Button);
        EXPECT_EQ(Button->text(QAccessible::Name), QString::fromUtf8(Name));
        // Fatal, because the next check calls through this pointer.
        ASSERT_NE(Button->actionInterface(), nullptr);
        EXPECT_TRUE(Button->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        EXPECT_TRUE(Button->state().focusable);
    }
    // A decoration stays a graphic without an action.
    QAccessibleInterface* Face = Of("saveimg");
    EXPECT_EQ(Face->role(), QAccessible::Graphic);
    EXPECT_TRUE(Face->actionInterface()->actionNames().isEmpty());

    // The press action is the button's click.
    Messages.clear();
    // The messages are emptied just before, so the list compared below holds the box of this press
    // alone.
    Of("saveknapp")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(MessageTexts(), std::vector<QString>{QStringLiteral("Settings saved")});
    Of("helpknapp")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(Widget("PanelHelp")->isHidden());
}

// 21 January 2000 at 59.33°N 18.07°E, UTC+1: full moon (slot 17 of the pictures).
TEST_F(ScreenReaders, ReadOutsTheMoonAndTheMapAreSaidAsOneThing) {
    WriteSettings(LinesWith({{0, "30"}, {1, "199"}, {7, "33"}, {8, "7"}, {2, "1"}, {3, "13"}}));
    Start(At(2000, 1, 21));
    const std::pair<const char*, const char*> ReadOuts[] = {
        {"uppgang", "Moon rise"},       {"hogstupp", "Moon transit"},    {"nedgang", "Moon set"},
        {"ManFasVarde", "Moon phase"},  {"mandistans", "Moon distance"}, {"soluppgang", "Sun rise"},
        {"solhogstupp", "Sun transit"}, {"solnedgang", "Sun set"},       {"fullmoon", "Full moon"},
        {"newmoon", "New moon"},
    };
    for (const auto& [Control, Caption] : ReadOuts) {
        SCOPED_TRACE(Control);
        EXPECT_EQ(NameOf(Control),
                  QString::fromUtf8(Caption) + QStringLiteral(", ") + Text(Control));
    }
    // The name follows the value.
    ClickDay(22);
    EXPECT_EQ(NameOf("uppgang"), QStringLiteral("Moon rise, ") + Text("uppgang"));
    // Back to the day of the full moon, which the Moon picture's description below depends on.
    ClickDay(21);

    // Drops the closing percent sign, since the description sets a space before its own: "99%"
    // would become "99 % lit".
    const QString Percent = Text("ManFasVarde").chopped(1);
    EXPECT_EQ(Of("Panel1")->text(QAccessible::Description),
              QStringLiteral("Full moon, ") + Percent + QStringLiteral(" % lit"));
    EXPECT_EQ(Of("map")->text(QAccessible::Description),
              QStringLiteral("Chosen place 59.33°N 18.07°E"));
}

TEST_F(ScreenReaders, TheCalendarIsATableWithItsSelectedDate) {
    // Set before the window is built; the expected dates have the British order, day before month.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    Start(At(2000, 1, 21));
    QAccessibleInterface* Table = Of("VXCalendar");
    QAccessibleTableInterface* Cells = Table->tableInterface();
    ASSERT_NE(Cells, nullptr);
    EXPECT_EQ(Cells->columnCount(), 7);
    EXPECT_EQ(Cells->rowCount(), 6);
    // The header row counts as children too: 7 columns times (1 + 6) rows is 49.
    EXPECT_EQ(Table->childCount(), 49);
    EXPECT_EQ(Cells->columnDescription(0), QStringLiteral("Sun"));
    EXPECT_EQ(Table->text(QAccessible::Description), QStringLiteral("Friday, 21 January 2000"));
    // January 2000 starts on a Saturday: the 21st is in week row 3, column 5.
    QAccessibleInterface* Cell = Cells->cellAt(3, 5);
    // The 1st is in row 0, column 6; twenty days on is place 26, and 26 = 3 * 7 + 5.
    EXPECT_EQ(Cell->text(QAccessible::Name), QStringLiteral("21"));
    EXPECT_EQ(Cell->text(QAccessible::Description), QStringLiteral("Friday, 21 January 2000"));
    EXPECT_TRUE(Cell->state().selected);
    ASSERT_EQ(Cells->selectedCells().size(), 1);
    // Compares pointers: the same cell has to give the same interface object on both ways to it.
    EXPECT_EQ(Cells->selectedCells().at(0), Cell);
    EXPECT_EQ(Cell->tableCellInterface()->columnHeaderCells().at(0)->text(QAccessible::Name),
              QStringLiteral("Fri"));

    QWidget* Calendar = Widget("VXCalendar");
    Calendar->setFocus();
    QTest::keyClick(Calendar, Qt::Key_Right);
    EXPECT_EQ(Table->text(QAccessible::Description), QStringLiteral("Saturday, 22 January 2000"));
    // The interface fetched before the key press is asked again, so it has to outlive the change
    // of date and answer with the current state.
    EXPECT_FALSE(Cell->state().selected);
    EXPECT_TRUE(Cells->cellAt(3, 6)->state().selected);
    // The default locale belongs to the whole process and would otherwise stay British for tests
    // run later.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}
