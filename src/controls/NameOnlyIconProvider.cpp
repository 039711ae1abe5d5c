/*
 * Gives the file choosers their icons and type names from the file name alone: the MIME database
 * is asked by extension only, so no file content is read. Roots and folders skip the lookup
 * entirely.
 */
#include "controls/NameOnlyIconProvider.h"

#include <QCoreApplication>
#include <QMimeDatabase>

namespace {
QMimeType mimeTypeOfName(const QFileInfo& info)
{
    return QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
}
} // namespace

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const
{
    if (info.isRoot())
        return icon(Drive);
    if (info.isDir())
        return icon(Folder);
    const QMimeType mime = mimeTypeOfName(info);
    // Tries the theme icon for the exact MIME type, then its generic icon, then the provider's
    // plain file icon.
    return QIcon::fromTheme(mime.iconName(), QIcon::fromTheme(mime.genericIconName(), icon(File)));
}

QString NameOnlyIconProvider::type(const QFileInfo& info) const
{
    // Qt's own words, so they come in Qt's translations.
    if (info.isRoot())
        return QCoreApplication::translate("QAbstractFileIconProvider", "Drive");
    if (info.isDir())
        return QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms");
    const QMimeType mime = mimeTypeOfName(info);
    return mime.comment().isEmpty() ? mime.name() : mime.comment();
}
