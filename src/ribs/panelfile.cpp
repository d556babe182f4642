/*
 * Turns the text of a panel file into a WingPanel and back. parsePanelText takes the text line by
 * line, looks the key up in readers() and lets the entry found there write the value into the
 * panel; what concerns the file as a whole is settled after the last line. The value helpers throw
 * LineError, which knows no place, and the loop turns it into a RibsError with file and line.
 * panelFileText writes the same keys and words the readers take, so a change to one side needs the
 * same change on the other.
 */
#include "ribs/panelfile.h"

#include "base/atomicwrite.h"
#include "ribs/ribserror.h"
#include "ribs/ribstexts.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <functional>

namespace {

// A line's failure, before the file name and line number are put in front.
struct LineError {
    // Written without a full stop at the end, as parsePanelText adds it.
    QString message;
};

double numberIn(const QString& text, const QString& key)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        throw LineError{::RibsTexts::tr("'%1' is not a number for %2").arg(text.trimmed(), key)};
    return value;
}

std::vector<double> numbersIn(const QString& text, const QString& key, std::size_t minimum, std::size_t maximum)
{
    // Empty parts are kept, so "0,,40" gives three parts and fails in numberIn at the middle one
    // instead of passing as two numbers.
    const QStringList parts = text.split(u',');
    // Equal limits (hole: 2 and 2) can name the count in the message; a range, as for stations,
    // gets the general wording for too few and too many alike.
    if (std::size_t(parts.size()) < minimum || std::size_t(parts.size()) > maximum)
        throw LineError{minimum == maximum
                            ? ::RibsTexts::tr("%1 takes %2 numbers separated by commas").arg(key).arg(minimum)
                            : ::RibsTexts::tr("%1 takes a list of numbers separated by commas").arg(key)};
    std::vector<double> numbers;
    for (const QString& part : parts)
        numbers.push_back(numberIn(part, key));
    return numbers;
}

int wholeNumberIn(const QString& text, const QString& key)
{
    const double value = numberIn(text, key);
    // "12" and "12.0" pass, "12.5" does not. The bound of a million keeps the cast to int defined;
    // zero and negative numbers pass here.
    if (value != std::floor(value) || std::abs(value) > 1e6)
        throw LineError{::RibsTexts::tr("%1 must be a whole number, not '%2'").arg(key, text.trimmed())};
    return int(value);
}

// "WORD" or "WORD NUMBER": the word in lower case and the number, when any.
std::pair<QString, std::optional<double>> wordAndNumber(const QString& text, const QString& key)
{
    // simplified() folds runs of blanks, so "square   5" still gives two parts. An empty value
    // gives one empty word, which the callers refuse as an unknown kind.
    const QStringList parts = text.simplified().split(u' ');
    const QString word = parts.value(0).toLower();
    if (parts.size() == 1)
        return {word, std::nullopt};
    if (parts.size() != 2)
        throw LineError{::RibsTexts::tr("%1 takes a kind and a number, not '%2'").arg(key, text.trimmed())};
    return {word, numberIn(parts[1], key)};
}

// Takes exactly five parts in a fixed order: "30, 30, 6, 6, top" becomes root 30 %, tip 30 %,
// width 6 mm, depth 6 mm and the top side.
Spar sparIn(const QString& text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 5)
        throw LineError{
            ::RibsTexts::tr("spar takes root %, tip %, width, depth and top or bottom, not '%1'").arg(text.trimmed())};
    Spar spar;
    spar.rootPercent = numberIn(parts[0], QStringLiteral("spar"));
    spar.tipPercent = numberIn(parts[1], QStringLiteral("spar"));
    spar.widthMm = numberIn(parts[2], QStringLiteral("spar"));
    spar.depthMm = numberIn(parts[3], QStringLiteral("spar"));
    const QString side = parts[4].trimmed().toLower();
    // Other words are refused here, so the choice below can take whatever is not "top" as
    // "bottom".
    if (side != QLatin1String("top") && side != QLatin1String("bottom"))
        throw LineError{::RibsTexts::tr("a spar is cut from the top or the bottom, not '%1'").arg(parts[4].trimmed())};
    spar.side = side == QLatin1String("top") ? SparSide::Top : SparSide::Bottom;
    return spar;
}

LeadingEdgeStock leadingEdgeIn(const QString& text)
{
    const auto [word, size] = wordAndNumber(text, QStringLiteral("le_stock"));
    LeadingEdgeStock stock;
    // The stock as constructed stands for "none". The word and the number are tested together:
    // "none 5" and a bare "square" both fall through to the error.
    if (word == QLatin1String("none") && !size)
        return stock;
    if ((word == QLatin1String("square") || word == QLatin1String("round")) && size) {
        stock.shape =
            word == QLatin1String("square") ? LeadingEdgeStock::Shape::Square : LeadingEdgeStock::Shape::Round;
        stock.sizeMm = *size;
        return stock;
    }
    throw LineError{::RibsTexts::tr("le_stock is none, square SIZE or round SIZE, not '%1'").arg(text.trimmed())};
}

// Follows the pattern of leadingEdgeIn. The one field value holds millimetres for "depth" and a
// percentage of the chord for "position", so it means nothing without cut.
TrailingEdgeStock trailingEdgeIn(const QString& text)
{
    const auto [word, value] = wordAndNumber(text, QStringLiteral("te_stock"));
    TrailingEdgeStock stock;
    if (word == QLatin1String("none") && !value)
        return stock;
    if ((word == QLatin1String("depth") || word == QLatin1String("position")) && value) {
        stock.cut = word == QLatin1String("depth") ? TrailingEdgeStock::Cut::Depth : TrailingEdgeStock::Cut::Position;
        stock.value = *value;
        return stock;
    }
    throw LineError{::RibsTexts::tr("te_stock is none, depth MM or position %, not '%1'").arg(text.trimmed())};
}

using Reader = std::function<void(WingPanel&, const QString&)>;

// Every key with what reads its value; spar and hole may be repeated.
const QHash<QString, Reader>& readers()
{
    // Built on the first call and then shared. The keys must be in lower case, since
    // parsePanelText lowers what it looks up, and the table is handed out by reference so that
    // constFind and constEnd belong to the same hash.
    static const QHash<QString, Reader> table{
        {QStringLiteral("root_section"), [](WingPanel& p, const QString& v) { p.rootSection = v.trimmed(); }},
        {QStringLiteral("tip_section"), [](WingPanel& p, const QString& v) { p.tipSection = v.trimmed(); }},
        {QStringLiteral("root_chord"),
         [](WingPanel& p, const QString& v) { p.rootChordMm = numberIn(v, "root_chord"); }},
        {QStringLiteral("tip_chord"), [](WingPanel& p, const QString& v) { p.tipChordMm = numberIn(v, "tip_chord"); }},
        {QStringLiteral("span"), [](WingPanel& p, const QString& v) { p.spanMm = numberIn(v, "span"); }},
        {QStringLiteral("ribs"), [](WingPanel& p, const QString& v) { p.ribCount = wholeNumberIn(v, "ribs"); }},
        {QStringLiteral("stations"),
         [](WingPanel& p, const QString& v) {
             // The list sets the rib count too: "0, 40, 120, 600" gives ribCount 4. Fewer than two
             // stations or more than maximumRibs are refused here.
             p.stationsMm = numbersIn(v, "stations", 2, std::size_t(PanelLimits::maximumRibs));
             p.ribCount = int(p.stationsMm.size());
         }},
        {QStringLiteral("sweep"), [](WingPanel& p, const QString& v) { p.sweepMm = numberIn(v, "sweep"); }},
        {QStringLiteral("washout"), [](WingPanel& p, const QString& v) { p.washoutDegrees = numberIn(v, "washout"); }},
        {QStringLiteral("washout_pivot"),
         [](WingPanel& p, const QString& v) { p.washoutPivotPercent = numberIn(v, "washout_pivot"); }},
        {QStringLiteral("spar"), [](WingPanel& p, const QString& v) { p.spars.push_back(sparIn(v)); }},
        {QStringLiteral("le_stock"), [](WingPanel& p, const QString& v) { p.leadingEdge = leadingEdgeIn(v); }},
        {QStringLiteral("te_stock"), [](WingPanel& p, const QString& v) { p.trailingEdge = trailingEdgeIn(v); }},
        {QStringLiteral("hole"),
         [](WingPanel& p, const QString& v) {
             // Both limits are 2, so the two elements read below are there.
             const std::vector<double> n = numbersIn(v, "hole", 2, 2);
             p.holes.push_back({n[0], n[1]});
         }},
        {QStringLiteral("skin"), [](WingPanel& p, const QString& v) { p.skinMm = numberIn(v, "skin"); }},
    };
    return table;
}

// A "#" at the start of a line or after a blank starts a comment.
QString withoutComment(const QString& line)
{
    // "span = 600 # mm" is cut to "span = 600", while "wing#2.dat" stays whole because no blank
    // comes before the "#".
    static const QRegularExpression comment(QStringLiteral("(^|\\s)#.*$"));
    return QString(line).remove(comment);
}

// The readers of these two keys append to a list; a second value for another key would overwrite
// the first unnoticed.
bool repeatable(const QString& key) { return key == QLatin1String("spar") || key == QLatin1String("hole"); }

// Twelve significant digits without trailing zeros: 250 gives "250" and 1.5 gives "1.5", while
// digits beyond the twelfth are rounded off. The decimal point is the one numberIn reads.
QString fileNumber(double value) { return QString::number(value, 'g', 12); }


} // namespace

WingPanel parsePanelText(const QByteArray& text, const QString& fileName)
{
    WingPanel panel;
    QHash<QString, int> seen; // key -> the line it was first given on
    const QStringList lines = QString::fromUtf8(text).split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        // Trimming also takes off the carriage return of a file with Windows line ends.
        const QString line = withoutComment(lines[i]).trimmed();
        if (line.isEmpty())
            continue;
        try {
            // The first "=" divides the line, so a section file name may hold another one.
            const qsizetype equals = line.indexOf(u'=');
            if (equals < 0)
                throw LineError{::RibsTexts::tr("'%1' is no \"key = value\" line").arg(line)};
            const QString key = line.left(equals).trimmed().toLower();
            const auto reader = readers().constFind(key);
            if (reader == readers().constEnd())
                throw LineError{::RibsTexts::tr("unknown key '%1'").arg(key)};
            if (seen.contains(key) && !repeatable(key))
                throw LineError{::RibsTexts::tr("%1 is given twice (first on line %2)").arg(key).arg(seen.value(key))};
            seen.insert(key, seen.value(key, i + 1));
            (*reader)(panel, line.mid(equals + 1));
        } catch (const LineError& error) {
            // Gives messages such as "wing.vpanel:4: unknown key 'spam'."
            throw RibsError(QStringLiteral("%1:%2: %3.").arg(fileName).arg(i + 1).arg(error.message));
        }
    }
    // Tests that the key was given, not what its value is.
    for (const char* required : {"root_section", "root_chord", "span"})
        if (!seen.contains(QLatin1String(required)))
            throw RibsError(::RibsTexts::tr("%1: %2 is missing.").arg(fileName, QLatin1String(required)));
    // The two sides are equal both when ribs and stations are given and when neither is, so one
    // test refuses both cases.
    if (seen.contains(QStringLiteral("ribs")) == seen.contains(QStringLiteral("stations")))
        throw RibsError(::RibsTexts::tr("%1: give either ribs or stations.").arg(fileName));
    // The defaults are copied after the loop because the keys may come in any order, the root
    // after the tip included.
    if (!seen.contains(QStringLiteral("tip_section")))
        panel.tipSection = panel.rootSection;
    if (!seen.contains(QStringLiteral("tip_chord")))
        panel.tipChordMm = panel.rootChordMm;
    try {
        // Comes last, as the panel must have its defaults in place. These errors concern the panel
        // as a whole, so they get the file name but no line.
        checkPanel(panel);
    } catch (const RibsError& error) {
        throw RibsError(QStringLiteral("%1: %2").arg(fileName, error.message()));
    }
    return panel;
}

WingPanel readPanelFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw RibsError(::RibsTexts::tr("Cannot read the panel file '%1': %2.")
                            .arg(QDir::toNativeSeparators(path), file.errorString()));
    // The section names are kept as written; findSectionFile resolves them later against the
    // panel's folder.
    return parsePanelText(file.readAll(), QDir::toNativeSeparators(path));
}

QByteArray panelFileText(const WingPanel& panel)
{
    // The title line is a comment to the parser. The tip's section and chord are written even when
    // they equal the root's, so reading back needs no defaults.
    QStringList lines{QStringLiteral("# Vendrel wing panel"),
                      QStringLiteral("root_section = ") + panel.rootSection,
                      QStringLiteral("tip_section = ") + panel.tipSection,
                      QStringLiteral("root_chord = ") + fileNumber(panel.rootChordMm),
                      QStringLiteral("tip_chord = ") + fileNumber(panel.tipChordMm),
                      QStringLiteral("span = ") + fileNumber(panel.spanMm)};
    // Only one of the two keys may be written, since parsePanelText refuses a file with both.
    // Reading the stations sets the rib count again.
    if (panel.stationsMm.empty())
        lines << QStringLiteral("ribs = %1").arg(panel.ribCount);
    else
        lines << QStringLiteral("stations = ") + panelNumberList(panel.stationsMm);
    lines << QStringLiteral("sweep = ") + fileNumber(panel.sweepMm)
          << QStringLiteral("washout = ") + fileNumber(panel.washoutDegrees)
          << QStringLiteral("washout_pivot = ") + fileNumber(panel.washoutPivotPercent);
    // One line for each spar in the panel's order, which reading back keeps, as the reader
    // appends.
    for (const Spar& spar : panel.spars)
        lines << QStringLiteral("spar = %1, %2")
                     .arg(panelNumberList({spar.rootPercent, spar.tipPercent, spar.widthMm, spar.depthMm}),
                          spar.side == SparSide::Top ? QStringLiteral("top") : QStringLiteral("bottom"));
    // The words here must be the ones leadingEdgeIn compares with, and those of the next switch
    // the ones trailingEdgeIn does.
    switch (panel.leadingEdge.shape) {
    case LeadingEdgeStock::Shape::None:
        lines << QStringLiteral("le_stock = none");
        break;
    case LeadingEdgeStock::Shape::Square:
        lines << QStringLiteral("le_stock = square ") + fileNumber(panel.leadingEdge.sizeMm);
        break;
    case LeadingEdgeStock::Shape::Round:
        lines << QStringLiteral("le_stock = round ") + fileNumber(panel.leadingEdge.sizeMm);
        break;
    }
    switch (panel.trailingEdge.cut) {
    case TrailingEdgeStock::Cut::None:
        lines << QStringLiteral("te_stock = none");
        break;
    case TrailingEdgeStock::Cut::Depth:
        lines << QStringLiteral("te_stock = depth ") + fileNumber(panel.trailingEdge.value);
        break;
    case TrailingEdgeStock::Cut::Position:
        lines << QStringLiteral("te_stock = position ") + fileNumber(panel.trailingEdge.value);
        break;
    }
    for (const LighteningHole& hole : panel.holes)
        lines << QStringLiteral("hole = ") + panelNumberList({hole.positionPercent, hole.diameterPercent});
    lines << QStringLiteral("skin = ") + fileNumber(panel.skinMm);
    // Encoded as UTF-8, which parsePanelText decodes, so section names with other letters come
    // back unchanged.
    return (lines.join(u'\n') + u'\n').toUtf8();
}

void writePanelFile(const QString& path, const WingPanel& panel)
{
    // The panel is not checked before it is written.
    writeFileAtomically(NativePath::fromText(path), panelFileText(panel));
}

QString panelNumberList(const std::vector<double>& values)
{
    // The blank after each comma does no harm on reading, as numberIn trims each part. An empty
    // list gives an empty text.
    QStringList texts;
    for (double value : values)
        texts << fileNumber(value);
    return texts.join(QStringLiteral(", "));
}
