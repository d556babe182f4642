/*
 * Drives a real main window for benchmarks, finding its parts by object name, so those names must
 * match the window's. The constructor shows the window and corrects its size until the plot area
 * fits or three tries are spent.
 */
#include "support/windowfixture.h"

#include "app/mainwindow.h"
#include "library/ui/librarypanel.h"

#include <QCoreApplication>
#include <QFile>
#include <QFrame>

WindowFixture::WindowFixture(const QString& programDir, QSize plotSize)
    : window_(std::make_unique<MainWindow>(NativePath::fromText(programDir), std::make_unique<SilentPrompts>(&counts_)))
{
    window_->show();
    QCoreApplication::processEvents();
    // The panel's size follows the window's; grow the window by what is missing.
    for (int attempt = 0; attempt < 3 && plotAreaSize() != plotSize; ++attempt) {
        // A plot area 500 wide where 600 is wanted widens the window by 100; the events must run
        // before measuring again.
        window_->resize(window_->size() + (plotSize - plotAreaSize()));
        QCoreApplication::processEvents();
    }
}

// Defined here because unique_ptr needs the complete MainWindow to delete it.
WindowFixture::~WindowFixture() = default;

QSize WindowFixture::plotAreaSize() const
{
    return window_->findChild<QFrame*>(QStringLiteral("Panel3"))->contentsRect().size();
}

bool WindowFixture::selectNormal(const QString& fileName)
{
    auto* library = window_->findChild<QWidget*>(QStringLiteral("TabSheet1"))->findChild<LibraryPanel*>();
    const int row = library->rowOfFile(QFile::encodeName(fileName));
    if (row < 0)
        return false;
    library->select(row);
    return true;
}
