#include "read_file.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "disk_fault.h"
#include "office_error.h"
#include "platform/desktop/file_names.h"

namespace office {

namespace {

// The errno value of a failed read of the whole open file into bytes, or 0.
int readAll(int fd, QByteArray& bytes) {
    struct stat file;
    if (::fstat(fd, &file) != 0)
        return errno;
    bytes.reserve(qsizetype(file.st_size));
    char chunk[64 * 1024];
    while (true) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got == 0)
            return 0;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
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
    if (!error) {
        const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        error = fd < 0 ? errno : readAll(fd, bytes);
        if (fd >= 0)
            ::close(fd);
    }
    if (error)
        throw Error(QStringLiteral("Το αρχείο %1 δεν διαβάζεται (%2).")
                        .arg(desktop::quoted(path), readingCause(error)));
    return bytes;
}

} // namespace office
