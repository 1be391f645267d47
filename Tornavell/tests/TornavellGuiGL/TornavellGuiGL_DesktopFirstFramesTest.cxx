// The first frames of a model opened as a user opens one, from the start
// page's Recent files (a double click) or through the Import panel (the
// path typed, as Ctrl+O opens it): every frame the window presents from the
// moment the model is first drawn is read back as it goes to the screen,
// and none may show the model unfitted. The view is fitted to the parts
// shown so far as they come; a fit that came a frame apart from the parts
// it was for showed them with the camera as it was (the default one at the
// first part: small and off at a corner) or fitted already to parts not yet
// drawn.

#include <TornavellGuiTest.hxx>
#include <TornavellGuiTest_Window.hxx>

#include <TornavellTest.hxx>
#include <Velto/tests/common/VeltoTest_GL.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMutex>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

//! What one presented frame shows of the model in the view.
struct FFT_Frame
{
    QRect  myModel;  //!< the model's pixels' bounds, in the view
    int    myPixels; //!< how many
    QSize  myView;
    QImage myImage;  //!< the window at half size, for the pictures
};

//! The frames of the window as it presents them: read back on the render
//! thread after each frame is drawn, before it is swapped to the screen.
class FFT_Recorder
{
public:
    void Hook (QQuickWindow* theWindow, QQuickItem* theView, const std::vector<QQuickItem*>& theCovers)
    {
        // The view's place, read while the window is synchronised (the
        // interface thread waits then).
        QObject::connect (theWindow, &QQuickWindow::beforeSynchronizing, theWindow, [this, theWindow, theView, theCovers]() {
            const QRectF aRect = theView->mapRectToScene (QRectF (0., 0., theView->width(), theView->height()));
            QMutexLocker aLock (&myMutex);
            myViewRect = QRectF (aRect.topLeft() * theWindow->effectiveDevicePixelRatio(),
                                 aRect.size() * theWindow->effectiveDevicePixelRatio()).toRect();
            myWindowSize = theWindow->size() * theWindow->effectiveDevicePixelRatio();
            myIsCovered  = std::any_of (theCovers.begin(), theCovers.end(), [] (QQuickItem* theCover) { return theCover->isVisible(); });
        }, Qt::DirectConnection);
        QObject::connect (theWindow, &QQuickWindow::afterRendering, theWindow, [this]() { Record(); }, Qt::DirectConnection);
    }

    void SetOn (bool theIsOn)
    {
        QMutexLocker aLock (&myMutex);
        myIsOn = theIsOn;
    }

    //! The frames from the first that shows the model on.
    std::vector<FFT_Frame> Shown()
    {
        QMutexLocker                 aLock (&myMutex);
        std::vector<FFT_Frame>       aShown;
        for (const FFT_Frame& aFrame : myFrames) {
            if (aFrame.myPixels >= 200 || !aShown.empty()) {
                aShown.push_back (aFrame);
            }
        }
        return aShown;
    }

private:
    //! The light background of the view; a model's pixel is darker in some
    //! channel by more than 40 (the shade the navigation bar casts is not).
    static bool IsModel (const uchar* thePixel)
    {
        return std::min ({ thePixel[0], thePixel[1], thePixel[2] }) < 211;
    }

    //! Where the window's own controls lie over the view, in view pixels:
    //! the tool buttons, the view cube, the notifications.
    static bool IsUnderControls (int theX, int theY, const QSize& theView)
    {
        const int aW = theView.width(), aH = theView.height();
        return (theX < aW / 4 && theY < aH / 8) || (theX > aW - aW / 8 && theY < aH / 6)
            || (theX < aW * 3 / 10 && theY > aH * 7 / 10);
    }

    void Record()
    {
        QMutexLocker aLock (&myMutex);
        QOpenGLContext* aContext = QOpenGLContext::currentContext();
        // Frames with the start page or a panel over the view do not show it.
        if (!myIsOn || myIsCovered || !aContext || myViewRect.isEmpty() || myFrames.size() >= 2000) {
            return;
        }
        const QRect aRect = myViewRect.intersected (QRect (QPoint(), myWindowSize));
        QImage      aWindow (myWindowSize, QImage::Format_RGBA8888);
        QOpenGLFunctions* aGl = aContext->functions();
        aGl->glBindFramebuffer (GL_FRAMEBUFFER, aContext->defaultFramebufferObject());
        aGl->glPixelStorei (GL_PACK_ALIGNMENT, 4);
        aGl->glReadPixels (0, 0, myWindowSize.width(), myWindowSize.height(), GL_RGBA, GL_UNSIGNED_BYTE, aWindow.bits());
        aWindow = aWindow.mirrored();
        FFT_Frame aFrame { QRect(), 0, aRect.size(), QImage() };
        int       aMinX = aRect.width(), aMinY = aRect.height(), aMaxX = -1, aMaxY = -1;
        for (int aY = 0; aY < aRect.height(); ++aY) {
            const uchar* aLine = aWindow.constScanLine (aRect.y() + aY) + 4 * aRect.x();
            for (int aX = 0; aX < aRect.width(); ++aX) {
                if (IsModel (aLine + 4 * aX) && !IsUnderControls (aX, aY, aRect.size())) {
                    ++aFrame.myPixels;
                    aMinX = std::min (aMinX, aX);
                    aMaxX = std::max (aMaxX, aX);
                    aMinY = std::min (aMinY, aY);
                    aMaxY = std::max (aMaxY, aY);
                }
            }
        }
        aFrame.myModel = aFrame.myPixels > 0 ? QRect (QPoint (aMinX, aMinY), QPoint (aMaxX, aMaxY)) : QRect();
        if (myFrames.size() < 400) {
            aFrame.myImage = aWindow.scaled (aWindow.size() / 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                 .convertToFormat (QImage::Format_RGB32);
        }
        myFrames.push_back (aFrame);
    }

    QMutex                 myMutex;
    bool                   myIsOn      = false;
    bool                   myIsCovered = false;
    QRect                  myViewRect;
    QSize                  myWindowSize;
    std::vector<FFT_Frame> myFrames;
};

//! A column of cubes standing on each other, each a part of its own (shown
//! one after the other), far from the origin: fitted, the column fills the
//! view's height, whatever number of its cubes is shown.
QString FFT_WriteColumn (const QString& theFolder)
{
    const QString aFile = theFolder + QStringLiteral ("/DesktopFirstFrames_column.step");
    Handle (TDocStd_Document) aDoc = new TDocStd_Document ("XmlXCAF");
    XCAFApp_Application::GetApplication()->InitDocument (aDoc);
    const Handle (XCAFDoc_ShapeTool) aShapes = XCAFDoc_DocumentTool::ShapeTool (aDoc->Main());
    for (int aCube = 0; aCube < 8; ++aCube) {
        aShapes->AddShape (BRepPrimAPI_MakeBox (gp_Pnt (2000., -1500., 800. + 10. * aCube), 10., 10., 10.).Shape(), false);
    }
    STEPCAFControl_Writer aWriter;
    if (!aWriter.Transfer (aDoc, STEPControl_AsIs) || aWriter.Write (aFile.toLocal8Bit().constData()) != IFSelect_RetDone) {
        return QString();
    }
    return aFile;
}

} // namespace

//! How a case opens which model (the parameter is outside the unnamed
//! namespace: the test class derives from it).
enum class FFT_Way
{
    Recent,
    Import
};

struct FFT_Case
{
    const char* myName;
    FFT_Way     myWay;
    bool        myIsColumn; //!< the column of cubes, else the shared assembly
    double      myShare;    //!< the least share of the view's height or width a fitted model fills
};

class TornavellGuiGL_DesktopFirstFramesTest : public ::testing::TestWithParam<FFT_Case>
{
};

// The model opened from the start page's Recent files or through the Import
// panel; each frame from the first that shows it: the model lies inside the
// view (no part cut at its edges) and fills the share of it a fit gives.
TEST_P (TornavellGuiGL_DesktopFirstFramesTest, NoFrameShowsTheModelUnfitted)
{
    VELTO_REQUIRE_DISPLAY();
    const FFT_Case& aCase   = GetParam();
    const QString   aFolder = QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR"));
    QDir().mkpath (aFolder);
    // An assembly of some forty parts of very different sizes, each shown
    // as it comes (OCCT's test data, LGPL 2.1 with its exception).
    const QString aModel = aCase.myIsColumn ? FFT_WriteColumn (aFolder)
                                            : TornavellTest::CorpusPath (QStringLiteral ("occt/step/bug31670_russian.stp"));
    ASSERT_TRUE (QFileInfo::exists (aModel)) << "no " << aModel.toStdString();

    TornavellGuiTest::Program aProgram;
    FFT_Recorder              aRecorder;
    const auto                aHook = [&]() {
        aRecorder.Hook (aProgram.Window(), aProgram.Item (QStringLiteral ("view3d")),
                        { aProgram.Item (QStringLiteral ("startPage")), aProgram.Item (QStringLiteral ("floatingPanel")) });
    };
    if (aCase.myWay == FFT_Way::Recent) {
        ASSERT_TRUE (aProgram.Start ([&]() { TornavellGuiTest::SetPrivate (QStringLiteral ("common/recent file 0"), aModel); }));
        aHook();
        QQuickItem* aList   = aProgram.Item (QStringLiteral ("startPageRecentFiles"));
        QQuickItem* anEntry = nullptr;
        ASSERT_TRUE (aList && TornavellGuiTest::WaitFor ([&]() {
            return (anEntry = TornavellGuiTest::TextItem (aList, QFileInfo (aModel).fileName())) != nullptr;
        })) << "the start page lists the file";
        ASSERT_TRUE (aProgram.WaitDrawn());
        aRecorder.SetOn (true);
        const QPoint aPoint = TornavellGuiTest::Program::Rect (anEntry).center();
        QTest::mouseMove (aProgram.Window(), aPoint);
        QTest::mouseDClick (aProgram.Window(), Qt::LeftButton, Qt::NoModifier, aPoint);
    } else {
        ASSERT_TRUE (aProgram.Start());
        aHook();
        ASSERT_TRUE (aProgram.CloseStartPage());
        ASSERT_TRUE (aProgram.WaitDrawn());
        aRecorder.SetOn (true);
        ASSERT_TRUE (aProgram.Import (aModel));
    }
    // Until the display's notification tells its end (the import starts a
    // moment after the click), and its last fit is on the screen.
    QQuickItem* aPopups = aProgram.Item (QStringLiteral ("notificationPopupArea"));
    ASSERT_TRUE (aPopups);
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        return TornavellGuiTest::VisibleTexts (aPopups).join (QLatin1Char ('\n')).contains (QStringLiteral ("Display completed"));
    }, 120000)) << TornavellGuiTest::VisibleTexts (aPopups).join (QStringLiteral (" | ")).toStdString();
    ASSERT_TRUE (aProgram.WaitIdle());
    ASSERT_TRUE (aProgram.WaitDrawn());
    aRecorder.SetOn (false);

    const std::vector<FFT_Frame> aFrames = aRecorder.Shown();
    ASSERT_FALSE (aFrames.empty()) << "no frame showed the model";
    int         aBad = -1;
    std::string aWhy;
    for (size_t anIndex = 0; anIndex < aFrames.size() && aBad < 0; ++anIndex) {
        const FFT_Frame& aFrame = aFrames[anIndex];
        const QRect&     aBox   = aFrame.myModel;
        const double     aShare = std::max (double (aBox.width()) / aFrame.myView.width(), double (aBox.height()) / aFrame.myView.height());
        if (aFrame.myPixels == 0) {
            aWhy = "no model";
        } else if (aBox.left() <= 1 || aBox.top() <= 1 || aBox.right() >= aFrame.myView.width() - 2 || aBox.bottom() >= aFrame.myView.height() - 2) {
            aWhy = "the model at the view's edge";
        } else if (aShare < aCase.myShare) {
            aWhy = "the model fills " + std::to_string (aShare) + " of the view";
        } else {
            continue;
        }
        aBad = int (anIndex);
    }
    // The frames as they were presented, for a look.
    for (size_t anIndex = 0; anIndex < aFrames.size(); ++anIndex) {
        if (!aFrames[anIndex].myImage.isNull()) {
            aFrames[anIndex].myImage.save (aFolder
                                           + QStringLiteral ("/DesktopFirstFrames_%1_%2.png")
                                                 .arg (QLatin1String (aCase.myName))
                                                 .arg (int (anIndex), 4, 10, QLatin1Char ('0')));
        }
    }
    if (aBad >= 0) {
        const FFT_Frame& aFrame = aFrames[size_t (aBad)];
        aFrame.myImage.save (aFolder + QStringLiteral ("/DesktopFirstFrames_%1_unfitted.png").arg (QLatin1String (aCase.myName)));
        ADD_FAILURE() << "frame " << aBad << " of " << aFrames.size() << " from the first that shows the model: " << aWhy << " (its box "
                      << aFrame.myModel.x() << "," << aFrame.myModel.y() << " " << aFrame.myModel.width() << "x" << aFrame.myModel.height()
                      << " in the view's " << aFrame.myView.width() << "x" << aFrame.myView.height() << ")";
    }
    ASSERT_TRUE (aProgram.Quit());
}

INSTANTIATE_TEST_SUITE_P (Opened, TornavellGuiGL_DesktopFirstFramesTest,
                          ::testing::Values (FFT_Case { "RecentAssembly", FFT_Way::Recent, false, 0.3 },
                                             FFT_Case { "ImportAssembly", FFT_Way::Import, false, 0.3 },
                                             FFT_Case { "RecentColumn", FFT_Way::Recent, true, 0.9 },
                                             FFT_Case { "ImportColumn", FFT_Way::Import, true, 0.9 }),
                          [] (const ::testing::TestParamInfo<FFT_Case>& theInfo) { return std::string (theInfo.param.myName); });
