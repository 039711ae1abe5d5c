#include "services/WebAddresses.h"

#include "services/WebLink.h"

namespace WebAddresses {

namespace {

// Where an address can go no further, whatever follows: a blank or a line
// end, a control or hidden formatting character (which could make what is
// shown differ from what opens), quotes, angle brackets and ideographic
// punctuation.
bool endsAnAddress(QChar c)
{
    if (c.isSpace())
        return true;
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
        return true;
    default:
        break;
    }
    switch (c.unicode()) {
    case u'<':
    case u'>':
    case u'"':
    case u'\u00ab': // «
    case u'\u00bb': // »
    case u'\u2039': // ‹
    case u'\u203a': // ›
    case u'\u201c': // “
    case u'\u201d': // ”
    case u'\u201e': // „
    // Ideographic and full-width punctuation, which no address holds and
    // which text without blanks puts right after one.
    case u'\u3001': // 、
    case u'\u3002': // 。
    case u'\uff01': // ！
    case u'\uff08': // （
    case u'\uff09': // ）
    case u'\uff0c': // ，
    case u'\uff1a': // ：
    case u'\uff1b': // ；
    case u'\uff1f': // ？
        return true;
    default:
        return false;
    }
}

bool isHostCharacter(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c == u'-' || c == u'_';
}

// An address starts only where no word, number, path or address goes on
// before it: not "awww.", "x.www.", "/www." or "user@www.".
bool mayStartAfter(QChar c)
{
    return !(isHostCharacter(c) || c == u'.' || c == u'/' || c == u'@' || c == u'+' || c == u'\\');
}

// Punctuation that ends a sentence rather than an address.
bool isTrailingPunctuation(QChar c)
{
    switch (c.unicode()) {
    case u'.':
    case u',':
    case u':':
    case u';':
    case u'!':
    case u'?':
    case u'\'':
    case u'*':
    case u'_':
    case u'~':
    case u'\u2026': // …
        return true;
    default:
        return false;
    }
}

bool isClosingBracket(QChar c)
{
    return c == u')' || c == u']' || c == u'}';
}

bool startsWith(QStringView text, qsizetype at, QLatin1StringView prefix)
{
    return text.size() - at >= prefix.size() && text.mid(at, prefix.size()).compare(prefix, Qt::CaseInsensitive) == 0;
}

class Finder {
public:
    explicit Finder(QStringView text)
        : m_text(text)
    {}

    QList<Span> all()
    {
        QList<Span> found;
        qsizetype i = 0;
        while (i < m_text.size()) {
            m_next = i + 1;
            const Span span = at(i);
            if (span.length > 0)
                found.append(span);
            i = m_next;
        }
        return found;
    }

private:
    // The end of the run of characters an address could take, from `from`
    // on. Kept between calls so that every character is looked at once.
    qsizetype runEnd(qsizetype from)
    {
        if (from > m_runEnd) {
            m_runEnd = from;
            while (m_runEnd < m_text.size() && !endsAnAddress(m_text[m_runEnd]))
                ++m_runEnd;
        }
        return m_runEnd;
    }

    // The end of a host from `from`: labels of host characters joined by
    // single dots. -1 when there is no label; `labels` counts them.
    qsizetype hostEnd(qsizetype from, qsizetype end, int& labels) const
    {
        labels = 0;
        qsizetype q = from;
        for (;;) {
            const qsizetype labelStart = q;
            while (q < end && isHostCharacter(m_text[q]))
                ++q;
            if (q == labelStart)
                return -1; // only the first label can be empty: a dot goes on only to a host character
            ++labels;
            if (q + 1 < end && m_text[q] == u'.' && isHostCharacter(m_text[q + 1]))
                ++q;
            else
                return q;
        }
    }

    // After the host: an optional port, then the rest of the address when a
    // path, query or fragment follows, less the punctuation of the sentence.
    // -1 when what follows the host makes it no address.
    qsizetype addressEnd(qsizetype afterHost, qsizetype start, qsizetype end) const
    {
        qsizetype q = afterHost;
        if (q + 1 < end && m_text[q] == u':' && m_text[q + 1].isDigit()) {
            ++q;
            while (q < end && m_text[q].isDigit())
                ++q;
        }
        if (q == end)
            return q;
        if (m_text[q] != u'/' && m_text[q] != u'?' && m_text[q] != u'#') {
            // The sentence goes on after the host ("www.example.org's", "(www.example.org)");
            // anything else ("http://user@elsewhere.org") is no address at all.
            return isTrailingPunctuation(m_text[q]) || isClosingBracket(m_text[q]) ? q : -1;
        }
        const qsizetype hostEnd = q;
        // Brackets counted once; a closing one is trimmed while it has no partner.
        int open[3] = {0, 0, 0};
        int close[3] = {0, 0, 0};
        static constexpr char16_t opening[3] = {u'(', u'[', u'{'};
        static constexpr char16_t closing[3] = {u')', u']', u'}'};
        for (qsizetype k = start; k < end; ++k) {
            for (int b = 0; b < 3; ++b) {
                open[b] += m_text[k] == opening[b];
                close[b] += m_text[k] == closing[b];
            }
        }
        q = end;
        while (q > hostEnd) {
            const QChar c = m_text[q - 1];
            if (isTrailingPunctuation(c)) {
                --q;
                continue;
            }
            int b = 0;
            while (b < 3 && c != closing[b])
                ++b;
            if (b < 3 && close[b] > open[b]) {
                --close[b];
                --q;
                continue;
            }
            break;
        }
        return q;
    }

    // The address starting at i, or an empty span; m_next is where to look next.
    Span at(qsizetype i)
    {
        const QChar first = m_text[i];
        const char16_t lower = first.toLower().unicode();
        if (lower != u'h' && lower != u'f' && lower != u'm' && lower != u'w')
            return {};
        if (i > 0 && !mayStartAfter(m_text[i - 1]))
            return {};

        qsizetype hostStart = -1;
        int labelsNeeded = 1;
        bool mailbox = false;
        if (startsWith(m_text, i, QLatin1StringView("http://")))
            hostStart = i + 7;
        else if (startsWith(m_text, i, QLatin1StringView("https://")))
            hostStart = i + 8;
        else if (startsWith(m_text, i, QLatin1StringView("ftp://")))
            hostStart = i + 6;
        else if (startsWith(m_text, i, QLatin1StringView("www."))) {
            hostStart = i;
            labelsNeeded = 2;
        } else if (startsWith(m_text, i, QLatin1StringView("mailto:"))) {
            hostStart = i + 7;
            mailbox = true;
        }
        if (hostStart < 0)
            return {};

        const qsizetype end = runEnd(i);
        if (mailbox) {
            hostStart = mailboxEnd(hostStart, end);
            if (hostStart < 0)
                return {};
        }
        int labels = 0;
        const qsizetype afterHost = hostEnd(hostStart, end, labels);
        if (afterHost < 0 || labels < labelsNeeded)
            return {};
        const qsizetype last = addressEnd(afterHost, i, end);
        if (last < 0)
            return {};
        // Nothing inside a refused address is looked at again, which keeps
        // the work linear however many prefixes a run of text repeats.
        m_next = last;
        const Span span{i, last - i};
        // The same rule as the open operation's: only what it would open is a link.
        if (WebLink::of(m_text.mid(span.start, span.length).toString()).kind != WebLink::Target::Kind::Address)
            return {};
        return span;
    }

    // The local part of a mail address and its "@": the position after it, or -1.
    qsizetype mailboxEnd(qsizetype from, qsizetype end) const
    {
        static const QLatin1StringView allowed("!#$%&'*+-/=?^_`{|}~.");
        qsizetype q = from;
        while (q < end && (m_text[q].isLetterOrNumber() || allowed.contains(m_text[q])))
            ++q;
        if (q == from || q >= end || m_text[q] != u'@')
            return -1;
        return q + 1;
    }

    QStringView m_text;
    qsizetype m_runEnd = -1;
    qsizetype m_next = 0;
};

} // namespace

QList<Span> find(QStringView text)
{
    return Finder(text).all();
}

} // namespace WebAddresses
