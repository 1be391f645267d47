/*
 * Checks how TornavellLib_Settings reads settings files of several versions, and how what it
 * writes reads back. Most tests build a small INI file from a list of keys, hand it to a fresh
 * settings object and compare the fields and the mesher parameters derived from them. The version
 * stored in a file decides which keys count for which mesher and whether a reader calls the file
 * old. The concurrent mode is the one state shared between tests: it lives in the process-wide
 * Base_Settings object, so a test that changes it has to put it back.
 */
#include <Base_Settings.hxx>
#include <TornavellLib_Settings.hxx>
#include <TornavellTest.hxx>

#include <gtest/gtest.h>

using velto::ModelAlgo_BRepMesherParameters;
using velto::TornavellLib_Settings;

namespace {

// The list only refers to its pairs and owns none of them, so it must not outlive the call or the
// object whose braces it was written in.
typedef std::initializer_list<std::pair<const char*, QVariant> > TornavellLib_SettingsTest_Keys;

//! A settings file holding the keys; "{mesher}" in a key names the
//! Visualization mesher's group.
std::shared_ptr<QSettings> TornavellLib_SettingsTest_File (const QTemporaryDir& theDir, TornavellLib_SettingsTest_Keys theKeys)
{
    // Counts over all calls, so two files made in the same folder get different names (f1.ini,
    // f2.ini) and no file starts with the keys of another.
    static int aCount = 0;
    auto aFile = std::make_shared<QSettings> (theDir.path() + QStringLiteral ("/f%1.ini").arg (++aCount), QSettings::IniFormat);
    for (const auto& aKey : theKeys) {
        QString aName = QString::fromUtf8 (aKey.first);
        // "{mesher}/granularity" becomes the group's name followed by "/granularity"; a key
        // without the marker passes unchanged.
        aName.replace (QStringLiteral ("{mesher}"), TornavellLib_Settings::MesherGroup());
        aFile->setValue (aName, aKey.second);
    }
    return aFile;
}

} // namespace

// Pins the values of an object that has read no file, then the step from the visualisation fields
// to mesher parameters.
TEST (TornavellLib_SettingsTest, DefaultsAndVisualisationMesher)
{
    TornavellLib_Settings aSettings;
    EXPECT_EQ (aSettings.settingsVersion, 213);
    // 4 is the value of Qt::MiddleButton.
    EXPECT_EQ (aSettings.viewerMouseButton, 4);
    EXPECT_EQ (aSettings.isCollectStatistic, -1);
    EXPECT_EQ (aSettings.BRepMesherParameters().GetGranularity(), ModelAlgo_BRepMesherParameters::Fine);
    EXPECT_DOUBLE_EQ (aSettings.visualisationAngularPrecision, 0.3490658503988659);
    // Compared with the clock of the run, so it is a bound and not an exact time: the default must
    // lie more than six days ahead.
    EXPECT_GT (aSettings.nextRateUsRequestTime, QDateTime::currentDateTime().addDays (6));
    // The second argument is the opposite of what is expected, so an answer that merely echoed it
    // would fail.
    EXPECT_TRUE (velto::Base_Settings::Default()->BoolValue (velto::Base_Settings::Common_ConcurrentMode, false));
    EXPECT_EQ (TornavellLib_Settings::MesherGroup(), QStringLiteral ("{0df7c632-9f1d-4b23-a51f-5d008368248c}"));

    // Granularity 3 is Custom, the one setting here under which the single precisions below are
    // expected to show in the parameters.
    aSettings.visualisationGranularity       = 3;
    aSettings.visualisationIsRelative        = false;
    // Becomes the chordal deflection because the relative flag is off.
    aSettings.visualisationAbsolutePrecision = 0.25;
    aSettings.visualisationAngularPrecision  = 0.5;
    aSettings.visualisationMergeTriangleSets = false;
    aSettings.triangulatorVersion            = 2;
    const ModelAlgo_BRepMesherParameters aParams = aSettings.VisualisationMesherParams();
    EXPECT_EQ (aParams.GetGranularity(), ModelAlgo_BRepMesherParameters::Custom);
    EXPECT_FALSE (aParams.IsRelativeChordalDeflection());
    EXPECT_DOUBLE_EQ (aParams.ChordalDeflection(), 0.25);
    EXPECT_DOUBLE_EQ (aParams.AngularDeflection(), 0.5);
    EXPECT_FALSE (aParams.MergeFaceSets());
    EXPECT_EQ (aParams.GetTriangulatorVersion(), ModelAlgo_BRepMesherParameters::V2);
    // The custom precisions are still in the fields, yet 0 must give the Coarse preset; the
    // parameters are built anew from the fields at each call.
    aSettings.visualisationGranularity = 0;
    EXPECT_EQ (aSettings.VisualisationMesherParams().GetGranularity(), ModelAlgo_BRepMesherParameters::Coarse);
}

// Follows the version limits through the public file. Files up to 211, and those without a
// version, are reported as old; 212 and 213 are not. Granularities are compared as numbers: 0
// Coarse, 1 Medium, 2 Fine.
TEST (TornavellLib_SettingsTest, PublicGenerations)
{
    QTemporaryDir aDir;
    struct Case
    {
        const char*                    myName;
        TornavellLib_SettingsTest_Keys myKeys;
        // What ReadPublicSettings must return: true for a file of an older generation.
        bool                           myIsOld;
        int                            myTriangulator;
        // Comes from "triangulation/granularity" unless the mesher's own group has a value: with 0
        // in the first and 1 in the second, 1 is expected.
        int                            myVisualGranularity;
        // Before 206 this comes from "common/brepgranularity", and "triangulation/granularity"
        // leaves it at Fine (2). In a 206 file "triangulation/granularity" sets it, even where the
        // mesher group overrides the visualisation value.
        int                            myBRepGranularity;
    };
    const Case THE_CASES[] = {
        { "empty", {}, true, 3, 2, 2 },
        { "205: triangulation is the Visualization mesher", { { "triangulation/granularity", 0 } }, true, 3, 0, 2 },
        { "205: brepgranularity", { { "common/settings version", 205 }, { "common/brepgranularity", 1 } }, true, 3, 2, 1 },
        { "206: triangulation is the display mesher", { { "common/version", 206 }, { "triangulation/granularity", 0 } }, true, 3, 0, 0 },
        { "206: the mesher group wins", { { "common/version", 206 }, { "triangulation/granularity", 0 }, { "{mesher}/granularity", 1 } }, true, 3, 1, 0 },
        { "208: older than 211 gets triangulator 3", { { "common/version", 208 }, { "{mesher}/triangulatorversion", 1 } }, true, 3, 2, 2 },
        { "209", { { "common/version", 209 }, { "{mesher}/triangulatorversion", 2 }, { "common/highlightenabled", true } }, true, 3, 2, 2 },
        { "211 keeps its triangulator", { { "common/version", 211 }, { "{mesher}/triangulatorversion", 1 } }, true, 1, 2, 2 },
        { "212", { { "common/version", 212 }, { "{mesher}/triangulatorversion", 2 } }, false, 2, 2, 2 },
        // Without the key, newer files keep the triangulator the member had.
        { "213", { { "common/version", 213 } }, false, 1, 2, 2 },
        // The number is kept as read, but it sets no mesher preset.
        { "a granularity naming no preset", { { "common/version", 212 }, { "triangulation/granularity", 7 } }, false, 1, 7, 2 },
    };
    for (const Case& aCase : THE_CASES) {
        // A new object for each case, so that nothing read for one case shows up in the next.
        TornavellLib_Settings aSettings;
        // Set before reading to tell a kept value from an assigned one: the 213 file has no such
        // key and leaves 1, while files older than 211 end with 3, even the 209 file that stores
        // 2.
        aSettings.triangulatorVersion = 1;
        EXPECT_EQ (aSettings.ReadPublicSettings (TornavellLib_SettingsTest_File (aDir, aCase.myKeys)), aCase.myIsOld) << aCase.myName;
        EXPECT_EQ (aSettings.triangulatorVersion, aCase.myTriangulator) << aCase.myName;
        // The one triangulator field serves the BRep mesher as well, so both must agree after
        // reading.
        EXPECT_EQ (aSettings.BRepMesherParameters().GetTriangulatorVersion(), aCase.myTriangulator) << aCase.myName;
        EXPECT_EQ (aSettings.visualisationGranularity, aCase.myVisualGranularity) << aCase.myName;
        EXPECT_EQ (aSettings.BRepMesherParameters().GetGranularity(), aCase.myBRepGranularity) << aCase.myName;
    }
}

// Gives each item of a 206 file a value of its own and checks where it lands, then how the file
// version is found.
TEST (TornavellLib_SettingsTest, PublicItemsOfEachGeneration)
{
    // Declared before the settings files, so it is destroyed after them: QSettings may still write
    // its file when it is destroyed, and the folder has to exist then.
    QTemporaryDir aDir;
    TornavellLib_Settings aSettings;
    aSettings.ReadPublicSettings (TornavellLib_SettingsTest_File (
        aDir, { { "common/version", 206 },
                { "triangulation/granularity", 3 },
                { "triangulation/isrelative", false },
                { "triangulation/absprecision", 0.5 },
                { "triangulation/precision", 0.01 },
                { "triangulation/angularprecision", 0.25 },
                { "triangulation/ismergetrianglesets", false },
                { "{mesher}/absprecision", 2.5 },
                { "common/ghosthidden", false },
                { "common/lengthunitsmeasure", 3 },
                { "common/highlightenabled", true }, // newer readers read what they find
                { "common/delayeddisplayenabled", true },
                { "common/viewermousebutton", QStringLiteral ("not a number") } }));
    const ModelAlgo_BRepMesherParameters aParams = aSettings.BRepMesherParameters();
    EXPECT_EQ (aParams.GetGranularity(), ModelAlgo_BRepMesherParameters::Custom);
    EXPECT_FALSE (aParams.IsRelativeChordalDeflection());
    // The file holds both 0.5 (absolute) and 0.01 (relative); "isrelative" is false, so the
    // absolute one is taken.
    EXPECT_DOUBLE_EQ (aParams.ChordalDeflection(), 0.5);
    EXPECT_DOUBLE_EQ (aParams.AngularDeflection(), 0.25);
    EXPECT_FALSE (aParams.MergeFaceSets());
    // The mesher group's 2.5 reaches only the visualisation field; the BRep parameters above keep
    // the 0.5 of "triangulation".
    EXPECT_DOUBLE_EQ (aSettings.visualisationAbsolutePrecision, 2.5);
    EXPECT_FALSE (aSettings.ghostHidden);
    EXPECT_EQ (aSettings.lengthUnitsMeasure, 3);
    EXPECT_TRUE (aSettings.highlightEnabled);
    EXPECT_TRUE (aSettings.delayedDisplayEnabled);
    EXPECT_EQ (aSettings.viewerMouseButton, 0); // a value that does not convert stores 0
    // Three outcomes to keep apart: a version that is no number gives 0, no version at all gives
    // -1, and the older key "settings version" is used where "version" is missing.
    EXPECT_EQ (TornavellLib_Settings::SettingsFileVersion (TornavellLib_SettingsTest_File (aDir, { { "common/version", QStringLiteral ("abc") } })), 0);
    EXPECT_EQ (TornavellLib_Settings::SettingsFileVersion (TornavellLib_SettingsTest_File (aDir, {})), -1);
    EXPECT_EQ (TornavellLib_Settings::SettingsFileVersion (TornavellLib_SettingsTest_File (aDir, { { "common/settings version", 205 } })), 205);
}

// The button the view is given: the left or the middle as stored (the two
// the Settings page offers), the middle, the default the page then shows,
// for anything else a damaged file holds, with which no drag would move the
// view.
TEST (TornavellLib_SettingsTest, ViewerMouseButtonIsTheLeftOrTheMiddle)
{
    struct Case
    {
        int myStored;
        int myGiven;
    };
    // Left and middle together are 1 | 4 = 5, which equals neither single button, so the middle is
    // given. The test compares whole values, not bits.
    for (const Case& aCase : { Case { Qt::LeftButton, Qt::LeftButton }, Case { Qt::MiddleButton, Qt::MiddleButton }, Case { 0, Qt::MiddleButton },
                               Case { Qt::RightButton, Qt::MiddleButton }, Case { Qt::LeftButton | Qt::MiddleButton, Qt::MiddleButton } }) {
        TornavellLib_Settings aSettings;
        // The field keeps the raw number; only the ViewerMouseButton() call replaces it.
        aSettings.viewerMouseButton = aCase.myStored;
        EXPECT_EQ (aSettings.ViewerMouseButton(), aCase.myGiven) << "stored " << aCase.myStored;
    }
}

TEST (TornavellLib_SettingsTest, A205FileAsTheUserHasIt)
{
    // Written as an older program wrote it: the mesher then lived under
    // "triangulation" and the version under "settings version".
    QTemporaryDir aDir;
    const QString aPath = aDir.path() + QStringLiteral ("/old public.ini");
    // QSettings writes the space of a key as %20 in an INI file, so this line is read as
    // "common/settings version". The values arrive as text here and have to be converted.
    ASSERT_TRUE (TornavellTest::WriteText (aPath, QStringLiteral ("[common]\n"
                                                                  "settings%20version=205\n"
                                                                  "viewermousebutton=2\n"
                                                                  "brepgranularity=0\n"
                                                                  "[triangulation]\n"
                                                                  "granularity=1\n"
                                                                  "precision=0.02\n"
                                                                  "isrelative=false\n")));
    TornavellLib_Settings aSettings;
    EXPECT_TRUE (aSettings.ReadPublicSettings (std::make_shared<QSettings> (aPath, QSettings::IniFormat)));
    // 2 is the right button: reading stores it as it is, without the replacement
    // ViewerMouseButton() makes.
    EXPECT_EQ (aSettings.viewerMouseButton, 2);
    // In a 205 file the two granularities are separate: "brepgranularity" 0 gives Coarse here, and
    // "triangulation/granularity" 1 goes to the visualisation mesher.
    EXPECT_EQ (aSettings.BRepMesherParameters().GetGranularity(), ModelAlgo_BRepMesherParameters::Coarse);
    EXPECT_EQ (aSettings.visualisationGranularity, 1);
    EXPECT_DOUBLE_EQ (aSettings.visualisationRelativePrecision, 0.02);
    EXPECT_FALSE (aSettings.visualisationIsRelative);
}

// One object writes a public and a private file, and a second, fresh one reads both, so each value
// compared at the end has to pass through the files.
TEST (TornavellLib_SettingsTest, WrittenFilesReadBackAsCurrent)
{
    QTemporaryDir aDir;
    TornavellLib_Settings aWriter;
    aWriter.ghostHidden                    = false;
    aWriter.highlightEnabled               = true;
    aWriter.delayedDisplayEnabled          = true;
    aWriter.lengthUnitsMeasure             = 4;
    aWriter.angleUnitsMeasure              = 1;
    aWriter.viewerMouseButton              = 2;
    aWriter.triangulatorVersion            = 2;
    aWriter.visualisationGranularity       = 3;
    aWriter.visualisationAbsolutePrecision = 0.75;
    aWriter.visualisationRelativePrecision = 0.008;
    aWriter.visualisationIsRelative        = false;
    aWriter.visualisationAngularPrecision  = 0.4;
    aWriter.visualisationMergeTriangleSets = false;
    // Medium here against Custom (3) for the visualisation mesher, so a mix-up of the two meshers'
    // keys would show.
    aWriter.SetBRepMesherParameters (ModelAlgo_BRepMesherParameters (ModelAlgo_BRepMesherParameters::Medium));
    aWriter.numOfImports          = 12;
    aWriter.isCollectStatistic    = 1;
    aWriter.isFirstShowing        = true;
    aWriter.poly2BRepPopupShow    = false;
    aWriter.nextRateUsRequestTime = QDateTime (QDate (2030, 1, 2), QTime (3, 4, 5));

    // A file without a version loses its old mesher keys first.
    const auto aPublic = TornavellLib_SettingsTest_File (aDir, { { "common/brepgranularity", 1 }, { "triangulation/precision", 0.3 } });
    aWriter.WritePublicSettings (aPublic);
    EXPECT_FALSE (aPublic->contains (QStringLiteral ("common/brepgranularity")));
    EXPECT_FALSE (aPublic->contains (QStringLiteral ("triangulation/precision")));
    EXPECT_EQ (aPublic->value (TornavellLib_Settings::MesherGroup() + QStringLiteral ("/displayname")).toString(),
               QStringLiteral ("Visualization mesher"));
    // Starts with the older version key, which must be gone after writing.
    const auto aPrivate = TornavellLib_SettingsTest_File (aDir, { { "common/settings version", 205 } });
    aWriter.WritePrivateSettings (aPrivate);
    EXPECT_FALSE (aPrivate->contains (QStringLiteral ("common/settings version")));
    // Puts pending changes on disk before the same paths are opened through new QSettings objects.
    aPublic->sync();
    aPrivate->sync();

    TornavellLib_Settings aReader;
    // False means not old: writing must have left a version that the reader takes as current,
    // although this file began without one.
    EXPECT_FALSE (aReader.ReadPublicSettings (std::make_shared<QSettings> (aPublic->fileName(), QSettings::IniFormat)));
    EXPECT_FALSE (aReader.ReadPrivateSettings (std::make_shared<QSettings> (aPrivate->fileName(), QSettings::IniFormat)));
    EXPECT_EQ (aReader.ghostHidden, false);
    EXPECT_EQ (aReader.highlightEnabled, true);
    EXPECT_EQ (aReader.delayedDisplayEnabled, true);
    EXPECT_EQ (aReader.lengthUnitsMeasure, 4);
    EXPECT_EQ (aReader.angleUnitsMeasure, 1);
    EXPECT_EQ (aReader.viewerMouseButton, 2);
    EXPECT_EQ (aReader.triangulatorVersion, 2);
    EXPECT_EQ (aReader.visualisationGranularity, 3);
    EXPECT_DOUBLE_EQ (aReader.visualisationAbsolutePrecision, 0.75);
    EXPECT_DOUBLE_EQ (aReader.visualisationRelativePrecision, 0.008);
    EXPECT_FALSE (aReader.visualisationIsRelative);
    EXPECT_DOUBLE_EQ (aReader.visualisationAngularPrecision, 0.4);
    EXPECT_FALSE (aReader.visualisationMergeTriangleSets);
    EXPECT_EQ (aReader.BRepMesherParameters().GetGranularity(), ModelAlgo_BRepMesherParameters::Medium);
    EXPECT_EQ (aReader.numOfImports, 12);
    EXPECT_EQ (aReader.isCollectStatistic, 1);
    EXPECT_TRUE (aReader.isFirstShowing);
    EXPECT_FALSE (aReader.poly2BRepPopupShow);
    EXPECT_EQ (aReader.nextRateUsRequestTime, QDateTime (QDate (2030, 1, 2), QTime (3, 4, 5)));
}

// Each block takes a private file of another age: 199 or no version is discarded, 201 is still
// read with its BRep granularity, and 206 is read without it. All of them are reported as old.
TEST (TornavellLib_SettingsTest, PrivateGenerations)
{
    QTemporaryDir aDir;
    {
        // Too old: emptied, unless the caller may not write it.
        const auto aFile = TornavellLib_SettingsTest_File (aDir, { { "common/settings version", 199 }, { "common/numofimports", 5 } });
        TornavellLib_Settings aSettings;
        // With false the file keeps its keys, but its values are not taken either: the count stays
        // 0, not 5. This call has to come before the next one, which empties the file.
        EXPECT_TRUE (aSettings.ReadPrivateSettings (aFile, false));
        EXPECT_TRUE (aFile->contains (QStringLiteral ("common/numofimports")));
        EXPECT_EQ (aSettings.numOfImports, 0);
        EXPECT_TRUE (aSettings.ReadPrivateSettings (aFile));
        EXPECT_TRUE (aFile->allKeys().isEmpty());
    }
    {
        const auto aFile = TornavellLib_SettingsTest_File (aDir, { { "common/numofimports", 5 } });
        TornavellLib_Settings aSettings;
        EXPECT_TRUE (aSettings.ReadPrivateSettings (aFile)); // no version at all
        EXPECT_TRUE (aFile->allKeys().isEmpty());
    }
    {
        const auto aFile = TornavellLib_SettingsTest_File (
            aDir, { { "common/settings version", 201 }, { "common/brepgranularity", 1 }, { "common/numofimports", 5 } });
        TornavellLib_Settings aSettings;
        EXPECT_TRUE (aSettings.ReadPrivateSettings (aFile));
        EXPECT_EQ (aSettings.BRepMesherParameters().GetGranularity(), ModelAlgo_BRepMesherParameters::Medium);
        EXPECT_EQ (aSettings.numOfImports, 5);
    }
    {
        const auto aFile = TornavellLib_SettingsTest_File (
            aDir, { { "common/version", 206 }, { "common/brepgranularity", 1 }, { "common/poly2breppopupshow", false } });
        TornavellLib_Settings aSettings;
        EXPECT_TRUE (aSettings.ReadPrivateSettings (aFile));
        // The file says 1 (Medium), but from a private file of version 206 the key is ignored and
        // the default Fine stays.
        EXPECT_EQ (aSettings.BRepMesherParameters().GetGranularity(), ModelAlgo_BRepMesherParameters::Fine);
        EXPECT_FALSE (aSettings.poly2BRepPopupShow);
    }
}

TEST (TornavellLib_SettingsTest, ConcurrencyOfTheOldestGeneration)
{
    QTemporaryDir aDir;
    // The process-wide settings, the same object the first test looks at, not a copy for this
    // test.
    const std::shared_ptr<velto::Base_Settings>& aCore = velto::Base_Settings::Default();
    TornavellLib_Settings aSettings;
    // Reading the public file changes the shared mode, not just aSettings.
    aSettings.ReadPublicSettings (TornavellLib_SettingsTest_File (aDir, { { "common/concurrent", false } }));
    EXPECT_FALSE (aCore->BoolValue (velto::Base_Settings::Common_ConcurrentMode, true));
    const auto aFile = TornavellLib_SettingsTest_File (aDir, {});
    // Nothing was assigned to aSettings in between; the mode read above is what has to be written.
    aSettings.WritePublicSettings (aFile);
    EXPECT_FALSE (aFile->value (QStringLiteral ("common/concurrent")).toBool());
    // Puts back the mode that DefaultsAndVisualisationMesher expects, since tests in the same
    // process may run in another order or be repeated.
    aCore->SetValue (velto::Base_Settings::Common_ConcurrentMode, true);
}
