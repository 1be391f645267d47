// The desktop program in this process, used only through its window: mouse
// clicks and keys at the places its items have on the screen, then what
// the window shows (its items' visibility and texts, its pixels). Nothing
// here calls into the workspace to make something happen; the kernel
// reading the same file is the judge of names, volumes and distances.

#include <TornavellGuiTest.hxx>
#include <TornavellGuiTest_Window.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_GoogleAnalytics.hxx>
#include <TornavellGui_RecentFileModel.hxx>
#include <TornavellGui_Startup.hxx>
#include <TornavellGui_TaskManager.hxx>
#include <TornavellLib_Settings.hxx>
#include <Velto/tests/common/VeltoTest_GL.hxx>

#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Builder.hxx>
#include <ModelPrs_InteractiveObjectFactoryHelper.hxx>
#include <Prs3d_Drawer.hxx>
#include <STEPControl_Reader.hxx>
#include <STEPControl_Writer.hxx>
#include <GProp_GProps.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <TDF_ChildIterator.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_MaterialTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <QFileDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QHash>
#include <QMultiHash>
#include <QMutex>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <memory>
#include <vector>

namespace {

//! Where a person would click an item: its centre, in window coordinates.
QPoint DUT_Centre (QQuickItem* theItem)
{
    return theItem->mapToScene (QPointF (theItem->width() / 2., theItem->height() / 2.)).toPoint();
}

void DUT_Click (QQuickWindow* theWindow, const QPoint& thePoint, Qt::MouseButton theButton = Qt::LeftButton)
{
    QTest::mouseMove (theWindow, thePoint);
    QTest::mouseClick (theWindow, theButton, Qt::NoModifier, thePoint);
}

//! Types a text into the window's focused item, key by key.
void DUT_Type (QQuickWindow* theWindow, const QString& theText)
{
    for (const QChar aChar : theText) {
        QTest::sendKeyEvent (QTest::Click, theWindow, Qt::Key_unknown, aChar, Qt::NoModifier);
    }
}

//! The visible texts below an item.
QStringList DUT_Texts (QQuickItem* theItem)
{
    QStringList aTexts;
    std::function<void (QQuickItem*)> aVisit = [&] (QQuickItem* theChild) {
        if (!theChild->isVisible()) {
            return;
        }
        const QVariant aText = theChild->property ("text");
        if (aText.isValid() && !aText.toString().isEmpty() && theChild->inherits ("QQuickText")) {
            aTexts << aText.toString();
        } else if (theChild->inherits ("QQuickTextEdit")) {
            // A rich text edit's "text" is its markup: the words it shows.
            QString aPlain;
            QMetaObject::invokeMethod (theChild, "getText", Q_RETURN_ARG (QString, aPlain), Q_ARG (int, 0),
                                       Q_ARG (int, theChild->property ("length").toInt()));
            if (!aPlain.isEmpty()) {
                aTexts << aPlain;
            }
        }
        for (QQuickItem* aChild : theChild->childItems()) {
            aVisit (aChild);
        }
    };
    aVisit (theItem);
    return aTexts;
}


//! How many colours a part of the window has, and the share of the most
//! frequent (the background of an empty view).
struct DUT_Colours
{
    int    myCount = 0;
    double myLargestShare = 1.;
    QRgb   myLargest = 0;
};

DUT_Colours DUT_Count (const QImage& theImage)
{
    QHash<QRgb, int> aCounts;
    for (int aY = 0; aY < theImage.height(); ++aY) {
        for (int aX = 0; aX < theImage.width(); ++aX) {
            ++aCounts[theImage.pixel (aX, aY) & 0xFFFFFF];
        }
    }
    DUT_Colours aResult;
    int         aLargest = 0;
    for (auto anIt = aCounts.cbegin(); anIt != aCounts.cend(); ++anIt) {
        if (anIt.value() > aLargest) {
            aLargest          = anIt.value();
            aResult.myLargest = anIt.key();
        }
    }
    aResult.myCount        = aCounts.size();
    aResult.myLargestShare = theImage.isNull() ? 1. : double (aLargest) / (double (theImage.width()) * theImage.height());
    return aResult;
}

//! A STEP file as the kernel's own reader reads it, with its names; null
//! when it cannot.
Handle (TDocStd_Document) DUT_ReadStep (const QString& thePath)
{
    Handle (TDocStd_Document) aDoc = new TDocStd_Document ("XmlXCAF");
    XCAFApp_Application::GetApplication()->InitDocument (aDoc);
    STEPCAFControl_Reader aReader;
    aReader.SetNameMode (true);
    if (aReader.ReadFile (thePath.toLocal8Bit().constData()) != IFSelect_RetDone || !aReader.Transfer (aDoc)) {
        return Handle (TDocStd_Document)();
    }
    return aDoc;
}

//! The names of an assembly as the kernel reads them from its STEP file:
//! every label of the shapes' tree that has one.
QSet<QString> DUT_KernelNames (const QString& thePath)
{
    QSet<QString>                   aNames;
    const Handle (TDocStd_Document) aDoc = DUT_ReadStep (thePath);
    if (aDoc.IsNull()) {
        return aNames;
    }
    const TDF_Label aShapes = XCAFDoc_DocumentTool::ShapeTool (aDoc->Main())->Label();
    for (TDF_ChildIterator anIt (aShapes, true); anIt.More(); anIt.Next()) {
        Handle (TDataStd_Name) aName;
        if (anIt.Value().FindAttribute (TDataStd_Name::GetID(), aName)) {
            aNames.insert (QString::fromUtf16 (reinterpret_cast<const ushort*> (aName->Get().ToExtString())));
        }
    }
    return aNames;
}

//! The volumes of the named shapes of a STEP file as the kernel computes
//! them (BRepGProp), by name.
QMultiHash<QString, double> DUT_KernelVolumes (const QString& thePath)
{
    QMultiHash<QString, double>     aVolumes;
    const Handle (TDocStd_Document) aDoc = DUT_ReadStep (thePath);
    if (aDoc.IsNull()) {
        return aVolumes;
    }
    const TDF_Label aShapes = XCAFDoc_DocumentTool::ShapeTool (aDoc->Main())->Label();
    for (TDF_ChildIterator anIt (aShapes, true); anIt.More(); anIt.Next()) {
        Handle (TDataStd_Name) aName;
        const TopoDS_Shape     aShape = XCAFDoc_ShapeTool::GetShape (anIt.Value());
        if (aShape.IsNull() || !anIt.Value().FindAttribute (TDataStd_Name::GetID(), aName)) {
            continue;
        }
        // The kernel's adaptive rule: its fixed order is off on free-form
        // faces by more than the two decimals the panel shows.
        GProp_GProps aProps;
        BRepGProp::VolumeProperties (aShape, aProps, 1e-12);
        aVolumes.insert (QString::fromUtf16 (reinterpret_cast<const ushort*> (aName->Get().ToExtString())), aProps.Mass());
    }
    return aVolumes;
}

//! The square of a frame around a pixel, theRadius wide each side, is
//! inside the frame and shows no background.
bool DUT_IsInside (const QImage& theFrame, QRgb theBackground, int theX, int theY, int theRadius)
{
    for (int aDY = -theRadius; aDY <= theRadius; ++aDY) {
        for (int aDX = -theRadius; aDX <= theRadius; ++aDX) {
            const int aX = theX + aDX, aY = theY + aDY;
            if (aX < 0 || aY < 0 || aX >= theFrame.width() || aY >= theFrame.height()
                || (theFrame.pixel (aX, aY) & 0xFFFFFF) == theBackground) {
                return false;
            }
        }
    }
    return true;
}

//! The pixel of the model nearest the middle of a view's frame with model
//! all around it (the background is the frame's most frequent colour).
QPoint DUT_ModelPixel (const QImage& theFrame)
{
    const QRgb aBackground = DUT_Count (theFrame).myLargest;
    auto       isModel     = [&] (int theX, int theY) { return DUT_IsInside (theFrame, aBackground, theX, theY, 4); };
    const QPoint aCentre (theFrame.width() / 2, theFrame.height() / 2);
    for (int aRadius = 0; aRadius < theFrame.width() / 2; aRadius += 3) {
        for (int anAngle = 0; anAngle < 360; anAngle += 15) {
            const QPoint aPoint = aCentre + QPoint (int (aRadius * std::cos (anAngle * M_PI / 180.)),
                                                    int (aRadius * std::sin (anAngle * M_PI / 180.)));
            if (isModel (aPoint.x(), aPoint.y())) {
                return aPoint;
            }
        }
    }
    return QPoint (-1, -1);
}

//! The colour the view's objects are drawn in when selected, as the
//! screen shows it.
QColor DUT_SelectionColour()
{
    const Quantity_Color aColor = velto::internal::ModelPrs_InteractiveObjectFactoryHelper::GetHilightStyle()->Color();
    Standard_Real        aR = 0., aG = 0., aB = 0.;
    aColor.Values (aR, aG, aB, Quantity_TOC_sRGB);
    return QColor::fromRgbF (aR, aG, aB);
}

//! A pixel of the background with background all around it, away from the
//! model and from the view's corners (tool bar, view cube).
QPoint DUT_EmptyPixel (const QImage& theFrame)
{
    const QRgb aBackground = DUT_Count (theFrame).myLargest;
    for (int aY = theFrame.height() - 40; aY > theFrame.height() / 2; aY -= 10) {
        for (int aX = theFrame.width() / 8; aX < theFrame.width() * 7 / 8; aX += 10) {
            bool isEmpty = true;
            for (int aDY = -8; aDY <= 8 && isEmpty; ++aDY) {
                for (int aDX = -8; aDX <= 8 && isEmpty; ++aDX) {
                    isEmpty = (theFrame.pixel (aX + aDX, aY + aDY) & 0xFFFFFF) == aBackground;
                }
            }
            if (isEmpty) {
                return QPoint (aX, aY);
            }
        }
    }
    return QPoint (-1, -1);
}

//! The model's pixels at the two ends of its longer extent on the screen
//! (across or down), each well inside the model (model all around it).
std::pair<QPoint, QPoint> DUT_ModelEnds (const QImage& theFrame)
{
    const QRgb aBackground = DUT_Count (theFrame).myLargest;
    auto       isInside    = [&] (int theX, int theY) { return DUT_IsInside (theFrame, aBackground, theX, theY, 6); };
    // The tool bar and the view cube take the top of the view.
    std::vector<QPoint> aPoints;
    for (int aY = 120; aY < theFrame.height() - 10; aY += 3) {
        for (int aX = 10; aX < theFrame.width() - 10; aX += 3) {
            if (isInside (aX, aY)) {
                aPoints.push_back (QPoint (aX, aY));
            }
        }
    }
    if (aPoints.empty()) {
        return { QPoint (-1, -1), QPoint (-1, -1) };
    }
    auto aByX = [] (const QPoint& theA, const QPoint& theB) { return theA.x() < theB.x(); };
    auto aByY = [] (const QPoint& theA, const QPoint& theB) { return theA.y() < theB.y(); };
    const auto aX = std::minmax_element (aPoints.begin(), aPoints.end(), aByX);
    const auto aY = std::minmax_element (aPoints.begin(), aPoints.end(), aByY);
    const bool isAcross = aX.second->x() - aX.first->x() >= aY.second->y() - aY.first->y();
    // A few pixels inwards, off the outline.
    const QPoint anInwards = isAcross ? QPoint (8, 0) : QPoint (0, 8);
    return isAcross ? std::make_pair (*aX.first + anInwards, *aX.second - anInwards)
                    : std::make_pair (*aY.first + anInwards, *aY.second - anInwards);
}

//! The solids of a STEP file as the kernel reads it, and their volumes.
std::vector<double> DUT_KernelSolidVolumes (const QString& thePath)
{
    std::vector<double>             aVolumes;
    const Handle (TDocStd_Document) aDoc = DUT_ReadStep (thePath);
    if (aDoc.IsNull()) {
        return aVolumes;
    }
    TDF_LabelSequence aFree;
    XCAFDoc_DocumentTool::ShapeTool (aDoc->Main())->GetFreeShapes (aFree);
    for (const TDF_Label& aLabel : aFree) {
        for (TopExp_Explorer anExp (XCAFDoc_ShapeTool::GetShape (aLabel), TopAbs_SOLID); anExp.More(); anExp.Next()) {
            GProp_GProps aProps;
            BRepGProp::VolumeProperties (anExp.Current(), aProps);
            aVolumes.push_back (aProps.Mass());
        }
    }
    std::sort (aVolumes.begin(), aVolumes.end());
    return aVolumes;
}

//! What a measurement's dimension drew: the pixels right of theLeft that
//! are dark in theAfter and were not in theBefore, as the blobs they make.
struct DUT_Ink
{
    int mySolid  = 0; //!< dark pixels wholly surrounded by dark ones: filled areas
    int myGlyphs = 0; //!< blobs of a glyph's size: at most 20 wide, 6 to 25 high
};

DUT_Ink DUT_NewInk (const QImage& theBefore, const QImage& theAfter, int theLeft)
{
    DUT_Ink    anInk;
    const int  aWidth = std::min (theBefore.width(), theAfter.width());
    const int  aHeight = std::min (theBefore.height(), theAfter.height());
    const auto isDark = [] (const QImage& theImage, int theX, int theY) {
        return QColor (theImage.pixel (theX, theY)).lightness() < 100;
    };
    std::vector<char> aMask (size_t (std::max (aWidth, 0)) * size_t (std::max (aHeight, 0)), 0);
    const auto isNew = [&] (int theX, int theY) {
        return theX >= theLeft && theX < aWidth && theY >= 0 && theY < aHeight && aMask[size_t (theY) * aWidth + theX] != 0;
    };
    for (int aY = 0; aY < aHeight; ++aY) {
        for (int aX = std::max (theLeft, 0); aX < aWidth; ++aX) {
            aMask[size_t (aY) * aWidth + aX] = isDark (theAfter, aX, aY) && !isDark (theBefore, aX, aY) ? 1 : 0;
        }
    }
    std::vector<char> aSeen (aMask.size(), 0);
    for (int aY = 0; aY < aHeight; ++aY) {
        for (int aX = std::max (theLeft, 0); aX < aWidth; ++aX) {
            if (!isNew (aX, aY)) {
                continue;
            }
            bool isSolid = true;
            for (int aDy = -1; aDy <= 1 && isSolid; ++aDy) {
                for (int aDx = -1; aDx <= 1 && isSolid; ++aDx) {
                    isSolid = isNew (aX + aDx, aY + aDy);
                }
            }
            anInk.mySolid += isSolid ? 1 : 0;
            if (aSeen[size_t (aY) * aWidth + aX]) {
                continue;
            }
            // One blob, eight-connected, and the box around it.
            QRect               aBox (aX, aY, 1, 1);
            std::vector<QPoint> aStack { QPoint (aX, aY) };
            aSeen[size_t (aY) * aWidth + aX] = 1;
            while (!aStack.empty()) {
                const QPoint aPoint = aStack.back();
                aStack.pop_back();
                aBox = aBox.united (QRect (aPoint, QSize (1, 1)));
                for (int aDy = -1; aDy <= 1; ++aDy) {
                    for (int aDx = -1; aDx <= 1; ++aDx) {
                        const int aNx = aPoint.x() + aDx, aNy = aPoint.y() + aDy;
                        if (isNew (aNx, aNy) && !aSeen[size_t (aNy) * aWidth + aNx]) {
                            aSeen[size_t (aNy) * aWidth + aNx] = 1;
                            aStack.emplace_back (aNx, aNy);
                        }
                    }
                }
            }
            anInk.myGlyphs += aBox.width() <= 20 && aBox.height() >= 6 && aBox.height() <= 25 ? 1 : 0;
        }
    }
    return anInk;
}

//! The desktop program started as its entry does, for a fresh user, up to
//! its start page: the analytics question is asked unless theUserSetUp
//! answers it. What it does beyond the package's program: waits for the
//! import to close its panel, and for the model drawn in the view.
class DUT_Program : public TornavellGuiTest::Program
{
public:
    bool Start (const std::function<void()>& theUserSetUp = {}) { return StartFresh (false, theUserSetUp); }

    //! A path typed into the Import panel, then its Import button; false
    //! when a step finds nothing on the screen or the panel stays open.
    bool Import (const QString& thePath)
    {
        return Program::Import (thePath)
            && TornavellGuiTest::WaitFor ([&]() { return !Item (QStringLiteral ("floatingPanel"))->isVisible(); });
    }

    //! Started for a user who answered the analytics question, the start
    //! page closed with Escape, thePath imported and its model drawn.
    bool StartWithModel (const QString& thePath, QImage& theFrame)
    {
        return Program::StartWithModel (thePath) && WaitModelShown (theFrame, 120000) && WaitIdle();
    }

    //! The 3D view's part of what the screen shows: the X server's pixels
    //! of the window, not a frame drawn for the asking.
    QImage GrabView()
    {
        QQuickItem* aView = Item (QStringLiteral ("view3d"));
        if (!aView) {
            return QImage();
        }
        const QRect aRect = aView->mapRectToScene (QRectF (0., 0., aView->width(), aView->height())).toRect();
        return GrabScreen().copy (aRect);
    }

    //! Frames are grabbed until one shows a model (many colours, the
    //! background at most 85 % of the view) or the time is out.
    bool WaitModelShown (QImage& theFrame, int theMs = 60000)
    {
        return TornavellGuiTest::WaitFor (
            [&]() {
                theFrame                = GrabView();
                const DUT_Colours aColours = DUT_Count (theFrame);
                return aColours.myCount >= 64 && aColours.myLargestShare <= 0.85;
            },
            theMs);
    }

    //! A click on thePixel of theFrame (the view's picture) picks the part
    //! drawn there; then the Properties panel opened, its box category
    //! unfolded by a click on its title when closed.
    bool PickAndShowBox (const QImage& theFrame, const QPoint& thePixel)
    {
        QQuickItem*  aView      = Item (QStringLiteral ("view3d"));
        const QColor aSelected  = DUT_SelectionColour();
        const int    anUnpicked = TornavellGuiTest::CountColour (theFrame, aSelected);
        DUT_Click (Window(), aView->mapToScene (QPointF (thePixel)).toPoint());
        if (!TornavellGuiTest::WaitFor ([&]() { return TornavellGuiTest::CountColour (GrabView(), aSelected) > anUnpicked + 50; }, 20000)) {
            ADD_FAILURE() << "the part at " << thePixel.x() << "," << thePixel.y() << " is not picked";
            return false;
        }
        QQuickItem* aCategory = nullptr;
        if (!OpenPanel (QStringLiteral ("properties")) || !(aCategory = Item (QStringLiteral ("propertyCategory2")))) {
            ADD_FAILURE() << "the Properties panel shows no box";
            return false;
        }
        if (!TornavellGuiTest::WaitFor ([&]() { return aCategory->property ("expanded").toBool(); }, 1000)) {
            DUT_Click (Window(), aCategory->mapToScene (QPointF (aCategory->width() / 2., 8.)).toPoint());
        }
        return true;
    }

    //! The model drawn in two frames a moment apart that agree: the view's
    //! last fit after an import is over.
    bool WaitViewSettled (QImage& theFrame)
    {
        return TornavellGuiTest::WaitFor (
            [&]() {
                QTest::qWait (200);
                QImage     aNext;
                const bool isShown = WaitModelShown (aNext, 5000);
                const bool isSame  = isShown && aNext == theFrame;
                theFrame           = aNext;
                return isSame;
            },
            20000);
    }
};

//! The analytics setting the program stored for the user.
QVariant DUT_StoredAnalytics()
{
    QSettings aPrivate (TornavellGuiTest::PrivateFile(), QSettings::IniFormat);
    return aPrivate.value (QStringLiteral ("common/iscollectstatistic"));
}

} // namespace

// Each button of the navigation bar opens its panel, a second click closes
// it; the start page closed with Escape leaves the analytics question
// unanswered: nothing is collected and nothing allowed is stored.
TEST (TornavellGuiGL_DesktopUserTest, NavigationButtonsOpenAndClosePanels)
{
    VELTO_REQUIRE_DISPLAY();
    DUT_Program aProgram;
    ASSERT_TRUE (aProgram.Start());
    QQuickWindow* aWindow = aProgram.Window();
    QQuickItem*   aConsent = aProgram.Item (QStringLiteral ("analyticsConsent"));
    ASSERT_TRUE (aConsent);
    EXPECT_TRUE (aConsent->isVisible()) << "a fresh user is asked";
    QTest::keyClick (aWindow, Qt::Key_Escape);
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aProgram.Item (QStringLiteral ("startPage"))->isVisible(); }));
    EXPECT_TRUE (aConsent->isVisible()) << "closing the start page is no answer";
    EXPECT_TRUE (aProgram.App()->Analytics()->isStopped());

    const struct
    {
        const char* myButton;
        const char* myPage;
        const char* myPanel;
    } aCases[] = {
        { "import", "importPanel", "floatingPanel" },           { "export", "exportPanel", "floatingPanel" },
        { "structure", "structurePanel", "pinnedPanel" },       { "properties", "propertiesPanel", "rightPinnedPanel" },
        { "tools", "toolsPanel", "pinnedPanel" },               { "notifications", "notificationsPanel", "floatingPanel" },
        { "settings", "settingsPanel", "floatingPanel" },       { "information", "informationPanel", "floatingPanel" },
    };
    for (const auto& aCase : aCases) {
        const QString aButton = QStringLiteral ("navigationButton_") + QLatin1String (aCase.myButton);
        QQuickItem*   aPage   = aProgram.Item (QLatin1String (aCase.myPage));
        QQuickItem*   aPanel  = aProgram.Item (QLatin1String (aCase.myPanel));
        ASSERT_TRUE (aPage && aPanel) << aCase.myPage;
        ASSERT_FALSE (aPanel->isVisible()) << aCase.myButton;
        const QRect aPanelRect = aPanel->mapRectToScene (QRectF (0., 0., aPanel->width(), aPanel->height())).toRect();
        const QImage aBefore = aWindow->grabWindow().copy (aPanelRect);
        ASSERT_TRUE (aProgram.Click (aButton)) << aCase.myButton << " is not on the screen";
        EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aPanel->isVisible() && aPage->isVisible() && aPage->opacity() == 1.; }))
            << aCase.myButton << " opens " << aCase.myPage;
        const QImage anOpen = aWindow->grabWindow().copy (aPanelRect);
        EXPECT_NE (anOpen, aBefore) << aCase.myButton << ": the window shows the panel";
        anOpen.save (QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR")) + QStringLiteral ("/DesktopUser_nav_%1.png").arg (aCase.myButton));
        ASSERT_TRUE (aProgram.Click (aButton));
        EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aPanel->isVisible(); })) << aCase.myButton << " closes " << aCase.myPage;
    }

    EXPECT_TRUE (aProgram.App()->Analytics()->isStopped());
    ASSERT_TRUE (aProgram.Quit()) << "Ctrl+Q closes the window";
    EXPECT_NE (DUT_StoredAnalytics().toInt(), 1);
}

// The analytics question answered yes in the window: the analytics start
// and the answer is stored.
TEST (TornavellGuiGL_DesktopUserTest, AnalyticsStartOnlyOnYes)
{
    VELTO_REQUIRE_DISPLAY();
    DUT_Program aProgram;
    ASSERT_TRUE (aProgram.Start());
    // The consent is asked on the start page already.
    QQuickItem* aConsent = aProgram.Item (QStringLiteral ("analyticsConsent"));
    ASSERT_TRUE (aConsent && aConsent->isVisible());
    EXPECT_TRUE (aProgram.App()->Analytics()->isStopped());
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("analyticsConsentYes")));
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aConsent->isVisible(); }));
    EXPECT_TRUE (aProgram.App()->Analytics()->isRunning());
    // The settings page shows the answer. The answer left the start page
    // its keys: Escape closes it.
    QTest::keyClick (aProgram.Window(), Qt::Key_Escape);
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aProgram.Item (QStringLiteral ("startPage"))->isVisible(); }));
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("navigationButton_settings")));
    QQuickItem* aSwitch = aProgram.Item (QStringLiteral ("analyticsSwitch"));
    ASSERT_TRUE (aSwitch);
    EXPECT_TRUE (aSwitch->property ("checked").toBool());
    ASSERT_TRUE (aProgram.Quit());
    EXPECT_EQ (DUT_StoredAnalytics().toInt(), 1);
}

// A plug-in's own options page in the Settings panel: Exporters, then the
// STL exporter's entry clicked, shows the page the plug-in keeps in its
// resources, made by the desktop for the plug-in.
TEST (TornavellGuiGL_DesktopUserTest, PluginOptionsPageOpensInSettings)
{
    VELTO_REQUIRE_DISPLAY();
    DUT_Program aProgram;
    ASSERT_TRUE (aProgram.Start ([]() { velto::TornavellLib_Settings::Instance()->isCollectStatistic = 0; }));
    QQuickWindow* aWindow = aProgram.Window();
    QTest::keyClick (aWindow, Qt::Key_Escape);
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aProgram.Item (QStringLiteral ("startPage"))->isVisible(); }));
    ASSERT_TRUE (aProgram.OpenPanel (QStringLiteral ("settings")));
    QQuickItem* aRow = nullptr;
    ASSERT_TRUE (TornavellGuiTest::WaitFor (
        [&]() { return (aRow = TornavellGuiTest::TextItem (aProgram.Item (QStringLiteral ("settingsPanel")), QStringLiteral ("Exporters"))) != nullptr; }));
    DUT_Click (aWindow, DUT_Centre (aRow));
    ASSERT_TRUE (aProgram.WaitSettled (QStringLiteral ("exportSettings")));
    QQuickItem* aPage = aProgram.Item (QStringLiteral ("exportSettings"));
    ASSERT_TRUE (aPage);
    QQuickItem* anEntry = nullptr;
    ASSERT_TRUE (TornavellGuiTest::WaitFor (
        [&]() { return aPage->isVisible() && (anEntry = TornavellGuiTest::TextItem (aPage, QStringLiteral ("STL exporter"))) != nullptr; }))
        << DUT_Texts (aPage).join (QStringLiteral (", ")).toStdString();
    DUT_Click (aWindow, DUT_Centre (anEntry));
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return TornavellGuiTest::TextItem (aPage, QStringLiteral ("Preserve bodies")) != nullptr; }))
        << DUT_Texts (aPage).join (QStringLiteral (", ")).toStdString();
    ASSERT_TRUE (aProgram.Quit());
}

// A model imported through the Import panel: its assembly's names in the
// Structure panel, its drawing surviving the menu, a resize and a
// maximise.
TEST (TornavellGuiGL_DesktopUserTest, ModelImportedStructureAndRedraw)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aModel = TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp"));
    ASSERT_TRUE (QFileInfo::exists (aModel)) << aModel.toStdString();
    const QString aFolder = QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR"));
    DUT_Program   aProgram;
    ASSERT_TRUE (aProgram.Start ([]() {
        // Answered before: no question over the view (the process keeps the
        // settings it read at its start).
        velto::TornavellLib_Settings::Instance()->isCollectStatistic = 0;
    }));
    ASSERT_FALSE (aProgram.Item (QStringLiteral ("analyticsConsent"))->isVisible());
    QQuickWindow* aWindow = aProgram.Window();
    // The pictures of the documentation are taken along the way.
    ASSERT_TRUE (aProgram.WaitIdle());
    // The screen comes a frame or more after the page: it shows the page
    // once it has its texts and pictures.
    QImage aStart;
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        aStart = aProgram.GrabScreen();
        return DUT_Count (aStart).myCount >= 16;
    }));
    aStart.save (aFolder + QStringLiteral ("/DesktopUser_0_start.png"));
    QTest::keyClick (aWindow, Qt::Key_Escape);
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aProgram.Item (QStringLiteral ("startPage"))->isVisible(); }));

    // The path typed into the Import panel, then its Import button.
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("navigationButton_import")));
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aProgram.Item (QStringLiteral ("importPathField"))->isVisible(); }));
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("importPathField")));
    DUT_Type (aWindow, aModel);
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("importButton")));
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aProgram.Item (QStringLiteral ("floatingPanel"))->isVisible(); }))
        << "the panel closes on import";
    QImage aFrame;
    ASSERT_TRUE (aProgram.WaitModelShown (aFrame, 120000)) << "the model is drawn";
    ASSERT_TRUE (aProgram.WaitIdle());
    // The import's last fit redraws the view: the picture is of the model
    // drawn again, once two frames a moment apart agree.
    ASSERT_TRUE (aProgram.WaitModelShown (aFrame, 20000)) << "the model is drawn once the import is done";
    EXPECT_TRUE (aProgram.WaitViewSettled (aFrame)) << "the view settles";
    aProgram.GrabScreen().save (aFolder + QStringLiteral ("/DesktopUser_1_imported.png"));

    // The Structure panel lists the file and, unfolded, its assemblies and
    // parts by the names the kernel reads.
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("navigationButton_structure")));
    QQuickItem* aTree = aProgram.Item (QStringLiteral ("structureTree"));
    ASSERT_TRUE (aTree);
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return DUT_Texts (aTree).contains (QStringLiteral ("as1-oc-214-mat.stp")); }))
        << DUT_Texts (aTree).join (QStringLiteral (", ")).toStdString();
    const QSet<QString> aKernelNames = DUT_KernelNames (aModel);
    ASSERT_FALSE (aKernelNames.isEmpty());
    // The file's row clicked, then right-arrow unfolds the current row and
    // down-arrow goes on, down to the parts.
    QQuickItem* aFileRow = TornavellGuiTest::TextItem (aTree, QStringLiteral ("as1-oc-214-mat.stp"));
    ASSERT_TRUE (aFileRow);
    DUT_Click (aWindow, DUT_Centre (aFileRow));
    QSet<QString> aShown;
    for (int aStep = 0; aStep < 40; ++aStep) {
        const QStringList aTexts = DUT_Texts (aTree);
        for (const QString& aText : aTexts) {
            aShown.insert (aText);
        }
        QTest::keyClick (aWindow, aStep % 2 == 0 ? Qt::Key_Right : Qt::Key_Down);
        QTest::qWait (20);
    }
    aShown.intersect (aKernelNames);
    EXPECT_GE (aShown.size(), 3) << "assembly names shown: " << QStringList (aShown.values()).join (QStringLiteral (", ")).toStdString();
    aProgram.GrabScreen().save (aFolder + QStringLiteral ("/DesktopUser_2_structure.png"));

    // The panel closed (the view grows), the menu opened and closed, the
    // window resized and maximised: the view draws the model each time.
    const struct
    {
        const char*           myWhat;
        std::function<void()> myDo;
    } aChanges[] = {
        { "structure closed", [&]() { aProgram.Click (QStringLiteral ("navigationButton_structure")); } },
        { "menu opened", [&]() { aProgram.Click (QStringLiteral ("navigationMenuButton")); } },
        { "menu closed", [&]() { aProgram.Click (QStringLiteral ("navigationMenuButton")); } },
        { "resized", [&]() { aWindow->resize (1100, 760); } },
        { "maximised",
          [&]() {
              // Without a window manager on the display the window keeps its
              // size: it gets the screen's, as a manager would give it.
              aWindow->showMaximized();
              QTest::qWait (200);
              if (aWindow->size() == QSize (1100, 760)) {
                  aWindow->setGeometry (aWindow->screen()->availableGeometry());
              }
          } },
        { "restored", [&]() { aWindow->showNormal(); } },
    };
    for (const auto& aChange : aChanges) {
        aChange.myDo();
        QTest::qWait (500);
        EXPECT_TRUE (aProgram.WaitModelShown (aFrame, 20000)) << "view blank after " << aChange.myWhat;
        aFrame.save (aFolder + QStringLiteral ("/DesktopUser_redraw_%1.png").arg (QString::fromLatin1 (aChange.myWhat).replace (' ', '_')));
    }

    // A left click on a part picks it: the Properties panel then shows its
    // name and its volume, the kernel's rounded as the panel rounds.
    ASSERT_TRUE (aProgram.WaitIdle());
    ASSERT_TRUE (aProgram.WaitModelShown (aFrame));
    QQuickItem*  aView   = aProgram.Item (QStringLiteral ("view3d"));
    const QPoint aPixel  = DUT_ModelPixel (aFrame);
    ASSERT_GE (aPixel.x(), 0) << "no model pixel in the view";
    const QPoint aOnPart = aView->mapToScene (QPointF (aPixel)).toPoint();
    // The picked part is drawn again in the selection's colour.
    const QColor aSelected   = DUT_SelectionColour();
    const int    anUnpicked  = TornavellGuiTest::CountColour (aFrame, aSelected);
    int          aPicked     = 0;
    DUT_Click (aWindow, aOnPart);
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        aPicked = TornavellGuiTest::CountColour (aProgram.GrabView(), aSelected);
        return aPicked > anUnpicked + 100;
    }, 20000)) << "the picked part is highlighted: " << anUnpicked << " pixels of the selection colour before, " << aPicked << " after";
    aProgram.GrabScreen().save (aFolder + QStringLiteral ("/DesktopUser_picked.png"));
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("navigationButton_properties")));
    QQuickItem* aNameRow   = nullptr;
    QQuickItem* aVolumeRow = nullptr;
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        aNameRow   = aProgram.Item (QStringLiteral ("propertyRow0_0"));
        aVolumeRow = aProgram.Item (QStringLiteral ("propertyRow3_0"));
        return aNameRow && aVolumeRow && aVolumeRow->isVisible() && DUT_Texts (aVolumeRow).size() >= 2;
    }, 60000));
    const QMultiHash<QString, double> aVolumes = DUT_KernelVolumes (aModel);
    QString aShownName, aShownVolume;
    const bool isMatched = TornavellGuiTest::WaitFor ([&]() {
        const QStringList aNameTexts   = DUT_Texts (aNameRow);
        const QStringList aVolumeTexts = DUT_Texts (aVolumeRow);
        aShownName   = aNameTexts.isEmpty() ? QString() : aNameTexts.last();
        aShownVolume = aVolumeTexts.isEmpty() ? QString() : aVolumeTexts.last();
        for (const double aVolume : aVolumes.values (aShownName)) {
            if (aVolume > 0. && QStringLiteral ("%1").arg (aVolume, 0, 'f', 2) == aShownVolume) {
                return true;
            }
        }
        return false;
    }, 60000);
    EXPECT_TRUE (isMatched) << "shown " << aShownName.toStdString() << " " << aShownVolume.toStdString() << ", the kernel's "
                            << QStringList ([&]() { QStringList aList; for (double aV : aVolumes.values (aShownName)) aList << QString::number (aV, 'f', 6); return aList; }()).join (QStringLiteral (" ")).toStdString();
    // The screen may still show the frame before the values came: the
    // mouse moved over the panel brings a later one for the picture.
    QTest::mouseMove (aWindow, DUT_Centre (aVolumeRow));
    QTest::qWait (300);
    aProgram.GrabScreen().save (aFolder + QStringLiteral ("/DesktopUser_3_properties.png"));

    // A click in empty space clears the selection and its highlight.
    const QPoint anEmpty = DUT_EmptyPixel (aProgram.GrabView());
    ASSERT_GE (anEmpty.x(), 0) << "no empty space in the view";
    DUT_Click (aWindow, aView->mapToScene (QPointF (anEmpty)).toPoint());
    int aCleared = aPicked;
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        aCleared = TornavellGuiTest::CountColour (aProgram.GrabView(), aSelected);
        return aCleared <= anUnpicked + 20;
    }, 20000)) << "a click in empty space clears the highlight: " << aCleared << " pixels left, " << anUnpicked << " before the pick";

    // A right click on the part opens the context menu.
    QQuickItem* aMenu = aProgram.Item (QStringLiteral ("contextMenu"));
    ASSERT_TRUE (aMenu);
    DUT_Click (aWindow, aView->mapToScene (QPointF (DUT_ModelPixel (aProgram.GrabView()))).toPoint(), Qt::RightButton);
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aMenu->isVisible(); }, 20000)) << "a right click opens the context menu";
    aProgram.GrabScreen().save (aFolder + QStringLiteral ("/DesktopUser_4_menu.png"));
    QTest::keyClick (aWindow, Qt::Key_Escape);

    ASSERT_TRUE (aProgram.WaitIdle());
    ASSERT_TRUE (aProgram.Quit());
}

// An empty file typed into the Import panel: one message tells the user, the
// notification says the import failed (not that it completed), and the
// next import through the panel shows its model.
TEST (TornavellGuiGL_DesktopUserTest, EmptyFileFailsOnceThenImportGoesOn)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aModel  = TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp"));
    const QString aFolder = QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR"));
    QDir().mkpath (aFolder);
    const QString anEmpty = aFolder + QStringLiteral ("/x.step");
    {
        QFile aFile (anEmpty);
        ASSERT_TRUE (aFile.open (QIODevice::WriteOnly | QIODevice::Truncate));
    }
    DUT_Program aProgram;
    ASSERT_TRUE (aProgram.Start ([]() { velto::TornavellLib_Settings::Instance()->isCollectStatistic = 0; }));
    QQuickWindow* aWindow = aProgram.Window();
    QTest::keyClick (aWindow, Qt::Key_Escape);
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aProgram.Item (QStringLiteral ("startPage"))->isVisible(); }));

    // The message boxes run their own event loops: a timer answers them by a
    // click on their first button and keeps their texts.
    QStringList aMessages;
    QTimer      anAnswerer;
    QObject::connect (&anAnswerer, &QTimer::timeout, [&]() {
        auto* aBox = qobject_cast<QMessageBox*> (QApplication::activeModalWidget());
        if (aBox && aBox->isVisible() && !aBox->buttons().isEmpty()) {
            aMessages << aBox->text();
            QTest::mouseClick (aBox->buttons().front(), Qt::LeftButton);
        }
    });
    anAnswerer.start (200);
    auto anImport = [&] (const QString& thePath) {
        ASSERT_TRUE (aProgram.Click (QStringLiteral ("navigationButton_import")));
        QQuickItem* aField = aProgram.Item (QStringLiteral ("importPathField"));
        ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aField->isVisible() && aField->isEnabled(); }));
        ASSERT_TRUE (aProgram.Click (QStringLiteral ("importPathField")));
        QTest::keyClick (aWindow, Qt::Key_A, Qt::ControlModifier);
        DUT_Type (aWindow, thePath);
        ASSERT_TRUE (aProgram.Click (QStringLiteral ("importButton")));
    };
    anImport (anEmpty);
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aMessages.isEmpty(); }, 60000)) << "the failure is told";
    ASSERT_TRUE (aProgram.WaitIdle());
    QTest::qWait (1000);
    EXPECT_EQ (aMessages.size(), 1) << aMessages.join (QStringLiteral (" | ")).toStdString();
    // The Notifications panel lists the import as failed, not completed.
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("navigationButton_notifications")));
    QQuickItem* aNotes = aProgram.Item (QStringLiteral ("notificationsPanel"));
    ASSERT_TRUE (aNotes);
    QStringList aShown;
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        aShown = DUT_Texts (aNotes);
        return aNotes->isVisible() && aShown.contains (QStringLiteral ("Import failed."));
    })) << aShown.join (QStringLiteral (" | ")).toStdString();
    EXPECT_FALSE (aShown.contains (QStringLiteral ("Import completed."))) << aShown.join (QStringLiteral (" | ")).toStdString();
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("navigationButton_notifications")));

    anImport (aModel);
    QImage aFrame;
    EXPECT_TRUE (aProgram.WaitModelShown (aFrame, 120000)) << "the program imports again";
    EXPECT_EQ (aMessages.size(), 1) << aMessages.join (QStringLiteral (" | ")).toStdString();
    anAnswerer.stop();
    ASSERT_TRUE (aProgram.WaitIdle());
    ASSERT_TRUE (aProgram.Quit());
}

// A model open, then files that cannot be read typed into the Import panel
// (an empty file, words in a file named .step): each failure is told, and
// the view and the structure still show the open model. Only the file that
// was read is listed under Recent files, and only it is stored as recent.
TEST (TornavellGuiGL_DesktopUserTest, FailedImportKeepsTheOpenModel)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aModel  = TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp"));
    const QString aFolder = QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR"));
    QDir().mkpath (aFolder);
    const std::pair<QString, QByteArray> THE_BAD[] = {
        { QStringLiteral ("x.step"), QByteArray() },
        { QStringLiteral ("words.step"), QByteArray ("hello\nthis is no model\n") },
    };
    for (const auto& aBad : THE_BAD) {
        QFile aFile (aFolder + QLatin1Char ('/') + aBad.first);
        ASSERT_TRUE (aFile.open (QIODevice::WriteOnly | QIODevice::Truncate));
        aFile.write (aBad.second);
    }
    DUT_Program aProgram;
    QImage      aFrame;
    ASSERT_TRUE (aProgram.StartWithModel (aModel, aFrame));
    TornavellGuiTest::MessageAnswerer aBoxes;
    auto aTreeTexts = [&]() {
        QQuickItem* aTree = aProgram.Item (QStringLiteral ("structureTree"));
        return aTree ? DUT_Texts (aTree) : QStringList();
    };
    for (const auto& aBad : THE_BAD) {
        SCOPED_TRACE (aBad.first.toStdString());
        // The Import panel closed after the last import, not still sliding
        // out: a click on its button now would close it again.
        ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aProgram.Item (QStringLiteral ("floatingPanel"))->isVisible(); }));
        QTest::qWait (500);
        const int aTold = aBoxes.myTexts.size();
        ASSERT_TRUE (aProgram.Import (aFolder + QLatin1Char ('/') + aBad.first));
        EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aBoxes.myTexts.size() > aTold; }, 60000)) << "the failure is told";
        ASSERT_TRUE (aProgram.WaitIdle());
        QTest::qWait (500);
        QImage aNow;
        EXPECT_TRUE (aProgram.WaitModelShown (aNow, 5000)) << "the open model is still drawn";
        ASSERT_TRUE (aProgram.Click (QStringLiteral ("navigationButton_structure")));
        EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aTreeTexts().contains (QStringLiteral ("as1-oc-214-mat.stp")); }, 10000))
            << aTreeTexts().join (QStringLiteral (" | ")).toStdString();
        EXPECT_FALSE (aTreeTexts().contains (aBad.first)) << aTreeTexts().join (QStringLiteral (" | ")).toStdString();
        ASSERT_TRUE (aProgram.Click (QStringLiteral ("navigationButton_structure")));
    }

    ASSERT_TRUE (aProgram.OpenPanel (QStringLiteral ("import")));
    QQuickItem* aRecent = aProgram.Item (QStringLiteral ("importPanelRecentFiles"));
    ASSERT_TRUE (aRecent);
    QStringList aListed;
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        aListed = DUT_Texts (aRecent);
        return aListed.contains (QStringLiteral ("as1-oc-214-mat.stp"));
    })) << aListed.join (QStringLiteral (" | ")).toStdString();
    QSettings aStored (TornavellGuiTest::PrivateFile(), QSettings::IniFormat);
    EXPECT_EQ (aStored.value (QStringLiteral ("common/recent file 0")).toUrl(), QUrl::fromLocalFile (aModel));
    for (const auto& aBad : THE_BAD) {
        EXPECT_FALSE (aListed.contains (aBad.first)) << aListed.join (QStringLiteral (" | ")).toStdString();
        for (int aRow = 0; aRow < velto::TornavellGui_RecentFileModel::numberOfRecentFiles; ++aRow) {
            EXPECT_FALSE (aStored.value (QStringLiteral ("common/recent file %1").arg (aRow)).toString().endsWith (aBad.first)) << aRow;
        }
    }
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("navigationButton_import")));
    ASSERT_TRUE (aProgram.WaitIdle());
    ASSERT_TRUE (aProgram.Quit());
}

// The shared assembly open, then the same file cut at 20 KB (before its
// first shape) opened through the Import panel: the view still shows a
// model, and the failure is told. The open model was replaced by an empty
// view while the notice said what could be read was shown.
TEST (TornavellGuiGL_DesktopUserTest, DamagedFileLeavesTheOpenModelShown)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aModel  = TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp"));
    const QString aFolder = QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR"));
    QDir().mkpath (aFolder);
    const QString aCut = aFolder + QStringLiteral ("/as1-cut-20k.stp");
    {
        QFile aSource (aModel);
        ASSERT_TRUE (aSource.open (QIODevice::ReadOnly)) << aModel.toStdString();
        QFile aFile (aCut);
        ASSERT_TRUE (aFile.open (QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ (aFile.write (aSource.read (20 * 1024)), 20 * 1024);
    }
    DUT_Program aProgram;
    QImage      aFrame;
    ASSERT_TRUE (aProgram.StartWithModel (aModel, aFrame));
    TornavellGuiTest::MessageAnswerer aBoxes;
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aProgram.Item (QStringLiteral ("floatingPanel"))->isVisible(); }));
    QTest::qWait (500);
    ASSERT_TRUE (aProgram.Import (aCut));
    ASSERT_TRUE (aProgram.WaitIdle());
    QTest::qWait (1000);
    ASSERT_TRUE (aProgram.WaitIdle());
    QImage aNow;
    EXPECT_TRUE (aProgram.WaitModelShown (aNow, 10000)) << "the view shows no model after the damaged file";
    aProgram.GrabScreen().save (aFolder + QStringLiteral ("/DesktopUser_damaged_file.png"));
    QQuickItem* aPopups = aProgram.Item (QStringLiteral ("notificationPopupArea"));
    ASSERT_TRUE (aPopups);
    const QString aNotices = TornavellGuiTest::VisibleTexts (aPopups).join (QLatin1Char ('\n')) + aBoxes.myTexts.join (QLatin1Char ('\n'));
    EXPECT_TRUE (aNotices.contains (QStringLiteral ("as1-cut-20k.stp"))) << "the damaged file is not told: " << aNotices.toStdString();
    ASSERT_TRUE (aProgram.Quit());
}

// A box and a sphere imported through the Import panel. Tools measures the
// distance of two faces clicked in the view, one flat and one curved, as
// the kernel measures it; the
// Export panel writes a STEP file the kernel reads back with the same
// solids; a second file imported through the panel opens in a new
// document, whose structure lists it alone.
TEST (TornavellGuiGL_DesktopUserTest, MeasureExportAndSecondDocument)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aFolder = QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR"));
    QDir().mkpath (aFolder);
    const QString aSolidsFile = aFolder + QStringLiteral ("/DesktopUser_solids.step");
    const QString anExported = aFolder + QStringLiteral ("/DesktopUser_exported.step");
    const QString aSecond    = TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp"));
    QFile::remove (anExported);
    {
        TopoDS_Compound aBoth;
        BRep_Builder    aBuilder;
        aBuilder.MakeCompound (aBoth);
        aBuilder.Add (aBoth, BRepPrimAPI_MakeBox (10., 20., 30.).Shape());
        // A curved face is picked as well as a flat one.
        aBuilder.Add (aBoth, BRepPrimAPI_MakeSphere (gp_Pnt (55., 12., 17.), 8.).Shape());
        STEPControl_Writer aWriter;
        ASSERT_EQ (aWriter.Transfer (aBoth, STEPControl_AsIs), IFSelect_RetDone);
        ASSERT_EQ (aWriter.Write (aSolidsFile.toLocal8Bit().constData()), IFSelect_RetDone);
    }
    // The kernel reads the same file.
    const Handle (TDocStd_Document) aKernelDoc = DUT_ReadStep (aSolidsFile);
    ASSERT_FALSE (aKernelDoc.IsNull());
    TDF_LabelSequence aFree;
    XCAFDoc_DocumentTool::ShapeTool (aKernelDoc->Main())->GetFreeShapes (aFree);
    // Which face a click meets depends on the view's camera, which the
    // window does not show: the shown distance must be the kernel's for a
    // face of each solid, and the box's faces lie at many distances from the
    // sphere.
    std::vector<TopoDS_Shape> aSolids;
    for (const TDF_Label& aLabel : aFree) {
        for (TopExp_Explorer anExp (XCAFDoc_ShapeTool::GetShape (aLabel), TopAbs_SOLID); anExp.More(); anExp.Next()) {
            aSolids.push_back (anExp.Current());
        }
    }
    ASSERT_EQ (aSolids.size(), 2u);
    QSet<QString> aKernelDistances;
    for (TopExp_Explorer aFirst (aSolids[0], TopAbs_FACE); aFirst.More(); aFirst.Next()) {
        for (TopExp_Explorer aSecond (aSolids[1], TopAbs_FACE); aSecond.More(); aSecond.Next()) {
            BRepExtrema_DistShapeShape aDistance (aFirst.Current(), aSecond.Current());
            ASSERT_TRUE (aDistance.IsDone());
            aKernelDistances.insert (QString::number (aDistance.Value(), 'g', 6));
        }
    }
    ASSERT_GE (aKernelDistances.size(), 6);

    DUT_Program aProgram;
    QImage      aFrame;
    ASSERT_TRUE (aProgram.StartWithModel (aSolidsFile, aFrame));
    QQuickWindow* aWindow = aProgram.Window();

    // The first document lists its file.
    QQuickItem* aTree = aProgram.Item (QStringLiteral ("structureTree"));
    ASSERT_TRUE (aTree);
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("navigationButton_structure")));
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return DUT_Texts (aTree).contains (QStringLiteral ("DesktopUser_solids.step")); }))
        << DUT_Texts (aTree).join (QStringLiteral (", ")).toStdString();
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("navigationButton_structure")));

    // Tools, Distance, then a click on each solid.
    ASSERT_TRUE (aProgram.OpenPanel (QStringLiteral ("tools")));
    // The import's notifications stand beside the open panel, not over it.
    QQuickItem* aPinned = aProgram.Item (QStringLiteral ("pinnedPanel"));
    QQuickItem* aPopups = aProgram.Item (QStringLiteral ("notificationPopupArea"));
    ASSERT_TRUE (aPinned && aPopups);
    const QRect aPanelRect = TornavellGuiTest::Program::Rect (aPinned);
    EXPECT_GE (TornavellGuiTest::Program::Rect (aPopups).left(), aPanelRect.right()) << "the notifications stand beside the open panel";
    QQuickItem* aNotes = aPopups->property ("contentItem").value<QQuickItem*>();
    ASSERT_TRUE (aNotes);
    for (QQuickItem* aNote : aNotes->childItems()) {
        EXPECT_FALSE (aNote->isVisible() && TornavellGuiTest::Program::Rect (aNote).intersects (aPanelRect))
            << "a notification covers the open panel";
    }
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("measurementMode2")));
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aProgram.Item (QStringLiteral ("measurementMode2"))->property ("checked").toBool(); }))
        << "Distance is chosen";
    QTest::qWait (500);
    EXPECT_TRUE (aProgram.Item (QStringLiteral ("measurementMode2"))->property ("checked").toBool()) << "Distance stays chosen";
    // They go a few seconds after their work ended; until then they lie
    // over the view's corner, where a person would not take them for the
    // model.
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        for (QQuickItem* aNote : aNotes->childItems()) {
            if (aNote->isVisible() && aNote->height() > 0. && aNote->opacity() > 0.) {
                return false;
            }
        }
        return true;
    }, 30000)) << "the notifications go";
    ASSERT_TRUE (aProgram.WaitModelShown (aFrame));
    const std::pair<QPoint, QPoint> anEnds = DUT_ModelEnds (aFrame);
    ASSERT_GE (anEnds.first.x(), 0) << "no model pixel in the view";
    ASSERT_GT ((anEnds.second - anEnds.first).manhattanLength(), aFrame.height() / 4) << "the solids lie apart on the screen";
    QQuickItem* aView = aProgram.Item (QStringLiteral ("view3d"));
    for (const QPoint& aPoint : { anEnds.first, anEnds.second }) {
        DUT_Click (aWindow, aView->mapToScene (QPointF (aPoint)).toPoint());
        QTest::qWait (300);
    }
    QQuickItem* aResult = aProgram.Item (QStringLiteral ("measurementResult"));
    ASSERT_TRUE (aResult);
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aResult->isVisible() && !aResult->property ("text").toString().isEmpty(); }, 20000));
    // The value as the panel writes it (six significant digits), then its unit.
    const QStringList aShown = aResult->property ("text").toString().split (QLatin1Char (' '));
    ASSERT_EQ (aShown.size(), 2) << aResult->property ("text").toString().toStdString();
    EXPECT_TRUE (aKernelDistances.contains (aShown[0]))
        << aShown[0].toStdString() << " is none of the kernel's " << QStringList (aKernelDistances.values()).join (QStringLiteral (" ")).toStdString();
    EXPECT_EQ (aShown[1], QStringLiteral ("mm"));
    QTest::mouseMove (aWindow, DUT_Centre (aResult));
    QTest::qWait (300);
    aProgram.GrabScreen().save (aFolder + QStringLiteral ("/DesktopUser_5_measured.png"));
    // The dimension in the view writes its value, a row of glyphs, and its
    // arrows are small marks, not a filled wedge: only the view right of
    // the open panel counts, against the frame before the two clicks.
    {
        const QRect   aPanelInView = aView->mapRectFromScene (QRectF (TornavellGuiTest::Program::Rect (aPinned))).toRect();
        const DUT_Ink anInk        = DUT_NewInk (aFrame, aProgram.GrabView(), aPanelInView.right() + 2);
        EXPECT_GE (anInk.myGlyphs, 5) << "the dimension's value is not written in the view";
        EXPECT_LT (anInk.mySolid, 60) << "the dimension draws a filled area of " << anInk.mySolid << " pixels";
        std::cout << "dimension ink: " << anInk.myGlyphs << " glyph blobs, " << anInk.mySolid << " solid pixels" << std::endl;
    }
    // The panel's boxes show their choices whole, and the screen has the
    // ink of them.
    const QImage aMeasured = aProgram.GrabScreen();
    std::vector<QQuickItem*> aBoxes;
    std::function<void (QQuickItem*)> aCollect = [&] (QQuickItem* theItem) {
        for (QQuickItem* aChild : theItem->childItems()) {
            if (aChild->isVisible() && aChild->inherits ("QQuickComboBox")) {
                aBoxes.push_back (aChild);
            } else if (aChild->isVisible()) {
                aCollect (aChild);
            }
        }
    };
    aCollect (aProgram.Item (QStringLiteral ("measurementsPanel")));
    EXPECT_EQ (aBoxes.size(), 4u) << "two shape boxes and two unit boxes";
    for (QQuickItem* aBox : aBoxes) {
        const QString aChoice  = aBox->property ("displayText").toString();
        QQuickItem*   aContent = aBox->property ("contentItem").value<QQuickItem*>();
        ASSERT_TRUE (aContent) << aBox->objectName().toStdString();
        const QRect aRect = TornavellGuiTest::Program::Rect (aContent);
        EXPECT_FALSE (aChoice.isEmpty()) << aBox->objectName().toStdString();
        EXPECT_EQ (aContent->property ("text").toString(), aChoice) << aBox->objectName().toStdString();
        EXPECT_TRUE (aContent->isVisible() && aRect.width() > 0 && aRect.height() > 0) << aBox->objectName().toStdString();
        EXPECT_FALSE (aContent->property ("truncated").toBool()) << aChoice.toStdString() << " is cut short";
        EXPECT_GT (TornavellGuiTest::InkPixels (aMeasured, aRect), 10) << aChoice.toStdString() << " is not drawn";
    }
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("navigationButton_tools")));

    // Export: the STEP tile, the Export button, and the file's name typed
    // into the save dialog, which runs its own event loop: a timer types.
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("navigationButton_export")));
    QQuickItem* aFormats = aProgram.Item (QStringLiteral ("exportFormatsView"));
    ASSERT_TRUE (aFormats);
    ASSERT_TRUE (aProgram.WaitSettled (QStringLiteral ("exportPanel")));
    QQuickItem* aStep = nullptr;
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        std::function<QQuickItem* (QQuickItem*)> aFind = [&] (QQuickItem* theItem) -> QQuickItem* {
            for (QQuickItem* aChild : theItem->childItems()) {
                if (aChild->isVisible() && aChild->objectName() == QLatin1String ("formatText")
                    && aChild->property ("text").toString().startsWith (QLatin1String ("STEP"))) {
                    return aChild;
                }
                if (QQuickItem* aFound = aFind (aChild)) {
                    return aFound;
                }
            }
            return nullptr;
        };
        aStep = aFind (aFormats);
        return aStep != nullptr;
    })) << DUT_Texts (aFormats).join (QStringLiteral (", ")).toStdString();
    DUT_Click (aWindow, DUT_Centre (aStep));
    EXPECT_TRUE (TornavellGuiTest::TypeIntoFileDialog (anExported, [&]() { return aProgram.Click (QStringLiteral ("exportButton")); }))
        << "the save dialog opened";
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return QFileInfo (anExported).size() > 0; }, 60000));
    ASSERT_TRUE (aProgram.WaitIdle());
    const std::vector<double> aWritten = DUT_KernelSolidVolumes (aSolidsFile);
    const std::vector<double> aRead    = DUT_KernelSolidVolumes (anExported);
    ASSERT_EQ (aWritten.size(), 2u);
    ASSERT_EQ (aRead.size(), aWritten.size()) << "solids read back";
    for (size_t anIndex = 0; anIndex < aRead.size(); ++anIndex) {
        EXPECT_NEAR (aRead[anIndex], aWritten[anIndex], 1e-6 * aWritten[anIndex]);
    }

    // The second file, imported through the panel, opens in a document of
    // its own.
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aProgram.Item (QStringLiteral ("floatingPanel"))->isVisible(); }));
    ASSERT_TRUE (aProgram.Import (aSecond));
    ASSERT_TRUE (aProgram.WaitIdle());
    ASSERT_TRUE (aProgram.WaitModelShown (aFrame, 120000));
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("navigationButton_structure")));
    aTree = aProgram.Item (QStringLiteral ("structureTree"));
    ASSERT_TRUE (aTree);
    QStringList aRows;
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        aRows = DUT_Texts (aTree);
        return aRows.contains (QStringLiteral ("as1-oc-214-mat.stp")) && !aRows.contains (QStringLiteral ("DesktopUser_solids.step"));
    })) << aRows.join (QStringLiteral (", ")).toStdString();
    ASSERT_TRUE (aProgram.WaitIdle());
    ASSERT_TRUE (aProgram.Quit());
}

namespace {

//! A pixel of a part of the view whose square of theRadius each side is all
//! of one hue (theIsHue), the topmost such; (-1, -1) when there is none.
QPoint DUT_HuePoint (const QImage& theFrame, const std::function<bool (const QColor&)>& theIsHue, int theRadius)
{
    for (int aY = theRadius + 120; aY < theFrame.height() - theRadius; aY += 2) {
        for (int aX = theRadius; aX < theFrame.width() - theRadius; aX += 2) {
            bool isAll = true;
            for (int aDY = -theRadius; aDY <= theRadius && isAll; ++aDY) {
                for (int aDX = -theRadius; aDX <= theRadius && isAll; ++aDX) {
                    isAll = theIsHue (QColor (theFrame.pixel (aX + aDX, aY + aDY)));
                }
            }
            if (isAll) {
                return QPoint (aX, aY);
            }
        }
    }
    return QPoint (-1, -1);
}

//! A colour of a bright primary: the channel (0 red, 1 green, 2 blue) above
//! 60 and more than twice each of the others, as a lit face of it is drawn.
std::function<bool (const QColor&)> DUT_IsPrimary (int theChannel)
{
    return [theChannel] (const QColor& theColour) {
        const int aChannels[] = { theColour.red(), theColour.green(), theColour.blue() };
        const int aValue      = aChannels[theChannel];
        return aValue > 60 && aValue > 2 * aChannels[(theChannel + 1) % 3] && aValue > 2 * aChannels[(theChannel + 2) % 3];
    };
}

} // namespace

// A distance whose line runs through another body: its value is still read
// in the view. A red ball hangs over a white block standing on a blue
// plate; the shortest way from the ball to the plate's top passes through
// the block, so a value drawn where it lies in the model would be hidden
// by the block (a measured "60 mm" of an assembly read "6  mm").
TEST (TornavellGuiGL_DesktopUserTest, MeasuredValueIsNotHiddenByTheModel)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aFolder = QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR"));
    QDir().mkpath (aFolder);
    const QString aFile = aFolder + QStringLiteral ("/DesktopUser_hidden_distance.step");
    const TopoDS_Shape aBall  = BRepPrimAPI_MakeSphere (gp_Pnt (20., 20., 41.5), 8.).Shape();
    const TopoDS_Shape aBlock = BRepPrimAPI_MakeBox (gp_Pnt (0., 0., 10.), gp_Pnt (40., 40., 20.)).Shape();
    const TopoDS_Shape aPlate = BRepPrimAPI_MakeBox (gp_Pnt (-20., -20., 0.), gp_Pnt (60., 60., 1.)).Shape();
    {
        Handle (TDocStd_Document) aDoc = new TDocStd_Document ("XmlXCAF");
        XCAFApp_Application::GetApplication()->InitDocument (aDoc);
        const Handle (XCAFDoc_ShapeTool) aShapes = XCAFDoc_DocumentTool::ShapeTool (aDoc->Main());
        const Handle (XCAFDoc_ColorTool) aColours = XCAFDoc_DocumentTool::ColorTool (aDoc->Main());
        const std::pair<TopoDS_Shape, Quantity_Color> aParts[] = { { aBall, Quantity_Color (1., 0., 0., Quantity_TOC_RGB) },
                                                                   { aBlock, Quantity_Color (1., 1., 1., Quantity_TOC_RGB) },
                                                                   { aPlate, Quantity_Color (0., 0., 1., Quantity_TOC_RGB) } };
        for (const auto& aPart : aParts) {
            aColours->SetColor (aShapes->AddShape (aPart.first, false), aPart.second, XCAFDoc_ColorSurf);
        }
        STEPCAFControl_Writer aWriter;
        ASSERT_TRUE (aWriter.Transfer (aDoc, STEPControl_AsIs));
        ASSERT_EQ (aWriter.Write (aFile.toLocal8Bit().constData()), IFSelect_RetDone);
    }
    // The kernel's distance of the ball to the plate's top.
    double aKernel = -1.;
    for (TopExp_Explorer anExp (aPlate, TopAbs_FACE); anExp.More(); anExp.Next()) {
        BRepExtrema_DistShapeShape aDistance (aBall, anExp.Current());
        if (aKernel < 0. || aDistance.Value() < aKernel) {
            aKernel = aDistance.Value();
        }
    }
    ASSERT_NEAR (aKernel, 32.5, 1e-6);

    DUT_Program aProgram;
    QImage      aFrame;
    ASSERT_TRUE (aProgram.StartWithModel (aFile, aFrame));
    QQuickWindow* aWindow = aProgram.Window();
    ASSERT_TRUE (aProgram.OpenPanel (QStringLiteral ("tools")));
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("measurementMode2")));
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aProgram.Item (QStringLiteral ("measurementMode2"))->property ("checked").toBool(); }));
    // The import's notifications leave the view's corner first.
    QTest::qWait (8000);
    ASSERT_TRUE (aProgram.WaitModelShown (aFrame));
    QQuickItem* aView   = aProgram.Item (QStringLiteral ("view3d"));
    QQuickItem* aPinned = aProgram.Item (QStringLiteral ("pinnedPanel"));
    ASSERT_TRUE (aView && aPinned);
    const int aLeft = aView->mapRectFromScene (QRectF (TornavellGuiTest::Program::Rect (aPinned))).toRect().right() + 2;
    const QImage aRight = aFrame.copy (aLeft, 0, aFrame.width() - aLeft, aFrame.height());
    // The ball's face and the plate's top, where their colours fill a square
    // (the plate's edge faces are too thin on the screen for one).
    const QPoint aOnBall  = DUT_HuePoint (aRight, DUT_IsPrimary (0), 5);
    const QPoint aOnPlate = DUT_HuePoint (aRight, DUT_IsPrimary (2), 5);
    ASSERT_GE (aOnBall.x(), 0) << "the red ball is not drawn";
    ASSERT_GE (aOnPlate.x(), 0) << "the blue plate is not drawn";
    for (const QPoint& aPoint : { aOnBall, aOnPlate }) {
        DUT_Click (aWindow, aView->mapToScene (QPointF (aPoint + QPoint (aLeft, 0))).toPoint());
        QTest::qWait (300);
    }
    QQuickItem* aResult = aProgram.Item (QStringLiteral ("measurementResult"));
    ASSERT_TRUE (aResult);
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aResult->isVisible() && !aResult->property ("text").toString().isEmpty(); }, 20000));
    EXPECT_EQ (aResult->property ("text").toString(), QStringLiteral ("32.5 mm")) << "the kernel's distance of the ball to the plate";
    QTest::mouseMove (aWindow, DUT_Centre (aResult));
    QTest::qWait (500);
    aProgram.GrabScreen().save (aFolder + QStringLiteral ("/DesktopUser_hidden_distance.png"));
    // "32.5 mm": five glyphs of a glyph's size at least (the point is small).
    const DUT_Ink anInk = DUT_NewInk (aFrame, aProgram.GrabView(), aLeft);
    EXPECT_GE (anInk.myGlyphs, 5) << "the value of the distance is hidden by the block";
    ASSERT_TRUE (aProgram.Quit());
}

// A model of many parts in a row, shown part by part after its import: no
// frame of the view shows the model running out of the view, as when the
// view was fitted to the first part alone (a huge close-up of it) and the
// parts after it were drawn past the view's edges until the next fit, a
// second later. The frames are the X server's pixels of the window, grabbed
// as the display goes on.
TEST (TornavellGuiGL_DesktopUserTest, BigModelIsNeverShownPastTheView)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aFolder = QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR"));
    QDir().mkpath (aFolder);
    const QString aFile = aFolder + QStringLiteral ("/DesktopUser_row_of_parts.step");
    {
        // Spheres each a little larger than the one before: parts of their
        // own, meshed one by one.
        Handle (TDocStd_Document) aDoc = new TDocStd_Document ("XmlXCAF");
        XCAFApp_Application::GetApplication()->InitDocument (aDoc);
        const Handle (XCAFDoc_ShapeTool) aShapes = XCAFDoc_DocumentTool::ShapeTool (aDoc->Main());
        for (int aPart = 0; aPart < 1000; ++aPart) {
            aShapes->AddShape (BRepPrimAPI_MakeSphere (gp_Pnt (12. * aPart, 0., 0.), 5. + 0.001 * aPart).Shape(), false);
        }
        STEPCAFControl_Writer aWriter;
        ASSERT_TRUE (aWriter.Transfer (aDoc, STEPControl_AsIs));
        ASSERT_EQ (aWriter.Write (aFile.toLocal8Bit().constData()), IFSelect_RetDone);
    }
    DUT_Program aProgram;
    ASSERT_TRUE (aProgram.Start ([]() { velto::TornavellLib_Settings::Instance()->isCollectStatistic = 0; }));
    ASSERT_TRUE (aProgram.CloseStartPage());
    ASSERT_TRUE (aProgram.WaitDrawn());
    const QImage anEmpty = aProgram.GrabView();
    ASSERT_TRUE (aProgram.Import (aFile));
    // The panel gone from the screen too.
    ASSERT_TRUE (aProgram.WaitDrawn());
    // Frames until the display's notification tells its end.
    QQuickItem* aPopups = aProgram.Item (QStringLiteral ("notificationPopupArea"));
    ASSERT_TRUE (aPopups);
    std::vector<QImage> aFrames;
    QElapsedTimer       aClock;
    aClock.start();
    while (aFrames.size() < 600 && aClock.elapsed() < 120000
           && !DUT_Texts (aPopups).join (QLatin1Char ('\n')).contains (QStringLiteral ("Display completed"))) {
        aFrames.push_back (aProgram.GrabView());
        QTest::qWait (5);
    }
    ASSERT_TRUE (aProgram.WaitIdle());
    // The model's pixels: those that differ from the empty view's. The
    // view's edges are looked at where nothing of the window lies on them
    // (its buttons at the top left, the cube at the top right, the
    // notifications at the bottom left).
    auto isModel = [&anEmpty] (const QImage& theFrame, int theX, int theY) {
        const QColor aNow (theFrame.pixel (theX, theY)), aBefore (anEmpty.pixel (theX, theY));
        return std::abs (aNow.red() - aBefore.red()) + std::abs (aNow.green() - aBefore.green())
                   + std::abs (aNow.blue() - aBefore.blue())
               > 60;
    };
    int aShown = 0, aPast = -1;
    for (size_t aFrame = 0; aFrame < aFrames.size(); ++aFrame) {
        const QImage& anImage = aFrames[aFrame];
        if (anImage.size() != anEmpty.size()) {
            continue;
        }
        const int aWidth = anImage.width(), aHeight = anImage.height();
        int       anEdge = 0, aModel = 0;
        // Counted in the middle, below the buttons and above the notes.
        for (int aY = aHeight / 5; aY < aHeight * 4 / 5; aY += 4) {
            for (int aX = 0; aX < aWidth; aX += 4) {
                aModel += isModel (anImage, aX, aY) ? 1 : 0;
            }
        }
        for (int aY = aHeight / 5; aY < aHeight * 4 / 5; ++aY) {
            anEdge += (isModel (anImage, 2, aY) ? 1 : 0) + (isModel (anImage, aWidth - 3, aY) ? 1 : 0);
        }
        for (int aX = aWidth / 3; aX < aWidth * 4 / 5; ++aX) {
            anEdge += (isModel (anImage, aX, 2) ? 1 : 0) + (isModel (anImage, aX, aHeight - 3) ? 1 : 0);
        }
        if (aModel < 50) {
            continue;
        }
        if (++aShown == 1) {
            anImage.save (aFolder + QStringLiteral ("/DesktopUser_row_first_shown.png"));
        }
        if (anEdge > 0 && aPast < 0) {
            aPast = int (aFrame);
        }
    }
    if (aPast >= 0) {
        aFrames[size_t (aPast)].save (aFolder + QStringLiteral ("/DesktopUser_row_past_the_view.png"));
    }
    EXPECT_GE (aShown, 1) << "no frame showed the model";
    EXPECT_LT (aPast, 0) << "frame " << aPast << " of " << aFrames.size() << " shows the model past the view's edges";
    ASSERT_TRUE (aProgram.Quit());
}

// A new user, in the smallest window the program opens for them, imports
// before answering the analytics question: the question stands beside the
// Import panel, whose button and options take clicks, and the import's
// notifications pop up above it, not under it.
TEST (TornavellGuiGL_DesktopUserTest, AnalyticsQuestionLeavesPanelsAndNotificationsFree)
{
    VELTO_REQUIRE_DISPLAY();
    DUT_Program aProgram;
    ASSERT_TRUE (aProgram.Start ([]() { TornavellGuiTest::SetPrivate (QStringLiteral ("main window/size"), QSize (800, 600)); }));
    QQuickWindow* aWindow = aProgram.Window();
    QQuickItem*   aConsent = aProgram.Item (QStringLiteral ("analyticsConsent"));
    ASSERT_TRUE (aConsent && aConsent->isVisible());
    QTest::keyClick (aWindow, Qt::Key_Escape);
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aProgram.Item (QStringLiteral ("startPage"))->isVisible(); }));
    ASSERT_TRUE (aProgram.OpenPanel (QStringLiteral ("import")));
    QQuickItem* aPanel = aProgram.Item (QStringLiteral ("floatingPanel"));
    ASSERT_TRUE (aPanel);
    // The panel's slide in is over once the question has moved beside it.
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        return !TornavellGuiTest::Program::Rect (aConsent).intersects (TornavellGuiTest::Program::Rect (aPanel));
    })) << "the analytics question lies over the Import panel";
    EXPECT_TRUE (aConsent->isVisible() && aConsent->width() > 0.) << "the question is still asked";

    // The path typed, then the Import button clicked where it stands.
    const QString aPath = TornavellTest::DataPath (QStringLiteral ("step/screw.step"));
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("importPathField")));
    QTest::keyClick (aWindow, Qt::Key_A, Qt::ControlModifier);
    DUT_Type (aWindow, aPath);
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("importButton")));
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aPanel->isVisible(); })) << "the Import button took no click";
    QImage aFrame;
    ASSERT_TRUE (aProgram.WaitModelShown (aFrame, 120000)) << "the screw is not drawn";
    QQuickItem* aPopups = aProgram.Item (QStringLiteral ("notificationPopupArea"));
    ASSERT_TRUE (aPopups);
    QQuickItem* aNotes = aPopups->property ("contentItem").value<QQuickItem*>();
    ASSERT_TRUE (aNotes);
    // Once the list has grown to its notes' height, which it does after
    // each new note, none of them lies under the question.
    const QRect aQuestion = TornavellGuiTest::Program::Rect (aConsent);
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        const double aHeight = aPopups->height();
        if (aHeight <= 0. || std::abs (aHeight - aPopups->property ("contentHeight").toDouble()) >= 0.5) {
            return false;
        }
        for (QQuickItem* aNote : aNotes->childItems()) {
            if (aNote->isVisible() && aNote->height() > 0. && TornavellGuiTest::Program::Rect (aNote).intersects (aQuestion)) {
                return false;
            }
        }
        return true;
    })) << "a notification lies under the analytics question";
    aProgram.GrabScreen().save (QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR")) + QStringLiteral ("/DesktopUser_question_beside.png"));
    ASSERT_TRUE (aProgram.WaitIdle());
    ASSERT_TRUE (aProgram.Quit());
}

// A new user in the smallest window the program allows opens both side
// panels, whose widths leave the view too little room for the analytics
// question between them (it shrank to a sliver, its buttons out of it):
// the question keeps a width that holds its text and both buttons inside
// the window, on the screen, and the answer clicked there is taken. Nothing
// is collected or stored before it.
TEST (TornavellGuiGL_DesktopUserTest, AnalyticsQuestionStaysAnswerableBetweenPanels)
{
    VELTO_REQUIRE_DISPLAY();
    const struct
    {
        const char* myLeft;   //!< the left panel's navigation button
        const char* myAnswer; //!< the button clicked
        int         myStored; //!< the answer stored at the end
    } aCases[] = {
        { "structure", "analyticsConsentNo", 0 },
        { "tools", "analyticsConsentYes", 1 },
    };
    for (const auto& aCase : aCases) {
        SCOPED_TRACE (aCase.myLeft);
        DUT_Program aProgram;
        ASSERT_TRUE (aProgram.Start ([]() {
            TornavellGuiTest::SetPrivate (QStringLiteral ("main window/size"), QSize (800, 600));
            // Unanswered, also after the case before answered: the process
            // keeps the settings it read at its start.
            velto::TornavellLib_Settings::Instance()->isCollectStatistic = -1;
        }));
        QQuickWindow* aWindow  = aProgram.Window();
        QQuickItem*   aConsent = aProgram.Item (QStringLiteral ("analyticsConsent"));
        ASSERT_TRUE (aConsent && aConsent->isVisible());
        QTest::keyClick (aWindow, Qt::Key_Escape);
        ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aProgram.Item (QStringLiteral ("startPage"))->isVisible(); }));
        ASSERT_EQ (aWindow->width(), aWindow->minimumWidth()) << "the smallest window";
        ASSERT_TRUE (aProgram.Click (QStringLiteral ("navigationButton_") + QLatin1String (aCase.myLeft)));
        ASSERT_TRUE (aProgram.WaitSettled (QLatin1String (aCase.myLeft) + QStringLiteral ("Panel")));
        ASSERT_TRUE (aProgram.OpenPanel (QStringLiteral ("properties")));
        QQuickItem* aLeft  = aProgram.Item (QStringLiteral ("pinnedPanel"));
        QQuickItem* aRight = aProgram.Item (QStringLiteral ("rightPinnedPanel"));
        ASSERT_TRUE (aLeft && aRight);
        ASSERT_TRUE (aLeft->isVisible() && aRight->isVisible()) << "both side panels open";
        QQuickItem* aYes  = aProgram.Item (QStringLiteral ("analyticsConsentYes"));
        QQuickItem* aNo   = aProgram.Item (QStringLiteral ("analyticsConsentNo"));
        QQuickItem* aText = aProgram.Item (QStringLiteral ("analyticsConsentText"));
        ASSERT_TRUE (aYes && aNo && aText);
        const QRect aWindowRect (QPoint (0, 0), aWindow->size());
        const QRect aFree (TornavellGuiTest::Program::Rect (aLeft).topRight(), TornavellGuiTest::Program::Rect (aRight).bottomLeft());
        // Once the panels have slid in, the question has its place.
        EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
            const QRect aQuestion = TornavellGuiTest::Program::Rect (aConsent);
            return aWindowRect.contains (aQuestion) && aQuestion.contains (TornavellGuiTest::Program::Rect (aYes))
                && aQuestion.contains (TornavellGuiTest::Program::Rect (aNo)) && aText->width() >= aYes->width();
        })) << "the question " << TornavellGuiTest::Program::Rect (aConsent).width() << " wide, between panels "
            << aFree.width() << " apart";
        EXPECT_TRUE (aProgram.App()->Analytics()->isStopped()) << "collected before an answer";
        QTest::qWait (300);
        const QImage aScreen = aProgram.GrabScreen();
        aScreen.save (QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR")) + QStringLiteral ("/DesktopUser_question_%1.png").arg (aCase.myLeft));
        // The buttons' words are drawn: more than their face's colour.
        for (QQuickItem* aButton : { aYes, aNo }) {
            EXPECT_GE (TornavellGuiTest::ColourCount (aScreen.copy (TornavellGuiTest::Program::Rect (aButton))), 3)
                << aButton->objectName().toStdString() << " is not drawn";
        }
        // A person's click where the answer stands.
        ASSERT_TRUE (aProgram.Click (QLatin1String (aCase.myAnswer)));
        EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aConsent->isVisible(); })) << aCase.myAnswer << " took no click";
        EXPECT_EQ (aProgram.App()->Analytics()->isRunning(), aCase.myStored == 1);
        ASSERT_TRUE (aProgram.Quit());
        EXPECT_EQ (DUT_StoredAnalytics().toInt(), aCase.myStored);
    }
}

// A part whose file gives it no colour, clicked in the view: the
// Properties panel says its colour is undefined, and draws no swatch that
// a person would take for the part's colour (a black one stood there).
TEST (TornavellGuiGL_DesktopUserTest, PartWithoutColourShowsNoSwatch)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aFolder = QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR"));
    QDir().mkpath (aFolder);
    const QString aFile = aFolder + QStringLiteral ("/DesktopUser_no_colour.step");
    {
        STEPControl_Writer aWriter;
        ASSERT_EQ (aWriter.Transfer (BRepPrimAPI_MakeBox (30., 20., 10.).Shape(), STEPControl_AsIs), IFSelect_RetDone);
        ASSERT_EQ (aWriter.Write (aFile.toLocal8Bit().constData()), IFSelect_RetDone);
    }
    DUT_Program aProgram;
    QImage      aFrame;
    ASSERT_TRUE (aProgram.StartWithModel (aFile, aFrame));
    QQuickItem* aView = aProgram.Item (QStringLiteral ("view3d"));
    ASSERT_TRUE (aView);
    ASSERT_TRUE (aProgram.WaitModelShown (aFrame));
    // A click while the view still fits and redraws (a loaded machine) can
    // go to a frame that is not the one shown.
    ASSERT_TRUE (aProgram.WaitViewSettled (aFrame)) << "the view settles";
    const QPoint aPixel = DUT_ModelPixel (aFrame);
    ASSERT_GE (aPixel.x(), 0) << "no model pixel in the view";
    const QColor aSelected  = DUT_SelectionColour();
    const int    anUnpicked = TornavellGuiTest::CountColour (aFrame, aSelected);
    DUT_Click (aProgram.Window(), aView->mapToScene (QPointF (aPixel)).toPoint());
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return TornavellGuiTest::CountColour (aProgram.GrabView(), aSelected) > anUnpicked + 100; }, 20000))
        << "the box is not picked";
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("navigationButton_properties")));
    QQuickItem* aPanel = aProgram.Item (QStringLiteral ("propertiesPanel"));
    ASSERT_TRUE (aPanel);
    // The box is shown: its name row has a value.
    QQuickItem* aRow = nullptr;
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        QQuickItem* aName = aProgram.Item (QStringLiteral ("propertyRow0_0"));
        aRow              = aProgram.Item (QStringLiteral ("propertyRow1_0"));
        return aPanel->isVisible() && aName && aRow && !DUT_Texts (aName).contains (QStringLiteral ("n/a"));
    })) << TornavellGuiTest::VisibleTexts (aPanel).join (QStringLiteral (" | ")).toStdString();
    ASSERT_TRUE (aRow);
    QQuickItem* aWord = nullptr;
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return (aWord = TornavellGuiTest::TextItem (aRow, QStringLiteral ("<Undefined>"))) != nullptr; }))
        << "the Color row shows " << TornavellGuiTest::VisibleTexts (aRow).join (QStringLiteral (" | ")).toStdString();
    if (aWord) {
        QTest::qWait (300);
        EXPECT_GT (TornavellGuiTest::InkPixels (aProgram.GrabScreen(), TornavellGuiTest::Program::Rect (aWord)), 10) << "the word is not drawn";
    }
    aProgram.GrabScreen().save (aFolder + QStringLiteral ("/DesktopUser_no_colour.png"));
    ASSERT_TRUE (aProgram.Quit());
}

namespace {

//! A box whose faces alone carry colours, its top face theTop and the
//! others theRest, written by the kernel's STEP writer: the part and its
//! solid have none.
bool DUT_WriteFaceColouredBox (const QString& thePath, const Quantity_Color& theTop, const Quantity_Color& theRest)
{
    Handle (TDocStd_Document) aDoc = new TDocStd_Document ("XmlXCAF");
    XCAFApp_Application::GetApplication()->InitDocument (aDoc);
    const Handle (XCAFDoc_ShapeTool) aShapes  = XCAFDoc_DocumentTool::ShapeTool (aDoc->Main());
    const Handle (XCAFDoc_ColorTool) aColours = XCAFDoc_DocumentTool::ColorTool (aDoc->Main());
    BRepPrimAPI_MakeBox              aMaker (30., 20., 10.);
    const TopoDS_Shape               aBox   = aMaker.Shape();
    const TDF_Label                  aLabel = aShapes->AddShape (aBox, false);
    for (TopExp_Explorer anExp (aBox, TopAbs_FACE); anExp.More(); anExp.Next()) {
        const bool isTop = anExp.Current().IsSame (aMaker.TopFace());
        aColours->SetColor (aShapes->AddSubShape (aLabel, anExp.Current()), isTop ? theTop : theRest, XCAFDoc_ColorSurf);
    }
    STEPCAFControl_Writer aWriter;
    return aWriter.Transfer (aDoc, STEPControl_AsIs) && aWriter.Write (thePath.toLocal8Bit().constData()) == IFSelect_RetDone;
}

//! The visible item of this name below an item; null when there is none.
QQuickItem* DUT_Named (QQuickItem* theItem, const QString& theName)
{
    for (QQuickItem* aChild : theItem->childItems()) {
        if (aChild->isVisible() && aChild->objectName() == theName) {
            return aChild;
        }
        if (QQuickItem* aFound = DUT_Named (aChild, theName)) {
            return aFound;
        }
    }
    return nullptr;
}

//! The hue of a colour in degrees, -1 for a grey.
int DUT_Hue (const QColor& theColour)
{
    return theColour.toHsv().hsvHue();
}

} // namespace

// A part that has no colour of its own but whose body or faces carry one,
// clicked where the view draws it: the Properties panel's Color row shows a
// swatch of the colour the part is drawn in (it read "<Undefined>" for a
// red roof). Faces of two colours under a part without one leave the row
// undefined, as for a part with no colour at all.
TEST (TornavellGuiGL_DesktopUserTest, PartShowsTheColourItIsDrawnIn)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aFolder = QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR"));
    QDir().mkpath (aFolder);
    const QString aGreen = aFolder + QStringLiteral ("/DesktopUser_green_faces.step");
    const QString aMixed = aFolder + QStringLiteral ("/DesktopUser_mixed_faces.step");
    const Quantity_Color aGreenColour (0., 1., 0., Quantity_TOC_RGB);
    ASSERT_TRUE (DUT_WriteFaceColouredBox (aGreen, aGreenColour, aGreenColour));
    ASSERT_TRUE (DUT_WriteFaceColouredBox (aMixed, Quantity_Color (1., 0., 0., Quantity_TOC_RGB), Quantity_Color (0., 0., 1., Quantity_TOC_RGB)));
    const struct
    {
        const char*                         myWhat;
        QString                             myFile;
        std::function<bool (const QColor&)> myDrawn;  //!< the hue of the part in the view
        QString                             myName;   //!< how its name row starts
        QColor                              mySwatch; //!< invalid: the row reads "<Undefined>"
    } aCases[] = {
        // Another program's roof: each roof part's body is styled red.
        { "roof coloured on its body", TornavellTest::DataPath (QStringLiteral ("ifc/Roof-01_BCAD.ifc")), DUT_IsPrimary (0),
          QStringLiteral ("roof_02_"), QColor (255, 0, 0) },
        { "box coloured on its faces", aGreen, DUT_IsPrimary (1), QString(), QColor (0, 255, 0) },
        // A blue side clicked below the red top.
        { "box with a red top and blue sides", aMixed, DUT_IsPrimary (2), QString(), QColor() },
    };
    for (const auto& aCase : aCases) {
        SCOPED_TRACE (aCase.myWhat);
        ASSERT_TRUE (QFileInfo::exists (aCase.myFile)) << aCase.myFile.toStdString();
        DUT_Program aProgram;
        QImage      aFrame;
        ASSERT_TRUE (aProgram.StartWithModel (aCase.myFile, aFrame));
        QQuickItem* aView = aProgram.Item (QStringLiteral ("view3d"));
        ASSERT_TRUE (aView);
        ASSERT_TRUE (aProgram.WaitViewSettled (aFrame));
        const QPoint aPixel = DUT_HuePoint (aFrame, aCase.myDrawn, 5);
        ASSERT_GE (aPixel.x(), 0) << "the part is not drawn in its colour";
        if (!aCase.mySwatch.isValid()) {
            ASSERT_GE (DUT_HuePoint (aFrame, DUT_IsPrimary (0), 5).x(), 0) << "the red top is not drawn";
        }
        const QColor aDrawn = aFrame.pixelColor (aPixel);
        // The part is picked once the view draws its outline in the
        // selection's colour.
        const QColor aSelected  = DUT_SelectionColour();
        const int    anUnpicked = TornavellGuiTest::CountColour (aFrame, aSelected);
        DUT_Click (aProgram.Window(), aView->mapToScene (QPointF (aPixel)).toPoint());
        ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return TornavellGuiTest::CountColour (aProgram.GrabView(), aSelected) > anUnpicked + 50; }, 20000))
            << "the part is not picked";
        ASSERT_TRUE (aProgram.Click (QStringLiteral ("navigationButton_properties")));
        QQuickItem* aPanel = aProgram.Item (QStringLiteral ("propertiesPanel"));
        ASSERT_TRUE (aPanel);
        QQuickItem* aName = nullptr;
        QQuickItem* aRow  = nullptr;
        EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
            aName = aProgram.Item (QStringLiteral ("propertyRow0_0"));
            aRow  = aProgram.Item (QStringLiteral ("propertyRow1_0"));
            return aPanel->isVisible() && aName && aRow && !DUT_Texts (aName).contains (QStringLiteral ("n/a"))
                && DUT_Texts (aName).size() >= 2;
        })) << TornavellGuiTest::VisibleTexts (aPanel).join (QStringLiteral (" | ")).toStdString();
        ASSERT_TRUE (aName && aRow);
        const QStringList aNameTexts = DUT_Texts (aName);
        EXPECT_TRUE (aNameTexts.last().startsWith (aCase.myName)) << "picked " << aNameTexts.join (QStringLiteral (" | ")).toStdString();
        // The frame after the values came: the mouse moved over the panel.
        QTest::mouseMove (aProgram.Window(), DUT_Centre (aRow));
        QTest::qWait (300);
        const QImage aScreen = aProgram.GrabScreen();
        aScreen.save (aFolder + QStringLiteral ("/DesktopUser_shown_colour_%1.png").arg (&aCase - aCases));
        QQuickItem* aSwatch = DUT_Named (aRow, QStringLiteral ("colorSwatch"));
        if (!aCase.mySwatch.isValid()) {
            EXPECT_EQ (aSwatch, nullptr) << "a swatch for faces of two colours";
            EXPECT_NE (TornavellGuiTest::TextItem (aRow, QStringLiteral ("<Undefined>")), nullptr)
                << "the Color row shows " << TornavellGuiTest::VisibleTexts (aRow).join (QStringLiteral (" | ")).toStdString();
        } else {
            ASSERT_NE (aSwatch, nullptr) << "the Color row shows " << TornavellGuiTest::VisibleTexts (aRow).join (QStringLiteral (" | ")).toStdString();
            // The swatch's middle, inside its border, as the screen shows it.
            const QColor aShown = aScreen.pixelColor (TornavellGuiTest::Program::Rect (aSwatch).center());
            EXPECT_EQ (aShown.rgb(), aCase.mySwatch.rgb()) << "swatch " << aShown.name().toStdString();
            EXPECT_EQ (DUT_Hue (aShown), DUT_Hue (aDrawn)) << "the view draws " << aDrawn.name().toStdString() << ", the swatch shows "
                                                          << aShown.name().toStdString();
        }
        ASSERT_TRUE (aProgram.Quit());
    }
}

// A rod and a plate written by the kernel, each imported and clicked in the
// view: the Properties panel's bounding box is the kernel's tightest box of
// the same file as the kernel reads it (a 10 x 200 rod read 201.6 long, a
// plate was 0.72 too big on every side).
TEST (TornavellGuiGL_DesktopUserTest, PropertiesShowTheTightBox)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aFolder = QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR"));
    QDir().mkpath (aFolder);
    const struct
    {
        const char*  myName;
        TopoDS_Shape myShape;
    } aCases[] = {
        { "rod", BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (-20., 3., 7.), gp_Dir (1., 0., 0.)), 5., 200.).Shape() },
        { "plate", BRepPrimAPI_MakeBox (gp_Pnt (10., -40., 0.), 120., 80., 4.).Shape() },
    };
    for (const auto& aCase : aCases) {
        SCOPED_TRACE (aCase.myName);
        const QString aFile = aFolder + QStringLiteral ("/DesktopUser_%1.step").arg (QLatin1String (aCase.myName));
        {
            STEPControl_Writer aWriter;
            ASSERT_EQ (aWriter.Transfer (aCase.myShape, STEPControl_AsIs), IFSelect_RetDone);
            ASSERT_EQ (aWriter.Write (aFile.toLocal8Bit().constData()), IFSelect_RetDone);
        }
        // The judge: the kernel's reader and its optimal box, neither
        // triangulation nor tolerance in it.
        STEPControl_Reader aReader;
        ASSERT_EQ (aReader.ReadFile (aFile.toLocal8Bit().constData()), IFSelect_RetDone);
        ASSERT_GT (aReader.TransferRoots(), 0);
        Bnd_Box aKernel;
        BRepBndLib::AddOptimal (aReader.OneShape(), aKernel, false, false);
        double aMin[3], aMax[3];
        aKernel.Get (aMin[0], aMin[1], aMin[2], aMax[0], aMax[1], aMax[2]);
        const double anExpected[3][3] = { { aMin[0], aMin[1], aMin[2] },
                                          { aMax[0], aMax[1], aMax[2] },
                                          { aMax[0] - aMin[0], aMax[1] - aMin[1], aMax[2] - aMin[2] } };

        DUT_Program aProgram;
        QImage      aFrame;
        ASSERT_TRUE (aProgram.StartWithModel (aFile, aFrame));
        QQuickItem* aView = aProgram.Item (QStringLiteral ("view3d"));
        ASSERT_TRUE (aView);
        ASSERT_TRUE (aProgram.WaitViewSettled (aFrame));
        const QPoint aPixel = DUT_ModelPixel (aFrame);
        ASSERT_GE (aPixel.x(), 0) << "no model pixel in the view";
        ASSERT_TRUE (aProgram.PickAndShowBox (aFrame, aPixel));
        for (int aRow = 0; aRow < 3; ++aRow) {
            const QString aName = QStringLiteral ("propertyRow2_%1").arg (aRow);
            QString       aValue;
            EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
                QQuickItem* anItem = aProgram.Item (aName);
                const QStringList aTexts = anItem && anItem->isVisible() ? DUT_Texts (anItem) : QStringList();
                aValue = aTexts.isEmpty() ? QString() : aTexts.last();
                return aValue.startsWith (QLatin1Char ('('));
            })) << aName.toStdString() << " shows " << aValue.toStdString() << "; the panel: "
                << TornavellGuiTest::VisibleTexts (aProgram.Item (QStringLiteral ("propertiesPanel"))).join (QStringLiteral (" | ")).toStdString();
            const QStringList aNumbers = aValue.mid (1, aValue.size() - 2).split (QStringLiteral (", "));
            ASSERT_EQ (aNumbers.size(), 3) << aValue.toStdString();
            for (int i = 0; i < 3; ++i) {
                // The panel shows two decimals.
                EXPECT_NEAR (aNumbers[i].toDouble(), anExpected[aRow][i], 0.006) << aName.toStdString() << " " << aValue.toStdString();
                // A figure at the plane of a face is 0, not the tolerance
                // the box was enlarged by (the plate's bottom read -1.00e-07).
                if (std::abs (anExpected[aRow][i]) < 1.e-3) {
                    EXPECT_EQ (aNumbers[i], QStringLiteral ("0")) << aName.toStdString() << " " << aValue.toStdString();
                }
            }
        }
        QTest::qWait (500);
        aProgram.GrabScreen().save (aFolder + QStringLiteral ("/DesktopUser_box_%1.png").arg (QLatin1String (aCase.myName)));
        ASSERT_TRUE (aProgram.Quit());
    }
}

// The plate of the shared assembly, at the origin, clicked where the view
// draws its olive top: its box's corner figures at the origin read 0, not
// the -1.00e-07 of the tolerance the reader enlarged the box by, and none
// is "-0".
TEST (TornavellGuiGL_DesktopUserTest, BoxFiguresAtThePlaneOfAFaceReadZero)
{
    VELTO_REQUIRE_DISPLAY();
    DUT_Program aProgram;
    QImage      aFrame;
    ASSERT_TRUE (aProgram.StartWithModel (TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp")), aFrame));
    QQuickItem* aView = aProgram.Item (QStringLiteral ("view3d"));
    ASSERT_TRUE (aView);
    ASSERT_TRUE (aProgram.WaitViewSettled (aFrame));
    const QPoint aPixel = DUT_HuePoint (aFrame, [] (const QColor& theColour) {
        return theColour.red() > 80 && theColour.green() > theColour.red() && 3 * theColour.blue() < theColour.red();
    }, 5);
    ASSERT_GE (aPixel.x(), 0) << "the plate is not drawn";
    ASSERT_TRUE (aProgram.PickAndShowBox (aFrame, aPixel));
    const struct
    {
        const char* myRow;
        const char* myText;
    } aRows[] = { { "propertyRow0_0", "plate" }, { "propertyRow2_0", "(0, 0, 0)" } };
    for (const auto& aRow : aRows) {
        QString aValue;
        EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
            QQuickItem*       anItem = aProgram.Item (QLatin1String (aRow.myRow));
            const QStringList aTexts = anItem && anItem->isVisible() ? DUT_Texts (anItem) : QStringList();
            aValue = aTexts.isEmpty() ? QString() : aTexts.last();
            return aValue == QLatin1String (aRow.myText);
        })) << aRow.myRow << " shows " << aValue.toStdString();
    }
    const QString aPanel = TornavellGuiTest::VisibleTexts (aProgram.Item (QStringLiteral ("propertiesPanel"))).join (QStringLiteral (" | "));
    EXPECT_FALSE (aPanel.contains (QStringLiteral ("-0.00"))) << aPanel.toStdString();
    // The properties are computed meanwhile: the window closes once done.
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aProgram.WaitIdle() && aProgram.Window()->property ("canBeClosed").toBool(); }, 60000));
    ASSERT_TRUE (aProgram.Quit());
}

namespace {

//! The relative luminance of a colour, as contrast ratios are reckoned.
double DUT_Luminance (const QColor& theColour)
{
    auto aLinear = [] (double theChannel) {
        return theChannel <= 0.03928 ? theChannel / 12.92 : std::pow ((theChannel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * aLinear (theColour.redF()) + 0.7152 * aLinear (theColour.greenF()) + 0.0722 * aLinear (theColour.blueF());
}

double DUT_Contrast (const QColor& theA, const QColor& theB)
{
    const double aA = DUT_Luminance (theA), aB = DUT_Luminance (theB);
    return (std::max (aA, aB) + 0.05) / (std::min (aA, aB) + 0.05);
}

} // namespace

// The view's context menu opened by a right click on the model: it hides
// the model behind it (no shading shows through its background), its
// "Display ghosts" tick stands out from that background, a row is lit only
// while the mouse is on it, and Escape closes it.
TEST (TornavellGuiGL_DesktopUserTest, ContextMenuIsOpaqueReadableAndClosesOnEscape)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aModel = TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp"));
    DUT_Program   aProgram;
    QImage        aFrame;
    ASSERT_TRUE (aProgram.StartWithModel (aModel, aFrame));
    ASSERT_TRUE (aProgram.WaitViewSettled (aFrame));
    QQuickWindow* aWindow = aProgram.Window();
    QQuickItem*   aView   = aProgram.Item (QStringLiteral ("view3d"));
    QQuickItem*   aMenu   = aProgram.Item (QStringLiteral ("contextMenu"));
    ASSERT_TRUE (aView && aMenu);
    const QImage  aBefore = aProgram.GrabScreen();
    const QRgb    aBackground = DUT_Count (aFrame).myLargest;
    const QPoint  aPixel = DUT_ModelPixel (aFrame);
    ASSERT_GE (aPixel.x(), 0) << "no model pixel in the view";
    DUT_Click (aWindow, aView->mapToScene (QPointF (aPixel)).toPoint(), Qt::RightButton);
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aMenu->isVisible(); }, 20000)) << "a right click opens the menu";
    // The mouse off the menu: no entry is lit by it.
    QTest::mouseMove (aWindow, QPoint (aWindow->width() - 5, aWindow->height() - 5));
    QTest::qWait (500);
    const QImage aShown = aProgram.GrabScreen();
    aShown.save (QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR")) + QStringLiteral ("/DesktopUser_context_menu.png"));
    const QRect aRect = TornavellGuiTest::Program::Rect (aMenu).intersected (aShown.rect());
    // The rows lit in a view of the screen: those whose left margin is not
    // the colour most of the rows' margins have.
    const int aNbRows = 8;
    auto      aLitRows = [&] (const QImage& theScreen) {
        const QRect       aMenuRect = TornavellGuiTest::Program::Rect (aMenu);
        std::vector<QRgb> aMargins;
        for (int i = 0; i < aNbRows; ++i) {
            aMargins.push_back (theScreen.pixel (aMenuRect.left() + 2, aMenuRect.top() + (2 * i + 1) * aMenuRect.height() / (2 * aNbRows)) & 0xFFFFFF);
        }
        std::vector<QRgb> aSorted = aMargins;
        std::sort (aSorted.begin(), aSorted.end());
        const QRgb       aCommon = aSorted[aNbRows / 2];
        std::vector<int> aLit;
        for (int i = 0; i < aNbRows; ++i) {
            if (aMargins[i] != aCommon) {
                aLit.push_back (i);
            }
        }
        return aLit;
    };
    // The menu opened with its corner under the pointer, which then left
    // it at once: the first row stayed lit.
    EXPECT_EQ (aLitRows (aShown), std::vector<int>()) << "a row is lit with the mouse off the menu";

    // Where the model was under the menu, its light pixels (not its words)
    // are the menu's background whatever the model had there: the two
    // colours of the model most covered turn into the same one.
    QHash<QRgb, QHash<QRgb, int>> aByUnder;
    for (int aY = aRect.top(); aY <= aRect.bottom(); ++aY) {
        for (int aX = aRect.left(); aX <= aRect.right(); ++aX) {
            const QRgb   anUnder = aBefore.pixel (aX, aY) & 0xFFFFFF;
            const QColor aNow (aShown.pixel (aX, aY));
            if (anUnder != aBackground && aNow.lightness() >= 160) {
                ++aByUnder[anUnder][aNow.rgb() & 0xFFFFFF];
            }
        }
    }
    auto aLargest = [] (const QHash<QRgb, int>& theCounts, int& theCount) {
        QRgb aKey = 0;
        theCount  = 0;
        for (auto anIt = theCounts.cbegin(); anIt != theCounts.cend(); ++anIt) {
            if (anIt.value() > theCount) {
                theCount = anIt.value();
                aKey     = anIt.key();
            }
        }
        return aKey;
    };
    std::vector<std::pair<int, QRgb>> anUnders;
    for (auto anIt = aByUnder.cbegin(); anIt != aByUnder.cend(); ++anIt) {
        int aTotal = 0;
        for (const int aCount : anIt.value()) {
            aTotal += aCount;
        }
        anUnders.emplace_back (aTotal, anIt.key());
    }
    std::sort (anUnders.rbegin(), anUnders.rend());
    ASSERT_GE (anUnders.size(), 2u) << "the menu does not lie over the model";
    ASSERT_GE (anUnders[1].first, 300) << "the menu covers one colour of the model only";
    int        aCount = 0;
    const QRgb aMenuColour = aLargest (aByUnder[anUnders[0].second], aCount);
    EXPECT_EQ (QColor (aMenuColour).name().toStdString(), QColor (aLargest (aByUnder[anUnders[1].second], aCount)).name().toStdString())
        << "the model shows through the menu";

    // The tick of "Display ghosts" (on for a new user) against the menu.
    QQuickItem* aTick = aProgram.Item (QStringLiteral ("contextMenuTick"));
    ASSERT_TRUE (aTick && aTick->isVisible()) << "no tick shown";
    const QRect aTickRect = TornavellGuiTest::Program::Rect (aTick).intersected (aShown.rect());
    double      aBest     = 1.;
    for (int aY = aTickRect.top(); aY <= aTickRect.bottom(); ++aY) {
        for (int aX = aTickRect.left(); aX <= aTickRect.right(); ++aX) {
            aBest = std::max (aBest, DUT_Contrast (QColor (aShown.pixel (aX, aY)), QColor (aMenuColour)));
        }
    }
    EXPECT_GE (aBest, 3.) << "the tick is hard to see on the menu";

    // The row under the mouse is lit, and no longer once the mouse leaves
    // the menu over its corner.
    const QRect aMenuRect = TornavellGuiTest::Program::Rect (aMenu);
    QTest::mouseMove (aWindow, QPoint (aMenuRect.center().x(), aMenuRect.top() + 3 * aMenuRect.height() / (2 * aNbRows)));
    ASSERT_TRUE (aProgram.WaitDrawn());
    EXPECT_EQ (aLitRows (aProgram.GrabScreen()), std::vector<int> { 1 }) << "the row under the mouse is not lit alone";
    QTest::mouseMove (aWindow, aMenuRect.topLeft() - QPoint (20, 20));
    ASSERT_TRUE (aProgram.WaitDrawn());
    EXPECT_EQ (aLitRows (aProgram.GrabScreen()), std::vector<int>()) << "a row stays lit with the mouse off the menu";

    QTest::keyClick (aWindow, Qt::Key_Escape);
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aMenu->isVisible(); }, 5000)) << "Escape leaves the menu open";
    ASSERT_TRUE (aProgram.WaitIdle());
    ASSERT_TRUE (aProgram.Quit());
}

// A new user, in the smallest window and before answering the analytics
// question, picks a part and opens the context menu where it reaches over
// the Properties panel and over the question, which lies along the view's
// foot or, both side panels open, across the panels' feet: in the view
// beside the panel, low enough for the window's bottom to push the menu up
// over both, and in the Structure tree's empty foot. Wherever the menu lies
// over them, the screen shows the menu: the row under the mouse is lit
// there (the menu stood under the question, its entries hidden by it); and
// a click on an entry over the question's buttons is the entry's, not an
// answer.
TEST (TornavellGuiGL_DesktopUserTest, ContextMenuOpensAboveThePanels)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aModel = TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp"));
    ASSERT_TRUE (QFileInfo::exists (aModel));
    DUT_Program aProgram;
    ASSERT_TRUE (aProgram.Start ([]() {
        TornavellGuiTest::SetPrivate (QStringLiteral ("main window/size"), QSize (800, 600));
        velto::TornavellLib_Settings::Instance()->isCollectStatistic = -1;
    }));
    ASSERT_TRUE (aProgram.CloseStartPage());
    QImage aFrame;
    ASSERT_TRUE (aProgram.Import (aModel) && aProgram.WaitModelShown (aFrame, 120000) && aProgram.WaitIdle());
    QQuickWindow* aWindow   = aProgram.Window();
    QQuickItem*   aMenu     = aProgram.Item (QStringLiteral ("contextMenu"));
    QQuickItem*   aQuestion = aProgram.Item (QStringLiteral ("analyticsConsent"));
    QQuickItem*   aPanel    = aProgram.Item (QStringLiteral ("rightPinnedPanel"));
    ASSERT_TRUE (aMenu && aQuestion && aPanel);
    ASSERT_TRUE (aQuestion->isVisible()) << "the analytics question is asked";
    ASSERT_TRUE (aProgram.OpenPanel (QStringLiteral ("properties")));
    // A part picked first: a right click then opens the menu for it where
    // it is asked, over the view's background too.
    ASSERT_TRUE (aProgram.WaitViewSettled (aFrame));
    const QPoint aPixel = DUT_ModelPixel (aFrame);
    ASSERT_GE (aPixel.x(), 0) << "no model pixel in the view";
    DUT_Click (aWindow, aProgram.Item (QStringLiteral ("view3d"))->mapToScene (QPointF (aPixel)).toPoint());
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return TornavellGuiTest::TextItem (aPanel, QStringLiteral ("Part")) != nullptr; }))
        << "the click picks no part";

    const QStringList anEntries { QStringLiteral ("Hide"), QStringLiteral ("Show only"), QStringLiteral ("Show all"),
                                  QStringLiteral ("Clear selection"), QStringLiteral ("Focus"), QStringLiteral ("Focus on visible"),
                                  QStringLiteral ("Display ghosts"), QStringLiteral ("Properties"), QStringLiteral ("Manipulate") };
    // The menu's entry rows shown, each with the part of it that lies over
    // theArea.
    auto anEntryRows = [&] (const QRect& theArea) {
        std::vector<std::pair<QQuickItem*, QRect>> aRows;
        for (const QString& anEntry : anEntries) {
            QQuickItem* aText = TornavellGuiTest::TextItem (aMenu, anEntry);
            if (aText && aText->parentItem()) {
                aRows.emplace_back (aText->parentItem(), TornavellGuiTest::Program::Rect (aText->parentItem()).intersected (theArea));
            }
        }
        return aRows;
    };
    // The menu opened by a right click at thePoint, drawn, the mouse then
    // moved off it onto the view's top left.
    auto anOpenAt = [&] (const QPoint& thePoint) {
        DUT_Click (aWindow, thePoint, Qt::RightButton);
        if (!TornavellGuiTest::WaitFor ([&]() { return aMenu->isVisible(); }, 20000)) {
            return false;
        }
        QTest::mouseMove (aWindow, TornavellGuiTest::Program::Rect (aProgram.Item (QStringLiteral ("view3d"))).topLeft() + QPoint (5, 80));
        return aProgram.WaitDrawn();
    };

    const struct
    {
        const char* myCase;
        bool        isStructureOpen; //!< both side panels open: the question lies across their feet
        bool        isInTree;        //!< asked in the Structure tree, else in the view beside the Properties panel
    } aCases[] = {
        { "the view beside the Properties panel", false, false },
        { "the view between Structure and Properties", true, false },
        { "the Structure tree's foot", true, true },
    };
    for (const auto& aCase : aCases) {
        SCOPED_TRACE (aCase.myCase);
        if (aCase.isStructureOpen && !aProgram.Item (QStringLiteral ("pinnedPanel"))->isVisible()) {
            ASSERT_TRUE (aProgram.OpenPanel (QStringLiteral ("structure")));
        }
        ASSERT_TRUE (aProgram.WaitDrawn());
        QTest::qWait (500);
        const QRect  aQuestionRect = TornavellGuiTest::Program::Rect (aQuestion);
        const QRect  aPanelRect    = TornavellGuiTest::Program::Rect (aPanel);
        const QPoint aPoint        = aCase.isInTree
                                       ? QPoint (TornavellGuiTest::Program::Rect (aProgram.Item (QStringLiteral ("structureTree"))).center().x(),
                                                 aQuestionRect.top() - 10)
                                       : QPoint (aPanelRect.left() - int (aMenu->width()) / 3, aQuestionRect.top() - 10);
        ASSERT_TRUE (anOpenAt (aPoint)) << "the right click opens no menu";
        const QRect aMenuRect = TornavellGuiTest::Program::Rect (aMenu);
        // What the menu lies over: the question, and the Properties panel
        // above the question.
        std::vector<std::pair<const char*, QRect>> anUnders { { "the analytics question", aQuestionRect.intersected (aMenuRect) } };
        if (!aCase.isInTree) {
            anUnders.emplace_back ("the Properties panel",
                                   QRect (aPanelRect.topLeft(), QPoint (aPanelRect.right(), aQuestionRect.top() - 1)).intersected (aMenuRect));
        }
        for (const auto& anUnder : anUnders) {
            SCOPED_TRACE (anUnder.first);
            // The row lying most over it, its whole height there.
            QQuickItem* aRow = nullptr;
            QRect       anOver;
            for (const auto& aRowOver : anEntryRows (anUnder.second)) {
                if (aRowOver.second.height() >= int (aRowOver.first->height()) - 1
                    && aRowOver.second.width() * aRowOver.second.height() > anOver.width() * anOver.height()
                    && aRowOver.first->opacity() >= 1.) {
                    aRow   = aRowOver.first;
                    anOver = aRowOver.second;
                }
            }
            ASSERT_TRUE (aRow && anOver.width() >= 20) << "the menu at " << aMenuRect.x() << "," << aMenuRect.y() << " has no entry over it";
            const QImage aDark = aProgram.GrabScreen().copy (anOver);
            QTest::mouseMove (aWindow, anOver.center());
            ASSERT_TRUE (aProgram.WaitDrawn());
            const QImage aLit = aProgram.GrabScreen().copy (anOver);
            EXPECT_GT (TornavellGuiTest::DifferingPixels (aLit, aDark), anOver.width() * anOver.height() / 3)
                << "the entry lit under the mouse is not on the screen: the menu is drawn under it";
            if (aCase.isStructureOpen && !aCase.isInTree && anUnder.second == anUnders.front().second) {
                aProgram.GrabScreen().save (QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR"))
                                            + QStringLiteral ("/DesktopUser_menu_over_panels.png"));
            }
        }
        QTest::keyClick (aWindow, Qt::Key_Escape);
        ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aMenu->isVisible(); }, 5000)) << "Escape leaves the menu open";
    }

    // Both panels open, the menu over the question's buttons: the click on
    // the entry there closes the menu, and the question is still asked.
    const QRect aPanelRect = TornavellGuiTest::Program::Rect (aPanel);
    ASSERT_TRUE (anOpenAt (QPoint (aPanelRect.left() - int (aMenu->width()) / 3, TornavellGuiTest::Program::Rect (aQuestion).top() - 10)));
    QRect anOver;
    for (const char* aButton : { "analyticsConsentYes", "analyticsConsentNo" }) {
        for (const auto& aRowOver : anEntryRows (TornavellGuiTest::Program::Rect (aProgram.Item (QLatin1String (aButton))))) {
            if (aRowOver.first->opacity() >= 1. && aRowOver.second.width() * aRowOver.second.height() > anOver.width() * anOver.height()) {
                anOver = aRowOver.second;
            }
        }
    }
    ASSERT_FALSE (anOver.isEmpty()) << "no entry of the menu lies over the question's buttons";
    DUT_Click (aWindow, anOver.center());
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aMenu->isVisible(); }, 5000)) << "the click on the entry left the menu open";
    QTest::qWait (300);
    EXPECT_TRUE (aQuestion->isVisible() && aProgram.App()->Analytics()->isStopped())
        << "the click on the entry answered the question under it";
    ASSERT_TRUE (aProgram.WaitIdle());
    ASSERT_TRUE (aProgram.Quit());
}

// In the smallest window the start page still lists the recent files, below
// the drop area (they were left out); the view's two zoom buttons tell what
// they do when the mouse rests on them; Ctrl+Shift+B in a build without the
// model browser's plug-in says so in a notification.
TEST (TornavellGuiGL_DesktopUserTest, NarrowStartPageZoomTooltipsAndModelBrowserKey)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aModel = TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp"));
    DUT_Program   aProgram;
    ASSERT_TRUE (aProgram.Start ([&]() {
        TornavellGuiTest::SetPrivate (QStringLiteral ("main window/size"), QSize (800, 600));
        TornavellGuiTest::SetPrivate (QStringLiteral ("common/recent file 0"), aModel);
        velto::TornavellLib_Settings::Instance()->isCollectStatistic = 0;
    }));
    QQuickWindow* aWindow = aProgram.Window();
    ASSERT_EQ (aWindow->width(), aWindow->minimumWidth()) << "the smallest window";
    QQuickItem* aRecent = aProgram.Item (QStringLiteral ("startPageRecentFiles"));
    QQuickItem* aDrop   = aProgram.Item (QStringLiteral ("dropArea"));
    ASSERT_TRUE (aRecent && aDrop);
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        return aRecent->isVisible() && aRecent->width() > 0. && DUT_Texts (aRecent).contains (QStringLiteral ("as1-oc-214-mat.stp"));
    })) << "the recent files are not shown: " << DUT_Texts (aRecent).join (QStringLiteral (" | ")).toStdString();
    const QRect aRecentRect = TornavellGuiTest::Program::Rect (aRecent);
    EXPECT_TRUE (QRect (QPoint (0, 0), aWindow->size()).contains (aRecentRect)) << "the list leaves the window";
    EXPECT_FALSE (aRecentRect.intersects (TornavellGuiTest::Program::Rect (aDrop))) << "the list lies on the drop area";
    EXPECT_GE (aRecentRect.top(), TornavellGuiTest::Program::Rect (aDrop).bottom()) << "the list is not below the drop area";
    QTest::qWait (300);
    aProgram.GrabScreen().save (QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR")) + QStringLiteral ("/DesktopUser_narrow_start.png"));
    QTest::keyClick (aWindow, Qt::Key_Escape);
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aProgram.Item (QStringLiteral ("startPage"))->isVisible(); }));

    // A text shows up beside each zoom button the mouse rests on.
    for (const char* aButtonName : { "fitAllActionButton", "fitAreaActionButton" }) {
        SCOPED_TRACE (aButtonName);
        QQuickItem* aButton = aProgram.Item (QLatin1String (aButtonName));
        ASSERT_TRUE (aButton && aButton->isVisible());
        QTest::mouseMove (aWindow, QPoint (aWindow->width() / 2, aWindow->height() - 20));
        QTest::qWait (300);
        const QStringList aBefore = DUT_Texts (aWindow->contentItem());
        QTest::mouseMove (aWindow, TornavellGuiTest::Program::Rect (aButton).center());
        QStringList aNew;
        EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
            aNew.clear();
            for (const QString& aText : DUT_Texts (aWindow->contentItem())) {
                if (!aBefore.contains (aText)) {
                    aNew << aText;
                }
            }
            return !aNew.isEmpty();
        }, 5000)) << "no tooltip";
    }

    // The model browser's key, in a build without its plug-in.
    QTest::keyClick (aWindow, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("navigationButton_notifications")));
    QQuickItem* aNotes = aProgram.Item (QStringLiteral ("notificationsPanel"));
    ASSERT_TRUE (aNotes);
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        return aNotes->isVisible() && DUT_Texts (aNotes).join (QLatin1Char ('\n')).contains (QStringLiteral ("model browser is not available"));
    })) << DUT_Texts (aNotes).join (QStringLiteral (" | ")).toStdString();
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("navigationButton_notifications")));
    ASSERT_TRUE (aProgram.Quit());
}

namespace {

//! The value a row of the Properties panel shows (after its label); empty
//! when the row is not on the screen.
QString DUT_RowValue (DUT_Program& theProgram, const QString& theRow)
{
    QQuickItem*       anItem = theProgram.Item (theRow);
    const QStringList aTexts = anItem && anItem->isVisible() ? DUT_Texts (anItem) : QStringList();
    return aTexts.size() < 2 ? QString() : aTexts.last();
}

//! The category of the Properties panel unfolded by a click on its title
//! when it is folded.
bool DUT_Unfold (DUT_Program& theProgram, int theCategory)
{
    QQuickItem* aCategory = theProgram.Item (QStringLiteral ("propertyCategory%1").arg (theCategory));
    if (!aCategory) {
        return false;
    }
    if (!aCategory->property ("expanded").toBool()) {
        DUT_Click (theProgram.Window(), aCategory->mapToScene (QPointF (aCategory->width() / 2., 8.)).toPoint());
    }
    return TornavellGuiTest::WaitFor ([&]() { return aCategory->property ("expanded").toBool(); }, 5000);
}

} // namespace

// conrod.jt places its con-rods with a 25.4 scale (inches into
// millimetres): a con-rod found in the Structure panel and clicked shows
// the surface area of the rod as it is placed, as the kernel measures the
// rod the converter writes to STEP (the panel showed the area before the
// scale, 40.38 mm2, beside a box of the placed rod).
TEST (TornavellGuiGL_DesktopUserTest, PropertiesOfAScaledJtInstanceFollowItsScale)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aModel = TornavellTest::DataPath (QStringLiteral ("jt/conrod.jt"));
    ASSERT_TRUE (QFileInfo::exists (aModel)) << aModel.toStdString();
    // The judge: the kernel's measure of the rod in the converter's STEP.
    TornavellTest::User   aUser;
    QTemporaryDir         aDir;
    const TornavellTest::Result aRun = TornavellTest::Convert (aUser.Environment(), aDir.path(), aModel, QStringLiteral ("conrod.step"));
    ASSERT_EQ (aRun.myStatus, 0) << aRun.myErr.toStdString();
    const Handle (TDocStd_Document) aDoc = DUT_ReadStep (aDir.path() + QStringLiteral ("/conrod.step"));
    ASSERT_FALSE (aDoc.IsNull());
    // The rod's part, whose shapes the converter wrote with the scale applied.
    double          aRodArea = 0.;
    const TDF_Label aShapes  = XCAFDoc_DocumentTool::ShapeTool (aDoc->Main())->Label();
    for (TDF_ChildIterator anIt (aShapes, true); anIt.More() && aRodArea <= 0.; anIt.Next()) {
        Handle (TDataStd_Name) aName;
        const TopoDS_Shape     aShape = XCAFDoc_ShapeTool::GetShape (anIt.Value());
        if (!aShape.IsNull() && anIt.Value().FindAttribute (TDataStd_Name::GetID(), aName)
            && TCollection_AsciiString (aName->Get()) == "conn_rod_new_SOLIDS") {
            GProp_GProps aProps;
            BRepGProp::SurfaceProperties (aShape, aProps);
            aRodArea = aProps.Mass();
        }
    }
    ASSERT_GT (aRodArea, 1000.) << "the kernel finds no con-rod in the converter's STEP";

    DUT_Program aProgram;
    QImage      aFrame;
    ASSERT_TRUE (aProgram.StartWithModel (aModel, aFrame));
    ASSERT_TRUE (aProgram.WaitViewSettled (aFrame));
    QQuickItem* aRow = aProgram.FindInStructure (QStringLiteral ("conn_rod_new"));
    ASSERT_TRUE (aRow) << TornavellGuiTest::VisibleTexts (aProgram.Item (QStringLiteral ("structureTree"))).join (QStringLiteral (" | ")).toStdString();
    DUT_Click (aProgram.Window(), TornavellGuiTest::Program::Rect (aRow).center());
    ASSERT_TRUE (aProgram.OpenPanel (QStringLiteral ("properties")));
    ASSERT_TRUE (DUT_Unfold (aProgram, 3));
    QString anArea;
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        anArea = DUT_RowValue (aProgram, QStringLiteral ("propertyRow3_1"));
        return !anArea.isEmpty() && anArea.at (0).isDigit();
    }, 60000)) << "the surface area shows " << anArea.toStdString();
    EXPECT_NEAR (anArea.toDouble(), aRodArea, 1.e-4 * aRodArea) << "the panel shows " << anArea.toStdString() << " mm2";
    ASSERT_TRUE (aProgram.WaitIdle());
    ASSERT_TRUE (aProgram.Quit());
}

// The plate of as1-oc-214-mat.stp picked in the view: the Properties
// panel's own rows of the file show its "material name" with the name the
// file gives (its text stands in the item's name, and the row was empty),
// one of the materials the kernel's reader finds in the file.
TEST (TornavellGuiGL_DesktopUserTest, MaterialNameIsShown)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aModel = TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp"));
    ASSERT_TRUE (QFileInfo::exists (aModel)) << aModel.toStdString();
    // The judge: the materials of the file as the kernel's reader has them.
    QStringList aKernelNames;
    {
        const Handle (TDocStd_Document) aDoc = DUT_ReadStep (aModel);
        ASSERT_FALSE (aDoc.IsNull());
        TDF_LabelSequence                   aMaterials;
        const Handle (XCAFDoc_MaterialTool) aTool = XCAFDoc_DocumentTool::MaterialTool (aDoc->Main());
        aTool->GetMaterialLabels (aMaterials);
        for (const TDF_Label& aLabel : aMaterials) {
            Handle (TCollection_HAsciiString) aName, aDescription, aDensityName, aDensityType;
            double aDensity = 0.;
            if (aTool->GetMaterial (aLabel, aName, aDescription, aDensity, aDensityName, aDensityType) && !aName.IsNull()) {
                aKernelNames << QString::fromLatin1 (aName->ToCString());
            }
        }
    }
    ASSERT_FALSE (aKernelNames.isEmpty()) << "the kernel finds no material in the file";

    DUT_Program aProgram;
    QImage      aFrame;
    ASSERT_TRUE (aProgram.StartWithModel (aModel, aFrame));
    ASSERT_TRUE (aProgram.WaitViewSettled (aFrame));
    const QPoint aPixel = DUT_HuePoint (aFrame, [] (const QColor& theColour) {
        return theColour.red() > 80 && theColour.green() > theColour.red() && 3 * theColour.blue() < theColour.red();
    }, 5);
    ASSERT_GE (aPixel.x(), 0) << "the plate is not drawn";
    ASSERT_TRUE (aProgram.PickAndShowBox (aFrame, aPixel));
    ASSERT_TRUE (DUT_Unfold (aProgram, velto::TornavellGui_PropertiesManager::Custom));
    QStringList aRow;
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        for (int anIndex = 0; anIndex < 32; ++anIndex) {
            QQuickItem* anItem = aProgram.Item (QStringLiteral ("propertyRow%1_%2").arg (int (velto::TornavellGui_PropertiesManager::Custom)).arg (anIndex));
            const QStringList aTexts = anItem && anItem->isVisible() ? DUT_Texts (anItem) : QStringList();
            if (!aTexts.isEmpty() && aTexts.first() == QLatin1String ("material name")) {
                aRow = aTexts;
                return aTexts.size() >= 2 && !aTexts.last().isEmpty() && aTexts.last() != aTexts.first();
            }
        }
        return false;
    }, 30000)) << "the row shows " << aRow.join (QStringLiteral (" | ")).toStdString();
    EXPECT_TRUE (!aRow.isEmpty() && aKernelNames.contains (aRow.last())) << aRow.join (QStringLiteral (" | ")).toStdString() << " of "
                                                                          << aKernelNames.join (QStringLiteral (", ")).toStdString();
    aProgram.WaitViewSettled (aFrame);
    aProgram.GrabScreen().save (QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR")) + QStringLiteral ("/MaterialNameIsShown.png"));
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aProgram.WaitIdle() && aProgram.Window()->property ("canBeClosed").toBool(); }, 60000));
    ASSERT_TRUE (aProgram.Quit());
}

// A part picked in the view fills the Properties panel's figures; a click on
// the background gives the selection up and empties them again (the last
// part's volume, area, centre and triangle count stayed).
TEST (TornavellGuiGL_DesktopUserTest, PropertiesEmptyWhenTheSelectionIsCleared)
{
    VELTO_REQUIRE_DISPLAY();
    DUT_Program aProgram;
    QImage      aFrame;
    ASSERT_TRUE (aProgram.StartWithModel (TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp")), aFrame));
    ASSERT_TRUE (aProgram.WaitViewSettled (aFrame));
    const QPoint aPart  = DUT_ModelPixel (aFrame);
    const QPoint anEmpty = DUT_EmptyPixel (aFrame);
    ASSERT_GE (aPart.x(), 0) << "no model pixel in the view";
    ASSERT_GE (anEmpty.x(), 0) << "no background in the view";
    ASSERT_TRUE (aProgram.PickAndShowBox (aFrame, aPart));
    ASSERT_TRUE (DUT_Unfold (aProgram, 3));
    ASSERT_TRUE (DUT_Unfold (aProgram, 4));
    // The figures of the picked part: a name, a box, the validation figures.
    const QStringList aRows = { QStringLiteral ("propertyRow0_0"), QStringLiteral ("propertyRow2_0"), QStringLiteral ("propertyRow2_2"),
                                QStringLiteral ("propertyRow3_0"), QStringLiteral ("propertyRow3_1"), QStringLiteral ("propertyRow3_2"),
                                QStringLiteral ("propertyRow4_0") };
    auto aShown = [&]() {
        QStringList aValues;
        for (const QString& aRow : aRows) {
            aValues << DUT_RowValue (aProgram, aRow);
        }
        return aValues;
    };
    QStringList aValues;
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        aValues = aShown();
        return !aValues.contains (QStringLiteral ("n/a")) && !aValues.contains (QString());
    }, 60000)) << "the picked part's figures: " << aValues.join (QStringLiteral (" | ")).toStdString();

    QQuickItem* aView = aProgram.Item (QStringLiteral ("view3d"));
    DUT_Click (aProgram.Window(), aView->mapToScene (QPointF (anEmpty)).toPoint());
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        aValues = aShown();
        return aValues.count (QStringLiteral ("n/a")) == aRows.size();
    }, 10000)) << "with nothing selected the panel shows " << aValues.join (QStringLiteral (" | ")).toStdString();
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aProgram.WaitIdle() && aProgram.Window()->property ("canBeClosed").toBool(); }, 60000));
    ASSERT_TRUE (aProgram.Quit());
}

namespace {

//! The lower part of the frames the program's window presents from its
//! first: read back on the render thread after each frame is drawn, before
//! it goes to the screen (a frame like the one before it is not kept).
class DUT_FirstFrames : public QObject
{
public:
    //! The rows kept of each frame, from the window's bottom.
    static constexpr int THE_ROWS = 320;

    DUT_FirstFrames() { qApp->installEventFilter (this); }

    //! The frames theWindow presented.
    std::vector<QImage> Frames (QQuickWindow* theWindow)
    {
        QMutexLocker aLock (&myMutex);
        return myFrames[theWindow];
    }

    bool eventFilter (QObject* theObject, QEvent* theEvent) override
    {
        // Each window hooked as it is first shown, before it draws (the
        // program shows another before its main window).
        auto* aWindow = qobject_cast<QQuickWindow*> (theObject);
        if (aWindow && (theEvent->type() == QEvent::Show || theEvent->type() == QEvent::Expose) && !myHooked.contains (aWindow)) {
            myHooked.insert (aWindow);
            QObject::connect (aWindow, &QQuickWindow::afterRendering, aWindow, [this, aWindow]() { Record (aWindow); }, Qt::DirectConnection);
        }
        return false;
    }

private:
    void Record (QQuickWindow* theWindow)
    {
        QOpenGLContext* aContext = QOpenGLContext::currentContext();
        const QSize     aSize    = theWindow->size() * theWindow->effectiveDevicePixelRatio();
        QMutexLocker    aLock (&myMutex);
        std::vector<QImage>& aFrames = myFrames[theWindow];
        if (!aContext || aSize.isEmpty() || aFrames.size() >= 150) {
            return;
        }
        QImage            aWindowImage (aSize, QImage::Format_RGBA8888);
        QOpenGLFunctions* aGl = aContext->functions();
        aGl->glBindFramebuffer (GL_FRAMEBUFFER, aContext->defaultFramebufferObject());
        aGl->glPixelStorei (GL_PACK_ALIGNMENT, 4);
        aGl->glReadPixels (0, 0, aSize.width(), aSize.height(), GL_RGBA, GL_UNSIGNED_BYTE, aWindowImage.bits());
        // GL's rows run from the bottom: the first rows read are the lowest.
        const int aRows = std::min (THE_ROWS, aSize.height());
        QImage    aBottom = aWindowImage.copy (0, 0, aSize.width(), aRows).mirrored().convertToFormat (QImage::Format_RGB888);
        if (aFrames.empty() || aFrames.back() != aBottom) {
            aFrames.push_back (aBottom);
        }
    }

    QMutex                                        myMutex;
    QSet<QQuickWindow*>                           myHooked;
    QHash<QQuickWindow*, std::vector<QImage>>     myFrames;
};

//! The share of the pixels of theRect in theFirst that equal those of
//! theRect moved down by theDown in theSecond.
double DUT_Match (const QImage& theFirst, const QImage& theSecond, const QRect& theRect, int theDown)
{
    const QRect aMoved = theRect.translated (0, theDown);
    if (!theFirst.rect().contains (theRect) || !theSecond.rect().contains (aMoved)) {
        return 0.;
    }
    int aSame = 0;
    for (int aY = 0; aY < theRect.height(); ++aY) {
        for (int aX = 0; aX < theRect.width(); ++aX) {
            aSame += theFirst.pixel (theRect.x() + aX, theRect.y() + aY) == theSecond.pixel (aMoved.x() + aX, aMoved.y() + aY) ? 1 : 0;
        }
    }
    return double (aSame) / double (theRect.width() * theRect.height());
}

} // namespace

// A new user's first start: the analytics question first shows in the frame
// the window presents where it stays, above the start page's footer. It
// came up about 37 px lower and then jumped up, as the start page (loaded
// on its own after the window) brought its footer's height.
TEST (TornavellGuiGL_DesktopUserTest, ConsentBoxStaysWhereItFirstShows)
{
    VELTO_REQUIRE_DISPLAY();
    DUT_FirstFrames aRecorder;
    DUT_Program     aProgram;
    ASSERT_TRUE (aProgram.Start());
    QQuickItem* aConsent = aProgram.Item (QStringLiteral ("analyticsConsent"));
    ASSERT_TRUE (aConsent && aConsent->isVisible()) << "a fresh user is asked";
    QTest::qWait (1000);
    // Where the box stays: its place in the window a second on, in the rows
    // kept of each frame, and the frame that shows it there.
    const QImage aScreen = aProgram.GrabScreen();
    const QRect  aBox    = TornavellGuiTest::Program::Rect (aConsent).translated (0, DUT_FirstFrames::THE_ROWS - aScreen.height());
    ASSERT_GE (aBox.top(), 0) << "the box stands higher than the rows kept";
    const QImage aStays = aScreen.copy (0, aScreen.height() - DUT_FirstFrames::THE_ROWS, aScreen.width(), DUT_FirstFrames::THE_ROWS)
                              .convertToFormat (QImage::Format_RGB888);
    const std::vector<QImage> aFrames = aRecorder.Frames (aProgram.Window());
    ASSERT_FALSE (aFrames.empty()) << "no frame was read back";
    // The first frame that shows the box, here or moved up or down, and by
    // how much it is moved there.
    int aFirst = -1, aDown = 0;
    for (size_t anIndex = 0; anIndex < aFrames.size() && aFirst < 0; ++anIndex) {
        for (int aShift = -aBox.top(); aShift < DUT_FirstFrames::THE_ROWS - aBox.bottom(); ++aShift) {
            if (DUT_Match (aStays, aFrames[anIndex], aBox, aShift) > 0.95) {
                aFirst = int (anIndex);
                aDown  = aShift;
                break;
            }
        }
    }
    const QString aFolder = QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR"));
    if (aFirst >= 0) {
        aFrames[size_t (aFirst)].save (aFolder + QStringLiteral ("/ConsentBoxStaysWhereItFirstShows_first.png"));
    }
    aProgram.GrabScreen().save (aFolder + QStringLiteral ("/ConsentBoxStaysWhereItFirstShows.png"));
    ASSERT_GE (aFirst, 0) << "none of the " << aFrames.size() << " frames read back shows the box";
    EXPECT_EQ (aDown, 0) << "frame " << aFirst + 1 << " of " << aFrames.size() << " shows the box " << aDown
                         << " px lower than it stays";
    ASSERT_TRUE (aProgram.Quit());
}

// A new user's start page in the smallest window: the analytics question
// stands clear of the footer's icons (it covered them), each icon tells what
// it stands for where the mouse rests on it, and "Latest news" says that the
// news are off, as they are until the user allows them (it was blank).
TEST (TornavellGuiGL_DesktopUserTest, StartPageFooterAndNewsOffAtTheSmallestWindow)
{
    VELTO_REQUIRE_DISPLAY();
    DUT_Program aProgram;
    ASSERT_TRUE (aProgram.Start ([]() { TornavellGuiTest::SetPrivate (QStringLiteral ("main window/size"), QSize (800, 600)); }));
    QQuickWindow* aWindow  = aProgram.Window();
    QQuickItem*   aConsent = aProgram.Item (QStringLiteral ("analyticsConsent"));
    ASSERT_TRUE (aConsent && aConsent->isVisible());
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aWindow->width() == 800; }));
    QTest::qWait (300);
    aProgram.GrabScreen().save (QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR")) + QStringLiteral ("/DesktopUser_start_footer.png"));
    const char* const THE_SYSTEMS[] = { "Windows", "macOS", "Linux", "Android" };
    for (int anIndex = 0; anIndex < 4; ++anIndex) {
        SCOPED_TRACE (THE_SYSTEMS[anIndex]);
        QQuickItem* anIcon = aProgram.Item (QStringLiteral ("startPageFooterIcon%1").arg (anIndex));
        ASSERT_TRUE (anIcon && anIcon->isVisible());
        const QRect anIconRect = TornavellGuiTest::Program::Rect (anIcon);
        EXPECT_FALSE (anIconRect.intersects (TornavellGuiTest::Program::Rect (aConsent))) << "the question covers the icon";
        const QString aTip = QStringLiteral ("Available for ") + QLatin1String (THE_SYSTEMS[anIndex]);
        QTest::mouseMove (aWindow, QPoint (aWindow->width() / 2, aWindow->height() / 3));
        EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !TornavellGuiTest::TextItem (aWindow->contentItem(), aTip); }, 5000));
        QTest::mouseMove (aWindow, anIconRect.center());
        EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return TornavellGuiTest::TextItem (aWindow->contentItem(), aTip) != nullptr; }, 5000))
            << "the icon tells nothing";
    }
    QQuickItem* aNewsOff = aProgram.Item (QStringLiteral ("newsOffMessage"));
    ASSERT_TRUE (aNewsOff);
    EXPECT_TRUE (aNewsOff->isVisible() && aNewsOff->property ("text").toString().startsWith (QStringLiteral ("News are off.")))
        << "the news are off and the page does not say so";
    ASSERT_TRUE (aProgram.Quit());
}
