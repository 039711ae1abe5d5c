#include "services/WebLink.h"

#include <QRegularExpression>

namespace WebLink {

namespace {

Target refused()
{
    return {Target::Kind::Refused, QUrl()};
}

Target address(const QString& text, bool needsHost)
{
    const QUrl url(text);
    if (!url.isValid() || (needsHost ? url.host().isEmpty() : url.path().isEmpty()))
        return refused();
    return {Target::Kind::Address, url};
}

// A path on this computer or on a share: "/bin/sh", "\\server\x.bat",
// "C:\x.exe", "C:x.exe", "~/x.sh", "./x.sh".
bool namesAFile(const QString& text)
{
    static const QRegularExpression path(QStringLiteral("^(?:[/\\\\~.]|[A-Za-z]:)"));
    return path.match(text).hasMatch();
}

bool hasControlCharacters(const QString& text)
{
    for (QChar c : text) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            return true;
    }
    return false;
}

} // namespace

Target of(const QString& text)
{
    const QString link = text.trimmed();
    if (link.isEmpty())
        return {};
    // A line break or a hidden character has no place in an address and
    // could make the shown text differ from what opens.
    if (hasControlCharacters(link) || namesAFile(link))
        return refused();
    // A scheme, unless what precedes the colon is a host followed by its port ("example.org:8080").
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):(?!\\d)"));
    const QRegularExpressionMatch m = scheme.match(link);
    if (!m.hasMatch())
        return address(QStringLiteral("http://") + link, true);
    const QString name = m.captured(1).toLower();
    if (name == QLatin1String("http") || name == QLatin1String("https") || name == QLatin1String("ftp"))
        return address(link, true);
    if (name == QLatin1String("mailto"))
        return address(link, false);
    return refused();
}

} // namespace WebLink
