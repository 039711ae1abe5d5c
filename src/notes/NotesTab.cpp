#include "notes/NotesTab.h"

NotesTab::NotesTab(WindowServices& services, QWidget* parent)
    : TabPage(services, "TabSheet4", "Заметки", 4, parent)
{}
