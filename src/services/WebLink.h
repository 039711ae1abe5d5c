#pragma once

#include <QString>
#include <QUrl>

// What the text of a link field may open. Only web and mail addresses are
// handed to the system's open operation: a text without a scheme
// ("www.example.org") is taken for a web address, and anything that names a
// file (a program or script on the disk, a share, a file: address) or another
// scheme (whose handler might run a program) is refused, so a link in a diary
// never runs anything on the computer.
namespace WebLink {

struct Target {
    enum class Kind { Nothing, Address, Refused } kind = Kind::Nothing;
    QUrl url; // the address to open, for Kind::Address
};

// Nothing for an empty text (blanks only); the address to open; or a refusal.
Target of(const QString& text);

} // namespace WebLink
