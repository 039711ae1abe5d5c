/*
 * Stores the services, widget, design title and title text id that every component shares, and
 * hands its own caption rows to the shared table.
 */
#include "controls/ComponentBase.h"

ComponentBase::ComponentBase(QWidget& widget, WindowServices& services, const char* designTitle, int titleTextId)
    : m_services(services)
    , m_widget(widget)
    , m_designTitle(QString::fromUtf8(designTitle))
    , m_titleTextId(titleTextId)
{}

void ComponentBase::addCaptions(CaptionTable& table)
{
    // The component's rows are appended to the table's existing rows.
    table.append(m_captions);
}
