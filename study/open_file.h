#pragma once
// Handing a file to the user's own application, with a message in Greek that
// names the file when it cannot be done; the program goes on either way.
#include <QString>

namespace study {

// True when a file stands at path; otherwise the user is told and false.
bool fileIsThere(const QString& path);
// Opens the file as it stands with the desktop's application for it.
void openFileForUser(const QString& path);
// Tells the user that the desktop has no application for the file; it needs no
// window, so it may come after the window that asked is gone.
void sayNoApplicationFor(const QString& file);
// Starts a program without arguments and does not wait for it.
void startProgramForUser(const QString& path);

} // namespace study
