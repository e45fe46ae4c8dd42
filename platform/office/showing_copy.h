#pragma once
// A copy of a document made only to be shown: the desktop's application opens
// it, and nobody keeps it.
#include <QByteArray>
#include <QString>

namespace office {

// Writes bytes as a file named name in a folder made new for it under the
// temporary folder (never one of a name another user of the temporary folder
// could guess and make first, with a link in it to a file of this user's),
// without waiting for the disk, and returns the file's path. Throws
// office::Error, saying that what ("Το έγγραφο") was not written in the
// temporary folder to be opened, and why; nothing of it is left there.
QString writeShowingCopy(const QString& what, const QString& name, const QByteArray& bytes);

} // namespace office
