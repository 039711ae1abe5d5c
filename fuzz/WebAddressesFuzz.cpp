// Feeds arbitrary bytes, read as UTF-8, to WebAddresses::find and checks what
// must hold for any text:
// - the spans are non-empty, inside the text, in order and apart;
// - each starts with one of the address beginnings, not glued to a word before it;
// - none holds a blank, a control or a hidden formatting character;
// - each is what the open operation takes as an address (WebLink);
// - an address found alone is found whole: finding again in a span gives the span.

#include "services/WebAddresses.h"
#include "services/WebLink.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what, const QString& text, const WebAddresses::Span& span)
{
    std::fprintf(stderr, "%s at %lld+%lld\n text: %s\n", what, qlonglong(span.start), qlonglong(span.length),
                 text.toUtf8().constData());
    std::abort();
}

bool startsAnAddress(QStringView span)
{
    for (const char* prefix : {"http://", "https://", "ftp://", "mailto:", "www."}) {
        if (span.startsWith(QLatin1StringView(prefix), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool hidden(QChar c)
{
    return c.isSpace() || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    qsizetype previousEnd = 0;
    for (const WebAddresses::Span& span : WebAddresses::find(text)) {
        if (span.length <= 0 || span.start < previousEnd || span.start + span.length > text.size())
            fail("span out of place", text, span);
        previousEnd = span.start + span.length;
        const QString address = text.mid(span.start, span.length);
        if (!startsAnAddress(address))
            fail("span does not start an address", text, span);
        if (span.start > 0 && text[span.start - 1].isLetterOrNumber())
            fail("span glued to a word", text, span);
        for (QChar c : address) {
            if (hidden(c))
                fail("span holds a blank or hidden character", text, span);
        }
        if (WebLink::of(address).kind != WebLink::Target::Kind::Address)
            fail("span is not an address the open operation takes", text, span);
        const QList<WebAddresses::Span> alone = WebAddresses::find(address);
        if (alone.size() != 1 || alone[0] != WebAddresses::Span{0, span.length})
            fail("span found alone is not found whole", text, span);
    }
    return 0;
}
