#pragma once

#include "controls/ControlDeclarations.h"
#include "controls/TabPage.h"

class DataSet;
class InhabitantDataSets;
class Inhabitants;
class PhotoField;
class ShellOpen;
struct PhotoContext;

// The inhabitants tab: on the left the category and status filters, the
// choice of name form and order, the filtered list and the journal button; on
// the right the card of the selected inhabitant, with its photo, and the
// strip that corrects it or enters a new one.
class InhabitantsTab : public TabPage {
    Q_OBJECT
public:
    InhabitantsTab(WindowServices& services, InhabitantDataSets& lists, Inhabitants& inhabitants, PhotoContext& photos,
                   ShellOpen& shell, QWidget* parent = nullptr);

    // Which of the four name forms the list shows: 0 the Latin name, 1 the
    // trade name, 2 the Latin name with the trade name, 3 the other way round.
    void SetNameDisplayMode(int mode);

    // Handlers.
    void HydrobiontsDataSourceDataChange(); // loads the card
    void CatAllCheckBoxClick();
    void StatusAllCheckBoxClick();
    void LatinNameSortRadioButtonClick();
    void NameSortRadioButtonClick();
    void HydrobiontNameComboBoxChange();
    void RxSpeedButton1Click();
    void CheckBox2Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void BitBtn2Click();
    // LabeledEdit6Change to LabeledEdit9Change and DateEdit2Change: the save button's rule.
    void CardTextChange();
    // CatEditDataSourceDataChange and StatusEditDataSourceDataChange.
    void PickerDataChange();
    void LabeledEdit9SubLabelClick();
    void Image1DblClick();
    void N11Click();

    QSplitter* Splitter1;
    QWidget* HydrobiontsLeftPanel;
    QSplitter* Panel5;
    QGroupBox* HYDROBIONTSCATGROUPBOX;
    QCheckBox* CatAllCheckBox;
    DataGrid* DBISAMDBGrid4;
    QGroupBox* GroupBox8;
    QCheckBox* StatusAllCheckBox;
    DataGrid* DBISAMDBGrid3;
    QGroupBox* GroupBox7;
    QComboBox* HydrobiontNameComboBox;
    QGroupBox* GroupBox1;
    QRadioButton *LatinNameSortRadioButton, *NameSortRadioButton;
    DataGrid* DBGrid3;
    QMenu* DeleteHydrobiontPopupMenu;
    QAction* N11;
    QWidget* Panel44;
    QPushButton* RxSpeedButton1;

    QGroupBox* GroupBox10;
    PictureBox* Image1;
    QGroupBox* GroupBox11;
    LabeledEdit *LabeledEdit6, *LabeledEdit7, *LabeledEdit8, *LabeledEdit9;
    QWidget* DatePanel;
    QLabel* Label4;
    DatePicker* DateEdit2;
    QLabel* Label10;
    FileNameEdit* FilenameEdit1;
    QToolButton *SpeedButton2, *CopyToBDSpeedButton;
    QLabel* Label12;
    DataGrid* DBISAMDBGrid6;
    QLabel* Label9;
    DataGrid* DBISAMDBGrid5;
    QGroupBox* GroupBox13;
    QRadioButton *RadioButton1, *RadioButton2;
    QPushButton* BitBtn2;
    QCheckBox* CheckBox2;
    PhotoField* photoField;

private:
    void bindSettings(ControlValues& values) override;
    void firstShowing(FirstShowingStep step) override;
    void languageApplied() override;

    QWidget* buildFilters();
    QWidget* buildLeftPanel();
    QWidget* buildPhoto();
    QWidget* buildCard();
    QWidget* buildRightPanel();
    void wire();
    // The card's fields from the list's current row; the date's hint is the days kept.
    void fillCard();
    // The date picker's hint: the days kept followed by unit.
    QString daysKeptHint(const QString& unit) const;
    // The hint of the date picker and its panel, in the interface language.
    void showDaysKept();

    InhabitantDataSets& m_lists;
    Inhabitants& m_inhabitants;
    DataSet& m_list;
    PhotoContext& m_photos;
    ShellOpen& m_shell;
    EditingStrip* m_strip;
};
