#include "read_file.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "disk_fault.h"
#include "office_error.h"
#include "ooxml.h"
#include "platform/desktop/file_names.h"

namespace office {

namespace {

Error notFound(const QString& path, const QString& missing) {
    return Error(missing.arg(desktop::quoted(path)));
}

Error notAFile(const QString& path, mode_t mode) {
    return Error(QStringLiteral("Στη θέση του αρχείου %1 υπάρχει %2, όχι έγγραφο.")
                     .arg(desktop::quoted(path), kindOfNonFile(mode)));
}

} // namespace

Reading readAtMost(int fd, qsizetype most) {
    Reading reading;
    char chunk[64 * 1024];
    while (true) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got == 0)
            return reading;
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            reading.error = errno;
            return reading;
        }
        if (reading.bytes.size() + got > most) {
            reading.bytes.clear();
            reading.more = true;
            return reading;
        }
        reading.bytes.append(chunk, got);
    }
}

void checkFileAt(const QString& path, const QString& missing) {
    struct stat file;
    if (::stat(QFile::encodeName(path).constData(), &file) != 0)
        throw notFound(path, missing); // nothing there, or nothing this user may reach
    if (!S_ISREG(file.st_mode))
        throw notAFile(path, file.st_mode);
}

QByteArray readFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    // A pipe or a device put at the name would keep an open that waits for
    // its other end: it is opened without waiting, and looked at first.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    int error = fd < 0 ? errno : 0;
    if (error == ENOENT || error == ENOTDIR)
        throw notFound(path, QStringLiteral("Το αρχείο %1 δεν βρέθηκε."));
    struct stat file;
    // What cannot be opened at all (a socket, ENXIO; a device this user may
    // not read) is looked at by its name.
    if (error && ::stat(name.constData(), &file) == 0 && !S_ISREG(file.st_mode))
        throw notAFile(path, file.st_mode);
    if (!error && ::fstat(fd, &file) != 0)
        error = errno;
    if (!error && !S_ISREG(file.st_mode)) {
        ::close(fd);
        throw notAFile(path, file.st_mode);
    }
    if (!error)
        error = diskFaultAt(DiskStep::Read, path);
    // A file larger than any package is refused before a byte of it is read,
    // and one that grows while it is read is never read past the size it had.
    const bool tooLarge = !error && file.st_size > ooxml::Package::largestFile;
    Reading read;
    if (!error && !tooLarge)
        read = readAtMost(fd, qsizetype(file.st_size));
    if (fd >= 0)
        ::close(fd);
    if (tooLarge)
        throw Error(QStringLiteral("Το αρχείο %1 δεν ανοίγει: είναι μεγαλύτερο από %2 MB, και κανένα έγγραφο "
                                   "που διαβάζει το πρόγραμμα δεν είναι τόσο μεγάλο.")
                        .arg(desktop::quoted(path))
                        .arg(ooxml::Package::largestFile >> 20));
    if (read.more)
        throw Error(QStringLiteral("Το αρχείο %1 δεν διαβάζεται (άλλαζε όσο διαβαζόταν).")
                        .arg(desktop::quoted(path)));
    if (!error)
        error = read.error;
    if (error)
        throw Error(QStringLiteral("Το αρχείο %1 δεν διαβάζεται (%2).")
                        .arg(desktop::quoted(path), readingCause(error)));
    return read.bytes;
}

} // namespace office
