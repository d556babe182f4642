#pragma once

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QString>
#include <QStringList>

class SettingsStore;

// The appearance values of the section "Options": five rows, each a colour
// ("ColorComboBoxN_ColorValue", 0x00BBGGRR as decimal text) and a style name
// ("ComboBoxN_Text"). Rows 1 and 5 take brush styles, rows 2 to 4 pen styles.
namespace Appearance {
inline const QString Section = QStringLiteral("Options");
inline constexpr int RowCount = 5;
QString colorValueName(int row); // "ColorComboBox<row>_ColorValue"
QString styleValueName(int row); // "ComboBox<row>_Text"
QString defaultColorText(int row);
QString defaultStyleText(int row);
QColor colorFromValue(qint32 value); // 0x00BBGGRR to QColor
qint32 valueFromColor(const QColor& color);
// A colour text as a signed 32-bit whole number: an optional sign and decimal
// digits, nothing else. Throws ConversionError("'<text>' is not a valid integer value").
qint32 colorValueFromText(const QString& text);
const QStringList& penStyleNames();   // "Solid", "Dash", "Dot", "DashDot", "DashDotDot"
const QStringList& brushStyleNames(); // "Solid", "Cross", "DiagCross", "Horizontal", "Vertical", "BDiagonal", "FDiagonal"
}

// Writes the default of every colour value that is missing or "-1" and of
// every style value that is missing or empty, rows 1 to 5; nothing else.
// Throws ConversionError("'<text>' is not a valid integer value") for a
// stored colour that is not a whole number, or the store's SettingsError.
void seedAppearanceDefaults(SettingsStore& store);

// Reads a colour value of "Options" with the default "0" (the row's default
// colour when the store could not be read); throws
// ConversionError("'<text>' is not a valid integer value").
QColor readStoredColor(const SettingsStore& store, const QString& valueName);

// Reads a style value of "Options" with the default "Solid" (the row's default
// style when the store could not be read); a text equal to
// one of the style names sets that style, any other text leaves it as it was.
void applyStoredPenStyle(const SettingsStore& store, const QString& valueName, QPen& pen);
void ApplyBrushStyle(const SettingsStore& store, const QString& valueName, QBrush& brush);
