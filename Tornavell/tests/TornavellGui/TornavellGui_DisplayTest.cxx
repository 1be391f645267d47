// The road from a file's structure to the view without a display: the
// representation rows of the files, the objects kept on the shape items and
// the display task's batches as the document receives them.

#include <TornavellGuiTest.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_ComputeMeshFinishedEvent.hxx>
#include <TornavellGui_ComputeMeshTask.hxx>
#include <TornavellGui_TreeViewPolyItem.hxx>
#include <TornavellGui_DesktopTreeViewModel.hxx>
#include <TornavellGui_DisplayCompletedEvent.hxx>
#include <TornavellGui_DisplayEvent.hxx>
#include <TornavellGui_DisplayTask.hxx>
#include <TornavellGui_Document.hxx>
#include <TornavellGui_Helper.hxx>
#include <TornavellGui_Notification.hxx>
#include <TornavellGui_NotificationManager.hxx>
#include <TornavellGui_NotificationsListModel.hxx>
#include <TornavellGui_RepresentationCache.hxx>
#include <TornavellGui_RepresentationManager.hxx>
#include <TornavellGui_TaskManager.hxx>
#include <TornavellGui_TreeViewFileItem.hxx>
#include <TornavellGui_TreeViewModelHelper.hxx>
#include <TornavellGui_TreeViewPartItem.hxx>
#include <TornavellGui_TreeViewPropertyProvidedItem.hxx>
#include <TornavellGui_TreeViewShapeItem.hxx>

#include <Base_UTF16String.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PartImpl.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>
#include <ModelData_RepresentationNameSelector.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_Vector.hxx>
#include <ModelAlgo_BRepMesher.hxx>
#include <ModelPrs_View3dObjectImpl.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <TornavellLib_Helper.hxx>

#include <AIS_InteractiveObject.hxx>
#include <TornavellLib_Settings.hxx>
#include <Base_ProgressStatus.hxx>
#include <ModelPrs_View3dObject.hxx>
#include <TornavellLib_Document.hxx>
#include <TornavellLib_FileData.hxx>
#include <UZBase_TreeViewModelRootItem.hxx>
#include <UZQuickOcc_BoundingBox.hxx>
#include <UZQuickOcc_View3d.hxx>

#include <AIS_Shape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>

#include <QAbstractItemModelTester>
#include <QQuickItem>
#include <QVector3D>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// Builds small models from boxes, a cylinder and empty meshes and takes them through the
// representation rows, the objects cached on tree items, the display task and the mesh task.
// DisplayTest_Spy filters the document's events, so the order of batches and of the closing event
// can be compared as a short string. Two tests let a worker thread write to the tree while the
// main thread reads it, held together by a pair of atomic flags. Results that come back as events
// appear only while the main thread handles events, which is why most checks follow a wait.
typedef std::shared_ptr<velto::ModelData_RepresentationSelector> DisplayTest_RepMode;

// Makes a B-rep of separate boxes, one body each. A body count given here is therefore also the
// number of shape items and interactive objects expected for the part.
velto::ModelData_BRepRepresentation DisplayTest_BRep (int theBodies)
{
    velto::ModelData_BRepRepresentation aRep ((velto::ModelData_BaseObject::initialized()));
    for (int anIndex = 0; anIndex < theBodies; ++anIndex) {
        // The x size grows with the index (1, 2, 3 and so on), so the bodies differ, while each
        // still has six faces and its corner at the origin. The face and position checks use both.
        aRep.Add (velto::ModelData_Body (BRepPrimAPI_MakeBox (1. + anIndex, 1., 1.).Shape(), velto::ModelData_BT_Solid));
    }
    return aRep;
}

// Makes a mesh representation; a null name leaves it unnamed, which is the case where the manager
// has to give it a name itself.
velto::ModelData_PolyRepresentation DisplayTest_Poly (const char* theName)
{
    velto::ModelData_PolyRepresentation aRep ((velto::ModelData_BaseObject::initialized()));
    // The set is initialized but holds no triangles: the rows need a representation to be there,
    // not its geometry.
    aRep.Add (velto::ModelData_IndexedTriangleSet ((velto::ModelData_BaseObject::initialized())));
    if (theName) {
        aRep.SetName (velto::Base_UTF16String (theName));
    }
    return aRep;
}

// Wraps ready-made roots as if a file had been read. The path is only a label, since the structure
// does not come from the disk.
std::shared_ptr<velto::TornavellLib_FileData> DisplayTest_File (const std::vector<velto::ModelData_SceneGraphElement>& theRoots)
{
    auto aData     = std::make_shared<velto::TornavellLib_FileData>();
    aData->myPath  = QStringLiteral ("/nowhere/model.stp");
    aData->myRoots = theRoots;
    return aData;
}

// Collects the names in row order, so one comparison checks the texts, their order and their
// number.
QStringList DisplayTest_Rows (const velto::TornavellGui_RepresentationManager& theManager)
{
    QStringList aNames;
    for (int aRow = 0; aRow < theManager.rowCount(); ++aRow) {
        aNames << theManager.data (theManager.index (aRow), velto::TornavellGui_RepresentationManager::NameRole).toString();
    }
    return aNames;
}

//! Keeps the display results the document receives, in order, and lets
//! them through.
class DisplayTest_Spy : public QObject
{
public:
    struct Batch
    {
        // Objects and items belong together by position, so the two counts have to agree in a
        // batch.
        int  myObjects;
        int  myItems;
        int  myMode;
        bool myIsFitAll;
        int  myPickable; //!< objects whose whole, face and edge picking was ready on arrival
    };

    // Sees an event before the document does, so the picking state recorded here is the one the
    // task delivered, before the document could add to it.
    bool eventFilter (QObject*, QEvent* theEvent) override
    {
        if (theEvent->type() == velto::TornavellGui_DisplayEvent::TheType) {
            // The type number checked above identifies the class, which makes the static cast
            // valid.
            const auto* anEvent = static_cast<velto::TornavellGui_DisplayEvent*> (theEvent);
            myOrder += 'b';
            int aPickable = 0;
            for (const velto::ModelPrs_View3dObject& anObject : anEvent->myObjects) {
                // A null object yields a null handle and so counts as not pickable, instead of
                // being dereferenced.
                const Handle (AIS_InteractiveObject) aKernel = anObject.IsNull() ? nullptr : anObject.Impl()->Object();
                // The selection modes of an AIS_Shape are numbered: 0 is the whole shape, 4 its
                // faces and 2 its edges. The sum grows by one only when all three are there.
                aPickable += !aKernel.IsNull() && aKernel->HasSelection (0) && aKernel->HasSelection (4) && aKernel->HasSelection (2);
            }
            myBatches.push_back ({ static_cast<int> (anEvent->myObjects.size()), anEvent->myItems.size(),
                                   anEvent->myDisplayMode, anEvent->myIsFitAll, aPickable });
            if (!anEvent->myObjects.empty()) {
                // This is the first object of the latest batch that had one, which is enough for
                // the batch of a single shape checked later.
                myLastObject = anEvent->myObjects.front();
            }
        } else if (theEvent->type() == velto::TornavellGui_DisplayCompletedEvent::TheType) {
            myOrder += 'c';
        }
        // Returning true would swallow the event, and the document would never check the items of
        // the batch.
        return false;
    }

    // One letter for each event: 'b' for a batch, 'c' for the completed display. "bbbc" reads as
    // three batches and then the end.
    std::string                  myOrder;
    std::vector<Batch>           myBatches;
    velto::ModelPrs_View3dObject myLastObject;
};

} // namespace

TEST (TornavellGui_DisplayTest, RepresentationRowsFollowTheFiles)
{
    using velto::TornavellGui_RepresentationManager;
    // The two masks share no bit (112 is 16 + 32 + 64), so a representation asked for by one is
    // not found by the other.
    const DisplayTest_RepMode aBRepMode = std::make_shared<velto::ModelData_RepresentationMaskSelector> (1);
    const DisplayTest_RepMode aPolyMode = std::make_shared<velto::ModelData_RepresentationMaskSelector> (112);

    // One B-rep part.
    velto::ModelData_Part aSolid (DisplayTest_BRep (1), velto::Base_UTF16String ("solid"));
    // Two parts with two unnamed polygonal representations each.
    velto::ModelData_Part aMesh1 ((velto::ModelData_BaseObject::initialized()));
    velto::ModelData_Part aMesh2 ((velto::ModelData_BaseObject::initialized()));
    // The four meshes give two rows, not four: unnamed meshes are matched by their position in the
    // part, so the first of each part share "Polygonal 1" and the second "Polygonal 2".
    for (velto::ModelData_Part* aPart : { &aMesh1, &aMesh2 }) {
        aPart->AddRepresentation (DisplayTest_Poly (nullptr));
        aPart->AddRepresentation (DisplayTest_Poly (nullptr));
    }
    // B-rep and a named mesh.
    velto::ModelData_Part aBoth ((velto::ModelData_BaseObject::initialized()));
    aBoth.AddRepresentation (DisplayTest_BRep (1));
    aBoth.AddRepresentation (DisplayTest_Poly ("Fine"));

    struct Case
    {
        const char*                              myName;
        std::vector<velto::ModelData_SceneGraphElement> myRoots;
        DisplayTest_RepMode                      myMode;
        QStringList                              myRows;
        // The value -1 stands for no current row; it also tells what Add has to return, which is
        // true when it set a current row.
        int                                      myCurrent;
        TornavellGui_RepresentationManager::RepresentationType myType;
        bool                                     myHasExportPoly;
    };
    // In the third case the polygons are asked for but the B-rep is still listed first, so the
    // current row is 1: the mode chooses the row and does not change the order.
    const Case THE_CASES[] = {
        { "B-rep part", { aSolid }, aBRepMode, { QStringLiteral ("BRep") }, 0, TornavellGui_RepresentationManager::BRep, false },
        { "unnamed meshes", { aMesh1, aMesh2 }, aPolyMode, { QStringLiteral ("Polygonal 1"), QStringLiteral ("Polygonal 2") }, 0,
          TornavellGui_RepresentationManager::Poly, true },
        { "both, polygons asked", { aBoth }, aPolyMode, { QStringLiteral ("BRep"), QStringLiteral ("Fine") }, 1,
          TornavellGui_RepresentationManager::Poly, true },
        { "nothing", {}, aBRepMode, {}, -1, TornavellGui_RepresentationManager::Unknown, false },
    };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        TornavellGui_RepresentationManager aManager (nullptr);
        // In fatal mode the tester aborts the program at the first breach of the item model rules,
        // for example a row added without its signals.
        QAbstractItemModelTester           aTester (&aManager, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QSignalSpy                         aChanged (&aManager, &TornavellGui_RepresentationManager::currentRepresentationChanged);
        EXPECT_EQ (aManager.Add (DisplayTest_File (aCase.myRoots), aCase.myMode), aCase.myCurrent != -1);
        // The signal comes once even for a file without representations, where the index stays -1.
        EXPECT_EQ (aChanged.count(), 1);
        EXPECT_EQ (DisplayTest_Rows (aManager), aCase.myRows);
        EXPECT_EQ (aManager.currentIndex(), aCase.myCurrent);
        EXPECT_EQ (aManager.currentRepresentationType(), aCase.myType);
        EXPECT_EQ (static_cast<bool> (aManager.ExportPolyRepresentaion()), aCase.myHasExportPoly);
        // Row 5 lies beyond the rows of each case, so the index is invalid and the answer must be
        // an invalid variant.
        EXPECT_FALSE (aManager.data (aManager.index (5), TornavellGui_RepresentationManager::NameRole).isValid());
        // Taking value (0) of an empty list gives an empty string, so a missing mesher fails the
        // comparison instead of crashing.
        EXPECT_EQ (aManager.property ("availableMeshers").toStringList().value (0), QStringLiteral ("Visualization"));
    }

    // Unnamed meshes get their names in the model, which the rows select.
    EXPECT_FALSE (aMesh2.Impl()->Representation (velto::Base_UTF16String ("VELTO_POLY_MESH 2")).IsNull());

    // A second file adds only rows not there yet; the current row stays.
    TornavellGui_RepresentationManager aManager (nullptr);
    QAbstractItemModelTester           aTester (&aManager, QAbstractItemModelTester::FailureReportingMode::Fatal);
    aManager.Add (DisplayTest_File ({ aSolid }), aBRepMode);
    // False, because a current row is there already, although polygons are asked for. "BRep" is
    // not added twice. The meshes of aMesh1 were named in the loop above, since copies of a part
    // share their data, and still show as "Polygonal 1" and "Polygonal 2".
    EXPECT_FALSE (aManager.Add (DisplayTest_File ({ aBoth, aMesh1 }), aPolyMode));
    EXPECT_EQ (DisplayTest_Rows (aManager),
               QStringList ({ QStringLiteral ("BRep"), QStringLiteral ("Fine"), QStringLiteral ("Polygonal 1"), QStringLiteral ("Polygonal 2") }));
    EXPECT_TRUE (aManager.hasBRepRepresentaion());

    // Faces and triangles of the current rep mode over a model; the B-rep
    // rows count no triangles before a display meshed them.
    velto::ModelData_Model aModel;
    // The same part is added twice on purpose: the summary counts occurrences, so one box of six
    // faces must give 12 below.
    aModel.AddRoot (aSolid);
    aModel.AddRoot (aSolid);
    aManager.UpdateRepresentationInformation (aModel);
    EXPECT_EQ (aManager.data (aManager.index (0), TornavellGui_RepresentationManager::NumOfFacesRole).toInt(), 12);
    // The value -1 marks a row without numbers, which keeps it apart from a representation that
    // really has no faces.
    EXPECT_EQ (aManager.data (aManager.index (1), TornavellGui_RepresentationManager::NumOfFacesRole).toInt(), -1);

    // Removing rows: after the current row the current stays; the current
    // row 0 keeps index 0 and asks again; the last one leaves none.
    QSignalSpy aChanged (&aManager, &TornavellGui_RepresentationManager::currentRepresentationChanged);
    QSignalSpy aRemoved (&aManager, &TornavellGui_RepresentationManager::representationRemoved);
    aManager.removeRepresentation (3);
    // There is no row 7. The call must change nothing and send no signal, which the count of
    // removed rows at the end confirms.
    aManager.removeRepresentation (7);
    EXPECT_EQ (aManager.currentIndex(), 0);
    EXPECT_EQ (aChanged.count(), 0);
    aManager.removeRepresentation (0);
    EXPECT_EQ (aManager.currentIndex(), 0);
    EXPECT_EQ (aChanged.count(), 1);
    EXPECT_EQ (DisplayTest_Rows (aManager), QStringList ({ QStringLiteral ("Fine"), QStringLiteral ("Polygonal 1") }));
    aManager.removeRepresentation (1);
    aManager.removeRepresentation (0);
    EXPECT_EQ (aManager.currentIndex(), -1);
    EXPECT_FALSE (aManager.CurrentRepresentation());
    // Five calls, four removals: rows 3, 0, 1 and 0 were there, row 7 was not.
    EXPECT_EQ (aRemoved.count(), 4);
}

TEST (TornavellGui_DisplayTest, CacheKeepsObjectsOnTheShapeItems)
{
    const DisplayTest_RepMode aBRepMode = std::make_shared<velto::ModelData_RepresentationMaskSelector> (1);
    // Selects a representation the part does not have, to show that objects saved for one mode are
    // not handed out for another.
    const DisplayTest_RepMode aFine =
        std::make_shared<velto::ModelData_RepresentationNameSelector> (velto::Base_UTF16String ("Fine"));
    velto::ModelData_Part aPart (DisplayTest_BRep (3), velto::Base_UTF16String ("three"));

    velto::TornavellGui_DesktopTreeViewModel aModel;
    QAbstractItemModelTester                 aTester (&aModel, QAbstractItemModelTester::FailureReportingMode::Fatal);
    auto* aFile     = new velto::TornavellGui_TreeViewFileItem (DisplayTest_File ({ aPart }));
    auto* aPartItem = new velto::TornavellGui_TreeViewPartItem (aPart);
    // The part goes under the file before the file enters the model, so the model meets a finished
    // branch.
    aFile->AddChild (aPartItem);
    aModel.AddItem (aFile);
    velto::TornavellGui_RepresentationCache aCache (&aModel);
    // A path leads from the root to the part; here the part is itself the root, so it has one
    // element.
    velto::TornavellGui_RepresentationCache::PathType aPath { aPart };

    // An empty list means never displayed. That differs from the list of null objects that a
    // clearing leaves further down, where the shapes are known but have to be built again.
    EXPECT_TRUE (aCache.InteractiveObjects (aBRepMode, aPath).empty()) << "never displayed";
    // A path that leads to no item of the tree gives an empty list as well, not a failure.
    EXPECT_TRUE (aCache.InteractiveObjects (aBRepMode, { velto::ModelData_Part (DisplayTest_BRep (1), velto::Base_UTF16String ("x")) }).empty());

    // Three objects for a part whose shapes were never built.
    velto::TornavellGui_RepresentationCache::ObjectList anObjects;
    // The part has three bodies, and each object belongs to one of them, so the list needs exactly
    // three entries.
    for (int anIndex = 0; anIndex < 3; ++anIndex) {
        anObjects.push_back (velto::ModelPrs_View3dObject (new AIS_Shape (BRepPrimAPI_MakeBox (1., 1., 1.).Shape())));
    }
    aCache.SaveInteractiveObjects (aBRepMode, aPath, anObjects);
    // Saved on the thread of the tree, so the shape items are there at once, with no events to
    // handle in between.
    ASSERT_EQ (aPartItem->NumberOfChildren(), 3);
    const auto aSaved = aCache.InteractiveObjects (aBRepMode, aPath);
    ASSERT_EQ (aSaved.size(), 3u);
    auto anObject = anObjects.begin();
    for (const velto::ModelPrs_View3dObject& aKept : aSaved) {
        // Identity is compared, not geometry: the three boxes are equal, so only IsSame shows that
        // the order was kept.
        EXPECT_TRUE (aKept.IsSame (*anObject++));
    }
    for (velto::UZBase_TreeViewModelItem* aChild : aPartItem->Children()) {
        // The objects are stored but no display has put them in the view yet, hence Loading rather
        // than Checked.
        EXPECT_EQ (aChild->state(), velto::UZBase_TreeViewModelItem::Loading);
    }
    EXPECT_TRUE (aCache.InteractiveObjects (aFine, aPath).empty());

    // Cleared: one null object per shape, so that they are built again.
    aCache.ClearInteractiveObjects (aBRepMode);
    const auto aCleared = aCache.InteractiveObjects (aBRepMode, aPath);
    // Clearing keeps the shape items and their number; only the objects on them go.
    ASSERT_EQ (aCleared.size(), 3u);
    for (const velto::ModelPrs_View3dObject& aKept : aCleared) {
        EXPECT_TRUE (aKept.IsNull());
    }
    // Forgetting the rep mode takes its shapes away, rows first.
    QPointer<velto::UZBase_TreeViewModelItem> aShape (aPartItem->GetChild (0));
    aCache.RemoveRepresentation (aBRepMode);
    EXPECT_TRUE (aPartItem->GetSavedChildren (aBRepMode).isEmpty());
    EXPECT_EQ (aPartItem->NumberOfChildren(), 0);
    // The row count is asked of the model as well as of the item, since a view would keep dead
    // rows if the two differed.
    EXPECT_EQ (aModel.rowCount (aModel.GetModelIndex (aPartItem)), 0);
    // A QPointer turns null when its object is destroyed, so this shows that the shape item was
    // deleted and not merely detached.
    EXPECT_TRUE (aShape.isNull());
    EXPECT_TRUE (aCache.InteractiveObjects (aBRepMode, aPath).empty());
}

TEST (TornavellGui_DisplayTest, ShapesBuiltByADisplayWorkerAreShownOnTheGuiThread)
{
    // Parts whose shapes were never built get them from a display worker
    // while this thread walks the tree, as the document and the body filter
    // do at any time. One body each: a part's first shape is the one whose
    // arrival a walk can meet.
    const DisplayTest_RepMode aBRepMode = std::make_shared<velto::ModelData_RepresentationMaskSelector> (1);
    // Many parts make the saving last long enough for the walks of this thread to run alongside
    // it.
    const int                 THE_PARTS = 200;
    std::vector<velto::ModelData_SceneGraphElement> aRoots;
    for (int anIndex = 0; anIndex < THE_PARTS; ++anIndex) {
        aRoots.push_back (velto::ModelData_Part (DisplayTest_BRep (1), velto::Base_UTF16String ("part")));
    }
    velto::TornavellGui_DesktopTreeViewModel aModel;
    QAbstractItemModelTester                 aTester (&aModel, QAbstractItemModelTester::FailureReportingMode::Fatal);
    auto* aFile = new velto::TornavellGui_TreeViewFileItem (DisplayTest_File (aRoots));
    std::vector<velto::TornavellGui_TreeViewPartItem*> aParts;
    for (const velto::ModelData_SceneGraphElement& aRoot : aRoots) {
        aParts.push_back (new velto::TornavellGui_TreeViewPartItem (aRoot));
        aFile->AddChild (aParts.back());
    }
    aModel.AddItem (aFile);
    velto::TornavellGui_RepresentationCache aCache (&aModel);
    // The objects are built ahead, so the worker does nothing but save them, which keeps the
    // writes close together.
    std::vector<velto::TornavellGui_RepresentationCache::ObjectList> anObjects (aRoots.size());
    for (velto::TornavellGui_RepresentationCache::ObjectList& aList : anObjects) {
        aList.push_back (velto::ModelPrs_View3dObject (new AIS_Shape (BRepPrimAPI_MakeBox (1., 1., 1.).Shape())));
    }

    // This flag holds the worker back until the walking starts, and isSaved ends the walking after
    // the last save. Together they make the two threads overlap.
    std::atomic<bool> isWalking (false);
    std::atomic<bool> isSaved (false);
    std::thread       aWorker ([&]() {
        while (!isWalking) {
            std::this_thread::yield();
        }
        for (size_t anIndex = 0; anIndex < aRoots.size(); ++anIndex) {
            aCache.SaveInteractiveObjects (aBRepMode, { aRoots[anIndex] }, anObjects[anIndex]);
        }
        isSaved = true;
    });
    size_t aVisited = 0;
    // The walk runs at least once even if the worker is quick. Events are not handled inside the
    // loop, so the hand-over cannot happen here.
    do {
        isWalking = true;
        velto::TornavellGui_TreeViewModelHelper::ForEachShapeItem (
            aFile, [&aVisited] (velto::TornavellGui_TreeViewShapeItem*) { ++aVisited; });
    } while (!isSaved);
    aWorker.join();

    // The worker kept the shapes on their parts; the parts show them only
    // once this thread has run the hand-over.
    for (velto::TornavellGui_TreeViewPartItem* aPart : aParts) {
        // The join does not run events, so the shapes are saved but not yet children of their
        // part.
        EXPECT_EQ (aPart->NumberOfChildren(), 0);
        const velto::ListOfTreeViewModelItems aSaved = aPart->GetSavedChildren (aBRepMode);
        ASSERT_EQ (aSaved.size(), 1);
        for (velto::UZBase_TreeViewModelItem* aShape : aSaved) {
            // The items were made on the worker. A QObject can take a parent only from its own
            // thread, so they must have been moved to the thread of the part before the hand-over.
            EXPECT_EQ (aShape->thread(), aPart->thread());
        }
    }
    // No walk met a shape, not even a half-added one, because the worker left the visible tree
    // alone.
    EXPECT_EQ (aVisited, 0u);
    // A second display of a part whose shapes wait for the hand-over builds
    // no more of them.
    std::thread ([&]() { aCache.SaveInteractiveObjects (aBRepMode, { aRoots.front() }, anObjects.front()); }).join();
    // Still one: the second save found the waiting shape and did not make another for the same
    // body.
    EXPECT_EQ (aParts.front()->GetSavedChildren (aBRepMode).size(), 1);
    // Waiting handles the posted hand-overs. The check covers all parts, since each may arrive in
    // its own event.
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        for (velto::TornavellGui_TreeViewPartItem* aPart : aParts) {
            if (aPart->NumberOfChildren() != 1) {
                return false;
            }
        }
        return true;
    }));
    for (size_t aPart = 0; aPart < aParts.size(); ++aPart) {
        EXPECT_EQ (aParts[aPart]->state(), velto::UZBase_TreeViewModelItem::Loading);
        int anIndex = 0;
        for (const velto::ModelPrs_View3dObject& anObject : anObjects[aPart]) {
            auto* aShape = static_cast<velto::TornavellGui_TreeViewShapeItem*> (aParts[aPart]->GetChild (anIndex++));
            EXPECT_EQ (aShape->state(), velto::UZBase_TreeViewModelItem::Loading);
            // All the boxes are equal in shape, so identity is what proves that each part got its
            // own object and not that of a neighbour.
            EXPECT_TRUE (aShape->GetAISInteractiveObject().IsSame (anObject));
        }
    }
    // The state of the file is worked out from its children, so it must have followed the parts
    // once the shapes arrived.
    EXPECT_EQ (aFile->state(), velto::UZBase_TreeViewModelItem::Loading);

    // Nor does one of a part that shows them.
    aCache.SaveInteractiveObjects (aBRepMode, { aRoots.front() }, anObjects.front());
    EXPECT_EQ (aParts.front()->GetSavedChildren (aBRepMode).size(), 1);
    EXPECT_EQ (aParts.front()->NumberOfChildren(), 1);
}

TEST (TornavellGui_DisplayTest, PartRecordsMadeByADisplayWorkerAreReadSafely)
{
    // A display marks every part of its items computed, making the part's
    // record of the rep mode when there is none, while the GUI thread reads
    // the part's records for the boxes of its parents.
    velto::ModelData_Part aPart (DisplayTest_BRep (1), velto::Base_UTF16String ("part"));
    auto* aFile     = new velto::TornavellGui_TreeViewFileItem (DisplayTest_File ({ aPart }));
    auto* aPartItem = new velto::TornavellGui_TreeViewPartItem (aPart);
    aFile->AddChild (aPartItem);
    velto::TornavellGui_DesktopTreeViewModel aModel;
    aModel.AddItem (aFile);
    // Each name is a new mode for the part, so each adds a record. The store of records keeps
    // growing while the other thread looks things up in it.
    std::vector<DisplayTest_RepMode> aModes;
    for (int anIndex = 0; anIndex < 200; ++anIndex) {
        aModes.push_back (std::make_shared<velto::ModelData_RepresentationNameSelector> (
            velto::Base_UTF16String (std::to_string (anIndex).c_str())));
    }

    std::atomic<bool> isReading (false);
    std::atomic<bool> isMarked (false);
    std::thread       aWorker ([&]() {
        while (!isReading) {
            std::this_thread::yield();
        }
        for (const DisplayTest_RepMode& aMode : aModes) {
            // Marks the mode as computed though nothing was built, which makes the record without
            // adding any shape.
            aPartItem->AISComputationFinished (aMode);
        }
        isMarked = true;
    });
    size_t aFinished = 0;
    do {
        // Lets the worker begin only when a pass of reads is about to run; the loop then goes on
        // until the last mark is set.
        isReading = true;
        for (const DisplayTest_RepMode& aMode : aModes) {
            // With no shapes there is no box to give, so the answer is infinite before the record
            // exists and after it as well.
            EXPECT_TRUE (aPartItem->BndBox (aMode).IsInfinite());
            if (aPartItem->GetAISComputingState (aMode) == velto::TornavellGui_TreeViewPartItem::ComputationFinished) {
                ++aFinished;
            }
        }
    } while (!isMarked);
    aWorker.join();

    // One record for each mode: reading a mode that was not yet marked must not leave a second
    // record behind.
    EXPECT_EQ (aPartItem->NumberOfSavedChildrenSet(), aModes.size());
    for (const DisplayTest_RepMode& aMode : aModes) {
        EXPECT_EQ (aPartItem->GetAISComputingState (aMode), velto::TornavellGui_TreeViewPartItem::ComputationFinished);
        EXPECT_TRUE (aPartItem->GetSavedChildren (aMode).isEmpty());
    }
    // The parent takes the boxes the worker announced, on this thread.
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aFile->NumberOfRepModes() == aModes.size(); }));
}

TEST (TornavellGui_DisplayTest, DisplayTaskPostsOneBatchPerPartThenTheEnd)
{
    TornavellGuiTest::ResetUser();
    velto::TornavellGui_Application anApp (96, 3);
    anApp.OnFileNew();
    velto::TornavellGui_Document* aDoc = anApp.ActiveGuiDocument();
    ASSERT_NE (aDoc, nullptr);
    DisplayTest_Spy aSpy;
    // Installed before the file is added, or the first batch could pass unseen.
    aDoc->installEventFilter (&aSpy);

    // Without any representation, checking an item only checks it.
    velto::UZBase_TreeViewModelItem aLoose;
    aDoc->DisplayTreeItem (&aLoose, false);
    EXPECT_EQ (aLoose.state(), velto::UZBase_TreeViewModelItem::Checked);
    // No task may be queued: with nothing to display, the state is set directly.
    EXPECT_EQ (anApp.TaskManager()->NumOfTasks(), 0u);

    // An assembly with a two-body part placed twice and a one-body part.
    velto::ModelData_Part     aTwo (DisplayTest_BRep (2), velto::Base_UTF16String ("two"));
    velto::ModelData_Part     aOne (DisplayTest_BRep (1), velto::Base_UTF16String ("one"));
    velto::ModelData_Assembly anAssembly (velto::Base_UTF16String ("top"));
    // Both placements use the same part, so they share its B-rep, but each has its own item in the
    // tree and gets its own batch.
    anAssembly.AddInstance (aTwo, velto::ModelData_Transformation(), velto::Base_UTF16String ("a"));
    anAssembly.AddInstance (aTwo, velto::ModelData_Transformation (velto::ModelData_Vector (10., 0., 0.)), velto::Base_UTF16String ("b"));
    anAssembly.AddInstance (aOne, velto::ModelData_Transformation(), velto::Base_UTF16String ("c"));
    // A part without the B-rep shown cannot be displayed: it ends unchecked,
    // with one warning.
    velto::ModelData_Part aMeshOnly ((velto::ModelData_BaseObject::initialized()));
    aMeshOnly.AddRepresentation (DisplayTest_Poly ("Fine"));
    anAssembly.AddInstance (aMeshOnly, velto::ModelData_Transformation(), velto::Base_UTF16String ("d"));
    // The root goes into the model as well as into the file data below: the model holds the
    // structure, while AddFile makes the tree item and starts the display.
    aDoc->LibDocument()->myModel.AddRoot (anAssembly);
    aDoc->AddFile (DisplayTest_File ({ anAssembly }), 1);

    velto::UZBase_TreeViewModelItem* aFile = aDoc->TreeModel()->RootItem()->GetChild (0);
    ASSERT_NE (aFile, nullptr);
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aSpy.myOrder.find ('c') != std::string::npos; }));
    // Four parts are placed but only three batches come, as the part with nothing but a mesh has
    // nothing to show in the B-rep mode.
    EXPECT_EQ (aSpy.myOrder, "bbbc") << "one batch per part occurrence, then the end";
    EXPECT_EQ (aDoc->DisplayMode(), 2);
    EXPECT_TRUE (aSpy.myBatches.front().myIsFitAll) << "the first batch after an import fits the view";
    int aBodies = 0;
    for (const DisplayTest_Spy::Batch& aBatch : aSpy.myBatches) {
        EXPECT_EQ (aBatch.myObjects, aBatch.myItems);
        EXPECT_EQ (aBatch.myPickable, aBatch.myObjects) << "the task computes the picking, not the GUI thread";
        // A document's first B-rep shows in shading with boundaries.
        EXPECT_EQ (aBatch.myMode, 2);
        aBodies += aBatch.myObjects;
    }
    // Two bodies in each of the two placements and one in the last part: 2 + 2 + 1.
    EXPECT_EQ (aBodies, 5);
    velto::UZBase_TreeViewModelItem* anAssemblyItem = aFile->GetChild (0);
    ASSERT_NE (anAssemblyItem, nullptr);
    ASSERT_EQ (anAssemblyItem->NumberOfChildren(), 4);
    EXPECT_EQ (anAssemblyItem->GetChild (3)->state(), velto::UZBase_TreeViewModelItem::Unchecked);
    EXPECT_EQ (anAssemblyItem->GetChild (0)->state(), velto::UZBase_TreeViewModelItem::Checked);
    // Three children are checked and the one that could not be shown is not, so the parent is
    // neither checked nor unchecked.
    EXPECT_EQ (aFile->state(), velto::UZBase_TreeViewModelItem::PartiallyChecked);
    int aWarnings = 0;
    velto::TornavellGui_NotificationsListModel* aNotes = anApp.NotificationManager()->StaticList();
    for (int aRow = 0; aRow < aNotes->rowCount(); ++aRow) {
        if (aNotes->Notification (aRow)->shortDescription() == QStringLiteral ("One or more parts could not be imported.")) {
            ++aWarnings;
            EXPECT_EQ (aNotes->Notification (aRow)->level(), velto::TornavellGui_Notification::Warning);
        }
    }
    EXPECT_EQ (aWarnings, 1);
    std::vector<velto::TornavellGui_TreeViewShapeItem*> aShapes;
    velto::TornavellGui_TreeViewModelHelper::ForEachShapeItem (aFile, [&aShapes] (velto::TornavellGui_TreeViewShapeItem* theShape) {
        aShapes.push_back (theShape);
    });
    // The walk follows the tree, so 0 and 1 are the bodies of the first placement, 2 and 3 those
    // of the second, and 4 is the single box. The indices used below rely on this order.
    ASSERT_EQ (aShapes.size(), 5u);
    for (velto::TornavellGui_TreeViewShapeItem* aShape : aShapes) {
        EXPECT_FALSE (aShape->GetAISInteractiveObject().IsNull());
        EXPECT_FALSE (aShape->BndBox (aDoc->RepresentationManager()->CurrentRepresentation()).IsInfinite());
    }
    // The second placement's boxes are moved with it (boxes keep a margin of
    // the meshing tolerance).
    EXPECT_NEAR (aShapes.at (2)->BndBox (aDoc->RepresentationManager()->CurrentRepresentation()).MinCorner().X(), 10., 1e-2);
    EXPECT_NEAR (aShapes.at (0)->BndBox (aDoc->RepresentationManager()->CurrentRepresentation()).MinCorner().X(), 0., 1e-2);

    // One shape item: one batch with the object at its place in its part,
    // built no more.
    aSpy.myOrder.clear();
    aSpy.myBatches.clear();
    // Kept before the redisplay, to be compared by identity with what the new batch brings.
    const velto::ModelPrs_View3dObject aSecond = aShapes.at (1)->GetAISInteractiveObject();
    aDoc->DisplayTreeItem (aShapes.at (1), false);
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aSpy.myOrder.find ('c') != std::string::npos; }));
    EXPECT_EQ (aSpy.myOrder, "bc");
    ASSERT_EQ (aSpy.myBatches.size(), 1u);
    EXPECT_EQ (aSpy.myBatches.front().myObjects, 1);
    // Only a display after an import fits the view; showing one body again must not move the
    // camera.
    EXPECT_FALSE (aSpy.myBatches.front().myIsFitAll);
    EXPECT_TRUE (aSpy.myLastObject.IsSame (aSecond));

    // A batch built for another display mode is dropped; one for the shown
    // mode checks its items.
    aShapes.at (1)->setState (velto::UZBase_TreeViewModelItem::Unchecked, true);
    const std::vector<velto::ModelPrs_View3dObject, velto::Base_Allocator<velto::ModelPrs_View3dObject>> aBatch { aSecond };
    const auto aMode = aDoc->RepresentationManager()->CurrentRepresentation();
    // Mode 0 is not the shown one, which is 2 at this point, so this stands for a batch that was
    // overtaken by a change of mode.
    velto::TornavellGui_DisplayEvent aStale (aBatch, { aShapes.at (1) }, aMode, 0, false);
    // Sent rather than posted, so the document has handled it when the call returns and the state
    // can be read on the next line.
    QCoreApplication::sendEvent (aDoc, &aStale);
    EXPECT_EQ (aShapes.at (1)->state(), velto::UZBase_TreeViewModelItem::Unchecked);
    velto::TornavellGui_DisplayEvent aFresh (aBatch, { aShapes.at (1) }, aMode, aDoc->DisplayMode(), false);
    QCoreApplication::sendEvent (aDoc, &aFresh);
    EXPECT_EQ (aShapes.at (1)->state(), velto::UZBase_TreeViewModelItem::Checked);

    // Display-mode actions redisplay what is shown in the new mode; the same
    // mode again queues nothing.
    const std::pair<int, int> THE_ACTIONS[] = { { 0xE270, 0 }, { 0xE272, 2 }, { 0xE273, 4 }, { 0xE271, 1 } };
    for (const auto& anAction : THE_ACTIONS) {
        aSpy.myOrder.clear();
        aSpy.myBatches.clear();
        EXPECT_TRUE (aDoc->OnAction (anAction.first));
        ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aSpy.myOrder.find ('c') != std::string::npos; }));
        ASSERT_FALSE (aSpy.myBatches.empty());
        EXPECT_EQ (aSpy.myBatches.front().myMode, anAction.second) << std::hex << anAction.first;
    }
    aSpy.myOrder.clear();
    // Mode 1 was the last one set by the loop, so this asks for what is shown already.
    aDoc->OnAction (0xE271);
    // The wait handles events, so a batch queued by mistake would reach the spy in this time.
    QTest::qWait (50);
    EXPECT_EQ (aSpy.myOrder, "");

    // A task cancelled before it starts posts nothing.
    auto aTask = std::make_shared<velto::TornavellGui_DisplayTask> (aDoc, aFile, aDoc->RepresentationManager()->CurrentRepresentation(), 1, false);
    aTask->Cancel();
    // Run is called directly on this thread, which makes sure that the cancellation comes first;
    // through the manager the task could have started already.
    aTask->Run();
    QTest::qWait (50);
    EXPECT_EQ (aSpy.myOrder, "");
    aDoc->removeEventFilter (&aSpy);
}

TEST (TornavellGui_DisplayTest, ComputedRepresentationsAreMeshedShownAndRemoved)
{
    TornavellGuiTest::ResetUser();
    // Needed for the second mesher in the list; without the plug-ins only the built-in one can be
    // counted on.
    TornavellGuiTest::LoadTestPlugins();
    velto::TornavellGui_Application anApp (96, 3);
    anApp.OnFileNew();
    velto::TornavellGui_Document* aDoc = anApp.ActiveGuiDocument();
    ASSERT_NE (aDoc, nullptr);
    velto::TornavellGui_RepresentationManager* aReps = aDoc->RepresentationManager();
    QAbstractItemModelTester aTester (aReps, QAbstractItemModelTester::FailureReportingMode::Fatal);

    // A part of two bodies placed twice, a box and a cylinder.
    velto::ModelData_Part aTwo (DisplayTest_BRep (2), velto::Base_UTF16String ("two"));
    velto::ModelData_Part aOne (DisplayTest_BRep (1), velto::Base_UTF16String ("one"));
    velto::ModelData_BRepRepresentation aRound ((velto::ModelData_BaseObject::initialized()));
    // A round body, whose number of triangles depends on the mesher's parameters; a box could give
    // the same count with quite different ones.
    aRound.Add (velto::ModelData_Body (BRepPrimAPI_MakeCylinder (3., 7.).Shape(), velto::ModelData_BT_Solid));
    velto::ModelData_Part     aCylinder (aRound, velto::Base_UTF16String ("round"));
    velto::ModelData_Assembly anAssembly (velto::Base_UTF16String ("top"));
    anAssembly.AddInstance (aTwo, velto::ModelData_Transformation(), velto::Base_UTF16String ("a"));
    anAssembly.AddInstance (aTwo, velto::ModelData_Transformation (velto::ModelData_Vector (10., 0., 0.)), velto::Base_UTF16String ("b"));
    anAssembly.AddInstance (aOne, velto::ModelData_Transformation(), velto::Base_UTF16String ("c"));
    anAssembly.AddInstance (aCylinder, velto::ModelData_Transformation(), velto::Base_UTF16String ("d"));
    aDoc->LibDocument()->myModel.AddRoot (anAssembly);
    // Counts the ends of displays, while the next counter counts the ends of meshing. Both are in
    // place before the file is added.
    TornavellGuiTest::EventCounter aDisplays (velto::TornavellGui_DisplayCompletedEvent::TheType);
    TornavellGuiTest::EventCounter aMeshed (velto::TornavellGui_ComputeMeshFinishedEvent::TheType);
    aDoc->installEventFilter (&aDisplays);
    aDoc->installEventFilter (&aMeshed);
    aDoc->AddFile (DisplayTest_File ({ anAssembly }), 1);
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aDisplays.myCount > 0; }));
    EXPECT_FALSE (aDoc->IsModified());
    // New rows go to the end, so this count is also the index of the row added next, and it is
    // used as such below.
    const int aRowsBefore = aReps->rowCount();

    // The built-in mesher: a new current row, every shown part meshed once
    // per distinct B-rep and shown in the new representation.
    const QStringList aMeshers = aReps->property ("availableMeshers").toStringList();
    ASSERT_GE (aMeshers.size(), 2) << "Visualization and the test plug-in's mesher";
    EXPECT_EQ (aMeshers.front(), QStringLiteral ("Visualization"));
    // The argument is an index into the list of meshers, not a row of the representations.
    aReps->addRepresentation (0);
    ASSERT_EQ (aReps->rowCount(), aRowsBefore + 1);
    // The name on the row is also the name of the representation in the model, by which the
    // triangles are looked up later.
    const QString aName = aReps->data (aReps->index (aRowsBefore), velto::TornavellGui_RepresentationManager::NameRole).toString();
    EXPECT_TRUE (aName.startsWith (QStringLiteral ("Polygonal "))) << aName.toStdString();
    EXPECT_TRUE (aName.endsWith (QStringLiteral (" [Visualization]"))) << aName.toStdString();
    EXPECT_EQ (aReps->currentIndex(), aRowsBefore);
    EXPECT_TRUE (aDoc->IsModified()) << "a computed representation changes the document";
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aMeshed.myCount == 1; }, 60000));
    // The reference is meshed here with the same settings, so the expected number follows the
    // settings and is not written down.
    const velto::ModelAlgo_BRepMesher aDirect (velto::TornavellLib_Settings::Instance()->VisualisationMesherParams());
    int                               aDirectTriangles = 0;
    // The summary counts every placement: the part placed twice twice.
    for (const velto::ModelData_Part& aPart : { aTwo, aTwo, aOne, aCylinder }) {
        velto::ModelData_PolyRepresentation aPoly ((velto::ModelData_BaseObject::initialized()));
        const velto::ModelData_BodyList& aBodies = aPart.BRepRepresentation().Get();
        for (size_t aBody = 0; aBody < aBodies.Size(); ++aBody) {
            // Meshed body by body, with the B-rep that owns the body passed along.
            aPoly.Add (aDirect.Compute (aBodies.Element (aBody), aPart.BRepRepresentation()));
        }
        aDirectTriangles += velto::TornavellLib_Helper::GetNumOfTriangles (aPoly);
    }
    // Guards the comparison that follows: with no mesh on either side, 0 would equal 0 and prove
    // nothing.
    EXPECT_GT (aDirectTriangles, 0);
    EXPECT_EQ (velto::TornavellLib_Helper::GetNumOfTriangles (aDoc->LibDocument()->myModel, aName), aDirectTriangles)
        << "the meshes of every placement";
    // Every part ends shown with objects of the new representation.
    std::vector<velto::TornavellGui_TreeViewPartItem*> aParts;
    // Held in a std::function because the lambda has to call itself. It stops at the parts, as
    // what lies below them changes with the representation.
    std::function<void (velto::UZBase_TreeViewModelItem*)> aWalk = [&] (velto::UZBase_TreeViewModelItem* theItem) {
        // The type number is compared first, which makes the static cast below it valid.
        if (theItem->TypeId() == velto::TornavellGui_TreeViewPartItem::GetTypeId()) {
            aParts.push_back (static_cast<velto::TornavellGui_TreeViewPartItem*> (theItem));
            return;
        }
        for (velto::UZBase_TreeViewModelItem* aChild : theItem->Children()) {
            aWalk (aChild);
        }
    };
    aWalk (aDoc->TreeModel()->RootItem());
    ASSERT_EQ (aParts.size(), 4u);
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        for (velto::TornavellGui_TreeViewPartItem* aPart : aParts) {
            // The children are counted too, since a part without any would pass the loop below
            // with nothing checked.
            if (aPart->state() != velto::UZBase_TreeViewModelItem::Checked || aPart->NumberOfChildren() == 0) {
                return false;
            }
            for (velto::UZBase_TreeViewModelItem* aChild : aPart->Children()) {
                // The cast gives null for the shape items of the B-rep, so a part that has not
                // switched to its mesh keeps the wait going.
                auto* aPoly = qobject_cast<velto::TornavellGui_TreeViewPolyItem*> (aChild);
                if (!aPoly || aPoly->GetAISInteractiveObject().IsNull()) {
                    return false;
                }
            }
        }
        return true;
    }, 60000)) << "the parts show their meshes";

    // Cancelled midway: the parts meshed before keep their representation,
    // the others get none.
    {
        velto::ModelAlgo_BRepMesher aMesher (velto::TornavellLib_Settings::Instance()->VisualisationMesherParams());
        velto::TornavellGui_ComputeMeshTask aTask (aDoc, aMesher, QStringLiteral ("Visualization"), QStringLiteral ("Halfway"));
        // The list holds placements, so the part placed twice is in it twice, though only three
        // different B-reps are to be meshed.
        ASSERT_EQ (aTask.Parts().size(), 4u);
        // Cancelled as soon as one part has the new representation.
        struct Canceller : public velto::Base_ProgressStatus::CancellationChecker
        {
            // Asked by the running task; it answers from the model itself, so the cancellation
            // falls just after the first finished part, however fast the machine is.
            bool operator()() const override
            {
                for (const velto::ModelData_PolyRepresentation& aPoly : velto::TornavellLib_Helper::CollectPolyRepresentations (myModel)) {
                    if (velto::TornavellGui_Helper::ToQString (aPoly.Name()) == QStringLiteral ("Halfway")) {
                        return true;
                    }
                }
                return false;
            }
            // A copy that shares its data with the document's model, so representations added by
            // the task are seen through it.
            velto::ModelData_Model myModel;
        } aCanceller;
        aCanceller.myModel = aDoc->LibDocument()->myModel;
        aTask.ProgressStatus().SetCancellationChecker (aCanceller);
        // Run on this thread, so the task is over, cancelled or not, when the model is examined.
        aTask.Run();
        // The checker is a local object, so it is taken off before it goes out of scope.
        aTask.ProgressStatus().RemoveCancellationChecker();
        const auto aPolys = velto::TornavellLib_Helper::CollectPolyRepresentations (aDoc->LibDocument()->myModel);
        // A set of the underlying objects, because the part placed twice would otherwise report
        // its one mesh twice.
        std::set<const void*> aHalfway;
        for (const velto::ModelData_PolyRepresentation& aPoly : aPolys) {
            if (velto::TornavellGui_Helper::ToQString (aPoly.Name()) == QStringLiteral ("Halfway")) {
                aHalfway.insert (aPoly.Impl());
            }
        }
        EXPECT_GE (aHalfway.size(), 1u) << "the first part was done before the cancel";
        // There are three different parts, so fewer than three meshes means that at least one was
        // left out.
        EXPECT_LT (aHalfway.size(), 3u) << "the parts after the cancel were left";
        // A cancelled task reports its end too; without that event the document would not learn
        // that the meshing is over.
        EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aMeshed.myCount == 2; }));
        bool isCancelNoted = false;
        velto::TornavellGui_NotificationsListModel* aNotes = anApp.NotificationManager()->StaticList();
        EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
            for (int aRow = 0; aRow < aNotes->rowCount(); ++aRow) {
                isCancelNoted = isCancelNoted || aNotes->Notification (aRow)->shortDescription() == QStringLiteral ("Mesh generation canceled.");
            }
            return isCancelNoted;
        }));
    }

    // Removed: the row and the representation in the model go.
    aReps->removeRepresentation (aRowsBefore);
    EXPECT_EQ (aReps->rowCount(), aRowsBefore);
    // The name now selects nothing in the model, so the count drops to zero.
    EXPECT_EQ (velto::TornavellLib_Helper::GetNumOfTriangles (aDoc->LibDocument()->myModel, aName), 0);

    // A mesher plug-in: its name on the row.
    aReps->addRepresentation (1);
    // The removed row was the last one, so the new row takes the same index again.
    ASSERT_EQ (aReps->rowCount(), aRowsBefore + 1);
    EXPECT_TRUE (aReps->data (aReps->index (aRowsBefore), velto::TornavellGui_RepresentationManager::NameRole)
                     .toString()
                     .endsWith (QStringLiteral (" [") + aMeshers.at (1) + QLatin1Char (']')));
    // The third end of meshing: the built-in mesher, the cancelled task and now the plug-in.
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aMeshed.myCount == 3; }, 60000));
    // An index outside the list adds nothing.
    aReps->addRepresentation (aMeshers.size());
    // The size of the list is the first index past its end, so the row count stays as it was.
    EXPECT_EQ (aReps->rowCount(), aRowsBefore + 1);
    aDoc->removeEventFilter (&aDisplays);
    aDoc->removeEventFilter (&aMeshed);
}

TEST (TornavellGui_DisplayTest, SectioningBoxFollowsTheShownModel)
{
    TornavellGuiTest::ResetUser();
    velto::TornavellGui_Application anApp (96, 3);
    QQuickItem                       aRoot;
    auto*                            aView = new velto::UZQuickOcc_View3d (&aRoot);
    // The document is given only the root item, so the name is set before the document is made,
    // for the view to be found by it.
    aView->setObjectName (QStringLiteral ("view3d"));
    // Declared after the application and the root item, so it is destroyed before both of them,
    // while the view it uses still exists.
    std::unique_ptr<velto::TornavellGui_Document> aDoc (new velto::TornavellGui_Document (&anApp, &aRoot));
    velto::ModelData_BRepRepresentation aRep ((velto::ModelData_BaseObject::initialized()));
    aRep.Add (velto::ModelData_Body (BRepPrimAPI_MakeBox (100., 50., 20.).Shape(), velto::ModelData_BT_Solid));
    velto::ModelData_Part aPart (aRep, velto::Base_UTF16String ("block"));
    aDoc->LibDocument()->myModel.AddRoot (aPart);
    TornavellGuiTest::EventCounter aDisplays (velto::TornavellGui_DisplayCompletedEvent::TheType);
    aDoc->installEventFilter (&aDisplays);
    aDoc->AddFile (DisplayTest_File ({ aPart }), 1);
    // The box is set from what is shown, so the display has to end before the corners are read.
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aDisplays.myCount > 0; }));
    aDoc->removeEventFilter (&aDisplays);
    // 5 % more on every side of the shown box (which keeps a margin of the
    // meshing tolerance around the 100 x 50 x 20 block).
    auto* aFile = dynamic_cast<velto::TornavellGui_TreeViewPropertyProvidedItem*> (aDoc->TreeModel()->RootItem()->GetChild (0));
    ASSERT_TRUE (aFile);
    const velto::ModelData_Box aShown = aFile->BndBox (aDoc->RepresentationManager()->CurrentRepresentation());
    // A loose check that the box is finite and belongs to the block; the margin of the mesh is
    // well within 1.
    EXPECT_NEAR (aShown.MaxCorner().X() - aShown.MinCorner().X(), 100., 1.);
    const QVector3D aMin = aView->bndBox()->minCorner();
    const QVector3D aMax = aView->bndBox()->maxCorner();
    // For the block this is about 5 in x, 2.5 in y and 1 in z, so the sectioning box runs in x
    // from about -5 to 105.
    const double    aDX  = (aShown.MaxCorner().X() - aShown.MinCorner().X()) * 0.05;
    const double    aDY  = (aShown.MaxCorner().Y() - aShown.MinCorner().Y()) * 0.05;
    const double    aDZ  = (aShown.MaxCorner().Z() - aShown.MinCorner().Z()) * 0.05;
    // QVector3D stores floats while the model box has doubles, hence a tolerance instead of
    // equality.
    EXPECT_NEAR (aMin.x(), aShown.MinCorner().X() - aDX, 1e-4);
    EXPECT_NEAR (aMin.y(), aShown.MinCorner().Y() - aDY, 1e-4);
    EXPECT_NEAR (aMin.z(), aShown.MinCorner().Z() - aDZ, 1e-4);
    EXPECT_NEAR (aMax.x(), aShown.MaxCorner().X() + aDX, 1e-4);
    EXPECT_NEAR (aMax.y(), aShown.MaxCorner().Y() + aDY, 1e-4);
    EXPECT_NEAR (aMax.z(), aShown.MaxCorner().Z() + aDZ, 1e-4);
    // A box of another representation changes nothing.
    aView->bndBox()->reset();
    // This mask is not that of the current representation, so the call must return without
    // touching the box.
    aDoc->UpdateCuttingBndBox (std::make_shared<velto::ModelData_RepresentationMaskSelector> (2));
    // The corner is still the zero vector left by the reset, so nothing was written.
    EXPECT_EQ (aView->bndBox()->maxCorner(), QVector3D());
    aDoc->UpdateCuttingBndBox (aDoc->RepresentationManager()->CurrentRepresentation());
    // With the shown representation the same call fills the box again, so it was the mode that
    // held it back before.
    EXPECT_NEAR (aView->bndBox()->maxCorner().x(), aShown.MaxCorner().X() + aDX, 1e-4);
}
