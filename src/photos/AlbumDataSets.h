#pragma once

#include "data/DataSet.h"

// The main window's lists of the album's sections and of the current section's photos, and the section table the photo
// editor picks from.
class AlbumDataSets {
public:
    explicit AlbumDataSets(Database& db);

    DataSet PhotoAlbumCategoryQuery, PhotoalbumQuery, DBISAMTable1;
};
