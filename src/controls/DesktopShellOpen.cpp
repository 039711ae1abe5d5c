/*
 * Hands the URL to QDesktopServices and returns whether the desktop reported it opened.
 */
#include "controls/DesktopShellOpen.h"

#include <QDesktopServices>

bool DesktopShellOpen::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}
