#pragma once

#include "language/InterfaceLanguage.h"

#include <QObject>

class QTranslator;

// The texts Qt itself shows (the Yes and No of a question, the file chooser,
// the edit menu of a text field) in the interface language, from Qt's own
// translations. English needs none; a language whose translation is not
// installed keeps Qt's English.
class QtTexts : public QObject {
    Q_OBJECT
public:
    explicit QtTexts(QObject* parent = nullptr);
    ~QtTexts() override;

    // Installs the translation of the language; false when none could be loaded.
    bool use(InterfaceLanguage language);

private:
    QTranslator* m_translator = nullptr;
};
