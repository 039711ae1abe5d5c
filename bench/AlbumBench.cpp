// Browsing the photo album in a running main window with two sections of
// 2,000 photos each:
// - switching between the sections (the photo list run again, its grid filled
//   and the newest photo's preview decoded and shown) against a bare sqlite3
//   loop stepping the photo list's statement plus one decode of that preview;
// - going back to a photo shown recently against decoding it again, both
//   through the program's picture queue.
#include "BareSqlite.h"
#include "BenchTiming.h"
#include "MainWindowFixture.h"

#include "app/MainDataSets.h"
#include "controls/PictureBox.h"
#include "data/DataSet.h"
#include "data/DateTime.h"
#include "photos/AlbumDataSets.h"
#include "photos/PhotoAlbumTab.h"
#include "photos/PhotoStatements.h"
#include "photos/PictureLoader.h"
#include "photos/PictureQueue.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QTabWidget>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kPhotosPerSection = 2000;
// Two sections of the bundled database's dictionary of album sections.
constexpr int kSections[] = {3, 12};
constexpr int kRounds = 15;

// A camera photo's worth of decoding: soft colour with sensor-like grain.
bool writePhoto(const QString& path, const QSize& size, int seed)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random{quint32(seed)};
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int noise = int(random.bounded(13)) - 6;
            line[x] = qRgb(std::clamp(40 + x * 150 / size.width() + noise, 0, 255),
                           std::clamp(90 + y * 100 / size.height() + noise, 0, 255),
                           std::clamp(160 + seed * 20 + noise, 0, 255));
        }
    }
    return image.save(path, "JPEG", 90);
}

void seed(const FreshDatabase& db)
{
    QString sql = QStringLiteral("BEGIN;");
    int id = 1;
    for (const int section : kSections) {
        for (int i = 0; i < kPhotosPerSection; ++i, ++id) {
            // Photo i of a section is taken i days before the newest.
            const double day = DateTime::fromDate(QDate(2026, 6, 1).addDays(-i)).days();
            sql += QStringLiteral("INSERT INTO PHOTOALBUM (ID, REF_REFERENCE, PHOTOFILE, PHOTONAME, PHOTODATE, "
                                  "MEMORIES) VALUES (%1, %2, 'section%2-%3.jpg', 'Photo %3 of the tank', %4, "
                                  "'Water clear, corals open, fish fed twice');")
                       .arg(id)
                       .arg(section)
                       .arg(i)
                       .arg(day, 0, 'f', 1);
        }
    }
    db.exec(sql + QStringLiteral("COMMIT; ANALYZE;"));
}

// The floor of a list run: prepare the photo list's statement, bind the
// section, step it and read every column of every row.
long long bareRun(sqlite3* db, int section)
{
    sqlite3_stmt* st = prepareProgramSql(db, QString::fromUtf8(PhotoSql::PhotoalbumQuery));
    sqlite3_bind_int64(st, 1, section);
    const long long sum = stepEveryRow(st);
    sqlite3_finalize(st);
    return sum;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MainWindowFixture fixture;
    seed(fixture.database);
    TMainForm& form = fixture.show();
    const QSize photoSize(3000, 2000);
    for (const int section : kSections) {
        const QString path = QDir(form.photosFolder()).filePath(QStringLiteral("section%1-0.jpg").arg(section));
        if (!QDir().mkpath(form.photosFolder()) || !writePhoto(path, photoSize, section)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(QDir::toNativeSeparators(path)));
            return 1;
        }
    }
    auto* tab = form.component<PhotoAlbumTab>();
    QTabWidget* pages = nullptr;
    for (QWidget* w = tab; w && !pages; w = w->parentWidget())
        pages = qobject_cast<QTabWidget*>(w);
    if (!tab || !pages) {
        std::fprintf(stderr, "no album tab\n");
        return 1;
    }
    pages->setCurrentWidget(tab);
    app.processEvents();

    DataSet& sections = form.data().album().PhotoAlbumCategoryQuery;
    DataSet& photos = form.data().album().PhotoalbumQuery;
    PictureQueue& queue = form.pictures();
    // Until the pictures asked for are in place; the event loop wakes as each
    // comes, as in the running program.
    const auto settle = [&] {
        while (!queue.isIdle())
            app.processEvents(QEventLoop::WaitForMoreEvents);
        app.processEvents();
    };
    int next = 0;
    bool allShown = true;
    // One switch as the user makes it: the section list moves, and the tab
    // shows the new section's photos with its newest photo's preview.
    const auto switchSection = [&] {
        const int section = kSections[next++ % 2];
        sections.locate(section);
        settle();
        allShown = allShown && photos.count() == kPhotosPerSection && !tab->Image2->image().isNull() &&
                   tab->Image2->image() != form.NoImageImage;
    };
    const QString newest = QDir(form.photosFolder()).filePath(QStringLiteral("section%1-0.jpg").arg(kSections[0]));
    const QSize box = tab->Image2->size().expandedTo(QSize(400, 300));
    sqlite3* bare = openReadOnly(fixture.database.path());
    long long sink = 0;
    int nextBare = 0;
    const auto floor = [&] {
        sink += bareRun(bare, kSections[nextBare++ % 2]);
        sink += PictureLoader::load(newest, box).width();
    };

    for (int i = 0; i < 4; ++i) { // warm the page cache, the code and the layouts
        switchSection();
        floor();
    }
    // The section shown first was shown before its photo was there.
    allShown = true;
    std::vector<double> coldMs, warmMs, floorMs, listMs;
    for (int round = 0; round < kRounds; ++round) {
        queue.previewCache().clear();
        coldMs.push_back(elapsedMs(switchSection)); // the new section's preview decoded
        switchSection();
        warmMs.push_back(elapsedMs(switchSection)); // back, its preview from the cache
        floorMs.push_back(elapsedMs(floor));
        listMs.push_back(elapsedMs([&] { sink += bareRun(bare, kSections[nextBare++ % 2]); }));
    }
    const double cold = median(coldMs), warm = median(warmMs), bareFloor = median(floorMs), bareList = median(listMs);
    std::printf("album section switch, %d photos a section, preview %dx%d of a %dx%d JPEG:\n", kPhotosPerSection,
                box.width(), box.height(), photoSize.width(), photoSize.height());
    std::printf("  program, preview decoded %.1f ms; preview from the cache %.1f ms; bare sqlite3 loop + one "
                "decode %.1f ms\n",
                cold, warm, bareFloor);
    std::printf("  decoded/floor = %.2fx (goal <= 1.5), cached/floor = %.2fx%s\n", cold / bareFloor, warm / bareFloor,
                allShown ? "" : "; A SWITCH SHOWED NO PICTURE");
    std::printf("  the bare loop alone %.1f ms: the list and its grid cost the program about %.1f ms beyond it\n",
                bareList, warm - bareList);

    // Going back to a photo shown recently: a preview asks the queue for it.
    QObject preview;
    const QString other = QDir(form.photosFolder()).filePath(QStringLiteral("section%1-0.jpg").arg(kSections[1]));
    QImage shown;
    const auto show = [&](const QString& path) {
        queue.request(&preview, path, box, [&shown](const QImage& picture) { shown = picture; });
        settle();
    };
    std::vector<double> decodeMs, againMs;
    for (int round = 0; round < kRounds; ++round) {
        queue.previewCache().clear();
        decodeMs.push_back(elapsedMs([&] { show(newest); }));
        show(other);
        againMs.push_back(elapsedMs([&] { show(newest); }));
    }
    const double decode = median(decodeMs), again = median(againMs);
    std::printf("photo shown again: from the cache %.3f ms, decoded again %.1f ms; decoded/cached = %.0fx (goal >= "
                "20)%s\n",
                again, decode, decode / again, shown.isNull() ? "; NO PICTURE" : "");
    sqlite3_close(bare);
    return sink == 0 || !allShown || shown.isNull() ? 1 : 0;
}
