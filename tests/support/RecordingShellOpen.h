#pragma once

#include "services/ShellOpen.h"

#include <QList>

// Records the addresses the program would open, and opens none.
class RecordingShellOpen : public ShellOpen {
public:
    bool openUrl(const QUrl& url) override
    {
        opened.append(url);
        return true;
    }
    QList<QUrl> opened;
};
