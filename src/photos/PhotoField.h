#pragma once

#include <QImage>
#include <QObject>

class FileNameEdit;
class PictureBox;
class QAbstractButton;
struct PhotoContext;

// The photo of a record: a file-name field with copy and clear buttons and a
// preview. The same rules serve every place that keeps a photo reference:
// the chooser offers the same pictures, a path inside the photos folder is
// shortened to its bare name, the preview follows the field, and the copy button copies the chosen file into the
// photos folder without ever overwriting a file there. The preview is decoded
// away from the windows' thread and shows nothing until it arrives.
class PhotoField : public QObject {
    Q_OBJECT
public:
    enum class FailurePreview { WrongPicture, NoPicture };

    PhotoField(PhotoContext& context, FileNameEdit* edit, PictureBox* preview, QAbstractButton* copyButton,
               QAbstractButton* clearButton, FailurePreview failure, QObject* parent = nullptr);

    QString reference() const;
    void setReference(const QString& reference);

    // The handlers, under the names of the journal tab's controls.
    void FilenameEditChange();
    void ClearClick();
    void CopyClick();

    // Shows the field's photo again: a bare name is looked up in the photos
    // folder as it is now (the folder is known only from the first showing).
    void showPreview();

Q_SIGNALS:
    // The reference or its preview changed: the owner enables its save button.
    void changed();

private:
    // The decoded picture, or the failure image when it could not be decoded.
    void showDecoded(const QImage& picture);

    PhotoContext& m_context;
    FileNameEdit* m_edit;
    PictureBox* m_preview;
    FailurePreview m_failure;
};
