#pragma once

#include "controls/ComponentBase.h"

#include <QWidget>

// A tab of the main window: the page the main window shows under the tab's
// title, with the services and caption rows of every component.
class TabPage : public QWidget, public ComponentBase {
    Q_OBJECT
public:
    TabPage(WindowServices& services, const char* objectName, const char* designTitle, int titleTextId,
            QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
};
