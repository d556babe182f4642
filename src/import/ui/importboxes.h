#pragma once

#include "import/ui/importflow.h"

#include <QString>
#include <QStringList>

class QWidget;

// The real boxes of adding sections, shown by the dialog prompts.

// The collision question: "Replace", "Keep both" (default) and "Skip" (Esc),
// with "Do the same for the other files" when offerForAll.
CollisionAnswer askCollisionInBox(QWidget* parent, const QString& fileName, const QString& freeName,
                                  bool offerForAll);

// The closing box: information, or a warning listing the refused files.
void showImportReportBox(QWidget* parent, const QString& text, const QStringList& refused);
