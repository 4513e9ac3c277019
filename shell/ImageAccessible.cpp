// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImageAccessible.h"

#include <QAccessibleWidget>

#include "Image.h"

namespace {

// Gives Qt's accessibility layer an interface for each TImage it asks about, through the factory
// that Install registers. Role and actions are read from the control at every call, so a role set
// after the interface was made still counts.
class TImageAccessible : public QAccessibleWidget {
public:
    explicit TImageAccessible(TImage* Image) : QAccessibleWidget(Image, Image->AccessibleRole()) {}
    QAccessible::Role role() const override { return Image()->AccessibleRole(); }
    QStringList actionNames() const override {
        if (role() == QAccessible::Button) return {pressAction()};
        return QAccessibleWidget::actionNames();
    }
    void doAction(const QString& Name) override {
        // A press on a disabled button goes to the base class and never reaches Activate.
        if (Name == pressAction() && role() == QAccessible::Button && Image()->isEnabled())
            Image()->Activate();
        else
            QAccessibleWidget::doAction(Name);
    }

private:
    TImage* Image() const { return static_cast<TImage*>(object()); }
};

QAccessibleInterface* ImageFactory(const QString& ClassName, QObject* Object) {
    // Null for other classes leaves them to Qt's remaining factories.
    if (ClassName == QLatin1String("TImage") && Object && Object->isWidgetType())
        return new TImageAccessible(static_cast<TImage*>(Object));
    return nullptr;
}

}  // namespace

namespace ImageAccessible {

void Install() {
    // The initializer runs on the first call alone, even when threads race.
    static const bool Installed = [] {
        QAccessible::installFactory(&ImageFactory);
        return true;
    }();
    (void)Installed;
}

}  // namespace ImageAccessible
