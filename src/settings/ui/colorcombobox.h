#pragma once

#include <QComboBox>
#include <QString>
#include <vector>

// A non-editable list of the sixteen named colours, each item a swatch framed
// in the window-text colour followed by the colour's name. The value is the
// colour packed as 0x00BBGGRR, the form the settings store keeps.
class ColorComboBox : public QComboBox {
    Q_OBJECT

public:
    struct NamedColor {
        const char* name; // English, marked for translation in the context "ColorComboBox"
        int value;
    };

    explicit ColorComboBox(QWidget* parent = nullptr);

    // The sixteen colours in list order.
    static const std::vector<NamedColor>& namedColors();

    // The colour of the selected item; black when the picker is created.
    int ColorValue() const;
    // Selects the item of that colour; a value outside the list changes nothing.
    void setColorValue(int value);

protected:
    void changeEvent(QEvent* event) override;

private:
    void updateSwatches();
};
