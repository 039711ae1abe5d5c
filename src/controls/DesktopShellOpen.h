#pragma once

#include "services/ShellOpen.h"

// The desktop's own open operation: the user's browser or mail program.
class DesktopShellOpen : public ShellOpen {
public:
    bool openUrl(const QUrl& url) override;
};
