// Input a test makes as a user would: pictures on disk, text typed key by key.
#pragma once

#include <QColor>
#include <QSize>
#include <QString>

class QLineEdit;
class QWidget;

// A small one-colour JPEG at path; the test fails when it cannot be written.
void writePicture(const QString& path, const QColor& colour = Qt::red, QSize size = QSize(64, 48));

// Typed into field key by key, letters of any script.
void typeText(QWidget* field, const QString& text);
// The field's text replaced by text, typed key by key.
void retypeText(QLineEdit* field, const QString& text);
