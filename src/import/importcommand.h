#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <optional>

// `vendrel --import FILE…`: imports into normalDir, one line per file on out
// ("added", "replaced", "skipped", "refused: <reason>"), never replacing
// without replace=true; returns non-zero when any file was refused.
int importCommand(const QStringList& files, const QString& normalDir, bool replace, QTextStream& out,
                  QTextStream& err);

// The command line as main() gets it (program name first). When it asks for
// an import ("--import", optionally "--replace", then the files) the import
// runs and its exit code comes back; otherwise nothing happens and the result
// is empty, so the program starts as usual.
std::optional<int> runImportCommandLine(const QStringList& arguments, const QString& normalDir, QTextStream& out,
                                        QTextStream& err);

// For main(), before any application object exists: when the arguments ask
// for an import, runs it into the program's own Normal library (Data/ beside
// the executable) with the lines on standard output and standard error, and
// gives the exit code. Opens no window and needs no display.
std::optional<int> importFromCommandLine(int& argc, char** argv);
