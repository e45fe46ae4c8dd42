#pragma once
// A file's access ACL as the system keeps it (the system.posix_acl_access
// attribute), entry by entry: what each user is granted, and what a save
// gives the file that replaces another.
#include <QByteArray>
#include <cstdint>
#include <optional>
#include <sys/types.h>
#include <vector>

namespace office {

class AccessAcl {
public:
    // The ACL that says no more than mode: its owner's, group's and others' bits.
    static AccessAcl ofMode(mode_t mode);
    // The ACL the attribute's bytes say; none for bytes the system would not keep.
    static std::optional<AccessAcl> fromBytes(const QByteArray& bytes);
    // The attribute's bytes.
    QByteArray bytes() const;
    // The permission bits the system shows for it: the owner's, the mask's (or,
    // where there is none, the group's) and the others'.
    mode_t mode() const;
    // Whether a mode says all it says (no named entry, no mask).
    bool isMinimal() const;

    // The permissions (4 read, 2 write, 1 execute) the system grants the user
    // uid, in groups, on a file of owner and group.
    unsigned grantedTo(uid_t uid, const std::vector<gid_t>& groups, uid_t owner, gid_t group) const;
    // Grants uid at least permissions by an entry of its own, the mask raised
    // to let it through; every other entry the mask limits is lowered to what
    // it granted, so nobody else is granted more than before.
    void grant(uid_t uid, unsigned permissions);
    // Takes permissions from the others.
    void denyOthers(unsigned permissions);

private:
    struct Entry {
        std::uint16_t tag;
        std::uint16_t permissions;
        std::uint32_t id;
    };
    Entry* find(std::uint16_t tag, std::uint32_t id = noId);
    const Entry* find(std::uint16_t tag, std::uint32_t id = noId) const;
    void insert(Entry entry);

    static constexpr std::uint32_t noId = 0xFFFFFFFF;
    std::vector<Entry> entries; // in the system's order: by tag, then by id
};

} // namespace office
