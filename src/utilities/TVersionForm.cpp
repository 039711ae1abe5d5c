/*
 * Builds the notice that the running version differs from the published one and decides how long
 * it stays up. The owner calls showPublished with the published text, which fills Label5, fits the
 * window to its content and shows it. FormShow then fills Label4 with the running version, focuses
 * OK and starts the single-shot Timer1, whose timeout closes the window. FormClose stops the
 * timer, so a window closed by OK leaves no timeout pending. The link opens the product site
 * through ShellOpen.
 */
#include "utilities/TVersionForm.h"

#include "controls/Captions.h"
#include "controls/HandlerGuard.h"
#include "controls/LinkLabel.h"
#include "services/ShellOpen.h"
#include "services/WebLink.h"
#include "utilities/ProductSite.h"
#include "utilities/ProgramVersion.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TVersionForm::TVersionForm(WindowServices& services, ShellOpen& shell, QWidget* parent)
    : DialogWindow(services, "TVersionForm", "Reefnote", 0, parent)
    , m_shell(shell)
{
    // No title-bar buttons; above every other window.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setCentredAtShowing(true);
    buildControls();
    setDesignSize(QSize(361, 154));

    Timer1 = named(new QTimer(this), "Timer1");
    Timer1->setInterval(30000);
    // 30,000 ms and single-shot: at most one automatic close per showing, and FormShow restarts it
    // each time.
    Timer1->setSingleShot(true);
    HandlerGuard& g = services.guard;
    connect(Timer1, &QTimer::timeout, this, g.slot([this] { Timer1Timer(); }));
    connect(Label7, &LinkLabel::clicked, this, g.slot([this] { Label7Click(); }));
    connect(Button1, &QPushButton::clicked, this, g.slot([this] { accept(); }));
}

void TVersionForm::buildControls()
{
    Label1 = captioned<QLabel>(m_captions, 1150, "Label1", "Ваша версия программы устарела!", this);
    Label2 = captioned<QLabel>(m_captions, 1151, "Label2", "Ваша версия:", this);
    Label4 = named(new QLabel(this), "Label4");
    Label3 = captioned<QLabel>(m_captions, 1152, "Label3", "Последняя доступная версия:", this);
    Label5 = named(new QLabel(this), "Label5");
    Label6 = captioned<QLabel>(m_captions, 1153, "Label6", "Здесь вы можете скачать последнюю доступную версию:", this);
    // Whatever the server sent is shown as it is, never as markup.
    Label5->setTextFormat(Qt::PlainText);
    for (QLabel* label : {Label1, Label2, Label4, Label3, Label5, Label6}) {
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
    }
    Label2->setBuddy(Label4);
    Label3->setBuddy(Label5);

    // The link shows the site's host, and Label7Click opens exactly the text shown.
    Label7 = named(new LinkLabel(ProductSite::host(), this), "Label7");
    Label7->setIsLink();
    QFont large = Label7->font();
    large.setPixelSize(16);
    Label7->setFont(large);
    Button1 = named(new QPushButton(QStringLiteral("OK"), this), "Button1");
    // OK is the default button, so Enter closes the window.
    Button1->setDefault(true);

    auto* versions = new QGridLayout;
    versions->addWidget(Label2, 0, 0);
    versions->addWidget(Label4, 0, 1);
    versions->addWidget(Label3, 1, 0);
    versions->addWidget(Label5, 1, 1);
    // The value column takes the spare width, so a long version text does not squeeze the
    // captions.
    versions->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1, 0, Qt::AlignHCenter);
    layout->addLayout(versions);
    layout->addWidget(Label6);
    layout->addWidget(Label7, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    layout->addWidget(Button1, 0, Qt::AlignHCenter);
}

void TVersionForm::showPublished(const QString& published)
{
    Label5->setText(published);
    // Fitted before showing, because the published text may be longer than the design size allows.
    fitToContent();
    show();
}

void TVersionForm::FormShow()
{
    Label4->setText(runningVersion());
    // Activated and focused because the window can appear while the user is working in the main
    // window.
    activateWindow();
    Button1->setFocus();
    // Restarting on every showing gives each showing its full 30 seconds.
    Timer1->start();
}

void TVersionForm::FormClose()
{
    Timer1->stop();
}

void TVersionForm::Timer1Timer()
{
    close();
}

void TVersionForm::Label7Click()
{
    // What the link shows is what opens, through the same road as every link.
    const WebLink::Target target = WebLink::of(Label7->text());
    // Only a text that WebLink classes as an address is opened; for any other kind nothing
    // happens.
    if (target.kind == WebLink::Target::Kind::Address)
        m_shell.openUrl(target.url);
}
