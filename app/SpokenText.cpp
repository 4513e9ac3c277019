// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpokenText.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QVariant>

namespace {

constexpr char CaptionProperty[] = "spokenCaption";

// What a widget is said as, kept as a child of the widget so that it goes with it.
class TSpoken : public QObject {
public:
    TSpoken(QWidget* Widget, QAccessible::Role Role, std::function<QString()> Name,
            std::function<QString()> Description)
        : QObject(Widget),
          Role_(Role),
          Name_(std::move(Name)),
          Description_(std::move(Description)) {
        setObjectName(QStringLiteral("SpokenText"));
    }
    QAccessible::Role Role() const { return Role_; }
    QString Name() const { return Name_ ? Name_() : QString(); }
    QString Description() const { return Description_ ? Description_() : QString(); }

private:
    QAccessible::Role Role_;
    std::function<QString()> Name_, Description_;
};

class TSpokenAccessible : public QAccessibleWidget {
public:
    TSpokenAccessible(QWidget* Widget, const TSpoken* Spoken)
        : QAccessibleWidget(Widget, Spoken->Role()), Spoken_(Spoken) {}
    QString text(QAccessible::Text Kind) const override {
        if (Kind == QAccessible::Name) {
            const QString Name = Spoken_->Name();
            if (!Name.isNull()) return Name;
        }
        if (Kind == QAccessible::Description) {
            const QString Description = Spoken_->Description();
            if (!Description.isNull()) return Description;
        }
        return QAccessibleWidget::text(Kind);
    }

private:
    const TSpoken* Spoken_;  // a child of the widget, alive as long as this interface
};

const TSpoken* SpokenOf(QObject* Object) {
    return Object->findChild<TSpoken*>(QStringLiteral("SpokenText"), Qt::FindDirectChildrenOnly);
}

QAccessibleInterface* SpokenFactory(const QString&, QObject* Object) {
    if (!Object || !Object->isWidgetType()) return nullptr;
    const TSpoken* Spoken = SpokenOf(Object);
    return Spoken ? new TSpokenAccessible(static_cast<QWidget*>(Object), Spoken) : nullptr;
}

// With a screen reader present from the start, Qt has already made and kept the plain
// interface of a widget that changed before it was given its texts (a label's first
// caption): that one goes, and the next question makes the spoken one.
void ForgetPlainInterface(QWidget* Widget) {
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Widget);
    if (Interface && !dynamic_cast<TSpokenAccessible*>(Interface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(Interface));
}

void Install() {
    static const bool Installed = [] {
        QAccessible::installFactory(&SpokenFactory);
        return true;
    }();
    (void)Installed;
}

}  // namespace

namespace SpokenText {

// The name is the label's accessible name, which Qt's own interface of a label reads and
// whose change it announces; the window's captions all pass through SetCaption.
void NameReadOut(QLabel* Value, const QString& Caption, QLabel* CaptionLabel) {
    Value->setProperty(CaptionProperty, Caption);
    TextChanged(Value);
    if (CaptionLabel) CaptionLabel->setBuddy(Value);
}

void TextChanged(QLabel* Label) {
    const QVariant Caption = Label->property(CaptionProperty);
    if (Caption.isValid())
        Label->setAccessibleName(Caption.toString() + QStringLiteral(", ") + Label->text());
}

void Describe(QWidget* Widget, QAccessible::Role Role, const QString& Name,
              std::function<QString()> Describe) {
    Install();
    new TSpoken(
        Widget, Role, [Name] { return Name; }, std::move(Describe));
    ForgetPlainInterface(Widget);
}

void DescriptionChanged(QWidget* Widget) {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent Event(Widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&Event);
}

}  // namespace SpokenText
