#include "controls/DialogWindow.h"

#include "controls/HandlerGuard.h"
#include "controls/CentreOnScreen.h"

#include <QHideEvent>
#include <QShowEvent>

DialogWindow::DialogWindow(WindowServices& services, const char* objectName, const char* designTitle, int titleTextId,
                           QWidget* parent)
    : QDialog(parent)
    , m_services(services)
    , m_designTitle(QString::fromUtf8(designTitle))
    , m_titleTextId(titleTextId)
{
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(m_designTitle);
}

void DialogWindow::addCaptions(CaptionTable& table)
{
    table.append(m_captions);
}

void DialogWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    if (m_centred)
        centreOnScreen(this, screen());
    m_services.guard.run([this] { FormShow(); });
}

void DialogWindow::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        m_services.guard.run([this] { FormClose(); });
}
