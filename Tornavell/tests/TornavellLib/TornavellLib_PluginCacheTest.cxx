/*
 * Runs the plug-in cache against the folder of test plug-ins and checks its lists, maps and
 * returned objects directly. A forced LookupPlugins scans that folder and fills the lists of ids
 * by kind, the data kept for each id, the plug-in locations and the live objects. The other route
 * starts from a registry: ReadPrivateSettings comes first, then LookupPlugins without force, and
 * PluginObject creates an object when it is asked for. FindGUID works on the ids and patterns that
 * either route leaves behind. Public settings go into the objects and are read back through
 * WriteSettings.
 */
#include <TestPlugins/TestBridge_Ids.hxx>
#include <TornavellLib_Exporter.hxx>
#include <TornavellLib_PluginCache.hxx>
#include <TornavellLib_PluginObject.hxx>
#include <TornavellTest.hxx>

#include <gtest/gtest.h>

#include <QSet>

using velto::ListOfSettingsType;
using velto::TornavellLib_PluginCache;

namespace {

// Id of an importer that the scan must find beside those named in TestBridge. The file name cases
// below show it taking both .xml and .vnr names.
const QUuid& TornavellLib_PluginCacheTest_NativeImporter()
{
    static const QUuid anId ("5b81aab1-f523-4328-acb7-4cad0999fd31");
    return anId;
}

//! A settings file of its own holding the text exporter's header option.
std::shared_ptr<QSettings> TornavellLib_PluginCacheTest_Header (const QTemporaryDir& theDir, const QString& theName,
                                                               const QString& theHeader)
{
    // The ini file lives in theDir, so the caller's temporary folder has to outlive the returned
    // settings. The key is the exporter's id as text, a slash and "header": each object has a
    // group named after its id.
    auto aSettings = std::make_shared<QSettings> (theDir.path() + QLatin1Char ('/') + theName, QSettings::IniFormat);
    aSettings->setValue (TestBridge::TextExporterId().toString() + QStringLiteral ("/header"), theHeader);
    return aSettings;
}

// Reads an object's header option from outside, by letting the object write its settings and
// picking the value out of them. The key has no id in front, because WriteSettings writes into
// whatever group the caller has open, here the root.
QString TornavellLib_PluginCacheTest_HeaderOf (const std::shared_ptr<velto::TornavellLib_PluginObject>& theObject)
{
    // Declared before the settings so that it is destroyed after them: QSettings may still write
    // its file in its destructor, and the folder must exist then.
    QTemporaryDir aDir;
    QSettings aSettings (aDir.path() + QStringLiteral ("/out.ini"), QSettings::IniFormat);
    theObject->WriteSettings (&aSettings);
    return aSettings.value (QStringLiteral ("header")).toString();
}

} // namespace

TEST (TornavellLib_PluginCacheTest, ScanRegistersEveryObjectOnce)
{
    TornavellLib_PluginCache aCache;
    // The last argument forces the scan. With an empty settings list the objects keep their
    // default options.
    aCache.LookupPlugins (TornavellTest::PluginsDir(), ListOfSettingsType(), true);

    // These are lists, not sets, so an id filed twice would give a count of 2. That is why the
    // count is compared with 1 instead of asking contains.
    for (const QUuid& anId : { TestBridge::TextImporterId(), TestBridge::ThrowImporterId(), TestBridge::DupObjectId(),
                               TornavellLib_PluginCacheTest_NativeImporter() }) {
        EXPECT_EQ (aCache.myImporters.count (anId), 1) << anId.toString().toStdString();
    }
    EXPECT_EQ (aCache.myExporters.count (TestBridge::TextExporterId()), 1);
    // The test tree's mesher beside the kit's own mesher plug-ins, each once.
    EXPECT_EQ (aCache.myMeshers.count (TestBridge::MesherId()), 1);
    // A set drops duplicates, so equal sizes prove that no mesher id is repeated, without this
    // test having to know the kit's own ids.
    EXPECT_EQ (QSet<QUuid> (aCache.myMeshers.begin(), aCache.myMeshers.end()).size(), aCache.myMeshers.size());
    // The image exporter of the test tree's plug-ins is filed there too.
    EXPECT_EQ (aCache.myOtherObjects.count (TestBridge::OtherExporterId()), 1);
    EXPECT_EQ (aCache.myOtherObjects.count (QUuid ("7299022c-2011-4b30-962c-caaa39cbcb05")), 1);
    // The total catches an object filed here by mistake: an importer or mesher that landed in this
    // list as well would make it 3.
    EXPECT_EQ (aCache.myOtherObjects.size(), 2);
    // The case-sensitive mask passes over libwrongcasebridge.so.
    EXPECT_FALSE (aCache.myImporters.contains (TestBridge::WrongCaseObjectId()));
    EXPECT_FALSE (aCache.myLocations.contains (TestBridge::WrongCasePluginId()));
    // The location is kept as the bare base name, without folder, "lib" prefix or ".so" suffix.
    // The registry stores the same form, and IsPluginBaseName checks it when it is read back.
    EXPECT_EQ (aCache.myLocations.value (TestBridge::TextPluginId()), QStringLiteral ("TextBridge"));

    // Of one object id offered twice the higher version is registered.
    ASSERT_TRUE (aCache.myObjectData.contains (TestBridge::DupObjectId()));
    // The data and the live object are held in separate maps, so both are checked. Replacing
    // version 1 in just one of them would leave a version 2 entry describing a version 1 object.
    EXPECT_EQ (aCache.myObjectData.value (TestBridge::DupObjectId())->myVersion, 2);
    EXPECT_EQ (aCache.myObjectData.value (TestBridge::DupObjectId())->myDisplayName, QStringLiteral ("Dup v2"));
    EXPECT_EQ (aCache.myObjects.value (TestBridge::DupObjectId())->DisplayName(), QStringLiteral ("Dup v2"));

    const auto& aText = *aCache.myObjectData.value (TestBridge::TextExporterId());
    // Kind 0 is what an exporter gets and kind 1 a mesher. The file patterns sit in the derived
    // TornavellData, hence the cast; the reference form throws std::bad_cast if the entry has
    // another type.
    EXPECT_EQ (aText.myKind, 0);
    EXPECT_TRUE (aText.myHasOptions);
    EXPECT_EQ (aText.myPluginId, TestBridge::TextPluginId());
    EXPECT_EQ (dynamic_cast<const TornavellLib_PluginCache::TornavellData&> (aText).myFileExtensions,
               QStringList (QStringLiteral ("*.ttxt")));
    EXPECT_EQ (aCache.myObjectData.value (TestBridge::MesherId())->myKind, 1);

    // A rescan adds nothing twice and keeps the registered objects.
    const auto anObject = aCache.myObjects.value (TestBridge::TextImporterId());
    // A copy by value, so changes the rescan makes to the cache's own list cannot show up in it.
    // The object pointer above is held for a similar reason: while it is alive, a newly created
    // object cannot have the same address and pass as the old one.
    const QList<QUuid> anImporters = aCache.myImporters;
    aCache.LookupPlugins (TornavellTest::PluginsDir(), ListOfSettingsType(), true);
    EXPECT_EQ (aCache.myImporters, anImporters);
    EXPECT_EQ (aCache.myObjects.value (TestBridge::TextImporterId()), anObject);
}

TEST (TornavellLib_PluginCacheTest, FindGUIDMatchesTheEndOfTheNameIgnoringCase)
{
    TornavellLib_PluginCache aCache;
    aCache.LookupPlugins (TornavellTest::PluginsDir(), ListOfSettingsType(), true);
    // A null id means that nothing matched. "modelttxt" fails because the dot belongs to the
    // pattern "*.ttxt", and "model.ttxt.bak" because the match must reach the end of the name.
    const struct { const char* myName; QUuid myId; } THE_CASES[] = {
        { "model.ttxt", TestBridge::TextImporterId() },
        { "MODEL.TTXT", TestBridge::TextImporterId() },
        { "a.b.Ttxt", TestBridge::TextImporterId() },
        { "model.ttxt.bak", QUuid() },
        { "modelttxt", QUuid() },
        { "PART.XML", TornavellLib_PluginCacheTest_NativeImporter() },
        { "part.vnr", TornavellLib_PluginCacheTest_NativeImporter() },
        { "", QUuid() },
    };
    for (const auto& aCase : THE_CASES) {
        EXPECT_EQ (aCache.FindGUID (aCache.myImporters, QString::fromUtf8 (aCase.myName)), aCase.myId) << aCase.myName;
    }
    // Three ways to find nothing: no candidates, a candidate the cache has never heard of, and
    // candidates that are meshers and take no files. Each must give a null id.
    EXPECT_TRUE (aCache.FindGUID (QList<QUuid>(), QStringLiteral ("a.ttxt")).isNull());
    EXPECT_TRUE (aCache.FindGUID ({ QUuid::createUuid() }, QStringLiteral ("a.ttxt")).isNull());
    EXPECT_TRUE (aCache.FindGUID (aCache.myMeshers, QStringLiteral ("a.ttxt")).isNull());
    // The search covers the list passed in, so the image exporter is found through myOtherObjects
    // and not through the importers.
    EXPECT_EQ (aCache.FindGUID (aCache.myOtherObjects, QStringLiteral ("picture.TIMG")), TestBridge::OtherExporterId());

    // Patterns kept in the registry are matched the same way.
    auto aData = std::make_shared<TornavellLib_PluginCache::TornavellData>();
    aData->myFileExtensions = QStringList ({ QStringLiteral ("*.stp"), QStringLiteral ("*.step") });
    const QUuid aStep = QUuid::createUuid();
    // This id has data but no live object, so a match can come just from the stored patterns. The
    // map shares aData with the test, which lets the patterns be replaced further down without
    // inserting the entry again.
    aCache.myObjectData.insert (aStep, aData);
    EXPECT_EQ (aCache.FindGUID ({ aStep }, QStringLiteral ("PART.STP")), aStep);
    EXPECT_EQ (aCache.FindGUID ({ aStep }, QStringLiteral ("model.STEP")), aStep);
    EXPECT_TRUE (aCache.FindGUID ({ aStep }, QStringLiteral ("a.stp.bak")).isNull());
    EXPECT_TRUE (aCache.FindGUID ({ aStep }, QStringLiteral ("model.step.bak")).isNull());
    // The wildcard's "*" stays within one name, and a stored pattern with
    // wildcards in its tail is read as a wildcard too.
    EXPECT_TRUE (aCache.FindGUID ({ aStep }, QStringLiteral ("models/part.stp")).isNull());
    // "?" stands for one character, so "part.X_T" fits "*.x?t" with "_" in its place. "part.x?"
    // lacks the closing t. "part.[jp]t" ends in the very text of the second pattern, yet the
    // brackets stand for a single j or p, so a plain comparison of endings would wrongly accept
    // it.
    aData->myFileExtensions = QStringList ({ QStringLiteral ("*.x?t"), QStringLiteral ("*.[jp]t") });
    EXPECT_EQ (aCache.FindGUID ({ aStep }, QStringLiteral ("part.X_T")), aStep);
    EXPECT_EQ (aCache.FindGUID ({ aStep }, QStringLiteral ("part.pt")), aStep);
    EXPECT_TRUE (aCache.FindGUID ({ aStep }, QStringLiteral ("part.x?")).isNull());
    EXPECT_TRUE (aCache.FindGUID ({ aStep }, QStringLiteral ("part.[jp]t")).isNull());
}

TEST (TornavellLib_PluginCacheTest, ObjectsReadEverySettingsFileInOrder)
{
    QTemporaryDir aDir;
    ListOfSettingsType aList;
    // Both files set the same option and the later one must win. The null entry between them must
    // be skipped without ending the loop, or "first" would remain.
    aList.push_back (TornavellLib_PluginCacheTest_Header (aDir, QStringLiteral ("a.ini"), QStringLiteral ("first")));
    aList.push_back (nullptr);
    aList.push_back (TornavellLib_PluginCacheTest_Header (aDir, QStringLiteral ("b.ini"), QStringLiteral ("second")));
    TornavellLib_PluginCache aCache;
    aCache.LookupPlugins (TornavellTest::PluginsDir(), aList, true);
    EXPECT_EQ (TornavellLib_PluginCacheTest_HeaderOf (aCache.myObjects.value (TestBridge::TextExporterId())),
               QStringLiteral ("second"));

    // Later public settings reach the objects that exist; a group named in
    // upper case is another group.
    auto aLater = std::make_shared<QSettings> (aDir.path() + QStringLiteral ("/c.ini"), QSettings::IniFormat);
    // The upper-case group is not the object's own, so reading it must leave "second" in place.
    // The same settings object then gets the proper group as well, and the second read brings
    // "third".
    aLater->setValue (TestBridge::TextExporterId().toString().toUpper() + QStringLiteral ("/header"), QStringLiteral ("upper"));
    aCache.ReadPublicSettings (aLater);
    EXPECT_EQ (TornavellLib_PluginCacheTest_HeaderOf (aCache.myObjects.value (TestBridge::TextExporterId())),
               QStringLiteral ("second"));
    aLater->setValue (TestBridge::TextExporterId().toString() + QStringLiteral ("/header"), QStringLiteral ("third"));
    aCache.ReadPublicSettings (aLater);
    EXPECT_EQ (TornavellLib_PluginCacheTest_HeaderOf (aCache.myObjects.value (TestBridge::TextExporterId())),
               QStringLiteral ("third"));
}

TEST (TornavellLib_PluginCacheTest, KnownPluginsAreCreatedOnFirstRequest)
{
    QTemporaryDir aDir;
    // Scanner and cache share this one settings object, so the cache sees what was written without
    // waiting for the file to be saved.
    auto aRegistry = std::make_shared<QSettings> (aDir.path() + QStringLiteral ("/private.ini"), QSettings::IniFormat);
    {
        TornavellLib_PluginCache aScanner;
        aScanner.LookupPlugins (TornavellTest::PluginsDir(), ListOfSettingsType(), true);
        aScanner.WritePrivateSettings (aRegistry);
    }
    TornavellLib_PluginCache aCache;
    // The registry has to be read before the lookup. It makes the plug-ins known, and the unforced
    // lookup can then leave them uncreated; in the other order the cache would have nothing to go
    // by.
    aCache.ReadPrivateSettings (aRegistry);
    aCache.LookupPlugins (TornavellTest::PluginsDir(), ListOfSettingsType(), false);
    // Listed from the registry, not created.
    EXPECT_TRUE (aCache.myImporters.contains (TestBridge::TextImporterId()));
    EXPECT_FALSE (aCache.myObjects.contains (TestBridge::TextImporterId()));
    EXPECT_EQ (aCache.FindGUID (aCache.myImporters, QStringLiteral ("x.ttxt")), TestBridge::TextImporterId());
    // With false as the last argument PluginObject just reports what already exists, here null.
    // With true it loads the plug-in and keeps the object, so a second request returns the same
    // instance.
    EXPECT_FALSE (aCache.PluginObject (TestBridge::TextImporterId(), ListOfSettingsType(), false));

    const auto anObject = aCache.PluginObject (TestBridge::TextImporterId(), ListOfSettingsType(), true);
    ASSERT_TRUE (anObject);
    EXPECT_EQ (anObject->DisplayName(), QStringLiteral ("Test text"));
    EXPECT_EQ (aCache.PluginObject (TestBridge::TextImporterId(), ListOfSettingsType(), true), anObject);
    EXPECT_FALSE (aCache.PluginObject (QUuid::createUuid(), ListOfSettingsType(), true));
}

TEST (TornavellLib_PluginCacheTest, RegistryNamingAMissingOrForeignLibraryLoadsNothing)
{
    QTemporaryDir aDir;
    const QUuid anObjectId = QUuid::createUuid();
    const QUuid aPluginId  = QUuid::createUuid();
    // myIsRescan tells the two outcomes apart: a well-formed name is believed until loading fails,
    // while a malformed one is dropped on reading and asks for a new scan.
    const struct { const char* myLocation; bool myIsRescan; } THE_CASES[] = {
        { "GoneBridge", false },                  // removed since the registry was written
        { "../../lib/TornavellLib", true },       // a path: never loaded, the folder is scanned again
        { "/tmp/libEvilBridge.so", true },
        { "Text Bridge", true },
    };
    for (const auto& aCase : THE_CASES) {
        auto aRegistry = std::make_shared<QSettings> (aDir.path() + QStringLiteral ("/r.ini"), QSettings::IniFormat);
        // The cases share one file, so entries left by the previous case are removed first.
        aRegistry->clear();
        // The smallest registry that describes an importer: its id in the list of its kind, the
        // plug-in it belongs to, its patterns, and the location of that plug-in.
        aRegistry->setValue (QStringLiteral ("plugins/importers"), QStringList (anObjectId.toString()));
        aRegistry->setValue (anObjectId.toString() + QStringLiteral ("/plugin"), aPluginId.toString());
        aRegistry->setValue (anObjectId.toString() + QStringLiteral ("/file extensions"), QStringLiteral ("*.gone"));
        aRegistry->setValue (aPluginId.toString() + QStringLiteral ("/location"), QString::fromUtf8 (aCase.myLocation));

        TornavellLib_PluginCache aCache;
        aCache.ReadPrivateSettings (aRegistry);
        EXPECT_EQ (aCache.IsRescanNeeded(), aCase.myIsRescan) << aCase.myLocation;
        // A refused location must not be stored at all, since a later load would take its file
        // name from this map.
        EXPECT_EQ (aCache.myLocations.contains (aPluginId), !aCase.myIsRescan) << aCase.myLocation;
        aCache.LookupPlugins (TornavellTest::PluginsDir(), ListOfSettingsType(), false);
        EXPECT_FALSE (aCache.PluginObject (anObjectId, ListOfSettingsType(), true)) << aCase.myLocation;
        // A failed creation must not leave an empty entry behind that would count as an existing
        // object.
        EXPECT_FALSE (aCache.myObjects.contains (anObjectId));
    }
    // The name must end in "Bridge", which "STEP" does not, and "..Bridge" shows that the ending
    // alone is not enough.
    EXPECT_TRUE (TornavellLib_PluginCache::IsPluginBaseName (QStringLiteral ("STEPBridge")));
    EXPECT_FALSE (TornavellLib_PluginCache::IsPluginBaseName (QStringLiteral ("STEP")));
    EXPECT_FALSE (TornavellLib_PluginCache::IsPluginBaseName (QStringLiteral ("..Bridge")));
}
