#pragma once

#include "import/libraryimport.h"

#include <QString>
#include <QStringList>

class QWidget;

struct CollisionAnswer {
    CollisionChoice choice = CollisionChoice::Skip;
    bool forAll = false; // do the same for the other files of this import
};

// The questions and boxes of adding sections. The real one shows message
// boxes; tests install a scripted one.
class ImportPrompts {
public:
    virtual ~ImportPrompts() = default;

    // fileName is already in the library: "Replace", "Keep both" (the new
    // section as freeName) or "Skip". offerForAll adds a check box that
    // applies the answer to the other files of the import.
    virtual CollisionAnswer askCollision(QWidget* parent, const QString& fileName, const QString& freeName,
                                         bool offerForAll) = 0;

    // The closing box: the text, and the refused files ("name: reason").
    virtual void showReport(QWidget* parent, const QString& text, const QStringList& refused) = 0;
};

// The real boxes: QMessageBox.
class DialogImportPrompts : public ImportPrompts {
public:
    CollisionAnswer askCollision(QWidget* parent, const QString& fileName, const QString& freeName,
                                 bool offerForAll) override;
    void showReport(QWidget* parent, const QString& text, const QStringList& refused) override;
};
