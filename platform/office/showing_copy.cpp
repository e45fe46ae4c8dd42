/*
 * Writes a document's copy for the desktop to open. It makes a fresh folder under Qt's temporary
 * folder with mkdtemp, then writes the file there through a SaveTarget that refuses links at the
 * name, without waiting for the disk. A NotSaved failure is reported as the temporary folder plus
 * the errno's cause, and the made folder is removed on any failure.
 */
#include "showing_copy.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <unistd.h>

#include "office_error.h"
#include "platform/desktop/file_names.h"
#include "save_target.h"

namespace office {

QString writeShowingCopy(const QString& what, const QString& name, const QByteArray& bytes) {
    const auto notWritten = [&](const QString& folder, int error) {
        return Error(QStringLiteral("%1 δεν γράφτηκε στον προσωρινό φάκελο %2 για να ανοίξει: %3.")
                         .arg(what, desktop::quoted(folder), failureCause(error)));
    };
    // Qt gives no temporary folder when the configured one does not exist.
    const QString temporary = QDir::tempPath();
    if (temporary.isEmpty())
        throw notWritten(QDir::cleanPath(qEnvironmentVariable("TMPDIR", QStringLiteral("/tmp"))), ENOENT);
    QByteArray folder = QFile::encodeName(temporary + QStringLiteral("/vorlux-XXXXXX"));
    // mkdtemp replaces the trailing XXXXXX in place and creates a folder only its owner may enter,
    // so folder then holds the real path.
    if (!::mkdtemp(folder.data())) {
        const int error = errno;
        throw notWritten(temporary, error);
    }
    const QString copy = QFile::decodeName(folder) + u'/' + name;
    try {
        // Nobody keeps it, so nothing waits for the disk.
        SaveTarget(copy, SaveTarget::Links::Refused).write(bytes, Durability::Unflushed);
    } catch (const NotSaved& failure) {
        ::rmdir(folder.constData());
        throw notWritten(temporary, failure.error);
    } catch (...) {
        ::rmdir(folder.constData());
        throw;
    }
    return copy;
}

} // namespace office
