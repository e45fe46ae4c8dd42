#pragma once
// The desktop's opener (xdg-open) run on one file and watched for its first
// moments, without waiting for it.
#include <QString>
#include <functional>

namespace desktop {

// Starts the opener found on PATH, no shell in between. notOpened is called
// once when the opener cannot be started, or, from the event loop, when it ends
// with a failure status while it is watched.
void runOpener(const QString& path, std::function<void()> notOpened);

// Openers started and not yet gone (still running, or ended and not yet
// deleted), so a test can see that none is left behind.
int openersLeft();

} // namespace desktop
