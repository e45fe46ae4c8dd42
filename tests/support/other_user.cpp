#include "other_user.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <exception>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace testsupport {

QString noOtherUsers() {
    if (::geteuid() != 0)
        return QStringLiteral("only the superuser may act as another user");
    for (QString folder = QDir::tempPath();; folder = QFileInfo(folder).path()) {
        struct stat entry;
        if (::stat(QFile::encodeName(folder).constData(), &entry) != 0 || !(entry.st_mode & S_IXOTH))
            return QStringLiteral("other users may not pass through %1 here").arg(folder);
        if (folder == QStringLiteral("/"))
            return QString();
    }
}

QString asUser(const User& user, const std::function<QString()>& f) {
    int channel[2];
    if (::pipe(channel) != 0)
        return QStringLiteral("[no pipe: %1]").arg(QString::fromLocal8Bit(std::strerror(errno)));
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        QByteArray said;
        const std::vector<gid_t> groups(user.groups.begin(), user.groups.end());
        if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(user.group) != 0 ||
            ::setuid(user.id) != 0) {
            said = "[could not become the user]";
        } else {
            ::umask(user.umask);
            try {
                said = f().toUtf8();
            } catch (const std::exception& e) {
                said = QByteArray("[threw: ") + e.what() + ']';
            }
        }
        for (qsizetype at = 0; at < said.size();) {
            const ssize_t written = ::write(channel[1], said.constData() + at, size_t(said.size() - at));
            if (written <= 0)
                break;
            at += written;
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    if (child < 0) {
        ::close(channel[0]);
        return QStringLiteral("[no child: %1]").arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    QByteArray said;
    char chunk[4096];
    ssize_t got;
    while ((got = ::read(channel[0], chunk, sizeof chunk)) > 0)
        said.append(chunk, got);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("[the child ended with status %1]").arg(status);
    return QString::fromUtf8(said);
}

} // namespace testsupport
