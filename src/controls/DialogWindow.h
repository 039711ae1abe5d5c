#pragma once

#include "controls/ComponentBase.h"

#include <QDialog>

// A window of the program that the main window creates once and shows on
// demand. FormShow and FormClose run under the guard each time the program
// shows and hides the window; the system restoring or minimising it is no
// new showing.
class DialogWindow : public QDialog, public ComponentBase {
    Q_OBJECT
public:
    // titleTextId 0: the title keeps its design text in every language.
    DialogWindow(WindowServices& services, const char* objectName, const char* designTitle, int titleTextId,
                 QWidget* parent = nullptr);

protected:
    virtual void FormShow() {}
    virtual void FormClose() {}
    // Each showing first puts the window in the middle of its screen.
    void setCentredAtShowing(bool centred) { m_centred = centred; }
    // A window of fixed size: its design size, or more where its texts in the
    // interface language need it. Fitted again after every application of the
    // language, and by fitToContent when a text changes.
    void setDesignSize(QSize size);
    void fitToContent();
    void languageApplied() override { fitToContent(); }

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool m_centred = false;
    QSize m_designSize;
};
