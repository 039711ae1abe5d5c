#pragma once

#include <QString>

class ShellOpen;
struct WindowServices;

// Opens the text of a link a user clicked: a web or mail address goes to the
// system's open operation, anything else is refused with message 1529 (see
// WebLink), and an empty text does nothing.
void openLinkText(WindowServices& services, ShellOpen& shell, const QString& text);
