#pragma once

#include "base/nativepath.h"
#include "ribs/ribgeometry.h"
#include "ribs/wingpanel.h"

#include <QByteArray>
#include <QSizeF>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class FormStorage;
class PanelForm;
class PanelPlanView;
class Prompts;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

// The "Rib set" window: a non-modal window with a wing panel's numbers (its
// sections, plan, ribs and cut-outs) and the panel's plan drawn to scale
// beside them, redrawn on every change. While the numbers do not fit together
// it says why and offers no output. The ribs go to a printer, a PDF file, or a
// DXF or SVG drawing laid out on a cutter's sheet; the panel itself is saved
// to and opened from a panel file. The last panel whose numbers fit together,
// the sheet, the window's place and size are kept in the store section
// "RibSetWindow" and come back when the window is next shown.
//
// Sections are named as a panel file names them: a library file relative to
// the program folder ("Data/naca2412.dat"), a path relative to the folder of
// the panel file last opened or saved, or an absolute path.
class RibSetWindow : public QWidget {
    Q_OBJECT
public:
    using PromptsSource = std::function<Prompts&()>;
    RibSetWindow(const NativePath& normalFolder, const NativePath& originalFolder, PromptsSource prompts,
                 QWidget* parent = nullptr);
    ~RibSetWindow() override;

    WingPanel panel() const; // as the controls give it (the stations left out when they do not read)
    void setPanel(const WingPanel& panel);
    // Why no ribs can be made of the numbers now (the first problem); empty when they can.
    QString problem() const { return problem_; }
    const PanelPlanView& planView() const { return *planView_; }
    QSizeF sheetSize() const;
    QStringList libraryRoots() const;
    QString panelFolder() const { return panelFolder_; }

    // The ribs written in the format the file's suffix names: pages for .pdf,
    // the sheet's layout for .dxf and .svg. Throws VendrelError naming what failed.
    void writeRibs(const QString& fileName) const;

    // The buttons. The file comes from the prompts (or an open-file dialog);
    // a failure is shown through the prompts with the file and the reason.
    void print();
    void saveRibs(const QString& suffix); // "pdf", "dxf" or "svg"
    void openPanel();
    void savePanel();
    // The panel file read into the window, or the window's panel written to
    // it; false (after telling the user) when that fails.
    bool openPanelFile(const QString& fileName);
    bool savePanelFile(const QString& fileName);

    // Lists the section files of both libraries again in the section choices;
    // gives their names.
    QStringList listLibrarySections();

private:
    QWidget* makeOutput();
    std::vector<Rib> makePanelRibs() const;
    QString ribSetTitle(const QString& fallback) const; // the panel file's name, when there is one
    QString suggestedPath(const QString& suffix) const;
    void panelChanged();
    QString numbersProblem(const WingPanel& panel) const;
    QString sectionsProblem(const WingPanel& panel) const;
    void keepSettings();
    void restorePanelText(const QString& text);
    Prompts& prompts() const { return prompts_(); }

    NativePath normalFolder_;
    NativePath originalFolder_;
    PromptsSource prompts_;
    QString panelFolder_;  // where sections named relative to a panel file are found
    QString panelName_;    // the base name of the panel file last opened or saved
    QByteArray keptPanel_; // the panel file text of the last panel that passed its checks
    QString problem_;

    PanelForm* form_ = nullptr;
    QDoubleSpinBox* sheetWidth_ = nullptr;
    QDoubleSpinBox* sheetHeight_ = nullptr;
    PanelPlanView* planView_ = nullptr;
    QLabel* problemLabel_ = nullptr;
    std::vector<QPushButton*> outputButtons_; // offered only while the panel can be made
    std::unique_ptr<FormStorage> storage_;    // destroyed before the controls it reads
};
