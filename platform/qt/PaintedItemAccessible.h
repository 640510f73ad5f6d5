#pragma once

#include "AccessibleItem.h"

#include <QAccessibleInterface>
#include <QPointer>
#include <optional>

class FormSurface;

// A painted control on a form's client area, as a child of the surface's interface: what
// the form says of it is read anew at each question, so it is never out of date.
class PaintedItemAccessible : public QAccessibleInterface
{
public:
    PaintedItemAccessible(FormSurface *surface, int index);

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    std::optional<AccessibleItem> Item() const;

    QPointer<FormSurface> surface;
    int index;
};
