#pragma once

#include "controls/DialogWindow.h"

#include <QPointer>

class PictureQueue;
class ViewerPicture;
class QAction;
class QMenu;

// The full-size photo viewer: one picture on the whole screen, black around
// it. Created once with the main window and reused for every photo. The
// window shows at once; the picture, decoded on the program's picture queue,
// comes when it is ready.
class TShowPhotoForm : public DialogWindow {
    Q_OBJECT
public:
    TShowPhotoForm(WindowServices& services, PictureQueue& pictures, QWidget* parent = nullptr);

    // Shows the picture in path and returns when the viewer is closed.
    void ShowPhotoFullSize(const QString& path);
    // Everything of ShowPhotoFullSize short of running it modally: sets the
    // path and the opening state. The picture is loaded when the window shows.
    void prepare(const QString& path);

    // The one property: the file to show, set by the caller before opening.
    const QString& photoPath() const { return m_photoPath; }
    void setPhotoPath(const QString& path) { m_photoPath = path; }

    ViewerPicture* Image1;
    QMenu* PopupMenu1;
    QAction *N1001, *N1, *N2;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void Image1Click();

    QString m_photoPath;
    // Held loosely: the main window may end the queue before its windows.
    QPointer<PictureQueue> m_pictures;
};
