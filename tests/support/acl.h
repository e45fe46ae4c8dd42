#pragma once
// A file's access ACL, and a folder's default one, as the system keeps them
// (the system.posix_acl_* attributes), read and set without any library of the
// program's: what the tests expect of an ACL is written here, entry by entry.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QtEndian>
#include <cstdint>
#include <sys/xattr.h>

namespace testsupport {

struct AclEntry {
    enum Tag : quint16 {
        Owner = 0x01,
        User = 0x02,
        OwningGroup = 0x04,
        Group = 0x08,
        Mask = 0x10,
        Others = 0x20
    };
    Tag tag;
    quint16 permissions;     // 4 read, 2 write, 1 execute
    quint32 id = 0xFFFFFFFF; // a user's or group's number; none for the other tags
    bool operator==(const AclEntry&) const = default;
};
using Acl = QList<AclEntry>;

inline QByteArray aclBytes(const Acl& acl) {
    QByteArray bytes(4 + 8 * acl.size(), '\0');
    qToLittleEndian<quint32>(2, bytes.data());
    for (qsizetype i = 0; i < acl.size(); ++i) {
        char* at = bytes.data() + 4 + 8 * i;
        qToLittleEndian<quint16>(acl[i].tag, at);
        qToLittleEndian<quint16>(acl[i].permissions, at + 2);
        qToLittleEndian<quint32>(acl[i].id, at + 4);
    }
    return bytes;
}

// Sets the file's access ACL (or, with defaults, a folder's default ACL), its
// entries in the system's order; false where the file system keeps none.
inline bool setAcl(const QString& path, const Acl& acl, bool defaults = false) {
    const QByteArray bytes = aclBytes(acl);
    return ::setxattr(QFile::encodeName(path).constData(),
                      defaults ? "system.posix_acl_default" : "system.posix_acl_access", bytes.constData(),
                      size_t(bytes.size()), 0) == 0;
}

// The file's access ACL; empty when it has none beyond its mode.
inline Acl aclOf(const QString& path) {
    char bytes[4096];
    const ssize_t size =
        ::getxattr(QFile::encodeName(path).constData(), "system.posix_acl_access", bytes, sizeof bytes);
    Acl acl;
    for (ssize_t at = 4; size > 4 && at + 8 <= size; at += 8)
        acl << AclEntry{AclEntry::Tag(qFromLittleEndian<quint16>(bytes + at)),
                        qFromLittleEndian<quint16>(bytes + at + 2),
                        qFromLittleEndian<quint32>(bytes + at + 4)};
    return acl;
}

} // namespace testsupport

namespace QTest {
// How QtTest prints an ACL when a comparison fails: "u::6 u:60003:6 g::4 m::6 o::0".
template <> inline char* toString(const testsupport::Acl& acl) {
    QByteArray text;
    for (const testsupport::AclEntry& entry : acl) {
        const char* tag =
            entry.tag == testsupport::AclEntry::Owner || entry.tag == testsupport::AclEntry::User ? "u"
            : entry.tag == testsupport::AclEntry::Mask                                            ? "m"
            : entry.tag == testsupport::AclEntry::Others                                          ? "o"
                                                                                                  : "g";
        text += QByteArray(tag) + ':' +
                (entry.id == 0xFFFFFFFF ? QByteArray() : QByteArray::number(entry.id)) + ':' +
                QByteArray::number(entry.permissions) + ' ';
    }
    return qstrdup(text.trimmed().isEmpty() ? "(none)" : text.trimmed().constData());
}
} // namespace QTest
