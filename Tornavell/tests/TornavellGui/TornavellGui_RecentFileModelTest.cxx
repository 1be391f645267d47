// The recent files with their previews.

#include <TornavellGuiTest.hxx>

#include <TornavellGui_Helper.hxx>
#include <TornavellGui_RecentFileModel.hxx>

#include <QAbstractItemModelTester>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test gets a new fixture object, and with it a model and a tester of its own. The members
// are destroyed in reverse order of declaration, so the tester goes before the model it watches;
// keep myModel declared first.
class TornavellGui_RecentFileModelTest : public ::testing::Test
{
protected:
    // Runs before each test body. The user data is reset before the model exists and before
    // Preview() writes a file, so no row and no preview of an earlier test can be met.
    void SetUp() override
    {
        TornavellGuiTest::ResetUser();
        myModel.reset (new velto::TornavellGui_RecentFileModel());
        // In Fatal mode an inconsistent signal or index ends the program through qFatal(). So the
        // model's calls in these tests are also checked against the item model contract, without
        // an EXPECT of their own.
        myTester.reset (new QAbstractItemModelTester (myModel.get(), QAbstractItemModelTester::FailureReportingMode::Fatal));
    }

    // Only a URL is made, no file: File (3) is "/models/file3.stp", which need not exist. The rows
    // added here are expected to stay all the same.
    QUrl File (int theIndex) const { return QUrl::fromLocalFile (QStringLiteral ("/models/file%1.stp").arg (theIndex)); }

    //! A preview file of the data folder, as the model names them.
    QUrl Preview (const QString& theName) const
    {
        // The path is joined in the same form that is later handed to IsPreviewFile(). A name the
        // model does not accept as a preview, such as "12a.png", would never be deleted, so the
        // tests that expect a deletion use digits.
        const QString aPath = velto::TornavellGui_Helper::GetPathToWritableFolder() + QLatin1Char ('/') + theName;
        // A real file is written because the tests judge a deletion by QFile::exists(). The image
        // format comes from the suffix of theName.
        QImage (4, 4, QImage::Format_RGB32).save (aPath);
        return QUrl::fromLocalFile (aPath);
    }

    // An invalid variant turns into an empty URL here, so an empty result can mean a row without a
    // preview or a row past the end. Check the row count first where the difference matters.
    QUrl Row (int theRow, int theRole) const { return myModel->data (myModel->index (theRow), theRole).toUrl(); }

    std::unique_ptr<velto::TornavellGui_RecentFileModel> myModel;
    std::unique_ptr<QAbstractItemModelTester>            myTester;
};

TEST_F (TornavellGui_RecentFileModelTest, RolesOfAFile)
{
    // The name holds a literal "%20". It must come back as "part%201.stp" and not decoded to "part
    // 1.stp", while the blank in the folder must survive too.
    myModel->AddItem (QUrl::fromLocalFile (QStringLiteral ("/models/a b/part%201.stp")), QUrl());
    EXPECT_EQ (myModel->data (myModel->index (0), velto::TornavellGui_RecentFileModel::FileNameRole).toString(),
               QStringLiteral ("part%201.stp"));
    EXPECT_EQ (myModel->data (myModel->index (0), velto::TornavellGui_RecentFileModel::FileFolderRole).toString(),
               QStringLiteral ("/models/a b/"));
    // The list has one row, so row 1 lies past its end and must give an invalid variant rather
    // than an empty text.
    EXPECT_FALSE (myModel->data (myModel->index (1), velto::TornavellGui_RecentFileModel::FileNameRole).isValid());
    // A role added to the model needs this number raised.
    EXPECT_EQ (myModel->roleNames().size(), 4);
}

TEST_F (TornavellGui_RecentFileModelTest, AnEleventhFilePushesTheOldestOutWithItsPreview)
{
    const QUrl anOldPreview = Preview (QStringLiteral ("11.png"));
    // File 0 is added first, so after the loop row 0 holds file 9 and row 9 holds file 0, the next
    // to go.
    myModel->AddItem (File (0), anOldPreview);
    for (int anIndex = 1; anIndex < 10; ++anIndex) {
        myModel->AddItem (File (anIndex), QUrl());
    }
    // The spy is made only now, so it counts the signals of the eleventh file and not those of the
    // ten before it.
    QSignalSpy aChanged (myModel.get(), &QAbstractItemModel::dataChanged);
    myModel->AddItem (File (10), QUrl());
    EXPECT_EQ (myModel->rowCount(), 10);
    // The list was full, so each file moves down by one: file 10 is in row 0, file 1 in row 9, and
    // file 0 is gone.
    EXPECT_EQ (Row (0, velto::TornavellGui_RecentFileModel::FileUrlRole), File (10));
    EXPECT_EQ (Row (9, velto::TornavellGui_RecentFileModel::FileUrlRole), File (1));
    // The shift of the whole full list is told by one signal, not by one for each row.
    EXPECT_EQ (aChanged.size(), 1);
    EXPECT_FALSE (QFile::exists (anOldPreview.toLocalFile()));
}

TEST_F (TornavellGui_RecentFileModelTest, AListedFileMovesFirstAndSwapsItsPreview)
{
    const QUrl anOld = Preview (QStringLiteral ("21.png"));
    const QUrl aNew  = Preview (QStringLiteral ("22@2x.png"));
    myModel->AddItem (File (0), anOld);
    // Three more files push file 0 down: the rows now hold files 3, 2, 1 and 0.
    for (int anIndex = 1; anIndex < 4; ++anIndex) {
        myModel->AddItem (File (anIndex), QUrl());
    }
    // Row 3 holds file 0.
    myModel->AddItem (File (0), aNew);
    EXPECT_EQ (Row (0, velto::TornavellGui_RecentFileModel::FileUrlRole), File (0));
    EXPECT_EQ (Row (0, velto::TornavellGui_RecentFileModel::FilePreviewUrlRole), aNew);
    // The old preview belongs to no row any more, so its file goes with the swap.
    EXPECT_FALSE (QFile::exists (anOld.toLocalFile()));
    // Already first: a preview given here changes nothing.
    const QUrl aThird = Preview (QStringLiteral ("23.png"));
    // File 0 is in row 0 by now, and for that row AddItem() leaves the preview alone: neither the
    // URL nor the file of aNew may change.
    myModel->AddItem (File (0), aThird);
    EXPECT_EQ (Row (0, velto::TornavellGui_RecentFileModel::FilePreviewUrlRole), aNew);
    EXPECT_TRUE (QFile::exists (aNew.toLocalFile()));
}

TEST_F (TornavellGui_RecentFileModelTest, UpdateClearsThenSetsThePreview)
{
    const QUrl aPreview = Preview (QStringLiteral ("31.png"));
    // After the three calls file 0 is in row 2, the row the checks below look at.
    myModel->AddItem (File (0), aPreview);
    myModel->AddItem (File (1), QUrl());
    myModel->AddItem (File (2), QUrl());
    QSignalSpy aChanged (myModel.get(), &QAbstractItemModel::dataChanged);
    // The row is emptied at once and filled later, so a view sees the URL change twice although
    // the new URL equals the old one.
    myModel->UpdateItem (File (0), aPreview);
    EXPECT_TRUE (Row (2, velto::TornavellGui_RecentFileModel::FilePreviewUrlRole).isEmpty());
    // The second signal comes only after the call has returned, so the test has to wait: one
    // signal for the clearing and one for the setting.
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aChanged.size() == 2; }, 2000));
    EXPECT_EQ (aChanged.at (0).at (0).toModelIndex().row(), 2);
    EXPECT_EQ (Row (2, velto::TornavellGui_RecentFileModel::FilePreviewUrlRole), aPreview);
    // The same preview: its file stays.
    EXPECT_TRUE (QFile::exists (aPreview.toLocalFile()));
    // An empty preview on a known file is expected to send no further signal by the time the call
    // returns, so the count stays at two.
    myModel->UpdateItem (File (0), QUrl());
    EXPECT_EQ (aChanged.size(), 2);
}

TEST_F (TornavellGui_RecentFileModelTest, OnlyPreviewFilesOfTheDataFolderAreDeleted)
{
    // The settings name the previews: an edited file may name anything.
    QTemporaryDir aDir;
    // Each of the two files breaks one condition only: this one has a valid preview name but the
    // wrong folder, and aNote has the right folder but not a preview name.
    const QString aVictim = aDir.path() + QStringLiteral ("/123.png");
    const QString aNote   = velto::TornavellGui_Helper::GetPathToWritableFolder() + QStringLiteral ("/news8.xml");
    QImage (4, 4, QImage::Format_RGB32).save (aVictim);
    TornavellTest::WriteText (aNote, QStringLiteral ("<rss/>"));
    myModel->AddItem (File (0), QUrl::fromLocalFile (aVictim));
    myModel->AddItem (File (1), QUrl::fromLocalFile (aNote));
    // File 1 is in front, so file 0 is in row 1 and its preview is really swapped. The next call
    // finds file 1 in row 1 for the same reason. In row 0 the new preview would be ignored and
    // nothing would be put to the test.
    myModel->AddItem (File (0), Preview (QStringLiteral ("41.png")));
    myModel->AddItem (File (1), Preview (QStringLiteral ("42.png")));
    EXPECT_TRUE (QFile::exists (aVictim));
    EXPECT_TRUE (QFile::exists (aNote));
    // Accepted are digits, optionally followed by "@", a digit and "x", then ".png". The refused
    // names lack the digits, mix in a letter, or have no digit after the "@".
    const std::pair<QString, bool> THE_NAMES[] = { { QStringLiteral ("123.png"), true },
                                                   { QStringLiteral ("123@2x.png"), true },
                                                   { QStringLiteral ("news8.xml"), false },
                                                   { QStringLiteral ("..png"), false },
                                                   { QStringLiteral ("12a.png"), false },
                                                   { QStringLiteral ("123@x.png"), false } };
    const QString aFolder = velto::TornavellGui_Helper::GetPathToWritableFolder();
    for (const auto& aCase : THE_NAMES) {
        // The two accepted names are not created in the data folder by this test, so the answer
        // has to come from the path and not from a file on disk.
        EXPECT_EQ (velto::TornavellGui_RecentFileModel::IsPreviewFile (aFolder + QLatin1Char ('/') + aCase.first), aCase.second)
            << aCase.first.toStdString();
    }
    EXPECT_FALSE (velto::TornavellGui_RecentFileModel::IsPreviewFile (aVictim));
}

TEST_F (TornavellGui_RecentFileModelTest, PreviewNamesFollowThePixelRatio)
{
    // The seed is fixed at 0, so the same URL gives the same number at each call. The decimal text
    // also fits the digits that IsPreviewFile() asks for.
    const QString aHash = QString::number (qHash (File (0), 0));
    EXPECT_EQ (velto::TornavellGui_RecentFileModel::PreviewFileName (File (0), 1.), aHash + QStringLiteral (".png"));
    // The ratio 1 adds no suffix, 1.5 gives "@2x", and 12 is held at "@9x", which keeps the suffix
    // at one digit.
    EXPECT_EQ (velto::TornavellGui_RecentFileModel::PreviewFileName (File (0), 1.5), aHash + QStringLiteral ("@2x.png"));
    EXPECT_EQ (velto::TornavellGui_RecentFileModel::PreviewFileName (File (0), 12.), aHash + QStringLiteral ("@9x.png"));
    myModel->AddItem (File (0), QUrl());
    // The row has to exist before its preview is added. The URL shows up later, hence the wait,
    // and it must then name a file that has been written.
    myModel->AddPreview (File (0), QImage (8, 8, QImage::Format_RGB32));
    EXPECT_TRUE (TornavellGuiTest::WaitFor (
        [&]() { return !Row (0, velto::TornavellGui_RecentFileModel::FilePreviewUrlRole).isEmpty(); }, 2000));
    EXPECT_TRUE (QFile::exists (Row (0, velto::TornavellGui_RecentFileModel::FilePreviewUrlRole).toLocalFile()));
}

} // namespace
