/*
 * Shows a data set in a read-only table through two models: DataSetModel exposes every field by
 * field index, and VisibleFieldsModel, the model the view shows, maps grid columns to those field
 * indexes. Column widths come from each field's display width and its header hint. An optional
 * entry-fit width feeds minimumSizeHint. The grid's current row and the data set's current row
 * follow each other. m_syncing stops the echo between selectCurrent and onRowChosen. Each model
 * reset and each new data set sets the widths again, measures the entries again and selects the
 * current row again, in that order.
 */
#include "controls/DataGrid.h"

#include "controls/DataSetModel.h"
#include "controls/HandlerGuard.h"
#include "controls/VisibleFieldsModel.h"
#include "data/DataSet.h"

#include <QAbstractItemDelegate>
#include <QEvent>
#include <QHeaderView>
#include <QStyle>

DataGrid::DataGrid(HandlerGuard& guard, QWidget* parent)
    : QTableView(parent)
    , m_guard(guard)
    , m_model(new DataSetModel(this))
    , m_shown(new VisibleFieldsModel(m_model, this))
{
    setModel(m_shown);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    // Each row is one text line high plus 6 pixels of room.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    // At the left, a title stays readable while its section runs past the view.
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { onRowChosen(current); });
    // After a reset the column widths, the fit width and the selection are taken again from the
    // data set.
    connect(m_shown, &QAbstractItemModel::modelReset, this, [this] {
        applyColumns();
        measureEntries();
        selectCurrent();
    });
}

void DataGrid::setDataSet(DataSet* dataSet)
{
    // Only this grid's connections to the old data set are dropped, so a set the grid no longer
    // shows cannot move its selection.
    if (DataSet* old = m_model->dataSet())
        disconnect(old, nullptr, this, nullptr);
    m_model->setDataSet(dataSet);
    if (dataSet)
        connect(dataSet, &DataSet::currentMoved, this, [this] { selectCurrent(); });
    // Setting a null data set leaves the widths alone, because applyColumns returns at once and
    // the selection is not touched.
    applyColumns();
    measureEntries();
    selectCurrent();
}

DataSet* DataGrid::dataSet() const
{
    return m_model->dataSet();
}

int DataGrid::columnOf(const QString& field) const
{
    const DataSet* ds = m_model->dataSet();
    return ds ? m_shown->columnOf(ds->fieldIndex(field)) : -1;
}

void DataGrid::applyColumns()
{
    DataSet* ds = m_model->dataSet();
    if (!ds)
        return;
    const auto& fields = ds->fields();
    QHeaderView* header = horizontalHeader();
    for (int c = 0; c < m_shown->columnCount(); ++c) {
        // Column c is not field c once fields are hidden, so fieldOf maps the column to the data
        // set's field index.
        const Field& field = fields[m_shown->fieldOf(c)];
        int width = columnWidth(c);
        if (field.displayWidth > 0)
            width = field.displayWidth * fontMetrics().horizontalAdvance(QLatin1Char('0')) + 12;
        // A title longer than the field's width (another language's word) widens its section.
        if (!header->isHidden())
            width = qMax(width, header->sectionSizeHint(c));
        setColumnWidth(c, width);
    }
}

void DataGrid::setFitsEntries(bool fits)
{
    m_fitsEntries = fits;
    measureEntries();
}

void DataGrid::measureEntries()
{
    int width = 0;
    // When entries need not fit, the width stays 0, and minimumSizeHint then adds nothing to Qt's
    // own hint.
    if (m_fitsEntries) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const QFontMetrics metrics(option.font);
        for (int c = 0; c < m_shown->columnCount(); ++c) {
            // The widest text decides; the delegate adds its margins to that one entry.
            const int field = m_shown->fieldOf(c);
            int widest = -1;
            int widestRow = -1;
            // Texts are compared by pixel advance, not by character count. On a tie the first row
            // keeps its place, because only a strictly wider text replaces it.
            for (int r = 0; r < m_shown->rowCount(); ++r) {
                const int advance = metrics.horizontalAdvance(m_model->displayText(r, field));
                if (advance > widest) {
                    widest = advance;
                    widestRow = r;
                }
            }
            // A column with no rows adds nothing to the width.
            if (widestRow < 0)
                continue;
            const QModelIndex index = m_shown->index(widestRow, c);
            // The extra pixel per column is the grid line drawn between sections.
            width += itemDelegateForIndex(index)->sizeHint(option, index).width() + (showGrid() ? 1 : 0);
        }
    }
    // The layout is told only when the width really changes, so a reset with the same entries does
    // not redo it.
    if (width != m_entriesWidth) {
        m_entriesWidth = width;
        updateGeometry();
    }
}

QSize DataGrid::minimumSizeHint() const
{
    QSize hint = QTableView::minimumSizeHint();
    if (m_entriesWidth > 0) {
        // Room for a scroll bar is kept unless the policy turns it off for good, so a scroll bar
        // that appears later does not cover entries. For example, entries of 300 with a frame of 1
        // and a 16-pixel bar give at least 318.
        const int scrollBar = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                                  ? 0
                                  : style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        hint.setWidth(qMax(hint.width(), m_entriesWidth + 2 * frameWidth() + scrollBar));
    }
    return hint;
}

void DataGrid::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    // A new font or style changes the text advances and the delegate's margins, so the entries are
    // measured again.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        measureEntries();
}

void DataGrid::selectCurrent()
{
    DataSet* ds = m_model->dataSet();
    // While onRowChosen moves the data set, the currentMoved it causes must not select back into
    // the grid.
    if (!ds || m_syncing)
        return;
    m_syncing = true;
    const int row = ds->currentIndex();
    // A current index of -1, or a row past the grid's rows, clears the selection instead.
    if (row >= 0 && row < m_shown->rowCount()) {
        const QModelIndex index = m_shown->index(row, 0);
        // This raises currentRowChanged, and onRowChosen ignores it because m_syncing is set.
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(index);
    } else {
        selectionModel()->clearSelection();
    }
    m_syncing = false;
}

void DataGrid::onRowChosen(const QModelIndex& current)
{
    DataSet* ds = m_model->dataSet();
    // A row that is already current is not moved to again, so the data set's notifications do not
    // run a second time.
    if (m_syncing || !ds || !current.isValid() || current.row() == ds->currentIndex())
        return;
    m_syncing = true;
    // moveTo runs under the guard because the data set's notifications may run statements.
    m_guard.run([&] { ds->moveTo(current.row()); });
    m_syncing = false;
}
