#pragma once

#include "compare/comparison.h"
#include "compare/compareset.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class FormStorage;
class Prompts;
class QComboBox;
class QLabel;
class QTableWidget;
class ZoomPlot;

// The Compare window: a non-modal window with a large plot of every section
// of the comparison and of the section on show (in the main window's
// outline colour), a table of their figures with a remove button for each
// entry, a choice between the sections as listed and normalised, and the
// exports. The set is restored from the settings store when the window is
// made and kept there at every change; its place and size are kept in the
// store section "CompareWindow".
class CompareWindow : public QWidget {
    Q_OBJECT
public:
    // The window asks and warns through the prompts the source gives at
    // the time (the main window's may be replaced).
    using PromptsSource = std::function<Prompts&()>;
    CompareWindow(const NativePath& normalFolder, const NativePath& originalFolder, PromptsSource prompts,
                  QWidget* parent = nullptr);
    ~CompareWindow() override;

    const CompareSet& compareSet() const { return set_; }

    // Adds a file of a library (an Original one at thicknessPercent) or
    // reads it again when it is in the set. Throws CompareError with a
    // message for the user when it cannot be added.
    void addSection(Library library, const QByteArray& file, std::optional<double> thicknessPercent);
    void removeEntry(int index); // nothing for an index out of range
    // Reads every entry again, dropping those whose files are gone (with a note).
    void reloadFiles();

    // The section the main window shows, or none.
    void setSectionOnShow(const QString& name, std::vector<SectionPoint> points);
    void clearSectionOnShow();

    void setLayoutMode(CompareLayout layout);
    CompareLayout layoutMode() const;

    // Throw CompareError or SaveError when the file cannot be made or written.
    void exportPicture(const QString& fileName) const;
    void exportTable(const QString& fileName) const;

    // The notes shown above the table (entries dropped, store failures).
    QStringList notes() const { return notes_; }
    const Comparison& comparison() const { return comparison_; }

private:
    void buildControls();
    QWidget* makeToolbar();
    void refresh(bool refit);
    void fillTable();
    void addRemoveButton(int row, Library library, const QByteArray& file);
    void keepSet();
    void addNotes(const QStringList& notes);
    void showReadout(std::optional<QPointF> point);
    void chooseExportPicture();
    void chooseExportTable();
    void chooseExport(const QString& caption, const QString& suggestedName, const QStringList& filters,
                      void (CompareWindow::*write)(const QString&) const);
    void reportError(const QString& message);

    CompareSet set_;
    PromptsSource prompts_;
    std::optional<ShownSection> onShow_;
    Comparison comparison_;
    QStringList notes_;
    ZoomPlot* plot_ = nullptr;
    QTableWidget* table_ = nullptr;
    QComboBox* layoutBox_ = nullptr;
    QLabel* readout_ = nullptr;
    QLabel* notesLabel_ = nullptr;
    std::unique_ptr<FormStorage> storage_; // destroyed before the controls it reads
};
