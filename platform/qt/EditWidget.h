#pragma once

#include "LineEditWidget.h"

// The system edit box behind an edit control that shows its text.
class EditWidget : public LineEditWidget
{
public:
    QString Text() const override { return text(); }
    void SetText(const QString &value) override;

protected:
    void InsertLine(const QString &line) override { insert(line); }
};
