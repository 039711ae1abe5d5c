#include "photos/PhotoAlbumTab.h"

PhotoAlbumTab::PhotoAlbumTab(WindowServices& services, QWidget* parent)
    : TabPage(services, "TabSheet3", "Фотоальбомы", 3, parent)
{}
