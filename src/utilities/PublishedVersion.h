#pragma once

#include <QByteArrayView>
#include <QString>
#include <QUrl>

#include <optional>

class SettingsStore;

// The published version file: a text whose first line is the version text of
// the latest release, written as the program shows its own ("1.13").
// Whatever follows the first line end is never read.
namespace PublishedVersion {

// The most of a body that is read: a version text is a few characters.
constexpr qsizetype kMostRead = 4096;

// Where the file is read: the stored "VERSIONURL", so a user behind a mirror
// (or a test) can point elsewhere, else the product site's. Missing, empty or
// stored as another type: the product site's. A text that is no web address
// (http or https, with a host) gives an empty address: nothing is read.
QUrl address(const SettingsStore& store);

// Whether no more of the body is needed: its first line has ended within
// these bytes, or they reach the most that is read.
bool isEnough(QByteArrayView begin);

// The version text a body gives: the first line (ended by LF, CR LF or CR)
// of the whole body, or of its beginning when the line has ended within it.
// Blanks count. Nothing when there is no such text: an empty line, a first
// line longer than the most that is read, or text that is not UTF-8 or holds
// control characters (a picture, a program, a page in another encoding). A
// byte-order mark before the text is dropped.
std::optional<QString> versionText(QByteArrayView begin, bool wholeBody);

// The published version is announced whenever it differs from the running
// one in any character: an older one too.
inline bool isAnnounced(const QString& published, const QString& running)
{
    return published != running;
}

} // namespace PublishedVersion
