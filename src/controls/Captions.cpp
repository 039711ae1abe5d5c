/*
 * Builds the setters a caption table calls with each translated text. Each returns a lambda that
 * captures the control and puts the text where that control shows it.
 */
#include "controls/Captions.h"

#include "controls/SpinButtonPair.h"
#include "controls/SpokenName.h"
#include "data/DataSet.h"

#include <QTabWidget>

namespace Captions {

Setter title(QGroupBox* group)
{
    return [group](const QString& text) { group->setTitle(text); };
}

Setter groupTitle(QGroupBox* group, QWidget* content)
{
    return [group, content](const QString& text) { setGroupTitle(group, content, text); };
}

Setter labelText(LabeledEdit* edit)
{
    return [edit](const QString& text) { edit->setLabelText(text); };
}

// The page's index is looked up at each call, so the text still reaches the page after tabs are
// reordered or inserted.
Setter tabText(QTabWidget* tabs, QWidget* page)
{
    return [tabs, page](const QString& text) { tabs->setTabText(tabs->indexOf(page), text); };
}

Setter windowTitle(QWidget* window)
{
    return [window](const QString& text) { window->setWindowTitle(text); };
}

Setter spokenName(QWidget* control)
{
    return [control](const QString& text) { setSpokenName(control, text); };
}

Setter columnTitle(DataSet& list, const QString& field)
{
    // The list is captured by reference, so it must outlive the table that holds this setter.
    return [&list, field](const QString& text) { list.setDisplayLabel(field, text); };
}

Setter upArrowName(SpinButtonPair* arrows)
{
    return [arrows](const QString& text) { arrows->setUpName(text); };
}

Setter downArrowName(SpinButtonPair* arrows)
{
    return [arrows](const QString& text) { arrows->setDownName(text); };
}

} // namespace Captions
