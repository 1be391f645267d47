// The 3D view and the Structure tree of the running program, used by mouse
// clicks, moves and keys only and judged by what the window then shows: a
// diameter measured on a face of the shared STEP assembly (the kernel
// measures the same part), the tree's look of a hidden part, the highlight
// of a part under the pointer, perspective after the view cube's top view,
// a second document's first direction, the context menu beside the
// Properties panel with Manipulate and Escape, and the middle button's drags
// that turn, pan and zoom the view.

#include <TornavellGuiTest.hxx>
#include <TornavellGuiTest_Window.hxx>

#include <TornavellTest.hxx>
#include <Velto/tests/common/VeltoTest_GL.hxx>

#include <ModelPrs_InteractiveObjectFactoryHelper.hxx>

#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <GeomLib_IsPlanarSurface.hxx>
#include <Prs3d_Drawer.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <QCursor>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QWheelEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <sstream>
#include <vector>

namespace {

const char* const THE_DVT_Assembly = "step/as1-oc-214-mat.stp";

//! The view's part of what the screen shows.
QImage DVT_GrabView (TornavellGuiTest::Program& theProgram)
{
    QQuickItem* aView = theProgram.Item (QStringLiteral ("view3d"));
    return aView ? theProgram.GrabScreen().copy (TornavellGuiTest::Program::Rect (aView)) : QImage();
}

//! Whether a frame shows a model: its most frequent colour, the
//! background, covers at most 85 % of it.
bool DVT_IsModelShown (const QImage& theFrame)
{
    QHash<QRgb, int> aCounts;
    int              aMost = 0;
    for (int aY = 0; aY < theFrame.height(); ++aY) {
        for (int aX = 0; aX < theFrame.width(); ++aX) {
            aMost = std::max (aMost, ++aCounts[theFrame.pixel (aX, aY) & 0xFFFFFF]);
        }
    }
    return theFrame.width() > 0 && aMost <= 0.85 * theFrame.width() * theFrame.height();
}

//! The view drawn still: two grabs a moment apart agree and show a model
//! (the import's end comes before its model is on the screen).
bool DVT_WaitStill (TornavellGuiTest::Program& theProgram, QImage& theFrame)
{
    return TornavellGuiTest::WaitFor ([&]() {
        theProgram.WaitDrawn();
        const QImage aNext   = DVT_GrabView (theProgram);
        const bool   isStill = aNext == theFrame && DVT_IsModelShown (aNext);
        theFrame             = aNext;
        return isStill;
    }, 60000);
}

//! The rod's colour in the view: a saturated orange (the plate is
//! yellow-green, the nuts red, the bolts blue).
bool DVT_IsRod (QRgb thePixel)
{
    const QColor aColour (thePixel);
    return aColour.hsvHue() >= 12 && aColour.hsvHue() <= 40 && aColour.hsvSaturation() > 140 && aColour.value() > 60;
}

//! The pixels of the rod in a frame.
std::vector<QPoint> DVT_RodPixels (const QImage& theFrame)
{
    std::vector<QPoint> aPixels;
    for (int aY = 0; aY < theFrame.height(); ++aY) {
        for (int aX = 0; aX < theFrame.width(); ++aX) {
            if (DVT_IsRod (theFrame.pixel (aX, aY))) {
                aPixels.emplace_back (aX, aY);
            }
        }
    }
    return aPixels;
}

//! The rod's pixel nearest to the middle of its pixels with rod all around
//! it: on its long side, which has most of them, not on an end.
QPoint DVT_RodPoint (const QImage& theFrame)
{
    const std::vector<QPoint> aPixels = DVT_RodPixels (theFrame);
    if (aPixels.empty()) {
        return QPoint (-1, -1);
    }
    double aX = 0., aY = 0.;
    for (const QPoint& aPixel : aPixels) {
        aX += aPixel.x();
        aY += aPixel.y();
    }
    const QPointF aMiddle (aX / aPixels.size(), aY / aPixels.size());
    QPoint        aBest (-1, -1);
    double        aNearest = 1e100;
    for (const QPoint& aPixel : aPixels) {
        bool isInside = true;
        for (int aD = -4; aD <= 4 && isInside; ++aD) {
            const QPoint anAcross (aPixel.x() + aD, aPixel.y()), aDown (aPixel.x(), aPixel.y() + aD);
            isInside = theFrame.rect().contains (anAcross) && theFrame.rect().contains (aDown)
                    && DVT_IsRod (theFrame.pixel (anAcross)) && DVT_IsRod (theFrame.pixel (aDown));
        }
        const double aDistance = std::hypot (aPixel.x() - aMiddle.x(), aPixel.y() - aMiddle.y());
        if (isInside && aDistance < aNearest) {
            aNearest = aDistance;
            aBest    = aPixel;
        }
    }
    return aBest;
}

//! The kernel's diameter of the assembly's rod, a closed cylinder: twice
//! its volume over the area of its side (the faces that are not flat).
double DVT_KernelRodDiameter (const QString& thePath)
{
    Handle (TDocStd_Document) aDoc;
    XCAFApp_Application::GetApplication()->NewDocument ("MDTV-XCAF", aDoc);
    STEPCAFControl_Reader aReader;
    aReader.SetNameMode (true);
    if (aReader.ReadFile (thePath.toLocal8Bit().constData()) != IFSelect_RetDone || !aReader.Transfer (aDoc)) {
        return -1.;
    }
    TDF_LabelSequence aLabels;
    XCAFDoc_DocumentTool::ShapeTool (aDoc->Main())->GetShapes (aLabels);
    for (const TDF_Label& aLabel : aLabels) {
        Handle (TDataStd_Name) aName;
        if (!aLabel.FindAttribute (TDataStd_Name::GetID(), aName) || TCollection_AsciiString (aName->Get()) != "rod") {
            continue;
        }
        const TopoDS_Shape aRod = XCAFDoc_ShapeTool::GetShape (aLabel);
        GProp_GProps       aVolume;
        BRepGProp::VolumeProperties (aRod, aVolume, 1e-9);
        double aSide = 0.;
        for (TopExp_Explorer anExp (aRod, TopAbs_FACE); anExp.More(); anExp.Next()) {
            const TopoDS_Face& aFace = TopoDS::Face (anExp.Current());
            if (!GeomLib_IsPlanarSurface (BRep_Tool::Surface (aFace), 1e-7).IsPlanar()) {
                GProp_GProps anArea;
                BRepGProp::SurfaceProperties (aFace, anArea, 1e-9);
                aSide += anArea.Mass();
            }
        }
        return aSide > 0. ? 4. * aVolume.Mass() / aSide : -1.;
    }
    return -1.;
}

//! The pixels within 80 of a point that are of a kind (theIs) in a frame
//! and were not in the frame before.
int DVT_NewAround (const QImage& theBefore, const QImage& theAfter, const QPoint& thePoint, const std::function<bool (const QColor&)>& theIs)
{
    auto isOfKind = [&] (const QImage& theFrame, int theX, int theY) {
        return theFrame.rect().contains (theX, theY) && theIs (QColor (theFrame.pixel (theX, theY)));
    };
    int aCount = 0;
    for (int aY = thePoint.y() - 80; aY <= thePoint.y() + 80; ++aY) {
        for (int aX = thePoint.x() - 80; aX <= thePoint.x() + 80; ++aX) {
            aCount += isOfKind (theAfter, aX, aY) && !isOfKind (theBefore, aX, aY) ? 1 : 0;
        }
    }
    return aCount;
}

//! Dark, as the lines and values of dimensions are drawn.
bool DVT_IsDark (const QColor& theColour)
{
    return std::max ({ theColour.red(), theColour.green(), theColour.blue() }) < 60;
}

//! Near white, as no part of the assembly nor the selection is drawn.
bool DVT_IsWhite (const QColor& theColour)
{
    return std::min ({ theColour.red(), theColour.green(), theColour.blue() }) > 200;
}

//! A kernel colour as the screen shows it.
QColor DVT_Colour (const Quantity_Color& theColour)
{
    Standard_Real aR = 0., aG = 0., aB = 0.;
    theColour.Values (aR, aG, aB, Quantity_TOC_sRGB);
    return QColor::fromRgbF (aR, aG, aB);
}

//! A click where the point of the view lies in the window.
void DVT_ClickInView (TornavellGuiTest::Program& theProgram, const QPoint& thePoint)
{
    const QPoint aPoint = TornavellGuiTest::Program::Rect (theProgram.Item (QStringLiteral ("view3d"))).topLeft() + thePoint;
    QTest::mouseMove (theProgram.Window(), aPoint);
    QTest::mouseClick (theProgram.Window(), Qt::LeftButton, Qt::NoModifier, aPoint);
}

//! Tools opened, Diameter in Face mode, and a click on the rod's side,
//! until the dimension is drawn over the rod: theBefore, the view before
//! the click, theAfter with the dimension, theRod, the point clicked.
::testing::AssertionResult DVT_MeasureRodDiameter (TornavellGuiTest::Program& theProgram, QImage& theBefore, QImage& theAfter, QPoint& theRod)
{
    QQuickItem* aPanel = theProgram.Item (QStringLiteral ("measurementsPanel"));
    if (!(aPanel && aPanel->isVisible()) && !theProgram.OpenPanel (QStringLiteral ("tools"))) {
        return ::testing::AssertionFailure() << "no Tools panel";
    }
    if (!theProgram.Click (QStringLiteral ("measurementMode4"))) {
        return ::testing::AssertionFailure() << "no Tools panel with its Diameter";
    }
    QQuickItem* aRow = nullptr;
    if (!TornavellGuiTest::WaitFor ([&]() {
            aRow = theProgram.Item (QStringLiteral ("measurementShape0"));
            return aRow && TornavellGuiTest::VisibleTexts (aRow).join (QLatin1Char (' ')).contains (QStringLiteral ("Select "));
        })) {
        return ::testing::AssertionFailure() << "Diameter asks for no shape";
    }
    theProgram.WaitDrawn();
    if (!TornavellGuiTest::VisibleTexts (aRow).contains (QStringLiteral ("Select Face"))) {
        // The box's list opened by a click, and its Face clicked.
        QQuickItem* aBox = TornavellGuiTest::NamedItems (aRow, QStringLiteral ("selectionModeBox")).value (0);
        if (!aBox) {
            return ::testing::AssertionFailure() << "no box of shapes";
        }
        const QPoint aBoxCentre = TornavellGuiTest::Program::Rect (aBox).center();
        QTest::mouseMove (theProgram.Window(), aBoxCentre);
        QTest::mouseClick (theProgram.Window(), Qt::LeftButton, Qt::NoModifier, aBoxCentre);
        QObject*    aPopup  = aBox->property ("popup").value<QObject*>();
        QQuickItem* aList   = aPopup ? aPopup->property ("contentItem").value<QQuickItem*>() : nullptr;
        QQuickItem* aChoice = nullptr;
        if (!aList || !TornavellGuiTest::WaitFor ([&]() {
                aChoice = TornavellGuiTest::TextItem (aList, QStringLiteral ("Face"));
                return aChoice && aPopup->property ("opened").toBool();
            })) {
            return ::testing::AssertionFailure() << "the box lists no Face";
        }
        const QPoint aChoiceCentre = TornavellGuiTest::Program::Rect (aChoice).center();
        QTest::mouseMove (theProgram.Window(), aChoiceCentre);
        QTest::mouseClick (theProgram.Window(), Qt::LeftButton, Qt::NoModifier, aChoiceCentre);
        if (!TornavellGuiTest::WaitFor ([&]() { return TornavellGuiTest::VisibleTexts (aRow).contains (QStringLiteral ("Select Face")); })) {
            return ::testing::AssertionFailure() << "Face is not taken";
        }
    }
    if (!DVT_WaitStill (theProgram, theBefore)) {
        return ::testing::AssertionFailure() << "the view is not drawn";
    }
    theRod = DVT_RodPoint (theBefore);
    if (theRod.x() < 0) {
        return ::testing::AssertionFailure() << "the rod is not drawn";
    }
    DVT_ClickInView (theProgram, theRod);
    QQuickItem* aResult = theProgram.Item (QStringLiteral ("measurementResult"));
    if (!aResult
        || !TornavellGuiTest::WaitFor ([&]() { return aResult->isVisible() && !aResult->property ("text").toString().isEmpty(); }, 10000)) {
        return ::testing::AssertionFailure() << "the click on the rod measures nothing";
    }
    if (!TornavellGuiTest::WaitFor ([&]() {
            theProgram.WaitDrawn();
            theAfter = DVT_GrabView (theProgram);
            return DVT_NewAround (theBefore, theAfter, theRod, DVT_IsDark) > 60;
        }, 10000)) {
        return ::testing::AssertionFailure() << "no dimension drawn over the rod";
    }
    return ::testing::AssertionSuccess();
}

} // namespace

//! Each test: a display, the shared assembly, and the program that shows it.
class TornavellGuiGL_DesktopViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VELTO_REQUIRE_DISPLAY();
        myModel = TornavellTest::DataPath (QString::fromLatin1 (THE_DVT_Assembly));
        if (!QFileInfo::exists (myModel)) {
            GTEST_SKIP() << "no shared test data";
        }
    }

    QString                   myModel;
    TornavellGuiTest::Program myProgram;
};

// Tools, Diameter, the row's box switched from Edge to Face, and a click on
// the rod's long side: the face is picked and the panel shows the rod's
// diameter as the kernel measures it.
TEST_F (TornavellGuiGL_DesktopViewTest, DiameterOfTheRodPickedInFaceMode)
{
    const double aKernel = DVT_KernelRodDiameter (myModel);
    ASSERT_GT (aKernel, 0.) << "the kernel finds the rod and its side";
    ASSERT_TRUE (myProgram.StartWithModel (myModel));
    ASSERT_TRUE (myProgram.OpenPanel (QStringLiteral ("tools")));
    ASSERT_TRUE (myProgram.Click (QStringLiteral ("measurementMode4")));
    // The row of the shape Diameter asks for, as the screen shows it.
    QQuickItem* aRow = nullptr;
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        aRow = myProgram.Item (QStringLiteral ("measurementShape0"));
        return aRow && TornavellGuiTest::VisibleTexts (aRow).contains (QStringLiteral ("Select Edge"));
    })) << "Diameter asks for an edge";
    ASSERT_TRUE (myProgram.WaitDrawn());
    // The box's list opened by a click, and its Face clicked.
    QQuickItem* aBox = TornavellGuiTest::NamedItems (aRow, QStringLiteral ("selectionModeBox")).value (0);
    ASSERT_TRUE (aBox);
    const QPoint aBoxCentre = TornavellGuiTest::Program::Rect (aBox).center();
    QTest::mouseMove (myProgram.Window(), aBoxCentre);
    QTest::mouseClick (myProgram.Window(), Qt::LeftButton, Qt::NoModifier, aBoxCentre);
    QObject*    aPopup  = aBox->property ("popup").value<QObject*>();
    QQuickItem* aList   = aPopup ? aPopup->property ("contentItem").value<QQuickItem*>() : nullptr;
    QQuickItem* aChoice = nullptr;
    ASSERT_TRUE (aList && TornavellGuiTest::WaitFor ([&]() {
        aChoice = TornavellGuiTest::TextItem (aList, QStringLiteral ("Face"));
        return aChoice && aPopup->property ("opened").toBool();
    })) << "the box lists Face";
    const QPoint aChoiceCentre = TornavellGuiTest::Program::Rect (aChoice).center();
    QTest::mouseMove (myProgram.Window(), aChoiceCentre);
    QTest::mouseClick (myProgram.Window(), Qt::LeftButton, Qt::NoModifier, aChoiceCentre);
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        return aBox->property ("displayText").toString() == QLatin1String ("Face")
            && TornavellGuiTest::VisibleTexts (aRow).contains (QStringLiteral ("Select Face"));
    })) << TornavellGuiTest::VisibleTexts (aRow).join (QStringLiteral (", ")).toStdString();

    QImage aFrame;
    ASSERT_TRUE (DVT_WaitStill (myProgram, aFrame));
    const QPoint aRod = DVT_RodPoint (aFrame);
    ASSERT_GE (aRod.x(), 0) << "the rod is drawn";
    DVT_ClickInView (myProgram, aRod);
    QQuickItem* aResult = myProgram.Item (QStringLiteral ("measurementResult"));
    ASSERT_TRUE (aResult);
    const bool isPicked = TornavellGuiTest::WaitFor ([&]() { return aResult->isVisible() && !aResult->property ("text").toString().isEmpty(); }, 10000);
    myProgram.GrabScreen().save (QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR")) + QStringLiteral ("/DesktopView_diameter.png"));
    ASSERT_TRUE (isPicked) << "the click on the rod at " << aRod.x() << "," << aRod.y() << " picks nothing: the row still reads "
                           << TornavellGuiTest::VisibleTexts (aRow).join (QStringLiteral (", ")).toStdString();
    EXPECT_FALSE (TornavellGuiTest::VisibleTexts (aRow).contains (QStringLiteral ("Select Face")));
    const QString aShown = QString::number (aKernel, 'g', 6) + QStringLiteral (" mm");
    EXPECT_EQ (aResult->property ("text").toString(), aShown);
    // A cylinder's diameter is the same both ways: shown once.
    EXPECT_EQ (TornavellGuiTest::VisibleTexts (myProgram.Item (QStringLiteral ("measurementsPanel"))).count (aShown), 1)
        << TornavellGuiTest::VisibleTexts (myProgram.Item (QStringLiteral ("measurementsPanel"))).join (QStringLiteral (", ")).toStdString();
    // The dimension, its line and its value, is drawn across the rod where
    // it was clicked (it stood far off the rod, where the view showed none).
    int aDrawn = 0;
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        myProgram.WaitDrawn();
        aDrawn = DVT_NewAround (aFrame, DVT_GrabView (myProgram), aRod, DVT_IsDark);
        return aDrawn > 60;
    }, 10000)) << "no dimension drawn over the rod: " << aDrawn << " new dark pixels around the click";
    // Its dark value stands on a light halo, read over the rod's colour as
    // over a dark blue bolt's (it was dark on the part's colour alone).
    const int aHalo = DVT_NewAround (aFrame, DVT_GrabView (myProgram), aRod, DVT_IsWhite);
    EXPECT_GT (aHalo, 40) << "the value has no light halo: " << aHalo << " new light pixels around the click";
    ASSERT_TRUE (myProgram.Quit());
}

// A 3dm file in the layout of Rhino 5 whose materials' colours carry a full
// alpha byte, as Rhino 5 stores them (the openNURBS teapot's three
// materials, the drill's housing): the program drew it as an empty view, its
// materials taken as fully clear. The fixture, common/data/
// rhino3dm_materials_v5.3dm, is written by rhino3dm with the "materials" set
// of Rhino/tests/common/rhino_fixtures.js: a blue opaque box beside a red
// one 0.66 clear. Opened through the Import panel, the opaque box is drawn
// in its blue, and the view differs from the empty one; the teapot itself
// too where the test data holds it.
TEST_F (TornavellGuiGL_DesktopViewTest, TeapotOf3dmIsDrawnOpaque)
{
    const QByteArray aTests  = qgetenv ("VELTO_TESTS_DIR");
    const QString    aFixture = (aTests.isEmpty() ? QStringLiteral ("Tornavell/tests") : QString::fromLocal8Bit (aTests))
                            + QStringLiteral ("/common/data/rhino3dm_materials_v5.3dm");
    ASSERT_TRUE (QFileInfo::exists (aFixture)) << aFixture.toStdString();
    QStringList aFiles { aFixture };
    const QString aTeapot = TornavellTest::DataPath (QStringLiteral ("3dm/v5_teapot.3dm"));
    if (QFileInfo::exists (aTeapot)) {
        aFiles << aTeapot;
    }
    const QString aFolder = QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR"));
    for (const QString& aFile : aFiles) {
        SCOPED_TRACE (aFile.toStdString());
        TornavellGuiTest::Program aProgram;
        ASSERT_TRUE (aProgram.Start());
        ASSERT_TRUE (aProgram.CloseStartPage());
        ASSERT_TRUE (aProgram.WaitDrawn());
        const QImage anEmpty = DVT_GrabView (aProgram);
        ASSERT_FALSE (DVT_IsModelShown (anEmpty));
        ASSERT_TRUE (aProgram.Import (aFile));
        ASSERT_TRUE (aProgram.WaitIdle());
        ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aProgram.Item (QStringLiteral ("floatingPanel"))->isVisible(); }));
        QImage     aFrame;
        const bool isShown = DVT_WaitStill (aProgram, aFrame);
        aProgram.GrabScreen().save (aFolder + QStringLiteral ("/TeapotOf3dmIsDrawnOpaque_%1.png").arg (QFileInfo (aFile).baseName()));
        EXPECT_TRUE (isShown) << "the view stays empty";
        int aChanged = 0, aBlue = 0;
        for (int aY = 0; aY < aFrame.height() && aFrame.size() == anEmpty.size(); ++aY) {
            for (int aX = 0; aX < aFrame.width(); ++aX) {
                const QColor aColour (aFrame.pixel (aX, aY));
                aChanged += aColour.rgb() != anEmpty.pixel (aX, aY) ? 1 : 0;
                aBlue += aColour.hsvHue() >= 215 && aColour.hsvHue() <= 250 && aColour.hsvSaturation() > 120 && aColour.value() > 60 ? 1 : 0;
            }
        }
        EXPECT_GT (aChanged, aFrame.width() * aFrame.height() / 50) << "pixels that differ from the empty view";
        if (aFile == aFixture) {
            EXPECT_GT (aBlue, 500) << "the opaque blue box is drawn";
        }
        ASSERT_TRUE (aProgram.Quit());
    }
}

// Tools, Diameter in Face mode, a click on the rod's side: the value is
// drawn once, its light halo behind the value the dimension draws (the
// halo's copy of the value stood where the dimension would centre it, the
// dimension's own a little below it: two values, one over the other). The
// dark pixels of the value have their halo next to them.
TEST_F (TornavellGuiGL_DesktopViewTest, DiameterLabelIsDrawnOnce)
{
    ASSERT_TRUE (myProgram.StartWithModel (myModel));
    QImage aFrame, aShown;
    QPoint aRod;
    ASSERT_TRUE (DVT_MeasureRodDiameter (myProgram, aFrame, aShown, aRod));
    myProgram.GrabScreen().save (QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR")) + QStringLiteral ("/DiameterLabelIsDrawnOnce.png"));
    // The value's pixels: dark, new, within 80 of the click. Those with no
    // light pixel within two pixels are of a value drawn without its halo.
    int aDark = 0, aBare = 0;
    for (int aY = aRod.y() - 80; aY <= aRod.y() + 80; ++aY) {
        for (int aX = aRod.x() - 80; aX <= aRod.x() + 80; ++aX) {
            if (!aShown.rect().contains (aX, aY) || !DVT_IsDark (QColor (aShown.pixel (aX, aY)))
                || DVT_IsDark (QColor (aFrame.pixel (aX, aY)))) {
                continue;
            }
            ++aDark;
            bool isLit = false;
            for (int aDY = -2; aDY <= 2 && !isLit; ++aDY) {
                for (int aDX = -2; aDX <= 2 && !isLit; ++aDX) {
                    isLit = aShown.rect().contains (aX + aDX, aY + aDY) && DVT_IsWhite (QColor (aShown.pixel (aX + aDX, aY + aDY)));
                }
            }
            aBare += isLit ? 0 : 1;
        }
    }
    EXPECT_GT (aDark, 60);
    // The dimension's thin lines across the rod have none either: a value
    // drawn twice left some 40 % bare, once some 17 %.
    EXPECT_LT (aBare * 10, aDark * 3) << aBare << " of the " << aDark << " dark pixels of the dimension have no halo";
    ASSERT_TRUE (myProgram.Quit());
}

// A diameter measured and not saved: it leaves the view when the Tools
// panel closes (it stayed drawn, and nothing told it from a saved one),
// and when another kind of measurement is chosen; each time a notification
// says it is dropped (switching the kind dropped it without a word). A
// measurement saved stays.
TEST_F (TornavellGuiGL_DesktopViewTest, UnsavedMeasurementLeavesWithTheToolsPanel)
{
    const QString aTold = QStringLiteral ("The measurement that was not saved is dropped.");
    const QString aFolder = QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR"));
    auto aNotes = [&]() {
        QQuickItem* aPanel = myProgram.Item (QStringLiteral ("notificationsPanel"));
        QStringList aShown;
        if (myProgram.Click (QStringLiteral ("navigationButton_notifications")) && aPanel) {
            TornavellGuiTest::WaitFor ([&]() {
                aShown = TornavellGuiTest::VisibleTexts (aPanel);
                return aPanel->isVisible() && aShown.contains (aTold);
            }, 5000);
            myProgram.Click (QStringLiteral ("navigationButton_notifications"));
            TornavellGuiTest::WaitFor ([&]() { return !aPanel->isVisible(); });
        }
        return aShown;
    };
    // The dimension's dark pixels in the view drawn still, the model shown.
    auto aDimensionPixels = [&] (const QImage& theBefore, const QPoint& theRod) {
        QImage aStill;
        return DVT_WaitStill (myProgram, aStill) ? DVT_NewAround (theBefore, aStill, theRod, DVT_IsDark) : -1;
    };
    ASSERT_TRUE (myProgram.StartWithModel (myModel));
    // The view as it is with the panel closed (the Tools panel stands
    // beside it, the view narrower).
    QImage aBase;
    ASSERT_TRUE (DVT_WaitStill (myProgram, aBase));
    const QPoint aBaseRod = DVT_RodPoint (aBase);
    ASSERT_GE (aBaseRod.x(), 0);
    QImage aFrame, aShown;
    QPoint aRod;
    ASSERT_TRUE (DVT_MeasureRodDiameter (myProgram, aFrame, aShown, aRod));
    // The Tools panel closed by its button.
    ASSERT_TRUE (myProgram.Click (QStringLiteral ("navigationButton_tools")));
    QQuickItem* aPanel = myProgram.Item (QStringLiteral ("measurementsPanel"));
    ASSERT_TRUE (aPanel);
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aPanel->isVisible(); }));
    int aLeft = 0;
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return (aLeft = aDimensionPixels (aBase, aBaseRod)) >= 0 && aLeft < 10; }, 5000))
        << aLeft << " dark pixels of the dimension stay over the rod after the panel closed";
    QImage aStill;
    DVT_WaitStill (myProgram, aStill);
    myProgram.GrabScreen().save (aFolder + QStringLiteral ("/UnsavedMeasurementLeavesWithTheToolsPanel_closed.png"));
    QStringList aShownNotes = aNotes();
    EXPECT_EQ (aShownNotes.count (aTold), 1) << aShownNotes.join (QStringLiteral (" | ")).toStdString();

    // Measured again, then Radius chosen.
    ASSERT_TRUE (DVT_MeasureRodDiameter (myProgram, aFrame, aShown, aRod));
    ASSERT_TRUE (myProgram.Click (QStringLiteral ("measurementMode3")));
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return (aLeft = aDimensionPixels (aFrame, aRod)) >= 0 && aLeft < 10; }, 5000))
        << aLeft << " dark pixels of the dimension stay over the rod after Radius was chosen";
    aShownNotes = aNotes();
    EXPECT_EQ (aShownNotes.count (aTold), 2) << aShownNotes.join (QStringLiteral (" | ")).toStdString();

    // Saved, it stays with the panel closed, and nothing is told.
    ASSERT_TRUE (DVT_MeasureRodDiameter (myProgram, aFrame, aShown, aRod));
    ASSERT_TRUE (myProgram.Click (QStringLiteral ("measurementSave")));
    ASSERT_TRUE (myProgram.WaitDrawn());
    ASSERT_TRUE (myProgram.Click (QStringLiteral ("navigationButton_tools")));
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aPanel->isVisible(); }));
    QTest::qWait (300);
    EXPECT_GT (aDimensionPixels (aBase, aBaseRod), 60) << "the saved measurement is drawn";
    aShownNotes = aNotes();
    EXPECT_EQ (aShownNotes.count (aTold), 2) << aShownNotes.join (QStringLiteral (" | ")).toStdString();
    ASSERT_TRUE (myProgram.Quit());
}

// The rod hidden by its row's eye leaves the view, and its row looks
// otherwise than before; shown again, the row looks as it did.
TEST_F (TornavellGuiGL_DesktopViewTest, HiddenPartShowsAsHiddenInTheStructureTree)
{
    ASSERT_TRUE (myProgram.StartWithModel (myModel));
    QImage aFrame;
    ASSERT_TRUE (DVT_WaitStill (myProgram, aFrame));
    // The search's hits gone through with Return up to the rod itself (the
    // rod's assembly is found first), then closed with Escape.
    ASSERT_TRUE (myProgram.OpenPanel (QStringLiteral ("structure")));
    QQuickItem* aTree  = myProgram.Item (QStringLiteral ("structureTree"));
    QQuickItem* aField = myProgram.Item (QStringLiteral ("structureSearchField"));
    ASSERT_TRUE (aTree && aField);
    QTest::keyClick (myProgram.Window(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aField->isVisible() && aField->hasActiveFocus(); }, 5000));
    myProgram.Type (QStringLiteral ("rod"));
    for (int aHit = 0; aHit < 5 && !TornavellGuiTest::TextItem (aTree, QStringLiteral ("<b>rod</b>")); ++aHit) {
        QTest::keyClick (myProgram.Window(), Qt::Key_Return);
        TornavellGuiTest::WaitFor ([&]() { return TornavellGuiTest::TextItem (aTree, QStringLiteral ("<b>rod</b>")) != nullptr; }, 2000);
    }
    QTest::keyClick (myProgram.Window(), Qt::Key_Escape);
    QQuickItem* aName = nullptr;
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return (aName = TornavellGuiTest::TextItem (aTree, QStringLiteral ("rod"))) != nullptr; }))
        << "the tree names the rod: " << TornavellGuiTest::VisibleTexts (aTree).join (QStringLiteral (", ")).toStdString();
    ASSERT_TRUE (aName->parentItem());
    // The row: its state icon (the eye), its name.
    QQuickItem* anEye = aName->parentItem()->childItems().value (0);
    ASSERT_TRUE (anEye && anEye != aName && anEye->isVisible());
    const QRect anEyeRect = TornavellGuiTest::Program::Rect (anEye);
    ASSERT_TRUE (DVT_WaitStill (myProgram, aFrame));
    const size_t aShown = DVT_RodPixels (aFrame).size();
    ASSERT_GT (aShown, 200u) << "the rod is drawn";
    const QImage aVisibleEye = myProgram.GrabScreen().copy (anEyeRect);

    auto aClickEye = [&]() {
        QTest::mouseMove (myProgram.Window(), anEyeRect.center());
        QTest::mouseClick (myProgram.Window(), Qt::LeftButton, Qt::NoModifier, anEyeRect.center());
    };
    aClickEye();
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        myProgram.WaitDrawn();
        return DVT_RodPixels (DVT_GrabView (myProgram)).size() < aShown / 10;
    }, 20000)) << "the hidden rod stays in the view";
    ASSERT_TRUE (myProgram.WaitDrawn());
    const QImage aHiddenEye = myProgram.GrabScreen().copy (anEyeRect);
    myProgram.GrabScreen().save (QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR")) + QStringLiteral ("/DesktopView_hidden.png"));
    EXPECT_TRUE (aHiddenEye != aVisibleEye) << "the row of the hidden rod looks as it did while the rod was shown";

    aClickEye();
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        myProgram.WaitDrawn();
        return DVT_RodPixels (DVT_GrabView (myProgram)).size() > aShown / 2;
    }, 20000)) << "the rod shown again is drawn";
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        myProgram.WaitDrawn();
        return myProgram.GrabScreen().copy (anEyeRect) == aVisibleEye;
    }, 5000)) << "the row of the rod shown again looks as it first did";
    ASSERT_TRUE (myProgram.WaitIdle());
    ASSERT_TRUE (myProgram.Quit());
}

// Settings, General, Highlight switched on: the pointer resting on a part
// draws its outline in the hover colour, which goes when the pointer leaves
// the model.
TEST_F (TornavellGuiGL_DesktopViewTest, HoverHighlightsAPartWhenHighlightIsOn)
{
    ASSERT_TRUE (myProgram.StartWithModel (myModel));
    ASSERT_TRUE (myProgram.OpenPanel (QStringLiteral ("settings")));
    QQuickItem* aGeneral = TornavellGuiTest::TextItem (myProgram.Item (QStringLiteral ("settingsPanel")), QStringLiteral ("General"));
    ASSERT_TRUE (aGeneral);
    const QPoint aGeneralCentre = TornavellGuiTest::Program::Rect (aGeneral).center();
    QTest::mouseMove (myProgram.Window(), aGeneralCentre);
    QTest::mouseClick (myProgram.Window(), Qt::LeftButton, Qt::NoModifier, aGeneralCentre);
    ASSERT_TRUE (myProgram.WaitSettled (QStringLiteral ("generalSettings")));
    QQuickItem* aSwitch = myProgram.Item (QStringLiteral ("highlightSwitch"));
    ASSERT_TRUE (aSwitch && aSwitch->isVisible());
    // The page scrolled by the wheel until the switch is in the window.
    const QRect aWindowRect (QPoint(), myProgram.Window()->size());
    for (int aTurn = 0; aTurn < 20 && !aWindowRect.contains (TornavellGuiTest::Program::Rect (aSwitch)); ++aTurn) {
        QWheelEvent aWheel (aGeneralCentre + QPoint (0, 200), myProgram.Window()->mapToGlobal (aGeneralCentre + QPoint (0, 200)),
                            QPoint(), QPoint (0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent (myProgram.Window(), &aWheel);
        myProgram.WaitDrawn();
    }
    ASSERT_TRUE (aWindowRect.contains (TornavellGuiTest::Program::Rect (aSwitch))) << "the Highlight switch is out of the window";
    ASSERT_FALSE (aSwitch->property ("checked").toBool());
    ASSERT_TRUE (myProgram.Click (QStringLiteral ("highlightSwitch")));
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aSwitch->property ("checked").toBool(); }));
    ASSERT_TRUE (myProgram.Click (QStringLiteral ("navigationButton_settings")));
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !myProgram.Item (QStringLiteral ("settingsPanel"))->isVisible(); }));

    // A pixel of a flat face well inside it, below the view's tool bar, and
    // one of the background with nothing around it.
    QImage aFrame;
    ASSERT_TRUE (DVT_WaitStill (myProgram, aFrame));
    QHash<QRgb, int> aCounts;
    for (int aY = 0; aY < aFrame.height(); ++aY) {
        for (int aX = 0; aX < aFrame.width(); ++aX) {
            ++aCounts[aFrame.pixel (aX, aY) & 0xFFFFFF];
        }
    }
    QRgb aBackground = 0;
    for (auto anIt = aCounts.cbegin(); anIt != aCounts.cend(); ++anIt) {
        aBackground = anIt.value() > aCounts.value (aBackground) ? anIt.key() : aBackground;
    }
    auto isAll = [&] (const QPoint& theCentre, int theRadius, const std::function<bool (QRgb)>& theIs) {
        for (int aDY = -theRadius; aDY <= theRadius; ++aDY) {
            for (int aDX = -theRadius; aDX <= theRadius; ++aDX) {
                const QPoint aPoint = theCentre + QPoint (aDX, aDY);
                if (!aFrame.rect().contains (aPoint) || !theIs (aFrame.pixel (aPoint) & 0xFFFFFF)) {
                    return false;
                }
            }
        }
        return true;
    };
    QPoint aPart (-1, -1), anEmpty (-1, -1);
    for (int aY = 80; aY < aFrame.height() - 20 && (aPart.x() < 0 || anEmpty.x() < 0); aY += 6) {
        for (int aX = 20; aX < aFrame.width() - 20; aX += 6) {
            const QPoint aPoint (aX, aY);
            const QRgb   aColour = aFrame.pixel (aPoint) & 0xFFFFFF;
            if (aPart.x() < 0 && aColour != aBackground && isAll (aPoint, 12, [&] (QRgb thePixel) { return thePixel == aColour; })) {
                aPart = aPoint;
            } else if (anEmpty.x() < 0 && isAll (aPoint, 15, [&] (QRgb thePixel) { return thePixel == aBackground; })) {
                anEmpty = aPoint;
            }
        }
    }
    ASSERT_GE (aPart.x(), 0) << "no flat face is drawn";
    ASSERT_GE (anEmpty.x(), 0) << "the model fills the view";

    // The pointer comes onto the face in a few steps, as a hand moves it:
    // the part's outline takes the hover colour, which the view showed
    // nowhere before.
    const QColor aHover    = DVT_Colour (velto::internal::ModelPrs_InteractiveObjectFactoryHelper::DynamicHilightStyle()->Color());
    const int    aPlain    = TornavellGuiTest::CountColour (aFrame, aHover);
    const QPoint aViewAt   = TornavellGuiTest::Program::Rect (myProgram.Item (QStringLiteral ("view3d"))).topLeft();
    auto         aMoveOnto = [&] (const QPoint& thePoint) {
        for (int aStep = 3; aStep >= 0; --aStep) {
            QTest::mouseMove (myProgram.Window(), aViewAt + thePoint + QPoint (aStep * 2, aStep));
        }
    };
    aMoveOnto (aPart);
    int        aHovered      = 0;
    const bool isHighlighted = TornavellGuiTest::WaitFor ([&]() {
        myProgram.WaitDrawn();
        return (aHovered = TornavellGuiTest::CountColour (DVT_GrabView (myProgram), aHover)) > aPlain + 100;
    }, 10000);
    myProgram.GrabScreen().save (QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR")) + QStringLiteral ("/DesktopView_hover.png"));
    EXPECT_TRUE (isHighlighted) << "the part under the pointer at " << aPart.x() << "," << aPart.y() << " is drawn as before: "
                                << aHovered << " pixels of the hover colour, " << aPlain << " before";
    // Moved off, the hover colour goes (the import's notices may go from
    // the view's corner meanwhile: the frame as a whole is not compared).
    aMoveOnto (anEmpty);
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        myProgram.WaitDrawn();
        return TornavellGuiTest::CountColour (DVT_GrabView (myProgram), aHover) <= aPlain;
    }, 10000)) << "the highlight stays after the pointer left the part";
    ASSERT_TRUE (myProgram.Quit());
}

namespace {

//! The share of a frame in one colour.
double DVT_Share (const QImage& theFrame, QRgb theColour)
{
    int aCount = 0;
    for (int aY = 0; aY < theFrame.height(); ++aY) {
        for (int aX = 0; aX < theFrame.width(); ++aX) {
            aCount += (theFrame.pixel (aX, aY) & 0xFFFFFF) == (theColour & 0xFFFFFF) ? 1 : 0;
        }
    }
    return theFrame.isNull() ? 0. : double (aCount) / (double (theFrame.width()) * theFrame.height());
}

//! A click of the named button of the view's tool row.
bool DVT_ClickViewButton (TornavellGuiTest::Program& theProgram, const QString& theName)
{
    QQuickItem* aButton = TornavellGuiTest::NamedItems (theProgram.Item (QStringLiteral ("viewOptionsPanel")), theName).value (0);
    if (!aButton) {
        return false;
    }
    const QPoint aCentre = TornavellGuiTest::Program::Rect (aButton).center();
    QTest::mouseMove (theProgram.Window(), aCentre);
    QTest::mouseClick (theProgram.Window(), Qt::LeftButton, Qt::NoModifier, aCentre);
    return true;
}

} // namespace

// The view cube's top face, then Perspective: the whole model is seen, with
// about as much room around it as from the top without perspective (it was
// a close-up of its middle). A second file imported then opens in a new
// document seen from the first direction, as the cube shows.
TEST_F (TornavellGuiGL_DesktopViewTest, PerspectiveAfterTheTopViewShowsTheWholeModel)
{
    ASSERT_TRUE (myProgram.StartWithModel (myModel));
    QImage anIsometric;
    ASSERT_TRUE (DVT_WaitStill (myProgram, anIsometric));
    QQuickItem* aView = myProgram.Item (QStringLiteral ("view3d"));
    const QRect aCube = aView->property ("viewCubeGeometry").toRectF().toRect();
    ASSERT_GT (aCube.width(), 20) << "the view cube is shown";
    const QImage aCubeFirst = anIsometric.copy (aCube);
    // The cube's top face: the upper middle of the cube.
    DVT_ClickInView (myProgram, QPoint (aCube.center().x(), aCube.top() + aCube.height() / 3));
    QImage aTop = anIsometric;
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return DVT_WaitStill (myProgram, aTop) && aTop.copy (aCube) != aCubeFirst; }, 20000))
        << "the cube's top face turns the view";
    // The background: the colour of the view's bottom corner, away from
    // the model.
    const QRgb   aBackground    = anIsometric.pixel (anIsometric.width() - 4, anIsometric.height() - 4);
    const double anOrthographic = DVT_Share (aTop, aBackground);
    ASSERT_GT (anOrthographic, 0.1) << "the model from the top leaves room around it";
    ASSERT_TRUE (DVT_ClickViewButton (myProgram, QStringLiteral ("perspectiveProjectionActionButton")));
    QImage aPerspective = aTop;
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return DVT_WaitStill (myProgram, aPerspective) && aPerspective != aTop; }, 20000));
    myProgram.GrabScreen().save (QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR")) + QStringLiteral ("/DesktopView_perspective.png"));
    EXPECT_GT (DVT_Share (aPerspective, aBackground), anOrthographic / 2.)
        << "in perspective the model fills the view: " << DVT_Share (aPerspective, aBackground) << " of it is background, "
        << anOrthographic << " without perspective";

    // Back without perspective (the cube is drawn as the view projects), a
    // second file.
    ASSERT_TRUE (DVT_ClickViewButton (myProgram, QStringLiteral ("isometricProjectionActionButton")));
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return DVT_WaitStill (myProgram, aPerspective) && aPerspective.copy (aCube) == aTop.copy (aCube); }, 20000));
    ASSERT_TRUE (myProgram.Import (TornavellTest::DataPath (QStringLiteral ("jt/conrod.jt"))));
    ASSERT_TRUE (myProgram.WaitIdle());
    QImage aSecond;
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        return !myProgram.Item (QStringLiteral ("floatingPanel"))->isVisible() && DVT_WaitStill (myProgram, aSecond) && aSecond != aPerspective;
    }, 60000));
    // The cube as at the start, but for an edge the pointer lit on its way.
    const int aTurned = TornavellGuiTest::DifferingPixels (aTop.copy (aCube), aCubeFirst);
    const int aLeft   = TornavellGuiTest::DifferingPixels (aSecond.copy (aCube), aCubeFirst);
    EXPECT_LT (aLeft, aTurned / 5) << "the new document's model is seen from the top the last one was left in: " << aLeft
                                   << " of the cube's pixels differ from the start, " << aTurned << " did from the top";
    ASSERT_TRUE (myProgram.Quit());
}

// Manipulate from the menu of a right click on the rod shows its question,
// and Escape leaves it. With the Properties panel open, a right click on the
// model just left of it opens the menu over the panel: the pointer on an
// entry there lights the entry on the screen, and a click there starts
// Manipulate.
TEST_F (TornavellGuiGL_DesktopViewTest, ContextMenuOverThePanelAndEscapeLeavesManipulate)
{
    ASSERT_TRUE (myProgram.StartWithModel (myModel));
    QImage aFrame;
    ASSERT_TRUE (DVT_WaitStill (myProgram, aFrame));
    QQuickItem* aMenu     = myProgram.Item (QStringLiteral ("contextMenu"));
    QQuickItem* aQuestion = myProgram.Item (QStringLiteral ("manipulatorMenu"));
    ASSERT_TRUE (aMenu && aQuestion);
    auto aManipulateAt = [&] (const QPoint& thePoint) {
        QQuickItem* anEntry = TornavellGuiTest::TextItem (aMenu, QStringLiteral ("Manipulate"));
        if (!anEntry || !anEntry->parentItem() || anEntry->parentItem()->opacity() < 1.) {
            return false;
        }
        QTest::mouseMove (myProgram.Window(), thePoint);
        QTest::mouseClick (myProgram.Window(), Qt::LeftButton, Qt::NoModifier, thePoint);
        return TornavellGuiTest::WaitFor ([&]() { return aQuestion->isVisible(); }, 5000);
    };
    auto aRightClick = [&] (const QPoint& thePoint) {
        QTest::mouseMove (myProgram.Window(), thePoint);
        QTest::mouseClick (myProgram.Window(), Qt::RightButton, Qt::NoModifier, thePoint);
        return TornavellGuiTest::WaitFor ([&]() { return aMenu->isVisible(); }) && myProgram.WaitDrawn();
    };
    const QPoint aViewAt = TornavellGuiTest::Program::Rect (myProgram.Item (QStringLiteral ("view3d"))).topLeft();
    const QPoint aRod    = DVT_RodPoint (aFrame);
    ASSERT_GE (aRod.x(), 0) << "the rod is drawn";
    ASSERT_TRUE (aRightClick (aViewAt + aRod)) << "the right click opens the menu";
    QQuickItem* anEntry = TornavellGuiTest::TextItem (aMenu, QStringLiteral ("Manipulate"));
    ASSERT_TRUE (anEntry && aManipulateAt (TornavellGuiTest::Program::Rect (anEntry).center())) << "Manipulate asks its question";
    QTest::keyClick (myProgram.Window(), Qt::Key_Escape);
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aQuestion->isVisible(); }, 5000)) << "Escape leaves Manipulate";

    ASSERT_TRUE (myProgram.OpenPanel (QStringLiteral ("properties")));
    ASSERT_TRUE (DVT_WaitStill (myProgram, aFrame));
    QQuickItem* aPanel = myProgram.Item (QStringLiteral ("rightPinnedPanel"));
    ASSERT_TRUE (aPanel);
    const QRect aPanelRect = TornavellGuiTest::Program::Rect (aPanel);
    // A right click on the model as near the panel as it is drawn, close
    // enough for the menu to reach well into the panel; the click picks the
    // part there too.
    const QRgb   aBackground = aFrame.pixel (4, aFrame.height() - 4) & 0xFFFFFF;
    const int    aWidth      = int (aMenu->width());
    QPoint       aClick (-1, -1);
    for (int aX = aPanelRect.left() - 8; aX > aPanelRect.left() - aWidth + 40 && aClick.x() < 0; aX -= 4) {
        for (int aY = aFrame.height() / 5; aY < aFrame.height() * 4 / 5 && aClick.x() < 0; aY += 4) {
            const QPoint aPixel = QPoint (aX, aY) - aViewAt;
            bool         isPart = aFrame.rect().contains (aPixel.x() - 3, aPixel.y() - 3) && aFrame.rect().contains (aPixel.x() + 3, aPixel.y() + 3);
            for (int aD = -3; aD <= 3 && isPart; ++aD) {
                isPart = (aFrame.pixel (aPixel + QPoint (aD, 0)) & 0xFFFFFF) != aBackground
                      && (aFrame.pixel (aPixel + QPoint (0, aD)) & 0xFFFFFF) != aBackground;
            }
            aClick = isPart ? QPoint (aX, aY) : aClick;
        }
    }
    ASSERT_GE (aClick.x(), 0) << "no part is drawn near the panel";
    ASSERT_TRUE (aRightClick (aClick)) << "the right click opens the menu";

    // Each entry row stands over the panel; the pointer on one lights it.
    anEntry = TornavellGuiTest::TextItem (aMenu, QStringLiteral ("Manipulate"));
    ASSERT_TRUE (anEntry && anEntry->parentItem());
    QQuickItem* aRow     = anEntry->parentItem();
    const QRect aRowRect = TornavellGuiTest::Program::Rect (aRow);
    ASSERT_TRUE (aRowRect.right() > aPanelRect.left() + 30) << "the menu reaches into the panel";
    const QPoint aRowPoint (aPanelRect.left() + 15, aRowRect.center().y());
    ASSERT_TRUE (aRowRect.contains (aRowPoint));
    const QImage aDark = myProgram.GrabScreen().copy (aRowRect);
    QTest::mouseMove (myProgram.Window(), aRowPoint);
    ASSERT_TRUE (myProgram.WaitDrawn());
    myProgram.GrabScreen().save (QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR")) + QStringLiteral ("/DesktopView_menu.png"));
    EXPECT_GT (TornavellGuiTest::DifferingPixels (myProgram.GrabScreen().copy (aRowRect), aDark), aRowRect.width() * aRowRect.height() / 3)
        << "the lit entry is not on the screen: the panel is drawn over the menu";

    EXPECT_TRUE (aManipulateAt (aRowPoint)) << "the click on Manipulate over the panel starts nothing";
    ASSERT_TRUE (myProgram.Quit());
}

namespace {

//! Whether a pixel of a view's picture shows the model: darker than the
//! light background in some channel, clear of the view's own controls (the
//! tool buttons, the view cube, the corner below).
bool DVT_IsModelAt (const QImage& theView, int theX, int theY)
{
    const int    aW = theView.width(), aH = theView.height();
    const QColor aColour (theView.pixel (theX, theY));
    const bool   isControl = (theX < aW / 4 && theY < aH / 8) || (theX > aW - aW / 8 && theY < aH / 6) || (theX < aW * 3 / 10 && theY > aH * 7 / 10);
    return !isControl && std::min ({ aColour.red(), aColour.green(), aColour.blue() }) < 211;
}

//! The bounds of what a view's picture shows of the model.
QRect DVT_ModelBounds (const QImage& theView)
{
    QRect aBounds;
    for (int aY = 0; aY < theView.height(); ++aY) {
        for (int aX = 0; aX < theView.width(); ++aX) {
            if (DVT_IsModelAt (theView, aX, aY)) {
                aBounds |= QRect (aX, aY, 1, 1);
            }
        }
    }
    return aBounds;
}

//! The view standing as theFrame was left: two grabs a moment apart agree
//! and differ from it (a camera's travel is drawn over several frames).
bool DVT_WaitMoved (TornavellGuiTest::Program& theProgram, QImage& theFrame)
{
    const QImage aBefore = theFrame;
    return TornavellGuiTest::WaitFor ([&]() {
        theProgram.WaitDrawn();
        QTest::qWait (100);
        const QImage aNext   = DVT_GrabView (theProgram);
        const bool   isStill = aNext == theFrame && aNext != aBefore;
        theFrame             = aNext;
        return isStill;
    }, 30000);
}

//! The share of the view's width or height the model's bounds fill.
double DVT_Share (const QRect& theBounds, const QSize& theView)
{
    return std::max (double (theBounds.width()) / theView.width(), double (theBounds.height()) / theView.height());
}

} // namespace

// The menu's Focus on visible, with nothing selected, after the wheel took
// the view far out: the model is framed again, filling the view. The
// roof is an IFC sample (BricsCAD, from xBIM's test files, CDDL 1.0) whose
// skylight is drawn from a map scaled by 0.001; that part's box, taken
// unscaled, was a thousand times too wide and framed the roof as a speck.
TEST_F (TornavellGuiGL_DesktopViewTest, FocusOnVisibleFramesTheModel)
{
    for (const char* aFile : { "ifc/Roof-01_BCAD.ifc", THE_DVT_Assembly }) {
        SCOPED_TRACE (aFile);
        const QString aModel = TornavellTest::DataPath (QString::fromLatin1 (aFile));
        if (!QFileInfo::exists (aModel)) {
            ADD_FAILURE() << "no " << aModel.toStdString();
            continue;
        }
        TornavellGuiTest::Program aProgram;
        ASSERT_TRUE (aProgram.StartWithModel (aModel));
        QImage aFrame;
        ASSERT_TRUE (DVT_WaitStill (aProgram, aFrame));
        const QRect aFitted = DVT_ModelBounds (aFrame);
        ASSERT_GE (DVT_Share (aFitted, aFrame.size()), 0.5) << "the import shows the model fitted";

        const QRect  aViewRect = TornavellGuiTest::Program::Rect (aProgram.Item (QStringLiteral ("view3d")));
        const QPoint aCentre   = aViewRect.topLeft() + aFitted.center();
        for (int aTurn = 0; aTurn < 6; ++aTurn) {
            QWheelEvent aWheel (aCentre, aProgram.Window()->mapToGlobal (aCentre), QPoint(), QPoint (0, -120), Qt::NoButton,
                                Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent (aProgram.Window(), &aWheel);
            aProgram.WaitDrawn();
        }
        ASSERT_TRUE (DVT_WaitMoved (aProgram, aFrame)) << "the wheel moves the view";
        const QRect aFar = DVT_ModelBounds (aFrame);
        ASSERT_LT (DVT_Share (aFar, aFrame.size()), 0.3) << "the wheel takes the view far out";

        // The right click beside the small model picks nothing.
        QQuickItem* aMenu = aProgram.Item (QStringLiteral ("contextMenu"));
        ASSERT_TRUE (aMenu);
        const QPoint aCorner = aViewRect.topLeft() + QPoint (aViewRect.width() * 7 / 8, aViewRect.height() / 2);
        QTest::mouseMove (aProgram.Window(), aCorner);
        QTest::mouseClick (aProgram.Window(), Qt::RightButton, Qt::NoModifier, aCorner);
        ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aMenu->isVisible(); }) && aProgram.WaitDrawn());
        QQuickItem* anEntry = TornavellGuiTest::TextItem (aMenu, QStringLiteral ("Focus on visible"));
        ASSERT_TRUE (anEntry) << "the menu offers Focus on visible with nothing selected";
        ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return anEntry->parentItem() && anEntry->parentItem()->opacity() >= 1.; }));
        const QPoint anAt = TornavellGuiTest::Program::Rect (anEntry).center();
        QTest::mouseMove (aProgram.Window(), anAt);
        QTest::mouseClick (aProgram.Window(), Qt::LeftButton, Qt::NoModifier, anAt);
        ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aMenu->isVisible(); }));

        // The camera travels there; the picture once it stands.
        QImage aFocused = aFrame;
        ASSERT_TRUE (DVT_WaitMoved (aProgram, aFocused)) << "the view moves and stands";
        const QRect aBounds = DVT_ModelBounds (aFocused);
        aFocused.save (QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR")) + QStringLiteral ("/DesktopView_focus_%1.png").arg (QFileInfo (aModel).baseName()));
        EXPECT_TRUE (aBounds.left() > 1 && aBounds.top() > 1 && aBounds.right() < aFocused.width() - 2 && aBounds.bottom() < aFocused.height() - 2)
            << "the model is inside the view";
        EXPECT_GE (DVT_Share (aBounds, aFocused.size()), 0.5)
            << "the model fills " << DVT_Share (aBounds, aFocused.size()) << " of the view (" << aBounds.width() << "x" << aBounds.height()
            << " of " << aFocused.width() << "x" << aFocused.height() << ")";
        ASSERT_TRUE (aProgram.Quit());
    }
}

namespace {

//! The share of the model's pixels in either picture that are not the
//! model in the other once the second is moved back by theShift: none when
//! the model only moved by it, many when it turned.
double DVT_OutlineChange (const QImage& theBefore, const QImage& theAfter, const QPoint& theShift)
{
    int anEither = 0, anOnlyOne = 0;
    for (int aY = 0; aY < theBefore.height(); ++aY) {
        for (int aX = 0; aX < theBefore.width(); ++aX) {
            const QPoint aMoved (aX + theShift.x(), aY + theShift.y());
            const bool   isBefore = DVT_IsModelAt (theBefore, aX, aY);
            const bool   isAfter  = theAfter.rect().contains (aMoved) && DVT_IsModelAt (theAfter, aMoved.x(), aMoved.y());
            anEither += isBefore || isAfter ? 1 : 0;
            anOnlyOne += isBefore != isAfter ? 1 : 0;
        }
    }
    return anEither > 0 ? double (anOnlyOne) / anEither : 0.;
}

//! A drag in the view as the X server reports one to the program: the
//! press, moves with the button held that each carry the keys held, the
//! release, all through the path the platform's pointer input takes into
//! the window (QTest's moves would say no key is held). theMidway is called
//! while the button is still down.
void DVT_Drag (TornavellGuiTest::Program& theProgram, Qt::MouseButton theButton, Qt::KeyboardModifiers theKeys, const QPoint& theFrom,
               const QPoint& theBy, const std::function<void()>& theMidway)
{
    QWindow*     aWindow = theProgram.Window();
    const QPoint aStart  = TornavellGuiTest::Program::Rect (theProgram.Item (QStringLiteral ("view3d"))).topLeft() + theFrom;
    auto         aSend   = [&] (const QPoint& thePoint, Qt::MouseButtons theHeld, Qt::MouseButton theChanged, QEvent::Type theType) {
        qt_handleMouseEvent (aWindow, thePoint, aWindow->mapToGlobal (thePoint), theHeld, theChanged, theType, theKeys, ++QTest::lastMouseTimestamp);
        QTest::qWait (15);
    };
    QTest::mouseMove (aWindow, aStart);
    aSend (aStart, theButton, theButton, QEvent::MouseButtonPress);
    const int aSteps = 20;
    for (int aStep = 1; aStep <= aSteps; ++aStep) {
        aSend (aStart + theBy * aStep / aSteps, theButton, Qt::NoButton, QEvent::MouseMove);
    }
    theProgram.WaitDrawn();
    theMidway();
    aSend (aStart + theBy, Qt::NoButton, theButton, QEvent::MouseButtonRelease);
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
}

} // namespace

// Drags with the middle button, the one the program turns the view with
// until the person picks the left in Settings, over the model, the program
// as a person first finds it: without a key the view turns (the model's outline is no
// longer the old one moved), with Control it pans (the same outline, moved
// with the pointer), with Shift it zooms (the outline grows or shrinks as
// a whole); each shows its cursor while the button is down.
TEST_F (TornavellGuiGL_DesktopViewTest, MiddleDragTurnsPansAndZoomsTheView)
{
    ASSERT_TRUE (myProgram.StartWithModel (myModel));
    QImage aFrame;
    ASSERT_TRUE (DVT_WaitStill (myProgram, aFrame));
    // Two notches of the wheel out: room around the model for it to move in.
    const QPoint aViewAt = TornavellGuiTest::Program::Rect (myProgram.Item (QStringLiteral ("view3d"))).topLeft();
    const QPoint aCentre = aViewAt + DVT_ModelBounds (aFrame).center();
    for (int aTurn = 0; aTurn < 2; ++aTurn) {
        QWheelEvent aWheel (aCentre, myProgram.Window()->mapToGlobal (aCentre), QPoint(), QPoint (0, -120), Qt::NoButton, Qt::NoModifier,
                            Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent (myProgram.Window(), &aWheel);
        myProgram.WaitDrawn();
    }
    ASSERT_TRUE (DVT_WaitMoved (myProgram, aFrame)) << "the wheel moves the view";
    QQuickItem* aView = myProgram.Item (QStringLiteral ("view3d"));
    const QString aFolder = QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR"));

    struct Case
    {
        const char*           myName;
        Qt::KeyboardModifiers myKeys;
        QPoint                myBy;
        Qt::CursorShape       myCursor; // the rotate and zoom cursors are pictures
    };
    for (const Case& aCase : { Case { "turn", Qt::NoModifier, QPoint (300, 60), Qt::BitmapCursor },
                               Case { "pan", Qt::ControlModifier, QPoint (60, 30), Qt::ClosedHandCursor },
                               Case { "zoom", Qt::ShiftModifier, QPoint (0, -60), Qt::BitmapCursor } }) {
        SCOPED_TRACE (aCase.myName);
        const QRect     aBefore = DVT_ModelBounds (aFrame);
        const QPoint    aBy     = aCase.myBy;
        Qt::CursorShape aDragging = Qt::ArrowCursor;
        const QImage    aStart    = aFrame;
        DVT_Drag (myProgram, Qt::MiddleButton, aCase.myKeys, aBefore.center(), aBy, [&]() { aDragging = aView->cursor().shape(); });
        const bool isMoved = DVT_WaitMoved (myProgram, aFrame);
        aFrame.save (aFolder + QStringLiteral ("/DesktopView_drag_%1.png").arg (QLatin1String (aCase.myName)));
        EXPECT_EQ (aDragging, aCase.myCursor) << "the cursor while the button is down";
        EXPECT_EQ (aView->cursor().shape(), Qt::ArrowCursor) << "the cursor after the release";
        ASSERT_TRUE (isMoved) << "the drag leaves the view as it was";
        const QRect   anAfter = DVT_ModelBounds (aFrame);
        const QPoint  aShift  = anAfter.center() - aBefore.center();
        const double  aChange = DVT_OutlineChange (aStart, aFrame, aShift);
        const double  aWider  = double (anAfter.width()) / aBefore.width();
        const double  aTaller = double (anAfter.height()) / aBefore.height();
        std::ostringstream aSeen;
        aSeen << "bounds " << aBefore.width() << "x" << aBefore.height() << "+" << aBefore.x() << "+" << aBefore.y() << " to " << anAfter.width()
              << "x" << anAfter.height() << "+" << anAfter.x() << "+" << anAfter.y() << ", outline change " << aChange;
        std::cout << aCase.myName << ": " << aSeen.str() << std::endl;
        if (aCase.myKeys == Qt::NoModifier) {
            EXPECT_GT (aChange, 0.1) << "the view turns: " << aSeen.str();
        } else if (aCase.myKeys == Qt::ControlModifier) {
            EXPECT_LT (aChange, 0.05) << "the model only moves: " << aSeen.str();
            EXPECT_LE ((aShift - aBy).manhattanLength(), 8) << "it moves with the pointer: " << aSeen.str();
        } else {
            EXPECT_TRUE ((aWider > 1.08 && aTaller > 1.08) || (aWider < 0.92 && aTaller < 0.92)) << "the model grows or shrinks: " << aSeen.str();
        }
    }
    ASSERT_TRUE (myProgram.Quit());
}

// A VRML scene is +Y up: a post 6 high along the scene's Y (a Box of 1 x 6
// x 1) is read into the model's Z, which is the view's up, and stands in
// the first view of the file, opened as the program's argument: its drawn
// outline is much taller than wide (it lay on its side, as FBX scenes
// did).
TEST_F (TornavellGuiGL_DesktopViewTest, VrmlSceneStandsInTheView)
{
    const QString aFolder = QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR"));
    const QString aModel  = aFolder + QStringLiteral ("/post.wrl");
    {
        QFile aFile (aModel);
        ASSERT_TRUE (aFile.open (QIODevice::WriteOnly | QIODevice::Truncate));
        aFile.write ("#VRML V2.0 utf8\n"
                     "Shape { appearance Appearance { material Material { diffuseColor 0.2 0.3 0.9 } } geometry Box { size 1 6 1 } }\n");
    }
    ASSERT_TRUE (myProgram.StartWithModel (aModel));
    QImage aFrame;
    ASSERT_TRUE (DVT_WaitStill (myProgram, aFrame));
    myProgram.GrabScreen().save (aFolder + QStringLiteral ("/VrmlSceneStandsInTheView.png"));
    // The outline of the post's pixels.
    QRect aPost;
    for (int aY = 0; aY < aFrame.height(); ++aY) {
        for (int aX = 0; aX < aFrame.width(); ++aX) {
            const QColor aColour (aFrame.pixel (aX, aY));
            // The post's blue, lit or shaded.
            if (aColour.blue() > aColour.red() + 60 && aColour.blue() > aColour.green() + 40) {
                aPost |= QRect (aX, aY, 1, 1);
            }
        }
    }
    ASSERT_FALSE (aPost.isEmpty()) << "the post is not drawn";
    EXPECT_GT (aPost.height(), 2 * aPost.width()) << "the post's outline is " << aPost.width() << " x " << aPost.height() << " pixels";
    ASSERT_TRUE (myProgram.Quit());
}
