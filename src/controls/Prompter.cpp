#include "controls/Prompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace {
QWidget* owner()
{
    return QApplication::activeWindow();
}

// The texts shown are built of what users typed (a photo's or a note's name),
// so they are shown as typed: Qt would take one that starts like a tag for
// markup, hiding or drawing whatever the markup says.
QMessageBox::StandardButton showBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
{
    QMessageBox box(icon, title, text, buttons, owner());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}
} // namespace

bool DialogPrompter::askYesNo(const QString& text)
{
    return showBox(QMessageBox::Question, m_title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

void DialogPrompter::showMessage(const QString& text)
{
    showBox(QMessageBox::Information, m_title, text, QMessageBox::Ok);
}

void DialogPrompter::showError(const QString& text)
{
    showBox(QMessageBox::Critical, m_title, text, QMessageBox::Ok);
}

void DialogPrompter::prepare(QFileDialog& dialog)
{
    // The chooser lists its folder only once the event loop runs: the provider
    // is in place before any file is looked at.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&m_icons);
}

QString DialogPrompter::chooseOpenFile(const QString& filter, const QString& startFolder)
{
    QFileDialog dialog(owner(), QString(), startFolder, filter);
    prepare(dialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

QString DialogPrompter::chooseFolder(const QString& startFolder)
{
    QFileDialog dialog(owner(), QString(), startFolder);
    prepare(dialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}
