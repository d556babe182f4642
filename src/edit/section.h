#pragma once

#include "base/nativepath.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <optional>
#include <vector>

class OutlineTracer;
class PointTables;
struct SectionPoint;

// A section read from its file: its name (as shown and as last saved), the
// bytes of its name line and whether it holds unsaved changes. Loading reads a section file into the point tables and hands each
// point to the outline; saving writes the visible table back to a file.
class Section : public QObject {
    Q_OBJECT
public:
    explicit Section(QObject* parent = nullptr);

    QString name() const { return name_; }
    QString savedName() const { return savedName_; }
    QByteArray nameBytes() const { return nameBytes_; }
    // The name of the file it was read from, in its library folder.
    QByteArray fileName() const { return fileName_; } // as the folder names it
    bool isModified() const { return modified_; }
    // True when the last load got as far as the name line.
    bool hasName() const { return nameRead_; }
    // True when the last load read every point of its file (or the tables
    // were saved since): a save then cannot drop points the tables never got.
    bool isWhole() const { return whole_; }
    // The name as the caption shows it: cut to a bounded length.
    QString displayName() const;

    void setModified(bool modified);
    void rename(const QString& name) { name_ = name; }
    void restoreSavedName() { name_ = savedName_; }

    // Starts a load: no unsaved changes, no name read yet.
    void beginLoad();
    // Reads the file: its name line (kept as soon as it is read, so a load
    // that fails later still has it), then every point, Y scaled by
    // scalePercent / 100 when one is given, appended to the tables and
    // traced. A point that cannot be drawn throws; what was read so far stays.
    void load(const NativePath& path, std::optional<long double> scalePercent, PointTables& tables,
              OutlineTracer& outline);

    // Writes the visible table under the name on show over the file fileName
    // of the library folder; throws SaveError and keeps the changes unsaved
    // when the write fails.
    void save(const NativePath& folder, const QByteArray& fileName, const PointTables& tables);

signals:
    void modifiedChanged(bool modified);

private:
    QString name_;
    QString savedName_;
    QByteArray nameBytes_;   // as read, so an unchanged name is saved byte for byte
    QByteArray fileName_;
    bool modified_ = false;
    bool nameRead_ = false;
    bool whole_ = false;
};

// A name as typed or pasted, without the characters a name line cannot hold:
// CR and LF would end the line (the rest would read as points) and Ctrl+Z
// ends the data of the file. What is left reads back exactly as shown.
QString storableSectionName(const QString& text);

// The points of the visible table, as its five-decimal texts read back.
std::vector<SectionPoint> visibleTablePoints(const PointTables& tables);
