#pragma once

#include <QString>
#include <stdexcept>

// Failures that the program reports carry their exact message text; the
// window that catches one shows what() as it stands.
class VendrelError : public std::runtime_error {
public:
    explicit VendrelError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// A text that does not read as a number ("'abc' is not a valid floating point value").
class ConversionError : public VendrelError {
public:
    using VendrelError::VendrelError;
};

// A settings store value of the wrong kind, or a store that cannot be written.
class SettingsError : public VendrelError {
public:
    using VendrelError::VendrelError;
};

// A section file that could not be written; the old file is left as it was.
class SaveError : public VendrelError {
public:
    using VendrelError::VendrelError;
};

// A point whose pixel lies outside the range a drawing coordinate can hold.
class InvalidOperationError : public VendrelError {
public:
    using VendrelError::VendrelError;
};
