/*
 * Answers questions about file names, paths and URLs, and moves files to a new place. Importer and
 * exporter lookups share one helper that asks the plug-in cache for an id by file name and then
 * for that id's display name. Path checks first reduce a variant, which may hold a URL or text, to
 * a plain path. Moving goes through a helper that swaps the target in by renames and undoes them
 * on failure. The objects hold no state of their own, so the methods can be called in any order.
 */
#include <TornavellGui_FileChecker.hxx>

#include <Base_TemporaryFile.hxx>
#include <TornavellLib_PluginCache.hxx>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <string>

#include <unistd.h>

namespace velto {

namespace {

// The caller chooses the id list, importers or exporters. Only the last path component is passed
// on, and the result is empty both when no id matches and when the cache holds no data for the id
// found.
QString TornavellGui_FileChecker_Name (const QList<QUuid>& theIds, const QString& theFile)
{
    const std::shared_ptr<TornavellLib_PluginCache>& aCache = TornavellLib_PluginCache::DefaultCache();
    const QUuid anId = aCache->FindGUID (theIds, QFileInfo (theFile).fileName());
    if (anId.isNull()) {
        return QString();
    }
    const auto aData = aCache->myObjectData.value (anId);
    return aData ? aData->myDisplayName : QString();
}

//! Moves a file or folder to a target through a temporary name beside the
//! target: the target is replaced only once the source arrived.
bool TornavellGui_FileChecker_Move (const QString& theSource, const QString& theTarget, bool theIsFolder)
{
    const QFileInfo aTarget (theTarget);
    if (!QFileInfo (aTarget.absolutePath()).isDir()) {
        return false; // no folder is made for the target
    }
    if (aTarget.isDir() != theIsFolder && aTarget.exists()) {
        return false; // a file never replaces a folder, nor the other way round
    }
    // exists() follows links and is false for a link whose destination is gone, so isSymLink() is
    // needed to send such a name through the swap instead of the direct rename.
    if (!aTarget.exists() && !aTarget.isSymLink()) {
        return QDir().rename (theSource, theTarget);
    }
    // Beside the target under a name no longer than a folder may hold.
    const auto aBeside = [&aTarget] (const std::string& theTail) {
        // The process id in the tail keeps two processes moving to the same target from using the
        // same temporary name.
        return aTarget.absolutePath() + QLatin1Char ('/')
             + QFile::decodeName (internal::Base_TemporaryFile::SiblingName (QFile::encodeName (aTarget.fileName()).toStdString(),
                                                                             ".moving-" + std::to_string (::getpid()) + theTail)
                                      .c_str());
    };
    const QString aTemporary = aBeside (std::string());
    if (!QDir().rename (theSource, aTemporary)) {
        return false;
    }
    // The old target goes aside first, so it can come back if the swap fails.
    const QString anOld = aBeside (".old");
    // QDir::rename does not replace an existing file, so the target's name must be free before the
    // new one can take it.
    if (!QDir().rename (theTarget, anOld)) {
        QDir().rename (aTemporary, theSource);
        return false;
    }
    // On failure the old target gets its name back first, then the source returns to where it came
    // from.
    if (!QDir().rename (aTemporary, theTarget)) {
        QDir().rename (anOld, theTarget);
        QDir().rename (aTemporary, theSource);
        return false;
    }
    // Deleting the old target comes last, because until then it is what a failed swap restores.
    if (theIsFolder) {
        QDir (anOld).removeRecursively();
    } else {
        QFile::remove (anOld);
    }
    return true;
}

} // namespace

TornavellGui_FileChecker::TornavellGui_FileChecker (QObject* theParent)
    : QObject (theParent)
{}

TornavellGui_FileChecker::~TornavellGui_FileChecker() = default;

QString TornavellGui_FileChecker::importerName (QString theFile) const
{
    return TornavellGui_FileChecker_Name (TornavellLib_PluginCache::DefaultCache()->myImporters, theFile);
}

QString TornavellGui_FileChecker::exporterName (QString theFile) const
{
    return TornavellGui_FileChecker_Name (TornavellLib_PluginCache::DefaultCache()->myExporters, theFile);
}

QList<QUrl> TornavellGui_FileChecker::acceptableImportUrls (QList<QUrl> theUrls) const
{
    const std::shared_ptr<TornavellLib_PluginCache>& aCache = TornavellLib_PluginCache::DefaultCache();
    QList<QUrl>                                      aResult;
    // Accepted URLs keep their order and duplicates. The match goes by name alone; the file itself
    // is not looked at.
    for (const QUrl& anUrl : theUrls) {
        const QString aPath = anUrl.isLocalFile() ? anUrl.toLocalFile() : QString();
        if (!aCache->FindGUID (aCache->myImporters, QFileInfo (aPath).fileName()).isNull()) {
            aResult.append (anUrl);
        }
    }
    return aResult;
}

bool TornavellGui_FileChecker::hasAcceptableImportUrls (QList<QUrl> theUrls) const
{
    return !acceptableImportUrls (theUrls).isEmpty();
}

QString TornavellGui_FileChecker::fixExtention (QString theFileName, QStringList theExtentions, int theIndex) const
{
    // The list is a copy, so stripping turns "*.jt" into "jt" without touching the caller's
    // filters.
    for (QString& anExtension : theExtentions) {
        anExtension.remove (QStringLiteral ("*."));
    }
    const QFileInfo anInfo (theFileName);
    const QString   aSuffix = anInfo.suffix();
    for (const QString& anExtension : theExtentions) {
        if (anExtension.compare (aSuffix, Qt::CaseInsensitive) == 0) {
            return theFileName;
        }
    }
    // Only the last suffix is replaced: "part.v2.txt" with "*.stp", "*.jt" and index 1 becomes
    // "part.v2.jt". An index out of range gives "part.v2". The result is a bare name without its
    // folder, while a matching suffix returns the input unchanged.
    QString aName = anInfo.completeBaseName();
    if (theIndex >= 0 && theIndex < theExtentions.size()) {
        aName += QLatin1Char ('.') + theExtentions.at (theIndex);
    }
    return aName;
}

QString TornavellGui_FileChecker::PathOf (const QVariant& theFile)
{
    // Text can convert to QUrl too, so the actual type is compared to let only real URLs in here.
    if (theFile.canConvert<QUrl>() && theFile.userType() == QMetaType::QUrl) {
        return theFile.toUrl().toString (QUrl::PreferLocalFile);
    }
    const QString aText = theFile.toString();
    const QUrl    anUrl (aText);
    return anUrl.isLocalFile() ? anUrl.toLocalFile() : aText;
}

bool TornavellGui_FileChecker::exists (QVariant theFile) const
{
    const QString aPath = PathOf (theFile);
    return !aPath.isEmpty() && QFileInfo::exists (aPath);
}

// False for a file that does not exist yet and for a URL that is not local, since its local path
// is empty.
bool TornavellGui_FileChecker::isWritable (QUrl theFile) const
{
    const QFileInfo anInfo (theFile.toLocalFile());
    return anInfo.exists() && anInfo.isWritable();
}

bool TornavellGui_FileChecker::isValidPath (QVariant theFile) const
{
    const QString aPath = PathOf (theFile);
    if (aPath.isEmpty()) {
        return false;
    }
    // The file itself need not exist; its parent must be a folder that has the owner's write bit
    // set and that the current user can write to.
    const QFileInfo aFolder (QFileInfo (aPath).absolutePath());
    return aFolder.isDir() && aFolder.permission (QFile::WriteOwner) && aFolder.isWritable();
}

bool TornavellGui_FileChecker::moveTo (QUrl theFile, QUrl theTargetLocation) const
{
    const QFileInfo aSource (theFile.toLocalFile());
    const QFileInfo aTarget (theTargetLocation.toLocalFile());
    if (!aSource.exists() || aTarget.filePath().isEmpty()) {
        return false;
    }
    // The canonical comparison catches one file reached by two paths, such as through a link.
    // Moving it onto itself counts as done.
    if (aSource.absoluteFilePath() == aTarget.absoluteFilePath()
        || (aTarget.exists() && aSource.canonicalFilePath() == aTarget.canonicalFilePath())) {
        return true;
    }
    if (!TornavellGui_FileChecker_Move (aSource.absoluteFilePath(), aTarget.absoluteFilePath(), false)) {
        return false;
    }
    // A multi-file JT assembly keeps its parts in a folder named after it.
    const QString aParts = aSource.absolutePath() + QLatin1Char ('/') + aSource.completeBaseName();
    if (aSource.suffix().toLower() == QLatin1String ("jt") && QFileInfo (aParts).isDir()) {
        // The folder keeps the source's base name even if the file is renamed: moving /a/Car.jt to
        // /b/Van.jt takes /a/Car to /b/Car.
        const QString aTargetParts = aTarget.absolutePath() + QLatin1Char ('/') + aSource.completeBaseName();
        // Renaming within one folder leaves both paths equal, so the parts stay put. A target
        // folder that does not exist has an empty canonical path and therefore differs.
        if (QFileInfo (aParts).canonicalFilePath() != QFileInfo (aTargetParts).canonicalFilePath()) {
            TornavellGui_FileChecker_Move (aParts, aTargetParts, true);
        }
    }
    return true;
}

} // namespace velto
