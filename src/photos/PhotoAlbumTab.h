#pragma once

#include "controls/ControlDeclarations.h"
#include "controls/TabPage.h"

class AlbumDataSets;
class DataSet;
class PhotoAlbum;
class PhotoField;
struct PhotoContext;

// The photo album tab: on the left the sections and the photos of the chosen
// one, newest first; on the right the chosen photo large, its information
// group and the strip that corrects it or adds a new one.
class PhotoAlbumTab : public TabPage {
    Q_OBJECT
public:
    // The longest photo name and photo reference the table keeps.
    static constexpr int MaxNameLength = 511;
    static constexpr int MaxFileLength = 511;

    PhotoAlbumTab(WindowServices& services, AlbumDataSets& lists, PhotoAlbum& album, PhotoContext& photos,
                  QWidget* parent = nullptr);

    // Handlers.
    void PhotoAlbumCategoryDataSourceDataChange();
    void PhotoalbumDataSourceDataChange();
    void CheckBox3Click();
    void CheckBox1Click();
    void RadioButton3Click();
    void RadioButton4Click();
    // Edit7Change and Memo1Change.
    void TextChange();
    void DateEdit1Change();
    void DataSource4DataChange();
    void BitBtn3Click();
    void Image2DblClick();

    QSplitter* PhotoAlbumSplitter;
    QWidget* PhotoAlbumPanel;
    QGroupBox* GroupBox16;
    DataGrid* DBISAMDBGrid8;
    QGroupBox* GroupBox17;
    DataGrid* PhotoalbumGrid;
    QMenu* PhotoalbumPopupMenu;
    QAction* N12;
    QGroupBox* GroupBox14;
    PictureBox* Image2;
    QGroupBox* GroupBox12;
    QLabel* Label13;
    QLineEdit* Edit7;
    QLabel* Label14;
    DatePicker* DateEdit1;
    QLabel* Label15;
    FileNameEdit* FilenameEdit2;
    QToolButton* SpeedButton8;
    QToolButton* SpeedButton3;
    QLabel* Label17;
    DataGrid* DBISAMDBGrid7;
    QLabel* Label16;
    MemoEdit* Memo1;
    QGroupBox* GroupBox15;
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;
    QPushButton* BitBtn3;
    QCheckBox* CheckBox3;
    QCheckBox* CheckBox1;
    PhotoField* photoField;

private:
    void bindSettings(ControlValues& values) override;
    void firstShowing(FirstShowingStep step) override;

    QWidget* buildLeftPanel();
    QWidget* buildInformation();
    QWidget* buildRightPanel();
    void wire();
    // The information fields from the photo list's current row.
    void fillInformation();
    // The file dialog's answer, refused when the reference would not fit its column.
    QString chooseFile(const QString& filter, const QString& startFolder);

    AlbumDataSets& m_lists;
    PhotoAlbum& m_album;
    DataSet& m_photos;
    PhotoContext& m_photoContext;
    EditingStrip* m_strip;
};
