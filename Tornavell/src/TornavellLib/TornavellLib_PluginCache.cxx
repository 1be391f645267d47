/*
 * Finds plug-in libraries in a folder, records what their objects can do and hands the objects out
 * by id. LookupPlugins scans the folder and registers the objects of the libraries it loads;
 * PluginObject returns a live object or loads its library on first use. Both go through
 * CreateAndRegisterObject, which fills the shared tables of records and live objects and applies
 * the settings. Loading on demand needs the folder remembered by LookupPlugins and a location for
 * the plug-in. FindGUID works on the records alone, so choosing a format loads no library.
 */
#include <TornavellLib_PluginCache.hxx>

#include <Base_Logger.hxx>
#include <TornavellLib_Importer.hxx>
#include <TornavellLib_Exporter.hxx>
#include <TornavellLib_PluginMesher.hxx>
#include <UZBase_Plugin.hxx>
#include <UZBase_PluginLoader.hxx>
#include <UZBase_Utils.hxx>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace velto {

namespace {

//! Whether theName matches theWildcard as QRegularExpression reads a
//! wildcard, ignoring case. The form every plug-in gives, "*" and a plain
//! tail ("*.stl"), is compared directly: a conversion matches each pattern
//! once, and the expression's compilation to machine code at its first match
//! cost more than the rest of the format lookup.
bool TornavellLib_PluginCache_Matches (const QString& theWildcard, const QString& theName)
{
    // For "*.stl" the tail is ".stl": "PART.STL" matches, "a/part.stl" does not. An empty wildcard
    // fails the startsWith test and takes the expression path.
    const QStringRef aTail = theWildcard.midRef (1);
    const bool       isPlainTail = theWildcard.startsWith (QLatin1Char ('*'))
                          && std::none_of (aTail.cbegin(), aTail.cend(), [] (QChar theChar) {
                                 return theChar == QLatin1Char ('*') || theChar == QLatin1Char ('?') || theChar == QLatin1Char ('[')
                                        || theChar == QLatin1Char (']') || theChar == QLatin1Char ('\\') || theChar == QLatin1Char ('/');
                             });
    if (isPlainTail) {
        // The wildcard's "*" does not cross a folder separator.
        return !theName.contains (QLatin1Char ('/')) && theName.endsWith (aTail, Qt::CaseInsensitive);
    }
    // The converted wildcard is anchored at both ends already; the "$" is
    // kept from the stored form and changes nothing.
    const QRegularExpression anExpression (QRegularExpression::wildcardToRegularExpression (theWildcard) + QLatin1Char ('$'),
                                           QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    return anExpression.match (theName).hasMatch();
}

} // namespace

TornavellLib_PluginCache::ObjectData::~ObjectData() = default;

const std::shared_ptr<TornavellLib_PluginCache>& TornavellLib_PluginCache::DefaultCache()
{
    // Created on the first call and held by the static pointer, so callers share one set of
    // tables.
    static const std::shared_ptr<TornavellLib_PluginCache> aCache (new TornavellLib_PluginCache());
    return aCache;
}

TornavellLib_PluginCache::TornavellLib_PluginCache()
    : myIsRescanNeeded (false)
{}

TornavellLib_PluginCache::~TornavellLib_PluginCache() = default;

bool TornavellLib_PluginCache::IsPluginBaseName (const QString& theName)
{
    // Only what a scan of the plug-in folder can produce: the middle of
    // lib*Bridge.so, free of separators, parent references and odd bytes.
    static const QRegularExpression aPattern (QStringLiteral ("\\A[A-Za-z0-9_+-][A-Za-z0-9_.+-]*Bridge\\z"));
    // The pattern allows dots inside a name, so ".." needs its own test. "StepBridge" passes;
    // "../StepBridge", "a..Bridge" and a bare "Bridge" do not. The \A and \z anchors also refuse a
    // trailing line break.
    return !theName.contains (QStringLiteral ("..")) && aPattern.match (theName).hasMatch();
}

QString TornavellLib_PluginCache::FolderFingerprint (const QString& theFolder)
{
    QDir aDir (theFolder);
    aDir.setNameFilters (QStringList (UZBase_Utils::DynamicLibraryFileName (QStringLiteral ("*Bridge"), true)));
    aDir.setFilter (QDir::Files | QDir::CaseSensitive);
    // A fixed order keeps the text the same for an unchanged folder, whatever order the file
    // system lists it in.
    aDir.setSorting (QDir::Name);
    QString aText = QDir (theFolder).absolutePath();
    for (const QFileInfo& aFile : aDir.entryInfoList()) {
        // Each library adds its name, size and modification time in milliseconds, so adding,
        // removing or rebuilding one changes the text, as does another folder.
        aText += QStringLiteral ("|%1:%2:%3").arg (aFile.fileName()).arg (aFile.size()).arg (aFile.lastModified().toMSecsSinceEpoch());
    }
    return aText;
}

// With theRescan false, libraries whose names are already in myLocations are left unloaded; with
// true, each library found is loaded and its objects are offered for registration again.
void TornavellLib_PluginCache::LookupPlugins (const QString& theFolder, const ListOfSettingsType& theSettings,
                                              bool theRescan)
{
    const std::shared_ptr<UZBase_PluginLoader>& aLoader = UZBase_PluginLoader::DefaultLoader();
    aLoader->SetDirectory (theFolder);
    // Kept for PluginObject, which refuses to load a library while this is empty.
    myFolder = theFolder;
    VELTO_LOG_DEBUG ("The plugin dir name:" << theFolder.toStdString());

    const QString aMask = UZBase_Utils::DynamicLibraryFileName (QStringLiteral ("*Bridge"), true);
    VELTO_LOG_DEBUG ("Finding plugin by mask - " << aMask.toStdString());

    QDir aDir (theFolder);
    aDir.setNameFilters (QStringList (aMask));
    aDir.setFilter (QDir::Files | QDir::CaseSensitive);
    // Newly found ids are appended in this order, so sorting makes the object lists independent of
    // the file system.
    aDir.setSorting (QDir::Name | QDir::IgnoreCase);
    const QString aPrefix    = UZBase_Utils::DynamicLibraryPrefix();
    const QString anExtension = UZBase_Utils::DynamicLibraryExtension();
    for (const QString& aFile : aDir.entryList()) {
        // The mask guarantees the prefix and the extension around the name;
        // only they are cut, so the name loads this very file again.
        QString aBaseName = aFile.mid (aPrefix.size());
        // With the prefix "lib" and the extension ".so", "libStepBridge.so" becomes "StepBridge".
        aBaseName.chop (anExtension.size());

        if (!theRescan) {
            bool isKnown = false;
            // The table is keyed by plug-in id, which is unknown until the library is loaded, so
            // the file name has to be searched for among the values.
            for (auto anIt = myLocations.constBegin(); anIt != myLocations.constEnd() && !isKnown; ++anIt) {
                isKnown = anIt.value() == aBaseName;
            }
            if (isKnown) {
                continue; // described by the stored registry: loaded on first use
            }
        }

        VELTO_LOG_DEBUG ("Loading " << aBaseName.toStdString());
        std::shared_ptr<UZBase_Plugin> aPlugin;
        if (!aLoader->LoadPlugin (aBaseName, aPlugin)) {
            VELTO_LOG_DEBUG ("Failed to load plugin " << aBaseName.toStdString());
            // One library that fails to load does not end the scan.
            continue;
        }
        myLocations.insert (aPlugin->ID(), aBaseName);
        for (const QUuid& anId : aPlugin->IDs()) {
            const int aType = aPlugin->TypeId (anId);
            // The type id alone decides the list; a type that is none of the three goes to
            // myOtherObjects.
            QList<QUuid>& aList = aType == TornavellLib_Importer::GetTypeId()       ? myImporters
                                : aType == TornavellLib_Exporter::GetTypeId()       ? myExporters
                                : aType == TornavellLib_PluginMesher::GetTypeId()   ? myMeshers
                                                                                    : myOtherObjects;
            // A rescan meets ids that are already listed, and this keeps each one in its list
            // once.
            if (!aList.contains (anId)) {
                aList.append (anId);
            }
            // The result is not checked: an id stays listed even when its object could not be
            // created, so code walking the lists has to expect ids without a record.
            CreateAndRegisterObject (aPlugin, anId, theSettings);
        }
    }
}

std::shared_ptr<TornavellLib_PluginObject> TornavellLib_PluginCache::CreateAndRegisterObject (
    const std::shared_ptr<UZBase_Plugin>& thePlugin,
    const QUuid& theId,
    const ListOfSettingsType& theSettings)
{
    if (!thePlugin) {
        return nullptr;
    }
    // Null when the plug-in creates nothing for this id or something that is no
    // TornavellLib_PluginObject.
    std::shared_ptr<TornavellLib_PluginObject> anObject =
        std::dynamic_pointer_cast<TornavellLib_PluginObject> (thePlugin->Create (theId));
    if (!anObject) {
        return nullptr;
    }
    std::shared_ptr<ObjectData> aData;
    if (auto aTornavell = std::dynamic_pointer_cast<TornavellLib_Tornavell> (anObject)) {
        auto aTornavellData = std::make_shared<TornavellData>();
        for (const QString& anExtension : aTornavell->FileExtensions()) {
            // The extension is stored as a wildcard, ".stl" as "*.stl", which is the form FindGUID
            // matches file names against.
            aTornavellData->myFileExtensions.append (QLatin1Char ('*') + anExtension);
        }
        // The class of the record matters later: FindGUID recognises file formats by casting it to
        // TornavellData.
        aData = aTornavellData;
    } else if (std::dynamic_pointer_cast<TornavellLib_PluginMesher> (anObject)) {
        aData = std::make_shared<MesherData>();
    } else {
        aData = std::make_shared<ObjectData>();
    }
    aData->myId          = theId;
    aData->myVersion     = thePlugin->Version (theId);
    aData->myDisplayName = anObject->DisplayName();
    aData->myPluginId    = thePlugin->ID();
    aData->myHasOptions  = anObject->HasOptions();

    const auto aRegistered = myObjectData.constFind (theId);
    // A live object gives way only to a higher version: with 3 registered, 2 or 3 is turned away
    // and 4 replaces it. The object turned away is still returned, but it is not in the cache and
    // has read no settings. A record without a live object does not block registration.
    if (myObjects.contains (theId) && aRegistered != myObjectData.constEnd()
        && aRegistered.value()->myVersion >= aData->myVersion) {
        return anObject;
    }
    myObjectData.insert (theId, aData);
    myObjects.insert (theId, anObject);
    const QString aGroup = theId.toString();
    for (const std::shared_ptr<QSettings>& aSettings : theSettings) {
        if (aSettings) {
            // Each object reads the group named after its id. The group must be closed again,
            // because the same QSettings serves the next object and an open group would prefix its
            // keys.
            aSettings->beginGroup (aGroup);
            anObject->ReadSettings (aSettings.get());
            aSettings->endGroup();
        }
    }
    return anObject;
}

std::shared_ptr<TornavellLib_PluginObject> TornavellLib_PluginCache::PluginObject (const QUuid& theId,
                                                                                   const ListOfSettingsType& theSettings,
                                                                                   bool theLoad)
{
    const auto anObject = myObjects.constFind (theId);
    // A live object is returned as it is, and theSettings is not read again.
    if (anObject != myObjects.constEnd()) {
        return anObject.value();
    }
    // Lets a caller ask for an object without causing a library to load.
    if (!theLoad) {
        return nullptr;
    }
    const auto aData = myObjectData.constFind (theId);
    if (aData == myObjectData.constEnd()) {
        return nullptr;
    }
    // A plug-in id without a location yields an empty string here.
    const QString aLocation = myLocations.value (aData.value()->myPluginId);
    if (aLocation.isEmpty()) {
        return nullptr;
    }
    const std::shared_ptr<UZBase_PluginLoader>& aLoader = UZBase_PluginLoader::DefaultLoader();
    // Another object of the same plug-in may have brought the library in already; then the name
    // check and the load are skipped.
    std::shared_ptr<UZBase_Plugin> aPlugin = aLoader->Plugin (aData.value()->myPluginId);
    if (!aPlugin) {
        // Only a plain plug-in name inside the scanned plug-in folder: the
        // registry is a file the user can edit.
        if (myFolder.isEmpty() || !IsPluginBaseName (aLocation)) {
            VELTO_LOG_WARNING ("Plugin location " << aLocation.toStdString() << " is not loaded: not a plugin name in "
                                                  << myFolder.toStdString());
            return nullptr;
        }
        // The loader is shared, so its folder is set again right before loading instead of relying
        // on what was set last.
        aLoader->SetDirectory (myFolder);
        if (!aLoader->LoadPlugin (aLocation, aPlugin) || !aPlugin) {
            VELTO_LOG_DEBUG ("Failed to load plugin " << aLocation.toStdString());
            return nullptr;
        }
    }
    // No live object exists for this id at this point, so the version test cannot turn the new one
    // away: it is registered and reads the settings now.
    return CreateAndRegisterObject (aPlugin, theId, theSettings);
}

// Returns the first id in theIds with a matching pattern, so the caller's order settles which of
// two formats for one extension wins. theText should be a bare file name, because the "*" of a
// pattern does not cross a "/". A null QUuid means no format matched.
QUuid TornavellLib_PluginCache::FindGUID (const QList<QUuid>& theIds, const QString& theText) const
{
    for (const QUuid& anId : theIds) {
        const auto aData = myObjectData.constFind (anId);
        if (aData == myObjectData.constEnd()) {
            continue;
        }
        const auto* aTornavellData = dynamic_cast<const TornavellData*> (aData.value().get());
        // Meshers and other objects have no file patterns and are passed over.
        if (!aTornavellData) {
            continue;
        }
        for (const QString& aPattern : aTornavellData->myFileExtensions) {
            if (TornavellLib_PluginCache_Matches (aPattern, theText)) {
                return anId;
            }
        }
    }
    return QUuid();
}

} // namespace velto
