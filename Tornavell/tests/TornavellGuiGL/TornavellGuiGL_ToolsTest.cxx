// The view's tools on the running program: the context menu's entries, the
// sectioning plane, the exploded view and the ghosts, read back from the
// render side and from the pixels.

#include <TornavellGuiTest.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_ContextMenu.hxx>
#include <TornavellGui_Document.hxx>
#include <TornavellGui_RepresentationManager.hxx>
#include <TornavellGui_Startup.hxx>
#include <TornavellGui_TaskManager.hxx>
#include <TornavellGui_TreeViewModelHelper.hxx>
#include <TornavellGui_PropertiesManager.hxx>
#include <TornavellGui_TreeViewPartItem.hxx>
#include <TornavellGui_TreeViewShapeItem.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_Color.hxx>
#include <ModelPrs_BRepRepresentationObjectBase.hxx>
#include <ModelPrs_View3dObjectImpl.hxx>
#include <TornavellLib_Settings.hxx>
#include <UZBase_TreeViewModel.hxx>
#include <UZBase_TreeViewModelRootItem.hxx>
#include <UZQuickOcc_BoundingBox.hxx>
#include <UZQuickOcc_View3d.hxx>
#include <UZQuickOcc_View3dImpl.hxx>
#include <Velto/tests/common/VeltoTest_GL.hxx>

#include <AIS_ConnectedInteractive.hxx>
#include <AIS_InteractiveContext.hxx>
#include <AIS_InteractiveObject.hxx>

#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <functional>
#include <vector>

namespace {

//! Runs a function on the render side, behind the view's commands queued
//! before it.
class TornavellGuiGL_ToolsProbe : public velto::internal::NotifyListener
{
public:
    explicit TornavellGuiGL_ToolsProbe (std::function<void()> theDo) : myDo (std::move (theDo)) {}
    // Runs the stored function first and raises the flag last. The waiting side reads the flag, so
    // once it sees true, whatever the function wrote to the caller's locals is complete.
    void Notify() override
    {
        myDo();
        myIsDone = true;
    }

    std::function<void()> myDo;
    // Atomic because the waiting function polls it while the view's side sets it.
    std::atomic<bool>     myIsDone { false };
};

//! The functions refer to their callers' locals: a probe still waiting
//! when the time is out would write into a returned frame, so the test ends
//! there, loudly, instead of going on over a corrupted stack.
void TornavellGuiGL_OnRenderSide (velto::UZQuickOcc_View3d* theView, const std::function<void()>& theDo)
{
    // Held by a shared pointer: this function needs the probe for polling its flag while the view
    // has it queued.
    const auto aProbe = std::make_shared<TornavellGuiGL_ToolsProbe> (theDo);
    theView->Impl()->AddNotifyEvent (aProbe, true);
    // Asks for a redraw, so the queued probe gets its turn even when nothing else in the scene has
    // changed.
    theView->update();
    if (!TornavellGuiTest::WaitFor ([&aProbe]() { return aProbe->myIsDone.load(); }, 120000)) {
        std::fprintf (stderr, "TornavellGuiGL_ToolsTest: the render side ran no probe in 120 s\n");
        std::fflush (stderr);
        // _Exit runs no destructors and no exit handlers, so no code touches the locals again. It
        // does not flush the streams either, hence the fflush before it. The status 3 ends the
        // whole test program, not just this test.
        std::_Exit (3);
    }
}

//! How many of the objects the render side shows.
int TornavellGuiGL_Displayed (velto::UZQuickOcc_View3d* theView, const std::vector<Handle (AIS_InteractiveObject)>& theObjects)
{
    // Starts at -1, a value no count can have, so a result that was never written cannot pass for
    // "none shown". The display state is asked for inside the probe, behind the commands already
    // queued.
    std::atomic<int> aShown { -1 };
    TornavellGuiGL_OnRenderSide (theView, [&]() {
        int aCount = 0;
        for (const Handle (AIS_InteractiveObject)& anObject : theObjects) {
            AIS_InteractiveContext* aContext = anObject->InteractiveContext();
            // An object without a context counts as not shown, so a body that was never displayed
            // and one that was hidden give the same answer.
            aCount += aContext && aContext->IsDisplayed (anObject) ? 1 : 0;
        }
        aShown = aCount;
    });
    return aShown;
}

// Collects the presentations of the shape items under an item, in the order of the tree walk, and
// skips shapes that have none yet. The result is a snapshot of handles: it keeps the objects alive
// but does not follow later changes of the tree. The exploded view's check relies on the order.
std::vector<Handle (AIS_InteractiveObject)> TornavellGuiGL_Objects (velto::UZBase_TreeViewModelItem* theItem)
{
    std::vector<Handle (AIS_InteractiveObject)> anObjects;
    velto::TornavellGui_TreeViewModelHelper::ForEachShapeItem (theItem, [&anObjects] (velto::TornavellGui_TreeViewShapeItem* theShape) {
        if (!theShape->GetAISInteractiveObject().IsNull()) {
            anObjects.push_back (theShape->GetAISInteractiveObject().Impl()->Object());
        }
    });
    return anObjects;
}

} // namespace

// One long run on a single document, since starting the program and importing the file is the slow
// part. The steps build on each other: each tool is undone before the next one is tried, because
// the pixel counts compare a changed view with the whole model.
TEST (TornavellGuiGL_ToolsTest, MenuSectionExplodeAndGhostsAct)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aModel = TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp"));
    ASSERT_TRUE (QFileInfo::exists (aModel)) << aModel.toStdString();
    TornavellGuiTest::ResetUser();
    // The size and position are written before the application object exists, so that it starts
    // with them. A known window size keeps the pixel counts below in a usable range.
    TornavellGuiTest::SetPrivate (QStringLiteral ("main window/size"), QSize (1024, 768));
    TornavellGuiTest::SetPrivate (QStringLiteral ("main window/pos"), QPoint (0, 0));
    velto::TornavellGui_Startup                      aStartup (false);
    std::unique_ptr<velto::TornavellGui_Application> anApp = aStartup.CreateApplication();
    ASSERT_TRUE (anApp);
    QQuickItem* aStartPage = nullptr;
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        // Looked up again at each poll, as the object may not exist yet when the first one runs.
        // The window must also be exposed, or there would be nothing to draw into and to grab.
        aStartPage = qobject_cast<QQuickItem*> (anApp->FindObject (QStringLiteral ("startPage")));
        return anApp->MainWindow() && anApp->MainWindow()->isExposed() && aStartPage && aStartPage->isVisible();
    }, 60000));
    QQuickWindow* aWindow = anApp->MainWindow();
    // The file dropped on the start page, which closes.
    QQuickItem* aDropArea = qobject_cast<QQuickItem*> (anApp->FindObject (QStringLiteral ("dropArea")));
    ASSERT_TRUE (aDropArea);
    {
        // The events go to the window and not to the item, so the middle of the drop area is
        // mapped to the window's coordinates.
        const QPoint aPoint = aDropArea->mapToScene (QPointF (aDropArea->width() / 2., aDropArea->height() / 2.)).toPoint();
        QMimeData    aData;
        aData.setUrls ({ QUrl::fromLocalFile (aModel) });
        // Qt Quick passes the move and the drop on to the item that took the enter, so a drop
        // event alone would reach nobody. sendEvent returns after the delivery, which lets the
        // mime data live on the stack.
        QDragEnterEvent anEnter (aPoint, Qt::CopyAction, &aData, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent (aWindow, &anEnter);
        QDragMoveEvent aMove (aPoint, Qt::CopyAction, &aData, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent (aWindow, &aMove);
        QDropEvent aDrop (aPoint, Qt::CopyAction, &aData, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent (aWindow, &aDrop);
    }
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aStartPage->isVisible(); }, 60000));
    velto::TornavellGui_Document* aDoc = nullptr;
    velto::UZBase_TreeViewModelItem* aFile = nullptr;
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        aDoc  = anApp->ActiveGuiDocument();
        // The document may appear before its tree has a child, so both pointers are worked out
        // anew at each poll. Checked together with at least one child is taken as the sign that
        // the file's item is filled.
        aFile = aDoc && !aDoc->TreeModel()->RootItem()->Children().isEmpty() ? aDoc->TreeModel()->RootItem()->Children().front() : nullptr;
        return aFile && aFile->state() == velto::UZBase_TreeViewModelItem::Checked && aFile->NumberOfChildren() > 0;
    }, 120000));
    velto::UZQuickOcc_View3d*        aView = aDoc->View3d();
    velto::TornavellGui_ContextMenu* aMenu = aDoc->ContextMenu();
    ASSERT_TRUE (aView && aMenu);
    std::vector<velto::TornavellGui_TreeViewPartItem*> aParts;
    velto::TornavellGui_TreeViewModelHelper::ForEachPartItem (aFile, [&aParts] (velto::TornavellGui_TreeViewPartItem* thePart) {
        aParts.push_back (thePart);
    });
    // Three parts at least: one to hide, another to isolate, and something left over that must
    // vanish when the second one is isolated.
    ASSERT_GE (aParts.size(), 3u);
    const std::vector<Handle (AIS_InteractiveObject)> anAll = TornavellGuiGL_Objects (aFile);
    const int                                          aCount = static_cast<int> (anAll.size());
    ASSERT_GT (aCount, 2);
    // The starting point of the later counts: every collected object is on display before a tool
    // takes some away.
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return TornavellGuiGL_Displayed (aView, anAll) == aCount; }, 60000));
    // The import's end fits the view once its last task is done: a frame
    // grabbed before that shows the model at the size it was first drawn.
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !anApp->TaskManager()->hasActiveTask(); }, 60000));

    // The pixels of the model: the coloured ones (the background, the view's
    // overlays and the ghosts are grey); the drawn ones: all but white.
    const QRect aRect = aView->mapRectToScene (QRectF (0., 0., aView->width(), aView->height())).toRect();
    auto        aGrab = [&]() {
        // The empty function does nothing itself: waiting for it means that the commands queued
        // before it have been carried out. The short wait after it lets the event loop deliver the
        // frame.
        TornavellGuiGL_OnRenderSide (aView, []() {});
        QTest::qWait (50);
        return aWindow->grabWindow().copy (aRect);
    };
    // Looks at every second pixel in both directions, so a 100 by 100 image gives 2500 samples.
    // Pure red has saturation and value 255 and counts as coloured and as drawn; a mid grey of 128
    // has saturation 0 and counts only as drawn; white counts as neither. The numbers serve for
    // comparing grabs of the same rectangle, not as areas.
    auto aCountPixels = [] (const QImage& theImage, bool theIsColoured) {
        int aPixels = 0;
        for (int aY = 0; aY < theImage.height(); aY += 2) {
            for (int aX = 0; aX < theImage.width(); aX += 2) {
                const QColor aColor (theImage.pixel (aX, aY));
                aPixels += (theIsColoured ? aColor.hsvSaturation() > 80 && aColor.value() > 40 : aColor.lightness() < 230) ? 1 : 0;
            }
        }
        return aPixels;
    };
    auto aModelPixels = [&] (const QImage& theImage) { return aCountPixels (theImage, true); };
    auto aDrawnPixels = [&] (const QImage& theImage) { return aCountPixels (theImage, false); };
    // The whole model as the settled view draws it: three grabs in a row,
    // each a little more apart than the view's follow-up redraw, agree, so
    // neither a frame of a fit still under way nor the stale frame shown
    // until that follow-up is taken for the whole.
    auto aSettledWhole = [&]() {
        int aLast = -1, aSame = 0, aPixels = 0;
        EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
            QTest::qWait (150);
            aPixels = aModelPixels (aGrab());
            // Counts the repeats of the previous number. Grabs of 4000, 4200, 4200 and 4200 give
            // 0, 0, 1 and 2, and the last one ends the wait. A count of 500 or less sets it back
            // to 0, so an empty view, however steady, is not taken for the model.
            aSame = aPixels > 500 && aPixels == aLast ? aSame + 1 : 0;
            aLast = aPixels;
            return aSame >= 2;
        }, 60000)) << aPixels;
        return aPixels;
    };
    const QString aFolder = QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR"));
    // The ghosts are a setting of the program and not of this document, so the value found is kept
    // and put back at the end. They are switched off meanwhile, as they would fill the places
    // where a hidden part should be gone.
    const bool    aGhosts = velto::TornavellLib_Settings::Instance()->ghostHidden;
    aMenu->setGhostHidden (false);
    // "Show all" brings every body back.
    aMenu->showAll();
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return TornavellGuiGL_Displayed (aView, anAll) == aCount; }, 60000));
    int aWhole = aSettledWhole();
    aGrab().save (aFolder + QStringLiteral ("/TornavellGuiGL_Tools_1_all.png"));

    // "Hide" on the largest part takes its bodies away, uncovering the
    // background.
    velto::TornavellGui_TreeViewPartItem* aBig = aParts.front();
    // Area of the part's box seen along Z: a box of 200 by 50 gives 10000, whatever its height. An
    // infinite box counts as 0, so it is not preferred to a part with a real extent.
    auto aSize = [&] (velto::TornavellGui_TreeViewPartItem* thePart) {
        const velto::ModelData_Box aBox = thePart->BndBox (aDoc->RepresentationManager()->CurrentRepresentation());
        return aBox.IsInfinite() ? 0. : (aBox.MaxCorner().X() - aBox.MinCorner().X()) * (aBox.MaxCorner().Y() - aBox.MinCorner().Y());
    };
    for (velto::TornavellGui_TreeViewPartItem* aPart : aParts) {
        // Strictly greater, so among equal parts the first one stays chosen. A large part is
        // wanted because hiding a small one might change too few pixels to notice.
        if (aSize (aPart) > aSize (aBig)) {
            aBig = aPart;
        }
    }
    const std::vector<Handle (AIS_InteractiveObject)> aFirst = TornavellGuiGL_Objects (aBig);
    // The menu's command works on the selection, so the part is selected first.
    aDoc->TreeModel()->setSelection ({ aBig });
    aMenu->hideSelected();
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return TornavellGuiGL_Displayed (aView, aFirst) == 0; }, 60000));
    // The first check proves that the part is gone, this one that nothing else went with it: with
    // 18 objects of which 3 are hidden, 15 must remain.
    EXPECT_EQ (TornavellGuiGL_Displayed (aView, anAll), aCount - static_cast<int> (aFirst.size()));
    // Ghosts draw the hidden part; without them it is gone.
    int aHidden = 0, aWithout = 0, aWith = 0;
    // The count is assigned inside the condition, so the failure message shows the last one
    // measured. The wait repeats the grab because the first frames may still show the old picture.
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return (aHidden = aModelPixels (aGrab())) < aWhole; }, 60000))
        << aHidden << " of " << aWhole;
    aGrab().save (aFolder + QStringLiteral ("/TornavellGuiGL_Tools_2_hidden.png"));
    // Measured while the ghosts are off. Ghosts are grey, so the coloured count would not notice
    // them; the count of all drawn pixels does.
    aWithout = aDrawnPixels (aGrab());
    aMenu->setGhostHidden (true);
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return (aWith = aDrawnPixels (aGrab())) > aWithout; }, 60000))
        << aWith << " with ghosts, " << aWithout << " without";
    aMenu->setGhostHidden (false);

    // "Show only" one other part: it alone stays.
    velto::TornavellGui_TreeViewPartItem* anOther = aParts.back() == aBig ? aParts.front() : aParts.back();
    const std::vector<Handle (AIS_InteractiveObject)> aLast = TornavellGuiGL_Objects (anOther);
    aDoc->TreeModel()->setSelection ({ anOther });
    aMenu->isolateSelected();
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return TornavellGuiGL_Displayed (aView, anAll) == static_cast<int> (aLast.size()); }, 60000));
    // The wait above compares only the number of objects shown. This check adds that they are the
    // right ones, and together they mean exactly this part.
    EXPECT_EQ (TornavellGuiGL_Displayed (aView, aLast), static_cast<int> (aLast.size()));
    aMenu->showAll();
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return TornavellGuiGL_Displayed (aView, anAll) == aCount; }, 60000));
    aView->fitAll (false);
    // Measured again, because the fit may have changed the scale, and a count from another scale
    // could not be compared with the cut view.
    aWhole = aSettledWhole();

    // A sectioning plane through the middle of the box cuts half away.
    const QVector3D aMin = aView->bndBox()->minCorner(), aMax = aView->bndBox()->maxCorner();
    ASSERT_LT (aMin.x(), aMax.x()) << "the sectioning box follows the model";
    const QVector3D aMid = (aMin + aMax) / 2.f;
    // The plane goes through the middle of the box and faces along Y. The returned number names
    // the plane and is needed to remove it.
    const int       aPlane = aView->addClipPlane (aMid.x(), aMid.y(), aMid.z(), 0., 1., 0.);
    int             aCut   = 0;
    // A tenth less is enough: the colour seen on the screen need not halve when the model does.
    // With 4000 samples for the whole, the cut must bring the count under 3600.
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return (aCut = aModelPixels (aGrab())) < aWhole * 9 / 10; }, 60000))
        << aCut << " of " << aWhole;
    aGrab().save (aFolder + QStringLiteral ("/TornavellGuiGL_Tools_3_cut.png"));
    aView->removeClipPlane (aPlane);
    // Compared with the last cut count and not with the whole, so it asks only that colour comes
    // back once the plane is gone.
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aModelPixels (aGrab()) > aCut; }, 60000));

    // Exploded: the bodies move from where they stand; together again, they
    // are back.
    aDoc->onExplodeViewValueChanged (10.0);
    EXPECT_NEAR (aDoc->ExplodeShift(), 10.0, 1e-9);
    std::atomic<int> aMoved { 0 };
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        TornavellGuiGL_OnRenderSide (aView, [&]() {
            int aCountMoved = 0;
            for (const Handle (AIS_InteractiveObject)& anObject : anAll) {
                aCountMoved += anObject->LocalTransformation().TranslationPart().Modulus() > 1e-6 ? 1 : 0;
            }
            aMoved = aCountMoved;
        });
        return aMoved > 0;
    }, 60000));
    aDoc->onExplodeFinished();
    aDoc->onExplodeViewValueChanged (0.0);
    // Starts far above the tolerance, so the wait cannot succeed before a probe has measured a
    // real distance.
    std::atomic<double> aLargest { 1. };
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        // The base placements are read here, from the tree's items, and the current ones inside
        // the probe. The vector is captured by reference, which holds because the helper returns
        // only after the probe has run.
        std::vector<gp_Trsf> aBases;
        for (velto::TornavellGui_TreeViewPartItem* aPart : aParts) {
            velto::TornavellGui_TreeViewModelHelper::ForEachShapeItem (aPart, [&aBases] (velto::TornavellGui_TreeViewShapeItem* theShape) {
                aBases.push_back (theShape->GetAISInteractiveObject().Impl()->BaseTransformation());
            });
        }
        TornavellGuiGL_OnRenderSide (aView, [&]() {
            double aFar = 0.;
            for (size_t anIndex = 0; anIndex < anAll.size() && anIndex < aBases.size(); ++anIndex) {
                // Keeps the largest distance between a body's present place and its base, so one
                // body left behind is enough to fail. The lists are paired by index, which relies
                // on the walk over the parts meeting the bodies in the same order as the walk over
                // the file.
                aFar = std::max (aFar, (anAll[anIndex]->LocalTransformation().TranslationPart() - aBases[anIndex].TranslationPart()).Modulus());
            }
            aLargest = aFar;
        });
        return aLargest < 1e-6;
    }, 60000)) << aLargest;

    // A colour given to a body of a part placed several times repaints
    // that body in every place, on the render side.
    velto::TornavellGui_TreeViewPartItem* aShared = nullptr;
    for (velto::TornavellGui_TreeViewPartItem* aPart : aParts) {
        int aPlaces = 0;
        for (velto::TornavellGui_TreeViewPartItem* anOther : aParts) {
            // A part also matches itself, so the count is 1 for a part placed once and 2 for one
            // placed twice. Hence the test for more than 1 below.
            aPlaces += anOther->GetReferenceOrSGE() == aPart->GetReferenceOrSGE() ? 1 : 0;
        }
        if (aPlaces > 1 && aPart->NumberOfChildren() > 0) {
            aShared = aPart;
            break;
        }
    }
    ASSERT_TRUE (aShared) << "the assembly places a part twice";
    auto* aBody = qobject_cast<velto::TornavellGui_TreeViewShapeItem*> (aShared->GetChild (0));
    ASSERT_TRUE (aBody);
    const QList<velto::UZBase_TreeViewModelItem*> aPlaces = aDoc->GetSimilarItems (aBody);
    ASSERT_GT (aPlaces.size(), 1);
    const velto::ModelData_Color aRed (1.f, 0.f, 0.f);
    aBody->SetAppearance (velto::ModelData_Appearance (aRed), true);
    std::atomic<int> aRedPlaces { 0 };
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        // Gathered afresh at each poll, before the probe starts, so a presentation made in the
        // meantime is counted too.
        std::vector<Handle (AIS_InteractiveObject)> anObjects;
        for (velto::UZBase_TreeViewModelItem* aPlace : aPlaces) {
            const std::vector<Handle (AIS_InteractiveObject)> aMore = TornavellGuiGL_Objects (aPlace);
            anObjects.insert (anObjects.end(), aMore.begin(), aMore.end());
        }
        TornavellGuiGL_OnRenderSide (aView, [&]() {
            int aCountRed = 0;
            for (const Handle (AIS_InteractiveObject)& anObject : anObjects) {
                // A place draws the part's shared object through a connection.
                Handle (AIS_InteractiveObject) aDrawn = anObject;
                if (Handle (AIS_ConnectedInteractive) aConnected = Handle (AIS_ConnectedInteractive)::DownCast (anObject)) {
                    aDrawn = aConnected->ConnectedTo();
                }
                Handle (velto::internal::ModelPrs_BRepRepresentationObjectBase) aBRep =
                    Handle (velto::internal::ModelPrs_BRepRepresentationObjectBase)::DownCast (aDrawn);
                velto::ModelData_Color aColor;
                // A place counts when its drawn object is a B-Rep presentation, its appearance
                // yields a colour, the colour is the one given, and no update is pending. Without
                // the last condition a colour stored but not yet applied to the presentation would
                // already pass.
                aCountRed += !aBRep.IsNull() && aBRep->Appearance().ToColor (aColor) && aColor == aRed
                                     && !aBRep->ToBeUpdated()
                                 ? 1
                                 : 0;
            }
            aRedPlaces = aCountRed;
        });
        return aRedPlaces == static_cast<int> (aPlaces.size());
    }, 60000)) << aRedPlaces << " of " << aPlaces.size() << " places red";

    // With the box outline on, the selection's box reaches the window as
    // two corners.
    velto::TornavellGui_PropertiesManager* aProperties = aDoc->PropertiesManager();
    aProperties->SetActive (true);
    aProperties->SetBndBoxActive (true);
    aDoc->TreeModel()->setSelection ({ aShared });
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        const velto::ModelData_Box aBox = aProperties->CurrentBndBox();
        // An infinite box stands for no box yet, so the wait goes on.
        if (aBox.IsInfinite()) {
            return false;
        }
        const QVector3D aMin = aWindow->property ("bndBoxMinCorner").value<QVector3D>();
        const QVector3D aMax = aWindow->property ("bndBoxMaxCorner").value<QVector3D>();
        // The window holds the corners as QVector3D, which stores floats, while the box is
        // compared in double, hence the tolerance. If the properties were not set, both corners
        // would read as zero, and the last condition refuses that.
        return std::abs (aMin.x() - aBox.MinCorner().X()) < 1e-3 && std::abs (aMin.z() - aBox.MinCorner().Z()) < 1e-3
            && std::abs (aMax.x() - aBox.MaxCorner().X()) < 1e-3 && std::abs (aMax.y() - aBox.MaxCorner().Y()) < 1e-3
            && aMax.x() > aMin.x();
    }, 60000)) << "the window holds the selection's box";
    aDoc->TreeModel()->deselectAll();
    aProperties->SetActive (false);

    aMenu->setGhostHidden (aGhosts);
    // While a task runs the window asks before it closes.
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        return !anApp->TaskManager()->hasActiveTask() && aWindow->property ("canBeClosed").toBool();
    }, 60000));
    aWindow->close();
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aWindow->isVisible(); }, 20000));
    // Destroyed by hand while the startup object it came from still exists. The document, view and
    // item pointers above must not be used after this.
    anApp.reset();
}
