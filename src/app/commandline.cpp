/*
 * Turns the argument list of the program into one CommandLine: which command to run, with its
 * files, output path and checked settings. parseCommandLine() lets Qt split the arguments, answers
 * --help and --version itself, and hands the rest to readCommand(), which settles the command
 * first and then calls the reader for it. Each reader takes its values through small helpers that
 * check range and form and write them into the shared CommandLine. A failed check throws
 * UsageError, which parseCommandLine() alone catches and turns into an Error result with a
 * message. Section and panel files are not opened here, so a path in the result may still name
 * nothing.
 */
#include "commandline.h"

#include "app/apptexts.h"
#include "app/language.h"
#include "figures/findreport.h"
#include "ribs/ribserror.h"
#include "ribs/ribsheet.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QPageSize>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

using Action = CommandLine::Action;

// The help texts and the range texts in readSizes() spell these limits out as words, so a changed
// limit needs those strings changed too.
constexpr double minimumChordMm = 10;
constexpr double maximumChordMm = 2000;
constexpr double maximumThicknessPercent = 999;  // the Original tab's thickness range

// Every option the program knows, in the order --help lists them.
struct Options {
    // The members are built with each Options object, so AppTexts::tr() runs when
    // parseCommandLine() is called and not at program load. Where an option has two names the long
    // one stands last, because optionText() quotes the last name in messages.
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, AppTexts::tr("Show this help and exit.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               AppTexts::tr("Show the version and exit.")};
    QCommandLineOption lang{QStringLiteral("lang"),
                            AppTexts::tr("Speak LANG (de, fr or en) for this run instead of the system's "
                                         "language."),
                            QStringLiteral("LANG")};
    QCommandLineOption library{QStringLiteral("library"),
                               AppTexts::tr("Use the libraries DIR/Data and DIR/Original for this run "
                                            "(default: beside the program when it has a Data folder, "
                                            "else ~/.local/share/Vendrel)."),
                               QStringLiteral("DIR")};
    QCommandLineOption details{QStringLiteral("details"),
                               AppTexts::tr("Print the figures of each FILE, one tab-separated line per "
                                            "file after a header line, and exit.")};
    QCommandLineOption templatePdf{QStringLiteral("template"),
                                   AppTexts::tr("Write the rib template of FILE to the PDF named by --pdf "
                                                "and exit."),
                                   QStringLiteral("FILE")};
    QCommandLineOption outline{QStringLiteral("outline"),
                               AppTexts::tr("Write the outline of FILE to the SVG or DXF file named by -o "
                                            "and exit."),
                               QStringLiteral("FILE")};
    QCommandLineOption import{QStringLiteral("import"),
                              AppTexts::tr("Import each FILE into the Normal library, print one line per "
                                           "file and exit.")};
    QCommandLineOption modify{QStringLiteral("modify"),
                              AppTexts::tr("Shape FILE with the operations given (applied in the order "
                                           "listed here), write the result to the section file named by -o "
                                           "and exit."),
                              QStringLiteral("FILE")};
    QCommandLineOption ribs{QStringLiteral("ribs"),
                            AppTexts::tr("Write the rib set of the wing panel file PANEL (.vpanel) to the file "
                                         "named by -o: pages for a .pdf, ribs laid out on --sheet for a .dxf or "
                                         ".svg; and exit."),
                            QStringLiteral("PANEL")};
    QCommandLineOption sheet{QStringLiteral("sheet"),
                             AppTexts::tr("--ribs: the cutter's sheet for a .dxf or .svg, WIDTHxHEIGHT in mm "
                                          "(default 600x400)."),
                             QStringLiteral("WxH")};
    QCommandLineOption normalize{QStringLiteral("normalize"),
                                 AppTexts::tr("--modify: put the leading edge at (0, 0) and the trailing "
                                              "edge at (1, 0).")};
    QCommandLineOption repanel{QStringLiteral("repanel"),
                               AppTexts::tr("--modify: respace the outline to N points, 20 to 2000."),
                               QStringLiteral("N")};
    QCommandLineOption thicknessAt{QStringLiteral("thickness-at"),
                                   AppTexts::tr("--modify: move the largest thickness to X % of chord, 5 to 95."),
                                   QStringLiteral("X")};
    QCommandLineOption camber{QStringLiteral("camber"),
                              AppTexts::tr("--modify: set the largest camber to F % of chord, -15 to 15."),
                              QStringLiteral("F")};
    QCommandLineOption camberAt{QStringLiteral("camber-at"),
                                AppTexts::tr("--modify: move the largest camber to X % of chord, 5 to 95."),
                                QStringLiteral("X")};
    QCommandLineOption teGap{QStringLiteral("te-gap"),
                             AppTexts::tr("--modify: set the trailing-edge gap to G % of chord, 0 to 10."),
                             QStringLiteral("G")};
    QCommandLineOption teBlend{QStringLiteral("te-blend"),
                               AppTexts::tr("--modify: how far ahead of the trailing edge --te-gap reaches, "
                                            "a fraction of chord from 0.01 to 1 (default 0.3)."),
                               QStringLiteral("D")};
    QCommandLineOption noseFactor{QStringLiteral("nose-factor"),
                                  AppTexts::tr("--modify: multiply the leading-edge radius by K, 0.2 to 5."),
                                  QStringLiteral("K")};
    QCommandLineOption flap{QStringLiteral("flap"),
                            AppTexts::tr("--modify: a flap hinged at X % of chord (5 to 95) and Y % of the "
                                         "thickness above the lower surface (0 to 100), turned by ANGLE "
                                         "degrees, positive down (-30 to 30)."),
                            QStringLiteral("X,Y,ANGLE")};
    QCommandLineOption blend{QStringLiteral("blend"),
                             AppTexts::tr("--modify: blend with the section FILE2, RATIO % of the way "
                                          "towards it (0 to 100)."),
                             QStringLiteral("FILE2,RATIO")};
    QCommandLineOption chord{QStringLiteral("chord"), AppTexts::tr("Chord in millimetres, 10 to 2000 (default 200)."),
                             QStringLiteral("MM")};
    QCommandLineOption inset{QStringLiteral("inset"),
                             AppTexts::tr("Skin thickness taken off the outline, in millimetres (default 0)."),
                             QStringLiteral("MM")};
    QCommandLineOption thickness{QStringLiteral("thickness"),
                                 AppTexts::tr("Relative thickness in percent: scales Y as the Original "
                                              "tab does (--modify: sets the largest thickness, 0.1 to 50)."),
                                 QStringLiteral("T")};
    QCommandLineOption pdf{QStringLiteral("pdf"), AppTexts::tr("The PDF file --template writes."),
                           QStringLiteral("OUT.pdf")};
    // Several commands share this option and each gives it its own meaning: readOutline() and
    // readRibs() demand certain file endings, readModify() takes a file name, and readPolar()
    // takes a folder and can do without it.
    QCommandLineOption output{{QStringLiteral("o"), QStringLiteral("output")},
                              AppTexts::tr("The file --outline writes, ending in .svg or .dxf, the "
                                           "section file --modify writes, or the folder --polar writes into."),
                              QStringLiteral("OUT")};
    QCommandLineOption paper{QStringLiteral("paper"),
                             AppTexts::tr("Page size of the --template pages, such as A4, A3, Letter "
                                          "(default A4)."),
                             QStringLiteral("NAME")};
    QCommandLineOption landscape{QStringLiteral("landscape"),
                                 AppTexts::tr("Lay the --template pages out in landscape.")};
    QCommandLineOption replace{QStringLiteral("replace"),
                               AppTexts::tr("Let --import replace a section file of the same name.")};
    // The field names are filled in from figuresQueryFields(), so the list is not written out a
    // second time in this text.
    QCommandLineOption find{QStringLiteral("find"),
                            AppTexts::tr("Print the library sections whose figures match QUERY, with the "
                                         "columns of --details, and exit. QUERY holds terms such as "
                                         "\"thickness=9..11 camber=2.. camber_at=..50 name=clark\"; "
                                         "fields: %1. Either end of a range may be left out; both ends "
                                         "belong to it.")
                                .arg(figuresQueryFields()),
                            QStringLiteral("QUERY")};
    QCommandLineOption polar{QStringLiteral("polar"),
                             AppTexts::tr("Compute the polar of each FILE with XFOIL at every Reynolds number of "
                                          "--re, write one CSV per file and Reynolds number into the folder of -o "
                                          "(default: the current folder), print one line per polar and exit.")};
    QCommandLineOption reynolds{QStringLiteral("re"),
                                AppTexts::tr("--polar: the Reynolds numbers, separated by commas, 1000 to 1e9."),
                                QStringLiteral("RE[,RE...]")};
    QCommandLineOption mach{QStringLiteral("mach"), AppTexts::tr("--polar: the Mach number, 0 to 0.8 (default 0)."),
                            QStringLiteral("M")};
    QCommandLineOption ncrit{QStringLiteral("ncrit"),
                             AppTexts::tr("--polar: the transition criterion Ncrit, 0.1 to 20 (default 9)."),
                             QStringLiteral("N")};
    QCommandLineOption alpha{QStringLiteral("alpha"),
                             AppTexts::tr("--polar: the angles of attack in degrees, FROM:TO:STEP "
                                          "(default -4:12:0.5)."),
                             QStringLiteral("FROM:TO:STEP")};
    QCommandLineOption sort{QStringLiteral("sort"),
                            AppTexts::tr("Order the --find lines by FIELD, smallest first (\"-FIELD\": "
                                         "largest first); fields: %1.")
                                .arg(figuresSortFields()),
                            QStringLiteral("FIELD")};
};

QList<QCommandLineOption> allOptions(const Options& o)
{
    // This list both registers the options with the parser and drives checkNoOptionRepeated(). A
    // member of Options missing here would be refused by the parser as unknown. --help prints the
    // options in this order, whatever their order in the struct, and the text of --modify refers
    // to that order, so moving an entry changes what the help tells the user.
    return {o.help,      o.version,    o.lang,     o.library,  o.details, o.templatePdf, o.outline,  o.import,
            o.find,      o.sort,       o.modify,   o.ribs,    o.sheet,       o.normalize, o.repanel,
            o.thicknessAt, o.camber,   o.camberAt, o.teGap,   o.teBlend,     o.noseFactor, o.flap,
            o.blend,     o.chord,      o.inset,    o.thickness, o.pdf,       o.output,  o.paper,
            o.landscape, o.replace,    o.polar,    o.reynolds, o.mach,       o.ncrit,   o.alpha};
}

// Names a command inside an error message. Help, Version and Error give an empty string: they
// stand in no row of checkOptionsBelong() and no message here is built for them. The switch has no
// default, so a compiler that checks enum switches can point out a new Action without a text.
QString actionText(Action action)
{
    switch (action) {
    case Action::OpenWindow:
        return AppTexts::tr("opening the window");
    case Action::Details: return QStringLiteral("--details");
    case Action::Template: return QStringLiteral("--template");
    case Action::Outline: return QStringLiteral("--outline");
    case Action::Import: return QStringLiteral("--import");
    case Action::Find: return QStringLiteral("--find");
    case Action::Modify: return QStringLiteral("--modify");
    case Action::Polar: return QStringLiteral("--polar");
    case Action::Ribs: return QStringLiteral("--ribs");
    case Action::Help:
    case Action::Version:
    case Action::Error: break;
    }
    return {};
}

QString optionText(const QCommandLineOption& option)
{
    // The last name decides: {"o", "output"} is quoted as --output even when the user typed -o. A
    // single dash appears only for an option whose last name is one letter.
    const QString name = option.names().constLast();
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

QString joinedWithOr(const QStringList& texts)
{
    // One text comes back unchanged and an empty list gives an empty string. Three texts a, b, c
    // become "a, b or c"; the final pair is joined by a translated pattern, so the word and its
    // place can differ by language.
    if (texts.size() < 2)
        return texts.join(QString());
    return AppTexts::tr("%1 or %2").arg(texts.mid(0, texts.size() - 1).join(QStringLiteral(", ")), texts.last());
}

// The error that makes the whole command line an Error, carried out of the
// checks below by exception so each check stays one line where it is used.
struct UsageError {
    // Already translated and ready to show; parseCommandLine() copies it unchanged into
    // CommandLine::message.
    QString message;
};

// The options that belong to one command only; each is refused elsewhere
// rather than silently ignored.
void checkOptionsBelong(const QCommandLineParser& parser, const Options& o, Action action)
{
    // One row per restricted option, with the commands that accept it. --help, --version, --lang
    // and the command options themselves have no row and so are not restricted here. A new option
    // that serves only some commands needs a row, or it is accepted and ignored by the others.
    // Rules that depend on more than the command, such as --paper against --sheet, are checked in
    // the readers.
    const struct {
        const QCommandLineOption& option;
        std::initializer_list<Action> actions;
    } uses[] = {
        {o.library, {Action::OpenWindow, Action::Import, Action::Find, Action::Ribs}},
        {o.chord, {Action::Template, Action::Outline}},
        {o.inset, {Action::Template, Action::Outline}},
        {o.thickness, {Action::Details, Action::Template, Action::Outline, Action::Find, Action::Modify}},
        {o.sort, {Action::Find}},
        {o.pdf, {Action::Template}},
        {o.paper, {Action::Template, Action::Ribs}},
        {o.landscape, {Action::Template}},
        {o.output, {Action::Outline, Action::Modify, Action::Polar, Action::Ribs}},
        {o.reynolds, {Action::Polar}},
        {o.mach, {Action::Polar}},
        {o.ncrit, {Action::Polar}},
        {o.alpha, {Action::Polar}},
        {o.sheet, {Action::Ribs}},
        {o.replace, {Action::Import}},
        {o.normalize, {Action::Modify}},
        {o.repanel, {Action::Modify}},
        {o.thicknessAt, {Action::Modify}},
        {o.camber, {Action::Modify}},
        {o.camberAt, {Action::Modify}},
        {o.teGap, {Action::Modify}},
        {o.teBlend, {Action::Modify}},
        {o.noseFactor, {Action::Modify}},
        {o.flap, {Action::Modify}},
        {o.blend, {Action::Modify}},
    };
    // The first misplaced option in table order is reported, not the first one typed. With
    // "--details a.dat --chord 150" the row of --chord holds Template and Outline but not Details,
    // so the message reads "--chord goes only with --template or --outline."
    for (const auto& use : uses) {
        if (!parser.isSet(use.option) || std::find(use.actions.begin(), use.actions.end(), action) != use.actions.end())
            continue;
        QStringList allowed;
        for (Action allowedAction : use.actions)
            allowed.append(actionText(allowedAction));
        throw UsageError{AppTexts::tr("%1 goes only with %2.").arg(optionText(use.option), joinedWithOr(allowed))};
    }
}

// QCommandLineParser keeps only the last value of an option given twice;
// "--chord 1 --chord 2" is more likely a slip than a wish, so it is refused.
void checkNoOptionRepeated(const QCommandLineParser& parser, const Options& o)
{
    const QStringList given = parser.optionNames(); // one entry per occurrence
    for (const QCommandLineOption& option : allOptions(o)) {
        // Matching against every name of the option counts its spellings together: "-o a.svg
        // --output b.svg" yields the names o and output, both belonging to one option, so the
        // count is 2 and the line is refused. Switches without a value, such as --replace, are
        // held to the same rule.
        const auto occurrences = std::count_if(given.begin(), given.end(),
                                               [&](const QString& name) { return option.names().contains(name); });
        if (occurrences > 1)
            throw UsageError{AppTexts::tr("%1 is given more than once.").arg(optionText(option))};
    }
}

Action chosenAction(const QCommandLineParser& parser, const Options& o)
{
    // With none of these options set the action stays OpenWindow, which is why that command has no
    // row. All rows are looked at even after a hit, so that the message can name every command
    // given: --details with --find ends in "Give only one of --details or --find."
    const struct {
        const QCommandLineOption& option;
        Action action;
    } commands[] = {
        {o.details, Action::Details},
        {o.templatePdf, Action::Template},
        {o.outline, Action::Outline},
        {o.import, Action::Import},
        {o.find, Action::Find},
        {o.modify, Action::Modify},
        {o.polar, Action::Polar},
        {o.ribs, Action::Ribs},
    };
    Action action = Action::OpenWindow;
    QStringList given;
    for (const auto& command : commands) {
        if (parser.isSet(command.option)) {
            action = command.action;
            given.append(optionText(command.option));
        }
    }
    // With two or more commands the value in action is merely the last one in table order, so it
    // must not be returned.
    if (given.size() > 1)
        throw UsageError{AppTexts::tr("Give only one of %1.").arg(joinedWithOr(given))};
    return action;
}

// Reads one number whose range is described by the caller in words. minimumIncluded tells whether
// the lower end itself is allowed; the upper end is allowed in either case. The error quotes the
// text as it was typed, before trimming.
double numberValue(const QCommandLineParser& parser, const QCommandLineOption& option, double minimum,
                   double maximum, bool minimumIncluded, const QString& rangeText)
{
    const QString text = parser.value(option);
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);  // "." always, as in a script
    const bool aboveMinimum = minimumIncluded ? value >= minimum : value > minimum;
    if (!ok || !std::isfinite(value) || !aboveMinimum || value > maximum)
        throw UsageError{AppTexts::tr("%1 must be %2, not '%3'.").arg(optionText(option), rangeText, text)};
    return value;
}

QString pathValue(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    const QString path = parser.value(option);
    // Catches an option given with an empty value, such as --pdf "". Whether the file exists or
    // can be written is not looked at.
    if (path.isEmpty())
        throw UsageError{AppTexts::tr("%1 needs a file name.").arg(optionText(option))};
    return path;
}

// A folder for --library: a file of that name is named as what it is, rather
// than reported missing when the libraries are looked for in it.
QString folderValue(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    const QString path = pathValue(parser, option);
    const QFileInfo info(path);
    // A path that does not exist passes; only an existing file, or anything else that is no
    // folder, is refused.
    if (info.exists() && !info.isDir())
        throw UsageError{AppTexts::tr("%1 needs a folder; '%2' is not a folder.").arg(optionText(option), path)};
    return path;
}

QString paperValue(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    const QString name = parser.value(option).trimmed();
    // Walks through Qt's page sizes and compares their keys without regard to case. Qt's own
    // spelling is returned, so "a4" is stored as "A4". Custom is passed over because it is no
    // fixed size that a name could select.
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
        const QString key = QPageSize::key(QPageSize::PageSizeId(id));
        if (id != int(QPageSize::Custom) && key.compare(name, Qt::CaseInsensitive) == 0)
            return key;
    }
    throw UsageError{AppTexts::tr("Unknown paper size '%1' (try A4, A3, Letter or Legal).").arg(name)};
}

// Fills in the sizes that were given and leaves the defaults of CommandLine for the others.
// --details and --find call it too, but checkOptionsBelong() has already refused --chord and
// --inset there, so only the thickness can be set for them. The --thickness of --modify does not
// come through here; thicknessCamberValue() reads it with another range.
void readSizes(const QCommandLineParser& parser, const Options& o, CommandLine& line)
{
    if (parser.isSet(o.chord))
        line.chordMm = numberValue(parser, o.chord, minimumChordMm, maximumChordMm, true,
                                   AppTexts::tr("a chord from 10 to 2000 mm"));
    if (parser.isSet(o.inset))
        line.insetMm =
            numberValue(parser, o.inset, 0, maximumChordMm, true, AppTexts::tr("an inset from 0 to 2000 mm"));
    // The lower end is excluded, as the false says: "--thickness 0" is refused while "--thickness
    // 0.1" is taken.
    if (parser.isSet(o.thickness))
        line.thicknessPercent = numberValue(parser, o.thickness, 0, maximumThicknessPercent, false,
                                            AppTexts::tr("a thickness above 0 and up to 999 %"));
}

void readTemplate(const QCommandLineParser& parser, const Options& o, CommandLine& line)
{
    line.files = {pathValue(parser, o.templatePdf)};
    readSizes(parser, o, line);
    // The PDF path has no default, so leaving it out is an error. It is checked after the sizes,
    // which means a bad --chord is reported before a missing --pdf.
    if (!parser.isSet(o.pdf))
        throw UsageError{AppTexts::tr("--template needs --pdf OUT.pdf.")};
    line.outputPath = pathValue(parser, o.pdf);
    if (parser.isSet(o.paper))
        line.paper = paperValue(parser, o.paper);
    line.landscape = parser.isSet(o.landscape);
}

void readOutline(const QCommandLineParser& parser, const Options& o, CommandLine& line)
{
    line.files = {pathValue(parser, o.outline)};
    readSizes(parser, o, line);
    if (!parser.isSet(o.output))
        throw UsageError{AppTexts::tr("--outline needs -o OUT.svg or -o OUT.dxf.")};
    line.outputPath = pathValue(parser, o.output);
    // The lower-case copy serves the comparison only, so OUT.SVG is accepted and outputPath keeps
    // the spelling of the user.
    const QString lower = line.outputPath.toLower();
    if (!lower.endsWith(QStringLiteral(".svg")) && !lower.endsWith(QStringLiteral(".dxf")))
        throw UsageError{AppTexts::tr("-o must name a file ending in .svg or .dxf, not '%1'.").arg(line.outputPath)};
}

void readFind(const QCommandLineParser& parser, const Options& o, CommandLine& line)
{
    line.findQuery = parser.value(o.find);
    // The query is parsed here only to find its errors before anything runs; the result is dropped
    // and line keeps the text. Only FiguresQueryError is turned into a usage error, any other
    // exception leaves parseCommandLine().
    try {
        parseFiguresQuery(line.findQuery);
    } catch (const FiguresQueryError& error) {
        throw UsageError{QStringLiteral("--find: %1").arg(error.message())};
    }
    if (parser.isSet(o.sort)) {
        // The value is checked and stored together with a leading minus sign, which stands for
        // largest first. Without --sort the field keeps the default of CommandLine.
        line.sortField = parser.value(o.sort).trimmed();
        if (!isFiguresSortField(line.sortField))
            throw UsageError{
                AppTexts::tr("--sort takes one of %1, not '%2'.").arg(figuresSortFields(), line.sortField)};
    }
    readSizes(parser, o, line);
}

// One number of --modify within its range; text names the value when it is not.
double rangedNumber(const QString& optionName, const QString& text, ValueRange range, const QString& what)
{
    // Takes the text itself and not an option, so it can also check one part of a list such as
    // X,Y,ANGLE. In that case optionName is a phrase like "The hinge X of --flap", since it opens
    // the sentence of the message.
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || !range.contains(value))
        throw UsageError{
            // The limits are printed from the range, so message and check cannot drift apart:
            // "--ncrit 25" against {0.1, 20} gives "--ncrit must be a value from 0.1 to 20, not
            // '25'." All five texts go into one arg() call, so a %1 typed by the user is not taken
            // for a placeholder.
            AppTexts::tr("%1 must be %2 from %3 to %4, not '%5'.")
                .arg(optionName, what, QString::number(range.minimum), QString::number(range.maximum), text)};
    return value;
}

double rangedValue(const QCommandLineParser& parser, const QCommandLineOption& option, ValueRange range,
                   const QString& what)
{
    return rangedNumber(optionText(option), parser.value(option), range, what);
}

std::optional<double> optionalRangedValue(const QCommandLineParser& parser, const QCommandLineOption& option,
                                          ValueRange range, const QString& what)
{
    // An empty result means that the option was not given. It is kept apart from a given zero,
    // because "--camber 0" is a request to be carried out and not the absence of one.
    if (!parser.isSet(option))
        return std::nullopt;
    return rangedValue(parser, option, range, what);
}

RepanelOptions repanelValue(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    // Read as a floating-point number first, so that a fraction gets its own message below instead
    // of being cut off: 160.5 is refused, while 160 and 1.6e2 both give 160. The range check comes
    // before the conversion to int.
    const double count =
        rangedValue(parser, option, ModifyRanges::pointCount, AppTexts::tr("a whole number of points"));
    if (count != std::floor(count))
        throw UsageError{
            AppTexts::tr("--repanel must be a whole number of points, not '%1'.").arg(parser.value(option))};
    RepanelOptions repanel;
    repanel.pointCount = int(count);
    return repanel;
}

std::optional<ThicknessCamberOptions> thicknessCamberValue(const QCommandLineParser& parser, const Options& o)
{
    ThicknessCamberOptions t;
    t.thicknessPercent =
        optionalRangedValue(parser, o.thickness, ModifyRanges::thicknessPercent, AppTexts::tr("a thickness in %"));
    t.thicknessAtPercent = optionalRangedValue(parser, o.thicknessAt, ModifyRanges::positionPercent,
                                               AppTexts::tr("a place in % of chord"));
    t.camberPercent = optionalRangedValue(parser, o.camber, ModifyRanges::camberPercent, AppTexts::tr("a camber in %"));
    t.camberAtPercent =
        optionalRangedValue(parser, o.camberAt, ModifyRanges::positionPercent, AppTexts::tr("a place in % of chord"));
    // Tests whether values are present, not whether they are zero. When none of the four options
    // was given the whole step is left out of ModifyOptions; when at least one was, the others
    // stay empty inside it.
    if (!t.thicknessPercent && !t.thicknessAtPercent && !t.camberPercent && !t.camberAtPercent)
        return std::nullopt;
    return t;
}

FlapOptions flapValue(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    // The comma separates the parts, so decimals need a point: "70,5,50,10" has four parts and is
    // refused. Empty parts are kept by split(), so "70,,10" passes the count of three and then
    // fails in rangedNumber() as an unreadable hinge Y.
    const QStringList parts = parser.value(option).split(u',');
    if (parts.size() != 3)
        throw UsageError{AppTexts::tr("--flap needs X,Y,ANGLE (three numbers), not '%1'.").arg(parser.value(option))};
    FlapOptions flap;
    flap.hingeXPercent = rangedNumber(AppTexts::tr("The hinge X of --flap"), parts[0], ModifyRanges::hingeXPercent,
                                      AppTexts::tr("a place in % of chord"));
    flap.hingeYPercentOfThickness = rangedNumber(AppTexts::tr("The hinge Y of --flap"), parts[1],
                                                 ModifyRanges::hingeYPercent, AppTexts::tr("a % of the thickness"));
    flap.angleDegrees = rangedNumber(AppTexts::tr("The angle of --flap"), parts[2], ModifyRanges::flapAngleDegrees,
                                     AppTexts::tr("an angle in degrees"));
    return flap;
}

// FILE2,RATIO: the ratio follows the last comma, so a file name may hold commas.
void readBlend(const QCommandLineParser& parser, const QCommandLineOption& option, CommandLine& line)
{
    const QString text = parser.value(option);
    const qsizetype comma = text.lastIndexOf(u',');
    // lastIndexOf() gives -1 when there is no comma and 0 when nothing stands before it; either
    // way the file name is missing. For "a,b.dat,30" the last comma is at index 7, which leaves
    // "a,b.dat" as the file and "30" as the ratio.
    if (comma <= 0)
        throw UsageError{AppTexts::tr("--blend needs FILE2,RATIO, not '%1'.").arg(text)};
    line.blendFile = text.left(comma);
    line.modifyOptions.blendRatioPercent = rangedNumber(AppTexts::tr("The ratio of --blend"), text.mid(comma + 1),
                                                        ModifyRanges::blendRatioPercent, AppTexts::tr("a ratio in %"));
}

void readModify(const QCommandLineParser& parser, const Options& o, CommandLine& line)
{
    line.files = {pathValue(parser, o.modify)};
    // A reference into line, so everything set below lands in the result directly. The order of
    // reading here decides only which mistake is reported first. A step whose option was not given
    // is left as ModifyOptions has it, and no step at all is accepted as well.
    ModifyOptions& m = line.modifyOptions;
    m.normalise = parser.isSet(o.normalize);
    if (parser.isSet(o.repanel))
        m.repanel = repanelValue(parser, o.repanel);
    m.thicknessCamber = thicknessCamberValue(parser, o);
    // --te-blend is read only inside the --te-gap block below, so on its own it would be dropped
    // without a word.
    if (parser.isSet(o.teBlend) && !parser.isSet(o.teGap))
        throw UsageError{AppTexts::tr("--te-blend goes only with --te-gap.")};
    if (parser.isSet(o.teGap)) {
        TrailingEdgeGapOptions gap;
        gap.gapPercent = rangedValue(parser, o.teGap, ModifyRanges::gapPercent, AppTexts::tr("a gap in % of chord"));
        // The reach of the blend keeps the default of TrailingEdgeGapOptions unless it was given.
        if (parser.isSet(o.teBlend))
            gap.blendChordFraction =
                rangedValue(parser, o.teBlend, ModifyRanges::blendChordFraction, AppTexts::tr("a fraction of chord"));
        m.trailingEdgeGap = gap;
    }
    if (parser.isSet(o.noseFactor)) {
        NoseRadiusOptions nose;
        nose.factor = rangedValue(parser, o.noseFactor, ModifyRanges::noseFactor, AppTexts::tr("a factor"));
        m.noseRadius = nose;
    }
    if (parser.isSet(o.flap))
        m.flap = flapValue(parser, o.flap);
    if (parser.isSet(o.blend))
        readBlend(parser, o.blend, line);
    if (!parser.isSet(o.output))
        throw UsageError{AppTexts::tr("--modify needs -o OUT.dat.")};
    line.outputPath = pathValue(parser, o.output);
}

// --re 200000,500000: one job per number, each given once.
std::vector<double> reynoldsValue(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    std::vector<double> numbers;
    // The numbers keep the order in which they were typed. An empty part, as in "200000,,500000",
    // is not skipped but fails in rangedNumber().
    for (const QString& part : parser.value(option).split(u',')) {
        const double re =
            rangedNumber(AppTexts::tr("Each Reynolds number of --re"), part, {1000, 1e9}, AppTexts::tr("a number"));
        // Compares values and not spellings: in "200000,2e5" both parts are 200000, so the second
        // is refused and quoted as "2e5".
        if (std::find(numbers.begin(), numbers.end(), re) != numbers.end())
            throw UsageError{AppTexts::tr("--re names %1 twice.").arg(part.trimmed())};
        numbers.push_back(re);
    }
    return numbers;
}

// --alpha FROM:TO:STEP, upwards, at most 1000 angles.
void readAlphas(const QCommandLineParser& parser, const QCommandLineOption& option, PolarSettings& settings)
{
    const QStringList parts = parser.value(option).split(u':');
    if (parts.size() != 3)
        throw UsageError{
            AppTexts::tr("--alpha needs FROM:TO:STEP, such as -4:12:0.5, not '%1'.").arg(parser.value(option))};
    const QString angle = AppTexts::tr("an angle");
    // The values go straight into settings before the later checks. That does no harm when one
    // fails, since parseCommandLine() then throws the whole line away.
    settings.alphaFrom = rangedNumber(AppTexts::tr("FROM of --alpha"), parts[0], {-90, 90}, angle);
    settings.alphaTo = rangedNumber(AppTexts::tr("TO of --alpha"), parts[1], {-90, 90}, angle);
    const QString step = AppTexts::tr("a step");
    settings.alphaStep = rangedNumber(AppTexts::tr("STEP of --alpha"), parts[2], {0.001, 90}, step);
    // FROM equal to TO is allowed and asks for a single angle.
    if (settings.alphaTo < settings.alphaFrom)
        throw UsageError{AppTexts::tr("--alpha must run upwards: TO must not lie below FROM.")};
    // Comes last because alphas() builds on all three values: by now the range is known to run
    // upwards and the step to be at least 0.001, so the list is finite. Counting both ends,
    // -4:12:0.5 makes 16 / 0.5 + 1 = 33 angles, while -4:12:0.01 makes about 1601 and is refused.
    if (settings.alphas().size() > 1000)
        throw UsageError{AppTexts::tr("--alpha asks for more than 1000 angles.")};
}

void readPolar(const QCommandLineParser& parser, const Options& o, CommandLine& line)
{
    // The input files are already in line, put there by readCommand(). The Reynolds numbers are
    // the one setting that must be given; Mach number, Ncrit and angles keep the defaults of
    // PolarSettings.
    if (!parser.isSet(o.reynolds))
        throw UsageError{AppTexts::tr("--polar needs --re RE[,RE...].")};
    PolarSettings& settings = line.polarSettings;
    settings.reynoldsNumbers = reynoldsValue(parser, o.reynolds);
    if (parser.isSet(o.mach))
        settings.mach = rangedValue(parser, o.mach, {0, 0.8}, AppTexts::tr("a Mach number"));
    if (parser.isSet(o.ncrit))
        settings.ncrit = rangedValue(parser, o.ncrit, {0.1, 20}, AppTexts::tr("a value"));
    if (parser.isSet(o.alpha))
        readAlphas(parser, o.alpha, settings);
    // Without -o the output path stays at its default, which the help describes as the current
    // folder. A folder that does not exist yet is accepted here.
    if (parser.isSet(o.output)) {
        line.outputPath = pathValue(parser, o.output);
        const QFileInfo info(line.outputPath);
        if (info.exists() && !info.isDir())
            throw UsageError{AppTexts::tr("-o needs a folder for --polar; '%1' is not a folder.").arg(line.outputPath)};
    }
}

void readRibs(const QCommandLineParser& parser, const Options& o, CommandLine& line)
{
    line.files = {pathValue(parser, o.ribs)};
    if (!parser.isSet(o.output))
        throw UsageError{AppTexts::tr("--ribs needs -o OUT.pdf, -o OUT.dxf or -o OUT.svg.")};
    line.outputPath = pathValue(parser, o.output);
    // suffix() is the part after the last dot, so "wing.v2.PDF" counts as pdf. The rest of the
    // function uses it to tell pages, which take --paper, from a cutter's sheet, which takes
    // --sheet.
    const QString suffix = QFileInfo(line.outputPath).suffix().toLower();
    if (suffix != QLatin1String("pdf") && suffix != QLatin1String("dxf") && suffix != QLatin1String("svg"))
        throw UsageError{
            AppTexts::tr("-o must name a file ending in .pdf, .dxf or .svg, not '%1'.").arg(line.outputPath)};
    if (parser.isSet(o.sheet)) {
        // Asked before the size is parsed, so that a --sheet with a PDF is reported as out of
        // place even when its size is malformed too.
        if (suffix == QLatin1String("pdf"))
            throw UsageError{AppTexts::tr("--sheet goes only with a .dxf or .svg output; a .pdf takes --paper.")};
        try {
            line.sheetMm = parseSheetSize(parser.value(o.sheet));
        } catch (const RibsError& error) {
            throw UsageError{QStringLiteral("--sheet: %1").arg(error.message())};
        }
    }
    if (parser.isSet(o.paper)) {
        if (suffix != QLatin1String("pdf"))
            throw UsageError{AppTexts::tr("--paper goes only with a .pdf output; a .dxf or .svg takes --sheet.")};
        line.paper = paperValue(parser, o.paper);
    }
}

// The order of the checks matters. Repeated options are refused first, because the parser would
// hand out just the last value. The action must be known before checkOptionsBelong() can judge the
// other options, and the readers rely on that check having passed.
void readCommand(const QCommandLineParser& parser, const Options& o, CommandLine& line)
{
    checkNoOptionRepeated(parser, o);
    // The language is only validated here; nothing about it is stored in line.
    if (parser.isSet(o.lang) && !kProgramLanguages.contains(parser.value(o.lang)))
        throw UsageError{AppTexts::tr("--lang takes de, fr or en, not '%1'.").arg(parser.value(o.lang))};
    line.action = chosenAction(parser, o);
    checkOptionsBelong(parser, o, line.action);
    const QStringList positional = parser.positionalArguments();
    if (parser.isSet(o.library))
        line.libraryDir = folderValue(parser, o.library);
    switch (line.action) {
    case Action::Template:
    case Action::Outline:
        // The FILE of these commands is the value of the option itself, so in "--template a.dat
        // b.dat" the name b.dat is left over as a positional argument and refused.
        if (!positional.isEmpty())
            throw UsageError{AppTexts::tr("%1 takes one FILE; '%2' is one too many.")
                                 .arg(actionText(line.action), positional.first())};
        if (line.action == Action::Template)
            readTemplate(parser, o, line);
        else
            readOutline(parser, o, line);
        return;
    case Action::Polar:
        if (positional.isEmpty())
            throw UsageError{AppTexts::tr("--polar needs at least one FILE.")};
        line.files = positional;
        readPolar(parser, o, line);
        return;
    case Action::Details:
    case Action::Import:
        if (positional.isEmpty())
            throw UsageError{AppTexts::tr("%1 needs at least one FILE.").arg(actionText(line.action))};
        line.files = positional;
        // For --details this is false in any case, since checkOptionsBelong() has refused
        // --replace there.
        line.replace = parser.isSet(o.replace);
        if (line.action == Action::Details)
            readSizes(parser, o, line);
        return;
    case Action::Modify:
        if (!positional.isEmpty())
            throw UsageError{AppTexts::tr("--modify takes one FILE; '%1' is one too many.").arg(positional.first())};
        readModify(parser, o, line);
        return;
    case Action::Ribs:
        if (!positional.isEmpty())
            throw UsageError{AppTexts::tr("--ribs takes one PANEL; '%1' is one too many.").arg(positional.first())};
        readRibs(parser, o, line);
        return;
    case Action::Find:
        // Mostly catches a query without quotes: in "--find thickness=9..11 camber=2.." the option
        // takes the first term only and the second becomes a positional argument.
        if (!positional.isEmpty())
            throw UsageError{
                AppTexts::tr("--find takes no FILE; '%1' is one too many (quote the query).").arg(positional.first())};
        readFind(parser, o, line);
        return;
    case Action::OpenWindow:
        // Any number of files will do, including none.
        line.files = positional;
        return;
    // chosenAction() does not return these three; they are listed to keep the switch complete.
    case Action::Help:
    case Action::Version:
    case Action::Error:
        return;
    }
}

// Qt names the program after argv[0], or "<executable_name>" before the
// application object exists; the usage line names the command a user types.
// The rest of that line ("Usage:", "[options]") is Qt's own, in the user's
// language from Qt's translations.
QString helpText(const QCommandLineParser& parser)
{
    QString text = parser.helpText();
    // Must be the same name that Qt put into the text, or the search below finds nothing and the
    // text stays as it is. value(0) gives an empty string for an empty argument list instead of
    // failing.
    const QString program =
        QCoreApplication::instance() ? QCoreApplication::arguments().value(0) : QStringLiteral("<executable_name>");
    const qsizetype usageEnd = text.indexOf(u'\n');
    // Looks in the first line only, so the same word further down in the option texts is left
    // alone: "Usage: ./build/vendrel [options]" becomes "Usage: vendrel [options]". An empty name
    // is ruled out first, because indexOf() would find it at 0 and the replacement would be
    // inserted at the front.
    const qsizetype at = program.isEmpty() ? -1 : text.left(usageEnd).indexOf(program);
    if (at >= 0)
        text.replace(at, program.size(), QStringLiteral("vendrel"));
    return text;
}

} // namespace

// The first entry of arguments must be the program name, as in QCoreApplication::arguments(),
// because the parser skips it. Nothing is printed and the program is not ended here; the caller
// acts on the returned action and message.
CommandLine parseCommandLine(const QStringList& arguments)
{
    const Options o;
    QCommandLineParser parser;
    parser.setApplicationDescription(AppTexts::tr("Vendrel looks at, adjusts and prints airfoil sections."));
    parser.addOptions(allOptions(o));
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 AppTexts::tr("Section files: opened in the window, or what --details, "
                                              "--import and --polar read."),
                                 QStringLiteral("[FILE...]"));

    CommandLine line;
    // parse() reports a failure back, whereas process() would print the message and exit. An
    // unknown option or a missing value ends here, even when --help was given as well.
    if (!parser.parse(arguments)) {
        line.action = Action::Error;
        line.message = parser.errorText();
        return line;
    }
    // Help and version are ordinary options to the parser and are answered before readCommand(),
    // so "--help --chord 5" shows the help and not a complaint about the chord. With both given,
    // help wins.
    if (parser.isSet(o.help)) {
        line.action = Action::Help;
        line.message = helpText(parser);
        return line;
    }
    if (parser.isSet(o.version)) {
        line.action = Action::Version;
        line.message = QStringLiteral("Vendrel " VENDREL_VERSION);
        return line;
    }
    try {
        readCommand(parser, o, line);
    } catch (const UsageError& error) {
        // The reader may have filled in part of line before it threw. Starting afresh makes sure
        // that an Error carries its message and otherwise only defaults.
        line = CommandLine();
        line.action = Action::Error;
        line.message = error.message;
    }
    return line;
}
