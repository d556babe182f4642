/*
 * Turns the stored colour and style texts of the drawing into Qt colours, pens and brushes, and
 * fills in defaults. seedAppearanceDefaults writes the missing values into the store; the read
 * functions at the end only read, and choose a fallback through missingValueText. Colours pass
 * from text to a number in colorValueFromText and from there to a QColor in colorFromValue. The
 * style tables serve both the lists of names and the lookup of a stored name.
 */
#include "settings/appearance.h"

#include "base/errors.h"
#include "settings/settingsstore.h"
#include "settings/settingstexts.h"

#include <array>
#include <limits>
#include <utility>

namespace {

// Indexed by row - 1, as is defaultStyles. Each text must be one colorValueFromText accepts, and
// each style a name from the table its row is drawn with: "DashDot" exists only among the pen
// styles.
const std::array<QString, Appearance::RowCount> defaultColors = {
    QStringLiteral("16777215"), QStringLiteral("8388608"), QStringLiteral("0"), QStringLiteral("255"),
    QStringLiteral("0")};
const std::array<QString, Appearance::RowCount> defaultStyles = {
    QStringLiteral("Solid"), QStringLiteral("Dash"), QStringLiteral("Solid"), QStringLiteral("DashDot"),
    QStringLiteral("Solid")};

const std::array<std::pair<QString, Qt::PenStyle>, 5> penStyles = {{
    {QStringLiteral("Solid"), Qt::SolidLine},
    {QStringLiteral("Dash"), Qt::DashLine},
    {QStringLiteral("Dot"), Qt::DotLine},
    {QStringLiteral("DashDot"), Qt::DashDotLine},
    {QStringLiteral("DashDotDot"), Qt::DashDotDotLine},
}};

const std::array<std::pair<QString, Qt::BrushStyle>, 7> brushStyles = {{
    {QStringLiteral("Solid"), Qt::SolidPattern},
    {QStringLiteral("Cross"), Qt::CrossPattern},
    {QStringLiteral("DiagCross"), Qt::DiagCrossPattern},
    {QStringLiteral("Horizontal"), Qt::HorPattern},
    {QStringLiteral("Vertical"), Qt::VerPattern},
    {QStringLiteral("BDiagonal"), Qt::BDiagPattern},
    {QStringLiteral("FDiagonal"), Qt::FDiagPattern},
}};

bool validRow(int row)
{
    return row >= 1 && row <= Appearance::RowCount;
}

// What a drawing reads for a missing value: "0" (black) or "Solid"; but when
// the settings file could not be read at all, the row's own default, so that
// the drawing looks as it does on a first run rather than all black.
QString missingValueText(const SettingsStore& store, const QString& valueName, const QString& missing)
{
    // readText returns its default both for an absent value and for an unreadable store, so the
    // two cases are told apart here, before the default is handed over.
    if (!store.readFailed())
        return missing;
    for (int row = 1; row <= Appearance::RowCount; ++row) {
        if (valueName == Appearance::colorValueName(row))
            return defaultColors[std::size_t(row - 1)];
        if (valueName == Appearance::styleValueName(row))
            return defaultStyles[std::size_t(row - 1)];
    }
    return missing;
}

template <typename Table>
QStringList namesOf(const Table& table)
{
    QStringList names;
    for (const auto& entry : table)
        names << entry.first;
    return names;
}

} // namespace

namespace Appearance {

QString colorValueName(int row)
{
    return QStringLiteral("ColorComboBox%1_ColorValue").arg(row);
}

QString styleValueName(int row)
{
    return QStringLiteral("ComboBox%1_Text").arg(row);
}

QString defaultColorText(int row)
{
    return validRow(row) ? defaultColors[row - 1] : QString();
}

QString defaultStyleText(int row)
{
    return validRow(row) ? defaultStyles[row - 1] : QString();
}

QColor colorFromValue(qint32 value)
{
    const auto bits = static_cast<quint32>(value);
    // Red is the lowest byte and the top byte is ignored: 8388608 is 0x800000, which gives red 0,
    // green 0, blue 128.
    return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
}

qint32 valueFromColor(const QColor& color)
{
    // The inverse of colorFromValue for opaque colours; alpha is dropped. The top byte stays 0, so
    // the result is never -1, the value seedAppearanceDefaults replaces.
    return qint32(color.red()) | (qint32(color.green()) << 8) | (qint32(color.blue()) << 16);
}

qint32 colorValueFromText(const QString& text)
{
    qsizetype i = 0;
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative || text.startsWith(QLatin1Char('+')))
        i = 1;
    // A negative number may reach 2147483648, one more than a positive one. The minimum is widened
    // to 64 bits before it is negated, as its negation does not fit in 32.
    const qint64 limit = negative ? -qint64(std::numeric_limits<qint32>::min()) : std::numeric_limits<qint32>::max();
    qint64 magnitude = 0;
    // Empty text or a lone sign has no digits and is refused.
    bool valid = i < text.size();
    for (; valid && i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        valid = c >= u'0' && c <= u'9';
        magnitude = magnitude * 10 + (c - u'0');
        // Checked after each digit, so the loop ends at the first excess and a long run of digits
        // cannot overflow the 64-bit magnitude.
        valid = valid && magnitude <= limit;
    }
    if (!valid)
        throw ConversionError(::SettingsTexts::tr("'%1' is not a valid integer value").arg(text));
    return static_cast<qint32>(negative ? -magnitude : magnitude);
}

const QStringList& penStyleNames()
{
    static const QStringList names = namesOf(penStyles);
    return names;
}

const QStringList& brushStyleNames()
{
    static const QStringList names = namesOf(brushStyles);
    return names;
}

} // namespace Appearance

void seedAppearanceDefaults(SettingsStore& store)
{
    using namespace Appearance;
    for (int row = 1; row <= RowCount; ++row) {
        const QString name = colorValueName(row);
        // A missing value reads as "-1" and so takes the same path as a stored "-1". A stored
        // empty text is not a number and throws, leaving the rows already written in place.
        if (colorValueFromText(store.readText(Section, name, QStringLiteral("-1"))) == -1)
            store.writeText(Section, name, defaultColorText(row));
    }
    for (int row = 1; row <= RowCount; ++row) {
        const QString name = styleValueName(row);
        // Only emptiness is tested; a style name that no table knows is kept.
        if (store.readText(Section, name, QString()).isEmpty())
            store.writeText(Section, name, defaultStyleText(row));
    }
}

QColor readStoredColor(const SettingsStore& store, const QString& valueName)
{
    const QString text = store.readText(Appearance::Section, valueName,
                                        missingValueText(store, valueName, QStringLiteral("0")));
    return Appearance::colorFromValue(Appearance::colorValueFromText(text));
}

void applyStoredPenStyle(const SettingsStore& store, const QString& valueName, QPen& pen)
{
    const QString text = store.readText(Appearance::Section, valueName,
                                        missingValueText(store, valueName, QStringLiteral("Solid")));
    // The match is exact, so "solid" or a stored empty text leaves the pen's style alone; the
    // "Solid" fallback serves only values that could not be read from the store.
    for (const auto& [name, style] : penStyles)
        if (text == name)
            pen.setStyle(style);
}

void ApplyBrushStyle(const SettingsStore& store, const QString& valueName, QBrush& brush)
{
    const QString text = store.readText(Appearance::Section, valueName,
                                        missingValueText(store, valueName, QStringLiteral("Solid")));
    // Looks in the brush table only, so a pen name such as "Dash" changes nothing here.
    for (const auto& [name, style] : brushStyles)
        if (text == name)
            brush.setStyle(style);
}
