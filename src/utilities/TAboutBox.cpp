/*
 * Builds the modal about window: a frameless window in the frame colour, holding a raised panel
 * with the picture, product name, running version and a mail link, with an OK button below. The
 * constructor sets flags and palette, then builds the controls, and only then sets the design
 * size. The link's click and the OK button both go through the services' handler guard. A click on
 * the link builds a mailto message, passes it through WebLink and hands it to the shell, reporting
 * failure through the prompter.
 */
#include "utilities/TAboutBox.h"

#include "controls/HandlerGuard.h"
#include "controls/LinkLabel.h"
#include "controls/Named.h"
#include "services/ShellOpen.h"
#include "services/WebLink.h"
#include "utilities/ProductSite.h"
#include "utilities/ProgramVersion.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The colours of the design: the window's frame and the panel inside it.
const QColor kFrameColour(0x42, 0xca, 0xff);
const QColor kPanelColour(0x6a, 0xd8, 0xff);
const char kProductName[] = "Reefnote";

// Decodes the caption as UTF-8, which the non-ASCII captions below need.
QLabel* label(const char* name, const char* text, QWidget* parent)
{
    return named(new QLabel(QString::fromUtf8(text), parent), name);
}
} // namespace

TAboutBox::TAboutBox(WindowServices& services, ShellOpen& shell, const QIcon& picture, QWidget* parent)
    : DialogWindow(services, "TAboutBox", "О программе...", 0, parent)
    , m_shell(shell)
{
    // No border and no title bar: a frame of the window's colour around the panel.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    setCentredAtShowing(true);
    setAutoFillBackground(true);
    // With autofill on, the window colour fills the background, and it shows as a frame only in
    // the 3-pixel margins left around the panel.
    QPalette frame = palette();
    frame.setColor(QPalette::Window, kFrameColour);
    setPalette(frame);
    buildControls(picture);
    setDesignSize(QSize(280, 220));

    HandlerGuard& g = services.guard;
    // Both handlers run through the guard's slot wrapper. Because this is the connection context,
    // the lambdas stop being called once the window is destroyed.
    connect(Label4, &LinkLabel::clicked, this, g.slot([this] { Label4Click(); }));
    connect(OKButton, &QPushButton::clicked, this, g.slot([this] { accept(); }));
}

void TAboutBox::buildControls(const QIcon& picture)
{
    Panel1 = named(new QFrame(this), "Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(2);
    Panel1->setAutoFillBackground(true);
    QPalette panel = Panel1->palette();
    panel.setColor(QPalette::Window, kPanelColour);
    Panel1->setPalette(panel);

    Image1 = named(new QLabel(Panel1), "Image1");
    Image1->setFixedSize(73, 73);
    // The pixmap is taken at the label's fixed 73 by 73 size. The accessible name gives the
    // picture the product name, since it has no text.
    Image1->setPixmap(picture.pixmap(QSize(73, 73)));
    Image1->setAccessibleName(QString::fromLatin1(kProductName));

    ProductName = label("ProductName", kProductName, Panel1);
    QFont bold = ProductName->font();
    bold.setBold(true);
    bold.setPixelSize(20);
    ProductName->setFont(bold);
    Version = label("Version", "Версия", Panel1);
    Label1 = named(new QLabel(runningVersion(), Panel1), "Label1");
    Label9 = label("Label9", "Beta", Panel1);
    Label2 = label("Label2", "Дневник аквариумиста", Panel1);
    Label3 = label("Label3", "E-Mail:", Panel1);
    Label4 = named(new LinkLabel(ProductSite::mailAddress(), Panel1), "Label4");
    Label4->setIsLink();
    Label3->setBuddy(Label4);

    OKButton = named(new QPushButton(QStringLiteral("OK"), this), "OKButton");
    OKButton->setDefault(true);

    auto* version = new QHBoxLayout;
    version->addWidget(Version);
    version->addWidget(Label1);
    version->addWidget(Label9);
    version->addStretch(1);

    auto* name = new QVBoxLayout;
    name->addWidget(ProductName);
    name->addLayout(version);
    name->addStretch(1);

    auto* mail = new QHBoxLayout;
    mail->addWidget(Label3);
    mail->addWidget(Label4);
    mail->addStretch(1);

    auto* top = new QHBoxLayout;
    top->addWidget(Image1, 0, Qt::AlignTop);
    top->addLayout(name, 1);

    auto* inner = new QVBoxLayout(Panel1);
    inner->addLayout(top);
    inner->addWidget(Label2);
    inner->addStretch(1);
    inner->addLayout(mail);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->addWidget(Panel1, 1);
    layout->addWidget(OKButton, 0, Qt::AlignHCenter);
}

QUrl TAboutBox::mailMessage()
{
    // The subject is the product name, and body=%0d sets the body to a single carriage return,
    // written in percent-encoding.
    return QUrl(QStringLiteral("mailto:") + ProductSite::mailAddress() + QStringLiteral("?subject=") +
                    QString::fromLatin1(kProductName) + QStringLiteral("&body=%0d"),
                QUrl::StrictMode);
}

void TAboutBox::Label4Click()
{
    // The one road of every link in the program: what WebLink lets through,
    // opened by the system.
    const WebLink::Target target = WebLink::of(mailMessage().toString());
    // A refusal from WebLink and a false from openUrl end in the same message. The || means
    // openUrl is never called on a refused target.
    if (target.kind != WebLink::Target::Kind::Address || !m_shell.openUrl(target.url))
        m_services.prompter.showMessage(QStringLiteral("Failed!"));
}
