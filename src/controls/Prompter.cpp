#include "controls/Prompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace {
QWidget* owner()
{
    return QApplication::activeWindow();
}
} // namespace

bool DialogPrompter::askYesNo(const QString& text)
{
    return QMessageBox::question(owner(), m_title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

void DialogPrompter::showMessage(const QString& text)
{
    QMessageBox::information(owner(), m_title, text);
}

void DialogPrompter::showError(const QString& text)
{
    QMessageBox::critical(owner(), m_title, text);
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
