#pragma once

#include "controls/ControlDeclarations.h"
#include "controls/DialogWindow.h"

class QTimer;
class ShellOpen;

// Says that the running version is not the one published on the product
// site, with both version texts and a link to the site. It stays on top of
// every window without holding up the main window, and closes by itself 30
// seconds after it is shown, or on OK.
class TVersionForm : public DialogWindow {
    Q_OBJECT
public:
    TVersionForm(WindowServices& services, ShellOpen& shell, QWidget* parent = nullptr);

    // Shows the published version text; the window shows, or stays shown.
    void showPublished(const QString& published);

    // Controls.
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label4;
    QLabel* Label3;
    QLabel* Label5;
    QLabel* Label6;
    LinkLabel* Label7;
    QPushButton* Button1;
    QTimer* Timer1;

    // Handlers.
    void FormShow() override;
    void FormClose() override;
    void Timer1Timer();
    void Label7Click();

private:
    void buildControls();

    ShellOpen& m_shell;
};
