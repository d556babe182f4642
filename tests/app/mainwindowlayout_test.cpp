// The main window as the user first sees it: what a start-up reads, where the
// plot and the point grid sit in their panels, where a stored window comes
// back, and the double clicks that open the editors.

#include "app/mainwindow.h"
#include "app/vendrelapplication.h"
#include "settings/settingsstore.h"
#include "settings/ui/formstorage.h"
#include "support/mainwindowfixture.h"
#include "support/testfiles.h"
#include "view/ui/plotimage.h"
#include "view/ui/pointgridview.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QMap>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QMap<QString, int>& counts, std::ostream* os)
{
    for (auto it = counts.begin(); it != counts.end(); ++it)
        *os << it.key().toStdString() << ": " << it.value() << "; ";
}

namespace {

// Counts how often each file in the watched folders is opened, keyed by
// "Folder/file" with the folder's own name. Closes are watched too: the
// kernel merges an event into an identical one still unread, so two opens
// in a row would count once.
class OpenCounter {
public:
    explicit OpenCounter(const QStringList& folders) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        EXPECT_GE(fd_, 0);
        for (const QString& folder : folders)
            folderOf_[inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN | IN_CLOSE)] =
                QFileInfo(folder).fileName();
    }
    ~OpenCounter() { ::close(fd_); }

    QMap<QString, int> counts()
    {
        alignas(inotify_event) char buffer[8192];
        for (ssize_t got; (got = ::read(fd_, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0 && (event->mask & IN_OPEN))
                    ++counts_[folderOf_.value(event->wd) + '/' + QFile::decodeName(event->name)];
                at += sizeof(inotify_event) + event->len;
            }
        }
        return counts_;
    }

private:
    int fd_;
    QHash<int, QString> folderOf_;
    QMap<QString, int> counts_;
};

class MainWindowLayoutTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        folders.makeLibraries();
        folders.writeFile("Data/a.dat", crlf({"Alpha", "1 0", "0.5 0.06", "0 0"}));
        folders.writeFile("Data/b.dat", crlf({"Beta", "1 0", "0 0"}));
        folders.writeFile("Original/w.epr", crlf({"Wing", "1 0", "0.5 0.08", "0 0"}));
        folders.writeFile("Original/v.epr", crlf({"Vee", "1 0", "0 0"}));
    }

    void store(const QString& section, const QString& name, const QString& text)
    {
        SettingsStore().writeText(section, name, text);
    }
};

struct StartCase {
    const char* tab;
    const char* thickness;
    const char* folder;     // of the section on show
    const char* fileList;   // the list of that folder's file names
};

// The scan reads each file's name line once; the show loads the selected
// section of the stored tab once more, and restoring the tab or the
// thickness loads nothing of its own.
TEST_F(MainWindowLayoutTest, StartUpReadsEachFileOnceAndTheShownSectionOnceMore)
{
    for (const StartCase& c : {StartCase{"TabSheet1", "10", "Data", "ListBox2"},
                               StartCase{"TabSheet2", "10", "Original", "ListBox4"},
                               StartCase{"TabSheet2", "12.5", "Original", "ListBox4"}}) {
        SCOPED_TRACE(std::string(c.tab) + " at " + c.thickness);
        store("Main", "PageControl1_ActivePage", c.tab);
        store("Main", "RxSpinEdit1_Value", c.thickness);
        OpenCounter opens({folders.dataDir(), folders.originalDir()});
        open();
        QTest::qWait(20);
        QMap<QString, int> expected{{"Data/a.dat", 1}, {"Data/b.dat", 1}, {"Original/w.epr", 1},
                                     {"Original/v.epr", 1}};
        ++expected[QString(c.folder) + '/' + rowText(list(c.fileList), 0)];
        EXPECT_EQ(opens.counts(), expected);
        EXPECT_TRUE(log.dataErrors.isEmpty());
        closeWindow();
    }
}

TEST_F(MainWindowLayoutTest, BadStoredColourOnTheOriginalTabIsReportedByOneLoad)
{
    store("Main", "PageControl1_ActivePage", "TabSheet2");
    store("Main", "RxSpinEdit1_Value", "12.5");
    store("Options", "ColorComboBox1_ColorValue", "12ab");
    open();
    QTest::qWait(20);
    EXPECT_EQ(log.dataErrors, QStringList({"Error in data file."}));
}

// The plot image, the point grid and the lists' panels fill their panels
// inside the one-pixel bevel, whatever the window's size.
TEST_F(MainWindowLayoutTest, PlotGridAndListsFillTheirPanelsInsideTheBevel)
{
    MainWindow& w = open();
    for (const QSize size : {QSize(640, 450), QSize(1000, 700)}) {
        SCOPED_TRACE(size.width());
        w.resize(size);
        QTest::qWait(20);
        const auto* plotPanel = control<QFrame>("Panel3");
        const auto* image = control<PlotImageWidget>("PlotImage");
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->geometry(), plotPanel->rect().adjusted(1, 1, -1, -1));
        EXPECT_EQ(image->surface().size(), image->size());
        const auto* pointPanel = control<QFrame>("Panel5");
        const auto* grid = control<PointGridView>("StringGrid1");
        EXPECT_EQ(grid->geometry(), pointPanel->rect().adjusted(1, 1, -1, -1));
        EXPECT_EQ(grid->parentWidget(), pointPanel);
        // Each list's inner panel fills its bevelled panel the same way.
        for (const auto& [outer, inner] : {std::pair{"Panel2", "Panel7"}, std::pair{"Panel6", "Panel8"}})
            EXPECT_EQ(control(inner)->geometry(), control(outer)->rect().adjusted(1, 1, -1, -1)) << inner;
    }
}

TEST_F(MainWindowLayoutTest, ThicknessCaptionShowsItsWholeTextInItsPlace)
{
    open();
    const auto* caption = control<QLabel>("Label5");
    EXPECT_EQ(caption->geometry(), QRect(2, 2, 201, 20));
    EXPECT_EQ(caption->font().pixelSize(), 17);
    EXPECT_TRUE(caption->font().bold());
    EXPECT_LE(QFontMetrics(caption->font()).horizontalAdvance("Relative thickness (%)"),
              caption->contentsRect().width());
}

// Counts the paint events each named widget gets.
class PaintCounter : public QObject {
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    QMap<QString, int> counts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !watched->objectName().isEmpty())
            ++counts[watched->objectName()];
        return false;
    }
};

// Moving through a long list or a long grid moves their scroll bars; the
// panels, tabs and window around them are not painted again for it.
TEST_F(MainWindowLayoutTest, ScrollingRepaintsNoPanelAroundTheView)
{
    for (int i = 0; i < 60; ++i)
        folders.writeFile(QString("Data/n%1.dat").arg(i, 2, 10, QChar('0')), crlf({"Name", "1 0", "0 0"}));
    QByteArray longSection = "Long\r\n";
    for (int i = 0; i <= 100; ++i)
        longSection += QByteArray::number(1 - i / 100.0) + " 0\r\n";
    folders.writeFile("Data/a.dat", longSection);
    MainWindow& w = open();
    w.resize(800, 500);
    QTest::qWait(50);
    const QStringList around = {"MainForm", "PageControl1", "TabSheet1", "Panel1", "Panel2", "Panel5", "Panel7",
                                "ListBox1", "StringGrid1"};
    for (QAbstractScrollArea* view : {static_cast<QAbstractScrollArea*>(list("ListBox1")),
                                      static_cast<QAbstractScrollArea*>(control<PointGridView>("StringGrid1"))}) {
        SCOPED_TRACE(view->objectName().toStdString());
        QScrollBar* bar = view->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 2);
        PaintCounter paints;
        for (int step = 1; step <= 2; ++step) {
            bar->setValue(step);
            QTest::qWait(20);
        }
        EXPECT_GT(paints.counts.value("qt_scrollarea_viewport"), 0);
        for (const QString& name : around)
            EXPECT_EQ(paints.counts.value(name), 0) << name.toStdString();
    }
}

// A double click on any part of the grid opens the editor over the current
// cell: on a cell, on the header row or on the empty area below the rows.
TEST_F(MainWindowLayoutTest, DoubleClickAnywhereOnTheGridOpensTheEditor)
{
    MainWindow& w = open();
    auto* grid = control<PointGridView>("StringGrid1");
    const QPoint onCell = grid->visualRect(grid->model()->index(1, 1)).center();
    const QPoint belowRows(40, grid->viewport()->height() - 4);
    ASSERT_FALSE(grid->indexAt(belowRows).isValid());
    const struct {
        const char* where;
        QWidget* target;
        QPoint point;
    } cases[] = {{"cell", grid->viewport(), onCell},
                 {"header", grid->horizontalHeader()->viewport(), QPoint(140, 8)},
                 {"below the rows", grid->viewport(), belowRows}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        grid->setCurrentCell(1, 2);
        QTest::mouseDClick(c.target, Qt::LeftButton, {}, c.point);
        QLineEdit* editor = cellEditor(w);
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->text(), "0.06");
        QTest::keyClick(editor, Qt::Key_Escape);
        EXPECT_FALSE(editor->isVisible());
    }
}

TEST_F(MainWindowLayoutTest, DoubleClickBelowTheNamesAsksForANewName)
{
    open();
    QListView* names = list("ListBox1");
    const QPoint belowEntries(20, names->viewport()->height() - 4);
    ASSERT_FALSE(names->indexAt(belowEntries).isValid());
    QTest::mouseDClick(names->viewport(), Qt::LeftButton, {}, belowEntries);
    EXPECT_EQ(log.namePrompts, QStringList({"Alpha"}));
    EXPECT_EQ(currentRow(names), 0);
    EXPECT_EQ(currentRow(list("ListBox2")), 0);
}

// A window stored as large as the screen's free area comes back with its
// frame, title bar included, on that area.
TEST_F(MainWindowLayoutTest, ScreenSizedWindowComesBackWithItsWholeFrameOnTheScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QString normPos =
        QString("%1,%2,%3,%4").arg(area.left()).arg(area.top()).arg(area.right() + 1).arg(area.bottom() + 1);
    store("Main", "NormPos", normPos);
    store("Main", "NormPos" + FormStorage::screenSuffix(), normPos);
    store("Main", "ShowCmd", "1");
    MainWindow& w = open();
    QTest::qWait(20);
    ASSERT_NE(w.frameGeometry(), w.geometry()) << "the platform gives the window no frame";
    EXPECT_TRUE(area.contains(w.frameGeometry())) << w.frameGeometry().top() << " " << w.frameGeometry().bottom();
    EXPECT_EQ(w.frameGeometry().height(), area.height());
}

// Choosing a file in Qt's file dialog leaves no settings file of Qt's own
// beside the program's store.
TEST_F(MainWindowLayoutTest, FileDialogWritesNoSettingsFileOfItsOwn)
{
    keepQtDialogStateInMemory();
    const QDir settingsFolder = QFileInfo(folders.settingsFile()).dir();
    {
        QFileDialog dialog(nullptr, "PDF", folders.programDir());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.selectFile(folders.programDir() + "/sheet.pdf");
        dialog.show();
        static_cast<QDialog&>(dialog).accept(); // as the Save button does
    }
    open().close();
    closeWindow();
    EXPECT_EQ(settingsFolder.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"Dovrain.ini"}));
}

} // namespace
