/*
 * Reads, edits and writes a file's access ACL attribute: a 4-byte little-endian version, then one
 * 8-byte entry of tag, permissions and id each. fromBytes checks the layout and the entries the
 * system requires, so mode, grantedTo and denyOthers can dereference find(Owner),
 * find(OwningGroup) and find(Others) unchecked. ofMode builds the three-entry list a plain mode
 * gives. grant changes permissions and adds entries through insert, which keeps them sorted by
 * tag, then id, as bytes() writes them back in vector order.
 */
#include "access_acl.h"

#include <QtEndian>
#include <algorithm>

namespace office {

namespace {

// The tags of the entries, in the order the system keeps them.
enum : std::uint16_t {
    // Ascending values, so ordering by tag number gives the order the system keeps.
    Owner = 0x01,
    NamedUser = 0x02,
    OwningGroup = 0x04,
    NamedGroup = 0x08,
    Mask = 0x10,
    Others = 0x20,
};

constexpr std::uint32_t version = 2;

} // namespace

AccessAcl AccessAcl::ofMode(mode_t mode) {
    AccessAcl acl;
    // Mode 0640 gives owner 6, group 4, others 0. Bits above 0777 fall outside the three masks and
    // are dropped.
    acl.entries = {{Owner, std::uint16_t((mode >> 6) & 7), noId},
                   {OwningGroup, std::uint16_t((mode >> 3) & 7), noId},
                   {Others, std::uint16_t(mode & 7), noId}};
    return acl;
}

std::optional<AccessAcl> AccessAcl::fromBytes(const QByteArray& bytes) {
    // Only 4 plus a multiple of 8 bytes, 28 for three entries for example, with version 2 in the
    // header, is read.
    if (bytes.size() < 4 || (bytes.size() - 4) % 8 != 0 ||
        qFromLittleEndian<quint32>(bytes.constData()) != version)
        return std::nullopt;
    AccessAcl acl;
    for (qsizetype at = 4; at < bytes.size(); at += 8) {
        const char* entry = bytes.constData() + at;
        acl.entries.push_back({qFromLittleEndian<quint16>(entry), qFromLittleEndian<quint16>(entry + 2),
                               qFromLittleEndian<quint32>(entry + 4)});
    }
    const bool named = std::any_of(acl.entries.begin(), acl.entries.end(),
                                   [](const Entry& e) { return e.tag == NamedUser || e.tag == NamedGroup; });
    // Owner, owning group and others must be present, and a mask whenever a named user or group
    // is, since later calls dereference them.
    if (!acl.find(Owner) || !acl.find(OwningGroup) || !acl.find(Others) || (named && !acl.find(Mask)))
        return std::nullopt;
    return acl;
}

QByteArray AccessAcl::bytes() const {
    QByteArray bytes(4 + 8 * qsizetype(entries.size()), '\0');
    qToLittleEndian<quint32>(version, bytes.data());
    char* at = bytes.data() + 4;
    for (const Entry& entry : entries) {
        qToLittleEndian<quint16>(entry.tag, at);
        qToLittleEndian<quint16>(entry.permissions, at + 2);
        qToLittleEndian<quint32>(entry.id, at + 4);
        at += 8;
    }
    return bytes;
}

mode_t AccessAcl::mode() const {
    // With a mask, the group bits shown are the mask's: an owning group of 6 under a mask of 4
    // shows as 4.
    const Entry* group = find(Mask);
    if (!group)
        group = find(OwningGroup);
    return mode_t(find(Owner)->permissions) << 6 | mode_t(group->permissions) << 3 |
           find(Others)->permissions;
}

// ofMode and fromBytes keep three entries only as owner, owning group and others, and grant always
// adds a mask, so three entries mean nothing beyond the mode.
bool AccessAcl::isMinimal() const {
    return entries.size() == 3;
}

unsigned AccessAcl::grantedTo(uid_t uid, const std::vector<gid_t>& groups, uid_t owner, gid_t group) const {
    // The owner gets the owner entry unmasked, before any named or group entry is looked at.
    if (uid == owner)
        return find(Owner)->permissions;
    const Entry* mask = find(Mask);
    const unsigned masked = mask ? mask->permissions : 7;
    // A named-user entry wins over every group entry, limited by the mask. Without a mask, 7 lets
    // everything through.
    if (const Entry* named = find(NamedUser, uid))
        return named->permissions & masked;
    // The groups' entries that name one of the user's groups grant what any of them grants.
    const auto in = [&](gid_t id) { return std::find(groups.begin(), groups.end(), id) != groups.end(); };
    bool matched = false;
    unsigned granted = 0;
    for (const Entry& entry : entries) {
        if ((entry.tag == OwningGroup && in(group)) || (entry.tag == NamedGroup && in(gid_t(entry.id)))) {
            matched = true;
            granted |= entry.permissions;
        }
    }
    // Groups granting 4 and 2 under mask 6 give 6. With no group match, the others' bits apply
    // unmasked.
    return matched ? granted & masked : find(Others)->permissions;
}

void AccessAcl::grant(uid_t uid, unsigned permissions) {
    Entry* mask = find(Mask);
    const unsigned masked = mask ? mask->permissions : 7;
    // Lowering every masked entry to what the old mask let through keeps its effective rights
    // unchanged when the mask is raised below.
    for (Entry& entry : entries)
        if (entry.tag == NamedUser || entry.tag == OwningGroup || entry.tag == NamedGroup)
            entry.permissions &= masked;
    if (Entry* named = find(NamedUser, uid))
        named->permissions |= permissions;
    else
        insert({NamedUser, std::uint16_t(permissions), std::uint32_t(uid)});
    unsigned groupClass = 0; // a mask that lets each entry through, and no more
    for (const Entry& entry : entries)
        if (entry.tag == NamedUser || entry.tag == OwningGroup || entry.tag == NamedGroup)
            groupClass |= entry.permissions;
    // Granting 6 to a new user beside an owning group of 4 gives a mask of 6. A minimal ACL gains
    // its mask here and is no longer minimal.
    if (Entry* kept = find(Mask))
        kept->permissions = std::uint16_t(groupClass);
    else
        insert({Mask, std::uint16_t(groupClass), noId});
}

void AccessAcl::denyOthers(unsigned permissions) {
    // Only the others' bits change: denying 2 from 6 leaves 4.
    find(Others)->permissions &= std::uint16_t(~permissions);
}

AccessAcl::Entry* AccessAcl::find(std::uint16_t tag, std::uint32_t id) {
    // With noId the first entry of that tag matches whatever its id, which is how the unnamed
    // entries are found.
    for (Entry& entry : entries)
        if (entry.tag == tag && (id == noId || entry.id == id))
            return &entry;
    return nullptr;
}

const AccessAcl::Entry* AccessAcl::find(std::uint16_t tag, std::uint32_t id) const {
    return const_cast<AccessAcl*>(this)->find(tag, id);
}

void AccessAcl::insert(Entry entry) {
    const auto before = [](const Entry& a, const Entry& b) {
        return a.tag != b.tag ? a.tag < b.tag : a.id < b.id;
    };
    // upper_bound places the entry after any equal one, keeping the vector sorted by tag, then id.
    entries.insert(std::upper_bound(entries.begin(), entries.end(), entry, before), entry);
}

} // namespace office
