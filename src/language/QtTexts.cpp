/*
 * Puts Qt's own translation for the interface language into the application, with at most one
 * installed at a time. use replaces whatever was installed before, and the destructor removes the
 * last one.
 */
#include "language/QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

QtTexts::QtTexts(QObject* parent)
    : QObject(parent)
{}

QtTexts::~QtTexts()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator);
}

bool QtTexts::use(InterfaceLanguage language)
{
    // The old translation goes first, so English or a failed load leaves Qt's built-in English
    // rather than the previous language.
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
        m_translator = nullptr;
    }
    if (language == InterfaceLanguage::English)
        return true;
    const QLocale locale(language == InterfaceLanguage::German ? QLocale::German : QLocale::Russian);
    // Held by a unique_ptr until the load succeeds, so a failed load frees it on return.
    auto translator = std::make_unique<QTranslator>(this);
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    m_translator = translator.release();
    QCoreApplication::installTranslator(m_translator);
    return true;
}
