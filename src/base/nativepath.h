#pragma once

#include <QByteArray>
#include <QString>
#include <utility>

// A file or folder path as the bytes the system gave or takes, whatever their
// encoding. Every open and save goes through these bytes, so a name that is
// not valid UTF-8 (one from an archive made on another system) still reaches
// its file; text() is only for showing it.
class NativePath {
public:
    NativePath() = default;
    explicit NativePath(QByteArray bytes) : bytes_(std::move(bytes)) {}
    // A path given as text (typed, from a dialog or the command line),
    // encoded as the system's file names are: the one way text becomes a
    // path, so every function that opens or writes takes a NativePath.
    NativePath(const QString& path);   // NOLINT: text converts at the edge
    static NativePath fromText(const QString& path) { return NativePath(path); }

    const QByteArray& bytes() const { return bytes_; }
    bool isEmpty() const { return bytes_.isEmpty(); }
    // The path shown to the user: UTF-8 when it is valid UTF-8, else Latin-1.
    QString text() const;

    // The entry name inside this folder (one separator between them).
    NativePath child(const QByteArray& name) const;
    // The folder part (everything before the last separator; "." when there
    // is none) and the last part.
    NativePath folder() const;
    QByteArray fileName() const;

    friend bool operator==(const NativePath&, const NativePath&) = default;

private:
    QByteArray bytes_;
};

// File name bytes as shown: UTF-8 when they are valid UTF-8, else Latin-1
// (the same rule as for section names).
QString decodeFileName(const QByteArray& bytes);

// The folder that holds the running program, as the system names it; the
// libraries lie beside the program.
NativePath programFolder();
