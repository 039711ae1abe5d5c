#pragma once

// The classes of the controls that tabs and windows hold, declared once for
// their headers.
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSplitter;
class QTabWidget;
class QToolButton;

class CalcEdit;
class DataGrid;
class DatePicker;
class EditingStrip;
class FileNameEdit;
class GridMenu;
class LabeledEdit;
class LineChart;
class LinkLabel;
class MemoEdit;
class MomentEntry;
class PictureBox;
class RunningClock;
class SpinButtonPair;
class TimePicker;
