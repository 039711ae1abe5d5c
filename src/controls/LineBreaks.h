#pragma once

#include <QString>

// Line breaks of a stored text and of a text document. A text document keeps
// its lines as blocks: on loading, CR, LF, CRLF and U+2029 all end a block, and
// its raw text joins the blocks with U+2029, while a line separator (U+2028)
// and a no-break space stay as they are. These rebuild a stored text from it.
namespace LineBreaks {

// The break a text uses most ("\r\n", "\r", "\n" or U+2029; the first of them
// on a tie); "\n" when it has none.
QString mostUsed(const QString& text);

// A document's raw text with every block end written as `lineBreak`.
QString fromDocument(const QString& rawText, const QString& lineBreak);

} // namespace LineBreaks
