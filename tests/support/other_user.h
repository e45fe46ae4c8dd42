#pragma once
// Another user of the machine, for what the system does differently for each:
// who owns a new file, which group it may be given, what a umask leaves of its
// mode, what a sticky folder lets one replace, what an ACL grants.
#include <QList>
#include <QString>
#include <sys/types.h>
#include <utility>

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

// Makes the user known to the system's user database ("vorlux-<id>", in its
// groups), as the members of a team are, so that what a program looks up of
// the user (the groups it is in) is what the test says; empty once it is,
// else why it cannot be.
QString makeKnown(const User& user);

// Runs this test program again, for its test function `function` alone, as
// the user (known to the system, in the user's groups, under the user's
// umask, with none of the superuser's powers), with environment besides this
// program's: a program of its own, as the other user's own program would be.
// Gives what the function says (sayToTest), a line each; what went wrong,
// between brackets, where it could not run or its test failed.
QString asUser(const User& user, const QString& function,
               const QList<std::pair<QString, QString>>& environment = {});

// What a function run by asUser says to the test, its lines as they are.
void sayAsUser(const QString& text);

// Whether this program was started by asUser: its test functions for the
// other user act, and skip otherwise.
bool startedAsAnotherUser();

} // namespace testsupport
