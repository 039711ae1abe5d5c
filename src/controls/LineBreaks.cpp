/*
 * Finds the line break a text uses most, and turns a document's paragraph separators into a chosen
 * break.
 */
#include "controls/LineBreaks.h"

#include <array>

namespace LineBreaks {

QString mostUsed(const QString& text)
{
    // Counted the way a document splits its blocks: CR then LF is one break.
    static const std::array<QString, 4> kinds{QStringLiteral("\r\n"), QStringLiteral("\r"), QStringLiteral("\n"),
                                              QString(QChar::ParagraphSeparator)};
    std::array<int, 4> counts{};
    // First positions start at the text's size, so a kind that never appears can never win a tie.
    std::array<qsizetype, 4> first{};
    first.fill(text.size());
    auto seen = [&](int kind, qsizetype at) {
        if (counts[kind]++ == 0)
            first[kind] = at;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            seen(0, i);
            // The LF of a CR LF pair is skipped, so it is not counted again as a bare LF.
            ++i;
        } else if (c == u'\r') {
            seen(1, i);
        } else if (c == u'\n') {
            seen(2, i);
        } else if (c == QChar::ParagraphSeparator) {
            seen(3, i);
        }
    }
    int best = -1;
    for (int k = 0; k < 4; ++k) {
        if (counts[k] == 0)
            continue;
        // The count decides, and a tie goes to the kind seen first. In "a\nb\r\n", LF and CR LF
        // both count 1, and LF at index 1 wins over CR LF at index 3.
        if (best < 0 || counts[k] > counts[best] || (counts[k] == counts[best] && first[k] < first[best]))
            best = k;
    }
    // A text with no break at all gets LF.
    return best < 0 ? QStringLiteral("\n") : kinds[best];
}

QString fromDocument(const QString& rawText, const QString& lineBreak)
{
    QString text = rawText;
    // Only paragraph separators are replaced; any CR or LF already in the text stays as it is.
    text.replace(QChar::ParagraphSeparator, lineBreak);
    return text;
}

} // namespace LineBreaks
