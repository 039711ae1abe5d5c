// Loading a note of a megabyte with ten thousand web addresses into the notes
// editor, its links marked, against setting the same text into a plain text
// field that marks nothing. Both are shown and painted once, as a user sees
// the note appear.
#include "BenchTiming.h"
#include "PaintTiming.h"
#include "controls/LinkMemoEdit.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include <cstdio>
#include <functional>
#include <vector>

namespace {
constexpr int kRuns = 9;
constexpr int kAddresses = 10000;
constexpr qsizetype kSize = 1 << 20;

// A keeper's log: an address on each of the first lines, prose after them up to a megabyte.
QString note()
{
    QString text;
    text.reserve(kSize + 200);
    for (int i = 0; i < kAddresses; ++i)
        text += QStringLiteral("Day %1: water changed, see https://reef.example.org/log/%1?tank=2 (test results).\n")
                    .arg(i);
    const QString prose = QStringLiteral("Корм: артемия и мизиды, свет 10 часов, температура 25,5 °C, всё спокойно.\n");
    while (text.size() < kSize)
        text += prose;
    text.truncate(kSize);
    return text;
}

int markedLinks(const QPlainTextEdit& edit)
{
    int links = 0;
    for (QTextBlock block = edit.document()->firstBlock(); block.isValid(); block = block.next()) {
        for (const QTextLayout::FormatRange& range : block.layout()->formats())
            links += range.format.isAnchor() ? 1 : 0;
    }
    return links;
}

double loadMs(QPlainTextEdit& edit, const std::function<void()>& load)
{
    edit.setPlainText(QString());
    QApplication::processEvents();
    return paintedMs(edit.viewport(), load);
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString text = note();

    QPlainTextEdit plain;
    LinkMemoEdit linked;
    for (QPlainTextEdit* edit : {&plain, static_cast<QPlainTextEdit*>(&linked)}) {
        edit->resize(700, 500);
        edit->show();
    }
    QApplication::processEvents();
    auto loadPlain = [&] { plain.setPlainText(text); };
    auto loadLinked = [&] { linked.setStoredText(text); };
    // Warm-up: fonts and glyph caches.
    loadMs(plain, loadPlain);
    loadMs(linked, loadLinked);

    // Alternated, so that a busy moment of the machine hits both sides alike.
    std::vector<double> plainMs, linkedMs;
    for (int run = 0; run < kRuns; ++run) {
        plainMs.push_back(loadMs(plain, loadPlain));
        linkedMs.push_back(loadMs(linked, loadLinked));
    }
    const double plainMedian = median(plainMs);
    const double linkedMedian = median(linkedMs);
    const double ratio = linkedMedian / plainMedian;
    std::printf("note load: %lld characters, %lld lines; plain text %.2f ms, with %d links marked %.2f ms, "
                "ratio %.2f (goal <= 3)\n",
                qlonglong(text.size()), qlonglong(linked.document()->blockCount()), plainMedian, markedLinks(linked),
                linkedMedian, ratio);
    return ratio <= 3.0 ? 0 : 1;
}
