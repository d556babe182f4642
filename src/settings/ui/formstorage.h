#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

class ColorComboBox;
class QAbstractButton;
class QCloseEvent;
class QComboBox;
class QDoubleSpinBox;
class QTabWidget;
class QWidget;
class SettingsStore;
class ThicknessSpinEdit;

// Keeps a top-level window's placement and a list of its properties in one
// section of the settings store.
//
// It watches the window through an event filter: the placement and the
// properties are restored at each (non-spontaneous) show event, which reaches
// the filter before the window's own showEvent() runs. They are saved when the
// window is closed: for a QDialog when it finishes (OK, Enter, Esc or the
// title-bar close all end in done()), for other windows on an accepted close
// event, judged after the window's own closeEvent() has run. If the window was
// restored but not saved since, the destructor saves (with "Visible" = "1").
// A window never shown saves nothing.
//
// Hold it so that it is destroyed before the window's controls: as a member
// of the window class (not as a child QObject of the window), or destroy it
// first thing in the window's destructor.
class FormStorage : public QObject {
    Q_OBJECT

public:
    using Writer = std::function<QString()>;
    using Reader = std::function<void(const QString&)>;
    using Reporter = std::function<void(const QString& message)>;

    // centredAtFirstShow: the window is centred on the screen, at its
    // restored size, the first time it is shown in the run.
    FormStorage(QWidget* window, const QString& section, const QSize& minimumTrackSize,
                bool centredAtFirstShow = false);
    ~FormStorage() override;

    // A stored property "Control.Property", kept as "Control_Property".
    // restoreDefault gives the text read when the store holds no value; by
    // default it is the property's current text (write()).
    void addProperty(const QString& name, Writer write, Reader read, Writer restoreDefault = nullptr);

    // The four kinds of stored property the program's windows use.
    void addActivePage(QTabWidget* pages, const QString& name);
    void addSpinValue(ThicknessSpinEdit* spin, const QString& name);
    void addColorValue(ColorComboBox* picker, const QString& name);
    void addComboText(QComboBox* combo, const QString& name);
    // A fixed list whose shown texts are translated: the store keeps the
    // untranslated text of the chosen entry (storedTexts, one per entry), so
    // the kept value does not follow the language.
    void addComboChoice(QComboBox* combo, const QString& name, const QStringList& storedTexts);
    // A spin box's value as "<objectName>.Value" (a "." for the decimals
    // whatever the language), and a check box's state as
    // "<objectName>.Checked" ("1" or "0"); a stored text that does not read
    // leaves the control as it is.
    void addNumberValue(QDoubleSpinBox* spin);
    void addCheckState(QAbstractButton* box);

    // What the event filter calls; public so that a window can also drive them.
    void restore();
    void save();

    QString section() const { return section_; }
    bool hasRestored() const { return restored_; }
    bool savedSinceRestore() const { return savedSinceRestore_; }
    // True while the window is being moved or resized to keep its frame on
    // the screen after its first show (its resize event comes from that).
    bool isPlacingWindow() const { return placing_; }

    // Where store failures go. The default is the application's error box:
    // the message with a full stop added, captioned "Vendrel".
    void setReporter(Reporter reporter);
    static void setDefaultReporter(Reporter reporter);
    static void showErrorBox(const QString& message);

    static QString valueName(const QString& propertyName); // "A.B" -> "A_B"
    static QString screenSuffix();                         // "(1920x1080)"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct StoredProperty {
        QString name;
        Writer write;
        Reader read;
        Writer restoreDefault;
    };
    struct Placement {
        bool found = false;
        std::array<int, 4> normPos{}; // left, top, right, bottom
        int showCmd = 0;
    };

    bool closeWindow(QCloseEvent* event);
    void saveWindow(bool destroying);
    Placement readPlacement(const SettingsStore& store);
    QString readPositionText(const SettingsStore& store, const QString& name) const;
    void applyNormPos(const std::array<int, 4>& normPos);
    QRect placedOnScreen(const std::array<int, 4>& normPos) const;
    void keepFrameOnScreen();
    void centreOnScreen();
    void applyShowCmd(int showCmd);
    void restoreProperties(const SettingsStore& store);
    void writePlacement(SettingsStore& store, bool destroying);
    void report(const QString& message) const;

    QPointer<QWidget> window_;
    QString section_;
    bool centredAtFirstShow_;
    bool isDialog_;
    std::vector<StoredProperty> properties_;
    Reporter reporter_;
    int flags_ = 0;
    std::array<int, 4> minMaxPos_{-1, -1, -1, -1};
    bool shownBefore_ = false;
    bool placing_ = false;
    bool frameCheckPending_ = false;  // the restored place waits for the window's frame
    bool restored_ = false;
    bool savedSinceRestore_ = false;
};
