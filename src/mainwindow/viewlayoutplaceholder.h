#pragma once

#include <QWidget>

// Stands in a slot of the main window's layout stack until the GL view layout of
// that slot is built; it only shows the layout's name.
class ViewLayoutPlaceholder : public QWidget
{
    Q_OBJECT

public:
    ViewLayoutPlaceholder(const QString& layoutName, QWidget* parent = nullptr);

    QString GetLayoutName() const { return layoutName; }
    bool IsActive() const { return active; }
    void SetActive(bool isActive) { active = isActive; }

private:
    QString layoutName;
    bool active;
};
