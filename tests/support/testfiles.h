#pragma once

#include <QByteArray>
#include <QString>
#include <initializer_list>

// The lines joined as a section file writes them, each ended by CR LF.
QByteArray crlf(std::initializer_list<const char*> lines);

// Writes bytes to a file, replacing it; throws when that fails.
void writeBytes(const QString& path, const QByteArray& bytes);
