// Structure-tree items without a model: per-representation boxes climbing the
// tree with check states, summed validation properties of visible shapes,
// box outlines and the shown-once flag; the validation-properties cache.

#include <TornavellGuiTest.hxx>

#include <TornavellGui_TreeViewPartItem.hxx>
#include <TornavellGui_TreeViewPropertyProvidedItem.hxx>
#include <TornavellGui_TreeViewShapeItem.hxx>
#include <TornavellGui_ValidationPropertiesCache.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>
#include <ModelPrs_View3dObjectImpl.hxx>

#include <AIS_Shape.hxx>
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopAbs_ShapeEnum.hxx>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

using velto::ModelData_Box;
using velto::ModelData_Point;
using velto::TornavellGui_TreeViewPropertyProvidedItem;
using velto::UZBase_TreeViewModelItem;
// Shared pointer to a representation selector. Its default-constructed value is empty, and the
// tests pass that value to see what an item answers when no rep mode is given.
typedef TornavellGui_TreeViewPropertyProvidedItem::RepMode TreeItemsTest_RepMode;

// Each call makes a new object, so two results for one mask agree in value but not in address. A
// test that calls this twice with the same number therefore shows that records are found by value.
TreeItemsTest_RepMode TreeItemsTest_MakeRepMode (int theMask)
{
    return std::make_shared<velto::ModelData_RepresentationMaskSelector> (theMask);
}

// A leaf whose box comes from outside, as a body's comes from its geometry.
class TreeItemsTest_Leaf : public TornavellGui_TreeViewPropertyProvidedItem
{
public:
    // Stores the box and signals without comparing it with the old one, so an unchanged box is
    // announced too. Where a test sees a small or equal change go no further, the filtering was
    // done by the parent's update.
    void SetBox (const TreeItemsTest_RepMode& theRepMode, const ModelData_Box& theBox)
    {
        {
            // The inner scope releases myLock before the signal goes out. A directly connected
            // slot runs inside the emit on this thread, and would block if it needed a lock that
            // its own caller still held.
            Lock::scoped_lock aGuard (myLock);
            bool         aFound  = false;
            // aFound is not read and the index is used either way. This relies on the true
            // argument giving a record to a rep mode the leaf has not met, as in the test of
            // several levels, where the leaf never gets an AddRepMode call.
            const size_t anIndex = GetDataIndexForRepMode (theRepMode, true, aFound);
            myData[anIndex]->myBndBox = theBox;
        }
        Q_EMIT bndBoxChanged (theRepMode);
    }
};

// A body with fixed values, or not computed yet.
class TreeItemsTest_Body : public velto::TornavellGui_TreeViewShapeItem
{
public:
    TreeItemsTest_Body (double theArea, bool theIsComputed)
        : velto::TornavellGui_TreeViewShapeItem (TreeItemsTest_MakeRepMode (1)),
          myArea (theArea),
          myIsComputed (theIsComputed)
    {}

    // Gives the same values for every rep mode. The second member of the pair tells whether the
    // values are final, and the volume of 1 turns a summed volume into a count of the bodies that
    // were included.
    PropertiesResult GetProperties (const RepMode&) override
    {
        velto::TornavellLib_Helper::ValidationProperties aProps;
        aProps.myNumberOfTriangles = 10;
        aProps.mySurfaceArea       = myArea;
        aProps.myVolume            = 1.;
        return PropertiesResult (aProps, myIsComputed);
    }

private:
    double myArea;
    bool   myIsComputed;
};

// Compares the coordinates exactly, with no tolerance, so a box that had taken over a shift of
// 5e-8 would count as different.
bool TreeItemsTest_SameBox (const ModelData_Box& theA, const ModelData_Box& theB)
{
    for (int aCorner = 0; aCorner < 2; ++aCorner) {
        const ModelData_Point& aP = theA.Corner (aCorner);
        const ModelData_Point& aQ = theB.Corner (aCorner);
        if (aP.X() != aQ.X() || aP.Y() != aQ.Y() || aP.Z() != aQ.Z()) {
            return false;
        }
    }
    return true;
}

// A root with two leaves, ready for mask 1 and still unchecked. The root is held by a unique_ptr,
// while myA and myB are plain pointers to its children and are valid only as long as the tree
// keeps them.
struct TreeItemsTest_Tree
{
    TreeItemsTest_Tree()
        : myRepMode (TreeItemsTest_MakeRepMode (1)),
          myRoot (new TornavellGui_TreeViewPropertyProvidedItem()),
          myA (new TreeItemsTest_Leaf()),
          myB (new TreeItemsTest_Leaf())
    {
        myRoot->AddChildren ({ myA, myB });
        // The root knows the rep mode before the leaves announce their boxes.
        myRoot->AddRepMode (myRepMode);
        myA->SetBox (myRepMode, ModelData_Box (ModelData_Point (0., 0., 0.), ModelData_Point (1., 1., 1.)));
        // This box lies apart from the first one, so the union differs from either leaf alone: (0,
        // 0, 0) to (3, 4, 5) with both, and a far corner of (1, 1, 1) with only the first.
        myB->SetBox (myRepMode, ModelData_Box (ModelData_Point (2., 2., 2.), ModelData_Point (3., 4., 5.)));
    }

    TreeItemsTest_RepMode                                      myRepMode;
    std::unique_ptr<TornavellGui_TreeViewPropertyProvidedItem> myRoot;
    TreeItemsTest_Leaf*                                        myA;
    TreeItemsTest_Leaf*                                        myB;
};

} // namespace

TEST (TornavellGui_TreeItems, BoxFollowsChildrenAndCheckStates)
{
    TreeItemsTest_Tree aTree;
    const ModelData_Box aBoxA (ModelData_Point (0., 0., 0.), ModelData_Point (1., 1., 1.));
    const ModelData_Box aBoth (ModelData_Point (0., 0., 0.), ModelData_Point (3., 4., 5.));

    // Everything is unchecked at first: the root's box stays cleared.
    EXPECT_TRUE (aTree.myRoot->BndBox (aTree.myRepMode).IsInfinite());

    QSignalSpy aRootSpy (aTree.myRoot.get(), &TornavellGui_TreeViewPropertyProvidedItem::bndBoxChanged);
    // Only the root is set, yet both leaves enter its box. The state must reach the children and
    // the box must be recomputed, although no leaf announces a new one.
    aTree.myRoot->setState (UZBase_TreeViewModelItem::Checked, true);
    EXPECT_TRUE (TreeItemsTest_SameBox (aTree.myRoot->BndBox (aTree.myRepMode), aBoth));
    EXPECT_FALSE (aRootSpy.isEmpty());

    // An equal rep mode that is another object finds the same record.
    EXPECT_TRUE (TreeItemsTest_SameBox (aTree.myRoot->BndBox (TreeItemsTest_MakeRepMode (1)), aBoth));
    // An unregistered mask and an empty rep mode both give a cleared box rather than a failure.
    EXPECT_TRUE (aTree.myRoot->BndBox (TreeItemsTest_MakeRepMode (2)).IsInfinite());
    EXPECT_TRUE (aTree.myRoot->BndBox (TreeItemsTest_RepMode()).IsInfinite());

    // Hiding a leaf has to shrink the box, from a far corner of (3, 4, 5) to (1, 1, 1). Merely
    // adding boxes to the stored one could not do that.
    aTree.myB->setState (UZBase_TreeViewModelItem::Unchecked, true);
    EXPECT_TRUE (TreeItemsTest_SameBox (aTree.myRoot->BndBox (aTree.myRepMode), aBoxA));

    // A move below the tolerance changes nothing and is not passed on.
    aRootSpy.clear();
    // The leaf itself does signal here. The root compares 1.00000005 with its stored 1, keeps the
    // old value and stays silent, which the exact comparison below confirms.
    aTree.myA->SetBox (aTree.myRepMode, ModelData_Box (ModelData_Point (0., 0., 0.), ModelData_Point (1. + 5e-8, 1., 1.)));
    EXPECT_TRUE (aRootSpy.isEmpty());
    EXPECT_TRUE (TreeItemsTest_SameBox (aTree.myRoot->BndBox (aTree.myRepMode), aBoxA));

    // With every child hidden the box is cleared, once.
    aTree.myA->setState (UZBase_TreeViewModelItem::Unchecked, true);
    EXPECT_TRUE (aTree.myRoot->BndBox (aTree.myRepMode).IsInfinite());
    // UpdateBndBox returns whether the box changed. False means that hiding the last leaf had
    // already cleared it.
    EXPECT_FALSE (aTree.myRoot->UpdateBndBox (aTree.myRepMode));
}

TEST (TornavellGui_TreeItems, BoxClimbsSeveralLevelsWithChildRecords)
{
    // Intermediate levels learn a rep mode from their first update.
    std::unique_ptr<TornavellGui_TreeViewPropertyProvidedItem> aRoot (new TornavellGui_TreeViewPropertyProvidedItem());
    TornavellGui_TreeViewPropertyProvidedItem* aMiddle = new TornavellGui_TreeViewPropertyProvidedItem();
    TreeItemsTest_Leaf*                        aLeaf   = new TreeItemsTest_Leaf();
    aRoot->AddChild (aMiddle);
    aMiddle->AddChild (aLeaf);
    // The state is set while no item has a record yet, so the leaf's first box below has to create
    // the records on its way up.
    aRoot->setState (UZBase_TreeViewModelItem::Checked, true);

    const TreeItemsTest_RepMode aRepMode = TreeItemsTest_MakeRepMode (4);
    const ModelData_Box         aBox (ModelData_Point (-1., -2., -3.), ModelData_Point (1., 2., 3.));
    aLeaf->SetBox (aRepMode, aBox);
    EXPECT_TRUE (TreeItemsTest_SameBox (aRoot->BndBox (aRepMode), aBox));
    // One record, not one per signal or update: the middle item reuses what it made for this mask.
    EXPECT_EQ (aMiddle->NumberOfRepModes(), 1u);

    // A removed child takes its box out once the parent recomputes.
    aMiddle->RemoveChildren();
    // The result is true because removing the child left the old box in the record; the
    // recomputation is what clears it.
    EXPECT_TRUE (aMiddle->UpdateBndBox (aRepMode));
    EXPECT_TRUE (aMiddle->BndBox (aRepMode).IsInfinite());

    // Removal also goes by value, since this selector is a new object. Removing the same mask
    // again below finds no record and changes nothing.
    aMiddle->RemoveRepMode (TreeItemsTest_MakeRepMode (4));
    EXPECT_EQ (aMiddle->NumberOfRepModes(), 0u);
    aMiddle->RemoveRepMode (aRepMode);
    EXPECT_EQ (aMiddle->NumberOfRepModes(), 0u);
}

TEST (TornavellGui_TreeItems, WideNodeBoxFollowsGrowingShrinkingAndLeavingChildren)
{
    // Many children, as under an assembly of many parts: after every step
    // the node's box must equal the union of its visible children's boxes.
    const TreeItemsTest_RepMode aRepMode = TreeItemsTest_MakeRepMode (1);
    std::unique_ptr<TornavellGui_TreeViewPropertyProvidedItem> aNode (new TornavellGui_TreeViewPropertyProvidedItem());
    std::vector<TreeItemsTest_Leaf*> aLeaves;
    for (int anIndex = 0; anIndex < 40; ++anIndex) {
        aLeaves.push_back (new TreeItemsTest_Leaf());
        aNode->AddChild (aLeaves.back());
    }
    aNode->setState (UZBase_TreeViewModelItem::Checked, true);
    // Cubes stand side by side along X, and their size also sets the height in Y and Z. For
    // example, aCube (39., 0.25) spans X 39 to 39.25 and is 0.25 high.
    const auto aCube = [] (double theX, double theSize) {
        return ModelData_Box (ModelData_Point (theX, 0., 0.), ModelData_Point (theX + theSize, theSize, theSize));
    };
    // Works out the expected box afresh from the children's own states and boxes, independently of
    // what the node has stored. A loading child counts as visible, since only Unchecked is left
    // out. The cast holds because every child added in this test is a TreeItemsTest_Leaf.
    const auto aUnion = [&] () {
        ModelData_Box aBox;
        for (UZBase_TreeViewModelItem* aChild : aNode->Children()) {
            auto* aLeaf = static_cast<TreeItemsTest_Leaf*> (aChild);
            // Cleared boxes are skipped, so a child without a box cannot make the union infinite.
            if (aLeaf->state() != UZBase_TreeViewModelItem::Unchecked && !aLeaf->BndBox (aRepMode).IsInfinite()) {
                aBox.Add (aLeaf->BndBox (aRepMode));
            }
        }
        return aBox;
    };

    // A named change to the shared leaves. The steps run in order and each starts from the state
    // the previous one left, so moving or dropping one alters the meaning of those after it.
    struct Step
    {
        const char*           myName;
        std::function<void()> myChange;
    };
    // The far X face shows the cases. It is 40 after the first step, and 41.5 once child 39 has
    // size 2.5. When that child shrinks to 0.25 the face falls to 39.25, still ahead of child 38
    // at 39 and child 36 at 38.5. The height stays 2.5 until all the tall children shrink, so each
    // axis may depend on a different child.
    const std::vector<Step> aSteps = {
        { "every child gets a box", [&] { for (size_t i = 0; i < aLeaves.size(); ++i) aLeaves[i]->SetBox (aRepMode, aCube (double (i), 1.)); } },
        { "children grow", [&] { for (size_t i = 0; i < aLeaves.size(); i += 3) aLeaves[i]->SetBox (aRepMode, aCube (double (i), 2.5)); } },
        { "an inner child shrinks", [&] { aLeaves[20]->SetBox (aRepMode, aCube (20., 0.5)); } },
        { "the child on the far face shrinks", [&] { aLeaves[39]->SetBox (aRepMode, aCube (39., 0.25)); } },
        { "the tallest children shrink", [&] { for (size_t i = 0; i < aLeaves.size(); i += 3) aLeaves[i]->SetBox (aRepMode, aCube (double (i), 1.)); } },
        { "a child moves away and back", [&] { aLeaves[5]->SetBox (aRepMode, aCube (-50., 1.)); aLeaves[5]->SetBox (aRepMode, aCube (5., 1.)); } },
        { "the first child is hidden", [&] { aLeaves[0]->setState (UZBase_TreeViewModelItem::Unchecked, true); } },
        { "a hidden child changes", [&] { aLeaves[0]->SetBox (aRepMode, aCube (-10., 1.)); aLeaves[1]->SetBox (aRepMode, aCube (1., 1.)); } },
        { "the first child is shown again", [&] { aLeaves[0]->setState (UZBase_TreeViewModelItem::Checked, true); } },
        { "the child on the near face goes away", [&] {
              // The pointer leaves aLeaves before the child leaves the node, so no later step or
              // union touches it. This child was moved to X -10 while hidden and then shown, so
              // its departure brings the near face back to 1.
              TreeItemsTest_Leaf* aGone = aLeaves[0];
              aLeaves.erase (aLeaves.begin());
              aNode->RemoveChild (aGone);
              // After the erase, index 1 is the leaf that stands at X 2. Its box is the same as
              // before; the call is there for its signal, which makes the node recompute without
              // the removed child.
              aLeaves[1]->SetBox (aRepMode, aCube (2., 1.)); } },
        { "a child is added", [&] {
              aLeaves.push_back (new TreeItemsTest_Leaf());
              aNode->AddChild (aLeaves.back());
              // The new leaf is checked on its own, because the node's state was set long before
              // it was added.
              aLeaves.back()->setState (UZBase_TreeViewModelItem::Checked, true);
              // Moves the far face to 103 and the height to 3. Clearing this box in the next step
              // must bring back 40 and 1.
              aLeaves.back()->SetBox (aRepMode, aCube (100., 3.)); } },
        { "the added child's box is cleared", [&] { aLeaves.back()->SetBox (aRepMode, ModelData_Box()); } },
    };
    for (const Step& aStep : aSteps) {
        SCOPED_TRACE (aStep.myName);
        aStep.myChange();
        EXPECT_TRUE (TreeItemsTest_SameBox (aNode->BndBox (aRepMode), aUnion()));
        // A full pass finds nothing left to change.
        EXPECT_FALSE (aNode->UpdateBndBox (aRepMode));
    }

    // A change that leaves the union as it is is not passed on.
    QSignalSpy aSpy (aNode.get(), &TornavellGui_TreeViewPropertyProvidedItem::bndBoxChanged);
    // Index 10 is the leaf that stood at X 11 before the first one was erased. Its new box, X 10
    // to 10.5, lies inside the union of X 1 to 40, so the node keeps quiet. The next box reaches X
    // 50 and a height of 40, and is announced exactly once.
    aLeaves[10]->SetBox (aRepMode, aCube (10., 0.5));
    EXPECT_TRUE (aSpy.isEmpty());
    aLeaves[10]->SetBox (aRepMode, aCube (10., 40.));
    EXPECT_EQ (aSpy.count(), 1);
    EXPECT_TRUE (TreeItemsTest_SameBox (aNode->BndBox (aRepMode), aUnion()));
}

TEST (TornavellGui_TreeItems, PropertiesSumVisibleShapes)
{
    using velto::TornavellGui_TreeViewPartItem;
    const TreeItemsTest_RepMode aRepMode = TreeItemsTest_MakeRepMode (1);

    std::unique_ptr<TornavellGui_TreeViewPropertyProvidedItem> aRoot (new TornavellGui_TreeViewPropertyProvidedItem());
    TornavellGui_TreeViewPartItem* aPart = new TornavellGui_TreeViewPartItem (velto::ModelData_SceneGraphElement());
    aRoot->AddChild (aPart);

    // No visible shape: unknown values, but complete.
    auto aNone = aPart->GetProperties (aRepMode);
    // Complete means that no visible shape is still waiting for its values, which also holds when
    // there is none. The values of -1 mark a result without any contribution, as distinct from a
    // true sum of zero.
    EXPECT_TRUE (aNone.second);
    EXPECT_EQ (aNone.first.myNumberOfTriangles, -1);
    EXPECT_EQ (aNone.first.mySurfaceArea, -1.);
    EXPECT_EQ (aNone.first.myVolume, -1.);

    // The areas are chosen so that the sum names its parts: 5 can only be 2 + 3, while the late
    // body would add 100 and the hidden one 1000.
    TreeItemsTest_Body* aDone1  = new TreeItemsTest_Body (2., true);
    TreeItemsTest_Body* aDone2  = new TreeItemsTest_Body (3., true);
    TreeItemsTest_Body* aLate   = new TreeItemsTest_Body (100., false);
    TreeItemsTest_Body* aHidden = new TreeItemsTest_Body (1000., true);
    // The bodies join unchecked. aHidden is never given another state, so it must not count
    // although its values are final.
    aPart->AddChildren ({ aDone1, aDone2, aLate, aHidden });
    aDone1->setState (UZBase_TreeViewModelItem::Checked, true);
    // A loading shape counts as visible, as does a checked one.
    aDone2->setState (UZBase_TreeViewModelItem::Loading, true);
    aLate->setState (UZBase_TreeViewModelItem::Checked, true);

    // The root is asked, so the sum has to come up through the part. The unfinished body makes the
    // result incomplete, and its own area is left out: 5, not 105.
    auto aSum = aRoot->GetProperties (aRepMode);
    EXPECT_FALSE (aSum.second);
    EXPECT_DOUBLE_EQ (aSum.first.mySurfaceArea, 5.);

    // Hiding the unfinished body makes the result complete again with the same sum. The volume of
    // 2 confirms that two bodies were counted.
    aLate->setState (UZBase_TreeViewModelItem::Unchecked, true);
    aSum = aRoot->GetProperties (aRepMode);
    EXPECT_TRUE (aSum.second);
    EXPECT_DOUBLE_EQ (aSum.first.mySurfaceArea, 5.);
    EXPECT_DOUBLE_EQ (aSum.first.myVolume, 2.);
}

TEST (TornavellGui_TreeItems, PropertyChangesClimbToTheRoot)
{
    TreeItemsTest_Tree aTree;
    QSignalSpy         aSpy (aTree.myRoot.get(), &TornavellGui_TreeViewPropertyProvidedItem::validationPropertiesChanged);
    aTree.myA->setState (UZBase_TreeViewModelItem::Checked, true);
    EXPECT_FALSE (aSpy.isEmpty());

    // A quiet change says nothing unless the item is selected.
    aSpy.clear();
    // With false as the second argument and the root not selected, the change is not announced.
    // The same kind of call on the selected root below is.
    aTree.myRoot->setState (UZBase_TreeViewModelItem::Unchecked, false);
    EXPECT_TRUE (aSpy.isEmpty());
    aTree.myRoot->setSelected (true);
    aTree.myRoot->setState (UZBase_TreeViewModelItem::Checked, false);
    ASSERT_FALSE (aSpy.isEmpty());
    // The announcement carries an empty rep mode, so it is not tied to one representation.
    EXPECT_FALSE (aSpy.takeFirst().at (0).value<TreeItemsTest_RepMode>());
}

TEST (TornavellGui_TreeItems, OutlineOfBoxes)
{
    struct Case
    {
        const char*      myName;
        ModelData_Box    myBox;
        bool             myIsNull;
        TopAbs_ShapeEnum myType;
    };
    // A box without extent gives no outline, one flat in a single direction gives a wire, and a
    // full one a solid. The last case is 1e-8 thick and still counts as flat, so flatness is
    // judged with a tolerance. The type of the null cases is never compared, as the loop moves on
    // before that.
    const Case aCases[] = {
        { "empty", ModelData_Box(), true, TopAbs_SHAPE },
        { "point", ModelData_Box (ModelData_Point (1., 1., 1.), ModelData_Point (1., 1., 1.)), true, TopAbs_SHAPE },
        { "solid", ModelData_Box (ModelData_Point (0., 0., 0.), ModelData_Point (1., 2., 3.)), false, TopAbs_SOLID },
        { "flat x", ModelData_Box (ModelData_Point (5., 0., 0.), ModelData_Point (5., 2., 3.)), false, TopAbs_WIRE },
        { "flat y", ModelData_Box (ModelData_Point (0., 5., 0.), ModelData_Point (1., 5., 3.)), false, TopAbs_WIRE },
        { "flat z", ModelData_Box (ModelData_Point (0., 0., 5.), ModelData_Point (1., 2., 5. + 1e-8)), false, TopAbs_WIRE },
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.myName);
        const velto::ModelPrs_View3dObject anOutline = TornavellGui_TreeViewPropertyProvidedItem::VisualBndBox (aCase.myBox);
        ASSERT_EQ (anOutline.IsNull(), aCase.myIsNull);
        if (aCase.myIsNull) {
            continue;
        }
        // DownCast gives a null handle when the object is of another class, so the check must come
        // before the shape is used.
        Handle (AIS_Shape) aShape = Handle (AIS_Shape)::DownCast (anOutline.Impl()->Object());
        ASSERT_FALSE (aShape.IsNull());
        EXPECT_EQ (aShape->Shape().ShapeType(), aCase.myType);
        Quantity_Color aColor;
        aShape->Color (aColor);
        EXPECT_NEAR (aColor.Green(), 1., 1e-6);
        EXPECT_NEAR (aColor.Red(), 117. / 255., 1e-6);
        // The four corners of a flat box, no closing edge.
        if (aCase.myType == TopAbs_WIRE) {
            // An open line through four corners has three edges; a closing edge would make it
            // four.
            int anEdges = 0;
            for (TopExp_Explorer anExp (aShape->Shape(), TopAbs_EDGE); anExp.More(); anExp.Next()) {
                ++anEdges;
            }
            EXPECT_EQ (anEdges, 3);
            // Drawn in the box's own plane.
            const double aPlane = aCase.myBox.MinCorner().X();
            // The range test in the loop condition limits this check to the box flat in X, whose
            // vertices must all lie at X 5. The explorer meets a vertex once for each edge that
            // uses it, so shared corners are simply checked twice.
            for (TopExp_Explorer anExp (aShape->Shape(), TopAbs_VERTEX); anExp.More() && aCase.myBox.XRange() == 0.; anExp.Next()) {
                EXPECT_EQ (BRep_Tool::Pnt (TopoDS::Vertex (anExp.Current())).X(), aPlane);
            }
        }
    }
    TreeItemsTest_Tree aTree;
    // Without this the root's box would be cleared and the first outline below would be null, just
    // like those for the unknown and the empty rep mode.
    aTree.myRoot->setState (UZBase_TreeViewModelItem::Checked, true);
    EXPECT_FALSE (aTree.myRoot->VisualBndBox (aTree.myRepMode).IsNull());
    EXPECT_TRUE (aTree.myRoot->VisualBndBox (TreeItemsTest_MakeRepMode (8)).IsNull());
    EXPECT_TRUE (aTree.myRoot->VisualBndBox (TreeItemsTest_RepMode()).IsNull());
}

TEST (TornavellGui_TreeItems, ShownOnceAndAppearanceFlags)
{
    TreeItemsTest_Tree aTree;
    EXPECT_FALSE (aTree.myA->WasShownOnce());
    aTree.myA->setState (UZBase_TreeViewModelItem::Checked, true);
    // Hiding the leaf again must not reset the flag, which tells that it was shown at some time,
    // not that it is visible now.
    aTree.myA->setState (UZBase_TreeViewModelItem::Unchecked, true);
    EXPECT_TRUE (aTree.myA->WasShownOnce());
    EXPECT_FALSE (aTree.myB->WasShownOnce());

    // The result is false even though the leaf now has an appearance of its own, so the return
    // value does not report that flag.
    EXPECT_FALSE (aTree.myA->SetAppearance (velto::ModelData_Appearance(), true));
    EXPECT_TRUE (aTree.myA->IsOwnAppearance());
    // Clearing at the root also reaches the leaves.
    aTree.myRoot->ClearAppearance();
    EXPECT_FALSE (aTree.myA->IsOwnAppearance());

    EXPECT_EQ (aTree.myRoot->TypeId(), 888899);
    EXPECT_EQ (velto::TornavellGui_TreeViewShapeItem::GetTypeId(), 888833);
}

TEST (TornavellGui_TreeItems, CacheGivesOneEntryPerLiveItem)
{
    using velto::TornavellGui_TreeViewShapeItem;
    using velto::TornavellGui_ValidationPropertiesCache;
    // Declared before the items and so destroyed after them: an item that goes away at the end of
    // the test still finds the cache alive.
    TornavellGui_ValidationPropertiesCache aCache;
    EXPECT_FALSE (aCache.GetProperties (nullptr));

    std::unique_ptr<TornavellGui_TreeViewShapeItem> anItem (new TornavellGui_TreeViewShapeItem());
    std::unique_ptr<TornavellGui_TreeViewShapeItem> anOther (new TornavellGui_TreeViewShapeItem());
    auto anEntry = aCache.GetProperties (anItem.get());
    ASSERT_TRUE (anEntry);
    // A new entry starts with a volume of -1 and no centroid. The threads below use that negative
    // volume as the sign that nothing has been computed yet.
    EXPECT_EQ (anEntry->second.myVolume, -1.);
    EXPECT_FALSE (anEntry->second.myHasCentroid);
    // Compares the shared pointers, so it asks for the very same entry and not for equal values.
    EXPECT_EQ (aCache.GetProperties (anItem.get()), anEntry);
    EXPECT_NE (aCache.GetProperties (anOther.get()), anEntry);

    // Sixteen threads asking for one new item share one entry and compute
    // under its lock once.
    std::unique_ptr<TornavellGui_TreeViewShapeItem> aShared (new TornavellGui_TreeViewShapeItem());
    std::atomic<int>                                aComputations (0);
    // Both vectors get their full size before the threads start. Each thread writes only its own
    // element, so these writes need no lock.
    std::vector<std::shared_ptr<TornavellGui_ValidationPropertiesCache::Entry>> aSeen (16);
    std::vector<double>                                                        aRead (16, 0.);
    std::vector<std::thread>                                                   aThreads;
    for (int aThread = 0; aThread < 16; ++aThread) {
        // The index is captured by value because the loop goes on changing it. Everything else is
        // captured by reference and stays alive until the joins below.
        aThreads.emplace_back ([&, aThread]() {
            auto aMine = aCache.GetProperties (aShared.get());
            // Test and assignment happen under the entry's lock: the first thread finds -1 and
            // stores 42, the others then read 42. The guard is declared after aMine, so the lock
            // is released before this thread lets go of the entry.
            tbb::spin_mutex::scoped_lock aGuard (aMine->first);
            if (aMine->second.myVolume < 0.) {
                ++aComputations;
                aMine->second.myVolume = 42.;
            }
            aRead[aThread] = aMine->second.myVolume;
            aSeen[aThread] = aMine;
        });
    }
    for (std::thread& aThread : aThreads) {
        // The results may be read only after all the threads have ended.
        aThread.join();
    }
    EXPECT_EQ (aComputations.load(), 1);
    for (int aThread = 0; aThread < 16; ++aThread) {
        EXPECT_EQ (aSeen[aThread], aSeen[0]);
        EXPECT_EQ (aRead[aThread], 42.);
    }

    // A destroyed item's entry goes with it; a holder keeps its copy alive.
    const TornavellGui_TreeViewShapeItem* aGone = aShared.get();
    // The address in aGone serves only as a key from here on and is never dereferenced.
    aShared.reset();
    EXPECT_FALSE (aCache.HasEntry (aGone));
    EXPECT_EQ (aSeen[0]->second.myVolume, 42.);
    EXPECT_TRUE (aCache.HasEntry (anItem.get()));
}
