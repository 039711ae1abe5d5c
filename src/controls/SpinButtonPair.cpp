/*
 * Stacks two auto-repeating arrow buttons with no spacing and forwards their clicks as upClicked
 * and downClicked. It keeps their spoken names current: retranslate applies a given name, or the
 * translated default, at construction, on each setUpName or setDownName, and on every language
 * change.
 */
#include "controls/SpinButtonPair.h"

#include "controls/SpokenName.h"

#include <QEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QToolButton* makeArrow(Qt::ArrowType arrow, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // The arrows step a neighbouring field; taking focus from it would end its edit.
    button->setFocusPolicy(Qt::NoFocus);
    // A fixed width and an expanding height let the two arrows split whatever height the row gives
    // them.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    return button;
}
} // namespace

SpinButtonPair::SpinButtonPair(QWidget* parent)
    : QWidget(parent)
    , m_up(makeArrow(Qt::UpArrow, this))
    , m_down(makeArrow(Qt::DownArrow, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    // As wide as a scroll bar, and short enough to stand beside a line edit.
    const int width = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    for (QToolButton* button : {m_up, m_down}) {
        button->setFixedWidth(width);
        button->setMinimumHeight(6);
    }
    // The pair keeps its scroll-bar width while the layout decides its height.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    connect(m_up, &QToolButton::clicked, this, &SpinButtonPair::upClicked);
    connect(m_down, &QToolButton::clicked, this, &SpinButtonPair::downClicked);
    retranslate();
}

void SpinButtonPair::setUpName(const QString& name)
{
    m_upName = name;
    retranslate();
}

void SpinButtonPair::setDownName(const QString& name)
{
    m_downName = name;
    retranslate();
}

void SpinButtonPair::retranslate()
{
    // An empty name falls back to the tr() default, which is looked up at each call, so a language
    // change picks up the new translation.
    setSpokenName(m_up, m_upName.isEmpty() ? tr("Up") : m_upName);
    setSpokenName(m_down, m_downName.isEmpty() ? tr("Down") : m_downName);
}

void SpinButtonPair::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
