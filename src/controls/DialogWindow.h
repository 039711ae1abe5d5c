#pragma once

#include "controls/Component.h"
#include "controls/WindowServices.h"
#include "language/CaptionTable.h"

#include <QDialog>

// A window of the program that the main window creates once and shows on
// demand. It has a design title that the interface language may replace, its
// rows of the table of applications (filled as it builds its controls), and
// the services every window is handed. FormShow and FormClose run under the
// guard each time the program shows and hides the window; the system
// restoring or minimising it is no new showing.
class DialogWindow : public QDialog, public Component {
    Q_OBJECT
public:
    // titleTextId 0: the title keeps its design text in every language.
    DialogWindow(WindowServices& services, const char* objectName, const char* designTitle, int titleTextId,
                 QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    QString title() const override { return m_designTitle; }
    int titleTextId() const override { return m_titleTextId; }
    void addCaptions(CaptionTable& table) override;

protected:
    virtual void FormShow() {}
    virtual void FormClose() {}
    // Each showing first puts the window in the middle of its screen.
    void setCentredAtShowing(bool centred) { m_centred = centred; }

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    WindowServices& m_services;
    CaptionTable m_captions;

private:
    QString m_designTitle;
    int m_titleTextId;
    bool m_centred = false;
};
