#include "settings/ui/formstorage.h"

#include "base/errors.h"
#include "settings/settingsstore.h"
#include "settings/ui/colorcombobox.h"
#include "settings/ui/storedtexts.h"
#include "view/pointtexts.h"
#include "view/ui/thicknessspinedit.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <climits>

namespace {

FormStorage::Reporter& defaultReporter()
{
    static FormStorage::Reporter reporter;
    return reporter;
}

QString joinNumbers(const std::array<int, 4>& numbers)
{
    return QStringLiteral("%1,%2,%3,%4").arg(numbers[0]).arg(numbers[1]).arg(numbers[2]).arg(numbers[3]);
}

// Words 1 to 4 of a position text split at blanks and commas; a word that is
// missing or not a whole number gives 0.
std::array<int, 4> splitNumbers(const QString& text)
{
    static const QRegularExpression separators(QStringLiteral("[ ,]"));
    const QStringList words = text.split(separators, Qt::SkipEmptyParts);
    std::array<int, 4> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (static_cast<qsizetype>(i) < words.size())
            numbers[i] = StoredText::toInt(words.at(static_cast<qsizetype>(i)));
    }
    return numbers;
}

// A text read with a numeric default: a text that is not a number keeps it.
int readNumber(const SettingsStore& store, const QString& section, const QString& name, int defaultValue)
{
    bool ok = false;
    const int value = store.readText(section, name, QString::number(defaultValue)).toInt(&ok, 10);
    return ok ? value : defaultValue;
}

void applyComboText(QComboBox* combo, const QString& text)
{
    if (!combo->isEditable()) {
        combo->setCurrentText(text);
        return;
    }
    const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        combo->setCurrentIndex(index);
    combo->setEditText(text);
}

} // namespace

FormStorage::FormStorage(QWidget* window, const QString& section, const QSize& minimumTrackSize,
                         bool centredAtFirstShow)
    : window_(window), section_(section), centredAtFirstShow_(centredAtFirstShow),
      isDialog_(qobject_cast<QDialog*>(window) != nullptr)
{
    window->setMinimumSize(minimumTrackSize);
    window->installEventFilter(this);
    if (auto* dialog = qobject_cast<QDialog*>(window))
        connect(dialog, &QDialog::finished, this, [this] { save(); });
}

FormStorage::~FormStorage()
{
    if (!window_)
        return;
    window_->removeEventFilter(this);
    if (restored_ && !savedSinceRestore_) {
        try {
            saveWindow(true);
        } catch (...) {
            // Nothing may leave a destructor; saveWindow reports store failures itself.
        }
    }
}

void FormStorage::addProperty(const QString& name, Writer write, Reader read, Writer restoreDefault)
{
    if (!restoreDefault)
        restoreDefault = write;
    properties_.push_back({name, std::move(write), std::move(read), std::move(restoreDefault)});
}

// The page is kept by its object name; "(null)" when no page is active. A
// name that is empty or names no page of the tab widget changes nothing.
void FormStorage::addActivePage(QTabWidget* pages, const QString& name)
{
    addProperty(
        name,
        [pages] {
            const QWidget* page = pages->currentWidget();
            return page ? page->objectName() : QStringLiteral("(null)");
        },
        [pages](const QString& text) {
            if (text.isEmpty())
                return;
            for (int i = 0; i < pages->count(); ++i) {
                if (pages->widget(i)->objectName() == text) {
                    pages->setCurrentIndex(i);
                    return;
                }
            }
        },
        [] { return QString(); });
}

void FormStorage::addSpinValue(ThicknessSpinEdit* spin, const QString& name)
{
    addProperty(
        name, [spin] { return StoredText::fromReal(spin->value()); },
        [spin](const QString& text) {
            QString localText = text;
            localText.replace(QLatin1Char('.'), QLocale().decimalPoint());
            spin->setValue(readLocaleNumber(localText, QLocale()));
        });
}

void FormStorage::addNumberValue(QDoubleSpinBox* spin)
{
    addProperty(
        spin->objectName() + QStringLiteral(".Value"), [spin] { return QString::number(spin->value(), 'g', 12); },
        [spin](const QString& text) {
            bool ok = false;
            const double value = text.toDouble(&ok);
            if (ok)
                spin->setValue(value);
        });
}

void FormStorage::addCheckState(QAbstractButton* box)
{
    addProperty(
        box->objectName() + QStringLiteral(".Checked"),
        [box] { return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); },
        [box](const QString& text) { box->setChecked(text.trimmed() == QLatin1String("1")); });
}

void FormStorage::addColorValue(ColorComboBox* picker, const QString& name)
{
    addProperty(
        name, [picker] { return QString::number(picker->ColorValue()); },
        [picker](const QString& text) { picker->setColorValue(StoredText::toInt(text)); });
}

void FormStorage::addComboText(QComboBox* combo, const QString& name)
{
    addProperty(
        name, [combo] { return StoredText::trimmed(combo->currentText()); },
        [combo](const QString& text) { applyComboText(combo, StoredText::trimmed(text)); });
}

void FormStorage::addComboChoice(QComboBox* combo, const QString& name, const QStringList& storedTexts)
{
    addProperty(
        name, [combo, storedTexts] { return storedTexts.value(combo->currentIndex()); },
        [combo, storedTexts](const QString& text) {
            const int index = int(storedTexts.indexOf(StoredText::trimmed(text)));
            if (index >= 0)
                combo->setCurrentIndex(index);
        });
}

void FormStorage::restore()
{
    if (!window_)
        return;
    const SettingsStore store;
    Placement placement;
    bool placementRead = false;
    try {
        placement = readPlacement(store);
        placementRead = true;
    } catch (const VendrelError& error) {
        report(error.message());
    }
    if (placementRead && placement.found && placement.normPos[0] < placement.normPos[2]) {
        applyNormPos(placement.normPos);
        // The frame is often known only once the window is on screen.
        frameCheckPending_ = !shownBefore_;
    }
    if (centredAtFirstShow_ && !shownBefore_)
        centreOnScreen();
    shownBefore_ = true;
    if (!placementRead)
        return;
    applyShowCmd(placement.showCmd);
    restored_ = true;
    savedSinceRestore_ = false;
    restoreProperties(store);
}

void FormStorage::save()
{
    saveWindow(false);
}

void FormStorage::setReporter(Reporter reporter)
{
    reporter_ = std::move(reporter);
}

void FormStorage::setDefaultReporter(Reporter reporter)
{
    defaultReporter() = std::move(reporter);
}

void FormStorage::showErrorBox(const QString& message)
{
    QString text = message;
    if (!text.isEmpty() && text.back().unicode() > u'.')
        text += QLatin1Char('.');
    QMessageBox::critical(nullptr, QStringLiteral("Vendrel"), text);
}

QString FormStorage::valueName(const QString& propertyName)
{
    QString name = propertyName;
    return name.replace(QLatin1Char('.'), QLatin1Char('_'));
}

QString FormStorage::screenSuffix()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->geometry().size() : QSize();
    return QStringLiteral("(%1x%2)").arg(size.width()).arg(size.height());
}

namespace {
// Events by which a window hears that it is on screen and has its frame.
bool isFrameNews(QEvent::Type type)
{
    return type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowActivate
           || type == QEvent::ActivationChange || type == QEvent::Show;
}
} // namespace

bool FormStorage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_) {
        if (event->type() == QEvent::Show && !event->spontaneous())
            restore();
        else if (frameCheckPending_ && isFrameNews(event->type()))
            keepFrameOnScreen();
        else if (event->type() == QEvent::Close && !isDialog_)
            return closeWindow(static_cast<QCloseEvent*>(event));
    }
    return QObject::eventFilter(watched, event);
}

// The window's own close handler decides first; the values are saved only
// when it lets the window close.
bool FormStorage::closeWindow(QCloseEvent* event)
{
    QPointer<QWidget> window = window_;
    static_cast<QObject*>(window.data())->event(event);
    if (window && event->isAccepted())
        save();
    return true;
}

void FormStorage::saveWindow(bool destroying)
{
    if (!window_ || !restored_)
        return;
    savedSinceRestore_ = true;
    try {
        SettingsStore store;
        writePlacement(store, destroying);
        for (const StoredProperty& property : properties_)
            store.writeText(section_, valueName(property.name), property.write());
    } catch (const VendrelError& error) {
        report(error.message());
    }
}

FormStorage::Placement FormStorage::readPlacement(const SettingsStore& store)
{
    Placement placement;
    flags_ = readNumber(store, section_, QStringLiteral("Flags"), flags_);
    const QString minMaxText = readPositionText(store, QStringLiteral("MinMaxPos"));
    if (!minMaxText.isEmpty())
        minMaxPos_ = splitNumbers(minMaxText);
    const QString normText = readPositionText(store, QStringLiteral("NormPos"));
    const QRect current = window_->geometry();
    placement.normPos = normText.isEmpty()
                            ? std::array<int, 4>{current.left(), current.top(), current.left() + current.width(),
                                                 current.top() + current.height()}
                            : splitNumbers(normText);
    placement.found = !minMaxText.isEmpty() || !normText.isEmpty();
    placement.showCmd = StoredText::toInt(store.readText(section_, QStringLiteral("ShowCmd"), QStringLiteral("0")));
    return placement;
}

// The value kept for this screen size, else the one kept for any screen.
QString FormStorage::readPositionText(const SettingsStore& store, const QString& name) const
{
    const QString text = store.readText(section_, name + screenSuffix(), QString());
    return text.isEmpty() ? store.readText(section_, name, QString()) : text;
}

// The stored rectangle, at least the minimum size, is kept on the screen it
// mostly lies on (the primary screen when it lies on none): with its frame,
// no larger than that screen's available area and wholly inside it. Hand-edited or stale
// values (far off screen, negative, wider than any screen) then still give
// a window the user can reach.
void FormStorage::applyNormPos(const std::array<int, 4>& normPos)
{
    const QRect rect = placedOnScreen(normPos);
    const Qt::WindowStates sizeStates = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
    if (window_->windowState() & sizeStates)
        window_->setWindowState(window_->windowState() & ~sizeStates);
    window_->setGeometry(rect);
}

// Once the window system has put the frame around the restored window, the
// whole frame, title bar included, must lie on the screen's available area;
// a window restored as tall as the screen is made shorter by its frame.
void FormStorage::keepFrameOnScreen()
{
    if (!window_ || window_->frameGeometry() == window_->geometry())
        return; // no frame yet: wait for the next news of it
    frameCheckPending_ = false;
    if (window_->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QRect current = window_->geometry();
    const QRect placed = placedOnScreen({current.left(), current.top(), current.left() + current.width(),
                                         current.top() + current.height()});
    if (placed == current)
        return;
    placing_ = true;
    window_->setGeometry(placed);
    placing_ = false;
}

// Computed in 64 bits: the four stored numbers may be any int, and their
// differences need not fit one.
QRect FormStorage::placedOnScreen(const std::array<int, 4>& normPos) const
{
    const QSize minimum = window_->minimumSize();
    const qint64 left = normPos[0];
    const qint64 top = normPos[1];
    qint64 width = std::max<qint64>(qint64(normPos[2]) - left, minimum.width());
    qint64 height = std::max<qint64>(qint64(normPos[3]) - top, minimum.height());

    const QScreen* target = QGuiApplication::primaryScreen();
    qint64 largestOverlap = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        const qint64 overlapWidth = std::min<qint64>(left + width, qint64(area.left()) + area.width())
                                    - std::max<qint64>(left, area.left());
        const qint64 overlapHeight = std::min<qint64>(top + height, qint64(area.top()) + area.height())
                                     - std::max<qint64>(top, area.top());
        if (overlapWidth > 0 && overlapHeight > 0 && overlapWidth * overlapHeight > largestOverlap) {
            largestOverlap = overlapWidth * overlapHeight;
            target = screen;
        }
    }
    if (!target) // no screen at all: only keep the numbers in range
        return QRect(int(left), int(top), int(std::min<qint64>(width, INT_MAX / 2)),
                     int(std::min<qint64>(height, INT_MAX / 2)));

    // The frame (title bar and borders), as far as the window system has told
    // it, goes inside the available area too.
    const QRect frame = window_->frameGeometry();
    const QRect client = window_->geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                           frame.bottom() - client.bottom());
    const QRect area = target->availableGeometry().marginsRemoved(margins);
    if (left >= area.left() && top >= area.top() && left + width <= area.left() + area.width()
        && top + height <= area.top() + area.height())
        return QRect(int(left), int(top), int(width), int(height)); // a place the user chose: kept as it is

    width = std::min<qint64>(width, std::max(area.width(), minimum.width()));
    height = std::min<qint64>(height, std::max(area.height(), minimum.height()));
    const qint64 x = std::clamp<qint64>(left, area.left(), std::max<qint64>(area.left(), area.left() + area.width() - width));
    const qint64 y = std::clamp<qint64>(top, area.top(), std::max<qint64>(area.top(), area.top() + area.height() - height));
    return QRect(int(x), int(y), int(width), int(height));
}

void FormStorage::centreOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    QRect rect = window_->geometry();
    rect.moveTopLeft(QPoint(area.left() + (area.width() - rect.width()) / 2,
                            area.top() + (area.height() - rect.height()) / 2));
    window_->setGeometry(rect);
}

// 1, 5 and 9 are normal, 2, 6 and 7 minimized, 3 maximized; anything else normal.
void FormStorage::applyShowCmd(int showCmd)
{
    Qt::WindowStates state = window_->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (showCmd == 2 || showCmd == 6 || showCmd == 7)
        state |= Qt::WindowMinimized;
    else if (showCmd == 3)
        state |= Qt::WindowMaximized;
    window_->setWindowState(state);
}

// A property that cannot be read or applied keeps its value.
void FormStorage::restoreProperties(const SettingsStore& store)
{
    for (const StoredProperty& property : properties_) {
        try {
            property.read(store.readText(section_, valueName(property.name), property.restoreDefault()));
        } catch (const std::exception&) {
        }
    }
}

void FormStorage::writePlacement(SettingsStore& store, bool destroying)
{
    const Qt::WindowStates state = window_->windowState();
    const int showCmd = state & Qt::WindowMinimized ? 2 : state & Qt::WindowMaximized ? 3 : 1;
    QRect normal = window_->normalGeometry();
    if (!normal.isValid())
        normal = window_->geometry();
    const std::array<int, 4> normPos{normal.left(), normal.top(), normal.left() + normal.width(),
                                     normal.top() + normal.height()};
    const QString suffix = screenSuffix();
    store.writeText(section_, QStringLiteral("Flags"), QString::number(flags_));
    store.writeText(section_, QStringLiteral("ShowCmd"), QString::number(showCmd));
    store.writeText(section_, QStringLiteral("MinMaxPos") + suffix, joinNumbers(minMaxPos_));
    store.writeText(section_, QStringLiteral("MinMaxPos"), joinNumbers(minMaxPos_));
    store.writeText(section_, QStringLiteral("NormPos") + suffix, joinNumbers(normPos));
    store.writeText(section_, QStringLiteral("NormPos"), joinNumbers(normPos));
    store.writeText(section_, QStringLiteral("Visible"), destroying ? QStringLiteral("1") : QStringLiteral("0"));
}

void FormStorage::report(const QString& message) const
{
    if (reporter_)
        reporter_(message);
    else if (defaultReporter())
        defaultReporter()(message);
    else
        showErrorBox(message);
}
