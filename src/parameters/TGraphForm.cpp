/*
 * Shows a still picture of the measurement chart in its own non-modal window. openEnlarged renders
 * the chart to a BMP file in the current folder, then builds the window, whose constructor loads
 * that file into a label and deletes it. The window is sized to the chart plus a fixed border,
 * centred when built and again on first show, and deletes itself on close.
 */
#include "parameters/TGraphForm.h"

#include "controls/BlackBackground.h"
#include "controls/CentreOnScreen.h"
#include "controls/LineChart.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

namespace {
const char* const kPictureName = "tmpgraph.bmp";
// What the window adds around the chart's picture.
const QSize kBorder(2, 28);
} // namespace

TGraphForm::TGraphForm(const QString& title, const QSize& chartSize, QWidget* owner)
    : QDialog(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , Image1(new QLabel(this))
{
    setObjectName(QStringLiteral("TGraphForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    setModal(false);
    paintBlack(this);

    const QString path = pictureFilePath();
    // The file is removed right after loading, whether or not the load succeeded.
    const QPixmap picture(path, "BMP");
    QFile::remove(path);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(picture);
    Image1->setFixedSize(picture.size());
    Image1->move(0, 0);

    // A 600 by 400 chart, for example, gives a 602 by 428 window; the label keeps the picture's
    // own size.
    setFixedSize(chartSize + kBorder);
    centreOnOwnersScreen();
}

void TGraphForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only a shown window knows its frame; centre the whole window once, not on every restore.
    if (!m_placed) {
        m_placed = true;
        centreOnOwnersScreen();
    }
}

void TGraphForm::centreOnOwnersScreen()
{
    // Without an owner, the primary screen is used.
    centreOnScreen(this, parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen());
}

QString TGraphForm::pictureFilePath()
{
    return QDir::current().filePath(QString::fromLatin1(kPictureName));
}

bool TGraphForm::hasPicture() const
{
    return !Image1->pixmap().isNull();
}

TGraphForm* TGraphForm::openEnlarged(LineChart& chart, const QString& title, QWidget* owner)
{
    const QString path = pictureFilePath();
    if (!chart.renderToImage(chart.size()).save(path, "BMP")) {
        // A half-written file must not stay behind; a folder of that name is not ours.
        QFile::remove(path);
        return nullptr;
    }
    auto* form = new TGraphForm(title, chart.size(), owner);
    // The file may have been saved yet fail to load, leaving an empty window that is deleted
    // unshown.
    if (!form->hasPicture()) {
        delete form;
        return nullptr;
    }
    form->show();
    return form;
}
