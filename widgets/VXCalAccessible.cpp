// SPDX-License-Identifier: GPL-3.0-or-later
#include "VXCalAccessible.h"

#include <QAccessibleWidget>
#include <QDate>
#include <QLocale>
#include <QPointer>
#include <array>

#include "VXCal.h"

namespace {

constexpr int GridColumns = 7;
constexpr int GridRows = 7;  // the weekday row, then six week rows
constexpr int WeekRows = GridRows - 1;

// QLocale() is the application's default locale; an invalid date gives an empty string.
QString LongDate(int Year, int Month, int Day) {
    return QLocale().toString(QDate(Year, Month, Day), QLocale::LongFormat);
}

class TCalendarAccessible;

// One cell of the grid: a column header in the weekday row, a table cell below it.
class TCalendarCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // GridRow counts the grid's own rows, so 0 is the weekday row and 1 to 6 are the week rows.
    // The table interface numbers the week rows from 0; rowIndex() and cellAt() convert between
    // the two.
    TCalendarCell(TVXCalendar* Calendar, int GridRow, int Column)
        : Calendar_(Calendar), GridRow_(GridRow), Column_(Column) {}

    // The QPointer turns null once the calendar is destroyed, so a cell still held by a client
    // reports itself invalid, and the methods that read the calendar test the pointer first.
    bool isValid() const override { return !Calendar_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return Calendar_ ? QAccessible::queryAccessibleInterface(Calendar_)->window() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return Calendar_ ? QAccessible::queryAccessibleInterface(Calendar_) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    // Nothing is cached: the name is whatever the grid shows at this place now, so one cell object
    // serves every month. The description needs a day number, hence the tests for the weekday row
    // and for blank cells; only days of the displayed month have text, so its year and month
    // complete the date.
    QString text(QAccessible::Text Kind) const override {
        if (!Calendar_) return {};
        const QString Shown = Calendar_->CellText(Column_, GridRow_);
        if (Kind == QAccessible::Name) return Shown;
        if (Kind == QAccessible::Description && GridRow_ > 0 && !Shown.isEmpty())
            return LongDate(Calendar_->Year(), Calendar_->Month(), Shown.toInt());
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    // CellRect is in the calendar's own coordinates, while accessibility clients expect screen
    // coordinates.
    QRect rect() const override {
        if (!Calendar_) return {};
        const TRect R = Calendar_->CellRect(Column_, GridRow_);
        return QRect(Calendar_->mapToGlobal(QPoint(R.Left, R.Top)), QSize(R.Width(), R.Height()));
    }
    QAccessible::Role role() const override {
        return GridRow_ == 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State State;
        if (!Calendar_) return State;
        State.invisible = !Calendar_->isVisible();
        if (GridRow_ == 0) return State;
        // Cells before day 1 and after the last day of the month show no text and can be neither
        // selected nor focused.
        const bool HasDay = !Calendar_->CellText(Column_, GridRow_).isEmpty();
        State.selectable = HasDay;
        State.focusable = HasDay;
        State.selected = isSelected();
        // A cell is no widget and cannot hold the keyboard focus itself, so it borrows the
        // calendar's.
        State.focused = State.selected && Calendar_->hasFocus();
        return State;
    }
    // The cast matters: with two base classes the table cell part lies at another address than the
    // object, and the caller takes the void pointer as exactly that part. Weekday headers return
    // null, as they belong to no table row; their rowIndex() would be -1.
    void* interface_cast(QAccessible::InterfaceType Type) override {
        if (Type == QAccessible::TableCellInterface && GridRow_ > 0)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    // ---- the table cell ----
    bool isSelected() const override {
        // Day numbers appear once in a grid, so at most one cell matches; blank cells cannot,
        // since a number's text is never empty.
        return Calendar_ && GridRow_ > 0 &&
               Calendar_->CellText(Column_, GridRow_) == QString::number(Calendar_->Day());
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return Column_; }
    int rowIndex() const override { return GridRow_ - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<TVXCalendar> Calendar_;
    int GridRow_, Column_;
};

// Two numberings meet here. Children count all 49 cells, headers included; table rows and columns
// cover only the 42 cells below them. With weeks starting on Monday, 22 January 2000 is in grid
// row 4, column 5: child 4 * 7 + 5 = 33, but table row 3, column 5.
class TCalendarAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TCalendarAccessible(TVXCalendar* Calendar)
        : QAccessibleWidget(Calendar, QAccessible::Table) {}
    // Registered interfaces belong to Qt's accessibility cache, so they are deleted through their
    // ids. An id of 0 marks a cell that was never asked for.
    ~TCalendarAccessible() override {
        for (QAccessible::Id Id : CellIds_)
            if (Id) QAccessible::deleteAccessibleInterface(Id);
    }

    // A name or description set on the widget takes precedence; the defaults fill in only where it
    // is empty.
    QString text(QAccessible::Text Kind) const override {
        const TVXCalendar* Cal = Calendar();
        if (Kind == QAccessible::Name && Cal->accessibleName().isEmpty())
            return QStringLiteral("Calendar");
        if (Kind == QAccessible::Description && Cal->accessibleDescription().isEmpty())
            return LongDate(Cal->Year(), Cal->Month(), Cal->Day());
        return QAccessibleWidget::text(Kind);
    }
    void* interface_cast(QAccessible::InterfaceType Type) override {
        if (Type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(Type);
    }

    // The cells in reading order: the weekday headers, then the week rows.
    int childCount() const override { return GridRows * GridColumns; }
    QAccessibleInterface* child(int Index) const override {
        if (Index < 0 || Index >= childCount()) return nullptr;
        return Cell(Index / GridColumns, Index % GridColumns);
    }
    // Looks only at cells already made: one with id 0 has no interface that Child could be, so the
    // search creates nothing.
    int indexOfChild(const QAccessibleInterface* Child) const override {
        for (int Index = 0; Index < childCount(); ++Index)
            if (CellIds_[static_cast<std::size_t>(Index)] &&
                QAccessible::accessibleInterface(CellIds_[static_cast<std::size_t>(Index)]) ==
                    Child)
                return Index;
        return -1;
    }
    // CellAt fills in the column before the row, while Cell takes the row first.
    QAccessibleInterface* childAt(int X, int Y) const override {
        const QPoint Local = Calendar()->mapFromGlobal(QPoint(X, Y));
        int Column = 0, Row = 0;
        if (!Calendar()->CellAt(Local.x(), Local.y(), Column, Row)) return nullptr;
        return Cell(Row, Column);
    }
    QAccessibleInterface* focusChild() const override {
        return Calendar()->hasFocus() ? SelectedCell() : nullptr;
    }

    // ---- the table ----
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Row 0 is the first week, so the grid row is one more: cellAt(0, 0) is child 7, not the first
    // weekday header.
    QAccessibleInterface* cellAt(int Row, int Column) const override {
        if (Row < 0 || Row >= WeekRows || Column < 0 || Column >= GridColumns) return nullptr;
        return Cell(Row + 1, Column);
    }
    int columnCount() const override { return GridColumns; }
    int rowCount() const override { return WeekRows; }
    QString columnDescription(int Column) const override { return Calendar()->CellText(Column, 0); }
    QString rowDescription(int) const override { return {}; }
    int selectedCellCount() const override { return SelectedCell() ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override {
        if (QAccessibleInterface* Selected = SelectedCell()) return {Selected};
        return {};
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // The selection is a single day, so whole rows and columns can be neither selected nor
    // unselected.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    // Creates the cell on first use and stores its id through the reference, so later calls return
    // the same object and clients can compare pointers. The indices are not checked here; callers
    // must pass a row of 0 to 6 and a column of 0 to 6.
    QAccessibleInterface* Cell(int GridRow, int Column) const {
        QAccessible::Id& Id = CellIds_[static_cast<std::size_t>(GridRow * GridColumns + Column)];
        if (!Id)
            Id = QAccessible::registerAccessibleInterface(
                new TCalendarCell(Calendar(), GridRow, Column));
        return QAccessible::accessibleInterface(Id);
    }
    // Finds the day by its displayed text, starting below the weekday row. It therefore relies on
    // the grid layout already matching the selected date, which UpdateCalendar sees to.
    QAccessibleInterface* SelectedCell() const {
        const QString Day = QString::number(Calendar()->Day());
        for (int Row = 1; Row < GridRows; ++Row)
            for (int Column = 0; Column < GridColumns; ++Column)
                if (Calendar()->CellText(Column, Row) == Day) return Cell(Row, Column);
        return nullptr;
    }

private:
    // The cast holds because the constructor accepts nothing but a TVXCalendar.
    TVXCalendar* Calendar() const { return static_cast<TVXCalendar*>(widget()); }
    // The cells, made when first asked for and deleted with the table.
    mutable std::array<QAccessible::Id, GridRows * GridColumns> CellIds_{};
};

// Defined down here because it needs the complete TCalendarAccessible. The cast relies on
// CalendarFactory having made the calendar's interface.
QList<QAccessibleInterface*> TCalendarCell::columnHeaderCells() const {
    if (!Calendar_) return {};
    auto* Table =
        static_cast<TCalendarAccessible*>(QAccessible::queryAccessibleInterface(Calendar_));
    return {Table->Cell(0, Column_)};
}

// Qt offers the object's class name and then those of its base classes, so a null result simply
// lets the search go on. The name test is what justifies the downcast.
QAccessibleInterface* CalendarFactory(const QString& ClassName, QObject* Object) {
    if (ClassName == QLatin1String("TVXCalendar") && Object && Object->isWidgetType())
        return new TCalendarAccessible(static_cast<TVXCalendar*>(Object));
    return nullptr;
}

}  // namespace

namespace VXCalAccessible {

void Install() {
    // The initialiser of a local static runs once, even with concurrent first calls, so many
    // calendars still register a single factory.
    static const bool Installed = [] {
        QAccessible::installFactory(&CalendarFactory);
        return true;
    }();
    (void)Installed;
}

// Call it after the grid has been laid out for the new date, as Change() does following
// UpdateCalendar; otherwise SelectedCell() would look through the old month's layout.
void SelectedDateChanged(TVXCalendar* Calendar) {
    // Without an active accessibility client no interfaces or cells are created.
    if (!QAccessible::isActive()) return;
    auto* Table =
        static_cast<TCalendarAccessible*>(QAccessible::queryAccessibleInterface(Calendar));
    if (!Table) return;
    QAccessibleEvent Described(Table, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&Described);
    QAccessibleInterface* Selected = Table->SelectedCell();
    if (!Selected) return;
    // Cells have no QObject, so the event identifies this one by its registered id, which Cell()
    // has provided.
    QAccessibleEvent Selection(Selected, QAccessible::Selection);
    QAccessible::updateAccessibility(&Selection);
    if (Calendar->hasFocus()) {
        QAccessibleEvent Focus(Selected, QAccessible::Focus);
        QAccessible::updateAccessibility(&Focus);
    }
}

}  // namespace VXCalAccessible
