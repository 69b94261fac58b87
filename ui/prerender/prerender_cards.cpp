// Renders the card painter's images at the designed size and writes them as a C++ source of
// compressed pixels, which the program is built with (ui/prerendered_cards.h).
//   cardwright_prerender OUTPUT.cpp
#include <QByteArray>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QSaveFile>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "core/cardlib.h"
#include "ui/card_painter.h"
#include "ui/prerendered_cards.h"
#include "ui/table_toolbar.h"

namespace {

// The pixels in runs, as ui/prerendered_cards.h reads them.
std::vector<uint32_t> Runs(const QImage& image) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        pixels.insert(pixels.end(), line, line + image.width());
    }
    auto runAt = [&pixels](size_t i) {
        size_t j = i;
        while (j < pixels.size() && pixels[j] == pixels[i]) ++j;
        return j - i;
    };
    constexpr size_t ShortestRun = 3;
    std::vector<uint32_t> words;
    size_t i = 0;
    while (i < pixels.size()) {
        const size_t run = runAt(i);
        if (run >= ShortestRun) {
            words.push_back(static_cast<uint32_t>(run));
            words.push_back(pixels[i]);
            i += run;
            continue;
        }
        size_t end = i;
        while (end < pixels.size() && runAt(end) < ShortestRun) ++end;
        words.push_back(cw::PrerenderedLiteral | static_cast<uint32_t>(end - i));
        words.insert(words.end(), pixels.begin() + static_cast<std::ptrdiff_t>(i),
                     pixels.begin() + static_cast<std::ptrdiff_t>(end));
        i = end;
    }
    return words;
}

QByteArray Array(const QByteArray& name, const QImage& image) {
    const std::vector<uint32_t> words = Runs(image);
    QByteArray text = "const std::uint32_t " + name + "[] = {";
    for (size_t i = 0; i < words.size(); ++i) {
        if (i % 8 == 0) text += "\n   ";
        text += " 0x" + QByteArray::number(words[i], 16) + "u,";
    }
    return text + "\n};\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: cardwright_prerender OUTPUT.cpp\n");
        return 2;
    }
    // Built without a display: the images are the same on any screen of ratio 1.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    // The ranks are outlines of one font: without it the images would show another, so none
    // are written and the program draws its cards itself.
    QFont rankFont(cw::CardPainter::RankFontFamily());
    rankFont.setStyleHint(QFont::Serif);
    rankFont.setBold(true);
    const bool fontHere = QFontInfo(rankFont).family() == cw::CardPainter::RankFontFamily();

    cw::CardPainter painter;
    if (!painter.Build(1, 1)) return 1;
    QByteArray out =
        "// Made by cardwright_prerender when the program was built.\n"
        "#include \"ui/prerendered_cards.h\"\n\n#include <cstdint>\n#include "
        "<iterator>\n\nnamespace cw {\n\nnamespace {\n\n";
    QByteArray faces, backs, symbols, toolIcons;
    QSize size(0, 0);
    auto add = [&](QByteArray& list, const QByteArray& name, const QPixmap& pixmap) {
        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        out += Array(name, image);
        list += "{" + name + ", std::size(" + name + ")}, ";
    };
    if (fontHere) {
        for (int card = 1; card <= cw::CardPainter::FaceCount; ++card)
            add(faces, "face" + QByteArray::number(card), painter.Face(card));
        size = painter.Face(1).size();
        for (int back = 1; back <= cw::BackCount; ++back)
            add(backs, "back" + QByteArray::number(back), painter.Back(back));
        for (int symbol = 1; symbol <= cw::SymbolCount; ++symbol)
            add(symbols, "symbol" + QByteArray::number(symbol), painter.Symbol(symbol));
    }
    for (int glyph = 0; glyph < cw::ToolIconCount; ++glyph)
        add(toolIcons, "toolIcon" + QByteArray::number(glyph), cw::DrawToolIcon(glyph));
    out +=
        "}  // namespace\n\nextern const PrerenderedImages BuiltImages;\n"
        "const PrerenderedImages BuiltImages = {\n    \"";
    out += fontHere ? QByteArray(cw::CardPainter::RankFontFamily()) : QByteArray();
    out += "\", " + QByteArray::number(size.width()) + ", " + QByteArray::number(size.height()) +
           ",\n    {" + faces + "},\n    {" + backs + "},\n    {" + symbols + "},\n    " +
           QByteArray::number(cw::ToolIconSide) + ",\n    {" + toolIcons +
           "}};\n\n}  // namespace cw\n";

    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit()) {
        std::fprintf(stderr, "cardwright_prerender: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
