/*
 * Writes test pictures to disk and types text into widgets one key event at a time.
 */
#include "TestInput.h"

#include <QImage>
#include <QLineEdit>
#include <QTest>

void writePicture(const QString& path, const QColor& colour, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(path, "JPG"));
}

void typeText(QWidget* field, const QString& text)
{
    for (QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_A, QString(letter), Qt::NoModifier);
}

void retypeText(QLineEdit* field, const QString& text)
{
    field->selectAll();
    // With everything selected, one Backspace clears the field before the new text is typed.
    QTest::keyClick(field, Qt::Key_Backspace);
    typeText(field, text);
}
