#pragma once

#include "data/NamedSql.h"
#include "data/RuntimeSql.h"

// Statements of the photo album.
namespace PhotoSql {
inline constexpr char PhotoAlbumCategoryQuery[] = "SELECT * FROM REFERENCE WHERE REF_DIC=4 ORDER BY ID";
inline constexpr char PhotoalbumQuery[] =
    "SELECT * FROM PHOTOALBUM WHERE REF_REFERENCE=:REF_REFERENCE ORDER BY PHOTODATE DESC";
// The section picker reads the whole word table with this fixed filter.
inline constexpr char SectionTable[] = "REFERENCE";
inline constexpr char SectionFilter[] = "REF_DIC=4";

// The writes of the photo editor.
inline constexpr char PhotoalbumTable[] = "PHOTOALBUM";
inline constexpr char AddPhotoalbumQuery[] =
    "INSERT INTO PHOTOALBUM (ID, REF_REFERENCE, PHOTOFILE, PHOTONAME, PHOTODATE, MEMORIES) VALUES  (:ID, "
    ":REF_REFERENCE, :PHOTOFILE, :PHOTONAME, :PHOTODATE, :MEMORIES)";
inline constexpr char UpdatePhotoalbumQuery[] =
    "UPDATE PHOTOALBUM SET REF_REFERENCE=:REF_REFERENCE, PHOTOFILE=:PHOTOFILE, PHOTONAME=:PHOTONAME, "
    "PHOTODATE=:PHOTODATE, MEMORIES=:MEMORIES WHERE ID=:ID";
inline constexpr char DeletePhotoalbumQuery[] = "DELETE FROM PHOTOALBUM WHERE ID=:ID";

// Every text above as the program runs it, for checks that walk them all.
inline QList<NamedSql> allTexts()
{
    return {
        {"PhotoAlbumCategoryQuery", PhotoAlbumCategoryQuery},
        {"PhotoalbumQuery", PhotoalbumQuery},
        {"DBISAMTable1", RuntimeSql::wholeTable(QString::fromUtf8(SectionTable), QString::fromUtf8(SectionFilter))},
        {"AddPhotoalbumQuery", AddPhotoalbumQuery},
        {"UpdatePhotoalbumQuery", UpdatePhotoalbumQuery},
        {"DeletePhotoalbumQuery", DeletePhotoalbumQuery},
    };
}
} // namespace PhotoSql
