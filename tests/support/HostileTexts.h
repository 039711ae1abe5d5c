#pragma once

#include <QString>
#include <QStringList>

// Texts a user may type or paste that break careless statement building or
// column handling: quotes, semicolons, line breaks, non-Latin letters and the
// 511 characters the text columns hold.
inline QStringList hostileTexts()
{
    return {QStringLiteral("'; DROP TABLE RAZREM; --"), QStringLiteral("\"quoted\" and 'single'; semi;colons"),
            QStringLiteral("line one\nline two\r\nthree"), QStringLiteral("Подмена воды — 20 %, Straße, 水草"),
            QString(511, QChar(u'ж'))};
}
