#pragma once
// The rules of writing a document into a user's folder, in one place: what a
// save refuses before anything is written (where it writes: save_target.h).
//
// Files and folders are told apart by their identity (device and inode), never
// by the spelling of their paths, so a rule holds by every route that reaches
// them: "..", a link, a hard link, a bind mount, the same share mounted twice.
#include <QString>
#include <QStringList>

#include "save_target.h"

namespace office {

// The files an installation ships, which no document may replace.
struct Installation {
    QString program;         // the program itself
    QStringList dataFolders; // the folders beside it: their files are the program's, and so is their room
    QStringList templates;   // files of those folders from which every report is built
};

// Refuses, with office::Error and a message for the user, a save at path (as
// SaveTarget resolves it) that would replace a template or any other file of
// the installation, write into one of its data folders (or a share mounted in
// one, by whatever route), replace a read-only file, a folder, a socket, pipe
// or device, or another user's file in a folder that keeps each user's files,
// or go into a folder (or onto a read-only disk) it cannot be made in.
// Returns the target it checked, for the save to write: the file checked is
// the file written.
SaveTarget checkSave(const QString& path, const Installation& installation);

// The save judged again once the user has answered «Ναι» to whether the file
// at path (as asked saw it) is to be replaced: judged as the name stands now.
// Where the name holds that file, unchanged, every rule of checkSave applies
// to it as it now is, and the target returned replaces it, giving the new file
// what that file has now; where the name holds nothing, the target makes a new
// file. Where it holds anything else (the file changed or replaced
// meanwhile), office::Error says that the file changed while the question was
// up, and nothing is written.
SaveTarget checkSaveAfterAnswer(const QString& path, const Installation& installation,
                                const SaveTarget::Look& asked);

// What keeps a file from being put at a target's name, the one standing there
// (if any) replaced: a folder that keeps that file for another user (sticky),
// or a folder no new file can be made in (an errno value).
struct Replaceability {
    bool keptForAnotherUser = false;
    int folderError = 0;
};
Replaceability replaceableHere(const SaveTarget& target);

} // namespace office
