#pragma once

#include <QObject>
#include <QStringList>

class QMimeData;
class QWidget;

// The section files to add, chosen in a file dialog (one or many); empty
// when the user cancels. The dialog opens in the folder used last.
QStringList askSectionFiles(QWidget* parent);

// The local files and folders among dragged data; empty when there are none.
QStringList localPaths(const QMimeData& data);

// Lets files and folders be dropped on a window: accepts a drag that
// carries local files and hands their paths on once the drop is over, so
// the questions of an import never hold up the drag source.
class FileDropTarget : public QObject {
    Q_OBJECT
public:
    explicit FileDropTarget(QWidget* window);

signals:
    void dropped(const QStringList& paths);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
