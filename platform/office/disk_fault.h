#pragma once
// Tests make the disk fail with this. Every save asks it, with the path of the
// file or folder at hand, in place of each step it takes on the disk: opening
// the folder at once, where no link stands on the way (OpenFolder: refused, the
// way is taken step by step, as where the system refuses that call), making
// an unnamed temporary file (Unnamed, with the folder's path: refused, a named
// one is made, as where the file system refuses unnamed files), giving a
// temporary file a name of its own (Create, with that name's path), writing
// its bytes (Write), each wait for the disk (Flush: the file's before the
// rename, its folder's after) and the rename that gives the file its name
// (Rename); every read of a document's file asks it before it reads (Read). A
// nonzero errno value fails that step as the disk would; what the fault itself
// throws goes on as thrown. Empty, as it starts: the disk as it is.
#include <QString>
#include <functional>

namespace office {

enum class DiskStep { OpenFolder, Unnamed, Create, Write, Flush, Rename, Read };
void setDiskFault(std::function<int(DiskStep step, const QString& path)> fault);

// The errno value the disk fails this step with, or 0.
int diskFaultAt(DiskStep step, const QString& path);

// Tests make the disk keep no permissions with this: a replaced file's group,
// mode and ACL are not given to the file that replaces it, as on a file system
// that keeps none of them. False, as it starts.
void setDiskKeepsNoPermissions(bool none);
bool diskKeepsNoPermissions();

} // namespace office
