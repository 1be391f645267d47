// What the desktop's notifications tell after an import that lost part of
// a model, and that they stay inside a small window, as a person sees and
// uses them.

#include <TornavellGuiTest.hxx>
#include <TornavellGuiTest_Window.hxx>

#include <TornavellTest.hxx>
#include <Velto/tests/common/VeltoTest_GL.hxx>

#include <QAbstractItemModel>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iostream>

// An IFC house with a bed whose two faces cannot be converted (their
// bounds lie off any plane; the file's own faces all convert), imported in
// an 800 x 600 window: the import's notification says first how many faces
// of which part were lost, and the import's long notice stays inside the
// window with its title and close button, which closes it.
TEST (TornavellGuiGL_DesktopNoticeTest, LostFacesAreToldFirstAndTheNoticeFitsTheWindow)
{
    VELTO_REQUIRE_DISPLAY();
    if (!QFileInfo::exists (TornavellTest::DataPath (QStringLiteral ("ifc/AC14-FZK-Haus.ifc")))) {
        GTEST_SKIP() << "no shared test data";
    }
    const QString aFolder = QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR"));
    const QString aModel  = TornavellGuiTest::HouseWithUnconvertibleBed (aFolder);
    ASSERT_FALSE (aModel.isEmpty());
    TornavellGuiTest::Program aProgram;
    ASSERT_TRUE (aProgram.Start ([]() { TornavellGuiTest::SetPrivate (QStringLiteral ("main window/size"), QSize (800, 600)); }));
    ASSERT_EQ (aProgram.Window()->size(), QSize (800, 600));
    ASSERT_TRUE (aProgram.CloseStartPage());
    ASSERT_TRUE (aProgram.Import (aModel));
    QQuickItem* aPopups = aProgram.Item (QStringLiteral ("notificationPopupArea"));
    ASSERT_TRUE (aPopups);
    const QRect aWindow (QPoint(), aProgram.Window()->size());
    const auto  aNotices = [&]() { return TornavellGuiTest::NamedItems (aPopups, QStringLiteral ("notificationItem")); };
    const auto  aText    = [&] (QQuickItem* theItem) { return TornavellGuiTest::VisibleTexts (theItem).join (QLatin1Char (' ')); };
    // Each popup lives a few seconds, whatever the machine's load: what
    // they tell is kept as it is seen, at every turn of every wait below,
    // and the import's notice is judged and closed as soon as it has
    // settled, not after the display went idle (by then it may be gone).
    QStringList aSeen;
    bool        isLostTold = false;
    const auto  aLook      = [&]() {
        for (QQuickItem* anItem : aNotices()) {
            const QString aShown = aText (anItem);
            if (!aSeen.contains (aShown)) {
                aSeen << aShown;
            }
            // What was lost is told: how many faces, of which part.
            isLostTold = isLostTold
                      || (aShown.contains (QStringLiteral ("faces of 1 part could not be converted")) && aShown.contains (QStringLiteral ("Doppelbett")));
        }
    };
    const auto aSeenText = [&]() { return aSeen.join (QStringLiteral (" | ")).toStdString(); };
    // Settled: faded in, grown to its text's height, and in one place for a
    // while (the list moves its items when another arrives).
    QQuickItem*   anImport = nullptr;
    QRect         aLastPlace;
    QElapsedTimer aStill;
    const auto    isSettled = [&] (QQuickItem* theItem) {
        QQuickItem* aColumn = nullptr;
        for (QQuickItem* aChild : theItem->childItems()) {
            aColumn = aColumn ? aColumn : (aChild->inherits ("QQuickColumn") ? aChild : nullptr);
        }
        const QRect aPlace = TornavellGuiTest::Program::Rect (theItem);
        if (aPlace != aLastPlace || !aStill.isValid()) {
            aLastPlace = aPlace;
            aStill.start();
        }
        return aColumn && theItem->opacity() >= 1. && std::abs (theItem->height() - aColumn->height() - 2. * aColumn->y()) < 0.5
            && aStill.elapsed() >= 300;
    };
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        aLook();
        anImport = nullptr;
        for (QQuickItem* anItem : aNotices()) {
            if (aText (anItem).contains (QStringLiteral ("Imported with warnings."))) {
                anImport = anItem;
            }
        }
        return anImport && isSettled (anImport);
    }, 240000)) << "no import notice settled; seen: " << aSeenText();
    // From here to the click no event is handled: the notice cannot expire
    // in between.
    aProgram.GrabScreen().save (aFolder + QStringLiteral ("/DesktopNotice_ifc.png"));
    // However long its list of record types left out, it fits: its title
    // and close button are in the window.
    QQuickItem* aTitle = TornavellGuiTest::TextItem (anImport, QFileInfo (aModel).fileName());
    const QList<QQuickItem*> aCloses = TornavellGuiTest::NamedItems (anImport, QStringLiteral ("notificationClose"));
    ASSERT_TRUE (aTitle);
    ASSERT_EQ (aCloses.size(), 1);
    EXPECT_TRUE (aWindow.contains (TornavellGuiTest::Program::Rect (aTitle))) << "the title is out of the window";
    const QRect aClose = TornavellGuiTest::Program::Rect (aCloses.front());
    ASSERT_TRUE (aWindow.contains (aClose)) << "the close button is out of the window";
    QTest::mouseMove (aProgram.Window(), aClose.center());
    // The click itself takes it off the popups' list at once (its delegate
    // then fades out): it is not merely left to expire. Other notices may
    // arrive meanwhile, so the list is searched, not counted.
    QTest::mouseClick (aProgram.Window(), Qt::LeftButton, Qt::NoModifier, aClose.center());
    const auto* aList = aPopups->property ("model").value<QAbstractItemModel*>();
    ASSERT_TRUE (aList);
    const int aTextRole = aList->roleNames().key (QByteArrayLiteral ("shortDescription"), -1);
    ASSERT_GE (aTextRole, 0);
    for (int aRow = 0; aRow < aList->rowCount(); ++aRow) {
        EXPECT_FALSE (aList->index (aRow, 0).data (aTextRole).toString().contains (QStringLiteral ("Imported with warnings.")))
            << "the click closed nothing";
    }
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        aLook();
        for (QQuickItem* anItem : aNotices()) {
            if (aText (anItem).contains (QStringLiteral ("Imported with warnings."))) {
                return false;
            }
        }
        return true;
    })) << "the close button closes the notice";
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        aLook();
        return isLostTold;
    }, 240000)) << "seen: " << aSeenText();
    ASSERT_TRUE (aProgram.WaitIdle (240000));
    ASSERT_TRUE (aProgram.Quit());
}

// A VRML scene of two textured squares: the left one's ImageTexture is a
// red image beside the file, the right one's names an image that is not
// there. Imported through the Import panel, the left square is drawn red
// (its white material under the texture), and the display's notification,
// read in the Notifications panel, tells the texture that cannot be drawn
// (only the log said "Texture could not be created or not supported", at
// each redraw, and the display was told completed).
TEST (TornavellGuiGL_DesktopNoticeTest, VrmlTexturesAreDrawnOrToldInTheNotice)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aFolder = QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR")) + QStringLiteral ("/vrml_textures");
    QDir().mkpath (aFolder);
    QImage aRed (16, 16, QImage::Format_RGB32);
    aRed.fill (QColor (220, 0, 0));
    ASSERT_TRUE (aRed.save (aFolder + QStringLiteral ("/red.png")));
    QFile::remove (aFolder + QStringLiteral ("/missing.png"));
    const QString aModel = aFolder + QStringLiteral ("/squares.wrl");
    {
        QFile aFile (aModel);
        ASSERT_TRUE (aFile.open (QIODevice::WriteOnly | QIODevice::Truncate));
        const char* const aSquare = "Shape {\n"
                                    "  appearance Appearance { material Material { diffuseColor 1 1 1 } texture ImageTexture { url \"%1\" } }\n"
                                    "  geometry IndexedFaceSet {\n"
                                    "    solid FALSE\n"
                                    "    coord Coordinate { point [ %2 0 0, %3 0 0, %3 1 0, %2 1 0 ] }\n"
                                    "    coordIndex [ 0 1 2 3 -1 ]\n"
                                    "    texCoord TextureCoordinate { point [ 0 0, 1 0, 1 1, 0 1 ] }\n"
                                    "    texCoordIndex [ 0 1 2 3 -1 ]\n"
                                    "  }\n"
                                    "}\n";
        aFile.write ("#VRML V2.0 utf8\n");
        aFile.write (QString::fromLatin1 (aSquare).arg (QStringLiteral ("red.png")).arg (0).arg (1).toUtf8());
        aFile.write (QString::fromLatin1 (aSquare).arg (QStringLiteral ("missing.png")).arg (2).arg (3).toUtf8());
    }
    TornavellGuiTest::Program aProgram;
    ASSERT_TRUE (aProgram.Start());
    ASSERT_TRUE (aProgram.CloseStartPage());
    ASSERT_TRUE (aProgram.Import (aModel));
    ASSERT_TRUE (aProgram.WaitIdle());
    QQuickItem* aView = aProgram.Item (QStringLiteral ("view3d"));
    ASSERT_TRUE (aView);
    int aRedPixels = 0;
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        aProgram.WaitDrawn();
        const QImage aFrame = aProgram.GrabScreen().copy (TornavellGuiTest::Program::Rect (aView));
        aRedPixels          = 0;
        for (int aY = 0; aY < aFrame.height(); ++aY) {
            for (int aX = 0; aX < aFrame.width(); ++aX) {
                const QColor aColour (aFrame.pixel (aX, aY));
                // Red of any shade: the squares stand in the model's XZ plane
                // (the file is +Y up), shaded darker in the first view.
                aRedPixels += aColour.red() > 70 && aColour.green() < 30 && aColour.blue() < 30 ? 1 : 0;
            }
        }
        return aRedPixels > 2000;
    }, 20000)) << aRedPixels << " red pixels: the texture beside the file is not drawn";
    aProgram.GrabScreen().save (QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR")) + QStringLiteral ("/VrmlTexturesAreDrawnOrToldInTheNotice.png"));
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("navigationButton_notifications")));
    QQuickItem* aPanel = aProgram.Item (QStringLiteral ("notificationsPanel"));
    ASSERT_TRUE (aPanel);
    QString aNotes;
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        aNotes = TornavellGuiTest::VisibleTexts (aPanel).join (QLatin1Char ('\n'));
        return aNotes.contains (QStringLiteral ("Display completed with warnings."))
            && aNotes.contains (QStringLiteral ("Texture could not be created or not supported"));
    }, 10000)) << aNotes.toStdString();
    aProgram.WaitSettled (QStringLiteral ("notificationsPanel"));
    aProgram.WaitDrawn();
    aProgram.GrabScreen().save (QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR")) + QStringLiteral ("/VrmlTexturesAreDrawnOrToldInTheNotice_notice.png"));
    ASSERT_TRUE (aProgram.Quit());
}
