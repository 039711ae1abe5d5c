#include "photos/TShowPhotoForm.h"

#include "controls/BlackBackground.h"
#include "controls/Captions.h"
#include "photos/PictureQueue.h"
#include "photos/ViewerPicture.h"

#include <QAction>
#include <QMenu>
#include <QScreen>
#include <QVBoxLayout>

TShowPhotoForm::TShowPhotoForm(WindowServices& services, PictureQueue& pictures, QWidget* parent)
    : DialogWindow(services, "TShowPhotoForm", "", 0, parent)
    , m_pictures(&pictures)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    paintBlack(this);

    Image1 = new ViewerPicture(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Image1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N1001 = named(PopupMenu1->addAction(QStringLiteral("100%")), "N1001");
    N1 = named(PopupMenu1->addAction(QStringLiteral("Растянуть")), "N1");
    N2 = named(PopupMenu1->addAction(QStringLiteral("Закрыть")), "N2");
    m_captions.add(3002, Captions::text(N1001));
    m_captions.add(3003, Captions::text(N1));
    m_captions.add(3004, Captions::text(N2));
    Image1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Image1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(Image1->mapToGlobal(at)); });

    connect(Image1, &ViewerPicture::clicked, this, [this] { Image1Click(); });
    connect(N1001, &QAction::triggered, this, [this] { Image1->setMode(ViewerPicture::Mode::Natural); });
    connect(N1, &QAction::triggered, this, [this] { Image1->setMode(ViewerPicture::Mode::Stretched); });
    connect(N2, &QAction::triggered, this, [this] { close(); });
}

void TShowPhotoForm::ShowPhotoFullSize(const QString& path)
{
    prepare(path);
    exec();
}

void TShowPhotoForm::prepare(const QString& path)
{
    setPhotoPath(path);
    Image1->setMode(ViewerPicture::Mode::Natural);
    // Also sized to the screen: the window has no size of its own, and where
    // the maximised state is not applied (some window managers, the offscreen
    // platform) it would open empty.
    if (const QScreen* target = screen())
        setGeometry(target->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TShowPhotoForm::FormShow()
{
    // Decoded no larger than the screen, in its device pixels: a camera photo
    // is never held at full size, and a smaller one keeps every pixel.
    const QScreen* shown = screen();
    const qreal ratio = shown ? shown->devicePixelRatio() : 1.0;
    const QSize target = shown ? (QSizeF(shown->size()) * ratio).toSize() : QSize();
    Image1->setMode(ViewerPicture::Mode::Natural);
    Image1->setPicture(QImage());
    if (!m_pictures)
        return;
    // A file that does not load leaves the window black; the user closes it as usual.
    m_pictures->request(this, m_photoPath, target, [this, ratio](const QImage& decoded) {
        if (decoded.isNull())
            return;
        QImage picture = decoded;
        picture.setDevicePixelRatio(ratio);
        Image1->setPicture(picture);
    });
}

void TShowPhotoForm::FormClose()
{
    if (m_pictures)
        m_pictures->cancel(this);
    Image1->setPicture(QImage());
    Image1->setMode(ViewerPicture::Mode::Natural);
}

void TShowPhotoForm::Image1Click()
{
    close();
}
