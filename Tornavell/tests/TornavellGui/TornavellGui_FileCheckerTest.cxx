// The QML's file questions: importers by name, extensions, paths and moves.

#include <TornavellGuiTest.hxx>

#include <TornavellGui_FileChecker.hxx>

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The tests drive one checker object through the questions the QML asks: which dropped URLs an
// importer takes, how a typed name gets its extension, which paths can be written, and how a file
// is moved over another. The importer answers come from records placed in a shared cache, while
// the path and move checks work on real files in a temporary folder. After each move the files are
// read back through this helper, which returns the text <missing> when a file cannot be opened, so
// a lost file is not mistaken for an empty one.
QByteArray TornavellGuiFileChecker_Read (const QString& thePath)
{
    QFile aFile (thePath);
    return aFile.open (QIODevice::ReadOnly) ? aFile.readAll() : QByteArray ("<missing>");
}

} // namespace

TEST (TornavellGui_FileCheckerTest, DroppedFilesAndTheirImporters)
{
    TornavellGuiTest::CacheScope aScope;
    // Importers already in the cache could also match STEP or text files, so the list is emptied
    // before the two records go in.
    aScope.Cache()->myImporters.clear();
    aScope.AddRecord (QStringLiteral ("STEP first"), { QStringLiteral ("*.step"), QStringLiteral ("*.stp") }, true);
    // Both records claim *.step, so the importerName check below shows that the one added first
    // wins.
    aScope.AddRecord (QStringLiteral ("STEP second"), { QStringLiteral ("*.step") }, true);
    velto::TornavellGui_FileChecker aChecker;
    // The upper-case extension has to match the lower-case pattern *.step. Neither path is created
    // here, so the answer rests on the name alone.
    const QUrl aStep = QUrl::fromLocalFile (QStringLiteral ("/models/a.STEP"));
    const QUrl aText = QUrl::fromLocalFile (QStringLiteral ("/models/b.txt"));
    EXPECT_EQ (aChecker.acceptableImportUrls ({ aStep, aText }), QList<QUrl> ({ aStep }));
    // One acceptable file among several is enough for a yes; the list form above drops the text
    // file instead.
    EXPECT_TRUE (aChecker.hasAcceptableImportUrls ({ aStep, aText }));
    EXPECT_TRUE (aChecker.acceptableImportUrls ({ aText }).isEmpty());
    EXPECT_FALSE (aChecker.hasAcceptableImportUrls ({ aText }));
    // A web address is no file to import.
    EXPECT_FALSE (aChecker.hasAcceptableImportUrls ({ QUrl (QStringLiteral ("https://tornavell.example/a.step")) }));
    EXPECT_EQ (aChecker.importerName (QStringLiteral ("/x/y.step")), QStringLiteral ("STEP first"));
    EXPECT_TRUE (aChecker.importerName (QStringLiteral ("/x/y.txt")).isEmpty());

    // The index counts from 0 in the list *.stp, *.step. model.STP stays as it is at index 1,
    // because its ending already fits one of the patterns in another case. /data/model.igs at
    // index 1 loses its folder and its ending and becomes model.step; at index 5, past the end of
    // the list, it is left as plain model.
    const struct
    {
        const char* myName;
        int         myIndex;
        const char* myFixed;
    } THE_NAMES[] = { { "model.STP", 1, "model.STP" }, { "/data/model.igs", 1, "model.step" }, { "/data/model.igs", 5, "model" },
                      { "model", 0, "model.stp" } };
    for (const auto& aCase : THE_NAMES) {
        EXPECT_EQ (aChecker.fixExtention (QString::fromLatin1 (aCase.myName), { QStringLiteral ("*.stp"), QStringLiteral ("*.step") },
                                          aCase.myIndex),
                   QString::fromLatin1 (aCase.myFixed)) << aCase.myName << " " << aCase.myIndex;
    }
}

TEST (TornavellGui_FileCheckerTest, PathsAreCheckedWithoutCreatingAnything)
{
    QTemporaryDir aDir;
    velto::TornavellGui_FileChecker aChecker;
    // Two folder levels are missing, so a check that tried to create the path would leave the
    // first one behind for the next lines to find.
    const QString aMissing = aDir.path() + QStringLiteral ("/missing/sub/file.stp");
    EXPECT_FALSE (aChecker.isValidPath (aMissing));
    EXPECT_FALSE (QFileInfo::exists (aDir.path() + QStringLiteral ("/missing")));
    // The path may arrive as a URL in a QVariant or as a plain string. The file itself need not
    // exist, as long as its folder does and can be written.
    EXPECT_TRUE (aChecker.isValidPath (QVariant (QUrl::fromLocalFile (aDir.path() + QStringLiteral ("/new.stp")))));
    EXPECT_TRUE (aChecker.isValidPath (aDir.path() + QStringLiteral ("/new.stp")));
    EXPECT_FALSE (aChecker.isValidPath (QString()));
    const QString aLocked = aDir.path() + QStringLiteral ("/locked");
    QDir().mkpath (aLocked);
    // Without write permission the folder can be entered and listed, but no file can be created in
    // it.
    QFile::setPermissions (aLocked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Root is not held back by the permission bits, so the check would fail for that user and is
    // left out.
    if (::geteuid() != 0) {
        EXPECT_FALSE (aChecker.isValidPath (aLocked + QStringLiteral ("/file.stp")));
    }
    // Write permission comes back before aDir removes the tree at the end of the test, since
    // entries cannot be deleted from a folder without it.
    QFile::setPermissions (aLocked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    TornavellTest::WriteText (aDir.path() + QStringLiteral ("/there.stp"), QStringLiteral ("x"));
    // The URL is passed as text with its file scheme, and the next line passes the bare path; both
    // have to find the same file.
    EXPECT_TRUE (aChecker.exists (QUrl::fromLocalFile (aDir.path() + QStringLiteral ("/there.stp")).toString()));
    EXPECT_TRUE (aChecker.exists (aDir.path() + QStringLiteral ("/there.stp")));
    EXPECT_FALSE (aChecker.exists (aMissing));
    EXPECT_FALSE (aChecker.exists (QString()));
}

TEST (TornavellGui_FileCheckerTest, MovesKeepTheTargetUntilDone)
{
    QTemporaryDir aDir;
    velto::TornavellGui_FileChecker aChecker;
    auto aPath = [&aDir] (const char* theName) { return aDir.path() + QLatin1Char ('/') + QLatin1String (theName); };
    // Captures aPath by reference, which in turn refers to aDir, so both must stay alive as long
    // as this is called.
    auto anUrl = [&aPath] (const char* theName) { return QUrl::fromLocalFile (aPath (theName)); };

    // Over an existing file: the source replaces it.
    TornavellTest::WriteText (aPath ("a.stp"), QStringLiteral ("new"));
    // Different contents in the two files show which one survived the move.
    TornavellTest::WriteText (aPath ("b.stp"), QStringLiteral ("old"));
    EXPECT_TRUE (aChecker.moveTo (anUrl ("a.stp"), anUrl ("b.stp")));
    EXPECT_FALSE (QFileInfo::exists (aPath ("a.stp")));
    EXPECT_EQ (TornavellGuiFileChecker_Read (aPath ("b.stp")), QByteArray ("new"));

    // Onto itself: nothing changes, and the file stays.
    EXPECT_TRUE (aChecker.moveTo (anUrl ("b.stp"), anUrl ("b.stp")));
    // The two URLs differ as text but name the same file. Clearing the target first would delete
    // the source here, so the content is read again below.
    EXPECT_TRUE (aChecker.moveTo (anUrl ("b.stp"), QUrl::fromLocalFile (aDir.path() + QStringLiteral ("/./b.stp"))));
    EXPECT_EQ (TornavellGuiFileChecker_Read (aPath ("b.stp")), QByteArray ("new"));

    // A missing source, or a target folder that does not exist: false, and
    // both sides stay as they were.
    EXPECT_FALSE (aChecker.moveTo (anUrl ("none.stp"), anUrl ("b.stp")));
    // The old target must survive a failed move, so it cannot be removed before the source is
    // known to exist.
    EXPECT_EQ (TornavellGuiFileChecker_Read (aPath ("b.stp")), QByteArray ("new"));
    EXPECT_FALSE (aChecker.moveTo (anUrl ("b.stp"), anUrl ("no/such/c.stp")));
    EXPECT_EQ (TornavellGuiFileChecker_Read (aPath ("b.stp")), QByteArray ("new"));
    // A target that is a folder is not replaced.
    QDir().mkpath (aPath ("folder.stp/inner"));
    EXPECT_FALSE (aChecker.moveTo (anUrl ("b.stp"), anUrl ("folder.stp")));
    // Looking at the inner folder also catches a target that was deleted and made again empty.
    EXPECT_TRUE (QFileInfo (aPath ("folder.stp/inner")).isDir());
    EXPECT_EQ (TornavellGuiFileChecker_Read (aPath ("b.stp")), QByteArray ("new"));

    // A JT file takes the folder of its parts along, replacing one there.
    QDir().mkpath (aPath ("src/asm"));
    // This also creates dst, which the move needs, as a missing target folder makes it fail.
    QDir().mkpath (aPath ("dst/asm"));
    TornavellTest::WriteText (aPath ("src/asm.jt"), QStringLiteral ("jt"));
    // The parts folder carries the base name of the JT file: src/asm.jt goes with src/asm.
    TornavellTest::WriteText (aPath ("src/asm/part.jt"), QStringLiteral ("part"));
    TornavellTest::WriteText (aPath ("dst/asm/stale.jt"), QStringLiteral ("stale"));
    EXPECT_TRUE (aChecker.moveTo (anUrl ("src/asm.jt"), anUrl ("dst/asm.jt")));
    EXPECT_EQ (TornavellGuiFileChecker_Read (aPath ("dst/asm/part.jt")), QByteArray ("part"));
    // The old parts folder is replaced as a whole, not merged, so stale.jt must be gone.
    EXPECT_FALSE (QFileInfo::exists (aPath ("dst/asm/stale.jt")));
    EXPECT_FALSE (QFileInfo::exists (aPath ("src/asm")));
    // Onto itself the parts folder stays too.
    EXPECT_TRUE (aChecker.moveTo (anUrl ("dst/asm.jt"), anUrl ("dst/asm.jt")));
    EXPECT_EQ (TornavellGuiFileChecker_Read (aPath ("dst/asm/part.jt")), QByteArray ("part"));
}
