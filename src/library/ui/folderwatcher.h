#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

// Watches one library folder for files added, removed or renamed by another
// program. Changes that come in a burst (a copy of many files) are told
// once, when the folder has been quiet for the settle time. A folder that is
// not there yet is watched through its parent until it appears.
class FolderWatcher : public QObject {
    Q_OBJECT
public:
    static constexpr int DefaultSettleMs = 250;

    explicit FolderWatcher(const QString& folder, int settleMs = DefaultSettleMs, QObject* parent = nullptr);

    QString folder() const { return folder_; }
    bool isWatching() const;   // the folder itself is watched

signals:
    // The folder's entries may have changed.
    void changed();

private:
    void watch();
    void somethingChanged();

    QString folder_;
    QFileSystemWatcher watcher_;
    QTimer settle_;
};
