#pragma once
// Another user of the machine, for what the system does differently for each:
// who owns a new file, which group it may be given, what a umask leaves of its
// mode, what a sticky folder lets one replace.
#include <QList>
#include <QString>
#include <functional>
#include <sys/types.h>

namespace testsupport {

struct User {
    uid_t id;
    gid_t group;         // the user's own (primary) group
    QList<gid_t> groups; // the other groups the user is in
    mode_t umask = 022;
};

// Why a test cannot act as another user here, in folders it makes under the
// temporary folder; empty when it can: the superuser may become any user, and
// every user may pass through the temporary folder and the folders above it
// (a chroot's own root, for one, may let nobody else through).
QString noOtherUsers();

// What f returns, run by the user in a process of its own: a child of this
// one that is that user, in that user's groups, under that user's umask, with
// none of the superuser's powers. A child that fails or is killed gives what
// went wrong, between brackets. The child ends without leaving this process's
// state, windows and files included, changed for the caller.
QString asUser(const User& user, const std::function<QString()>& f);

} // namespace testsupport
