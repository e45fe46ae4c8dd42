/*
 * Runs a test function as another uid by starting the test program again. makeKnown creates any
 * missing groups and the user with groupadd, useradd and usermod. asUser then starts a copy of the
 * program with a marker variable set, switches ids in the child between fork and exec, and
 * collects the lines the child prints. The child finds the marker through startedAsAnotherUser and
 * reports through sayAsUser, whose "peer: " prefix asUser filters on; other output appears only in
 * error text. Every failure comes back as bracketed text, not as an error.
 */
#include "other_user.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace testsupport {

namespace {

// Environment variable whose presence marks a child started by asUser.
constexpr char startedMark[] = "VORLUX_AS_ANOTHER_USER";

QString nameOf(uid_t id) {
    return QStringLiteral("vorlux-%1").arg(id);
}

bool inGroup(const passwd& user, gid_t group) {
    // Room for 256 groups. getgrouplist returns -1 when the user has more, and that is read as not
    // in the group.
    std::vector<gid_t> groups(256);
    int count = int(groups.size());
    if (::getgrouplist(user.pw_name, user.pw_gid, groups.data(), &count) < 0)
        return false;
    // count now holds the real number of groups, the primary group included.
    groups.resize(size_t(count));
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

bool run(const QString& program, const QStringList& arguments) {
    // A failed start (-2) or a crash (-1) is nonzero too, so only exit code 0 counts.
    return QProcess::execute(program, arguments) == 0;
}

// This program, and the leak checker's suppressions it is told to read,
// copied once to a folder under the temporary folder that every user may pass
// through: where it was built may be a folder only its builder may enter (a
// clone made by mktemp -d). The copy stays until this program ends.
struct ReachableCopy {
    QString program;
    QString leakOptions; // LSAN_OPTIONS naming the copied suppressions
};

const ReachableCopy& reachableCopy() {
    // Static, so the folder and its copies last until the program exits.
    static QTemporaryDir folder;
    static const ReachableCopy copy = [] {
        ReachableCopy made;
        const auto reachable = [](const QString& from, const QString& to) {
            QFile::copy(from, to);
            // Adds read-for-others to the source's mode, so the other user can read the copy.
            QFile::setPermissions(to, QFileInfo(from).permissions() | QFile::ReadOther);
            return to;
        };
        ::chmod(QFile::encodeName(folder.path()).constData(), 0755);
        made.program =
            reachable(QCoreApplication::applicationFilePath(),
                      folder.filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
        made.leakOptions = qEnvironmentVariable("LSAN_OPTIONS");
        // Only the suppressions path is replaced, and the rest of the colon-separated options is
        // kept. "suppressions=/b/lsan.supp:report_objects=1" becomes
        // "suppressions=<folder>/lsan.supp:report_objects=1".
        const QRegularExpression suppressions(QStringLiteral("suppressions=([^:]+)"));
        if (const QRegularExpressionMatch found = suppressions.match(made.leakOptions); found.hasMatch())
            made.leakOptions.replace(
                found.capturedStart(1), found.capturedLength(1),
                reachable(found.captured(1), folder.filePath(QStringLiteral("lsan.supp"))));
        return made;
    }();
    return copy;
}

} // namespace

QString noOtherUsers() {
    if (::geteuid() != 0)
        return QStringLiteral("only the superuser may act as another user");
    // Walks from the temporary folder up through each parent, and each needs the others' execute
    // bit. QFileInfo of "/" gives "/" as its path, so the loop ends after checking the root.
    for (QString folder = QDir::tempPath();; folder = QFileInfo(folder).path()) {
        struct stat entry;
        if (::stat(QFile::encodeName(folder).constData(), &entry) != 0 || !(entry.st_mode & S_IXOTH))
            return QStringLiteral("other users may not pass through %1 here").arg(folder);
        if (folder == QStringLiteral("/"))
            return QString();
    }
}

QString makeKnown(const User& user) {
    // Tests run side by side: one's groupadd or useradd may find the other's done.
    for (const gid_t group : QList<gid_t>{user.group} + user.groups)
        if (!::getgrgid(group))
            run(QStringLiteral("groupadd"), {QStringLiteral("--gid"), QString::number(group), nameOf(group)});
    if (!::getpwuid(user.id))
        run(QStringLiteral("useradd"),
            {QStringLiteral("--uid"), QString::number(user.id), QStringLiteral("--gid"),
             QString::number(user.group), QStringLiteral("--no-create-home"),
             QStringLiteral("--no-user-group"), QStringLiteral("--shell"),
             QStringLiteral("/usr/sbin/nologin"), nameOf(user.id)});
    // Looked up again after useradd, whose exit code is ignored, since a parallel test may have
    // added the user first.
    const passwd* known = ::getpwuid(user.id);
    if (!known)
        return QStringLiteral("the user %1 cannot be made known to the system here (useradd)").arg(user.id);
    const QString name = QString::fromLocal8Bit(known->pw_name);
    for (const gid_t group : user.groups) {
        // usermod's result is ignored too; only the second check decides.
        if (!inGroup(*::getpwuid(user.id), group))
            run(QStringLiteral("usermod"),
                {QStringLiteral("--append"), QStringLiteral("--groups"), QString::number(group), name});
        if (!inGroup(*::getpwuid(user.id), group))
            return QStringLiteral("the user %1 cannot be put in the group %2 here (usermod)")
                .arg(user.id)
                .arg(group);
    }
    return QString();
}

QString asUser(const User& user, const QString& function,
               const QList<std::pair<QString, QString>>& environment) {
    // Brackets let the caller tell a failure from what the function said.
    if (const QString why = makeKnown(user); !why.isEmpty())
        return u'[' + why + u']';
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.insert(QString::fromLatin1(startedMark), QStringLiteral("1"));
    // Qt's runtime folder would be the superuser's, which the user may not use.
    variables.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    const ReachableCopy& copy = reachableCopy();
    // The copy's LSAN_OPTIONS points at suppressions the user can read. The caller's pairs are
    // inserted last and override both this and the marker.
    if (!copy.leakOptions.isEmpty())
        variables.insert(QStringLiteral("LSAN_OPTIONS"), copy.leakOptions);
    for (const auto& [name, value] : environment)
        variables.insert(name, value);
    QProcess process;
    process.setProcessEnvironment(variables);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Built before start, so the child step between fork and exec reads a ready vector and does
    // not allocate.
    const std::vector<gid_t> groups(user.groups.begin(), user.groups.end());
    // Between fork and exec only the system's own calls, safe in a child of a
    // threaded process: the library's setuid() would signal its other threads.
    process.setChildProcessModifier([&] {
        // Groups and gid must change while the process is still root; dropping the uid first would
        // forbid both. Exit code 125 marks a failed switch.
        if (::syscall(SYS_setgroups, groups.size(), groups.data()) != 0 ||
            ::syscall(SYS_setresgid, user.group, user.group, user.group) != 0 ||
            ::syscall(SYS_setresuid, user.id, user.id, user.id) != 0)
            ::_exit(125);
        ::umask(user.umask);
    });
    process.start(copy.program, {function});
    if (!process.waitForStarted())
        return QStringLiteral("[%1 as user %2 did not start: %3]")
            .arg(function)
            .arg(user.id)
            .arg(process.errorString());
    // Two minutes at most; on timeout the child is killed and reaped, and its output so far is
    // returned.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return QStringLiteral("[%1 as user %2 did not end: %3]")
            .arg(function)
            .arg(user.id)
            .arg(QString::fromUtf8(process.readAll()));
    }
    const QByteArray output = process.readAll();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("[%1 as user %2 failed: %3]")
            .arg(function)
            .arg(user.id)
            .arg(QString::fromUtf8(output));
    QStringList said;
    // Keeps only lines starting "peer: ", without those six characters. A function that passes but
    // prints no such line is reported as saying nothing.
    for (const QString& line : QString::fromUtf8(output).split(u'\n'))
        if (line.startsWith(QStringLiteral("peer: ")))
            said << line.mid(6);
    if (said.isEmpty())
        return QStringLiteral("[%1 as user %2 said nothing: %3]")
            .arg(function)
            .arg(user.id)
            .arg(QString::fromUtf8(output));
    return said.join(u'\n');
}

void sayAsUser(const QString& text) {
    // The prefix lets asUser pick these lines out of the test framework's output on the same
    // merged channel.
    for (const QString& line : text.split(u'\n'))
        std::printf("peer: %s\n", line.toUtf8().constData());
    // Flushed, so the lines are written out before the process exits.
    std::fflush(stdout);
}

bool startedAsAnotherUser() {
    // Only whether the variable is set matters, not its value.
    return qEnvironmentVariableIsSet(startedMark);
}

} // namespace testsupport
