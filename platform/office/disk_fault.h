#pragma once
// Tests make the disk fail with this. Every save asks it, with the path of the
// file or folder at hand, in place of each step it takes on the disk: opening
// the folder at once, where no link stands on the way (OpenFolder: refused, the
// way is taken step by step, as where the system refuses that call), making
// the temporary file (Create, with the temporary file's own path), giving a
// replaced file's permissions to the new file (Mode), writing its bytes
// (Write), each wait for the disk (Flush: the file's before the rename, its
// folder's after) and the rename that gives the file its name (Rename); every
// read of a document's file asks it before it reads (Read). A nonzero errno
// value fails that step as the disk would; what the fault itself throws goes
// on as thrown. Empty, as it starts: the disk as it is.
#include <QString>
#include <functional>

namespace office {

enum class DiskStep { OpenFolder, Create, Mode, Write, Flush, Rename, Read };
void setDiskFault(std::function<int(DiskStep step, const QString& path)> fault);

// The errno value the disk fails this step with, or 0.
int diskFaultAt(DiskStep step, const QString& path);

} // namespace office
