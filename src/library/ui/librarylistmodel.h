#pragma once

#include <QAbstractListModel>
#include <QStringList>

// One list of a library as a model: the section names or the file names,
// held as the catalogue read them, one row each. The widest row (set with
// the entries, widened by extraWidth pixels) gives every row its size, so a
// view with uniform row sizes scrolls sideways far enough for the longest entry.
class LibraryListModel : public QAbstractListModel {
    Q_OBJECT
public:
    struct Widest {
        int row = 0;
        int extraWidth = 0;
    };

    explicit LibraryListModel(QObject* parent = nullptr);

    void setEntries(QStringList entries, Widest widest);
    const QStringList& entries() const { return entries_; }
    Widest widest() const { return widest_; }

    // The text of a row; throws VendrelError "List index out of bounds (n)"
    // for a row that is not there.
    QString text(int row) const;
    void setText(int row, const QString& text);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QStringList entries_;
    Widest widest_;
};
