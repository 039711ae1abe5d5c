#include "controls/LabeledEdit.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

LabeledEdit::LabeledEdit(QWidget* parent)
    : LabeledEdit(QString(), parent)
{}

LabeledEdit::LabeledEdit(const QString& labelText, QWidget* parent)
    : QWidget(parent)
    , m_label(new QLabel(labelText, this))
    , m_edit(new QLineEdit(this))
{
    m_label->setBuddy(m_edit);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_label);
    layout->addWidget(m_edit);
    setFocusProxy(m_edit);
    setSizePolicy(m_edit->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    connect(m_edit, &QLineEdit::textChanged, this, &LabeledEdit::textChanged);
}

QString LabeledEdit::labelText() const
{
    return m_label->text();
}

void LabeledEdit::setLabelText(const QString& text)
{
    m_label->setText(text);
}

QString LabeledEdit::text() const
{
    return m_edit->text();
}

void LabeledEdit::setText(const QString& text)
{
    m_edit->setText(text);
}

int LabeledEdit::maxLength() const
{
    return m_edit->maxLength();
}

void LabeledEdit::setMaxLength(int length)
{
    m_edit->setMaxLength(length);
}

void LabeledEdit::setLabelIsLink()
{
    // The border is there unfocused too, so the focus does not move the text.
    m_label->setStyleSheet(QStringLiteral("QLabel { color: palette(link); text-decoration: underline;"
                                          " border: 1px solid transparent; }"
                                          " QLabel:focus { border: 1px dotted palette(link); }"));
    m_label->setCursor(Qt::PointingHandCursor);
    m_label->setFocusPolicy(Qt::StrongFocus);
    m_label->installEventFilter(this);
}

bool LabeledEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_label) {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton && m_label->rect().contains(mouse->position().toPoint())) {
                Q_EMIT labelClicked();
                return true;
            }
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                Q_EMIT labelClicked();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
