/*
 * Stacks a LinkLabel above a QLineEdit in a vertical layout with no margins and passes text,
 * length limit and label calls through to them. The edit's textChanged and the label's clicked
 * come out again as the control's own signals.
 */
#include "controls/LabeledEdit.h"

#include "controls/LinkLabel.h"

#include <QLineEdit>
#include <QVBoxLayout>

// Delegates to the other constructor with an empty label text.
LabeledEdit::LabeledEdit(QWidget* parent)
    : LabeledEdit(QString(), parent)
{}

LabeledEdit::LabeledEdit(const QString& labelText, QWidget* parent)
    : QWidget(parent)
    , m_label(new LinkLabel(labelText, this))
    , m_edit(new QLineEdit(this))
{
    connect(m_label, &LinkLabel::clicked, this, &LabeledEdit::labelClicked);
    m_label->setBuddy(m_edit);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Two pixels separate the caption from the edit.
    layout->setSpacing(2);
    layout->addWidget(m_label);
    layout->addWidget(m_edit);
    setFocusProxy(m_edit);
    // The height stays fixed at label plus edit, while the width follows the edit's horizontal
    // policy.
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
    m_label->setIsLink();
}

QLabel* LabeledEdit::label() const
{
    return m_label;
}
