#pragma once

#include <QObject>

#include <functional>

class CaptionTable;
class QPushButton;
class QRadioButton;
class QWidget;
struct WindowServices;

// The strip that corrects the current record or enters a new one: two radio
// buttons for the two modes and a save button whose caption follows the mode
// (a pair of interface texts, taken in the current language whenever the
// mode changes or the language is applied). The owner places the three, and
// has the button made where it comes in the order of its controls.
class EditingStrip : public QObject {
    Q_OBJECT
public:
    struct Design {
        const char* editName;
        const char* editText; // UTF-8
        int editTextId;
        const char* newName;
        const char* newText;
        int newTextId;
        bool newModeAtStart;
    };

    EditingStrip(WindowServices& services, const Design& design, CaptionTable& captions, QWidget* parent);

    // The save button: saveTextId is its caption in edit mode, addTextId in new mode.
    QPushButton* addSaveButton(const char* name, const char* designText, int saveTextId, int addTextId);

    QRadioButton* editButton() const { return m_edit; }
    QRadioButton* newButton() const { return m_new; }
    QPushButton* saveButton() const { return m_save; }
    bool isNewMode() const;

    // The owner's handler of a mode change, run once at each change (also one
    // made from the program, as a click would), after the caption follows.
    void onModeChanged(std::function<void()> handler) { m_modeChanged = std::move(handler); }

private:
    void modeChanged();

    WindowServices& m_services;
    CaptionTable& m_captions;
    QRadioButton* m_edit;
    QRadioButton* m_new;
    QPushButton* m_save = nullptr;
    int m_saveTextId = 0;
    int m_addTextId = 0;
    std::function<void()> m_modeChanged;
};
