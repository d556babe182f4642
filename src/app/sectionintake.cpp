/*
 * Takes in section files by two routes, a file dialog and drops on a window. For drops, an event
 * filter accepts drags that carry at least one local path, then emits the paths from the event
 * loop after the drop event has returned.
 */
#include "sectionintake.h"

#include "app/apptexts.h"

#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

QStringList askSectionFiles(QWidget* parent)
{
    // Static, so the folder lasts between calls until the program ends. It starts at the home
    // folder and moves only when a selection is accepted; cancelling leaves it alone.
    static QString lastFolder = QDir::homePath();
    QFileDialog dialog(parent, AppTexts::tr("Add sections"), lastFolder);
    dialog.setObjectName(QStringLiteral("AddSectionsDialog"));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(
        {AppTexts::tr("All files (*)"), AppTexts::tr("Section files (*.dat *.txt *.csv *.cor *.epr)")});
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList files = dialog.selectedFiles();
    if (!files.isEmpty())
        lastFolder = QFileInfo(files.first()).absolutePath();
    return files;
}

QStringList localPaths(const QMimeData& data)
{
    QStringList paths;
    // Other URLs are skipped: a drag with one web link and two local files yields two paths.
    for (const QUrl& url : data.urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    return paths;
}

FileDropTarget::FileDropTarget(QWidget* window) : QObject(window)
{
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

bool FileDropTarget::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases. Returning
        // false lets the window handle a drag without local paths; true ends the event here.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!drag->mimeData() || localPaths(*drag->mimeData()).isEmpty())
            return false;
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList paths = drop->mimeData() ? localPaths(*drop->mimeData()) : QStringList();
        if (paths.isEmpty())
            return false;
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // The paths are captured by value because the event and its mime data do not outlive this
        // handler. With this as context, the call is dropped if the filter is destroyed first.
        QTimer::singleShot(0, this, [this, paths] { emit dropped(paths); });
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}
