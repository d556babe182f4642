// Every real section file of the corpus, put into the Normal library, loads
// through the main window with all its points and no error box, and saving
// it back changes nothing but the rounding to five decimals and the line ends.

#include "app/mainwindow.h"
#include "library/sectionfile.h"
#include "support/scriptedprompts.h"
#include "support/testfolders.h"
#include "support/windowcontrols.h"
#include "view/pointtables.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A plain decimal word ("-0.0123456", "1.", ".5") rounded to five decimals by
// its digits: the sixth decimal rounds the fifth half up, away from zero; a
// "-" stays when the result is zero but the word is not. Nothing for any
// other word, or for one with more digits than the written form keeps exactly.
std::optional<QByteArray> roundedWord(const QByteArray& word)
{
    static const QRegularExpression plain(QStringLiteral("^([+-]?)([0-9]*)\\.?([0-9]*)$"));
    const QRegularExpressionMatch match = plain.match(QString::fromLatin1(word));
    if (!match.hasMatch() || match.captured(2).size() + match.captured(3).size() == 0
        || match.captured(2).size() > 10 || match.captured(3).size() > 17)
        return std::nullopt;
    const QByteArray digits = match.captured(2).toLatin1();
    const QByteArray fraction = match.captured(3).toLatin1().leftJustified(6, '0');
    QByteArray number = (digits.isEmpty() ? QByteArray("0") : digits) + fraction.left(5);
    if (fraction[5] >= '5') {
        qsizetype i = number.size();
        while (i > 0 && number[i - 1] == '9')
            number[--i] = '0';
        if (i == 0)
            number.prepend('1');
        else
            ++number[i - 1];
    }
    QByteArray integer = number.left(number.size() - 5);
    while (integer.size() > 1 && integer.startsWith('0'))
        integer.remove(0, 1);
    // The table the window saves from shows a negative zero without its sign.
    const QByteArray allDigits = digits + match.captured(3).toLatin1();
    const bool zero = allDigits.count('0') == allDigits.size();
    const bool negative = match.captured(1) == "-" && !zero;
    return (negative ? QByteArray("-") : QByteArray()) + integer + "." + number.right(5);
}

// The words of the point lines when every such line holds nothing or two
// plain words: then point i comes from the i-th line with words.
std::optional<std::vector<std::pair<QByteArray, QByteArray>>> plainPointWords(const QByteArray& bytes)
{
    QByteArray text = bytes;
    text.replace("\r\n", "\n").replace('\r', '\n');
    if (text.contains('\x1a'))
        return std::nullopt;
    QList<QByteArray> lines = text.split('\n');
    std::vector<std::pair<QByteArray, QByteArray>> words;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> parts = lines[i].simplified().split(' ');
        if (lines[i].simplified().isEmpty())
            continue;
        if (parts.size() != 2 || !roundedWord(parts[0]) || !roundedWord(parts[1]))
            return std::nullopt;
        words.emplace_back(parts[0], parts[1]);
    }
    return words;
}

// The five-decimal text of a written number, or nothing when it has another form.
bool isFiveDecimalText(const QByteArray& text)
{
    static const QRegularExpression form(QStringLiteral("^-?[0-9]+\\.[0-9]{5}$"));
    return form.match(QString::fromLatin1(text)).hasMatch();
}

TEST(RealDataTest, EveryCorpusFileLoadsWhole)
{
    const QDir corpus(QStringLiteral(VENDREL_CORPUS_DIR));
    const QStringList files = corpus.entryList({"*.dat"}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << "no corpus at " << VENDREL_CORPUS_DIR;

    // Copies, not links: saving writes through a link into its target.
    TestFolders folders;
    folders.makeLibraries();
    for (const QString& name : files)
        ASSERT_TRUE(QFile::copy(corpus.filePath(name), folders.dataDir() + "/" + name)) << name.toStdString();

    ScriptedPrompts::Log log;
    auto prompts = std::make_unique<ScriptedPrompts>(&log);
    ScriptedPrompts* script = prompts.get();
    MainWindow w(folders.programPath(), std::move(prompts));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QListView* fileList = findControl<QListView>(w, "ListBox2");
    QListView* nameList = findControl<QListView>(w, "ListBox1");
    ASSERT_EQ(rowCount(fileList), files.size());

    QAction* rename = findControl<QAction>(w, "Changeinfo1");
    QAction* save = findControl<QAction>(w, "Savechanged1");
    int checkedByWords = 0;
    for (int row = 0; row < rowCount(fileList); ++row) {
        const QString name = rowText(fileList, row);
        SCOPED_TRACE(name.toStdString());
        const QByteArray original = readBytes(corpus.filePath(name));
        const SectionFile expected = parseSectionFile(original);

        chooseRow(fileList, row);
        ASSERT_EQ(currentRow(nameList), row);
        ASSERT_TRUE(log.dataErrors.isEmpty()) << log.dataErrors.join('|').toStdString();
        ASSERT_EQ(std::size_t(w.tables().visibleRowCount() - 1), expected.points.size());

        // Marked modified by naming it afresh with its own name, then saved.
        script->nameAnswers.push_back(w.sectionName());
        rename->trigger();
        ASSERT_TRUE(w.hasUnsavedChanges());
        save->trigger();
        ASSERT_TRUE(log.defaultErrors.isEmpty()) << log.defaultErrors.join('|').toStdString();
        ASSERT_FALSE(w.hasUnsavedChanges());

        const QByteArray saved = readBytes(folders.dataDir() + "/" + name);
        ASSERT_TRUE(saved.endsWith("\r\n"));
        QList<QByteArray> lines = saved.chopped(2).split('\n');
        for (QByteArray& line : lines) {
            ASSERT_TRUE(line.endsWith('\r') || &line == &lines.last());
            if (line.endsWith('\r'))
                line.chop(1);
            ASSERT_FALSE(line.contains('\r'));
        }
        ASSERT_EQ(lines.first(), expected.name);
        ASSERT_EQ(std::size_t(lines.size() - 1), expected.points.size());

        const auto words = plainPointWords(original);
        if (words && words->size() == expected.points.size())
            ++checkedByWords;
        for (std::size_t i = 0; i < expected.points.size(); ++i) {
            const QList<QByteArray> texts = lines[qsizetype(i) + 1].simplified().split(' ');
            ASSERT_EQ(texts.size(), 2) << "line " << i + 2;
            ASSERT_TRUE(isFiveDecimalText(texts[0]) && isFiveDecimalText(texts[1])) << "line " << i + 2;
            if (words && words->size() == expected.points.size()) {
                ASSERT_EQ(texts[0], *roundedWord((*words)[i].first)) << "line " << i + 2;
                ASSERT_EQ(texts[1], *roundedWord((*words)[i].second)) << "line " << i + 2;
            } else {
                ASSERT_LE(std::fabs(texts[0].toDouble() - double(expected.points[i].x)), 0.0000050001) << "line " << i + 2;
                ASSERT_LE(std::fabs(texts[1].toDouble() - double(expected.points[i].y)), 0.0000050001) << "line " << i + 2;
            }
        }
    }
    // The check by the words themselves should cover most files.
    EXPECT_GT(checkedByWords, files.size() / 2);
    w.close();
}

} // namespace
