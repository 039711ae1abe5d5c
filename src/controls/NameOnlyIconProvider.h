#pragma once

#include <QFileIconProvider>

// Icons and type names for the file and folder choosers, taken from names
// alone. Qt's own provider asks the MIME database, which reads the first bytes
// of every file a chooser lists; in the program's folder that includes the
// database, and closing that read drops every lock SQLite holds on it.
class NameOnlyIconProvider : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};
