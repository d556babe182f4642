#include "app/apptexts.h"
#include "app/commandline.h"
#include "app/language.h"
#include "app/mainwindow.h"
#include "app/splashscreen.h"
#include "app/vendrelapplication.h"
#include "base/nativepath.h"
#include "figures/findreport.h"
#include "geometry/detailsreport.h"
#include "geometry/modifycommand.h"
#include "import/importcommand.h"
#include "library/librarylocation.h"
#include "output/outputcommand.h"
#include "polars/polarcommand.h"
#include "ribs/ribscommand.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <sys/stat.h>

namespace {

// The name of the installed .desktop file, icon and AppStream file.
const QString desktopId = QStringLiteral(VENDREL_DESKTOP_ID);

QStringList argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

void printLine(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fprintf(stream, "%s%s", bytes.constData(), bytes.endsWith('\n') ? "" : "\n");
}

void printError(const QString& message)
{
    printLine(stderr, QStringLiteral("vendrel: ") + message);
}

// Finds the libraries for this run and, for the user's own folder, creates
// and fills them on the first start. Throws LibraryLocationError.
QString prepareLibraries(const QString& executableDir, const QString& libraryOption)
{
    const LibraryRoot root = resolveLibraryRoot(executableDir, libraryOption);
    QString samples;
    const bool firstStart = !QFileInfo(root.path + QStringLiteral("/Data")).isDir();
    if (root.source == LibraryRoot::Source::UserData && firstStart) {
        samples = findSampleFolder(executableDir, QStringLiteral(VENDREL_SAMPLES_RELATIVE),
                                   QStringLiteral(VENDREL_SAMPLES_INSTALLED));
        if (samples.isEmpty())
            printError(AppTexts::tr("The sample sections are not installed; new libraries start empty."));
    }
    prepareLibraryRoot(root, samples);
    return root.path;
}

// The libraries beside the program, named by the folder's own bytes: a
// folder whose name is not valid UTF-8 (unpacked from another system's
// archive) still holds them. Empty when the run takes its libraries elsewhere.
NativePath librariesBesideProgram(const CommandLine& line)
{
    if (!line.libraryDir.isEmpty())
        return {};
    const NativePath folder = programFolder();
    struct stat data {};
    if (::stat(folder.child("Data").bytes().constData(), &data) != 0 || !S_ISDIR(data.st_mode))
        return {};
    return folder;
}

OutputRequest outputRequest(const CommandLine& line)
{
    OutputRequest request;
    request.sectionFile = line.files.value(0);
    request.chordMm = line.chordMm;
    request.insetMm = line.insetMm;
    request.thicknessPercent = line.thicknessPercent;
    request.outputPath = line.outputPath;
    request.paper = line.paper;
    request.landscape = line.landscape;
    return request;
}

// The panel's sections are looked for beside it, then in this run's libraries
// (found as the window finds them; nothing is created for a command).
RibsRequest ribsRequest(const CommandLine& line)
{
    RibsRequest request;
    request.panelFile = line.files.value(0);
    request.outputPath = line.outputPath;
    request.sheetMm = line.sheetMm;
    request.paper = line.paper;
    request.libraryRoots = {resolveLibraryRoot(QCoreApplication::applicationDirPath(), line.libraryDir).path};
    return request;
}

int findCommand(const CommandLine& line, const QString& libraryRoot, QTextStream& out, QTextStream& err)
{
    FiguresSearch search;
    search.libraryRoot = NativePath::fromText(libraryRoot);
    search.filter = parseFiguresQuery(line.findQuery);  // checked when the command line was read
    search.sortField = line.sortField;
    search.originalThickness = line.thicknessPercent.value_or(defaultOriginalThicknessPercent);
    search.cacheFile = figuresCachePath();
    return printFoundSections(search, out, err);
}

// ---------------------------------------------------------------------------
// Commands that open no window: the one place they are dispatched.
// ---------------------------------------------------------------------------
int runCommand(const CommandLine& line, const QString& libraryRoot)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    switch (line.action) {
    case CommandLine::Action::Details: return printSectionDetails(line.files, line.thicknessPercent, out, err);
    case CommandLine::Action::Template: return writeTemplateCommand(outputRequest(line), err);
    case CommandLine::Action::Outline: return writeOutlineCommand(outputRequest(line), err);
    case CommandLine::Action::Import:
        return importCommand(line.files, libraryRoot + QStringLiteral("/Data"), line.replace, out, err);
    case CommandLine::Action::Find: return findCommand(line, libraryRoot, out, err);
    case CommandLine::Action::Modify:
        return modifyCommand({line.files.value(0), line.modifyOptions, line.blendFile, line.outputPath}, err);
    case CommandLine::Action::Polar: return polarCommand(line.files, line.polarSettings, line.outputPath, out, err);
    case CommandLine::Action::Ribs: return writeRibsCommand(ribsRequest(line), err);
    default: return 1;
    }
}

// Section files named on the command line (the desktop file passes the one
// the user opened): imported into the Normal library as "&Add sections..."
// does, once the window is up and painted, and the first one shown.
// A file that is not there is named as missing, on the terminal and in the
// error box, instead of going to the import.
void openFilesInWindow(MainWindow& window, const QStringList& files)
{
    QStringList paths;
    QStringList missing;
    for (const QString& file : files) {
        const QFileInfo info(file);
        if (info.exists() || info.isSymLink())
            paths << info.absoluteFilePath();
        else
            missing << AppTexts::tr("%1: the file does not exist").arg(file);
    }
    if (!missing.isEmpty()) {
        const QString message = missing.join(u'\n');
        printError(message);
        QTimer::singleShot(0, &window, [message] { showEscapedError(message); });
    }
    if (!paths.isEmpty())
        QTimer::singleShot(0, &window, [&window, paths] { window.addSections(paths); });
}

int openWindow(const CommandLine& line)
{
    QGuiApplication::setDesktopFileName(desktopId);
    QGuiApplication::setWindowIcon(QIcon::fromTheme(desktopId));

    NativePath libraryRoot = librariesBesideProgram(line);
    if (libraryRoot.isEmpty()) {
        try {
            libraryRoot = NativePath::fromText(prepareLibraries(QCoreApplication::applicationDirPath(), line.libraryDir));
        } catch (const LibraryLocationError& error) {
            printError(error.message());
            showEscapedError(error.message());
            return 1;
        }
    }

    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    auto* splash = new SplashScreen;
    splash->show();
    splash->repaint();
    QCoreApplication::processEvents();

    auto* window = new MainWindow(libraryRoot);
    window->setAttribute(Qt::WA_DeleteOnClose);

    splash->hide();
    delete splash;
    QGuiApplication::restoreOverrideCursor();
    window->show();
    openFilesInWindow(*window, line.files);
    return QApplication::exec();
}

int runWithoutWindow(const CommandLine& line)
{
    QString libraryRoot;
    if (line.action == CommandLine::Action::Import || line.action == CommandLine::Action::Find) {
        try {
            libraryRoot = prepareLibraries(QCoreApplication::applicationDirPath(), line.libraryDir);
        } catch (const LibraryLocationError& error) {
            printError(error.message());
            return 1;
        }
    }
    return runCommand(line, libraryRoot);
}

} // namespace

int main(int argc, char** argv)
{
    const QStringList arguments = argumentsOf(argc, argv);
    // The commands that open no window must work with no display at all (a
    // script, a terminal over ssh): they run on the offscreen platform. Help,
    // the version and a usage error need no windowing at all.
    const CommandLine::Action asked = parseCommandLine(arguments).action;
    const bool printsOnly = asked == CommandLine::Action::Help || asked == CommandLine::Action::Version
        || asked == CommandLine::Action::Error;
    if (asked != CommandLine::Action::OpenWindow)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application and its translations come before the command line is
    // read for good, so that every message, the help included, is in the
    // user's language.
    const std::unique_ptr<QCoreApplication> app = printsOnly ? std::make_unique<QCoreApplication>(argc, argv)
                                                             : std::make_unique<VendrelApplication>(argc, argv);
    installTranslations(languageArgument(arguments));
    const CommandLine line = parseCommandLine(arguments);
    switch (line.action) {
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
        printLine(stdout, line.message);
        return 0;
    case CommandLine::Action::Error:
        printError(AppTexts::tr("%1 See 'vendrel --help'.").arg(line.message));
        return 2;
    case CommandLine::Action::OpenWindow:
        return openWindow(line);
    case CommandLine::Action::Details:
    case CommandLine::Action::Template:
    case CommandLine::Action::Outline:
    case CommandLine::Action::Import:
    case CommandLine::Action::Find:
    case CommandLine::Action::Modify:
    case CommandLine::Action::Polar:
    case CommandLine::Action::Ribs:
        return runWithoutWindow(line);
    }
    return 1;
}
