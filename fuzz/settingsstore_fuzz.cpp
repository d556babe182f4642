// Feeds arbitrary bytes to the settings store as its file and checks what
// must hold for every file:
//  - opening never throws, and reading a value either gives a text or throws
//    the store's own type error;
//  - a store that could read its file, written a text taken from the input,
//    reads that text back from a fresh store and still judges the file
//    readable; so does an empty store.

#include "base/errors.h"
#include "settings/settingsstore.h"
#include "fuzzcheck.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

QString folder()
{
    static const QString path = [] {
        char name[] = "/tmp/vendrel-settings-fuzz-XXXXXX";
        CHECK(mkdtemp(name) != nullptr, QByteArray("mkdtemp"));
        return QString::fromLocal8Bit(name);
    }();
    return path;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(), bytes);
}

// A text of every character the store keeps: the input's bytes as Latin-1,
// without zero characters, at most 128 of them.
QString textOf(const QByteArray& bytes)
{
    QString text = QString::fromLatin1(bytes.left(128));
    text.remove(QChar(0));
    return text;
}

void readSome(const SettingsStore& store)
{
    for (const char* key : {"Value", "ShowCmd", "ComboBox1_Text"}) {
        try {
            static_cast<void>(store.readText(QStringLiteral("Main"), QString::fromLatin1(key), QString()));
        } catch (const SettingsError&) {
            // a value of another kind than text: reported to the user
        }
    }
}

void checkRoundTrip(const QString& path, const QString& text, const QByteArray& input)
{
    {
        SettingsStore store(path);
        store.writeText(QStringLiteral("Main"), QStringLiteral("Fuzzed"), text);
    }
    const SettingsStore reopened(path);
    CHECK(!reopened.readFailed(), input);
    CHECK(reopened.readText(QStringLiteral("Main"), QStringLiteral("Fuzzed"), QStringLiteral("\x01missing")) == text,
          input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = folder() + QStringLiteral("/Dovrain.ini");
    writeFile(path, input);
    bool readable = false;
    {
        const SettingsStore store(path);
        readable = !store.readFailed();
        readSome(store);
    }
    const QString text = textOf(input);
    if (readable) {
        try {
            checkRoundTrip(path, text, input);
        } catch (const SettingsError&) {
            // a section or key name in the file that QSettings cannot write back
        }
    }
    QFile::remove(path);
    checkRoundTrip(path, text, input);
    QFile::remove(path);
    return 0;
}
