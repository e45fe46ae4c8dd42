// Applications, their documents and the documents' files.
#include "word.h"

#include <QDir>
#include <QFileInfo>

#include "office_error.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/file_names.h"
#include "read_file.h"
#include "save_target.h"
#include "showing_copy.h"
#include "word_blank.h"

namespace word {

namespace {

// Documents are keyed by this path: relative names resolve against the current directory and
// cleanPath drops "." and ".." as text, so "a/../b.docx" and "b.docx" match, while links stay
// unresolved.
QString absolute(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Packages of documents closed unchanged, each with the bytes of its file. A
// report is reopened after every append and the templates on every report:
// when the file still holds exactly those bytes, the package is taken as it
// stands instead of being inflated and parsed anew.
class ClosedPackages {
public:
    // Any older entry for path goes first, then the oldest entry once 16 are held, so entries stay
    // oldest first and never exceed 16.
    void keep(const QString& path, QByteArray fileBytes, std::unique_ptr<ooxml::Package> package) {
        std::erase_if(kept, [&](const Kept& k) { return k.path == path; });
        if (kept.size() == limit)
            kept.erase(kept.begin());
        kept.push_back({path, std::move(fileBytes), std::move(package)});
    }
    // An entry for path is removed even when its bytes differ: the file changed since closing, so
    // the stale package is dropped and nullptr makes the caller parse anew.
    std::unique_ptr<ooxml::Package> take(const QString& path, const QByteArray& fileBytes) {
        for (auto it = kept.begin(); it != kept.end(); ++it) {
            if (it->path != path)
                continue;
            std::unique_ptr<ooxml::Package> package;
            if (it->fileBytes == fileBytes)
                package = std::move(it->package);
            kept.erase(it);
            return package;
        }
        return nullptr;
    }

private:
    struct Kept {
        QString path;
        QByteArray fileBytes;
        std::unique_ptr<ooxml::Package> package;
    };
    static constexpr size_t limit = 16;
    std::vector<Kept> kept;
};

ClosedPackages& closedPackages() {
    static ClosedPackages packages;
    return packages;
}

} // namespace

// Documents -----------------------------------------------------------------

Document::Document(Application* application, QString path, bool readOnly)
    : application(application)
    , path(std::move(path))
    , readOnly(readOnly) {}

// Only a loaded, unchanged document with known file bytes is cached; one from add() that was never
// saved has empty fileBytes and is not kept.
Document::~Document() {
    if (loaded && !dirty && !fileBytes.isEmpty())
        closedPackages().keep(path, std::move(fileBytes), std::move(loaded));
}

ooxml::Package& Document::package() {
    if (!loaded) {
        // The file is read even when a package is cached, because that package is reused only if
        // its bytes equal the file's now.
        QByteArray bytes = office::readFile(path);
        loaded = closedPackages().take(path, bytes);
        if (!loaded)
            loaded = std::make_unique<ooxml::Package>(
                ooxml::Package::fromBytes(bytes, QDir::toNativeSeparators(path)));
        fileBytes = std::move(bytes);
    }
    return *loaded;
}

// The document takes the new path and bytes only after write returns, so any throw, even
// Unconfirmed after the rename, leaves path, dirty and readOnly as they were.
void Document::saveAs(office::SaveTarget& target, office::Durability durability) {
    const QByteArray bytes = package().toBytes();
    target.write(bytes, durability);
    savedAs(bytes, target.path());
}

void Document::savedAs(QByteArray bytes, const QString& fileName) {
    fileBytes = std::move(bytes);
    path = absolute(fileName);
    readOnly = false;
    dirty = false;
}

// The empty-path check comes before the dirty check, so an unsaved new document throws even when
// clean; readOnly only matters when there is something to write.
void Document::save(office::Durability durability) {
    if (path.isEmpty())
        throw Error(QStringLiteral("Το έγγραφο δεν έχει αποθηκευτεί ακόμη σε αρχείο."));
    if (!dirty)
        return;
    if (readOnly)
        throw Error(
            QStringLiteral("Το έγγραφο %1 είναι ανοιχτό μόνο για ανάγνωση.").arg(desktop::quoted(path)));
    saveAs(office::SaveTarget(path), durability);
}

// Erasing the owning pointer destroys this document, so nothing of it may be touched after the
// call.
void Document::close() {
    auto& open = application->docs.open_;
    std::erase_if(open, [this](const std::unique_ptr<Document>& d) { return d.get() == this; });
}

Document& Documents::adopt(std::unique_ptr<Document> document) {
    open_.push_back(std::move(document));
    Document& added = *open_.back();
    if (application->isVisible())
        application->show(added);
    return added;
}

Document& Documents::add() {
    std::unique_ptr<Document> document(new Document(application, QString(), false));
    document->loaded = std::make_unique<ooxml::Package>(blankPackage());
    return adopt(std::move(document));
}

Document& Documents::open(const QString& fileName, bool readOnly) {
    const QString path = absolute(fileName);
    // A path already open returns that document, ignoring readOnly; rotate moves it to the back,
    // which activeDocument takes as the active one.
    for (auto it = open_.begin(); it != open_.end(); ++it) {
        if ((*it)->path != path)
            continue;
        // Already open: that document, now the active one.
        std::rotate(it, it + 1, open_.end());
        return *open_.back();
    }
    office::checkFileAt(path);
    return adopt(std::unique_ptr<Document>(new Document(application, path, readOnly)));
}

void Documents::close() {
    open_.clear();
}

// The application -----------------------------------------------------------

Application::Application() = default;
Application::~Application() = default;

Document& Application::activeDocument() {
    if (docs.open_.empty())
        throw Error(QStringLiteral("Δεν υπάρχει ανοιχτό έγγραφο."));
    return *docs.open_.back();
}

void Application::setVisible(bool shown) {
    visible = shown;
    if (!visible)
        return;
    // show() skips documents already shown, and hiding never clears that, so showing again reopens
    // nothing.
    for (const auto& document : docs.open_)
        show(*document);
}

void Application::quit() {
    docs.close();
}

void Application::show(Document& document) {
    if (document.shown)
        return;
    QString file = document.path;
    // A dirty or never-saved document is shown from a copy of its current package, since no file
    // holds it yet; a blank one's copy gets a default name.
    if (document.dirty || file.isEmpty())
        file = office::writeShowingCopy(QStringLiteral("Το έγγραφο"),
                                        file.isEmpty() ? QStringLiteral("Έγγραφο.docx")
                                                       : QFileInfo(file).fileName(),
                                        document.package().toBytes());
    desktop::openForUser(file, [tell = whenNotOpened, file] {
        if (tell)
            tell(file);
    });
    document.shown = true;
}

} // namespace word
