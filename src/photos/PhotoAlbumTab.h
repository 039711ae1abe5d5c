#pragma once

#include "controls/TabPage.h"

// The photo album tab: sections of photos and the current photo.
class PhotoAlbumTab : public TabPage {
    Q_OBJECT
public:
    explicit PhotoAlbumTab(WindowServices& services, QWidget* parent = nullptr);
};
