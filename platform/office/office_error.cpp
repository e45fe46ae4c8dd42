/*
 * Turns errno values and file-type bits into Greek phrases for the user, and builds the messages
 * of the two save errors from them. failureCause covers any failed file operation. readingCause
 * rewords only the codes whose sense differs when a file is being read, and hands every other code
 * to failureCause. NotSaved and Unconfirmed place the quoted path and a cause into one sentence,
 * and keep the path and the errno value so that a caller can word the failure otherwise.
 */
#include "office_error.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include "platform/desktop/file_names.h"

namespace office {

// Codes are grouped by what the user can do about them, so several share one phrase. A quota that
// is used up (EDQUOT) reads as a full disk.
QString failureCause(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("δεν υπάρχει ελεύθερος χώρος στον δίσκο");
    // A limit the program was started under (ulimit -f), or the largest file
    // the disk's file system keeps: the disk itself may have room.
    case EFBIG:
        return QStringLiteral("το αρχείο θα ξεπερνούσε το μεγαλύτερο μέγεθος αρχείου που επιτρέπεται εδώ "
                              "(είτε από όριο που έθεσε το σύστημα στο πρόγραμμα είτε από το σύστημα "
                              "αρχείων του δίσκου)");
    // EACCES and EPERM are not told apart: both read as writing not being allowed in the folder.
    case EACCES:
    case EPERM:
        return QStringLiteral("δεν επιτρέπεται η εγγραφή στον φάκελο");
    case EROFS:
        return QStringLiteral("ο δίσκος είναι μόνο για ανάγνωση");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("ο φάκελος δεν υπάρχει");
    case ENAMETOOLONG:
        return QStringLiteral("το όνομα του αρχείου είναι πολύ μεγάλο");
    // A rename onto a folder that is not empty answers ENOTEMPTY, so it reads the same as a folder
    // standing where the file should be.
    case EISDIR:
    case ENOTEMPTY:
        return QStringLiteral("στη θέση του αρχείου υπάρχει φάκελος");
    case EEXIST:
        return QStringLiteral("υπάρχει ήδη αρχείο με αυτό το όνομα");
    case EIO:
        return QStringLiteral("ο δίσκος δεν ολοκλήρωσε την εγγραφή (σφάλμα εισόδου/εξόδου)");
    case ELOOP:
        return QStringLiteral("η διαδρομή περνά από πάρα πολλούς συνδέσμους στη σειρά ή από συνδέσμους "
                              "που δείχνουν ο ένας στον άλλον");
    // EINVAL is worded as the folder's file system refusing the name or the operation, the cause a
    // file operation most plausibly meets here.
    case EINVAL:
        return QStringLiteral(
            "το σύστημα αρχείων του φακέλου δεν δέχεται αυτό το όνομα ή αυτή τη λειτουργία");
    case EILSEQ:
        return QStringLiteral("το όνομα περιέχει χαρακτήρες που δεν δέχεται το σύστημα αρχείων του φακέλου");
    case ENOSYS:
    case EOPNOTSUPP:
        return QStringLiteral("το σύστημα αρχείων του φακέλου δεν υποστηρίζει αυτή τη λειτουργία");
    // A stick's driver that stopped, a share whose connection broke.
    case ENOTCONN:
    case ECONNRESET:
    case ECONNABORTED:
    case ESHUTDOWN:
    case ENOLINK:
    case ECOMM:
    case EREMOTEIO:
        return QStringLiteral("η σύνδεση με τον δίσκο διακόπηκε (ο δίσκος αφαιρέθηκε ή σταμάτησε το "
                              "πρόγραμμα ή ο υπολογιστής που τον εξυπηρετεί)");
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ECONNREFUSED:
        return QStringLiteral("ο υπολογιστής του κοινόχρηστου φακέλου δεν απαντά");
    // ESTALE is the answer of a network file system when a handle it gave out no longer names
    // anything.
    case ESTALE:
        return QStringLiteral("ο φάκελος δεν υπάρχει πια εκεί όπου βρέθηκε (ο δίσκος αφαιρέθηκε ή ο "
                              "φάκελος άλλαξε από άλλον υπολογιστή)");
    case ENODEV:
    case ENXIO:
    case ENOMEDIUM:
    case EMEDIUMTYPE:
        return QStringLiteral("ο δίσκος δεν είναι πια συνδεδεμένος");
    case EUCLEAN:
        return QStringLiteral("το σύστημα αρχείων του δίσκου έχει σφάλματα και χρειάζεται έλεγχο");
    case ENOKEY:
    case EKEYREVOKED:
    case EKEYEXPIRED:
        return QStringLiteral("ο φάκελος είναι κρυπτογραφημένος και δεν έχει ξεκλειδωθεί");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("το αρχείο ή ο φάκελος χρησιμοποιείται αυτή τη στιγμή από το σύστημα ή από "
                              "άλλο πρόγραμμα");
    case EMLINK:
        return QStringLiteral("ο φάκελος δεν χωρά άλλα αρχεία");
    // Both codes mark a failure that may pass, so only this phrase asks the user to try again.
    case EAGAIN:
    case EINTR:
        return QStringLiteral("ο δίσκος δεν ολοκλήρωσε τη λειτουργία αυτή τη στιγμή· δοκιμάστε ξανά");
    case ENOMEM:
        return QStringLiteral("δεν υπάρχει αρκετή μνήμη");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("είναι ήδη ανοιχτά πάρα πολλά αρχεία");
    case EOVERFLOW:
        return QStringLiteral("το αρχείο είναι πολύ μεγάλο");
    // strerrorname_np gives the symbolic name, such as "ENOTUNIQ", and null for a code it does not
    // know. That code is then given by its number, so the user never sees the system's English
    // description.
    default:
        // Any other the system may answer: named, never in the system's own English.
        if (const char* name = ::strerrorname_np(error))
            return QStringLiteral("σφάλμα του συστήματος %1").arg(QString::fromLatin1(name));
        return QStringLiteral("σφάλμα του συστήματος αριθμός %1").arg(error);
    }
}

// Here the subject of the phrase is the file being read, not its folder. ENOENT, for example, says
// that the file does not exist, where failureCause says that the folder does not.
QString readingCause(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("δεν επιτρέπεται η ανάγνωσή του");
    case ENOENT:
        return QStringLiteral("δεν υπάρχει");
    case EISDIR:
        return QStringLiteral("είναι φάκελος");
    case EIO:
        return QStringLiteral("ο δίσκος δεν ολοκλήρωσε την ανάγνωση (σφάλμα εισόδου/εξόδου)");
    default:
        return failureCause(error);
    }
}

// Each type is tested in turn. Any mode that none of these tests matches, a regular file among
// them, gives an empty string.
QString kindOfNonFile(mode_t mode) {
    if (S_ISDIR(mode))
        return QStringLiteral("φάκελος");
    if (S_ISSOCK(mode))
        return QStringLiteral("υποδοχή επικοινωνίας προγραμμάτων (socket)");
    if (S_ISFIFO(mode))
        return QStringLiteral("σωλήνωση επικοινωνίας προγραμμάτων (FIFO)");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("αρχείο συσκευής");
    return QString();
}

// Delegates to the three-argument constructor with failureCause, so both constructors build the
// same sentence.
NotSaved::NotSaved(const QString& path, int error)
    : NotSaved(path, error, failureCause(error)) {}

// The sentence ends with its own period after the cause, so a cause that is passed in must not end
// with one.
NotSaved::NotSaved(const QString& path, int error, const QString& cause)
    : Error(QStringLiteral("Το αρχείο %1 δεν αποθηκεύτηκε: %2.").arg(desktop::quoted(path), cause))
    , path(path)
    , error(error) {}

// Unlike NotSaved, there is no way to pass a cause: failureCause is always used.
Unconfirmed::Unconfirmed(const QString& path, int error)
    : Error(QStringLiteral("Το αρχείο %1 γράφτηκε, αλλά ο δίσκος δεν επιβεβαίωσε ότι θα μείνει στη θέση "
                           "του: %2.")
                .arg(desktop::quoted(path), failureCause(error)))
    , path(path)
    , error(error) {}

} // namespace office
