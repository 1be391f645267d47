// What the desktop program tells its user, seen in its window: the reader's
// own reasons for a failed or partial import, faces the display could not
// mesh, and the texts of its buttons, notifications and panels. The window
// is driven only by mouse clicks and keys at its items' places.

#include <TornavellGuiTest_Window.hxx>
#include <Velto/tests/common/VeltoTest_GL.hxx>
#include <Velto/tests/common/Base_TestChild.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Geom_Plane.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Face.hxx>

#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QDropEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>

namespace {

using TornavellGuiTest::Program;
using TornavellGuiTest::VisibleTexts;

//! The test's own folder for the files it writes.
QString DMT_Folder()
{
    const QString aFolder = QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR"));
    QDir().mkpath (aFolder);
    return aFolder;
}

//! theText written to a file of the test's folder; its path.
QString DMT_Write (const QString& theName, const QByteArray& theText)
{
    const QString aPath = DMT_Folder() + QLatin1Char ('/') + theName;
    QFile         aFile (aPath);
    if (aFile.open (QIODevice::WriteOnly | QIODevice::Truncate)) {
        aFile.write (theText);
    }
    return aPath;
}

//! A STEP file of the shared data with some records cut in half: the reader
//! reads the rest.
QByteArray DMT_Damaged (const QString& thePath)
{
    QFile aFile (thePath);
    if (!aFile.open (QIODevice::ReadOnly)) {
        return QByteArray();
    }
    QList<QByteArray> aLines = aFile.readAll().split ('\n');
    int               aCut   = 0;
    for (int i = 200; i < aLines.size() && aCut < 3; i += 50) {
        if (aLines[i].startsWith ('#') && !aLines[i].contains ("CARTESIAN_POINT")) {
            aLines[i].truncate (aLines[i].size() / 2);
            ++aCut;
        }
    }
    return aLines.join ('\n');
}

//! What the Notifications panel lists, the panel opened by its button and
//! closed again.
QStringList DMT_Notifications (Program& theProgram, const QString& theAwaited)
{
    QStringList aShown;
    if (!theProgram.Click (QStringLiteral ("navigationButton_notifications"))) {
        return aShown;
    }
    QQuickItem* aPanel = theProgram.Item (QStringLiteral ("notificationsPanel"));
    TornavellGuiTest::WaitFor ([&]() {
        aShown = VisibleTexts (aPanel);
        return aPanel && aPanel->isVisible() && aShown.join (QLatin1Char ('\n')).contains (theAwaited);
    });
    theProgram.Click (QStringLiteral ("navigationButton_notifications"));
    TornavellGuiTest::WaitFor ([&]() { return !aPanel->isVisible(); });
    return aShown;
}

} // namespace

//! One file the user imports and what the window must then tell.
struct DMT_Import
{
    const char* myName;    //!< of the file written
    const char* myWhat;    //!< what the file is
    const char* myMessage; //!< in the one message box; null: none opens
    const char* myNote;    //!< in the import's notification
    const char* myReason;  //!< the reader's words, in the notification; null:
                           //!< told by the message box alone
};

void PrintTo (const DMT_Import& theCase, std::ostream* theStream)
{
    *theStream << theCase.myWhat;
}

//! The file's bytes: the damaged one is made of a file of the shared data.
QByteArray DMT_Bytes (const DMT_Import& theCase)
{
    const QByteArray aWhat (theCase.myWhat);
    if (aWhat == "damaged") {
        return DMT_Damaged (TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp")));
    }
    if (aWhat == "not UTF-8") {
        // A product named in ISO 8859-1 bytes, as some writers do.
        QFile aFile (TornavellTest::DataPath (QStringLiteral ("step/screw.step")));
        return aFile.open (QIODevice::ReadOnly) ? aFile.readAll().replace ("'the product name'", "'Caf\xE9 cr\xE8me'") : QByteArray();
    }
    if (aWhat == "text between records") {
        // A line of words with no record number, closed as a record is.
        QFile aFile (TornavellTest::DataPath (QStringLiteral ("step/screw.step")));
        return aFile.open (QIODevice::ReadOnly)
                 ? aFile.readAll().replace ("#3 = MECHANICAL_CONTEXT", "From here on the file is broken ();\n#3 = MECHANICAL_CONTEXT")
                 : QByteArray();
    }
    return aWhat == "not STEP" ? QByteArray ("hello\nDATA;\n#1=X();\nENDSEC;\n") : QByteArray();
}

class TornavellGuiGL_DesktopMessagesImportTest : public ::testing::TestWithParam<DMT_Import>
{};

// An empty file, a file of words and a damaged file that was read in part:
// the one message the user sees, or the notification of the partial read,
// carries the reader's own words; none says the import completed as if all
// was well. Each in a program of its own.
TEST_P (TornavellGuiGL_DesktopMessagesImportTest, TellsTheReadersReasons)
{
    VELTO_REQUIRE_DISPLAY();
    const DMT_Import& aCase = GetParam();
    const QByteArray  aBytes = DMT_Bytes (aCase);
    ASSERT_TRUE (aBytes.isEmpty() == (QByteArray (aCase.myWhat) == "empty"));
    const QString aPath = DMT_Write (QLatin1String (aCase.myName), aBytes);
    Program aProgram;
    ASSERT_TRUE (aProgram.Start());
    ASSERT_TRUE (aProgram.CloseStartPage());
    TornavellGuiTest::MessageAnswerer aBoxes;
    ASSERT_TRUE (aProgram.Import (aPath));
    if (aCase.myMessage) {
        EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aBoxes.myTexts.isEmpty(); }, 60000)) << "the failure is told";
    }
    ASSERT_TRUE (aProgram.WaitIdle());
    QTest::qWait (500);
    if (aCase.myMessage) {
        ASSERT_EQ (aBoxes.myTexts.size(), 1) << aBoxes.myTexts.join (QStringLiteral (" | ")).toStdString();
        EXPECT_TRUE (aBoxes.myTexts.front().contains (QLatin1String (aCase.myMessage))) << aBoxes.myTexts.front().toStdString();
    } else {
        EXPECT_TRUE (aBoxes.myTexts.isEmpty()) << aBoxes.myTexts.join (QStringLiteral (" | ")).toStdString();
    }
    const QString aNotes = DMT_Notifications (aProgram, QLatin1String (aCase.myNote)).join (QLatin1Char ('\n'));
    EXPECT_TRUE (aNotes.contains (QLatin1String (aCase.myNote))) << aNotes.toStdString();
    if (aCase.myReason) {
        EXPECT_TRUE (aNotes.contains (QLatin1String (aCase.myReason))) << aNotes.toStdString();
    }
    EXPECT_FALSE (aNotes.contains (QStringLiteral ("Import completed."))) << aNotes.toStdString();
    ASSERT_TRUE (aProgram.WaitIdle());
    // The next path typed into the Import panel, as soon as it opens, is
    // the one imported: its file is the one the structure lists.
    const QString aGood = TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp"));
    const int     aTold = aBoxes.myTexts.size();
    ASSERT_TRUE (aProgram.ImportByKeys (aGood));
    ASSERT_TRUE (aProgram.WaitIdle());
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("navigationButton_structure")));
    QQuickItem* aTree = aProgram.Item (QStringLiteral ("structureTree"));
    ASSERT_TRUE (aTree);
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return VisibleTexts (aTree).contains (QStringLiteral ("as1-oc-214-mat.stp")); }, 60000))
        << VisibleTexts (aTree).join (QStringLiteral (" | ")).toStdString();
    EXPECT_EQ (aBoxes.myTexts.size(), aTold) << aBoxes.myTexts.join (QStringLiteral (" | ")).toStdString();
    ASSERT_TRUE (aProgram.WaitIdle());
    ASSERT_TRUE (aProgram.Quit()) << aBoxes.myTexts.join (QStringLiteral (" | ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P (
    Files, TornavellGuiGL_DesktopMessagesImportTest,
    ::testing::Values (DMT_Import { "x.step", "empty", "STEP: the file is empty", "Import failed.", nullptr },
                       DMT_Import { "words.stp", "not STEP", "does not begin with ISO-10303-21;", "Import failed.", nullptr },
                       // One of the records cut leaves a string open over
                       // the records after it, the others lose geometry the
                       // model needs, errors of the reader: its own words
                       // say which record is damaged.
                       DMT_Import { "damaged.stp", "damaged", nullptr, "The file is damaged; what could be read is shown.",
                                    "Invalid file: the record #170, which does not parse, is left out" },
                       // Words with no record number are named by the
                       // record before them and their own words, not as
                       // an "entity: 0" of the file.
                       DMT_Import { "text.stp", "text between records", nullptr, "Imported with warnings.",
                                    "after the record #2: the text \"From here on the file is broken ()\" holds no record number" },
                       // The reader's warning quotes the name as it reads
                       // it (the reason is ISO 8859-1 here, as the file).
                       DMT_Import { "latin.stp", "not UTF-8", nullptr, "Imported with warnings.", "Caf\xE9 cr\xE8me" }),
    [] (const ::testing::TestParamInfo<DMT_Import>& theInfo) {
        std::string aName (theInfo.param.myWhat);
        aName.erase (std::remove_if (aName.begin(), aName.end(), [] (char theChar) { return !std::isalnum (static_cast<unsigned char> (theChar)); }),
                     aName.end());
        return aName;
    });

// A DXF file of the shared data imported through the Import panel: the
// desktop reads no DXF, as the converter reads none. It is refused in the
// converter's words, by an error box as every failed import is, and the
// notification says the same (it said only "Unrecognized file extension
// (.dxf)", in a notice). A file the program knows nothing of keeps its
// notice; the next file imported is read.
TEST (TornavellGuiGL_DesktopMessagesTest, DxfFileIsRefusedInTheConvertersWords)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aDxf = TornavellTest::DataPath (QStringLiteral ("dxf/3dface.dxf"));
    if (!QFileInfo::exists (aDxf)) {
        GTEST_SKIP() << "no shared test data";
    }
    const QString aReason = QStringLiteral ("DXF files are not read by the converter; it writes DXF only");
    Program       aProgram;
    ASSERT_TRUE (aProgram.Start());
    ASSERT_TRUE (aProgram.CloseStartPage());
    TornavellGuiTest::MessageAnswerer aBoxes;
    ASSERT_TRUE (aProgram.Import (aDxf));
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aBoxes.myTexts.isEmpty(); }, 30000)) << "the refusal has its box";
    ASSERT_TRUE (aProgram.WaitIdle());
    QTest::qWait (500);
    EXPECT_EQ (aBoxes.myTexts.join (QStringLiteral (" | ")).toStdString(), "3dface.dxf: " + aReason.toStdString());
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("navigationButton_notifications")));
    QQuickItem* aPanel = aProgram.Item (QStringLiteral ("notificationsPanel"));
    ASSERT_TRUE (aPanel);
    QStringList aShown;
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        aShown = VisibleTexts (aPanel);
        return aPanel->isVisible() && aShown.contains (aReason);
    })) << aShown.join (QStringLiteral (" | ")).toStdString();
    EXPECT_FALSE (aShown.join (QLatin1Char ('\n')).contains (QStringLiteral ("Unrecognized file extension"))) << aShown.join (QStringLiteral (" | ")).toStdString();
    aProgram.WaitSettled (QStringLiteral ("notificationsPanel"));
    aProgram.WaitDrawn();
    aProgram.GrabScreen().save (DMT_Folder() + QStringLiteral ("/DxfFileIsRefusedInTheConvertersWords.png"));
    aProgram.Click (QStringLiteral ("navigationButton_notifications"));
    TornavellGuiTest::WaitFor ([&]() { return !aPanel->isVisible(); });

    // A file of no known format: its notice, and no box.
    ASSERT_TRUE (aProgram.Import (DMT_Write (QStringLiteral ("model.xyz"), QByteArray ("1 2 3\n"))));
    ASSERT_TRUE (aProgram.WaitIdle());
    QTest::qWait (500);
    EXPECT_EQ (aBoxes.myTexts.size(), 1) << aBoxes.myTexts.join (QStringLiteral (" | ")).toStdString();
    const QString aNotes = DMT_Notifications (aProgram, QStringLiteral ("Unrecognized file extension (.xyz)")).join (QLatin1Char ('\n'));
    EXPECT_TRUE (aNotes.contains (QStringLiteral ("Unrecognized file extension (.xyz)"))) << aNotes.toStdString();

    const QString aGood = TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp"));
    ASSERT_TRUE (aProgram.ImportByKeys (aGood));
    ASSERT_TRUE (aProgram.WaitIdle());
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("navigationButton_structure")));
    QQuickItem* aTree = aProgram.Item (QStringLiteral ("structureTree"));
    ASSERT_TRUE (aTree);
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return VisibleTexts (aTree).contains (QStringLiteral ("as1-oc-214-mat.stp")); }, 60000))
        << VisibleTexts (aTree).join (QStringLiteral (" | ")).toStdString();
    EXPECT_EQ (aBoxes.myTexts.size(), 1) << aBoxes.myTexts.join (QStringLiteral (" | ")).toStdString();
    ASSERT_TRUE (aProgram.WaitIdle());
    ASSERT_TRUE (aProgram.Quit());
}

// Imports in an 800 x 600 window, each notification read in the
// Notifications panel: the reader's reasons are in sight at once; a reader's
// list of what it left out (an IFC model's record types without a reader,
// and their counts) only once the notification's "Details" is clicked.
TEST (TornavellGuiGL_DesktopMessagesTest, ListsOfWhatWasLeftOutAreBehindDetails)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aDamaged = DMT_Write (QStringLiteral ("details-damaged.stp"),
                                        DMT_Damaged (TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp"))));
    const struct
    {
        const char* myWhat;
        QString     myFile;
        const char* myShown;  //!< in sight without a click
        const char* myHidden; //!< only behind "Details"; null: no details
    } aCases[] = {
        { "IFC model", TornavellTest::DataPath (QStringLiteral ("ifc/SmallModelIfc2x3.ifc")),
          "Records of types without an IFC2X3 reader are left out", "IFCCURVESTYLE (23)" },
        { "damaged STEP", aDamaged, "Invalid file: the record #170, which does not parse, is left out", nullptr },
    };
    for (const auto& aCase : aCases) {
        SCOPED_TRACE (aCase.myWhat);
        ASSERT_TRUE (QFileInfo::exists (aCase.myFile)) << aCase.myFile.toStdString();
        Program aProgram;
        ASSERT_TRUE (aProgram.Start ([]() { TornavellGuiTest::SetPrivate (QStringLiteral ("main window/size"), QSize (800, 600)); }));
        ASSERT_TRUE (aProgram.CloseStartPage());
        ASSERT_TRUE (aProgram.Import (aCase.myFile));
        ASSERT_TRUE (aProgram.WaitIdle (240000));
        // The panel's pages take no clicks while they fade into each other.
        ASSERT_TRUE (aProgram.OpenPanel (QStringLiteral ("notifications")));
        QQuickItem* aPanel = aProgram.Item (QStringLiteral ("notificationsPanel"));
        ASSERT_TRUE (aPanel);
        // The import's notification: the one that tells the reader's reason.
        QQuickItem* aNote = nullptr;
        EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
            aNote = nullptr;
            for (QQuickItem* anItem : TornavellGuiTest::NamedItems (aPanel, QStringLiteral ("notificationItem"))) {
                if (VisibleTexts (anItem).join (QLatin1Char ('\n')).contains (QLatin1String (aCase.myShown))) {
                    aNote = anItem;
                }
            }
            return aPanel->isVisible() && aNote && aNote->opacity() >= 1.;
        })) << VisibleTexts (aPanel).join (QStringLiteral (" | ")).toStdString();
        ASSERT_TRUE (aNote);
        const QString aShort = VisibleTexts (aNote).join (QLatin1Char ('\n'));
        const QList<QQuickItem*> aToggles = TornavellGuiTest::NamedItems (aNote, QStringLiteral ("notificationDetailsToggle"));
        if (!aCase.myHidden) {
            EXPECT_TRUE (aToggles.isEmpty()) << "details of " << aShort.toStdString();
            ASSERT_TRUE (aProgram.Quit());
            continue;
        }
        EXPECT_FALSE (aShort.contains (QLatin1String (aCase.myHidden))) << "shown before any click: " << aShort.toStdString();
        // A failed check closes the window before the next case: a program
        // left open would hang the test's end.
        const QRect aToggle = aToggles.size() == 1 ? Program::Rect (aToggles.front()) : QRect();
        if (aToggles.size() != 1 || !QRect (QPoint(), aProgram.Window()->size()).contains (aToggle.center())) {
            ADD_FAILURE() << aToggles.size() << " Details buttons, at " << aToggle.x() << ", " << aToggle.y() << "; " << aShort.toStdString();
            ASSERT_TRUE (aProgram.Quit());
            continue;
        }
        EXPECT_NE (TornavellGuiTest::TextItem (aToggles.front(), QStringLiteral ("Details")), nullptr) << aShort.toStdString();
        QTest::mouseMove (aProgram.Window(), aToggle.center());
        QTest::mouseClick (aProgram.Window(), Qt::LeftButton, Qt::NoModifier, aToggle.center());
        QString aFull;
        EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
            aFull = VisibleTexts (aNote).join (QLatin1Char ('\n'));
            return aFull.contains (QLatin1String (aCase.myHidden));
        })) << "after Details: " << aFull.toStdString();
        EXPECT_TRUE (aFull.contains (QLatin1String (aCase.myShown))) << aFull.toStdString();
        EXPECT_NE (TornavellGuiTest::TextItem (aToggles.front(), QStringLiteral ("Hide details")), nullptr) << aFull.toStdString();
        QTest::qWait (500);
        aProgram.GrabScreen().save (DMT_Folder() + QStringLiteral ("/DesktopMessages_details.png"));
        // The parts may still be made ready for display on a slow machine,
        // and a busy program asks before it quits.
        ASSERT_TRUE (aProgram.WaitIdle (240000));
        ASSERT_TRUE (aProgram.Quit());
    }
}

// The Information page's "Attributions" link clicked where the word is
// drawn: a page of the program lists the software of other parties it uses
// with their licences, with no web site to reach; Escape closes it, and so
// does the panel's close button.
TEST (TornavellGuiGL_DesktopMessagesTest, AttributionsLinkShowsTheListInTheProgram)
{
    VELTO_REQUIRE_DISPLAY();
    Program aProgram;
    ASSERT_TRUE (aProgram.Start());
    ASSERT_TRUE (aProgram.CloseStartPage());
    const struct
    {
        const char*           myWhat;
        std::function<void()> myClose;
    } aCases[] = {
        { "Escape", [&]() { QTest::keyClick (aProgram.Window(), Qt::Key_Escape); } },
        { "close button", [&]() { aProgram.Click (QStringLiteral ("floatingPanelClose")); } },
    };
    for (const auto& aCase : aCases) {
        SCOPED_TRACE (aCase.myWhat);
        ASSERT_TRUE (aProgram.OpenPanel (QStringLiteral ("information")));
        // The point of the label's text where the word links: the first
        // link of the text, the maker's site comes after it.
        QQuickItem* aLabel = nullptr;
        std::function<void (QQuickItem*)> aFind = [&] (QQuickItem* theItem) {
            for (QQuickItem* aChild : theItem->childItems()) {
                if (aChild->inherits ("QQuickText") && aChild->property ("text").toString().contains (QStringLiteral (">Attributions</a>"))) {
                    aLabel = aChild;
                }
                aFind (aChild);
            }
        };
        aFind (aProgram.Item (QStringLiteral ("informationPanel")));
        ASSERT_TRUE (aLabel);
        QPoint aLink (-1, -1);
        for (int aY = 0; aY < int (aLabel->height()) && aLink.x() < 0; aY += 2) {
            for (int aX = 0; aX < int (aLabel->width()) && aLink.x() < 0; aX += 2) {
                QString anAddress;
                QMetaObject::invokeMethod (aLabel, "linkAt", Q_RETURN_ARG (QString, anAddress), Q_ARG (qreal, aX), Q_ARG (qreal, aY));
                if (!anAddress.isEmpty()) {
                    aLink = aLabel->mapToScene (QPointF (aX + 1, aY + 1)).toPoint();
                }
            }
        }
        if (aLink.x() < 0) {
            ADD_FAILURE() << "no Attributions link: " << aLabel->property ("text").toString().toStdString();
            ASSERT_TRUE (aProgram.Quit());
            return;
        }
        QTest::mouseMove (aProgram.Window(), aLink);
        QTest::mouseClick (aProgram.Window(), Qt::LeftButton, Qt::NoModifier, aLink);
        QQuickItem* aPage = nullptr;
        QString     aShown;
        EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
            aPage  = aProgram.Item (QStringLiteral ("attributionsPanel"));
            aShown = VisibleTexts (aPage).join (QLatin1Char ('\n'));
            return aPage && aPage->isVisible() && aPage->opacity() >= 1. && aShown.contains (QStringLiteral ("Open CASCADE Technology"));
        })) << "shown: " << VisibleTexts (aProgram.Item (QStringLiteral ("floatingPanel"))).join (QStringLiteral (" | ")).toStdString();
        if (!aPage || !aPage->isVisible()) {
            ASSERT_TRUE (aProgram.Quit());
            return;
        }
        for (const char* aText : { "Open CASCADE Technology", "GNU Lesser General Public License v2.1", "Qt", "oneTBB", "assimp", "zlib",
                                   "Boost Software License 1.0" }) {
            EXPECT_TRUE (aShown.contains (QLatin1String (aText))) << aText;
        }
        EXPECT_TRUE (VisibleTexts (aProgram.Item (QStringLiteral ("floatingPanel"))).contains (QStringLiteral ("Attributions"))) << "no title";
        // Drawn, not only held: the page's words put ink on the screen.
        QQuickItem* aText = aProgram.Item (QStringLiteral ("attributionsText"));
        ASSERT_TRUE (aText);
        QTest::qWait (300);
        const QImage aScreen = aProgram.GrabScreen();
        EXPECT_GT (TornavellGuiTest::InkPixels (aScreen, Program::Rect (aText)), 500);
        aScreen.save (DMT_Folder() + QStringLiteral ("/DesktopMessages_attributions.png"));
        aCase.myClose();
        EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aPage->isVisible(); })) << "still open";
    }
    ASSERT_TRUE (aProgram.Quit());
}

// The program started twice in one process, as the documentation's pictures
// are taken: the second window comes up with its start page, after the
// first closed with a model shown, and its messages wait for the user: an
// empty file imported is told by one message box, which stays open until
// it is answered (the first program's quit stood in the process and closed
// every later box as it opened, so the failure went untold).
TEST (TornavellGuiGL_DesktopMessagesTest, StartsAgainInTheSameProcess)
{
    VELTO_REQUIRE_DISPLAY();
    {
        Program aFirst;
        ASSERT_TRUE (aFirst.Start());
        ASSERT_TRUE (aFirst.CloseStartPage());
        ASSERT_TRUE (aFirst.Import (TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp"))));
        ASSERT_TRUE (aFirst.Click (QStringLiteral ("navigationButton_structure")));
        QQuickItem* aTree = aFirst.Item (QStringLiteral ("structureTree"));
        ASSERT_TRUE (aTree);
        ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return VisibleTexts (aTree).contains (QStringLiteral ("as1-oc-214-mat.stp")); }, 60000));
        // Asked first while the display's work runs.
        ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aFirst.WaitIdle() && aFirst.Window()->property ("canBeClosed").toBool(); }, 60000));
        ASSERT_TRUE (aFirst.Quit());
    }
    Program aSecond;
    ASSERT_TRUE (aSecond.Start()) << "no start page the second time";
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return TornavellGuiTest::ColourCount (aSecond.GrabScreen()) >= 16; }))
        << "the second window draws nothing";
    ASSERT_TRUE (aSecond.CloseStartPage());
    TornavellGuiTest::MessageAnswerer aBoxes;
    ASSERT_TRUE (aSecond.Import (DMT_Write (QStringLiteral ("DesktopMessages_again.step"), QByteArray())));
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aBoxes.myTexts.isEmpty(); }, 60000)) << "the failure is told";
    ASSERT_TRUE (aSecond.WaitIdle());
    QTest::qWait (300);
    ASSERT_EQ (aBoxes.myTexts.size(), 1) << aBoxes.myTexts.join (QStringLiteral (" | ")).toStdString();
    EXPECT_TRUE (aBoxes.myTexts.front().contains (QStringLiteral ("the file is empty"))) << aBoxes.myTexts.front().toStdString();
    ASSERT_TRUE (aSecond.Quit());
}

//! The faces of a 10 x 20 x 30 box and those of theExtra in one shell (the
//! reader keeps it one body, which the mesher meshes as a whole: a body of
//! the extra face alone would have nothing to mesh), written as theName and
//! opened in the window: the notification counts the one face left out of
//! the mesh, not "Display completed.", and no error box comes.
static void DMT_OneFaceOfABoxIsLeftOut (const TopoDS_Shape& theExtra, const QString& theName)
{
    BRep_Builder aBuilder;
    TopoDS_Shell aShape;
    aBuilder.MakeShell (aShape);
    for (const TopoDS_Shape& aFaces : { BRepPrimAPI_MakeBox (10., 20., 30.).Shape(), theExtra }) {
        for (TopExp_Explorer anExp (aFaces, TopAbs_FACE); anExp.More(); anExp.Next()) {
            aBuilder.Add (aShape, anExp.Current());
        }
    }
    const QString aPath = DMT_Folder() + QLatin1Char ('/') + theName;
    ASSERT_TRUE (BRepTools::Write (aShape, aPath.toLocal8Bit().constData()));

    Program aProgram;
    ASSERT_TRUE (aProgram.Start());
    ASSERT_TRUE (aProgram.CloseStartPage());
    TornavellGuiTest::MessageAnswerer aBoxes;
    ASSERT_TRUE (aProgram.Import (aPath));
    ASSERT_TRUE (aProgram.WaitIdle());
    const QString aNotes = DMT_Notifications (aProgram, QStringLiteral ("could not be meshed")).join (QLatin1Char ('\n'));
    EXPECT_TRUE (aNotes.contains (QStringLiteral ("1 face could not be meshed and is not shown."))) << aNotes.toStdString();
    EXPECT_FALSE (aNotes.contains (QStringLiteral ("Display completed.\n"))) << aNotes.toStdString();
    EXPECT_TRUE (aBoxes.myTexts.isEmpty()) << aBoxes.myTexts.join (QStringLiteral (" | ")).toStdString();
    ASSERT_TRUE (aProgram.WaitIdle());
    ASSERT_TRUE (aProgram.Quit());
}

// A face no mesher can mesh (a plane with no boundary, beside a box): the
// box is drawn and the notification tells how many faces are missing.
TEST (TornavellGuiGL_DesktopMessagesTest, UnmeshableFaceIsCounted)
{
    VELTO_REQUIRE_DISPLAY();
    BRep_Builder aBuilder;
    TopoDS_Face  aNaked;
    aBuilder.MakeFace (aNaked, new Geom_Plane (gp_Pln (gp_Pnt (0., 0., 50.), gp_Dir (0., 0., 1.))), 1e-7);
    DMT_OneFaceOfABoxIsLeftOut (aNaked, QStringLiteral ("naked-face.brep"));
}

// A face whose p-curves lie far off its edges, beside a box: the kernel's
// mesher, which meshes the faces the kit's mesher refuses, checked its wires
// for minutes and gigabytes, the desktop busy all the while. With the face
// budget at 1 s (VELTO_SHAPEHEALING_FACEBUDGET, read once in a process: the
// window runs in a child of this test) the display ends and its
// notification counts the one face left out, no error box.
// (screw_far_pcurve_face.brep: a face of screw.step of the OCCT repository,
// LGPL-2.1 with the OCCT exception, as TornavellCli_RunTest says.)
TEST (TornavellGuiGL_DesktopMessagesTest, FaceThatHangsTheKernelsMesherIsLeftOut)
{
    VELTO_REQUIRE_DISPLAY();
    int               aStatus = -1;
    const std::string anOut   = Base_TestChild::Run ("TornavellGuiGL_DesktopMessagesTest.FaceThatHangsTheKernelsMesherIsLeftOutChild",
                                                     "VELTO_SHAPEHEALING_FACEBUDGET=1", &aStatus);
    EXPECT_EQ (aStatus, 0) << anOut;
    EXPECT_NE (anOut.find ("[  PASSED  ] 1 test"), std::string::npos) << anOut;
}

TEST (TornavellGuiGL_DesktopMessagesTest, FaceThatHangsTheKernelsMesherIsLeftOutChild)
{
    VELTO_CHILD_ONLY();
    VELTO_REQUIRE_DISPLAY();
    BRep_Builder aBuilder;
    TopoDS_Shape aFar;
    ASSERT_TRUE (BRepTools::Read (aFar, TornavellTest::Fixture (QStringLiteral ("data/TornavellCli/screw_far_pcurve_face.brep")).toLocal8Bit().constData(),
                                  aBuilder));
    DMT_OneFaceOfABoxIsLeftOut (aFar, QStringLiteral ("far-face.brep"));
}

// The shared house's double bed has faces whose bounds enclose no area: the
// IFC reader leaves them out as the display loads the bed, and says so. The
// display's notification tells it, as the log does (it said only "Display
// completed.").
TEST (TornavellGuiGL_DesktopMessagesTest, FacesLeftOutAsTheDisplayLoadsAreTold)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aPath = TornavellTest::DataPath (QStringLiteral ("ifc/AC14-FZK-Haus.ifc"));
    ASSERT_TRUE (QFileInfo::exists (aPath)) << aPath.toStdString();
    Program aProgram;
    ASSERT_TRUE (aProgram.Start());
    ASSERT_TRUE (aProgram.CloseStartPage());
    TornavellGuiTest::MessageAnswerer aBoxes;
    ASSERT_TRUE (aProgram.Import (aPath));
    ASSERT_TRUE (aProgram.WaitIdle());
    const QString aNotes = DMT_Notifications (aProgram, QStringLiteral ("encloses no area")).join (QLatin1Char ('\n'));
    EXPECT_TRUE (aNotes.contains (QStringLiteral ("Display completed with warnings."))) << aNotes.toStdString();
    EXPECT_TRUE (aNotes.contains (QStringLiteral ("Doppelbett: The face's bound encloses no area: the face is left out")))
        << aNotes.toStdString();
    EXPECT_TRUE (aBoxes.myTexts.isEmpty()) << aBoxes.myTexts.join (QStringLiteral (" | ")).toStdString();
    ASSERT_TRUE (aProgram.WaitIdle());
    ASSERT_TRUE (aProgram.Quit());
}

// A building whose placements scale millimetres into metres (the IFC
// reader's unit map): every part is drawn, with no error message.
TEST (TornavellGuiGL_DesktopMessagesTest, ScaledPlacementsAreDrawn)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aPath = TornavellTest::DataPath (QStringLiteral ("ifc/Roof-01_BCAD.ifc"));
    ASSERT_TRUE (QFileInfo::exists (aPath)) << aPath.toStdString();
    Program aProgram;
    ASSERT_TRUE (aProgram.Start());
    ASSERT_TRUE (aProgram.CloseStartPage());
    const int anEmpty = TornavellGuiTest::ColourCount (aProgram.GrabScreen());
    TornavellGuiTest::MessageAnswerer aBoxes;
    ASSERT_TRUE (aProgram.Import (aPath));
    ASSERT_TRUE (aProgram.WaitIdle());
    QTest::qWait (500);
    EXPECT_TRUE (aBoxes.myTexts.isEmpty()) << aBoxes.myTexts.join (QStringLiteral (" | ")).toStdString();
    const QString aNotes = DMT_Notifications (aProgram, QStringLiteral ("Display completed.")).join (QLatin1Char ('\n'));
    EXPECT_TRUE (aNotes.contains (QStringLiteral ("Display completed."))) << aNotes.toStdString();
    EXPECT_FALSE (aNotes.contains (QStringLiteral ("Display failed."))) << aNotes.toStdString();
    // The shaded roof, walls and windows add their shades to the empty view.
    EXPECT_GT (TornavellGuiTest::ColourCount (aProgram.GrabScreen()), anEmpty + 32);
    ASSERT_TRUE (aProgram.WaitIdle());
    ASSERT_TRUE (aProgram.Quit());
}

// The start page's Browse button shows its word; a tooltip of the view's
// tool row has its background and stands clear of the row; the Properties
// panel's Units box shows its unit whole.
TEST (TornavellGuiGL_DesktopMessagesTest, ButtonsTooltipsAndUnitsShowTheirTexts)
{
    VELTO_REQUIRE_DISPLAY();
    Program aProgram;
    ASSERT_TRUE (aProgram.Start());
    QQuickWindow* aWindow = aProgram.Window();
    ASSERT_TRUE (aProgram.WaitIdle());

    // The word drawn on the button: its text item whole, and more than the
    // button's own colour on the screen where it stands.
    QQuickItem* aBrowse = aProgram.Item (QStringLiteral ("browseButton"));
    ASSERT_TRUE (aBrowse && aBrowse->isVisible());
    QQuickItem* aWord = TornavellGuiTest::TextItem (aBrowse, QStringLiteral ("Browse"));
    ASSERT_TRUE (aWord);
    EXPECT_GT (aWord->width(), 0.);
    EXPECT_FALSE (aWord->property ("truncated").toBool()) << "width " << aWord->width();
    QImage aButton;
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        aButton = aProgram.GrabScreen().copy (Program::Rect (aWord));
        return !aButton.isNull() && TornavellGuiTest::ColourCount (aButton) >= 4;
    })) << "the word is not drawn";
    ASSERT_TRUE (aProgram.CloseStartPage());

    // The mouse rests on the wireframe button of the tool row at the top.
    const QString aTip    = QStringLiteral ("Displays the model using face or mesh boundaries");
    QQuickItem*   aHost   = aProgram.Item (QStringLiteral ("wireframeModeActionButton"));
    QQuickItem*   aRow    = aProgram.Item (QStringLiteral ("viewOptionsPanel"));
    ASSERT_TRUE (aHost && aRow);
    QTest::mouseMove (aWindow, Program::Rect (aHost).center());
    QQuickItem* aTipText = nullptr;
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        aTipText = TornavellGuiTest::TextItem (aWindow->contentItem(), aTip);
        return aTipText && aTipText->parentItem() && aTipText->parentItem()->opacity() == 1.;
    })) << "no tooltip";
    QTest::qWait (200);
    QQuickItem* aPopup  = aTipText->parentItem();
    const QRect aBox    = Program::Rect (aPopup);
    const QRect aTextAt = Program::Rect (aTipText);
    EXPECT_TRUE (aBox.contains (aTextAt)) << "the text stands outside its tooltip";
    EXPECT_FALSE (aBox.intersects (Program::Rect (aRow))) << "the tooltip covers the tool row";
    EXPECT_TRUE (aWindow->contentItem()->boundingRect().toRect().contains (aBox)) << "the tooltip leaves the window";
    // Its background: the colour at its corner inside the border is not the
    // view's behind it.
    const QImage aScreen = aProgram.GrabScreen();
    const QPoint aInside = aBox.topLeft() + QPoint (3, 3);
    const QPoint aBeside = aBox.bottomRight() + QPoint (20, 20);
    EXPECT_NE (aScreen.pixel (aInside) & 0xFFFFFF, aScreen.pixel (aBeside) & 0xFFFFFF) << "the tooltip has no background";
    aScreen.save (DMT_Folder() + QStringLiteral ("/DesktopMessages_tooltip.png"));

    // The Units box of the Properties panel shows its unit, not elided.
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("navigationButton_properties")));
    QQuickItem* aPanel = aProgram.Item (QStringLiteral ("propertiesPanel"));
    QQuickItem* aUnit  = nullptr;
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        aUnit = aPanel && aPanel->isVisible() ? TornavellGuiTest::TextItem (aPanel, QStringLiteral ("mm")) : nullptr;
        return aUnit != nullptr;
    })) << VisibleTexts (aPanel).join (QStringLiteral (" | ")).toStdString();
    if (aUnit) {
        EXPECT_GT (aUnit->width(), 0.);
        EXPECT_FALSE (aUnit->property ("truncated").toBool()) << "width " << aUnit->width();
    }
    ASSERT_TRUE (aProgram.Quit());
}

// The notifications of an FBX import pop up with their texts whole: each
// text as high as its lines, and drawn.
TEST (TornavellGuiGL_DesktopMessagesTest, NotificationsShowTheirWholeTexts)
{
    VELTO_REQUIRE_DISPLAY();
    Program aProgram;
    ASSERT_TRUE (aProgram.Start());
    ASSERT_TRUE (aProgram.CloseStartPage());
    ASSERT_TRUE (aProgram.Import (TornavellTest::DataPath (QStringLiteral ("fbx/box.fbx"))));
    QQuickItem* aPopups = aProgram.Item (QStringLiteral ("notificationPopupArea"));
    ASSERT_TRUE (aPopups);
    QQuickItem* aNotes = aPopups->property ("contentItem").value<QQuickItem*>();
    ASSERT_TRUE (aNotes);
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return VisibleTexts (aPopups).contains (QStringLiteral ("Display completed.")); }, 60000))
        << VisibleTexts (aPopups).join (QStringLiteral (" | ")).toStdString();
    // Once they have faded in.
    QTest::qWait (600);
    const QImage aScreen = aProgram.GrabScreen();
    int          aTexts  = 0;
    std::function<void (QQuickItem*)> aCheck = [&] (QQuickItem* theItem) {
        if (!theItem->isVisible()) {
            return;
        }
        if (theItem->inherits ("QQuickTextEdit") && !VisibleTexts (theItem).isEmpty()) {
            ++aTexts;
            const QString aWords = VisibleTexts (theItem).join (QLatin1Char (' '));
            EXPECT_GE (theItem->height() + 0.5, theItem->property ("contentHeight").toDouble()) << aWords.toStdString() << " is cut off";
            EXPECT_GT (TornavellGuiTest::InkPixels (aScreen, Program::Rect (theItem)), 20) << aWords.toStdString() << " is not drawn";
        }
        for (QQuickItem* aChild : theItem->childItems()) {
            aCheck (aChild);
        }
    };
    aCheck (aNotes);
    EXPECT_GE (aTexts, 2) << "the import's and the display's notifications";
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aProgram.WaitIdle() && aProgram.Window()->property ("canBeClosed").toBool(); }, 60000));
    ASSERT_TRUE (aProgram.Quit());
}

// A cut ACIS file imports with a warning, and its one body fails to convert
// once a writer asks for it: the export through the panel leaves no file
// and its notification and its one message say why, not that the export
// completed.
TEST (TornavellGuiGL_DesktopMessagesTest, ExportOfBodiesThatFailToConvertIsRefused)
{
    VELTO_REQUIRE_DISPLAY();
    QFile aWhole (TornavellTest::DataPath (QStringLiteral ("sat/prism.sat")));
    ASSERT_TRUE (aWhole.open (QIODevice::ReadOnly));
    const QString aCut      = DMT_Write (QStringLiteral ("DesktopMessages_cut.sat"), aWhole.read (3000));
    const QString anExported = DMT_Folder() + QStringLiteral ("/DesktopMessages_cut.step");
    QFile::remove (anExported);
    Program aProgram;
    ASSERT_TRUE (aProgram.Start());
    ASSERT_TRUE (aProgram.CloseStartPage());
    TornavellGuiTest::MessageAnswerer aBoxes;
    ASSERT_TRUE (aProgram.Import (aCut));
    ASSERT_TRUE (aProgram.WaitIdle());
    ASSERT_TRUE (aProgram.Export (QStringLiteral ("STEP"), anExported));
    ASSERT_TRUE (aProgram.WaitIdle());
    QTest::qWait (500);
    const QString aNotes = DMT_Notifications (aProgram, QStringLiteral ("could not be converted")).join (QLatin1Char ('\n'));
    EXPECT_TRUE (aNotes.contains (QStringLiteral ("Export failed."))) << aNotes.toStdString();
    EXPECT_TRUE (aNotes.contains (QStringLiteral ("its one body could not be converted"))) << aNotes.toStdString();
    EXPECT_FALSE (aNotes.contains (QStringLiteral ("Export completed."))) << aNotes.toStdString();
    EXPECT_FALSE (QFileInfo::exists (anExported)) << "a file that holds none of the model";
    // The one message says the same, not that the fault is ours to mend.
    ASSERT_EQ (aBoxes.myTexts.size(), 1) << aBoxes.myTexts.join (QStringLiteral (" | ")).toStdString();
    EXPECT_TRUE (aBoxes.myTexts.front().contains (QStringLiteral ("its one body could not be converted"))) << aBoxes.myTexts.front().toStdString();
    EXPECT_FALSE (aBoxes.myTexts.front().contains (QStringLiteral ("send the file"))) << aBoxes.myTexts.front().toStdString();
    ASSERT_TRUE (aProgram.Quit()) << aBoxes.myTexts.join (QStringLiteral (" | ")).toStdString();
}

//! The shared file written to SAT by the converter and cut just after the
//! record that starts with theAfter, in a folder of its own (an export
//! beside it writes a file of its name); empty when that fails.
QString DMT_CutSat (const TornavellTest::User& theUser, const QString& theSource, const char* theAfter)
{
    const QString               aName    = QFileInfo (theSource).completeBaseName() + QStringLiteral ("_cut.sat");
    const TornavellTest::Result aWritten = TornavellTest::Convert (theUser.Environment(), DMT_Folder(), theSource, aName);
    QFile                       aWhole (DMT_Folder() + QLatin1Char ('/') + aName);
    if (aWritten.myStatus != 0 || !aWhole.open (QIODevice::ReadOnly)) {
        ADD_FAILURE() << aWritten.myErr.toStdString();
        return QString();
    }
    const QByteArray aText   = aWhole.readAll();
    const int        aRecord = aText.indexOf (QByteArray ("\n") + theAfter);
    const int        anEnd   = aRecord < 0 ? -1 : aText.indexOf ('\n', aRecord + 1);
    const QString    aFolder = DMT_Folder() + QStringLiteral ("/cut");
    QDir().mkpath (aFolder);
    QFile aCut (aFolder + QLatin1Char ('/') + aName);
    if (anEnd < 0 || !aCut.open (QIODevice::WriteOnly | QIODevice::Truncate)) {
        ADD_FAILURE() << theAfter << " is not in " << aText.toStdString();
        return QString();
    }
    aCut.write (aText.left (anEnd + 1));
    return aCut.fileName();
}

//! A shared file exported through the Export panel, and what the converter
//! says of the same conversion.
struct DMT_Export
{
    const char* myFile;   //!< of the shared data
    const char* myFormat; //!< the start of the tile's name
    const char* mySuffix;
    int         myStatus; //!< the converter's: 3 when the file loses content
    //! When set, the shared file is first written to SAT by the converter and
    //! cut just after the record that starts so: that SAT is exported.
    const char* myCutAfter = nullptr;
};

void PrintTo (const DMT_Export& theCase, std::ostream* theStream)
{
    *theStream << theCase.myFile << " to " << theCase.mySuffix;
}

class TornavellGuiGL_DesktopMessagesExportTest : public ::testing::TestWithParam<DMT_Export>
{};

// A shared file whose export through the converter ends with ERRORs and
// status 3 (faces the writer's read-back finds changed), exported through
// the Export panel: the file is written, and its notification and its one
// message say it was written with losses, each of the converter's ERRORs
// in the writer's words, never that the export completed. An export the
// converter ends with 0 is told completed, with no message.
TEST_P (TornavellGuiGL_DesktopMessagesExportTest, LossesAreToldAsTheConverterTellsThem)
{
    VELTO_REQUIRE_DISPLAY();
    const DMT_Export& aCase   = GetParam();
    QString           aSource = TornavellTest::DataPath (QLatin1String (aCase.myFile));
    if (!QFileInfo::exists (aSource)) {
        GTEST_SKIP() << "no shared test data";
    }
    const TornavellTest::User aUser;
    if (aCase.myCutAfter) {
        aSource = DMT_CutSat (aUser, aSource, aCase.myCutAfter);
        ASSERT_FALSE (aSource.isEmpty());
    }
    // The converter writes a file of the same name in a folder of its own:
    // the writer's words name it.
    const QString aName = QFileInfo (aSource).completeBaseName() + QLatin1Char ('.') + QLatin1String (aCase.mySuffix);
    const QString aConverterFolder = DMT_Folder() + QStringLiteral ("/converted");
    QDir().mkpath (aConverterFolder);
    const TornavellTest::Result aConverted = TornavellTest::Convert (aUser.Environment(), aConverterFolder, aSource, aName);
    // The ERRORs of the writing.
    QStringList anErrors;
    bool        isWriting = false;
    for (const QString& aLine : aConverted.myErr.split (QLatin1Char ('\n'))) {
        isWriting = isWriting || aLine.startsWith (QStringLiteral ("Writing "));
        const int anAt = aLine.indexOf (QStringLiteral ("ERROR: "));
        if (isWriting && anAt >= 0) {
            anErrors << aLine.mid (anAt + 7).trimmed();
        }
    }
    ASSERT_EQ (aConverted.myStatus, aCase.myStatus) << aConverted.myErr.toStdString();
    ASSERT_EQ (anErrors.isEmpty(), aCase.myStatus == 0) << aConverted.myErr.toStdString();

    const QString anExported = DMT_Folder() + QLatin1Char ('/') + aName;
    QFile::remove (anExported);
    Program aProgram;
    ASSERT_TRUE (aProgram.Start());
    ASSERT_TRUE (aProgram.CloseStartPage());
    TornavellGuiTest::MessageAnswerer aBoxes;
    ASSERT_TRUE (aProgram.Import (aSource));
    ASSERT_TRUE (aProgram.WaitIdle());
    ASSERT_TRUE (aBoxes.myTexts.isEmpty()) << aBoxes.myTexts.join (QStringLiteral (" | ")).toStdString();
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aProgram.Item (QStringLiteral ("floatingPanel"))->isVisible(); }));
    ASSERT_TRUE (aProgram.Export (QLatin1String (aCase.myFormat), anExported));
    ASSERT_TRUE (aProgram.WaitIdle());
    if (aCase.myStatus != 0) {
        EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aBoxes.myTexts.isEmpty(); }, 20000)) << "the losses are told";
    }
    QTest::qWait (500);
    EXPECT_GT (QFileInfo (anExported).size(), 0) << "the file is written";

    // The notification of this export: the newest that names its file.
    const QStringList aNotes = DMT_Notifications (aProgram, aCase.myStatus == 0 ? QStringLiteral ("Export completed.")
                                                                                : QStringLiteral ("Exported with losses."));
    const int         anAt   = aNotes.lastIndexOf (aName);
    ASSERT_GE (anAt, 0) << aNotes.join (QStringLiteral (" | ")).toStdString();
    ASSERT_LT (anAt + 1, aNotes.size());
    const QString aNote = aNotes.at (anAt + 1);
    if (aCase.myStatus == 0) {
        EXPECT_EQ (aNote, QStringLiteral ("Export completed."));
        EXPECT_TRUE (aBoxes.myTexts.isEmpty()) << aBoxes.myTexts.join (QStringLiteral (" | ")).toStdString();
    } else {
        EXPECT_TRUE (aNote.startsWith (QStringLiteral ("Exported with losses."))) << aNote.toStdString();
        ASSERT_EQ (aBoxes.myTexts.size(), 1) << aBoxes.myTexts.join (QStringLiteral (" | ")).toStdString();
        EXPECT_TRUE (aBoxes.myTexts.front().contains (aName + QStringLiteral (" was written"))) << aBoxes.myTexts.front().toStdString();
        for (const QString& anError : anErrors) {
            // The notification shows its words; the box holds its rich text.
            EXPECT_TRUE (aNote.contains (anError)) << anError.toStdString() << " is not in " << aNote.toStdString();
            EXPECT_TRUE (aBoxes.myTexts.front().contains (anError.toHtmlEscaped()))
                << anError.toStdString() << " is not in " << aBoxes.myTexts.front().toStdString();
        }
    }
    EXPECT_FALSE (aNotes.mid (anAt).join (QLatin1Char ('\n')).contains (QStringLiteral ("Export failed."))) << aNote.toStdString();
    ASSERT_TRUE (aProgram.Quit()) << aBoxes.myTexts.join (QStringLiteral (" | ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P (SharedFiles, TornavellGuiGL_DesktopMessagesExportTest,
                          ::testing::Values (
                              // Faces whose area changes within their edges' tolerance:
                              // WARNINGs alone, the export completed.
                              DMT_Export { "iges/bearing.iges", "ACIS", "sat", 0 },
                              DMT_Export { "3dm/v5_teacup.3dm", "ACIS", "sat", 0 },
                              DMT_Export { "brep/Bottom.brep", "Parasolid", "x_t", 0 },
                              // Cut after the second body's shell: that body is lost, the
                              // first is written, whatever the view did with either.
                              DMT_Export { "step/bug24283_spheres.stp", "ACIS", "sat", 3, "-24 shell" },
                              DMT_Export { "iges/bearing.iges", "Parasolid", "x_t", 0 }));

// A file whose second body the view fails to convert, beside a whole one:
// once the user unchecks the damaged file in the Structure panel (its row
// clicked, then Space), the export of the rest has lost nothing the user
// asked for, and is told completed, with no message.
TEST (TornavellGuiGL_DesktopMessagesTest, BodyLostInAnUncheckedFileIsNotTold)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aSpheres = TornavellTest::DataPath (QStringLiteral ("step/bug24283_spheres.stp"));
    if (!QFileInfo::exists (aSpheres)) {
        GTEST_SKIP() << "no shared test data";
    }
    const TornavellTest::User aUser;
    const QString             aCut = DMT_CutSat (aUser, aSpheres, "-24 shell");
    ASSERT_FALSE (aCut.isEmpty());
    const QString anExported = DMT_Folder() + QStringLiteral ("/DesktopMessages_rest.sat");
    QFile::remove (anExported);
    Program aProgram;
    ASSERT_TRUE (aProgram.Start());
    TornavellGuiTest::MessageAnswerer aBoxes;
    // Both dropped on the start page at once: one document of two files.
    QQuickItem* aDropArea = aProgram.Item (QStringLiteral ("dropArea"));
    ASSERT_TRUE (aDropArea);
    const QPoint aPoint = Program::Rect (aDropArea).center();
    QMimeData    aData;
    aData.setUrls ({ QUrl::fromLocalFile (aCut), QUrl::fromLocalFile (TornavellTest::DataPath (QStringLiteral ("sat/prism.sat"))) });
    QDragEnterEvent anEnter (aPoint, Qt::CopyAction, &aData, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent (aProgram.Window(), &anEnter);
    QDragMoveEvent aMove (aPoint, Qt::CopyAction, &aData, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent (aProgram.Window(), &aMove);
    QDropEvent aDrop (aPoint, Qt::CopyAction, &aData, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent (aProgram.Window(), &aDrop);
    QTest::qWait (500);
    ASSERT_TRUE (aProgram.WaitIdle());
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("navigationButton_structure")));
    QQuickItem* aTree = aProgram.Item (QStringLiteral ("structureTree"));
    ASSERT_TRUE (aTree);
    const QString aCutName = QFileInfo (aCut).fileName();
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return TornavellGuiTest::TextItem (aTree, aCutName) != nullptr; }, 60000))
        << VisibleTexts (aTree).join (QStringLiteral (" | ")).toStdString();
    QQuickItem*  aRow    = TornavellGuiTest::TextItem (aTree, aCutName);
    const QPoint aCentre = Program::Rect (aRow).center();
    QTest::mouseMove (aProgram.Window(), aCentre);
    QTest::mouseClick (aProgram.Window(), Qt::LeftButton, Qt::NoModifier, aCentre);
    QTest::qWait (100);
    QTest::keyClick (aProgram.Window(), Qt::Key_Space);
    ASSERT_TRUE (aProgram.WaitIdle());
    QTest::qWait (300);
    ASSERT_TRUE (aProgram.Export (QStringLiteral ("ACIS"), anExported));
    ASSERT_TRUE (aProgram.WaitIdle());
    QTest::qWait (500);
    EXPECT_GT (QFileInfo (anExported).size(), 0) << "the file is written";
    const QStringList aNotes = DMT_Notifications (aProgram, QStringLiteral ("Export completed."));
    const int         anAt   = aNotes.lastIndexOf (QFileInfo (anExported).fileName());
    ASSERT_GE (anAt, 0) << aNotes.join (QStringLiteral (" | ")).toStdString();
    ASSERT_LT (anAt + 1, aNotes.size());
    EXPECT_EQ (aNotes.at (anAt + 1), QStringLiteral ("Export completed.")) << aNotes.join (QStringLiteral (" | ")).toStdString();
    EXPECT_TRUE (aBoxes.myTexts.isEmpty()) << aBoxes.myTexts.join (QStringLiteral (" | ")).toStdString();
    // The program may still be showing what was checked again: its
    // question is answered.
    bool isAsked = false;
    ASSERT_TRUE (aProgram.QuitAnswered (isAsked)) << aBoxes.myTexts.join (QStringLiteral (" | ")).toStdString();
}

//! The state icon a row of the Structure panel shows, beside its label.
QString DMT_RowIcon (QQuickItem* theLabel)
{
    QQuickItem* aRow = theLabel ? theLabel->parentItem() : nullptr;
    return aRow && !aRow->childItems().isEmpty() ? aRow->childItems().front()->property ("source").toString() : QString();
}

//! What the window tells of the export of theFile just started: once the
//! message is up (when it is awaited) the notification of the newest export
//! that names the file, as the Notifications panel lists it. An export that
//! lost nothing says "Export completed." with no message; one that lost
//! something says "Exported with losses." with one message. Empty, with the
//! failure added, when neither holds.
QString DMT_ExportNote (Program& theProgram, const TornavellGuiTest::MessageAnswerer& theBoxes, const QString& theFile, bool theIsLost)
{
    if (theIsLost) {
        EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !theBoxes.myTexts.isEmpty(); }, 20000)) << "the loss is told";
    }
    QTest::qWait (500);
    const QStringList aNotes = DMT_Notifications (theProgram, theIsLost ? QStringLiteral ("Exported with losses.")
                                                                        : QStringLiteral ("Export completed."));
    const int         anAt   = aNotes.lastIndexOf (theFile);
    if (anAt < 0 || anAt + 1 >= aNotes.size()) {
        ADD_FAILURE() << aNotes.join (QStringLiteral (" | ")).toStdString();
        return QString();
    }
    const QString aNote = aNotes.at (anAt + 1);
    const QString aBoxes = theBoxes.myTexts.join (QStringLiteral (" | "));
    if (theIsLost ? !aNote.startsWith (QStringLiteral ("Exported with losses.")) || theBoxes.myTexts.size() != 1
                  : aNote != QStringLiteral ("Export completed.") || !theBoxes.myTexts.isEmpty()) {
        ADD_FAILURE() << aNote.toStdString() << " with the messages " << aBoxes.toStdString();
        return QString();
    }
    return aNote;
}

//! The texts of the converter's ERRORs that hold theText, in their order.
QStringList DMT_ConverterErrors (const TornavellTest::Result& theResult, const QString& theText)
{
    QStringList anErrors;
    for (const QString& aLine : theResult.myErr.split (QLatin1Char ('\n'))) {
        const int anAt = aLine.indexOf (QStringLiteral ("ERROR: "));
        if (anAt >= 0 && aLine.contains (theText)) {
            anErrors << aLine.mid (anAt + 7).trimmed();
        }
    }
    return anErrors;
}

//! The model shown exported to STEP as theExported through the Export
//! panel: the file is written, and when theIsLost its notification and its
//! one message hold each of theErrors (the converter's words).
void DMT_ExportTells (Program& theProgram, const TornavellGuiTest::MessageAnswerer& theBoxes, const QString& theExported,
                      bool theIsLost, const QStringList& theErrors)
{
    QFile::remove (theExported);
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !theProgram.Item (QStringLiteral ("floatingPanel"))->isVisible(); }));
    ASSERT_TRUE (theProgram.Export (QStringLiteral ("STEP"), theExported));
    ASSERT_TRUE (theProgram.WaitIdle());
    const QString aNote = DMT_ExportNote (theProgram, theBoxes, QFileInfo (theExported).fileName(), theIsLost);
    ASSERT_FALSE (aNote.isEmpty());
    EXPECT_GT (QFileInfo (theExported).size(), 0) << "the file is written";
    if (!theIsLost) {
        return;
    }
    for (const QString& anError : theErrors) {
        // The notification shows its words; the box holds its rich text.
        EXPECT_TRUE (aNote.contains (anError)) << anError.toStdString() << " is not in " << aNote.toStdString();
        EXPECT_TRUE (theBoxes.myTexts.front().contains (anError.toHtmlEscaped()))
            << anError.toStdString() << " is not in " << theBoxes.myTexts.front().toStdString();
    }
}

//! What the user does in the Structure panel to the cut file whose second
//! body the view fails to convert, before exporting it, and whether that
//! export must tell the body as lost.
struct DMT_Choice
{
    const char*              myWhat;
    std::vector<const char*> myToggled; //!< rows clicked, then Space, in turn; null: the file's row
    bool                     myIsLost;
};

void PrintTo (const DMT_Choice& theCase, std::ostream* theStream)
{
    *theStream << theCase.myWhat;
}

class TornavellGuiGL_DesktopMessagesChoiceTest : public ::testing::TestWithParam<DMT_Choice>
{};

// The view shows the body it failed to convert as unchecked (its row, and
// the assembly's above it), as if left out. The export tells it lost
// unless the user left it out: a row the user unchecked, or a row above
// it, says the user did not ask for that body, whatever the view did
// before. A body the user asked for again (its file checked again) is
// tried again, fails again, and is told.
TEST_P (TornavellGuiGL_DesktopMessagesChoiceTest, BodyLostIsToldUnlessTheUserLeftItOut)
{
    VELTO_REQUIRE_DISPLAY();
    const DMT_Choice& aCase    = GetParam();
    const QString     aSpheres = TornavellTest::DataPath (QStringLiteral ("step/bug24283_spheres.stp"));
    if (!QFileInfo::exists (aSpheres)) {
        GTEST_SKIP() << "no shared test data";
    }
    const TornavellTest::User aUser;
    const QString             aCut = DMT_CutSat (aUser, aSpheres, "-24 shell");
    ASSERT_FALSE (aCut.isEmpty());
    const QString aCutName   = QFileInfo (aCut).fileName();
    const QString anExported = DMT_Folder() + QStringLiteral ("/DesktopMessages_chosen.sat");
    QFile::remove (anExported);
    Program aProgram;
    ASSERT_TRUE (aProgram.StartWithModel (aCut));
    TornavellGuiTest::MessageAnswerer aBoxes;
    ASSERT_TRUE (aProgram.OpenPanel (QStringLiteral ("structure")));
    QQuickItem* aTree = aProgram.Item (QStringLiteral ("structureTree"));
    ASSERT_TRUE (aTree);
    const auto aClick = [&] (const QString& theLabel) {
        QQuickItem* aRow = TornavellGuiTest::TextItem (aTree, theLabel);
        if (!aRow) {
            return false;
        }
        const QPoint aCentre = Program::Rect (aRow).center();
        QTest::mouseMove (aProgram.Window(), aCentre);
        QTest::mouseClick (aProgram.Window(), Qt::LeftButton, Qt::NoModifier, aCentre);
        QTest::qWait (100);
        return true;
    };
    // The file's row opened: its whole body's row first, then the assembly
    // of the body that failed.
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aClick (aCutName); }, 60000))
        << VisibleTexts (aTree).join (QStringLiteral (" | ")).toStdString();
    QTest::keyClick (aProgram.Window(), Qt::Key_Right);
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        QQuickItem* aFailed = TornavellGuiTest::TextItem (aTree, QStringLiteral ("Unnamed Assembly"));
        return aFailed && DMT_RowIcon (aFailed).endsWith (QStringLiteral ("-invisible"));
    })) << VisibleTexts (aTree).join (QStringLiteral (" | ")).toStdString();
    EXPECT_TRUE (DMT_RowIcon (TornavellGuiTest::TextItem (aTree, QStringLiteral ("Sphere"))).endsWith (QStringLiteral ("-visible")));
    for (const char* aLabel : aCase.myToggled) {
        ASSERT_TRUE (aClick (aLabel ? QString::fromLatin1 (aLabel) : aCutName)) << (aLabel ? aLabel : "the file's row");
        QTest::keyClick (aProgram.Window(), Qt::Key_Space);
        QTest::qWait (300);
        ASSERT_TRUE (aProgram.WaitIdle());
    }
    // Whatever was asked of it, the body that fails is not shown.
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        return DMT_RowIcon (TornavellGuiTest::TextItem (aTree, QStringLiteral ("Unnamed Assembly"))).endsWith (QStringLiteral ("-invisible"));
    }));
    ASSERT_TRUE (aProgram.Export (QStringLiteral ("ACIS"), anExported));
    ASSERT_TRUE (aProgram.WaitIdle());
    const QString aNote = DMT_ExportNote (aProgram, aBoxes, QFileInfo (anExported).fileName(), aCase.myIsLost);
    ASSERT_FALSE (aNote.isEmpty());
    EXPECT_GT (QFileInfo (anExported).size(), 0) << "the file is written";
    if (aCase.myIsLost) {
        // Named as the converter names it, by the file written.
        const QString aLoss = QFileInfo (anExported).fileName() + QStringLiteral (": 1 of 2 bodies could not be converted and are left out");
        EXPECT_TRUE (aNote.contains (aLoss)) << aNote.toStdString();
        EXPECT_TRUE (aBoxes.myTexts.front().contains (aLoss)) << aBoxes.myTexts.front().toStdString();
    }
    bool isAsked = false;
    ASSERT_TRUE (aProgram.QuitAnswered (isAsked)) << aBoxes.myTexts.join (QStringLiteral (" | ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P (CutSpheres, TornavellGuiGL_DesktopMessagesChoiceTest,
                          ::testing::Values (
                              // The file's row unchecked, then the whole body's row checked:
                              // the user asked for that body alone.
                              DMT_Choice { "the whole body alone checked again", { nullptr, "Sphere" }, false },
                              // The user's choice for another row says nothing about the
                              // body the view left out.
                              DMT_Choice { "the whole body unchecked and checked again", { "Sphere", "Sphere" }, true },
                              DMT_Choice { "the file unchecked and checked again", { nullptr, nullptr }, true },
                              // Its own unchecked row checked: shown again, it fails again.
                              DMT_Choice { "the failed body's row checked", { "Unnamed Assembly" }, true }));

//! Which of the house's two beds, both named "Doppelbett", the user
//! unchecks in the Structure panel before exporting, and whether that
//! export must tell the lost faces of the added bed.
struct DMT_BedChoice
{
    const char* myWhat;
    int         myUncheckedHit; //!< of the panel's search: 1 the file's own bed, 2 the added one; 0 none
    bool        myIsLost;
};

void PrintTo (const DMT_BedChoice& theCase, std::ostream* theStream)
{
    *theStream << theCase.myWhat;
}

class TornavellGuiGL_DesktopMessagesBedTest : public ::testing::TestWithParam<DMT_BedChoice>
{};

// The IFC house with a bed added whose faces do not convert: the view
// converts the bed as it shows it, and logs its ERRORs then, long before
// any export. Exported to STEP through the Export panel, the file lacks
// those faces as the converter's does: the export says "Exported with
// losses." and its one message holds each ERROR the converter gives about
// the bed. The house has a bed of that name of its own: unchecked, it
// leaves the loss as it is; the added bed unchecked is not written, and
// nothing of it is told.
TEST_P (TornavellGuiGL_DesktopMessagesBedTest, FacesTheViewLostAreToldByTheExport)
{
    VELTO_REQUIRE_DISPLAY();
    const DMT_BedChoice& aCase = GetParam();
    if (!QFileInfo::exists (TornavellTest::DataPath (QStringLiteral ("ifc/AC14-FZK-Haus.ifc")))) {
        GTEST_SKIP() << "no shared test data";
    }
    const QString aModel = TornavellGuiTest::HouseWithUnconvertibleBed (DMT_Folder() + QStringLiteral ("/house"));
    ASSERT_FALSE (aModel.isEmpty());
    const QString aName = QStringLiteral ("AC14-FZK-Haus.stp");
    // The judge: the converter's own ERRORs about the bed.
    const TornavellTest::User aUser;
    const QString             aConverterFolder = DMT_Folder() + QStringLiteral ("/house-converted");
    QDir().mkpath (aConverterFolder);
    const TornavellTest::Result aConverted = TornavellTest::Convert (aUser.Environment(), aConverterFolder, aModel, aName);
    ASSERT_EQ (aConverted.myStatus, 3) << aConverted.myErr.toStdString();
    const QStringList anErrors = DMT_ConverterErrors (aConverted, QStringLiteral ("/Doppelbett: Failed to convert face"));
    ASSERT_FALSE (anErrors.isEmpty()) << aConverted.myErr.toStdString();

    Program aProgram;
    ASSERT_TRUE (aProgram.Start());
    ASSERT_TRUE (aProgram.CloseStartPage());
    TornavellGuiTest::MessageAnswerer aBoxes;
    ASSERT_TRUE (aProgram.Import (aModel));
    ASSERT_TRUE (aProgram.WaitIdle (240000));
    ASSERT_TRUE (aBoxes.myTexts.isEmpty()) << aBoxes.myTexts.join (QStringLiteral (" | ")).toStdString();
    if (aCase.myUncheckedHit > 0) {
        // Found by the panel's search, which unfolds the tree to the first
        // hit (and leaves it where it was), then scrolled to with the mouse wheel, clicked, and Space.
        // The beds are rows of one storey, the file's own first, the added
        // one its last row: scrolled down from the top, the first bed row
        // that comes into view is the file's own; at the bottom, the last
        // one in view is the added one.
        // The first hit may lie below the rows shown: it is not awaited.
        aProgram.SearchInStructure (QStringLiteral ("Doppelbett"), 500);
        QQuickItem* aTree  = aProgram.Item (QStringLiteral ("structureTree"));
        QQuickItem* aCount = aProgram.Item (QStringLiteral ("structureSearchCount"));
        ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aCount->property ("text").toString() == QStringLiteral ("1 of 2"); }))
            << aCount->property ("text").toString().toStdString();
        const QRect aShown = Program::Rect (aTree);
        const auto  aBeds  = [&]() {
            QList<QQuickItem*>                aRows;
            std::function<void (QQuickItem*)> aVisit = [&] (QQuickItem* theItem) {
                for (QQuickItem* aChild : theItem->childItems()) {
                    if (aChild->isVisible()) {
                        if (aChild->inherits ("QQuickText") && aChild->property ("text").toString() == QStringLiteral ("<b>Doppelbett</b>")
                            && aShown.contains (Program::Rect (aChild).center())) {
                            aRows << aChild;
                        }
                        aVisit (aChild);
                    }
                }
            };
            aVisit (aTree);
            std::sort (aRows.begin(), aRows.end(), [] (QQuickItem* a, QQuickItem* b) { return Program::Rect (a).y() < Program::Rect (b).y(); });
            return aRows;
        };
        const auto aWheel = [&] (int theSteps) {
            const QPoint aPoint = aShown.center();
            QTest::mouseMove (aProgram.Window(), aPoint);
            for (int i = 0; i < theSteps; ++i) {
                QWheelEvent anEvent (QPointF (aPoint), QPointF (aProgram.Window()->mapToGlobal (aPoint)), QPoint(), QPoint (0, -120),
                                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent (aProgram.Window(), &anEvent);
                QTest::qWait (50);
            }
            QTest::qWait (300);
        };
        QQuickItem* aBed = nullptr;
        if (aCase.myUncheckedHit == 1) {
            for (int i = 0; i < 60 && !aBed; ++i) {
                const QList<QQuickItem*> aRows = aBeds();
                aBed = aRows.isEmpty() ? nullptr : aRows.front();
                if (!aBed) {
                    aWheel (1);
                }
            }
        } else {
            aWheel (100);
            const QList<QQuickItem*> aRows = aBeds();
            aBed = aRows.isEmpty() ? nullptr : aRows.back();
        }
        ASSERT_TRUE (aBed) << VisibleTexts (aTree).join (QStringLiteral (" | ")).toStdString();
        // The search closed (Escape), the row clicked, then Space: the row
        // unchecked, the bed hidden. (Which bed went out is judged by the
        // export: the added one unchecked leaves nothing lost.)
        const QPoint aCentre = Program::Rect (aBed).center();
        QTest::keyClick (aProgram.Window(), Qt::Key_Escape);
        ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aProgram.Item (QStringLiteral ("structureSearchField"))->isVisible(); }));
        QTest::qWait (300);
        QTest::mouseMove (aProgram.Window(), aCentre);
        QTest::mouseClick (aProgram.Window(), Qt::LeftButton, Qt::NoModifier, aCentre);
        QTest::qWait (100);
        QTest::keyClick (aProgram.Window(), Qt::Key_Space);
        QTest::qWait (300);
        ASSERT_TRUE (aProgram.WaitIdle());

    }
    DMT_ExportTells (aProgram, aBoxes, DMT_Folder() + QLatin1Char ('/') + aName, aCase.myIsLost, anErrors);
    bool isAsked = false;
    ASSERT_TRUE (aProgram.QuitAnswered (isAsked)) << aBoxes.myTexts.join (QStringLiteral (" | ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P (HouseWithBed, TornavellGuiGL_DesktopMessagesBedTest,
                          ::testing::Values (DMT_BedChoice { "the whole house", 0, true },
                                             // A name is no part: the other bed of that name says
                                             // nothing about the one that lost faces.
                                             DMT_BedChoice { "the file's own bed unchecked", 1, true },
                                             DMT_BedChoice { "the bed that lost faces unchecked", 2, false }));

//! The house imported with one or two added beds named as its own bed,
//! and the display's notice of the faces they lost.
struct DMT_Beds
{
    const char* myWhat;
    bool        myIsSecondBed;
    const char* myNotice; //!< its whole sentence
};

void PrintTo (const DMT_Beds& theCase, std::ostream* theStream)
{
    *theStream << theCase.myWhat;
}

class TornavellGuiGL_DesktopMessagesBedsTest : public ::testing::TestWithParam<DMT_Beds>
{};

// The IFC house, with its own bed named "Doppelbett", and one or two beds
// of that name added that lose faces as the view converts them: the
// display's notice tells each part's faces, as its own conversion recorded
// them, never another's of the same name (the converter's ERRORs about the
// faces, two a face lost: the face's and its face set's).
TEST_P (TornavellGuiGL_DesktopMessagesBedsTest, TheNoticeCountsEachPartsOwnFaces)
{
    VELTO_REQUIRE_DISPLAY();
    const DMT_Beds& aCase = GetParam();
    if (!QFileInfo::exists (TornavellTest::DataPath (QStringLiteral ("ifc/AC14-FZK-Haus.ifc")))) {
        GTEST_SKIP() << "no shared test data";
    }
    const QString aModel = TornavellGuiTest::HouseWithUnconvertibleBed (DMT_Folder() + QStringLiteral ("/beds"), aCase.myIsSecondBed);
    ASSERT_FALSE (aModel.isEmpty());
    Program aProgram;
    ASSERT_TRUE (aProgram.Start());
    ASSERT_TRUE (aProgram.CloseStartPage());
    TornavellGuiTest::MessageAnswerer aBoxes;
    ASSERT_TRUE (aProgram.Import (aModel));
    ASSERT_TRUE (aProgram.WaitIdle (240000));
    const QString aNotice = QString::fromUtf8 (aCase.myNotice);
    const QString aNotes  = DMT_Notifications (aProgram, aNotice).join (QLatin1Char ('\n'));
    EXPECT_TRUE (aNotes.contains (aNotice)) << aNotes.toStdString();
    EXPECT_TRUE (aBoxes.myTexts.isEmpty()) << aBoxes.myTexts.join (QStringLiteral (" | ")).toStdString();
    bool isAsked = false;
    ASSERT_TRUE (aProgram.QuitAnswered (isAsked));
}

INSTANTIATE_TEST_SUITE_P (
    HouseWithBeds, TornavellGuiGL_DesktopMessagesBedsTest,
    ::testing::Values (DMT_Beds { "one added bed", false, "4 faces of 1 part could not be converted and are not shown: Doppelbett (4)." },
                       DMT_Beds { "two added beds", true,
                                  "6 faces of 2 parts could not be converted and are not shown: Doppelbett (4), Doppelbett (2)." }));

// A stored model (native XML, written by the converter of a shared STEP
// assembly) whose second B-rep's shape data is cut short: the view finds
// it when it converts the part, long before any export, and leaves the
// part out. Exported to STEP, the file lacks that body as the converter's
// does, and the export tells the converter's ERROR that says why, besides
// the body's loss, in its notification and its one message.
TEST (TornavellGuiGL_DesktopMessagesTest, StoredModelBodyTheViewLostIsToldWithItsReason)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aSource = TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp"));
    if (!QFileInfo::exists (aSource)) {
        GTEST_SKIP() << "no shared test data";
    }
    const TornavellTest::User aUser;
    const QString             aFolder = DMT_Folder() + QStringLiteral ("/stored");
    QDir().mkpath (aFolder);
    const TornavellTest::Result aStored = TornavellTest::Convert (aUser.Environment(), aFolder, aSource, QStringLiteral ("as1.xml"));
    ASSERT_EQ (aStored.myStatus, 0) << aStored.myErr.toStdString();
    QByteArray      aText = TornavellTest::ReadBytes (aFolder + QStringLiteral ("/as1.xml"));
    const QByteArray anOpen ("<shapedata>");
    const int       aFirst  = aText.indexOf (anOpen);
    const int       aSecond = aFirst < 0 ? -1 : aText.indexOf (anOpen, aFirst + 1);
    const int       anEnd   = aSecond < 0 ? -1 : aText.indexOf ("</shapedata>", aSecond);
    ASSERT_GT (anEnd, aSecond);
    const int aStart = aSecond + int (anOpen.size());
    aText.remove (aStart + (anEnd - aStart) / 2, (anEnd - aStart) - (anEnd - aStart) / 2);
    const QString aModel = aFolder + QStringLiteral ("/damaged.xml");
    ASSERT_TRUE (TornavellTest::WriteBytes (aModel, aText));
    // The judge: the converter's own ERROR about that representation.
    const TornavellTest::Result aConverted = TornavellTest::Convert (aUser.Environment(), aFolder, aModel, QStringLiteral ("judge.stp"));
    ASSERT_EQ (aConverted.myStatus, 3) << aConverted.myErr.toStdString();
    const QStringList anErrors = DMT_ConverterErrors (aConverted, QStringLiteral ("its shape data cannot be decoded"));
    ASSERT_EQ (anErrors.size(), 1) << aConverted.myErr.toStdString();

    Program aProgram;
    ASSERT_TRUE (aProgram.Start());
    ASSERT_TRUE (aProgram.CloseStartPage());
    TornavellGuiTest::MessageAnswerer aBoxes;
    ASSERT_TRUE (aProgram.Import (aModel));
    ASSERT_TRUE (aProgram.WaitIdle (240000));
    ASSERT_TRUE (aBoxes.myTexts.isEmpty()) << aBoxes.myTexts.join (QStringLiteral (" | ")).toStdString();
    DMT_ExportTells (aProgram, aBoxes, DMT_Folder() + QStringLiteral ("/stored.stp"), true, anErrors);
    bool isAsked = false;
    ASSERT_TRUE (aProgram.QuitAnswered (isAsked)) << aBoxes.myTexts.join (QStringLiteral (" | ")).toStdString();
}

// A Collada file of lights only, opened from a folder whose name has spaces
// and a letter beyond ASCII, then exported to the formats that write shapes
// alone: the import's notification names the file as it is spelt and tells
// the lights left out; each export is told failed with the writer's own
// reason, in its notification and its one message, without a question about
// converting polygons the model does not have, and leaves no file.
TEST (TornavellGuiGL_DesktopMessagesTest, ExportOfAModelWithoutShapesTellsTheWritersReason)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aFolder = DMT_Folder() + QString::fromUtf8 ("/lights \xC3\xBC dir");
    QDir().mkpath (aFolder);
    const QString aLights = aFolder + QString::fromUtf8 ("/vis \xC3\xBC.dae");
    QFile::remove (aLights);
    ASSERT_TRUE (QFile::link (TornavellTest::DataPath (QStringLiteral ("dae/lights.dae")), aLights));
    Program aProgram;
    ASSERT_TRUE (aProgram.Start());
    ASSERT_TRUE (aProgram.CloseStartPage());
    TornavellGuiTest::MessageAnswerer aBoxes;
    ASSERT_TRUE (aProgram.Import (aLights));
    ASSERT_TRUE (aProgram.WaitIdle());
    const QString anImported = DMT_Notifications (aProgram, QStringLiteral ("light(s)")).join (QLatin1Char ('\n'));
    EXPECT_TRUE (anImported.contains (QString::fromUtf8 ("vis \xC3\xBC.dae"))) << anImported.toStdString();
    EXPECT_TRUE (anImported.contains (QStringLiteral ("5 light(s) of the scene are not read"))) << anImported.toStdString();
    const struct
    {
        const char* myFormat; //!< the start of the tile's name
        const char* mySuffix;
        const char* myWriter; //!< how the writer names itself
    } aCases[] = { { "Parasolid", "x_t", "XT writer" }, { "ACIS", "sat", "SAT writer" }, { "Rhino", "3dm", "3dm writer" } };
    for (const auto& aCase : aCases) {
        SCOPED_TRACE (aCase.myFormat);
        const QString anExported = aFolder + QString::fromUtf8 ("/out \xC3\xBC.") + QLatin1String (aCase.mySuffix);
        QFile::remove (anExported);
        const QString aReason = QLatin1String (aCase.myWriter) + QStringLiteral (": the model holds no shape this format can write");
        const int     aTold   = aBoxes.myTexts.size();
        ASSERT_TRUE (aProgram.Export (QLatin1String (aCase.myFormat), anExported));
        EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aBoxes.myTexts.size() > aTold; }, 60000)) << "the failure is told";
        ASSERT_TRUE (aProgram.WaitIdle());
        QTest::qWait (300);
        const QStringList aNew = aBoxes.myTexts.mid (aTold);
        ASSERT_EQ (aNew.size(), 1) << aNew.join (QStringLiteral (" | ")).toStdString();
        EXPECT_TRUE (aNew.front().contains (aReason)) << aNew.front().toStdString();
        // The notification of this export: the newest that names its file.
        const QStringList aNotes = DMT_Notifications (aProgram, aReason);
        const int         aName  = aNotes.indexOf (QFileInfo (anExported).fileName());
        ASSERT_GE (aName, 0) << aNotes.join (QStringLiteral (" | ")).toStdString();
        ASSERT_LT (aName + 1, aNotes.size());
        const QString aNote = aNotes.at (aName + 1);
        EXPECT_TRUE (aNote.startsWith (QStringLiteral ("Export failed."))) << aNote.toStdString();
        EXPECT_TRUE (aNote.contains (aReason)) << aNote.toStdString();
        EXPECT_FALSE (aNotes.join (QLatin1Char ('\n')).contains (QStringLiteral ("Export completed."))) << aNotes.join (QStringLiteral (" | ")).toStdString();
        EXPECT_FALSE (QFileInfo::exists (anExported));
    }
    ASSERT_TRUE (aProgram.Quit()) << aBoxes.myTexts.join (QStringLiteral (" | ")).toStdString();
}

//! A STEP file of the shared data whose records stand theCopies times, each
//! copy renumbered past the one before: a model big enough to be imported
//! and displayed for some seconds.
QByteArray DMT_Repeated (const QString& thePath, int theCopies)
{
    QFile aFile (thePath);
    if (!aFile.open (QIODevice::ReadOnly)) {
        return QByteArray();
    }
    const QByteArray aText  = aFile.readAll();
    const int        aBegin = aText.indexOf ("DATA;");
    const int        anEnd  = aText.indexOf ("ENDSEC;", aBegin);
    if (aBegin < 0 || anEnd < 0) {
        return QByteArray();
    }
    const QByteArray aData = aText.mid (aBegin + 5, anEnd - aBegin - 5);
    // Every "#<number>" of the copy, its number and where it ends.
    QList<QPair<int, qint64>> aRefs;
    qint64                    aMax = 0;
    for (int i = 0; i < aData.size(); ++i) {
        if (aData[i] != '#') {
            continue;
        }
        int    anAt     = i + 1;
        qint64 aNumber  = 0;
        while (anAt < aData.size() && aData[anAt] >= '0' && aData[anAt] <= '9') {
            aNumber = aNumber * 10 + (aData[anAt++] - '0');
        }
        aRefs << qMakePair (i, aNumber);
        aMax = std::max (aMax, aNumber);
        i    = anAt - 1;
    }
    QByteArray aResult = aText.left (aBegin + 5);
    for (int aCopy = 0; aCopy < theCopies; ++aCopy) {
        int aFrom = 0;
        for (const auto& aRef : aRefs) {
            aResult += aData.mid (aFrom, aRef.first - aFrom);
            aResult += '#' + QByteArray::number (aRef.second + aCopy * aMax);
            aFrom = aRef.first + 1 + QByteArray::number (aRef.second).size();
        }
        aResult += aData.mid (aFrom);
    }
    return aResult + aText.mid (anEnd);
}

//! A STEP file of the test's folder, named theName, of some 50 MB: the
//! shared toroid six times over.
QString DMT_BigModel (const QString& theName)
{
    return DMT_Write (theName, DMT_Repeated (TornavellTest::DataPath (QStringLiteral (
                                                 "step/L_CommonMode_Toroid_Vertical_L30.5mm_W15.2mm_Px10.16mm_Py20.32mm_Bourns_8100.step")),
                                             6));
}

// A big model's import or display runs: the Cancel button of its popped-up
// notification reads "Cancel" and takes the click, and the job then ends
// told canceled. (The button read "Canceling..." and stood disabled from
// the start: the name of the model's role in it was the button's signal.)
TEST (TornavellGuiGL_DesktopMessagesTest, RunningImportIsCanceledByItsNotification)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aBig = DMT_BigModel (QStringLiteral ("DesktopMessages_big.step"));
    ASSERT_GT (QFileInfo (aBig).size(), 50000000);
    Program aProgram;
    ASSERT_TRUE (aProgram.Start());
    ASSERT_TRUE (aProgram.CloseStartPage());
    TornavellGuiTest::MessageAnswerer aBoxes;
    ASSERT_TRUE (aProgram.Import (aBig));
    // The button of the text "Cancel", as the user finds it.
    QQuickItem* aButton = nullptr;
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        aButton = TornavellGuiTest::TextItem (aProgram.Item (QStringLiteral ("notificationPopupArea")), QStringLiteral ("Cancel"));
        return aButton && aButton->isEnabled();
    }, 60000)) << "no Cancel to click: " << VisibleTexts (aProgram.Item (QStringLiteral ("notificationPopupArea"))).join (QStringLiteral (" | ")).toStdString();
    if (aButton && aButton->isEnabled()) {
        const QPoint aCentre = Program::Rect (aButton).center();
        QTest::mouseMove (aProgram.Window(), aCentre);
        QTest::mouseClick (aProgram.Window(), Qt::LeftButton, Qt::NoModifier, aCentre);
        const QString aNotes = DMT_Notifications (aProgram, QStringLiteral ("canceled.")).join (QLatin1Char ('\n'));
        EXPECT_TRUE (aNotes.contains (QStringLiteral ("Import canceled.")) || aNotes.contains (QStringLiteral ("Displaying canceled.")))
            << aNotes.toStdString();
        EXPECT_FALSE (aNotes.contains (QStringLiteral ("Display completed."))) << aNotes.toStdString();
    }
    ASSERT_TRUE (aProgram.WaitIdle());
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aProgram.Window()->property ("canBeClosed").toBool(); }, 60000));
    ASSERT_TRUE (aProgram.Quit()) << aBoxes.myTexts.join (QStringLiteral (" | ")).toStdString();
    QFile::remove (aBig);
}

// A big model imported, and the program quit while the file is read, while
// it is shown, and once it was shown; then started again by the same user.
// Its start page lists the file only where it was read and shown whole, and
// then with its picture, not the blank one (the file went into the list as
// soon as it was read, so a quit during the display left it there with no
// picture).
TEST (TornavellGuiGL_DesktopMessagesTest, QuitDuringAnImportLeavesTheFileOutOfRecentFiles)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aBig = DMT_BigModel (QStringLiteral ("DesktopMessages_quit.step"));
    ASSERT_GT (QFileInfo (aBig).size(), 50000000);
    const QString aName = QFileInfo (aBig).fileName();
    const struct
    {
        const char* myMoment;
        const char* myShown;    //!< in the popped-up notifications when Ctrl+Q is typed; null: idle
        bool        myIsListed; //!< on the next start page
    } THE_QUITS[] = {
        { "while the file is read", "Importing...", false },
        { "while the model is shown", "Displaying...", false },
        { "once the model is shown", nullptr, true },
    };
    for (const auto& aQuit : THE_QUITS) {
        SCOPED_TRACE (aQuit.myMoment);
        Program aProgram;
        ASSERT_TRUE (aProgram.Start());
        ASSERT_TRUE (aProgram.CloseStartPage());
        TornavellGuiTest::MessageAnswerer aBoxes;
        ASSERT_TRUE (aProgram.Import (aBig));
        QQuickItem* aPopups = aProgram.Item (QStringLiteral ("notificationPopupArea"));
        ASSERT_TRUE (aPopups);
        if (aQuit.myShown) {
            ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return VisibleTexts (aPopups).contains (QLatin1String (aQuit.myShown)); }, 120000))
                << VisibleTexts (aPopups).join (QStringLiteral (" | ")).toStdString();
        } else {
            // Idle, and the file listed where the Import panel shows the
            // recent files.
            ASSERT_TRUE (aProgram.WaitIdle (240000));
            ASSERT_TRUE (aProgram.OpenPanel (QStringLiteral ("import")));
            QQuickItem* aListed = aProgram.Item (QStringLiteral ("importPanelRecentFiles"));
            ASSERT_TRUE (aListed);
            EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return VisibleTexts (aListed).contains (aName); }, 20000))
                << VisibleTexts (aListed).join (QStringLiteral (" | ")).toStdString();
        }
        bool isAsked = false;
        ASSERT_TRUE (aProgram.QuitAnswered (isAsked));
        EXPECT_EQ (isAsked, aQuit.myShown != nullptr) << "the quit came at another moment than meant";

        ASSERT_TRUE (aProgram.StartAgain());
        QQuickItem* aRecent = aProgram.Item (QStringLiteral ("startPageRecentFiles"));
        ASSERT_TRUE (aRecent);
        const bool isListed = TornavellGuiTest::WaitFor ([&]() { return VisibleTexts (aRecent).contains (aName); },
                                                         aQuit.myIsListed ? 20000 : 2000);
        EXPECT_EQ (isListed, aQuit.myIsListed) << VisibleTexts (aRecent).join (QStringLiteral (" | ")).toStdString();
        if (isListed) {
            // The pictures the list shows: none is the blank one.
            const QUrl aBlank = aRecent->property ("noScreenshotPreview").toUrl();
            const QList<QQuickItem*> aPictures = TornavellGuiTest::NamedItems (aRecent, QString());
            int                      aShown    = 0;
            for (QQuickItem* aPicture : aPictures) {
                if (aPicture->inherits ("QQuickImage") && aPicture->width() > 0.) {
                    ++aShown;
                    EXPECT_NE (aPicture->property ("source").toUrl().toString(), aBlank.toString()) << "the file is listed with the blank picture";
                }
            }
            EXPECT_GE (aShown, 1) << "the list shows no picture";
        }
        ASSERT_TRUE (aProgram.Quit());
    }
    QFile::remove (aBig);
}
