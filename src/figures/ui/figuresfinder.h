#pragma once

#include "edit/sectionsession.h"
#include "figures/figuresfilter.h"

#include <QByteArray>
#include <QList>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class FiguresFilterModel;
class FiguresModel;
class FormStorage;
class QGridLayout;
class QLabel;
class QLineEdit;
class QTableView;

// One library entry the user picked in the finder.
struct FiguresChoice {
    Library library = Library::Normal;
    QByteArray fileName;
    friend bool operator==(const FiguresChoice&, const FiguresChoice&) = default;
};

// "Find by figures": a window of its own (not modal) with a from-to range
// for each figure and a text found in the name or the file name, and for
// each aerodynamic figure of the polars at a Reynolds number typed in (the
// Polars window's other settings, from the polar cache); the table
// below lists the entries of the whole library that match, updated as the
// fields change, sortable by any column. A double-click asks to show the
// entry in the main window, Ctrl+K to add the selected entries to the
// compare set. Numbers are read in the user's locale or with "."; a field
// that does not read as a number is marked and named in the status line,
// and the list keeps the last filter that could be read.
class FiguresFinder : public QWidget {
    Q_OBJECT

public:
    explicit FiguresFinder(FiguresModel* figures, QWidget* parent = nullptr);
    ~FiguresFinder() override;

    // The filter the table shows, and the text of the status line.
    const FiguresFilter& filter() const;
    QString statusText() const;
    // Looks the aerodynamic figures up again (after polars were computed).
    void refreshAeroFigures();

signals:
    void showWanted(Library library, const QByteArray& fileNameBytes);
    void compareWanted(const QList<FiguresChoice>& choices);
    // The polars of these Normal files are asked for ("Analyse these…": the results listed).
    void analyseWanted(const QList<QByteArray>& normalFiles);

private:
    struct RangeFields {
        QLineEdit* from = nullptr;
        QLineEdit* to = nullptr;
    };

    void createControls();
    RangeFields addRangeRow(QGridLayout* grid, int row, const QString& label, const QString& key);
    QLayout* createRangeGrid();
    QLayout* createAeroGrid();
    void applyFields();
    std::optional<FigureRange> readRange(const RangeFields& fields, const char* key, QStringList& problems) const;
    void lookUpAeroFigures();
    void showAeroFound(int found);
    void analyseResults();
    void showCount();
    void showProgress(int done, int total);
    void showFailure(const QString& message);
    void showEntry(const QModelIndex& index);
    void compareSelected();

    FiguresModel* figures_;
    FiguresFilterModel* results_;
    std::array<RangeFields, kFigureCount> ranges_;
    std::array<RangeFields, kAeroFigureCount> aeroRanges_;
    QLineEdit* textField_ = nullptr;
    QLineEdit* aeroReynolds_ = nullptr;
    double aeroReynoldsValue_ = 0;
    QTableView* table_ = nullptr;
    QLabel* status_ = nullptr;
    // Keeps the window's place and size; destroyed before the controls.
    std::unique_ptr<FormStorage> storage_;
};
