// Feeds arbitrary name lines through the catalogue and the display text and
// checks what must hold for every line:
//  - the catalogue reads at most the bounded part of the line, and shows the
//    same text as the whole line read by the loader;
//  - the loader keeps the whole line, byte for byte;
//  - the shown text is at most 256 characters and the ellipsis, holds no
//    broken character pair, and has no blank or control character at either
//    end before the ellipsis.
// The first byte repeats the rest of the input up to 16 times, so lines reach
// past the bounded read.

#include "library/catalogue.h"
#include "library/sectionfile.h"
#include "fuzzcheck.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

namespace {

bool hasBrokenPair(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && (i + 1 == text.size() || !text[i + 1].isLowSurrogate()))
            return true;
        if (text[i].isLowSurrogate() && (i == 0 || !text[i - 1].isHighSurrogate()))
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray piece(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QByteArray content = piece.repeated(data[0] % 16 + 1) + "\r\n0.5 0.25\r\n";

    static const int fd = memfd_create("nameline", 0);
    CHECK(fd >= 0);
    CHECK(ftruncate(fd, 0) == 0);
    CHECK(pwrite(fd, content.constData(), std::size_t(content.size()), 0) == content.size());
    const QString path = QStringLiteral("/proc/self/fd/%1").arg(fd);

    const QByteArray listed = readSectionName(path);
    const SectionFile whole = readSectionFile(path);
    const QByteArray parsedName = parseSectionFile(content).name;
    CHECK(whole.name == parsedName);
    CHECK(listed.size() <= kNameLineReadLimit + 1);
    CHECK(listed == parsedName.left(kNameLineReadLimit + 1));

    const QString shown = sectionDisplayName(whole.name);
    CHECK(listNameForLine(listed) == shown);
    const bool endsWithEllipsis = shown.endsWith(QChar(0x2026));
    const QString text = endsWithEllipsis ? shown.chopped(1) : shown;
    CHECK(text.size() <= kShownNameLength);
    CHECK(!hasBrokenPair(text));
    CHECK(text.isEmpty() || text.front().unicode() > 32);
    CHECK(endsWithEllipsis || text.isEmpty() || text.back().unicode() > 32);
    return 0;
}
