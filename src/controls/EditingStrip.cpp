/*
 * Builds the edit and new radio buttons as captioned controls in the owner's caption table and
 * keeps the save button's caption tied to the mode. Checking a mode runs modeChanged under the
 * guard. modeChanged first sets the button's text from the current language, then calls the
 * owner's handler.
 */
#include "controls/EditingStrip.h"

#include "controls/Captions.h"
#include "controls/HandlerGuard.h"
#include "controls/WindowServices.h"

#include <QPushButton>
#include <QRadioButton>

EditingStrip::EditingStrip(WindowServices& services, const Design& design, CaptionTable& captions, QWidget* parent)
    : QObject(parent)
    , m_services(services)
    , m_captions(captions)
    , m_edit(captioned<QRadioButton>(captions, design.editTextId, design.editName, design.editText, parent))
    , m_new(captioned<QRadioButton>(captions, design.newTextId, design.newName, design.newText, parent))
{
    (design.newModeAtStart ? m_new : m_edit)->setChecked(true);
    // Only the button that becomes checked reports, so each change runs the handler once.
    for (QRadioButton* mode : {m_edit, m_new}) {
        connect(mode, &QRadioButton::toggled, this, services.guard.slot([this](bool checked) {
            if (checked)
                modeChanged();
        }));
    }
}

QPushButton* EditingStrip::addSaveButton(const char* name, const char* designText, int saveTextId, int addTextId)
{
    // The button shares the radio buttons' parent. It exists only after this call, which is why
    // modeChanged checks for it.
    m_save = named(new QPushButton(QString::fromUtf8(designText), m_edit->parentWidget()), name);
    m_saveTextId = saveTextId;
    m_addTextId = addTextId;
    // When the language is applied, this predicate picks saveTextId in edit mode and addTextId in
    // new mode.
    m_captions.addModeDependent([this] { return !isNewMode(); }, saveTextId, addTextId, Captions::text(m_save));
    return m_save;
}

bool EditingStrip::isNewMode() const
{
    return m_new->isChecked();
}

void EditingStrip::modeChanged()
{
    if (m_save)
        m_save->setText(m_services.word(isNewMode() ? m_addTextId : m_saveTextId));
    // Without a handler set, a mode change only sets the caption.
    if (m_modeChanged)
        m_modeChanged();
}
