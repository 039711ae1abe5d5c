/*
 * Joins a QDialog to the component base and turns show and hide events that the program causes
 * into FormShow and FormClose calls under the guard.
 */
#include "controls/DialogWindow.h"

#include "controls/HandlerGuard.h"
#include "controls/CentreOnScreen.h"

#include <QHideEvent>
#include <QShowEvent>

DialogWindow::DialogWindow(WindowServices& services, const char* objectName, const char* designTitle, int titleTextId,
                           QWidget* parent)
    : QDialog(parent)
    , ComponentBase(*this, services, designTitle, titleTextId)
{
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(title());
}

void DialogWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, such as a restore after minimising, so it
    // is not a new showing.
    if (event->spontaneous())
        return;
    // Centring comes before FormShow, so the handler finds the window already placed.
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

void DialogWindow::setDesignSize(QSize size)
{
    m_designSize = size;
    fitToContent();
}

void DialogWindow::fitToContent()
{
    // The fixed size is the design size grown to the size hint. For example, a design of 400x300
    // with a hint of 420x280 gives 420x300. With no design size set, the window keeps its free
    // sizing.
    if (m_designSize.isValid())
        setFixedSize(m_designSize.expandedTo(sizeHint()));
}
