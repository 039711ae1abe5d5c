/*
 * Chooses the address of the published version file from the settings, and turns the first bytes
 * of a body into a version text. A reader calls isEnough as bytes arrive and calls versionText
 * once it stops reading.
 */
#include "utilities/PublishedVersion.h"

#include "services/SettingsStore.h"
#include "utilities/ProductSite.h"

#include <QStringDecoder>

namespace PublishedVersion {

namespace {

qsizetype lineEnd(QByteArrayView bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' || bytes[i] == '\r')
            return i;
    }
    return -1;
}

bool isPlainText(const QString& text)
{
    for (char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Other_Control || category == QChar::Other_Format ||
            category == QChar::Other_NotAssigned || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph)
            return false;
    }
    return true;
}

} // namespace

QUrl address(const SettingsStore& store)
{
    QString text = store.readString(QStringLiteral("VERSIONURL")).value_or(QString()).trimmed();
    if (text.isEmpty())
        text = ProductSite::versionFileAddress();
    // StrictMode parsing plus the scheme and host checks means a stored "file:" text or a hostless
    // text gives an empty URL, so nothing is fetched.
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QUrl();
    return url;
}

bool isEnough(QByteArrayView begin)
{
    return begin.size() >= kMostRead || lineEnd(begin) >= 0;
}

std::optional<QString> versionText(QByteArrayView begin, bool wholeBody)
{
    begin = begin.first(qMin(begin.size(), kMostRead));
    const qsizetype end = lineEnd(begin);
    // Without a line end, the first line may still go on. For example, "1.13" gives "1.13" when
    // wholeBody is true, and nothing when it is false.
    if (end < 0 && !wholeBody)
        return std::nullopt;
    QByteArrayView line = end < 0 ? begin : begin.first(end);
    // A UTF-8 byte-order mark is dropped before decoding, so it never becomes part of the text
    // compared with the running version.
    if (line.startsWith("\xEF\xBB\xBF"))
        line = line.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(line);
    // The stateless decoder reports invalid UTF-8 through hasError. "1.13\r\n" gives "1.13", while
    // a body that starts with "\r" gives an empty line and so nothing.
    if (utf8.hasError() || text.isEmpty() || !isPlainText(text))
        return std::nullopt;
    return text;
}

} // namespace PublishedVersion
