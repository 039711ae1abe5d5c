#pragma once

#include <QUrl>

// The system's open operation for an address: a web address goes to the
// browser, a mail address to the mail program. Tests record what would open.
class ShellOpen {
public:
    virtual ~ShellOpen() = default;
    // False when the system found nothing to open it with.
    virtual bool openUrl(const QUrl& url) = 0;
};
