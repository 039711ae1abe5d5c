/*
 * Builds a tab page whose services and title go to ComponentBase, and sets its Latin-1 object
 * name.
 */
#include "controls/TabPage.h"

TabPage::TabPage(WindowServices& services, const char* objectName, const char* designTitle, int titleTextId,
                 QWidget* parent)
    : QWidget(parent)
    , ComponentBase(*this, services, designTitle, titleTextId)
{
    setObjectName(QString::fromLatin1(objectName));
}
