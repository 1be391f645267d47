// The desktop application's own settings: the group "common" of the
// private file and the display mesher's page values.

#include <TornavellGuiTest.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_RecentFileModel.hxx>
#include <TornavellGui_VisualizationSettingsItem.hxx>

#include <TornavellLib_Settings.hxx>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The reset before each test keeps the private settings written by one test from reaching the
// next. The two tests of the visualization item do not use this fixture, as they work on the
// settings object in memory.
class TornavellGui_SettingsTest : public ::testing::Test
{
protected:
    void SetUp() override { TornavellGuiTest::ResetUser(); }
};

// Gives one value of a recent file row as text, so that a URL can be compared with the plain path
// of the file. Other values come back as their string.
QString TornavellGuiSettings_Row (const velto::TornavellGui_Application& theApp, int theRow, int theRole)
{
    const QVariant aValue = theApp.RecentFileModel()->data (theApp.RecentFileModel()->index (theRow), theRole);
    // A plain string can be converted to a QUrl as well, so canConvert() alone does not tell them
    // apart. Without the check of the type a text with no file scheme would go through
    // toLocalFile() and come back empty.
    return aValue.canConvert<QUrl>() && aValue.userType() == QMetaType::QUrl ? aValue.toUrl().toLocalFile() : aValue.toString();
}

TEST_F (TornavellGui_SettingsTest, AFirstStartHasTheDefaults)
{
    velto::TornavellGui_Application anApp (96, 3);
    const QString anAppDir = QCoreApplication::applicationDirPath();
    // The last part of the program's folder is replaced: "/opt/app/bin" gives "/opt/app/models".
    // If there is no such folder, the home folder is expected instead.
    const QString aModels  = anAppDir.left (anAppDir.lastIndexOf (QLatin1Char ('/'))) + QStringLiteral ("/models");
    const QString anExpected = QFileInfo (aModels).isDir() ? aModels : QDir::homePath();
    EXPECT_EQ (anApp.ImportFolder(), anExpected);
    EXPECT_EQ (anApp.ExportFolder(), anExpected);
    // With nothing saved the filter indices are -1, which no saved index of a real filter can be
    // mistaken for.
    EXPECT_EQ (anApp.LastImportFilterIndex(), -1);
    EXPECT_EQ (anApp.LastExportFilterIndex(), -1);
    EXPECT_EQ (anApp.RecentFileModel()->rowCount(), 0);
}

TEST_F (TornavellGui_SettingsTest, CommonGroupRoundTrip)
{
    QTemporaryDir aDir;
    QStringList   aFiles;
    for (int anIndex = 0; anIndex < 12; ++anIndex) {
        // The files are really written, because a file that does not exist is dropped when the
        // list is read. The folder is declared outside the block below, so it outlives the first
        // application.
        aFiles.append (aDir.path() + QStringLiteral ("/file%1.stp").arg (anIndex));
        TornavellTest::WriteText (aFiles.last(), QStringLiteral ("x"));
    }
    {
        TornavellGuiTest::SetPrivate (QStringLiteral ("common/import dir"), aDir.path());
        TornavellGuiTest::SetPrivate (QStringLiteral ("common/last import index"), 2);
        TornavellGuiTest::SetPrivate (QStringLiteral ("common/last export index"), 1);
        // The three keys are set before this line, since the values are asked for right after
        // construction. The block ends the life of this application before the file is read again
        // and before a second one is built.
        velto::TornavellGui_Application anApp (96, 3);
        EXPECT_EQ (anApp.ImportFolder(), aDir.path());
        // The export folder defaults to the import folder.
        EXPECT_EQ (anApp.ExportFolder(), aDir.path());
        EXPECT_EQ (anApp.LastImportFilterIndex(), 2);
        EXPECT_EQ (anApp.LastExportFilterIndex(), 1);
        // Each file goes to row 0, so the last one added is the first row: file 11 is in row 0,
        // file 2 in row 9, and files 0 and 1 have been pushed out.
        for (const QString& aFile : aFiles) {
            anApp.RecentFileModel()->AddItem (QUrl::fromLocalFile (aFile), QUrl());
        }
        // As at shutdown: the library's keys (and the file's version) too.
        EXPECT_TRUE (anApp.SaveSettings());
    }
    QSettings aSettings (TornavellGuiTest::PrivateFile(), QSettings::IniFormat);
    // Twelve files added: ten rows written, the newest first.
    EXPECT_TRUE (aSettings.contains (QStringLiteral ("common/recent file 9")));
    EXPECT_FALSE (aSettings.contains (QStringLiteral ("common/recent file 10")));
    // The entry is stored as URL text, so it is parsed before it is compared with a path.
    EXPECT_EQ (QUrl (aSettings.value (QStringLiteral ("common/recent file 0")).toString()).toLocalFile(), aFiles.last());
    // A file that vanished is dropped when the list is read again.
    QFile::remove (aFiles.at (11));
    velto::TornavellGui_Application anApp (96, 3);
    // Of the ten saved files, 11 down to 2, the first is gone. Nine rows are left and file 10
    // moves up to row 0.
    EXPECT_EQ (anApp.RecentFileModel()->rowCount(), 9);
    EXPECT_EQ (TornavellGuiSettings_Row (anApp, 0, velto::TornavellGui_RecentFileModel::FileUrlRole), aFiles.at (10));
}

TEST_F (TornavellGui_SettingsTest, OldSettingsHoldPlainPathsAndPreviewsMustExist)
{
    QTemporaryDir aDir;
    const QString aFile    = aDir.path() + QStringLiteral ("/old.stp");
    // This file is never created, while old.stp is; the row must therefore load and its preview
    // must not.
    const QString aPreview = aDir.path() + QStringLiteral ("/123.png");
    TornavellTest::WriteText (aFile, QStringLiteral ("x"));
    {
        // The block matters: QSettings writes its changes out at the latest when it is destroyed,
        // and the application below has to find them in the file.
        QSettings aSettings (TornavellGuiTest::PrivateFile(), QSettings::IniFormat);
        aSettings.setValue (QStringLiteral ("version"), 201);
        // A bare path is stored here and not URL text as in the round trip above. Both forms must
        // lead to the same local file.
        aSettings.setValue (QStringLiteral ("common/recent file 0"), aFile);
        aSettings.setValue (QStringLiteral ("common/recent file preview 0"), QUrl::fromLocalFile (aPreview).toString());
    }
    velto::TornavellGui_Application anApp (96, 3);
    ASSERT_EQ (anApp.RecentFileModel()->rowCount(), 1);
    EXPECT_EQ (TornavellGuiSettings_Row (anApp, 0, velto::TornavellGui_RecentFileModel::FileUrlRole), aFile);
    // The preview file does not exist: no preview.
    EXPECT_TRUE (anApp.RecentFileModel()->data (anApp.RecentFileModel()->index (0),
                                                velto::TornavellGui_RecentFileModel::FilePreviewUrlRole).toUrl().isEmpty());
}

TEST (TornavellGui_VisualizationSettingsTest, RelativePrecisionAndItsSliderIndex)
{
    // Each power of ten has nine steps, so the value is (index % 9 + 1) * 10^(index / 9 - 4).
    // Index 12 gives 4 * 10^-3 = 0.004, and index 22 gives 5 * 10^-2 = 0.05. The last index is 26.
    const std::pair<int, double> THE_VALUES[] = { { 0, 0.0001 }, { 9, 0.001 }, { 18, 0.01 }, { 26, 0.09 }, { 12, 0.004 }, { 22, 0.05 } };
    for (const auto& aCase : THE_VALUES) {
        // Both directions are checked with the same pairs, so the index has to be found again from
        // the decimal value.
        EXPECT_NEAR (velto::TornavellGui_VisualizationSettingsItem::RelativePrecision (aCase.first), aCase.second, 1e-12);
        EXPECT_EQ (velto::TornavellGui_VisualizationSettingsItem::RelativePrecisionIndex (aCase.second), aCase.first);
    }
    // Past the last step the index stays on it; below the first there is none.
    const std::pair<double, int> THE_EDGES[] = { { 0.095, 26 }, { 0.5, 26 }, { 7., 26 }, { 0.00005, -1 }, { 0., -1 } };
    for (const auto& aCase : THE_EDGES) {
        EXPECT_EQ (velto::TornavellGui_VisualizationSettingsItem::RelativePrecisionIndex (aCase.first), aCase.second) << aCase.first;
    }
}

TEST (TornavellGui_VisualizationSettingsTest, PageAndSettingsRoundTrip)
{
    const std::shared_ptr<velto::TornavellLib_Settings>& aSettings = velto::TornavellLib_Settings::Instance();
    // The settings object is shared by the whole program, so a copy is kept and put back at the
    // end. The checks in between are EXPECTs, which go on after a failure; an ASSERT would leave
    // early and skip the restoring.
    const velto::TornavellLib_Settings                   aKept     = *aSettings;
    // A plain QObject serves as the page: setProperty() makes a dynamic property for a name that
    // is not declared, and property() reads it back.
    QObject                                              aPage;
    velto::TornavellGui_VisualizationSettingsItem        anItem (QStringLiteral ("Visualization"), nullptr, nullptr);
    aSettings->visualisationGranularity       = 3;
    aSettings->visualisationIsRelative        = true;
    aSettings->visualisationAbsolutePrecision = 2.5;
    aSettings->visualisationRelativePrecision = 0.05;
    aSettings->visualisationAngularPrecision  = M_PI / 4;
    aSettings->visualisationMergeTriangleSets = false;
    // Here reset() copies the settings to the page: 0.05 becomes index 22, and the angle goes from
    // radians to degrees, pi / 4 to 45.
    anItem.reset (&aPage);
    EXPECT_EQ (aPage.property ("relPrecisionIndex").toInt(), 22);
    EXPECT_NEAR (aPage.property ("angularPrecision").toDouble(), 45., 1e-9);
    EXPECT_EQ (aPage.property ("isMerge").toBool(), false);
    aPage.setProperty ("relPrecisionIndex", 12);
    aPage.setProperty ("angularPrecision", 20.);
    // The other way round, update() copies the page to the settings: index 12 becomes 0.004, and
    // 20 degrees become about 0.349 radians.
    anItem.update (&aPage);
    EXPECT_NEAR (aSettings->visualisationRelativePrecision, 0.004, 1e-12);
    EXPECT_NEAR (aSettings->visualisationAngularPrecision, 20. * M_PI / 180., 1e-12);
    // Both calls have to accept a null page.
    anItem.reset (nullptr);
    anItem.update (nullptr);
    *aSettings = aKept;
}

} // namespace
