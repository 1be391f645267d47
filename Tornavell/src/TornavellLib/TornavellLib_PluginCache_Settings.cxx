// The plug-in cache's persistence: the registry in the private settings and
// the objects' options in the public settings.

#include <TornavellLib_PluginCache.hxx>

#include <Base_Logger.hxx>
#include <TornavellLib_PluginObject.hxx>
#include <UZBase_Utils.hxx>

namespace velto {

namespace {

// The text form of an id is also the name of its record's group, so a listed text leads straight
// to its record.
QStringList TornavellLib_PluginCache_IdTexts (const QList<QUuid>& theIds)
{
    QStringList aTexts;
    for (const QUuid& anId : theIds) {
        aTexts.append (anId.toString());
    }
    return aTexts;
}

//! The ids of a stored list, each once, in stored order.
QList<QUuid> TornavellLib_PluginCache_ReadIds (QSettings& theSettings, const QString& theKey)
{
    // A missing key gives an empty list. Duplicates are dropped as texts, before parsing, so an
    // object listed twice is not registered twice by ReadPrivateSettings.
    QStringList aTexts = theSettings.value (theKey).toStringList();
    aTexts.removeDuplicates();
    QList<QUuid> anIds;
    for (const QString& aText : aTexts) {
        // A text that is no valid id becomes the null id and stays in the list, so callers have to
        // expect one.
        anIds.append (QUuid (aText));
    }
    return anIds;
}

} // namespace

// Works in three steps: delete the records the stored lists lead to, write the new lists, then
// write one group per object and one per plug-in. Each beginGroup is paired with an endGroup,
// which leaves the caller's current group as it was.
void TornavellLib_PluginCache::WritePrivateSettings (const std::shared_ptr<QSettings>& theSettings, bool theWithOtherObjects) const
{
    if (!theSettings) {
        return;
    }
    QSettings& aSettings = *theSettings;
    // The records of the registry stored before go first: a plug-in gone
    // from the folder since must leave no location behind.
    aSettings.beginGroup (QStringLiteral ("plugins"));
    QList<QUuid> aStoredIds;
    // Every key of the group is taken as an id list, so objects listed under "others" are cleaned
    // up too, even when theWithOtherObjects is false.
    for (const QString& aKey : aSettings.childKeys()) {
        aStoredIds += TornavellLib_PluginCache_ReadIds (aSettings, aKey);
    }
    aSettings.endGroup();
    // This runs after endGroup because the records are groups beside "plugins", not inside it;
    // within that group the keys would not be found.
    for (const QUuid& anId : aStoredIds) {
        if (anId.isNull()) {
            continue;
        }
        // The plug-in id stands inside the object's record, so it must be read before the record
        // is removed. Two objects of one plug-in both remove its group; the second removal finds
        // nothing and does no harm.
        const QUuid aPluginId (aSettings.value (anId.toString() + QStringLiteral ("/plugin")).toString());
        aSettings.remove (anId.toString());
        if (!aPluginId.isNull()) {
            aSettings.remove (aPluginId.toString());
        }
    }
    aSettings.beginGroup (QStringLiteral ("plugins"));
    aSettings.setValue (QStringLiteral ("importers"), TornavellLib_PluginCache_IdTexts (myImporters));
    aSettings.setValue (QStringLiteral ("exporters"), TornavellLib_PluginCache_IdTexts (myExporters));
    aSettings.setValue (QStringLiteral ("meshers"), TornavellLib_PluginCache_IdTexts (myMeshers));
    if (theWithOtherObjects) {
        aSettings.setValue (QStringLiteral ("others"), TornavellLib_PluginCache_IdTexts (myOtherObjects));
    }
    aSettings.endGroup();

    const QString aDebugSuffix = UZBase_Utils::DynamicLibraryDebugSuffix();
    const QList<QUuid> aNone;
    // The empty aNone takes the fourth place when the other objects are not wanted, so that no
    // record is written for an object missing from the lists above.
    for (const QList<QUuid>* aList : { &myImporters, &myExporters, &myMeshers, theWithOtherObjects ? &myOtherObjects : &aNone }) {
        for (const QUuid& anId : *aList) {
            const auto aFound = myObjectData.constFind (anId);
            if (aFound == myObjectData.constEnd()) {
                // The id is already in the written list; without a record, ReadPrivateSettings
                // will skip it and ask for a rescan.
                continue;
            }
            const ObjectData& aData = *aFound.value();
            aSettings.beginGroup (anId.toString());
            aSettings.setValue (QStringLiteral ("version"), aData.myVersion);
            aSettings.setValue (QStringLiteral ("display name"), aData.myDisplayName);
            aSettings.setValue (QStringLiteral ("plugin"), aData.myPluginId.toString());
            aSettings.setValue (QStringLiteral ("has options"), aData.myHasOptions);
            // Only importers and exporters carry patterns. They are joined by spaces, as in "*.stp
            // *.step", and split at spaces on reading, so a pattern must not contain one.
            if (const auto* aTornavellData = dynamic_cast<const TornavellData*> (&aData)) {
                aSettings.setValue (QStringLiteral ("file extensions"), aTornavellData->myFileExtensions.join (QLatin1Char (' ')));
            }
            aSettings.endGroup();

            // The location is stored without the debug suffix, and the reader adds its own. With a
            // suffix of "d", STEPBridged is stored as STEPBridge and read back as STEPBridged;
            // with no suffix the name is stored as it is. A plug-in without a known location gets
            // an empty text, which makes the reader ask for a rescan.
            QString aLocation = myLocations.value (aData.myPluginId);
            if (!aDebugSuffix.isEmpty() && aLocation.endsWith (aDebugSuffix)) {
                aLocation.chop (aDebugSuffix.size());
            }
            aSettings.beginGroup (aData.myPluginId.toString());
            aSettings.setValue (QStringLiteral ("location"), aLocation);
            aSettings.endGroup();
        }
    }
}

// Rebuilds the id lists and records from the registry without loading a plug-in or creating an
// object. Entries of myObjectData and myLocations for ids not in the registry stay, and
// myIsRescanNeeded is only raised here, not lowered.
void TornavellLib_PluginCache::ReadPrivateSettings (const std::shared_ptr<QSettings>& theSettings)
{
    if (!theSettings) {
        return;
    }
    QSettings& aSettings = *theSettings;
    VELTO_LOG_DEBUG ("Reading private settings...");
    aSettings.beginGroup (QStringLiteral ("plugins"));
    const QList<QUuid> aStoredImporters = TornavellLib_PluginCache_ReadIds (aSettings, QStringLiteral ("importers"));
    const QList<QUuid> aStoredExporters = TornavellLib_PluginCache_ReadIds (aSettings, QStringLiteral ("exporters"));
    const QList<QUuid> aStoredMeshers   = TornavellLib_PluginCache_ReadIds (aSettings, QStringLiteral ("meshers"));
    const QList<QUuid> aStoredOthers    = TornavellLib_PluginCache_ReadIds (aSettings, QStringLiteral ("others"));
    aSettings.endGroup();

    myImporters.clear();
    myExporters.clear();
    myMeshers.clear();
    // A registry written without theWithOtherObjects may have no such list; the objects already
    // known in memory are then kept.
    if (!aStoredOthers.isEmpty()) {
        myOtherObjects.clear();
    }

    const QString anExtension  = UZBase_Utils::DynamicLibraryExtension();
    const QString aDebugSuffix = UZBase_Utils::DynamicLibraryDebugSuffix();
    // Ties each stored list to the member it fills and to the record type to create. The stored
    // lists are locals, so the pointers hold only within this call.
    const struct { const QList<QUuid>* myStored; QList<QUuid>* myList; bool myIsMesher; } THE_KINDS[] = {
        { &aStoredImporters, &myImporters, false },
        { &aStoredExporters, &myExporters, false },
        { &aStoredMeshers,   &myMeshers,   true  },
        { &aStoredOthers,    &myOtherObjects, false },
    };
    for (const auto& aKind : THE_KINDS) {
        for (const QUuid& anId : *aKind.myStored) {
            VELTO_LOG_DEBUG ("Processing: " << anId.toString().toStdString());
            aSettings.beginGroup (anId.toString());
            const QString aPluginText = aSettings.value (QStringLiteral ("plugin")).toString();
            // A missing key reads as a null text.
            if (aPluginText.isNull()) {
                // A listed object without its record: the registry no longer
                // says which plug-in offers it, and its format would be lost
                // for good.
                VELTO_LOG_DEBUG ("The stored registry lists " << anId.toString().toStdString() << " without its record");
                myIsRescanNeeded = true;
                // The group must be closed before moving on, or the next object's group would be
                // looked up inside this one.
                aSettings.endGroup();
                continue;
            }
            std::shared_ptr<ObjectData> aData;
            if (aKind.myIsMesher) {
                aData = std::make_shared<MesherData>();
            } else {
                auto aTornavellData = std::make_shared<TornavellData>();
                // "*.stp *.step" becomes the two patterns *.stp and *.step.
                aTornavellData->myFileExtensions =
                    aSettings.value (QStringLiteral ("file extensions")).toString().split (QLatin1Char (' '));
                aData = aTornavellData;
            }
            aData->myId          = anId;
            aData->myVersion     = aSettings.value (QStringLiteral ("version")).toInt();
            aData->myDisplayName = aSettings.value (QStringLiteral ("display name")).toString();
            aData->myPluginId    = QUuid (aPluginText);
            // A record without this key counts as having options, the same default as in
            // ObjectData.
            aData->myHasOptions  = aSettings.value (QStringLiteral ("has options"), true).toBool();
            aSettings.endGroup();

            // The object is recorded and listed before its location is checked, so a refused
            // location costs only the location.
            myObjectData.insert (anId, aData);
            aKind.myList->append (anId);

            aSettings.beginGroup (aData->myPluginId.toString());
            QString aLocation = aSettings.value (QStringLiteral ("location")).toString();
            aSettings.endGroup();
            if (aLocation.isEmpty()) {
                VELTO_LOG_DEBUG ("The stored registry names no library of plugin " << aData->myPluginId.toString().toStdString());
                myIsRescanNeeded = true;
            }
            // The extension goes before the suffix is added: with ".so" and "d", STEPBridge.so
            // becomes STEPBridge and then STEPBridged, not STEPBridge.sod.
            aLocation.remove (anExtension, Qt::CaseInsensitive);
            aLocation += aDebugSuffix;
            if (!aLocation.isEmpty() && !IsPluginBaseName (aLocation)) {
                // The file names a library, and loading it runs its code: a
                // text that could reach outside the plug-in folder is not kept.
                VELTO_LOG_WARNING ("Ignoring the stored location of plugin " << aData->myPluginId.toString().toStdString()
                                                                             << ": " << aLocation.toStdString());
                // A location kept from an earlier object or read goes too, so the plug-in is left
                // with none.
                myLocations.remove (aData->myPluginId);
                myIsRescanNeeded = true;
                continue;
            }
            myLocations.insert (aData->myPluginId, aLocation);
            VELTO_LOG_DEBUG (aData->myPluginId.toString().toStdString() << " Location: " << aLocation.toStdString());
        }
    }
    VELTO_LOG_DEBUG ("Reading settings completed");
}

void TornavellLib_PluginCache::WritePublicSettings (const std::shared_ptr<QSettings>& theSettings) const
{
    if (!theSettings) {
        return;
    }
    const struct { const QList<QUuid>* myList; const char* myWord; } THE_KINDS[] = {
        { &myImporters, "importer" },
        { &myExporters, "exporter" },
        { &myMeshers,   "mesher" },
    };
    for (const auto& aKind : THE_KINDS) {
        for (const QUuid& anId : *aKind.myList) {
            const auto aData = myObjectData.constFind (anId);
            if (aData == myObjectData.constEnd()) {
                continue;
            }
            theSettings->beginGroup (anId.toString());
            theSettings->setValue (QStringLiteral ("displayname"),
                                   aData.value()->myDisplayName + QLatin1Char (' ') + QLatin1String (aKind.myWord));
            // An object not created yet has no options in memory. Only its display name is
            // written, and options stored earlier in its group stay untouched.
            if (const std::shared_ptr<TornavellLib_PluginObject> anObject = myObjects.value (anId)) {
                anObject->WriteSettings (theSettings.get());
            }
            theSettings->endGroup();
        }
    }
}

void TornavellLib_PluginCache::ReadPublicSettings (const std::shared_ptr<QSettings>& theSettings)
{
    if (!theSettings) {
        return;
    }
    VELTO_LOG_DEBUG ("Reading public settings...");
    // The groups are listed once, before any beginGroup, because childGroups answers for the
    // current group only.
    const QStringList aGroups = theSettings->childGroups();
    for (const QList<QUuid>* aList : { &myImporters, &myExporters, &myMeshers, &myOtherObjects }) {
        for (const QUuid& anId : *aList) {
            const QString anIdText = anId.toString();
            VELTO_LOG_DEBUG ("Processing: " << anIdText.toStdString());
            const std::shared_ptr<TornavellLib_PluginObject> anObject = myObjects.value (anId);
            // Without an instance there is nothing to fill, and without a stored group the object
            // keeps its present options.
            if (!anObject || !aGroups.contains (anIdText)) {
                continue;
            }
            VELTO_LOG_DEBUG (QStringLiteral ("Read settings of %1 [%2]").arg (anObject->DisplayName(), anIdText).toStdString());
            theSettings->beginGroup (anIdText);
            anObject->ReadSettings (theSettings.get());
            theSettings->endGroup();
        }
    }
    VELTO_LOG_DEBUG ("Reading public settings completed");
}

} // namespace velto
