#pragma once

#include <QImage>
#include <QString>

#include <functional>

class PictureQueue;
struct WindowServices;

// What every place that shows or copies photos needs from the program.
struct PhotoContext {
    WindowServices& services;
    std::function<QString()> photosFolder;
    // Decodes picture files away from the windows' thread.
    PictureQueue& pictures;
    // Opens the full-size viewer on a file.
    std::function<void(const QString& path)> showFullSize;
    QImage noImage;
    QImage wrongImage;
};
