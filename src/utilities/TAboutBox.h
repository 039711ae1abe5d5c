#pragma once

#include "controls/ControlDeclarations.h"
#include "controls/DialogWindow.h"

#include <QIcon>

class QFrame;
class ShellOpen;

// The about window: the product's name, its version and the address to write
// to, whose link opens a new mail message in the user's mail program. Its
// texts are the same in every interface language.
class TAboutBox : public DialogWindow {
    Q_OBJECT
public:
    TAboutBox(WindowServices& services, ShellOpen& shell, const QIcon& picture, QWidget* parent = nullptr);

    // The mail message the address opens: its subject is the product's name,
    // its body one line break.
    static QUrl mailMessage();

    // Controls.
    QFrame* Panel1;
    QLabel* Image1;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Label1;
    QLabel* Label9;
    QLabel* Label3;
    LinkLabel* Label4;
    QLabel* Label2;
    QPushButton* OKButton;

    // Handlers.
    void Label4Click();

private:
    void buildControls(const QIcon& picture);

    ShellOpen& m_shell;
};
