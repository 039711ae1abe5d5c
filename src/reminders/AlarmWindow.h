#pragma once

#include "controls/ControlDeclarations.h"
#include "controls/DialogWindow.h"

class QLayout;
class QPlainTextEdit;
class TrayIcon;

// What the two alarm windows share: the reminder's text and moment at the
// top, the completion moment ("Сейчас", or a date and a time of the user's)
// and the aquarium journal text. They are fixed in size (their content sets
// it, in every language) and centred, with only a close box; closing them in
// any way makes the tray icon still and takes it out of the tray.
class AlarmWindow : public DialogWindow {
    Q_OBJECT
public:
    // The identifiers of the shared controls' texts in the window's own block;
    // a journal label without one keeps its design text in every language.
    struct TextIds {
        int title, reminder, remindAt, doneAt, now, date, time, journal;
    };

    AlarmWindow(WindowServices& services, const char* objectName, const char* designTitle, const TextIds& ids,
                TrayIcon& tray, QWidget* parent = nullptr);

    QLabel* Label1;
    QPlainTextEdit* Memo1;
    LabeledEdit* LabeledEdit1;
    QLabel* Label5;
    // CheckBox1 "Сейчас", Label7 with DateTimePicker5, Label8 with
    // DateTimePicker6, and Panel34 with Label6 and RxClock1 over them.
    MomentEntry* moment;
    LabeledEdit* LabeledEdit2;

    void FormClose() override;

protected:
    // A field that only shows a value: grey and read-only.
    static void makeDisplayOnly(LabeledEdit* edit);
    // The reminder's text under its label.
    QLayout* reminderRows();
    // The completion moment: the label with the "Сейчас" box, and the pickers.
    QLayout* completionRows();
    // Runs the write, then closes the window; a write stopped by an error
    // (shown in the error box) leaves the window open and the reminder as it was.
    template <class Write> void writeAndClose(Write write)
    {
        write();
        accept();
    }

    TrayIcon& m_tray;
};
