#pragma once

#include <QImage>
#include <QString>

#include <functional>

class HandlerGuard;
class PictureQueue;
class Prompter;

// What every place that shows or copies photos needs from the program.
struct PhotoContext {
    HandlerGuard& guard;
    Prompter& prompter;
    std::function<QString()> photosFolder;
    std::function<QString(int)> word;
    // Decodes picture files away from the windows' thread.
    PictureQueue& pictures;
    // Opens the full-size viewer on a file.
    std::function<void(const QString& path)> showFullSize;
    QImage noImage;
    QImage wrongImage;
};
