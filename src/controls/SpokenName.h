#pragma once

#include <QGroupBox>
#include <QString>
#include <QWidget>

// Names a control that shows a picture or a sign instead of words: screen
// readers read the name, and the mouse shows it as the tool tip.
inline void setSpokenName(QWidget* widget, const QString& name)
{
    widget->setAccessibleName(name);
    widget->setToolTip(name);
}

// A group's title, which also names for screen readers the one list or field
// the group holds (a group box names only itself).
inline void setGroupTitle(QGroupBox* group, QWidget* content, const QString& title)
{
    group->setTitle(title);
    content->setAccessibleName(title);
}
