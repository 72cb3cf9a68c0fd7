/*
 * Words file errors in Italian and looks for trouble with a path before it is used. nameProblem
 * and folderProblem answer an empty string when they have no objection. Their answers hold only
 * for the moment of the call, so a later open can still fail.
 */
#include "system/file_checks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

QString systemReason(int error)
{
    static const struct {
        int error;
        const char *text;
    } kReasons[] = {
        {ENOENT, "File o cartella inesistente."},
        {EACCES, "Permesso negato."},
        {EPERM, "Operazione non permessa."},
        {ENOSPC, "Spazio esaurito sul disco."},
        {EDQUOT, "Quota del disco superata."},
        {EROFS, "Il file system è in sola lettura."},
        {EISDIR, "È una cartella."},
        {ENOTDIR, "Un elemento del percorso non è una cartella."},
        {EEXIST, "Il file esiste già."},
        {EFBIG, "File troppo grande."},
        {EIO, "Errore di lettura o scrittura sul dispositivo."},
        {ENAMETOOLONG, "Nome del file troppo lungo."},
        {ELOOP, "Troppi collegamenti simbolici (forse un ciclo)."},
        {EMFILE, "Troppi file aperti."},
        {ENFILE, "Troppi file aperti nel sistema."},
        {EBUSY, "Dispositivo o risorsa occupati."},
        {ETXTBSY, "File in uso."},
        {EXDEV, "Il file non può essere spostato su un altro disco."},
        {ENOMEM, "Memoria esaurita."},
        {EINVAL, "Argomento non valido."},
        {EAGAIN, "Risorsa momentaneamente non disponibile."},
        {ENXIO, "Dispositivo o indirizzo inesistente."},
        {ENODEV, "Dispositivo inesistente."},
        {ENOTEMPTY, "La cartella non è vuota."},
        {ESTALE, "Il file remoto non è più raggiungibile."},
        {EINTR, "Operazione interrotta."},
    };
    for (const auto &known : kReasons) {
        if (known.error == error)
            return QString::fromUtf8(known.text);
    }
    // A code outside the table keeps its number, followed by the system's own words when there are
    // any.
    const QString system = qt_error_string(error).trimmed();
    return system.isEmpty() ? QStringLiteral("Il sistema ha riferito l'errore %1.").arg(error)
                            : QStringLiteral("Il sistema ha riferito l'errore %1 (%2).").arg(error).arg(system);
}

// A regular file would get the last text too, so call this only once S_ISREG has failed.
QString kindOfSpecialFile(mode_t mode)
{
    if (S_ISFIFO(mode))
        return QStringLiteral("una pipe con nome");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("un dispositivo");
    if (S_ISSOCK(mode))
        return QStringLiteral("un socket");
    if (S_ISDIR(mode))
        return QStringLiteral("una cartella");
    return QStringLiteral("qualcosa che non è un file normale");
}

QString nameProblem(const QString &path)
{
    if (!path.contains(QChar::ReplacementCharacter))
        return QString();
    // lstat does not follow links, so a dangling link whose name really holds U+FFFD still counts
    // as existing. Any failure, such as a folder that may not be searched, counts as no such file.
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) == 0)
        return QString();
    return nameNotTextReason(path);
}

QString nameNotTextReason(const QString &path)
{
    // Both values go into one arg() call: with chained calls, a "%2" inside the path would be
    // replaced as well.
    return QStringLiteral("Il nome \"%1\" contiene byte che non sono testo (mostrati come \"%2\") e non si può "
                          "usare: indicherebbe un altro file. Rinomina il file o scegli un altro nome.")
        .arg(shown(path), QString(QChar::ReplacementCharacter));
}

QString folderProblem(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (QFileInfo(folder).isDir())
        return QString();
    // Climbs to the nearest ancestor that exists, to tell a file in the way from a folder that is
    // missing. For "/a/b/c/x.html" where /a/b is a file, /a/b/c does not exist, so the next round
    // finds /a/b and names it.
    QString ancestor = folder;
    for (;;) {
        const QFileInfo info(ancestor);
        if (info.exists() && !info.isDir())
            return QStringLiteral("\"%1\" è un file, non una cartella.").arg(shown(ancestor));
        const QString parent = info.absolutePath();
        // The root is its own parent; without that test a path with no existing ancestor would
        // loop forever.
        if (info.exists() || parent == ancestor)
            break;
        ancestor = parent;
    }
    return QStringLiteral("La cartella \"%1\" non esiste.").arg(shown(folder));
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Decoding can lose bytes that are not text, so the result is for messages and not for opening the
// file.
QString shown(const QByteArray &path)
{
    return shown(QFile::decodeName(path));
}
