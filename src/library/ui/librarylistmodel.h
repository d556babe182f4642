#pragma once

#include <QAbstractTableModel>
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// The entries of one library as a model: one row per file of the folder, the
// section name in one column and the file name in the other, so the paired
// lists are two views of the same rows and cannot drift apart. Each row also
// keeps the file name's bytes as the folder listing gave them, which every
// open and save uses. The widest row of a column (set with the entries,
// widened by extraWidth pixels) gives every row of that column its size, so a
// view with uniform row sizes scrolls sideways far enough for the longest entry.
class LibraryListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { NameColumn = 0, FileColumn = 1, ColumnCount = 2 };

    struct Entry {
        QString name;        // the section name as shown
        QString file;        // the file name as shown
        QByteArray fileBytes;
    };

    struct Widest {
        int row = 0;
        int extraWidth = 0;
    };

    explicit LibraryListModel(QObject* parent = nullptr);

    void setEntries(std::vector<Entry> entries, Widest widestName, Widest widestFile);
    const std::vector<Entry>& entries() const { return entries_; }
    Widest widest(int column) const { return column == NameColumn ? widestName_ : widestFile_; }

    // The entry of a row; throws VendrelError "List index out of bounds (n)"
    // for a row that is not there.
    const Entry& entry(int row) const;
    void setName(int row, const QString& text);
    // The row whose file has these bytes; -1 when there is none.
    int rowOfFile(const QByteArray& fileBytes) const;
    // The shown texts of one column, top to bottom.
    QStringList columnTexts(Column column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<Entry> entries_;
    Widest widestName_;
    Widest widestFile_;
};
