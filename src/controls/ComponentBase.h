#pragma once

#include "controls/Component.h"
#include "controls/WindowServices.h"
#include "language/CaptionTable.h"

// What tabs and windows keep alike: the services they are handed, their
// design title with the identifier of its text, and their own rows of the
// table of applications, which they fill as they build their controls.
class ComponentBase : public Component {
public:
    // widget: the page or window that is this component.
    ComponentBase(QWidget& widget, WindowServices& services, const char* designTitle, int titleTextId);

    QWidget* widget() override { return &m_widget; }
    QString title() const override { return m_designTitle; }
    int titleTextId() const override { return m_titleTextId; }
    void addCaptions(CaptionTable& table) override;

protected:
    WindowServices& m_services;
    CaptionTable m_captions;

private:
    QWidget& m_widget;
    QString m_designTitle;
    int m_titleTextId;
};
