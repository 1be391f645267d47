// Parts of a model picked by left clicks where the window draws them, as
// a person picks them: the Properties panel then names the part.

#include <ModelPrs_InteractiveObjectFactoryHelper.hxx>
#include <TornavellGuiTest.hxx>
#include <TornavellGuiTest_Window.hxx>

#include <TornavellTest.hxx>
#include <Velto/tests/common/VeltoTest_GL.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace {

//! The most frequent colour of an image: the background of the view.
QRgb DPT_Background (const QImage& theImage)
{
    QHash<QRgb, int> aCounts;
    for (int aY = 0; aY < theImage.height(); ++aY) {
        for (int aX = 0; aX < theImage.width(); ++aX) {
            ++aCounts[theImage.pixel (aX, aY) & 0xFFFFFF];
        }
    }
    QRgb aLargest = 0;
    int  aMost    = 0;
    for (auto anIt = aCounts.cbegin(); anIt != aCounts.cend(); ++anIt) {
        if (anIt.value() > aMost) {
            aMost    = anIt.value();
            aLargest = anIt.key();
        }
    }
    return aLargest;
}

//! Whether every pixel within theMargin of a point differs from the
//! background: well inside a drawn part, not on its silhouette.
bool DPT_IsInside (const QImage& theImage, QRgb theBackground, int theX, int theY, int theMargin)
{
    for (int aDY = -theMargin; aDY <= theMargin; ++aDY) {
        for (int aDX = -theMargin; aDX <= theMargin; ++aDX) {
            const QPoint aPoint (theX + aDX, theY + aDY);
            if (!theImage.rect().contains (aPoint) || (theImage.pixel (aPoint) & 0xFFFFFF) == theBackground) {
                return false;
            }
        }
    }
    return true;
}

//! A pixel of the view's picture with background all around it, in the
//! lower left half; (-1, -1) when there is none.
QPoint DPT_EmptyPixel (const QImage& theFrame)
{
    const QRgb aBackground = DPT_Background (theFrame);
    for (int aY = theFrame.height() - 30; aY > 30; aY -= 10) {
        for (int aX = 30; aX < theFrame.width() / 2; aX += 10) {
            bool isEmpty = true;
            for (int aD = -10; aD <= 10 && isEmpty; ++aD) {
                isEmpty = (theFrame.pixel (aX + aD, aY) & 0xFFFFFF) == aBackground && (theFrame.pixel (aX, aY + aD) & 0xFFFFFF) == aBackground;
            }
            if (isEmpty) {
                return QPoint (aX, aY);
            }
        }
    }
    return QPoint (-1, -1);
}

//! The value the Properties panel shows in its name row (after the
//! row's label).
QString DPT_ShownName (TornavellGuiTest::Program& theProgram)
{
    QQuickItem* aRow = theProgram.Item (QStringLiteral ("propertyRow0_0"));
    if (!aRow || !aRow->isVisible()) {
        return QString();
    }
    const QStringList aTexts = TornavellGuiTest::VisibleTexts (aRow);
    return aTexts.size() < 2 ? QString() : aTexts.last();
}

} // namespace

// Every pixel well inside the drawn connecting rods, on a grid over the
// view, picks a part when clicked: the Properties panel leaves "n/a" for
// the part's name. A click on the background gives the selection up.
TEST (TornavellGuiGL_DesktopPickTest, EveryDrawnPixelOfAJtModelPicksItsPart)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aModel = TornavellTest::DataPath (QStringLiteral ("jt/conrod.jt"));
    if (!QFileInfo::exists (aModel)) {
        GTEST_SKIP() << "no shared test data";
    }
    const QString aFolder = QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR"));
    QDir().mkpath (aFolder);
    TornavellGuiTest::Program aProgram;
    ASSERT_TRUE (aProgram.Start());
    ASSERT_TRUE (aProgram.CloseStartPage());
    ASSERT_TRUE (aProgram.OpenPanel (QStringLiteral ("properties")));
    ASSERT_TRUE (aProgram.Import (aModel));
    ASSERT_TRUE (aProgram.WaitIdle());
    QQuickItem* aView = aProgram.Item (QStringLiteral ("view3d"));
    ASSERT_TRUE (aView);
    const QRect aViewRect = TornavellGuiTest::Program::Rect (aView);
    // The view has settled once two grabs a moment apart agree and show a model.
    QImage aFrame;
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        QTest::qWait (300);
        const QImage aNext = aProgram.GrabScreen().copy (aViewRect);
        const bool   isSame = aNext == aFrame && TornavellGuiTest::ColourCount (aNext) > 64;
        aFrame              = aNext;
        return isSame;
    }, 60000)) << "the model is never drawn still";
    aFrame.save (aFolder + QStringLiteral ("/DesktopPick_conrod.png"));
    const QRgb aBackground = DPT_Background (aFrame);
    ASSERT_EQ (DPT_ShownName (aProgram), QStringLiteral ("n/a")) << "nothing is picked yet";

    // An empty pixel to give the selection up.
    const QPoint anEmpty = DPT_EmptyPixel (aFrame);
    ASSERT_GE (anEmpty.x(), 0);

    // The grid: every 40th pixel each way, well inside the drawing. The
    // view's tool bar, its view cube and the notifications that pop up
    // over it are no part of the model.
    const int   aStep  = 40;
    QQuickItem* aPopups    = aProgram.Item (QStringLiteral ("notificationPopupArea"));
    const QRect aPopupRect = aPopups && aPopups->isVisible() ? TornavellGuiTest::Program::Rect (aPopups).translated (-aViewRect.topLeft())
                                                             : QRect();
    const auto  isCovered  = [&] (const QPoint& thePoint) {
        return thePoint.y() < 70 || (thePoint.x() > aFrame.width() - 160 && thePoint.y() < 160)
            || aPopupRect.adjusted (-4, -4, 4, 4).contains (thePoint);
    };
    QStringList aMissed;
    int         aTried = 0;
    for (int aY = aStep; aY < aFrame.height() - aStep; aY += aStep) {
        for (int aX = aStep; aX < aFrame.width() - aStep; aX += aStep) {
            if (isCovered (QPoint (aX, aY)) || !DPT_IsInside (aFrame, aBackground, aX, aY, 3)) {
                continue;
            }
            ++aTried;
            const QPoint aPoint = aViewRect.topLeft() + QPoint (aX, aY);
            QTest::mouseMove (aProgram.Window(), aPoint);
            QTest::mouseClick (aProgram.Window(), Qt::LeftButton, Qt::NoModifier, aPoint);
            QString aName;
            const bool isPicked = TornavellGuiTest::WaitFor ([&]() {
                aName = DPT_ShownName (aProgram);
                return !aName.isEmpty() && aName != QLatin1String ("n/a");
            }, 2000);
            if (!isPicked) {
                aMissed << QStringLiteral ("(%1, %2)").arg (aX).arg (aY);
                aFrame.setPixel (aX, aY, 0xFF0000);
                continue;
            }
            const QPoint anOff = aViewRect.topLeft() + anEmpty;
            QTest::mouseMove (aProgram.Window(), anOff);
            QTest::mouseClick (aProgram.Window(), Qt::LeftButton, Qt::NoModifier, anOff);
            ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return DPT_ShownName (aProgram) == QLatin1String ("n/a"); }, 5000))
                << "a click on the background gives the selection up";
        }
    }
    aFrame.save (aFolder + QStringLiteral ("/DesktopPick_conrod_missed.png"));
    std::cout << "picked " << (aTried - aMissed.size()) << " of " << aTried << " grid pixels" << std::endl;
    EXPECT_GT (aTried, 20) << "the model covers too little of the view to test";
    EXPECT_TRUE (aMissed.isEmpty()) << aMissed.size() << " of " << aTried
                                    << " drawn pixels pick nothing: " << aMissed.join (QLatin1Char (' ')).toStdString();
    ASSERT_TRUE (aProgram.Quit());
}

namespace {

//! The view's picture, two grabs a moment apart that agree.
QImage DPT_StillView (TornavellGuiTest::Program& theProgram)
{
    const QRect aRect = TornavellGuiTest::Program::Rect (theProgram.Item (QStringLiteral ("view3d")));
    QImage      aFrame;
    TornavellGuiTest::WaitFor ([&]() {
        theProgram.WaitDrawn();
        QTest::qWait (150);
        const QImage aNext  = theProgram.GrabScreen().copy (aRect);
        const bool   isSame = aNext == aFrame;
        aFrame              = aNext;
        return isSame;
    }, 30000);
    return aFrame;
}

//! The pixels of a picture in the selection's colour (the kernel's
//! highlight style as the screen shows it).
QVector<QPoint> DPT_SelectedPixels (const QImage& theFrame)
{
    const Quantity_Color aKernel = velto::internal::ModelPrs_InteractiveObjectFactoryHelper::GetHilightStyle()->Color();
    Standard_Real        aR = 0., aG = 0., aB = 0.;
    aKernel.Values (aR, aG, aB, Quantity_TOC_sRGB);
    const QColor    aColour = QColor::fromRgbF (aR, aG, aB);
    QVector<QPoint> aPixels;
    for (int aY = 0; aY < theFrame.height(); ++aY) {
        for (int aX = 0; aX < theFrame.width(); ++aX) {
            const QColor aPixel (theFrame.pixel (aX, aY));
            if (std::abs (aPixel.red() - aColour.red()) <= 12 && std::abs (aPixel.green() - aColour.green()) <= 12
                && std::abs (aPixel.blue() - aColour.blue()) <= 12) {
                aPixels << QPoint (aX, aY);
            }
        }
    }
    return aPixels;
}

//! A left click on a point of the view, the mouse moved there first.
void DPT_ClickView (TornavellGuiTest::Program& theProgram, const QPoint& thePixel)
{
    const QPoint aPoint = TornavellGuiTest::Program::Rect (theProgram.Item (QStringLiteral ("view3d"))).topLeft() + thePixel;
    QTest::mouseMove (theProgram.Window(), aPoint);
    QTest::mouseClick (theProgram.Window(), Qt::LeftButton, Qt::NoModifier, aPoint);
}

//! Clicks drawn pixels of the view on a widening grid until the
//! Properties panel names thePart; the pixel that picked it, or (-1, -1).
QPoint DPT_PickInView (TornavellGuiTest::Program& theProgram, const QImage& theFrame, const QString& thePart)
{
    const QRgb aBackground = DPT_Background (theFrame);
    for (int aStep : { 60, 37, 23 }) {
        for (int aY = aStep; aY < theFrame.height() - aStep; aY += aStep) {
            for (int aX = aStep; aX < theFrame.width() - aStep; aX += aStep) {
                // Clear of the tool bar, the view cube and the notifications.
                if (aY < 80 || (aX > theFrame.width() - 170 && aY < 170) || (aX < 380 && aY > theFrame.height() - 200)
                    || !DPT_IsInside (theFrame, aBackground, aX, aY, 3)) {
                    continue;
                }
                DPT_ClickView (theProgram, QPoint (aX, aY));
                QString aName;
                TornavellGuiTest::WaitFor ([&]() {
                    aName = DPT_ShownName (theProgram);
                    return !aName.isEmpty() && aName != QLatin1String ("n/a");
                }, 1500);
                if (aName == thePart) {
                    return QPoint (aX, aY);
                }
            }
        }
    }
    return QPoint (-1, -1);
}

} // namespace

// A part picked in the view, then another picked by its row of the
// Structure panel's tree: the view outlines the second alone, as the
// Properties panel names it alone. The first stayed outlined: two
// selections were drawn, one of them named. (as1: an l-bracket, then the
// plate; the roof, an IFC sample by BricsCAD from xBIM's test files, CDDL
// 1.0: a roof face, then a window.)
TEST (TornavellGuiGL_DesktopPickTest, TreePickClearsTheEarlierSelectionInTheView)
{
    VELTO_REQUIRE_DISPLAY();
    const struct
    {
        const char* myFile;
        const char* myInView;
        const char* myInTree;
    } THE_CASES[] = {
        { "step/as1-oc-214-mat.stp", "l-bracket", "plate" },
        { "ifc/Roof-01_BCAD.ifc", "roof_02_a", "Window01" },
    };
    const QString aFolder = QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR"));
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myFile);
        const QString aModel = TornavellTest::DataPath (QLatin1String (aCase.myFile));
        ASSERT_TRUE (QFileInfo::exists (aModel)) << aModel.toStdString();
        TornavellGuiTest::Program aProgram;
        ASSERT_TRUE (aProgram.StartWithModel (aModel));
        // Both panels open first, the tree unfolded to the second part's row
        // by the panel's search: the view keeps its width from here on.
        ASSERT_TRUE (aProgram.OpenPanel (QStringLiteral ("properties")));
        ASSERT_TRUE (aProgram.FindInStructure (QLatin1String (aCase.myInTree))) << "the tree shows no " << aCase.myInTree;
        QQuickItem* aTree = aProgram.Item (QStringLiteral ("structureTree"));
        ASSERT_TRUE (aTree);
        // The search picked the row it found: a click on the background
        // gives that up.
        const QPoint anEmpty = DPT_EmptyPixel (DPT_StillView (aProgram));
        ASSERT_GE (anEmpty.x(), 0);
        DPT_ClickView (aProgram, anEmpty);
        ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return DPT_ShownName (aProgram) == QLatin1String ("n/a"); }, 5000));
        const QImage aPlain = DPT_StillView (aProgram);
        ASSERT_TRUE (DPT_SelectedPixels (aPlain).size() < 50) << "something is drawn selected before the first pick";

        const QPoint aPicked = DPT_PickInView (aProgram, aPlain, QLatin1String (aCase.myInView));
        ASSERT_GE (aPicked.x(), 0) << "no click in the view picks " << aCase.myInView;
        const QImage          aFirst    = DPT_StillView (aProgram);
        const QVector<QPoint> aOutlined = DPT_SelectedPixels (aFirst);
        ASSERT_GT (aOutlined.size(), 100) << aCase.myInView << " is not drawn selected";

        QQuickItem* aRow = TornavellGuiTest::TextItem (aTree, QLatin1String (aCase.myInTree));
        ASSERT_TRUE (aRow) << "the tree no longer shows " << aCase.myInTree;
        const QPoint aRowPoint = TornavellGuiTest::Program::Rect (aRow).center();
        QTest::mouseMove (aProgram.Window(), aRowPoint);
        QTest::mouseClick (aProgram.Window(), Qt::LeftButton, Qt::NoModifier, aRowPoint);
        EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return DPT_ShownName (aProgram) == QLatin1String (aCase.myInTree); }, 10000))
            << "Properties names " << DPT_ShownName (aProgram).toStdString();
        const QImage aSecond = DPT_StillView (aProgram);
        aProgram.GrabScreen().save (aFolder + QStringLiteral ("/DesktopPick_tree_after_view_%1.png").arg (QFileInfo (aModel).baseName()));
        // The first part's outline, where the second one's is not drawn.
        const QVector<QPoint> aNow   = DPT_SelectedPixels (aSecond);
        const QSet<qint64>    aShown = [&]() {
            QSet<qint64> aSet;
            for (const QPoint& aPixel : aNow) {
                aSet.insert ((qint64 (aPixel.y()) << 32) | aPixel.x());
            }
            return aSet;
        }();
        int aLeft = 0;
        for (const QPoint& aPixel : aOutlined) {
            aLeft += aShown.contains ((qint64 (aPixel.y()) << 32) | aPixel.x()) ? 1 : 0;
        }
        EXPECT_GT (aNow.size(), 50) << aCase.myInTree << " is not drawn selected";
        EXPECT_LT (aLeft, aOutlined.size() / 4) << aLeft << " of the " << aOutlined.size() << " pixels of " << aCase.myInView
                                                 << "'s outline are still drawn selected";
        ASSERT_TRUE (aProgram.WaitIdle());
        ASSERT_TRUE (aProgram.Quit());
    }
}

// The roof's skylight (the IFC sample of the test above), a window drawn
// from a map scaled by 0.001: picked by its row of the tree it is outlined
// in the view, and a click on its glass in the view picks the glass, drawn
// selected within the window's outline. The pick of a part under a scaled
// placement failed in the view: the click picked nothing, or the roof
// behind.
TEST (TornavellGuiGL_DesktopPickTest, SkylightGlassIsPickedInTheView)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aModel = TornavellTest::DataPath (QStringLiteral ("ifc/Roof-01_BCAD.ifc"));
    ASSERT_TRUE (QFileInfo::exists (aModel)) << aModel.toStdString();
    TornavellGuiTest::Program aProgram;
    ASSERT_TRUE (aProgram.StartWithModel (aModel));
    ASSERT_TRUE (aProgram.OpenPanel (QStringLiteral ("properties")));
    QQuickItem* aRow = aProgram.FindInStructure (QStringLiteral ("Window01"));
    ASSERT_TRUE (aRow) << "the tree shows no Window01";
    const QPoint aRowPoint = TornavellGuiTest::Program::Rect (aRow).center();
    QTest::mouseMove (aProgram.Window(), aRowPoint);
    QTest::mouseClick (aProgram.Window(), Qt::LeftButton, Qt::NoModifier, aRowPoint);
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return DPT_ShownName (aProgram) == QLatin1String ("Window01"); }, 10000))
        << "Properties names " << DPT_ShownName (aProgram).toStdString();
    // The middle of the outline the view draws: the glass.
    const QImage          aPicked = DPT_StillView (aProgram);
    const QVector<QPoint> aOutline = DPT_SelectedPixels (aPicked);
    ASSERT_GT (aOutline.size(), 20) << "the window is not drawn selected";
    QRect aBounds;
    for (const QPoint& aPixel : aOutline) {
        aBounds |= QRect (aPixel, QSize (1, 1));
    }
    const QPoint aGlass = aBounds.center();

    const QPoint anEmpty = DPT_EmptyPixel (aPicked);
    ASSERT_GE (anEmpty.x(), 0);
    DPT_ClickView (aProgram, anEmpty);
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return DPT_ShownName (aProgram) == QLatin1String ("n/a"); }, 5000))
        << "a click on the background gives the selection up";
    DPT_ClickView (aProgram, aGlass);
    QString aName;
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        aName = DPT_ShownName (aProgram);
        return !aName.isEmpty() && aName != QLatin1String ("n/a");
    }, 5000)) << "the click on the glass at " << aGlass.x() << "," << aGlass.y() << " of the view picks nothing";
    EXPECT_FALSE (aName.startsWith (QLatin1String ("roof_")) || aName.startsWith (QLatin1String ("wall_")))
        << "the click on the glass picks " << aName.toStdString() << " behind it";
    // What the view draws selected lies within the window's outline (the
    // glass's own outline runs along the frame's edges, mostly under them).
    const QVector<QPoint> aNow = DPT_SelectedPixels (DPT_StillView (aProgram));
    aProgram.GrabScreen().save (QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR")) + QStringLiteral ("/DesktopPick_skylight.png"));
    const QRect aNear  = aBounds.adjusted (-3, -3, 3, 3);
    const int   anOut  = int (std::count_if (aNow.begin(), aNow.end(), [&] (const QPoint& thePixel) { return !aNear.contains (thePixel); }));
    EXPECT_FALSE (aNow.isEmpty()) << "nothing is drawn selected; Properties names " << aName.toStdString();
    EXPECT_LT (anOut, aNow.size() / 10) << anOut << " of " << aNow.size() << " pixels drawn selected lie off the window: "
                                       << aName.toStdString() << " behind it is picked";
    ASSERT_TRUE (aProgram.WaitIdle());
    ASSERT_TRUE (aProgram.Quit());
}

// Two equal boxes, "glaze box" opaque blue and "glass box" red and 0.66
// clear, in a 3dm file of meshes (common/data/rhino3dm_materials_v5.3dm,
// written by rhino3dm with the "materials" set of
// Rhino/tests/common/rhino_fixtures.js), in a STEP file of solids and in a
// VRML scene written here. Each picked by a click in the view, the glass
// box is outlined in the selection's colour about as much as the opaque
// one.
TEST (TornavellGuiGL_DesktopPickTest, PickOutlineOnGlassIsSeen)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aFolder = QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR"));
    QDir().mkpath (aFolder);
    const QByteArray aTests   = qgetenv ("VELTO_TESTS_DIR");
    const QString    aMeshes = (aTests.isEmpty() ? QStringLiteral ("Tornavell/tests") : QString::fromLocal8Bit (aTests))
                           + QStringLiteral ("/common/data/rhino3dm_materials_v5.3dm");
    ASSERT_TRUE (QFileInfo::exists (aMeshes)) << aMeshes.toStdString();
    const QString aSolids = aFolder + QStringLiteral ("/DesktopPick_glass_boxes.step");
    {
        Handle (TDocStd_Document) aDoc = new TDocStd_Document ("XmlXCAF");
        XCAFApp_Application::GetApplication()->InitDocument (aDoc);
        const Handle (XCAFDoc_ShapeTool) aShapes  = XCAFDoc_DocumentTool::ShapeTool (aDoc->Main());
        const Handle (XCAFDoc_ColorTool) aColours = XCAFDoc_DocumentTool::ColorTool (aDoc->Main());
        const struct
        {
            const char*        myName;
            double             myX;
            Quantity_ColorRGBA myColour;
        } THE_BOXES[] = { { "glass box", 0., Quantity_ColorRGBA (0.53f, 0.04f, 0.04f, 0.34f) },
                          { "glaze box", 20., Quantity_ColorRGBA (0.16f, 0.24f, 0.78f, 1.f) } };
        for (const auto& aBox : THE_BOXES) {
            const TDF_Label aLabel = aShapes->AddShape (BRepPrimAPI_MakeBox (gp_Pnt (aBox.myX, 0., 0.), 10., 10., 10.).Shape(), false);
            TDataStd_Name::Set (aLabel, aBox.myName);
            aColours->SetColor (aLabel, aBox.myColour, XCAFDoc_ColorSurf);
        }
        STEPCAFControl_Writer aWriter;
        ASSERT_TRUE (aWriter.Transfer (aDoc, STEPControl_AsIs));
        ASSERT_EQ (aWriter.Write (aSolids.toLocal8Bit().constData()), IFSelect_RetDone);
    }
    const QString aScene = aFolder + QStringLiteral ("/DesktopPick_glass_boxes.wrl");
    {
        QFile aFile (aScene);
        ASSERT_TRUE (aFile.open (QIODevice::WriteOnly));
        aFile.write ("#VRML V2.0 utf8\n"
                     "DEF glass_box Transform { translation 0 0 0 children Shape { appearance Appearance { material Material { diffuseColor 0.53 0.04 0.04 transparency 0.66 } } geometry Box { size 10 10 10 } } }\n"
                     "DEF glaze_box Transform { translation 20 0 0 children Shape { appearance Appearance { material Material { diffuseColor 0.16 0.24 0.78 } } geometry Box { size 10 10 10 } } }\n");
    }
    for (const QString& aFile : { aMeshes, aSolids, aScene }) {
        SCOPED_TRACE (aFile.toStdString());
        TornavellGuiTest::Program aProgram;
        ASSERT_TRUE (aProgram.StartWithModel (aFile));
        ASSERT_TRUE (aProgram.OpenPanel (QStringLiteral ("properties")));
        const QImage aPlain = DPT_StillView (aProgram);
        ASSERT_LT (DPT_SelectedPixels (aPlain).size(), 50) << "something is drawn selected before the first pick";
        int               aCounts[2]  = {};
        const char* const THE_NAMES[2] = { "glaze box", "glass box" };
        for (int anIndex = 0; anIndex < 2; ++anIndex) {
            SCOPED_TRACE (THE_NAMES[anIndex]);
            const QPoint anEmpty = DPT_EmptyPixel (aPlain);
            ASSERT_GE (anEmpty.x(), 0);
            DPT_ClickView (aProgram, anEmpty);
            ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return DPT_ShownName (aProgram) == QLatin1String ("n/a"); }, 5000));
            // A VRML name is one word.
            const QString aName   = aFile == aScene ? QString::fromLatin1 (THE_NAMES[anIndex]).replace (QLatin1Char (' '), QLatin1Char ('_'))
                                                    : QString::fromLatin1 (THE_NAMES[anIndex]);
            const QPoint  aPicked = DPT_PickInView (aProgram, aPlain, aName);
            ASSERT_GE (aPicked.x(), 0) << "no click in the view picks the box";
            // The mouse off the model, so that the hover's colour is not drawn.
            QTest::mouseMove (aProgram.Window(), TornavellGuiTest::Program::Rect (aProgram.Item (QStringLiteral ("view3d"))).topLeft() + anEmpty);
            aCounts[anIndex] = DPT_SelectedPixels (DPT_StillView (aProgram)).size();
            aProgram.GrabScreen().save (aFolder + QStringLiteral ("/PickOutlineOnGlassIsSeen_%1_%2.png")
                                                      .arg (QFileInfo (aFile).suffix(), QString::fromLatin1 (THE_NAMES[anIndex]).section (QLatin1Char (' '), 0, 0)));
        }
        EXPECT_GT (aCounts[0], 100) << "the opaque box is not drawn selected";
        EXPECT_GE (2 * aCounts[1], aCounts[0]) << aCounts[1] << " pixels outline the glass box, " << aCounts[0] << " the opaque one";
        ASSERT_TRUE (aProgram.WaitIdle());
        ASSERT_TRUE (aProgram.Quit());
    }
}
