#pragma once
// Points the user's temporary folder (TMPDIR) somewhere else while it lives, so
// a test sees every file a command leaves there.
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

namespace testsupport {

class TemporaryFolder {
public:
    // A fresh, empty folder; or, with exists false, a path with no folder at all.
    explicit TemporaryFolder(bool exists = true)
        : previous(qgetenv("TMPDIR"))
        , path(scratch.filePath(QStringLiteral("tmp"))) {
        if (exists)
            QDir().mkpath(path);
        qputenv("TMPDIR", QFile::encodeName(path));
    }
    ~TemporaryFolder() {
        if (previous.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", previous);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // Every file in it, at any depth, by its path under it ("vorlux-Ab12Cd/x.xlsx").
    QStringList files() const {
        QStringList found;
        QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QDir(path).relativeFilePath(it.next());
        found.sort();
        return found;
    }

private:
    QByteArray previous;
    QTemporaryDir scratch;

public:
    const QString path;
};

} // namespace testsupport
