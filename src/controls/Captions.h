#pragma once

#include "controls/LabeledEdit.h"
#include "controls/Named.h"
#include "language/CaptionTable.h"

#include <QGroupBox>

#include <type_traits>

class DataSet;
class QTabWidget;
class SpinButtonPair;

// Where a text of the table of applications goes in a control.
namespace Captions {

using Setter = CaptionTable::Setter;

// The text of a label, a button, a check box, a radio button or a menu item.
template <class W> Setter text(W* control)
{
    return [control](const QString& text) { control->setText(text); };
}
Setter title(QGroupBox* group);
// A group's title, which also names for screen readers the one list or field
// the group holds (a group box names only itself).
Setter groupTitle(QGroupBox* group, QWidget* content);
Setter labelText(LabeledEdit* edit);
Setter tabText(QTabWidget* tabs, QWidget* page);
Setter windowTitle(QWidget* window);
// The name a screen reader reads, and the mouse shows as the tool tip, of a
// control that shows a picture or a sign instead of words.
Setter spokenName(QWidget* control);
// The title of a column of the grids that show the list.
Setter columnTitle(DataSet& list, const QString& field);
// What screen readers and tool tips call the arrows of a pair of spin buttons.
Setter upArrowName(SpinButtonPair* arrows);
Setter downArrowName(SpinButtonPair* arrows);

} // namespace Captions

// Creates a control under its program name with its design text (UTF-8) and
// adds its caption row: the title of a group box, the label of a labelled
// edit, the text of anything else. A control is made, named and captioned in
// one line.
template <class W>
W* captioned(CaptionTable& table, int identifier, const char* name, const char* designText, QWidget* parent = nullptr)
{
    W* control = named(new W(QString::fromUtf8(designText), parent), name);
    if constexpr (std::is_base_of_v<QGroupBox, W>)
        table.add(identifier, Captions::title(control));
    else if constexpr (std::is_base_of_v<LabeledEdit, W>)
        table.add(identifier, Captions::labelText(control));
    else
        table.add(identifier, Captions::text(control));
    return control;
}
