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

// How a read of a whole file ended.
enum class Read { Whole, Failed, TooLarge, Grew };

// Reads the whole open file into bytes; on Failed, error holds the errno value.
// A file larger than any package is refused before a byte of it is read, and
// one that grows while it is read is never read past the size it had.
Read readAll(int fd, QByteArray& bytes, int& error) {
    struct stat file;
    if (::fstat(fd, &file) != 0) {
        error = errno;
        return Read::Failed;
    }
    if (file.st_size > ooxml::Package::largestFile)
        return Read::TooLarge;
    bytes.reserve(qsizetype(file.st_size));
    char chunk[64 * 1024];
    while (true) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got == 0)
            return Read::Whole;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return Read::Failed;
        }
        if (bytes.size() + got > file.st_size)
            return Read::Grew;
        bytes.append(chunk, got);
    }
}

} // namespace

QByteArray readFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat file;
    int error = ::stat(name.constData(), &file) == 0 ? 0 : errno;
    if ((error == 0 && !S_ISREG(file.st_mode)) || error == ENOENT || error == ENOTDIR)
        throw Error(QStringLiteral("Το αρχείο %1 δεν βρέθηκε.").arg(desktop::quoted(path)));
    if (!error)
        error = diskFaultAt(DiskStep::Read, path);
    QByteArray bytes;
    Read read = Read::Failed;
    if (!error) {
        const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            error = errno;
        else
            read = readAll(fd, bytes, error);
        if (fd >= 0)
            ::close(fd);
    }
    if (read == Read::TooLarge)
        throw Error(QStringLiteral("Το αρχείο %1 δεν ανοίγει: είναι μεγαλύτερο από %2 MB, και κανένα έγγραφο "
                                   "που διαβάζει το πρόγραμμα δεν είναι τόσο μεγάλο.")
                        .arg(desktop::quoted(path))
                        .arg(ooxml::Package::largestFile >> 20));
    if (read == Read::Grew)
        throw Error(QStringLiteral("Το αρχείο %1 δεν διαβάζεται (άλλαζε όσο διαβαζόταν).")
                        .arg(desktop::quoted(path)));
    if (error)
        throw Error(QStringLiteral("Το αρχείο %1 δεν διαβάζεται (%2).")
                        .arg(desktop::quoted(path), readingCause(error)));
    return bytes;
}

} // namespace office
