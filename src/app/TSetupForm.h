#pragma once

#include "controls/ControlDeclarations.h"
#include "controls/DialogWindow.h"

#include <functional>

class FolderEdit;
class QSpinBox;
class SettingsStore;
class StartWithSystem;

// The program's settings window: start with the system, start minimised into
// the tray, the days of measurement history shown from the start and the
// photos folder. Each showing reads them afresh; OK stores them (the photos
// folder acts at once, the rest at the next start), "Отмена" stores nothing.
class TSetupForm : public DialogWindow {
    Q_OBJECT
public:
    // The photos folder of the run, and how a new one becomes it.
    struct PhotosFolder {
        std::function<QString()> current;
        std::function<void(const QString&)> use;
    };

    TSetupForm(WindowServices& services, SettingsStore& store, StartWithSystem& startUp, PhotosFolder photos,
               QWidget* parent = nullptr);

    // Controls.
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox1;
    QLabel* Label1;
    QLabel* Label3;
    QSpinBox* RxSpinEdit1;
    QLabel* Label2;
    QLabel* Label4;
    FolderEdit* DirectoryEdit1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn1;

    // Handlers.
    void FormShow() override;
    void BitBtn2Click();
    void BitBtn1Click();
    QString DirectoryEdit1BeforeDialog(const QString& startFolder);

private:
    void buildControls();
    void languageApplied() override;

    SettingsStore& m_store;
    StartWithSystem& m_startUp;
    PhotosFolder m_photos;
};
