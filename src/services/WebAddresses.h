#pragma once

#include <QList>
#include <QStringView>

// Finds the web addresses written in a line of plain text, so that a text
// field can show them as links while the text itself stays plain.
//
// An address starts with "http://", "https://", "ftp://", "mailto:" or
// "www." (in any case) where no word goes on before it, names a host (letters
// of any script, digits, "-" and "_", in labels joined by dots; "www." needs a
// second label, "mailto:" a mailbox and "@" first), may carry a port, and
// when a "/", "?" or "#" follows the host, runs on to the next blank. Quotes,
// angle brackets and ideographic punctuation end it, and so does any control
// or hidden formatting character, so what a link shows is all that it opens.
// Punctuation that ends a sentence (".", ",", ":", ";", "!", "?", "'", "*",
// "_", "~", "…") is not part of a trailing address, nor a closing bracket
// without its opening one inside the address. Only what the system's open
// operation would take as a web or mail address (WebLink) counts.
//
// The work is linear in the length of the text, whatever the text holds.
namespace WebAddresses {

struct Span {
    qsizetype start = 0;
    qsizetype length = 0;
    friend bool operator==(const Span&, const Span&) = default;
};

// The addresses of the text in order; they never overlap.
QList<Span> find(QStringView text);

} // namespace WebAddresses
