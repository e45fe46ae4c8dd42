#pragma once
// A document's file read whole, for the package layer to take apart.
#include <QByteArray>
#include <QString>

namespace office {

// The bytes of the file at path. Throws office::Error, naming the file, when
// it is missing, when what stands there is no file (a folder, a pipe, a
// device: named as what it is; never waited on), when it cannot be read, or,
// before reading it, when it is larger than any package
// (ooxml::Package::largestFile).
QByteArray readFile(const QString& path);

// What an open file holds, read to its end from where it stands, but never
// more than most bytes: error is the errno value of a failed read, or 0; more
// says that the file held more than most (it grew, or it is larger than
// wanted), and bytes then holds none of it.
struct Reading {
    QByteArray bytes;
    int error = 0;
    bool more = false;
};
Reading readAtMost(int fd, qsizetype most);

// Throws office::Error, as readFile does, when nothing stands at path (told
// by missing, with %1 for the quoted path) or what stands there is no file;
// looks at it without opening it.
void checkFileAt(const QString& path, const QString& missing = QStringLiteral("Το αρχείο %1 δεν βρέθηκε."));

} // namespace office
