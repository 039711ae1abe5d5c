/*
 * Ties a file-name edit, a preview box and copy and clear buttons into one photo reference. Each
 * change of the name runs FilenameEditChange, which shortens a path inside the photos folder and
 * then refreshes the preview and emits changed. setReference, ClearClick and CopyClick therefore
 * only set the edit's name. The preview is requested from the picture queue under this field as
 * its key and is filled in by showDecoded once the picture is decoded.
 */
#include "photos/PhotoField.h"

#include "controls/FileNameEdit.h"
#include "controls/HandlerGuard.h"
#include "controls/PictureBox.h"
#include "controls/WindowServices.h"
#include "photos/PhotoContext.h"
#include "photos/PhotoReferences.h"
#include "photos/PictureQueue.h"

#include <QAbstractButton>

namespace {
// Previews are decoded for at least this size, so a larger box stays sharp.
const QSize kMinimumPreview(400, 300);

// The pictures every photo field's chooser offers.
constexpr char kPictureFilter[] =
    "All (*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf|CompuServe GIF "
    "Image (*.gif)|*.gif|JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp|Icons "
    "(*.ico)|*.ico|Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf";
} // namespace

PhotoField::PhotoField(PhotoContext& context, FileNameEdit* edit, PictureBox* preview, QAbstractButton* copyButton,
                       QAbstractButton* clearButton, FailurePreview failure, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_edit(edit)
    , m_preview(preview)
    , m_failure(failure)
{
    // The filter is a sequence of description|patterns pairs, one pair for each entry the chooser
    // offers.
    m_edit->setFilter(QString::fromUtf8(kPictureFilter));
    connect(m_edit, &FileNameEdit::fileNameChanged, this,
            m_context.services.guard.slot([this] { FilenameEditChange(); }));
    connect(clearButton, &QAbstractButton::clicked, this, m_context.services.guard.slot([this] { ClearClick(); }));
    connect(copyButton, &QAbstractButton::clicked, this, m_context.services.guard.slot([this] { CopyClick(); }));
    // The constructor shows the preview directly, so building the field does not emit changed.
    showPreview();
}

QString PhotoField::reference() const
{
    return m_edit->fileName();
}

void PhotoField::setReference(const QString& reference)
{
    if (m_edit->fileName() == reference)
        return;
    m_edit->setFileName(reference);
}

void PhotoField::FilenameEditChange()
{
    const QString name = m_edit->fileName();
    // For example, with the photos folder "C:\Photos\" and the name "C:\Photos\a.jpg", the folder
    // part matches, so the name becomes "a.jpg". The second pass leaves the name as it is, so the
    // preview and changed happen only once.
    const QString normalised = PhotoReferences::NormalizePhotoReference(m_context.photosFolder(), name);
    if (normalised != name) {
        m_edit->setFileName(normalised); // runs this handler again with the bare name
        return;
    }
    showPreview();
    Q_EMIT changed();
}

void PhotoField::showPreview()
{
    const QString name = m_edit->fileName();
    if (name.isEmpty()) {
        // Cancelling the pending decode keeps a late picture from replacing the empty-field image.
        m_context.pictures.cancel(this);
        m_preview->setImage(m_context.noImage);
        return;
    }
    // The picture comes when it is decoded; until then the preview is empty
    // rather than showing the photo of another record.
    m_preview->clear();
    // The requested size is at least 400 by 300 on each side, so a 200x150 box asks for 400x300. A
    // bare name is resolved against the folder as it is now.
    m_context.pictures.request(this, PhotoReferences::ResolvePhotoPath(m_context.photosFolder(), name),
                               m_preview->size().expandedTo(kMinimumPreview),
                               [this](const QImage& picture) { showDecoded(picture); });
}

void PhotoField::showDecoded(const QImage& picture)
{
    // A null picture means decoding failed, and m_failure chooses which placeholder is shown.
    if (!picture.isNull())
        m_preview->setImage(picture);
    else
        m_preview->setImage(m_failure == FailurePreview::WrongPicture ? m_context.wrongImage : m_context.noImage);
}

void PhotoField::ClearClick()
{
    // This goes through FilenameEditChange, which shows noImage and emits changed.
    m_edit->setFileName(QString());
}

void PhotoField::CopyClick()
{
    const QString name = m_edit->fileName();
    if (name.isEmpty())
        return;
    if (!m_context.services.prompter.askYesNo(m_context.services.word(1023)))
        return;
    const auto result = PhotoReferences::CopyIntoPhotosFolder(m_context.photosFolder(), name);
    switch (result.status) {
    // The existing file is left untouched and the reference keeps naming the chosen path.
    case PhotoReferences::CopyResult::Status::AlreadyThere:
        m_context.services.prompter.showMessage(m_context.services.word(1024));
        return;
    case PhotoReferences::CopyResult::Status::Failed:
        // The reference keeps naming the chosen file rather than a copy that is not there.
        m_context.services.prompter.showMessage(m_context.services.word(1025) + QLatin1Char(' ') +
                                                HandlerGuard::withFullStop(result.error));
        return;
    case PhotoReferences::CopyResult::Status::Copied:
        // The bare name goes through FilenameEditChange again, which shows the copy's preview and
        // emits changed.
        m_edit->setFileName(result.reference);
        return;
    }
}
