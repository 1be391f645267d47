/*
 * Checks how the plugin cache keeps its registry in a private settings file and the options of its
 * objects in a public one. The round trip fills one cache by scanning the test plugins, writes it
 * out and compares a second cache read from the same settings. The edge case test writes the keys
 * by hand, to pin down what the reader makes of duplicate, missing and malformed entries. The last
 * test sends an option through a cache and back into a cleared file. Each test keeps its settings
 * in a temporary folder of its own.
 */
#include <TestPlugins/TestBridge_Ids.hxx>
#include <TornavellLib_PluginCache.hxx>
#include <TornavellLib_PluginObject.hxx>
#include <TornavellTest.hxx>

#include <gtest/gtest.h>

using velto::ListOfSettingsType;
using velto::TornavellLib_PluginCache;

namespace {

// The folder must outlive the returned settings, which write to a file inside it. A name that does
// not exist yet gives settings without keys.
std::shared_ptr<QSettings> TornavellLib_PluginCacheSettingsTest_File (const QTemporaryDir& theDir, const char* theName)
{
    return std::make_shared<QSettings> (theDir.path() + QLatin1Char ('/') + QLatin1String (theName), QSettings::IniFormat);
}

} // namespace

TEST (TornavellLib_PluginCacheSettingsTest, RegistryRoundTrip)
{
    QTemporaryDir aDir;
    TornavellLib_PluginCache aWriter;
    aWriter.LookupPlugins (TornavellTest::PluginsDir(), ListOfSettingsType(), true);
    const auto aFile = TornavellLib_PluginCacheSettingsTest_File (aDir, "private.ini");
    aFile->beginGroup (QStringLiteral ("outer"));
    aFile->endGroup();
    aWriter.WritePrivateSettings (aFile);
    // Writing has to close every group it opens; a group left open would put a prefix before all
    // keys used through this object afterwards.
    EXPECT_TRUE (aFile->group().isEmpty());
    // The other objects are not stored.
    EXPECT_FALSE (aFile->childGroups().contains (TestBridge::OtherExporterId().toString()));
    // File extensions belong to importers and exporters, so a mesher's group has no such key.
    EXPECT_FALSE (aFile->contains (TestBridge::MesherId().toString() + QStringLiteral ("/file extensions")));

    TornavellLib_PluginCache aReader;
    // Reads through the same settings object that was written, so the test does not depend on when
    // the file reaches the disk.
    aReader.ReadPrivateSettings (aFile);
    EXPECT_EQ (aReader.myImporters, aWriter.myImporters);
    EXPECT_EQ (aReader.myExporters, aWriter.myExporters);
    EXPECT_EQ (aReader.myMeshers, aWriter.myMeshers);
    // Reading restores the descriptions of the objects but creates none of the objects, and it
    // does not ask for a new scan either.
    EXPECT_TRUE (aReader.myObjects.isEmpty());
    EXPECT_FALSE (aReader.IsRescanNeeded());
    for (const QList<QUuid>* aList : { &aWriter.myImporters, &aWriter.myExporters, &aWriter.myMeshers }) {
        for (const QUuid& anId : *aList) {
            const auto& aWritten = *aWriter.myObjectData.value (anId);
            // Must come before the dereference below, because value() gives a null pointer for an
            // id that is not there.
            ASSERT_TRUE (aReader.myObjectData.contains (anId));
            const auto& aRead = *aReader.myObjectData.value (anId);
            EXPECT_EQ (aRead.myId, aWritten.myId);
            EXPECT_EQ (aRead.myVersion, aWritten.myVersion);
            EXPECT_EQ (aRead.myDisplayName, aWritten.myDisplayName);
            EXPECT_EQ (aRead.myPluginId, aWritten.myPluginId);
            EXPECT_EQ (aRead.myKind, aWritten.myKind);
            EXPECT_EQ (aRead.myHasOptions, aWritten.myHasOptions);
            // Entries of kind 0 carry file extensions and have a type of their own, while meshers
            // have kind 1. Casting to a reference throws if the reader built another type, so the
            // type is checked along with the list.
            if (aWritten.myKind == 0) {
                EXPECT_EQ (dynamic_cast<const TornavellLib_PluginCache::TornavellData&> (aRead).myFileExtensions,
                           dynamic_cast<const TornavellLib_PluginCache::TornavellData&> (aWritten).myFileExtensions);
            }
            // Locations are filed under the id of the plugin, not under that of the object.
            EXPECT_EQ (aReader.myLocations.value (aRead.myPluginId), aWriter.myLocations.value (aWritten.myPluginId));
        }
    }
}

TEST (TornavellLib_PluginCacheSettingsTest, StoredRegistryEdges)
{
    QTemporaryDir aDir;
    const auto aFile = TornavellLib_PluginCacheSettingsTest_File (aDir, "private.ini");
    const QString aPlugin = QUuid::createUuid().toString();
    const QString aStep = QUuid::createUuid().toString(), aBroken = QUuid::createUuid().toString(),
                  anEmpty = QUuid::createUuid().toString(), aMesher = QUuid::createUuid().toString();
    // One id is listed twice and another has no plugin entry. The duplicate keeps its first
    // position and the broken one drops out, which leaves the step and empty ids in that order.
    aFile->setValue (QStringLiteral ("plugins/importers"), QStringList ({ aStep, aBroken, aStep, anEmpty }));
    aFile->setValue (QStringLiteral ("plugins/meshers"), QStringList ({ aMesher }));
    // Everything except the broken entry is tied to the one plugin.
    for (const QString& anId : { aStep, anEmpty, aMesher }) {
        aFile->setValue (anId + QStringLiteral ("/plugin"), aPlugin);
    }
    aFile->setValue (aStep + QStringLiteral ("/file extensions"), QStringLiteral ("*.stp *.step"));
    // Text that is no number is read as version 0, and the entry itself is kept.
    aFile->setValue (aStep + QStringLiteral ("/version"), QStringLiteral ("not a number"));
    aFile->setValue (anEmpty + QStringLiteral ("/file extensions"), QString());
    aFile->setValue (anEmpty + QStringLiteral ("/has options"), false);
    // The kind follows from the list that names the id, not from the keys present: this entry
    // stays a mesher despite its extensions.
    aFile->setValue (aMesher + QStringLiteral ("/file extensions"), QStringLiteral ("*.msh"));
    // The library suffix is cut off whatever its case, so the location is read back as
    // "STEPBridge".
    aFile->setValue (aPlugin + QStringLiteral ("/location"), QStringLiteral ("STEPBridge.SO"));
    // Having some other key is not enough: without a plugin the entry is left out of both the
    // importer list and the object data.
    aFile->setValue (aBroken + QStringLiteral ("/version"), 3); // no "plugin" key

    TornavellLib_PluginCache aCache;
    aCache.ReadPrivateSettings (aFile);
    EXPECT_EQ (aCache.myImporters, QList<QUuid> ({ QUuid (aStep), QUuid (anEmpty) }));
    EXPECT_FALSE (aCache.myObjectData.contains (QUuid (aBroken)));
    const auto& aStepData = dynamic_cast<const TornavellLib_PluginCache::TornavellData&> (*aCache.myObjectData.value (QUuid (aStep)));
    // The extensions are stored as one string with blanks between them and split on reading.
    EXPECT_EQ (aStepData.myFileExtensions, QStringList ({ QStringLiteral ("*.stp"), QStringLiteral ("*.step") }));
    EXPECT_EQ (aStepData.myVersion, 0);
    // No "has options" key was written for this entry, so a missing key counts as true; the empty
    // entry below has an explicit false.
    EXPECT_TRUE (aStepData.myHasOptions);
    const auto& anEmptyData = dynamic_cast<const TornavellLib_PluginCache::TornavellData&> (*aCache.myObjectData.value (QUuid (anEmpty)));
    // Splitting an empty string gives a list with one empty item, not an empty list.
    EXPECT_EQ (anEmptyData.myFileExtensions, QStringList (QString()));
    EXPECT_FALSE (anEmptyData.myHasOptions);
    EXPECT_EQ (aCache.myObjectData.value (QUuid (aMesher))->myKind, 1);
    EXPECT_EQ (aCache.myLocations.value (QUuid (aPlugin)), QStringLiteral ("STEPBridge"));

    // A missing "plugins" group leaves empty lists.
    const auto aBlank = TornavellLib_PluginCacheSettingsTest_File (aDir, "blank.ini");
    // The same cache is used again although it still holds two importers and a mesher, so reading
    // must replace the lists and not add to them.
    aCache.ReadPrivateSettings (aBlank);
    EXPECT_TRUE (aCache.myImporters.isEmpty() && aCache.myMeshers.isEmpty());
}

TEST (TornavellLib_PluginCacheSettingsTest, PublicFileHoldsEachObjectsOptions)
{
    QTemporaryDir aDir;
    TornavellLib_PluginCache aCache;
    aCache.LookupPlugins (TornavellTest::PluginsDir(), ListOfSettingsType(), true);
    const auto aFile = TornavellLib_PluginCacheSettingsTest_File (aDir, "public.ini");
    // Written before the cache reads the file, so that the exporter's option takes this value.
    aFile->setValue (TestBridge::TextExporterId().toString() + QStringLiteral ("/header"), QStringLiteral ("mine"));
    aCache.ReadPublicSettings (aFile);
    // Emptied between reading and writing, so whatever is found below was written by the cache and
    // is no leftover.
    aFile->clear();
    aCache.WritePublicSettings (aFile);

    const QString anExporter = TestBridge::TextExporterId().toString();
    EXPECT_EQ (aFile->value (anExporter + QStringLiteral ("/displayname")).toString(), QStringLiteral ("Test text exporter"));
    EXPECT_EQ (aFile->value (anExporter + QStringLiteral ("/header")).toString(), QStringLiteral ("mine"));
    EXPECT_EQ (aFile->value (TestBridge::TextImporterId().toString() + QStringLiteral ("/displayname")).toString(),
               QStringLiteral ("Test text importer"));
    // The stored name is the display name followed by the kind of object. The mesher is called
    // "Test mesher", so the word appears twice.
    EXPECT_EQ (aFile->value (TestBridge::MesherId().toString() + QStringLiteral ("/displayname")).toString(),
               QStringLiteral ("Test mesher mesher"));
    EXPECT_FALSE (aFile->childGroups().contains (TestBridge::OtherExporterId().toString()));
}
