// The PMI tab: its items, the roots of the elements with PMI, their lazy
// reading and display on a real STEP file against the kernel's own reading,
// and the saved views.

#include <TornavellGuiTest.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_DisplayCompletedEvent.hxx>
#include <TornavellGui_Document.hxx>
#include <TornavellGui_Helper.hxx>
#include <TornavellGui_PMIModelViewListView.hxx>
#include <TornavellGui_PMITreeViewModel.hxx>
#include <TornavellGui_TreeViewModelObjectItem.hxx>
#include <TornavellGui_TreeViewPMICategoryItem.hxx>
#include <TornavellGui_TreeViewPMIGraphicalItem.hxx>
#include <TornavellGui_TreeViewPMIModelObjectItem.hxx>

#include <Base_ProgressStatus.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PMIData.hxx>
#include <ModelData_PMISavedView.hxx>
#include <ModelData_PMITable.hxx>
#include <TornavellLib_Document.hxx>
#include <TornavellLib_FileData.hxx>
#include <UZBase_TreeViewModel.hxx>
#include <UZBase_TreeViewModelRootItem.hxx>
#include <UZQuickOcc_View3d.hxx>

#include <IFSelect_ReturnStatus.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DimTolTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>

#include <QAbstractItemModelTester>
#include <QFileInfo>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <memory>

namespace {

using velto::TornavellGui_PMITreeViewModel;
using velto::TornavellGui_TreeViewPMIGraphicalItem;
using velto::TornavellGui_TreeViewPMIModelObjectItem;
using velto::UZBase_TreeViewModelItem;

//! A document over a root item holding a (not rendered) view item.
struct PMITest_Doc
{
    // Order matters here. The user state is reset before the application object is created, and
    // the named view already stands under the root item when the document is built over that root.
    // The model tester comes last, as it needs the document's PMI model.
    PMITest_Doc()
    {
        TornavellGuiTest::ResetUser();
        myApp.reset (new velto::TornavellGui_Application (96, 3));
        auto* aView = new velto::UZQuickOcc_View3d (&myRoot);
        aView->setObjectName (QStringLiteral ("view3d"));
        myDoc   = new velto::TornavellGui_Document (myApp.get(), &myRoot);
        myModel = myDoc->PMITreeModel();
        myTester.reset (new QAbstractItemModelTester (myModel, QAbstractItemModelTester::FailureReportingMode::Fatal));
    }
    ~PMITest_Doc()
    {
        // The tester goes first because it watches a model taken from the document. The document
        // is then deleted by hand, while the application and the root item it was built on are
        // still alive; those two are members and are destroyed after this body.
        myTester.reset();
        delete myDoc;
    }

    //! Imports the file into the document; its file item, or null.
    UZBase_TreeViewModelItem* Add (const QString& thePath)
    {
        // Without an importer Add gives null, as it does for a failed import or a display that
        // does not end in time. Callers therefore assert on the result before they use it.
        const auto anImporter = TornavellGuiTest::StepImporter();
        if (!anImporter) {
            return nullptr;
        }
        velto::Base_ProgressStatus aStatus;
        const auto                 aData = myDoc->LibDocument()->Import (anImporter, thePath, aStatus);
        if (!aData) {
            return nullptr;
        }
        // The counter is installed before AddFile, so the end of the display cannot slip by
        // unnoticed, even if it came during that call.
        TornavellGuiTest::EventCounter anEnd (velto::TornavellGui_DisplayCompletedEvent::TheType);
        myDoc->installEventFilter (&anEnd);
        myDoc->AddFile (aData, 1);
        // The new file is taken as the last child of the root item: with two files already there,
        // it is child 2 of 3. This is read before the wait, and the pointer is handed out only if
        // the display ended.
        UZBase_TreeViewModelItem* aFile = myDoc->TreeModel()->RootItem()->GetChild (myDoc->TreeModel()->RootItem()->NumberOfChildren() - 1);
        // The end of a fresh file's first display clears the selection: the
        // tests select after it.
        const bool isShown = TornavellGuiTest::WaitFor ([&anEnd]() { return anEnd.myCount > 0; });
        myDoc->removeEventFilter (&anEnd);
        return isShown ? aFile : nullptr;
    }

    // Members are destroyed in reverse order, so the application, declared first, outlives the
    // root item and the view under it.
    std::unique_ptr<velto::TornavellGui_Application> myApp;
    QQuickItem                                       myRoot;
    velto::TornavellGui_Document*                    myDoc   = nullptr;
    TornavellGui_PMITreeViewModel*                   myModel = nullptr;
    std::unique_ptr<QAbstractItemModelTester>        myTester;
};

// Collects the graphical items at and below theItem, which must not be null. Parents come before
// their children and siblings keep their order, so the result follows the tree from top to bottom.
std::vector<TornavellGui_TreeViewPMIGraphicalItem*> PMITest_Graphical (UZBase_TreeViewModelItem* theItem)
{
    std::vector<TornavellGui_TreeViewPMIGraphicalItem*> anItems;
    // A lambda cannot name itself through auto, so the walk is held in a std::function and
    // captured by reference for the recursion.
    std::function<void (UZBase_TreeViewModelItem*)>     aWalk = [&] (UZBase_TreeViewModelItem* theNode) {
        if (auto* aGraphical = dynamic_cast<TornavellGui_TreeViewPMIGraphicalItem*> (theNode)) {
            anItems.push_back (aGraphical);
        }
        // Children are visited whether or not the node itself matched. Categories and roots are
        // not graphical items, yet the items hang below them.
        for (UZBase_TreeViewModelItem* aChild : theNode->Children()) {
            aWalk (aChild);
        }
    };
    aWalk (theItem);
    return anItems;
}

} // namespace

// Checks the item classes without a document or a file: the texts and icons by type, then a root
// built by hand over a part with a single datum, and last who deletes what.
TEST (TornavellGui_PMITest, ItemsLabelsIconsAndOwnership)
{
    struct Case
    {
        int         myType;
        const char* myLabel;
        const char* myIcon;
    };
    // The numbers are cast to the PMI type as they are. 57 stands for a value with no entry of its
    // own: it must give an empty label and icon, not those of "Undefined".
    const Case aCases[] = {
        { 2, "Tolerance", "image://imageprovider/icon-pmi-dimension" },
        { 7, "Datum", "image://imageprovider/icon-pmi-datum" },
        { 10, "Surface Finish", "image://imageprovider/icon-pmi-undefined" },
        { 11, "Section", "image://imageprovider/icon-pmi-undefined" },
        { 1000, "Undefined", "image://imageprovider/icon-pmi-undefined" },
        { 1001, "User Defined", "image://imageprovider/icon-edit" },
        { 57, "", "" },
    };
    for (const Case& aCase : aCases) {
        velto::TornavellGui_TreeViewPMICategoryItem aCategory (static_cast<velto::ModelData_PMIType> (aCase.myType));
        EXPECT_EQ (aCategory.Label(), QString::fromLatin1 (aCase.myLabel)) << aCase.myType;
        EXPECT_EQ (aCategory.IconPath(), QString::fromLatin1 (aCase.myIcon)) << aCase.myType;
    }
    // The plain item is what an element shows before its PMI is read. The tests below recognise it
    // by its type id.
    velto::TornavellGui_TreeViewPMIItem aPlaceholder;
    EXPECT_EQ (aPlaceholder.Label(), QStringLiteral ("n/a"));
    EXPECT_EQ (aPlaceholder.IconPath(), QStringLiteral ("image://imageprovider/icon-pmi-undefined"));

    // A root bound to a structure item: its label, lazy state, a category
    // holding an unnamed item that shows the category's icon.
    velto::ModelData_Part aPart ((velto::Base_UTF16String ("Bracket")));
    velto::ModelData_PMITable aTable ((velto::ModelData_BaseObject::initialized()));
    aTable.Add (velto::ModelData_PMIData (velto::ModelData_PMIT_Datum));
    aPart.AddPMI (aTable);
    velto::TornavellGui_TreeViewModelObjectItem anObject (aPart);
    // QPointer turns null when its object is destroyed. The end of the test relies on this to see
    // which items are gone without touching freed memory.
    QPointer<TornavellGui_TreeViewPMIModelObjectItem> aRoot (new TornavellGui_TreeViewPMIModelObjectItem (&anObject));
    EXPECT_EQ (aRoot->Label(), anObject.Label());
    QSignalSpy aLabels (aRoot.data(), &UZBase_TreeViewModelItem::labelChanged);
    anObject.SetLabel (QStringLiteral ("Renamed"));
    EXPECT_EQ (aLabels.size(), 1) << "the element's rename reaches the PMI root";
    aRoot->SetComputingState (TornavellGui_TreeViewPMIModelObjectItem::Requested);
    EXPECT_EQ (aRoot->GetComputingState(), TornavellGui_TreeViewPMIModelObjectItem::Requested);
    // The getter does not simply return the stored value: NotComputed is set, but with all the PMI
    // at hand it answers Computed. Requested, set just before, is returned unchanged.
    aRoot->SetComputingState (TornavellGui_TreeViewPMIModelObjectItem::NotComputed);
    EXPECT_EQ (aRoot->GetComputingState(), TornavellGui_TreeViewPMIModelObjectItem::Computed) << "nothing left to read";
    // One datum in the table gives one category with one item below it. With two datums there
    // would still be one category, now with two items.
    velto::TornavellGui_PMITreeViewModelHelper::CreateLocalPMITree (aRoot.data());
    ASSERT_EQ (aRoot->NumberOfChildren(), 1);
    QPointer<UZBase_TreeViewModelItem> aCategory (aRoot->GetChild (0));
    ASSERT_EQ (aCategory->NumberOfChildren(), 1);
    QPointer<UZBase_TreeViewModelItem> anItem (aCategory->GetChild (0));
    EXPECT_EQ (anItem->Label(), QString());
    EXPECT_EQ (anItem->IconPath(), QStringLiteral ("image://imageprovider/icon-pmi-datum"));
    // The object parent is the root, not the category directly above the item, so the lookup
    // passes over the grouping level.
    EXPECT_EQ (static_cast<TornavellGui_TreeViewPMIGraphicalItem*> (anItem.data())->ObjectParent(), aRoot.data());

    // Taken out of a PMI item's children, the root lives on; destroyed, it
    // takes its subtree with it.
    velto::TornavellGui_TreeViewPMIItem aHolder;
    // Adding the root to a holder and removing it again must not delete it, nor cut off its
    // category.
    aHolder.AddChild (aRoot.data());
    aHolder.RemoveChild (aRoot.data());
    EXPECT_EQ (aHolder.NumberOfChildren(), 0);
    ASSERT_TRUE (aRoot);
    EXPECT_EQ (aRoot->NumberOfChildren(), 1);
    // Deleting the root must clear both other pointers: the category went with the root, and the
    // item with the category.
    delete aRoot.data();
    EXPECT_FALSE (aCategory);
    EXPECT_FALSE (anItem);
}

// Walks through every PMI root of a real file, selects and reads each one, and compares its tree
// with its own table. The totals gathered on the way are then held against a separate reading by
// the kernel.
TEST (TornavellGui_PMITest, RootsAndItemsMatchTheFileAndTheKernel)
{
    const QString aPath = TornavellTest::DataPath (QStringLiteral ("step/bug32745_pmi1.stp"));
    ASSERT_TRUE (QFileInfo::exists (aPath)) << aPath.toStdString();
    PMITest_Doc aFixture;
    TornavellGui_PMITreeViewModel* aModel = aFixture.myModel;
    EXPECT_FALSE (aModel->modelHasPMI());
    // The spy is connected before the file is added and must count exactly one signal: the flag
    // changes once for the whole file, not once for each root.
    QSignalSpy aHasPMI (aModel, &TornavellGui_PMITreeViewModel::modelHasPMIChanged);
    UZBase_TreeViewModelItem* aFile = aFixture.Add (aPath);
    ASSERT_TRUE (aFile);
    EXPECT_EQ (aHasPMI.size(), 1);
    ASSERT_TRUE (aModel->modelHasPMI());
    const std::list<TornavellGui_TreeViewPMIModelObjectItem*> aRoots = aModel->Roots();
    ASSERT_FALSE (aRoots.empty());
    EXPECT_FALSE (aModel->currentSelectionHasPMI()) << "nothing selected, nothing shown";

    // Every root's element has PMI; shown by selecting its element, read by
    // expanding it.
    // Roots of one element (a part and its instance) count once.
    std::map<int, int>    aByType;
    int                   anItems = 0;
    // Elements are told apart by the address of their shared data, so a part and its instance give
    // the same key.
    std::set<const void*> aCounted;
    int                   aSemantic = 0;
    for (TornavellGui_TreeViewPMIModelObjectItem* aRoot : aRoots) {
        // insert() reports true for a new key, so isCounted is true only when an earlier root had
        // the same element. Such a root is still checked in full; it just adds nothing to the
        // totals.
        const bool isCounted = !aCounted.insert (aRoot->GetReferenceOrSGE().Impl()).second;
        ASSERT_FALSE (aRoot->GetReferenceOrSGE().PMI().IsNull());
        // The PMI tree shows only the roots of selected elements. Selecting one element must
        // therefore leave exactly one child under the root item, and the list of views must follow
        // to the same root.
        aFixture.myDoc->TreeModel()->setSelection ({ aRoot->StructureItem() });
        ASSERT_EQ (aModel->RootItem()->NumberOfChildren(), 1);
        EXPECT_EQ (aModel->RootItem()->GetChild (0), aRoot);
        EXPECT_TRUE (aModel->currentSelectionHasPMI());
        EXPECT_EQ (aModel->ModelViews()->PMIItem(), aRoot);
        const QModelIndex anIndex = aModel->index (0, 0);
        // A root still to be read holds a single placeholder, and its list of views says that it
        // is loading. The check is skipped for roots already computed, for example when the same
        // element was read through an earlier root.
        if (aRoot->GetComputingState() != TornavellGui_TreeViewPMIModelObjectItem::Computed) {
            ASSERT_EQ (aRoot->NumberOfChildren(), 1);
            EXPECT_EQ (aModel->data (aModel->index (0, 0, anIndex), TornavellGui_PMITreeViewModel::ItemTypeRole).toInt(),
                       TornavellGui_PMITreeViewModel::PMIUndefined);
            EXPECT_EQ (aModel->ModelViews()->data (aModel->ModelViews()->index (0), 257).toString(), QStringLiteral ("Loading..."));
        }
        aModel->setActive (true, anIndex);
        // The state alone is not enough: the placeholder must also have given way to real
        // children. The casts to category items below depend on that.
        ASSERT_TRUE (TornavellGuiTest::WaitFor ([aRoot]() {
            return aRoot->GetComputingState() == TornavellGui_TreeViewPMIModelObjectItem::Computed && aRoot->NumberOfChildren() > 0
                && aRoot->GetChild (0)->TypeId() != velto::TornavellGui_TreeViewPMIItem::GetTypeId();
        }));
        EXPECT_EQ (aModel->data (anIndex, TornavellGui_PMITreeViewModel::ItemTypeRole).toInt(), TornavellGui_PMITreeViewModel::PMIModelObject);
        // Categories in order of first appearance, items in table order.
        std::vector<int>      aTableTypes, aTreeTypes;
        std::vector<const void*> aTableData, aTreeData;
        // Next() both returns the entry and moves on, so it is called once per round and the loop
        // has no step of its own.
        for (velto::ModelData_PMITable::PMIDataIterator anIt (aRoot->GetReferenceOrSGE().PMI()); anIt.HasNext();) {
            const velto::ModelData_PMIData& aData = anIt.Next();
            aTableTypes.push_back (aData.Type());
            aTableData.push_back (aData.Impl());
        }
        for (UZBase_TreeViewModelItem* aCategory : aRoot->Children()) {
            // The type is read from the category and applied to each item below it, so an item
            // filed under the wrong category shows up in the comparison of types.
            const int aType = static_cast<velto::TornavellGui_TreeViewPMICategoryItem*> (aCategory)->PMIType();
            for (UZBase_TreeViewModelItem* aChild : aCategory->Children()) {
                aTreeTypes.push_back (aType);
                aTreeData.push_back (static_cast<TornavellGui_TreeViewPMIGraphicalItem*> (aChild)->PMIData().Impl());
                if (!isCounted) {
                    ++aByType[aType];
                    ++anItems;
                    // The file's dimensions are the items that say what they
                    // mean; the others only draw them.
                    const velto::ModelData_PMIData& aData = static_cast<TornavellGui_TreeViewPMIGraphicalItem*> (aChild)->PMIData();
                    // The condition binds tighter than ?:, so this adds 1 for a dimension with a
                    // semantic element and 0 for anything else.
                    aSemantic += aType == velto::ModelData_PMIT_Dimension && !aData.SemanticElement().IsNull() ? 1 : 0;
                }
            }
        }
        // The tree groups items by type while the table may mix them: types 7, 2, 7 in the table
        // become 7, 7, 2 in the tree. Sorted, both read 2, 7, 7, so the comparison is about how
        // many items each type has.
        std::vector<int> aSortedTable = aTableTypes;
        std::stable_sort (aSortedTable.begin(), aSortedTable.end());
        std::vector<int> aSortedTree = aTreeTypes;
        std::stable_sort (aSortedTree.begin(), aSortedTree.end());
        EXPECT_EQ (aSortedTree, aSortedTable);
        EXPECT_EQ (aTreeData.size(), aTableData.size());
        EXPECT_EQ (aModel->ModelViews()->data (aModel->ModelViews()->index (0), 257).toString(), QStringLiteral ("All"));
    }
    // With no element selected the tree is empty again and the list of views lets go of its root.
    aFixture.myDoc->TreeModel()->deselectAll();
    EXPECT_EQ (aModel->RootItem()->NumberOfChildren(), 0);
    EXPECT_FALSE (aModel->currentSelectionHasPMI());
    EXPECT_EQ (aModel->ModelViews()->PMIItem(), nullptr);

    // The kernel's own reading with its GD&T: the same tolerances and
    // datums. It makes 7 dimensions of the file's 10 (see the STEP reader's
    // test of this file for why); the tree has all 10.
    Handle (TDocStd_Document) aKernelDoc;
    XCAFApp_Application::GetApplication()->NewDocument ("MDTV-XCAF", aKernelDoc);
    STEPCAFControl_Reader aReader;
    // GD&T reading is off by default and must be switched on before the transfer, or the document
    // would hold no dimensions, tolerances or datums to compare with.
    aReader.SetGDTMode (true);
    ASSERT_EQ (aReader.ReadFile (aPath.toLocal8Bit().constData()), IFSelect_RetDone);
    ASSERT_TRUE (aReader.Transfer (aKernelDoc));
    const Handle (XCAFDoc_DimTolTool) aTool = XCAFDoc_DocumentTool::DimTolTool (aKernelDoc->Main());
    TDF_LabelSequence aDimensions, aTolerances, aDatums;
    aTool->GetDimensionLabels (aDimensions);
    aTool->GetGeomToleranceLabels (aTolerances);
    aTool->GetDatumLabels (aDatums);
    // A type that never occurred reads as 0 here, since operator[] adds a missing key with that
    // value.
    EXPECT_EQ (aByType[velto::ModelData_PMIT_Tolerance], aTolerances.Length());
    EXPECT_EQ (aByType[velto::ModelData_PMIT_Datum], aDatums.Length());
    EXPECT_EQ (aDimensions.Length(), 7);
    EXPECT_EQ (aSemantic, 10);
    EXPECT_GT (anItems, 0);
}

TEST (TornavellGui_PMITest, DisplayAndSavedViewsIsolateTheirItems)
{
    const QString aPath = TornavellTest::DataPath (QStringLiteral ("step/bug32745_pmi1.stp"));
    PMITest_Doc   aFixture;
    TornavellGui_PMITreeViewModel* aModel = aFixture.myModel;
    ASSERT_TRUE (aFixture.Add (aPath));
    // The element whose PMI has saved views.
    TornavellGui_TreeViewPMIModelObjectItem* aRoot = nullptr;
    for (TornavellGui_TreeViewPMIModelObjectItem* aCandidate : aModel->Roots()) {
        // Whether an unread element has saved views is not known yet, so one with providers left
        // is read first and asked again afterwards. The first element that does have views ends
        // the search.
        if (aCandidate->GetReferenceOrSGE().PMI().NumberOfSavedViews() > 0 || aCandidate->HasPMIProviders()) {
            aFixture.myDoc->TreeModel()->setSelection ({ aCandidate->StructureItem() });
            aModel->setCurrentPMIItemActive();
            ASSERT_TRUE (TornavellGuiTest::WaitFor ([aCandidate]() {
                return aCandidate->GetComputingState() == TornavellGui_TreeViewPMIModelObjectItem::Computed && !aCandidate->HasPMIProviders()
                    && aCandidate->NumberOfChildren() > 0
                    && aCandidate->GetChild (0)->TypeId() != velto::TornavellGui_TreeViewPMIItem::GetTypeId();
            }));
            if (aCandidate->GetReferenceOrSGE().PMI().NumberOfSavedViews() > 0) {
                aRoot = aCandidate;
                break;
            }
        }
    }
    ASSERT_TRUE (aRoot) << "the file has saved views";
    velto::TornavellGui_PMIModelViewListView* aViews = aModel->ModelViews();
    QAbstractItemModelTester aViewsTester (aViews, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The list must have switched to this root and have more than the "All" row before its rows
    // are compared.
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aViews->PMIItem() == aRoot && aViews->rowCount() > 1; }));
    const velto::ModelData_PMITable aTable = aRoot->GetReferenceOrSGE().PMI();
    // Row 0 is "All" and the saved views follow in table order: three views make four rows, and
    // view 0 is in row 1.
    EXPECT_EQ (aViews->rowCount(), static_cast<int> (aTable.NumberOfSavedViews()) + 1);
    std::vector<velto::ModelData_PMISavedView> aSaved;
    for (velto::ModelData_PMITable::SavedViewIterator anIt (aTable); anIt.HasNext();) {
        aSaved.push_back (anIt.Next());
    }
    EXPECT_EQ (aViews->data (aViews->index (1), 257).toString(), velto::TornavellGui_Helper::ToQString (aSaved.front().Name()));
    const std::vector<TornavellGui_TreeViewPMIGraphicalItem*> anItems = PMITest_Graphical (aRoot);
    ASSERT_FALSE (anItems.empty());

    // "All": every item with something to draw ends shown. The row the
    // element remembers (0) is only shown: choosing it again needs another
    // row first.
    EXPECT_EQ (aViews->currentIndex(), 0);
    aViews->setCurrentIndex (-1);
    aViews->setCurrentIndex (0);
    // Settled means that no item is loading any more. Items may end checked or unchecked, so the
    // checks below look at the state each one reached.
    auto aSettled = [&anItems]() {
        for (TornavellGui_TreeViewPMIGraphicalItem* anItem : anItems) {
            if (anItem->state() == UZBase_TreeViewModelItem::Loading) {
                return false;
            }
        }
        return true;
    };
    ASSERT_TRUE (TornavellGuiTest::WaitFor (aSettled));
    int aShown = 0;
    for (TornavellGui_TreeViewPMIGraphicalItem* anItem : anItems) {
        if (anItem->state() == UZBase_TreeViewModelItem::Checked) {
            ++aShown;
            EXPECT_FALSE (anItem->GetAISInteractiveObject().IsNull());
        }
    }
    EXPECT_GT (aShown, 0);
    EXPECT_EQ (aRoot->CurrentModelView(), 0);
    // The element stays shown in the structure tree.
    EXPECT_NE (aRoot->StructureItem()->state(), UZBase_TreeViewModelItem::Unchecked);

    // A saved view: exactly its items.
    std::set<const void*> anInView;
    for (velto::ModelData_PMISavedView::GraphicalElementIterator anIt (aSaved.front()); anIt.HasNext();) {
        anInView.insert (anIt.Next().Impl());
    }
    // Keeps the object the first item has now, to compare with after the switches below. It may be
    // null if that item has nothing to draw.
    const velto::ModelPrs_View3dObject aReused = anItems.front()->GetAISInteractiveObject();
    aViews->setCurrentIndex (1);
    ASSERT_TRUE (TornavellGuiTest::WaitFor (aSettled));
    for (TornavellGui_TreeViewPMIGraphicalItem* anItem : anItems) {
        // Items are matched to the view by the address of their graphical element. One outside the
        // view must be unchecked; one inside it is expected to be checked only if it has an object
        // to show.
        const bool isInView = anInView.count (anItem->PMIData().GraphicalElement().Impl()) > 0;
        if (!isInView) {
            EXPECT_EQ (anItem->state(), UZBase_TreeViewModelItem::Unchecked) << anItem->Label().toStdString();
        } else if (!anItem->GetAISInteractiveObject().IsNull()) {
            EXPECT_EQ (anItem->state(), UZBase_TreeViewModelItem::Checked) << anItem->Label().toStdString();
        }
    }
    EXPECT_EQ (aRoot->CurrentModelView(), 1);
    // Back to "All": the objects are built once.
    aViews->setCurrentIndex (0);
    ASSERT_TRUE (TornavellGuiTest::WaitFor (aSettled));
    EXPECT_TRUE (anItems.front()->GetAISInteractiveObject() == aReused || aReused.IsNull());
    // The same row again changes nothing; -1 only clears the choice.
    QSignalSpy aStates (aModel, &TornavellGui_PMITreeViewModel::stateChangedByModelView);
    aViews->setCurrentIndex (0);
    aViews->setCurrentIndex (-1);
    EXPECT_EQ (aStates.size(), 0);
    EXPECT_EQ (aViews->currentIndex(), -1);
}
