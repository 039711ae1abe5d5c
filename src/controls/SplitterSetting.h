#pragma once

#include <QString>

class ControlValues;
class QSplitter;

// Hands a stored panel size to one pane of a splitter: the pane gets the size
// read at start (or more, when its content needs more), the others what
// remains (at least `othersAtLeast` pixels). At close the size read is written
// back, or the pane's size once the user has moved the splitter.
void bindSplitterPane(ControlValues& values, const QString& name, QSplitter* splitter, int pane, int othersAtLeast);
