// Feeds arbitrary bytes to the import's reader (every layout it knows: own
// files, counted surfaces, columns with headers and comments, comma- and
// semicolon-separated, decimal commas, UTF-16, points sorted by X, several
// curves) and checks what must hold for every input:
//  - it never crashes or hangs, and refuses only with a reason;
//  - read in pieces of any size, the bytes give what they give read at once;
//  - an accepted section passes the outline check (starts at the trailing
//    edge, both surfaces, no spike or jump, no crossing, finite values that
//    the format holds), has at least three points and a name without
//    control characters, and reads back, name and points, exactly as it
//    would be written.

#include "import/outlineorder.h"
#include "import/sectionimport.h"
#include "fuzzcheck.h"

#include <QByteArray>
#include <QString>

#include <cmath>
#include <cstdint>
#include <string>

namespace {

struct Result {
    bool accepted = false;
    QString reason;
    ImportedSection section;
};

Result importAtOnce(const QByteArray& content)
{
    Result result;
    try {
        result.section = parseForeignSection(content, QStringLiteral("fuzz"));
        result.accepted = true;
    } catch (const ImportError& error) {
        result.reason = error.message();
    }
    return result;
}

// The same bytes handed over in pieces of pieceSize.
Result importInPieces(const QByteArray& content, qsizetype pieceSize)
{
    Result result;
    try {
        ForeignTextReader reader;
        for (qsizetype at = 0; at < content.size(); at += pieceSize)
            reader.feed(QByteArrayView(content).sliced(at, std::min(pieceSize, content.size() - at)));
        result.section = sectionFromText(reader.finish(), QStringLiteral("fuzz"));
        result.accepted = true;
    } catch (const ImportError& error) {
        result.reason = error.message();
    }
    return result;
}

bool samePoints(const std::vector<SectionPoint>& a, const std::vector<SectionPoint>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y)
            return false;
    return true;
}

void checkAccepted(const ImportedSection& section, const QByteArray& content)
{
    CHECK(section.points.size() >= 3, content);
    PointRun outline;
    for (const SectionPoint& p : section.points) {
        CHECK(std::isfinite(p.x) && std::isfinite(p.y), content);
        outline.emplace_back(p.x, p.y, 0);
    }
    const std::optional<QString> problem = outlineProblem(outline);
    CHECK(!problem, problem->toStdString() + " in " + content.toPercentEncoding().toStdString());
    CHECK(!section.name.isEmpty(), content);
    for (char c : section.name)
        CHECK(static_cast<unsigned char>(c) >= 32 && c != 127, content);
    const SectionFile readBack = parseSectionFile(sectionFileContent(section.name, section.points));
    CHECK(readBack.name == section.name, content);
    CHECK(samePoints(readBack.points, section.points), content);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const qsizetype pieceSize = data[0] % 7 + 1;
    const QByteArray content(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const Result whole = importAtOnce(content);
    const Result pieces = importInPieces(content, pieceSize);
    CHECK(whole.accepted == pieces.accepted, content);
    CHECK(whole.reason == pieces.reason, (whole.reason + QStringLiteral(" / ") + pieces.reason).toStdString());
    if (!whole.accepted) {
        CHECK(!whole.reason.isEmpty(), content);
        return 0;
    }
    CHECK(whole.section.name == pieces.section.name, content);
    CHECK(samePoints(whole.section.points, pieces.section.points), content);
    checkAccepted(whole.section, content);
    return 0;
}
