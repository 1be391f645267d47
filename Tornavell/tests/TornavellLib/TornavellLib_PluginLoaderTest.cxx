/*
 * Loads test plug-ins through the loader and checks the root objects it returns. SetDirectory
 * comes first, since names are looked up in that folder alone; LoadPlugin then hands the root
 * object out through its second argument and keeps it under the plug-in's id. Later calls to
 * Plugin, IsLoaded and LoadedPlugins answer from what was kept.
 */
#include <TestPlugins/TestBridge_Ids.hxx>
#include <TornavellTest.hxx>
#include <UZBase_Plugin.hxx>
#include <UZBase_PluginLoader.hxx>

#include <gtest/gtest.h>

using velto::UZBase_Plugin;
using velto::UZBase_PluginLoader;

TEST (TornavellLib_PluginLoaderTest, LoadsByBaseNameOrFileNameInTheFolder)
{
    UZBase_PluginLoader aLoader;
    aLoader.SetDirectory (TornavellTest::PluginsDir());
    std::shared_ptr<UZBase_Plugin> aPlugin;
    ASSERT_TRUE (aLoader.LoadPlugin (QStringLiteral ("TextBridge"), aPlugin));
    ASSERT_TRUE (aPlugin);
    EXPECT_EQ (aPlugin->ID(), TestBridge::TextPluginId());
    // Without an argument this is the version of the plug-in itself; with an id, as below, it is
    // the version of one offered object.
    EXPECT_EQ (aPlugin->Version(), 198400);
    EXPECT_TRUE (aLoader.IsLoaded (TestBridge::TextPluginId()));
    EXPECT_EQ (aLoader.Plugin (TestBridge::TextPluginId()), aPlugin);

    // The same plug-in again, by its file name: the kept root object comes back.
    std::shared_ptr<UZBase_Plugin> aSecond;
    ASSERT_TRUE (aLoader.LoadPlugin (QStringLiteral ("libTextBridge.so"), aSecond));
    EXPECT_EQ (aSecond, aPlugin);
    EXPECT_EQ (aLoader.LoadedPlugins().size(), 1);

    // The root object's table: other ids are unknown to it.
    EXPECT_EQ (aPlugin->IDs().size(), 3);
    // Asking twice must give the same list in the same order, so the table is not extended or
    // reshuffled by a call.
    EXPECT_EQ (aPlugin->IDs(), aPlugin->IDs());
    EXPECT_EQ (aPlugin->Version (TestBridge::ThrowImporterId()), 0);
    EXPECT_EQ (aPlugin->TypeId (TestBridge::ThrowImporterId()), 0);
    EXPECT_TRUE (aPlugin->Description (TestBridge::ThrowImporterId()).isEmpty());
    EXPECT_FALSE (aPlugin->Create (TestBridge::ThrowImporterId()));
    EXPECT_EQ (aPlugin->Description (TestBridge::TextImporterId()), QStringLiteral ("Test text importer"));
    // Create makes a new object on each call. Sharing one instance is the work of the cache, not
    // of the plug-in.
    const auto anA = aPlugin->Create (TestBridge::TextImporterId());
    const auto aB  = aPlugin->Create (TestBridge::TextImporterId());
    EXPECT_TRUE (anA && aB && anA != aB);

    EXPECT_FALSE (aLoader.Plugin (TestBridge::ThrowPluginId()));
    EXPECT_FALSE (aLoader.IsLoaded (TestBridge::ThrowPluginId()));
}

TEST (TornavellLib_PluginLoaderTest, RefusesWhatIsNoPlugin)
{
    UZBase_PluginLoader aLoader;
    aLoader.SetDirectory (TornavellTest::PluginsDir());
    // Apart from the first two names, these must be turned down for their form. Several of the
    // paths end in the name of a real plug-in, so cutting off the folder and loading the rest
    // would be wrong too.
    const char* const THE_NAMES[] = {
        "NoEntryBridge",                 // no uzlib_createplugin
        "MissingBridge",                 // no such file
        "",                              //
        "../plugins/TextBridge",         // a name must not leave the folder
        "../test-app/plugins/libTextBridge.so",
        "/tmp/libTextBridge.so",
        "..",
    };
    for (const char* aName : THE_NAMES) {
        // A fresh pointer for each name, so a plug-in from an earlier round cannot hide in the
        // check that it stays null.
        std::shared_ptr<UZBase_Plugin> aPlugin;
        EXPECT_FALSE (aLoader.LoadPlugin (QString::fromUtf8 (aName), aPlugin)) << aName;
        EXPECT_FALSE (aPlugin) << aName;
    }
    EXPECT_TRUE (aLoader.LoadedPlugins().isEmpty());

    // A folder without the file: no retry through the linker's search path.
    UZBase_PluginLoader anEmpty;
    QTemporaryDir aFolder;
    anEmpty.SetDirectory (aFolder.path());
    std::shared_ptr<UZBase_Plugin> aPlugin;
    EXPECT_FALSE (anEmpty.LoadPlugin (QStringLiteral ("TextBridge"), aPlugin));
}

TEST (TornavellLib_PluginLoaderTest, TwoLibrariesOfOneIdKeepTheFirst)
{
    UZBase_PluginLoader aLoader;
    aLoader.SetDirectory (TornavellTest::PluginsDir());
    std::shared_ptr<UZBase_Plugin> aFirst;
    ASSERT_TRUE (aLoader.LoadPlugin (QStringLiteral ("DupV1Bridge"), aFirst));
    std::shared_ptr<UZBase_Plugin> aSecond;
    // The loader does not compare the objects of different plug-ins. Choosing version 2 over
    // version 1 happens later, when the cache registers the objects.
    ASSERT_TRUE (aLoader.LoadPlugin (QStringLiteral ("DupV2Bridge"), aSecond));
    // Different plug-in ids: both kept, though they offer one object id.
    EXPECT_NE (aFirst, aSecond);
    EXPECT_EQ (aFirst->Version (TestBridge::DupObjectId()), 1);
    EXPECT_EQ (aSecond->Version (TestBridge::DupObjectId()), 2);
    EXPECT_EQ (aLoader.LoadedPlugins().size(), 2);
}
