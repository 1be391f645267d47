/*
 * Limits how deeply the groups of a scene nest before it is written as VRML. Flatten measures the
 * nesting with Height and hands back the given document if it fits MaxLevels. Otherwise Copy
 * rebuilds the upper levels, sharing the subtrees that fit, and AddFlattened turns what lies
 * deeper into Transforms that carry the whole placement of their path. The heights, the copies,
 * the count of placements and the cut flag are shared by these steps. Height and AddFlattened keep
 * a stack of their own, so a deep scene does not use up the call stack.
 */
#include <VRMLWM_DeepGroupFlattener.hxx>

#include <Base_Logger.hxx>
#include <ModelData_Transformation.hxx>
#include <X3DBase_SceneGraph.hxx>
#include <X3DGrouping_Group.hxx>
#include <X3DGrouping_Transform.hxx>

#include <gp_Trsf.hxx>

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

namespace {

typedef X3DGrouping_X3DGroupingNode::ChildrenList::const_iterator VRMLWM_DeepGroupFlattener_Next;

//! The node as a group the flattening may take apart (a Transform or a
//! Group, the only grouping nodes the writer writes), or null.
const X3DGrouping_X3DGroupingNode* VRMLWM_DeepGroupFlattener_Group (const X3DCore_X3DNode* theNode)
{
    if (!theNode) {
        return nullptr;
    }
    // The type must match exactly: a class derived from either counts as a plain child, since
    // Clone can make only these two.
    const opencascade::handle<Standard_Type>& aType = theNode->DynamicType();
    return aType == STANDARD_TYPE (X3DGrouping_Transform) || aType == STANDARD_TYPE (X3DGrouping_Group)
             ? static_cast<const X3DGrouping_X3DGroupingNode*> (theNode)
             : nullptr;
}

//! The placement of the group's children relative to the group's parent.
gp_Trsf VRMLWM_DeepGroupFlattener_Placement (const X3DGrouping_X3DGroupingNode& theGroup)
{
    // Stays the identity for a Group, which has no placement of its own.
    gp_Trsf aTrsf;
    if (theGroup.DynamicType() == STANDARD_TYPE (X3DGrouping_Transform)) {
        X3DGrouping_Transform::Convert (static_cast<const X3DGrouping_Transform&> (theGroup), aTrsf);
    }
    return aTrsf;
}

// The state of one Flatten call. Its maps are keyed by raw pointers into the source graph, which
// must stay alive and unchanged meanwhile.
class VRMLWM_DeepGroupFlattener_Impl
{
public:
    typedef const X3DGrouping_X3DGroupingNode*             GroupPtr;
    typedef opencascade::handle<X3DGrouping_X3DGroupingNode> GroupHandle;

    //! The levels of groups from theRoot down, itself included, without
    //! recursion; each group's is kept. A group met again on its own path
    //! (a ring, which only a graph built in memory can have; the writer
    //! writes a USE there) adds nothing.
    int Height (GroupPtr theRoot)
    {
        struct Frame
        {
            GroupPtr                       myNode;
            VRMLWM_DeepGroupFlattener_Next myNext;
            // Height of the tallest child group finished so far, 0 while there is none.
            int                            myBelow;
        };
        const auto aKnown = myHeights.find (theRoot);
        if (aKnown != myHeights.end()) {
            return aKnown->second;
        }
        std::vector<Frame>           aStack { Frame { theRoot, theRoot->Children().begin(), 0 } };
        // The groups on the path from theRoot to the top of the stack; a child found here closes a
        // ring.
        std::unordered_set<GroupPtr> anOpen { theRoot };
        while (!aStack.empty()) {
            Frame& aTop = aStack.back();
            if (aTop.myNext != aTop.myNode->Children().end()) {
                // The iterator moves on before the push_back below, which may reallocate aStack
                // and leave aTop dangling.
                const GroupPtr aChild = VRMLWM_DeepGroupFlattener_Group ((aTop.myNext++)->get());
                if (!aChild || anOpen.count (aChild) != 0) {
                    continue;
                }
                // A group with several parents is measured once; otherwise the walk would go down
                // each path to it, and the paths can double with every level.
                const auto aFound = myHeights.find (aChild);
                if (aFound != myHeights.end()) {
                    aTop.myBelow = std::max (aTop.myBelow, aFound->second);
                    continue;
                }
                anOpen.insert (aChild);
                aStack.push_back (Frame { aChild, aChild->Children().begin(), 0 });
                continue;
            }
            // Node and height are taken out before pop_back destroys the frame aTop refers to.
            const GroupPtr aNode   = aTop.myNode;
            // For a root holding A, which holds B, B has 0 below it and gets 1, A gets 2 and the
            // root 3.
            const int      aHeight = aTop.myBelow + 1;
            myHeights[aNode]       = aHeight;
            anOpen.erase (aNode);
            aStack.pop_back();
            if (!aStack.empty()) {
                aStack.back().myBelow = std::max (aStack.back().myBelow, aHeight);
            }
        }
        return myHeights[theRoot];
    }

    //! A new group in theNode's place at theLevel (the root being at 1):
    //! the children that fit within the levels kept are shared, the others
    //! made anew one level down, or below the last level kept, flattened.
    //! Recurses at most MaxLevels deep.
    GroupHandle Copy (GroupPtr theNode, int theLevel)
    {
        // The level is part of the key because a group used at two levels can keep more of its
        // subtree at the upper one.
        const std::pair<GroupPtr, int> aKey (theNode, theLevel);
        const auto                     aMade = myCopies.find (aKey);
        if (aMade != myCopies.end()) {
            return aMade->second;
        }
        const GroupHandle aCopy = Clone (*theNode);
        // A second use at the same level finds this copy, so the group stays one shared node
        // there.
        myCopies.emplace (aKey, aCopy);
        for (const X3DGrouping_X3DGroupingNode::ChildType& aChild : theNode->Children()) {
            const GroupPtr aGroup = VRMLWM_DeepGroupFlattener_Group (aChild.get());
            // If MaxLevels were 4, a child of height 3 under the root would be shared, as 1 + 3 =
            // 4, and one of height 4 copied at level 2. Under a group at level 3, a child of
            // height 2 would be flattened, its Transforms taking level 4.
            if (!aGroup || theLevel + Height (aGroup) <= VRMLWM_DeepGroupFlattener::MaxLevels) {
                aCopy->AddChildren (aChild);
            } else if (theLevel + 1 < VRMLWM_DeepGroupFlattener::MaxLevels) {
                aCopy->AddChildren (Copy (aGroup, theLevel + 1));
            } else {
                AddFlattened (*aCopy, *aGroup);
            }
        }
        return aCopy;
    }

    //! Whether the Transforms at hand did not take everything.
    bool IsCut() const { return myIsCut; }

private:
    //! A group of theNode's type, fields, name and metadata, without children.
    static GroupHandle Clone (const X3DGrouping_X3DGroupingNode& theNode)
    {
        // The fields are copied one by one, so a field not named here keeps its default in the
        // copy.
        GroupHandle aClone;
        if (theNode.DynamicType() == STANDARD_TYPE (X3DGrouping_Transform)) {
            const X3DGrouping_Transform&               aSource    = static_cast<const X3DGrouping_Transform&> (theNode);
            const opencascade::handle<X3DGrouping_Transform> aTransform = new X3DGrouping_Transform();
            const double* c = aSource.Center();
            const double* r = aSource.Rotation();
            const double* s = aSource.Scale();
            const double* o = aSource.ScaleOrientation();
            const double* t = aSource.Translation();
            aTransform->SetCenter (c[0], c[1], c[2]);
            aTransform->SetRotation (r[0], r[1], r[2], r[3]);
            aTransform->SetScale (s[0], s[1], s[2]);
            aTransform->SetScaleOrientation (o[0], o[1], o[2], o[3]);
            aTransform->SetTranslation (t[0], t[1], t[2]);
            aClone = aTransform;
        } else {
            aClone = new X3DGrouping_Group();
        }
        aClone->SetDEF (theNode.DEF());
        aClone->SetMetadata (theNode.Metadata());
        aClone->SetBBoxCenter (theNode.BBoxCenter()[0], theNode.BBoxCenter()[1], theNode.BBoxCenter()[2]);
        aClone->SetBBoxSize (theNode.BBoxSize()[0], theNode.BBoxSize()[1], theNode.BBoxSize()[2]);
        return aClone;
    }

    //! theGroup and what lies below it as children of theTarget: for each
    //! path to a group holding nodes other than groups, a Transform named
    //! after that group, placed as the path places it, with those nodes.
    //! Without recursion.
    void AddFlattened (X3DGrouping_X3DGroupingNode& theTarget, const X3DGrouping_X3DGroupingNode& theGroup)
    {
        struct Frame
        {
            GroupPtr                       myNode;
            gp_Trsf                        myPlacement;
            VRMLWM_DeepGroupFlattener_Next myNext;
        };
        std::vector<Frame>           aStack;
        std::unordered_set<GroupPtr> anOpen;
        const auto anEnter = [&] (GroupPtr theNode, const gp_Trsf& theAbove) {
            // After the cut no further group is entered. A group already open on this path is
            // skipped as well, or a ring would go on without end.
            if (myIsCut || !anOpen.insert (theNode).second) {
                return;
            }
            // The placement above stands on the left, so the group's own applies first: under a
            // scale of 2, a translation by (1, 0, 0) becomes (2, 0, 0). theAbove may refer into
            // aStack and must not be read after the push_back below.
            const gp_Trsf                                    aPlacement = theAbove.Multiplied (VRMLWM_DeepGroupFlattener_Placement (*theNode));
            opencascade::handle<X3DGrouping_Transform>       aPlaced;
            for (const X3DGrouping_X3DGroupingNode::ChildType& aChild : theNode->Children()) {
                if (aChild.IsNull() || VRMLWM_DeepGroupFlattener_Group (aChild.get())) {
                    continue;
                }
                // Made at the first child that is not a group, so a group holding only groups
                // gives no Transform.
                if (aPlaced.IsNull()) {
                    // Tested only when one more Transform is needed, so reaching exactly
                    // MaxPlacements is not yet a cut.
                    if (myNbPlacements >= VRMLWM_DeepGroupFlattener::MaxPlacements) {
                        myIsCut = true;
                        // No frame is pushed for this group, so the loop below would not take it
                        // off the path.
                        anOpen.erase (theNode);
                        return;
                    }
                    ++myNbPlacements;
                    aPlaced = new X3DGrouping_Transform();
                    aPlaced->Set (ModelData_Transformation (aPlacement), 1.);
                    aPlaced->SetDEF (theNode->DEF());
                    theTarget.AddChildren (aPlaced);
                }
                aPlaced->AddChildren (aChild);
            }
            aStack.push_back (Frame { theNode, aPlacement, theNode->Children().begin() });
        };
        // Starts from the identity: the Transforms become children of theTarget, whose own
        // placement already applies to them.
        anEnter (&theGroup, gp_Trsf());
        while (!aStack.empty()) {
            Frame& aTop = aStack.back();
            if (aTop.myNext != aTop.myNode->Children().end()) {
                // Only groups matter here; the other children were placed when their group was
                // entered.
                if (const GroupPtr aChild = VRMLWM_DeepGroupFlattener_Group ((aTop.myNext++)->get())) {
                    anEnter (aChild, aTop.myPlacement);
                }
                continue;
            }
            anOpen.erase (aTop.myNode);
            aStack.pop_back();
        }
    }

private:
    std::unordered_map<GroupPtr, int>           myHeights;
    // An ordered map, as the standard library has no hash for a pair.
    std::map<std::pair<GroupPtr, int>, GroupHandle> myCopies;
    // Runs on over all calls of AddFlattened, so MaxPlacements bounds the whole document and not a
    // single group.
    size_t                                      myNbPlacements = 0;
    bool                                        myIsCut        = false;
};

} // namespace

// Gives back theDocument itself if it is null, has no scene graph, has a root that is not a
// Transform or Group, or nests no deeper than MaxLevels; otherwise a new document that shares the
// nodes not rebuilt.
opencascade::handle<X3DBase_Document> VRMLWM_DeepGroupFlattener::Flatten (const opencascade::handle<X3DBase_Document>& theDocument)
{
    const X3DGrouping_X3DGroupingNode* aRoot = theDocument.IsNull() || !theDocument->SceneGraph()
                                                 ? nullptr
                                                 : VRMLWM_DeepGroupFlattener_Group (theDocument->SceneGraph()->Root().get());
    if (!aRoot) {
        return theDocument;
    }
    VRMLWM_DeepGroupFlattener_Impl anImpl;
    const int                      aHeight = anImpl.Height (aRoot);
    if (aHeight <= MaxLevels) {
        return theDocument;
    }
    const std::shared_ptr<X3DBase_SceneGraph> aScene = std::make_shared<X3DBase_SceneGraph>();
    // The root is too high to be shared at this point, so it is always copied, as level 1.
    aScene->SetRoot (anImpl.Copy (aRoot, 1));
    const opencascade::handle<X3DBase_Document> aDocument = new X3DBase_Document (aScene);
    // Cleared first so that the items are the source's alone, whatever a new document starts with.
    aDocument->ClearMetaItems();
    for (const X3DBase_Document::MetaItem& anItem : theDocument->MetaItems()) {
        aDocument->AddMetaItem (anItem.Name, anItem.Content);
    }
    VELTO_LOG_WARNING ("VRML writer: the scene nests " << aHeight << " levels of groups; those below level " << MaxLevels - 1
                                                      << " are written as children of their group at that level, each with its "
                                                      << "placement (the groups between, which hold nothing else, are left out)");
    if (anImpl.IsCut()) {
        // Shapes the paths below would have placed are lost: told as lost content.
        VELTO_LOG_ERROR ("VRML writer: the groups below level " << MaxLevels - 1 << " make more than " << static_cast<unsigned long> (MaxPlacements)
                                                               << " placements; the rest is left out");
    }
    return aDocument;
}

} // namespace internal
} // namespace velto
