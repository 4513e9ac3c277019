// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tooltip made when it is asked for: the filter runs Make on the tooltip event of every
// widget it watches, before the widget shows its tip, so that a tip costly to compute costs
// nothing until the pointer rests on it.

#include <QEvent>
#include <QObject>
#include <functional>
#include <initializer_list>
#include <utility>

class TTipRequest : public QObject {
public:
    TTipRequest(QObject* Parent, std::initializer_list<QObject*> Watched,
                std::function<void()> Make)
        : QObject(Parent), Make_(std::move(Make)) {
        for (QObject* Widget : Watched)
            if (Widget) Widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::ToolTip) Make_();
        return QObject::eventFilter(Watched, Event);
    }

private:
    std::function<void()> Make_;
};
