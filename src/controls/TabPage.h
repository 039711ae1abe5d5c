#pragma once

#include "controls/ComponentBase.h"

#include <QWidget>

// A tab of the main window: the page shown under the tab's title.
class TabPage : public QWidget, public ComponentBase {
    Q_OBJECT
public:
    TabPage(WindowServices& services, const char* objectName, const char* designTitle, int titleTextId,
            QWidget* parent = nullptr);
};
