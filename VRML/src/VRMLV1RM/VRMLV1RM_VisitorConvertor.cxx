/*
 * Walks a VRML 1.0 tree through its visitor callbacks and builds the X3D tree alongside. Three
 * stacks carry the walk: myStates holds the properties in force, myGroups the X3D group and the
 * innermost Transform of each level, and myKinds how each entered grouping node treats its state
 * when it ends. Entering a group pushes, property nodes change the top state, shapes are built
 * from it, and leaving pops. Convert() has to set the visit budget and the root level before the
 * walk, and turns the tallies gathered on the way into log messages after it.
 */
#include <VRMLV1RM_VisitorConvertor.hxx>

#include <Base_Logger.hxx>
#include <VRMLV1RM_X3DShapeBuilder.hxx>
#include <VRMLV1Schema_AsciiText.hxx>
#include <VRMLV1Schema_Cone.hxx>
#include <VRMLV1Schema_Coordinate3.hxx>
#include <VRMLV1Schema_Cube.hxx>
#include <VRMLV1Schema_Cylinder.hxx>
#include <VRMLV1Schema_FontStyle.hxx>
#include <VRMLV1RM_X3DGeometryBuilder.hxx>
#include <VRMLV1Schema_IndexedFaceSet.hxx>
#include <VRMLV1Schema_IndexedLineSet.hxx>
#include <VRMLV1Schema_LOD.hxx>
#include <VRMLV1Schema_Material.hxx>
#include <VRMLV1Schema_MaterialBinding.hxx>
#include <VRMLV1Schema_MatrixTransform.hxx>
#include <VRMLV1Schema_Normal.hxx>
#include <VRMLV1Schema_NormalBinding.hxx>
#include <VRMLV1Schema_PointSet.hxx>
#include <VRMLV1Schema_Rotation.hxx>
#include <VRMLV1Schema_Scale.hxx>
#include <VRMLV1Schema_Separator.hxx>
#include <VRMLV1Schema_ShapeHints.hxx>
#include <VRMLV1Schema_Sphere.hxx>
#include <VRMLV1Schema_Switch.hxx>
#include <VRMLV1Schema_Texture2.hxx>
#include <VRMLV1Schema_Texture2Transform.hxx>
#include <VRMLV1Schema_TextureCoordinate2.hxx>
#include <VRMLV1Schema_Transform.hxx>
#include <VRMLV1Schema_Translation.hxx>
#include <VRMLV1Schema_WWWAnchor.hxx>

#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace velto {
namespace internal {

VRMLV1RM_VisitorConvertor::RootType VRMLV1RM_VisitorConvertor::Convert (const boost::intrusive_ptr<VRMLV1Schema_Group>& theRoot)
{
    if (!theRoot) {
        return RootType();
    }
    // The budget of visits grows with the distinct nodes of the tree.
    std::vector<const VRMLV1Schema_Group*>        aStack (1, theRoot.get());
    // Insertion into this set decides whether a node is followed, so a group shared by many uses
    // is scanned once and the scan stays proportional to the size of the tree, not to the number
    // of paths through it.
    std::unordered_set<const VRMLV1Schema_BaseEntity*> aSeen;
    while (!aStack.empty()) {
        const VRMLV1Schema_Group* aGroup = aStack.back();
        aStack.pop_back();
        for (const VRMLV1Schema_EntityPtr& aChild : aGroup->Children) {
            if (aChild && aSeen.insert (aChild.get()).second) {
                if (const VRMLV1Schema_Group* aSub = dynamic_cast<const VRMLV1Schema_Group*> (aChild.get())) {
                    aStack.push_back (aSub);
                }
            }
        }
    }
    // The division test comes first because the product could wrap around size_t. With 64 visits
    // per node, 1000 distinct nodes give 64000, which is raised to the minimum of 65536; 2000
    // nodes give 128000.
    myMaxVisits = std::max (THE_MIN_VISITS, aSeen.size() > SIZE_MAX / THE_VISITS_PER_NODE ? SIZE_MAX : aSeen.size() * THE_VISITS_PER_NODE);

    const RootType aResult = new X3DGrouping_Transform();
    // The bottom level is the result itself. It has no entry in myStates, so while the walk runs
    // myGroups is one longer than myStates, and PopGroupStack() does not remove it.
    myGroups.emplace_back (aResult, RootType());
    theRoot->Accept (*this);
    // Each kind of loss gives one message with its count and its first case, so a file with
    // thousands of such nodes does not flood the log.
    if (myNbUncoloured > 0) {
        VELTO_LOG_WARNING ("VRML: " << myNbUncoloured << " IndexedLineSet or PointSet node(s) have their material's colours bound "
                                    << VRMLV1RM_X3DAppearanceBuilder::BindingName (myFirstUncoloured)
                                    << " (the first binding), which lines and points cannot hold: they are drawn in its first colour");
    }
    if (myNbWithoutPoints > 0) {
        VELTO_LOG_ERROR ("VRML: " << myNbWithoutPoints << " shape node(s) index coordinates where no Coordinate3 node comes before them (the first: "
                                  << myFirstWithoutPoints.c_str() << "): the geometry they hold is lost");
    }
    if (myNbPastMaterials > 0) {
        VELTO_LOG_WARNING ("VRML: " << myNbPastMaterials << " IndexedFaceSet node(s) have materialIndex values that name no material (the first: "
                                    << myFirstPastMaterial << ", of " << myFirstNbMaterials
                                    << " material(s)): material 0 is taken for them");
    }
    myStates.clear();
    myGroups.clear();
    myKinds.clear();
    return aResult;
}

// The stop flag is tested before the increment, so after the limit is passed the count stands
// still and the warning is not repeated. With a limit of 65536, visit 65537 is the first one
// refused. A stop set by Enter() for depth makes this return false as well, without a second
// message.
bool VRMLV1RM_VisitorConvertor::Count()
{
    if (!myIsStopped && ++myVisits > myMaxVisits) {
        myIsStopped = true;
        VELTO_LOG_WARNING ("VRML: more than " << myMaxVisits << " nodes to convert; the rest is left out");
    }
    return !myIsStopped;
}

// A refusal leaves myDepth alone and sets myIsRefused, which tells the Leave() that follows that
// there is nothing to undo. Either refusal ends the whole walk, not just this branch, because
// Count() fails from then on.
bool VRMLV1RM_VisitorConvertor::Enter()
{
    if (!Count()) {
        myIsRefused = true;
        return false;
    }
    // Depth is tested before it is raised: 1024 nested groups get in, and the next one inside them
    // is refused.
    if (myDepth >= THE_MAX_DEPTH) {
        // Only USE chains nest this deep; the parser bounds the rest.
        VELTO_LOG_WARNING ("VRML: groups nested deeper than " << THE_MAX_DEPTH << " levels are left out");
        myIsStopped = true;
        myIsRefused = true;
        return false;
    }
    ++myDepth;
    return true;
}

bool VRMLV1RM_VisitorConvertor::Leave()
{
    // A refused group's leave comes right after its enter: nothing was entered.
    if (myIsRefused) {
        // Cleared at once, because the next leave belongs to the enclosing group, which did enter
        // and has to take its own level down.
        myIsRefused = false;
        return false;
    }
    --myDepth;
    return true;
}

// Opens the level of a grouping node, and its result is what VisitEnter() returns. Nothing is
// pushed for a refused node, which keeps the stacks in step with Leave().
bool VRMLV1RM_VisitorConvertor::PerformGroupStack (const VRMLV1Schema_Group& theNode, LevelKind theKind)
{
    if (!Enter()) {
        return false;
    }
    // Without this a root of kind LevelKind_None would leave myStates empty, and the shapes and
    // properties below it would be dropped, since their handlers do nothing without a state.
    if (myStates.empty()) {
        // The file's top level holds the state of the whole walk.
        theKind = LevelKind_Separate;
    }
    // Pushed even for LevelKind_None, so that the matching PopGroupStack() finds this node's own
    // kind and not that of its parent.
    myKinds.push_back (theKind);
    if (theKind == LevelKind_None) {
        return true;
    }
    const opencascade::handle<X3DGrouping_Group> aGroup = new X3DGrouping_Group();
    aGroup->SetDEF (theNode.Name);
    // This has to come before the push: the parent is looked up in myGroups.back() and
    // myStates.back(), which must still be the enclosing level. The lookup also links
    // transformations made before this group, so the group ends up below them.
    AddNodeToCurrentParent (aGroup);
    myGroups.emplace_back (aGroup, RootType());
    if (myStates.empty()) {
        myStates.emplace_back();
    } else {
        // The new state is built from the enclosing one, so properties set before the group hold
        // inside it. Changes made inside stay in this entry until PopGroupStack() drops them or
        // passes them out.
        myStates.emplace_back (VRMLV1RM_AccumulatorData (myStates.back()));
    }
    return true;
}

// Undoes what PerformGroupStack() did for the same node. A LevelKind_None node pushed only its
// kind, so only that is taken off and its changes remain in the enclosing state.
void VRMLV1RM_VisitorConvertor::PopGroupStack()
{
    if (!Leave() || myKinds.empty()) {
        return;
    }
    const LevelKind aKind = myKinds.back();
    myKinds.pop_back();
    if (aKind == LevelKind_None || myStates.empty() || myGroups.size() <= 1) {
        return;
    }
    // LevelKind_Transform and LevelKind_Share both pass properties out. For a TransformSeparator
    // holding a Material and a Translation, the nodes after it are drawn with that Material but
    // are not moved by that Translation.
    if (aKind != LevelKind_Separate && myStates.size() > 1) {
        // The properties set inside hold for the nodes after the group; the
        // enclosing level keeps its own transformations.
        VRMLV1RM_AccumulatorData&      anOuter       = myStates[myStates.size() - 2];
        // Copied by value before the assignment below, which overwrites the whole outer state, its
        // Transform included.
        const VRMLV1RM_AccumulatorTransform aTransform = anOuter.Transform;
        anOuter                                      = myStates.back();
        anOuter.Transform                            = aTransform;
    }
    myStates.pop_back();
    myGroups.pop_back();
}

// Looks ahead through the group with an explicit stack and stops at the first transformation that
// would act on the nodes after it. A Group with a Translation directly inside gives
// LevelKind_None; one whose Translation sits in a Separator gives LevelKind_Share.
VRMLV1RM_VisitorConvertor::LevelKind VRMLV1RM_VisitorConvertor::SharingLevel (const VRMLV1Schema_Group& theNode)
{
    // A transformation inside becomes part of the enclosing level's chain of
    // Transforms only if the group's nodes stand at that level: look for one
    // that reaches past the group, through the children the walk visits.
    std::vector<std::pair<const VRMLV1Schema_Group*, int>> aStack (1, { &theNode, 0 });
    // Holds the groups already queued, starting with theNode, so a group used several times is
    // searched once.
    std::unordered_set<const VRMLV1Schema_Group*>          aSeen { &theNode };
    while (!aStack.empty()) {
        const VRMLV1Schema_Group* aGroup = aStack.back().first;
        const int                 aDepth = aStack.back().second;
        aStack.pop_back();
        std::vector<const VRMLV1Schema_BaseEntity*> aChildren;
        if (const auto* aSwitch = dynamic_cast<const VRMLV1Schema_Switch*> (aGroup)) {
            // The value -3 selects all children. Other negative values, and an index past the last
            // child, select none: with two children, whichChild 1 takes the second and 2 takes
            // nothing.
            if (aSwitch->whichChild == -3) {
                for (const VRMLV1Schema_EntityPtr& aChild : aGroup->Children) {
                    aChildren.push_back (aChild.get());
                }
            } else if (aSwitch->whichChild >= 0 && static_cast<size_t> (aSwitch->whichChild) < aGroup->Children.size()) {
                aChildren.push_back (aGroup->Children[aSwitch->whichChild].get());
            }
        } else if (dynamic_cast<const VRMLV1Schema_LOD*> (aGroup)) {
            // An LOD counts by its first child that is not null; the others cannot affect the
            // answer.
            for (const VRMLV1Schema_EntityPtr& aChild : aGroup->Children) {
                if (aChild) {
                    aChildren.push_back (aChild.get());
                    break;
                }
            }
        } else {
            for (const VRMLV1Schema_EntityPtr& aChild : aGroup->Children) {
                aChildren.push_back (aChild.get());
            }
        }
        for (const VRMLV1Schema_BaseEntity* aChild : aChildren) {
            // Separators and anchors end the transformations made inside them, so they are not
            // searched. This test must stay ahead of the cast to VRMLV1Schema_Group below, which
            // would otherwise queue them like plain groups.
            if (!aChild || dynamic_cast<const VRMLV1Schema_Separator*> (aChild)
                || dynamic_cast<const VRMLV1Schema_WWWAnchor*> (aChild)) {
                continue;
            }
            // These are the node types that reach AddTransformNode(), and the two sets must agree.
            // A transformation type missing here would let its group take a level of its own, and
            // PopGroupStack() would then end the transformation with the group.
            if (dynamic_cast<const VRMLV1Schema_MatrixTransform*> (aChild) || dynamic_cast<const VRMLV1Schema_Rotation*> (aChild)
                || dynamic_cast<const VRMLV1Schema_Scale*> (aChild) || dynamic_cast<const VRMLV1Schema_Transform*> (aChild)
                || dynamic_cast<const VRMLV1Schema_Translation*> (aChild)) {
                return LevelKind_None;
            }
            const auto* aSub = dynamic_cast<const VRMLV1Schema_Group*> (aChild);
            if (aSub && aSeen.insert (aSub).second) {
                if (aDepth + 1 >= THE_MAX_DEPTH) {
                    // Deeper than the walk goes: its nodes stand at the enclosing level.
                    return LevelKind_None;
                }
                aStack.emplace_back (aSub, aDepth + 1);
            }
        }
    }
    return LevelKind_Share;
}

// Builds the X3D shape from the top state and hangs it below the level's innermost Transform. The
// visit is counted here, so callers that tally losses first must not call Count() themselves.
template <typename Node>
void VRMLV1RM_VisitorConvertor::AddShape (const Node& theNode)
{
    if (!Count() || myStates.empty()) {
        return;
    }
    AddNodeToCurrentParent (VRMLV1RM_X3DShapeBuilder::Build (myStates.back(), theNode));
}

// Only feeds the accumulator. The level catches up in PrepareTransformForCurrentStep(), when the
// next shape or group asks for its parent. The const_cast is there because the pointer type held
// by the accumulator is not const.
template <typename Node>
void VRMLV1RM_VisitorConvertor::AddTransformNode (const Node& theNode)
{
    if (Count() && !myStates.empty()) {
        myStates.back().Transform.AddTransform (boost::intrusive_ptr<Node> (const_cast<Node*> (&theNode)));
    }
}

// Brings the level's innermost Transform up to date with the accumulator, and does nothing if no
// transformation is open. In the sequence Translation, Cube, Rotation, Cube, the first Cube links
// the chain's root into the level's group; at the second, the chain is already linked and the
// level only moves on to the newer Transform.
void VRMLV1RM_VisitorConvertor::PrepareTransformForCurrentStep()
{
    if (myStates.empty() || !myStates.back().Transform.IsOpen()) {
        return;
    }
    VRMLV1RM_AccumulatorTransform& anAccumulator = myStates.back().Transform;
    // Both back() entries describe the same level, because PerformGroupStack() and PopGroupStack()
    // push and pop the two stacks together.
    LevelType&                     aLevel        = myGroups.back();
    if (!aLevel.second.IsNull() && aLevel.second == anAccumulator.LastHandedOut()) {
        // The new Transforms already hang below the one handed out.
        aLevel.second = anAccumulator.Current();
        return;
    }
    const RootType aRoot = anAccumulator.Root();
    aLevel.second        = anAccumulator.Current();
    aLevel.first->AddChildren (aRoot);
}

// Pending transformations are brought in first, as they can change the answer. A level that has
// had none returns its group, any other its innermost Transform.
VRMLV1RM_VisitorConvertor::GroupType VRMLV1RM_VisitorConvertor::GetCurrentParent()
{
    PrepareTransformForCurrentStep();
    const LevelType& aLevel = myGroups.back();
    return aLevel.second.IsNull() ? aLevel.first : GroupType (aLevel.second);
}

void VRMLV1RM_VisitorConvertor::AddNodeToCurrentParent (const opencascade::handle<X3DCore_X3DChildNode>& theChild)
{
    GetCurrentParent()->AddChildren (theChild);
}

// Takes nothing from the visit budget, since Count() is not called; the same goes for FontStyle
// and the BaseEntity fallback.
void VRMLV1RM_VisitorConvertor::operator() (const VRMLV1Schema_AsciiText&)
{
    // Text and nodes of no known kind are not converted.
}

void VRMLV1RM_VisitorConvertor::operator() (const VRMLV1Schema_BaseEntity&)
{
    // Text and nodes of no known kind are not converted.
}

void VRMLV1RM_VisitorConvertor::operator() (const VRMLV1Schema_Cone& theNode)
{
    AddShape (theNode);
}

// Property nodes share this pattern: count the visit, then put the node in its slot of the top
// state, replacing the one there. Shapes visited later at this level, or in groups opened below
// it, are built with it.
void VRMLV1RM_VisitorConvertor::operator() (const VRMLV1Schema_Coordinate3& theNode)
{
    if (Count() && !myStates.empty()) {
        // Nodes are shared with the parsed tree: its reference count keeps them.
        myStates.back().Coordinates.reset (const_cast<VRMLV1Schema_Coordinate3*> (&theNode));
    }
}

void VRMLV1RM_VisitorConvertor::operator() (const VRMLV1Schema_Cube& theNode)
{
    AddShape (theNode);
}

void VRMLV1RM_VisitorConvertor::operator() (const VRMLV1Schema_Cylinder& theNode)
{
    AddShape (theNode);
}

void VRMLV1RM_VisitorConvertor::operator() (const VRMLV1Schema_FontStyle&)
{
    // Text and nodes of no known kind are not converted.
}

void VRMLV1RM_VisitorConvertor::operator() (const VRMLV1Schema_IndexedFaceSet& theNode)
{
    CountWithoutPoints ("IndexedFaceSet", !theNode.coordIndex.IsNull() && !theNode.coordIndex->empty());
    if (!myStates.empty() && !myIsStopped) {
        int          aFirst = 0;
        size_t       aNbMaterials = 0;
        const size_t aNbPast = VRMLV1RM_X3DGeometryBuilder::PastMaterials (myStates.back(), theNode, aFirst, aNbMaterials);
        // Counts face sets, not values: a node with three bad indices adds one. The short-circuit
        // leaves nodes without any out of the count, and the post-increment lets only the first
        // counted node record its details.
        if (aNbPast > 0 && myNbPastMaterials++ == 0) {
            myFirstPastMaterial = aFirst;
            myFirstNbMaterials  = aNbMaterials;
        }
    }
    AddShape (theNode);
}

void VRMLV1RM_VisitorConvertor::operator() (const VRMLV1Schema_IndexedLineSet& theNode)
{
    // The null test must come before empty(), which would otherwise be called through a null
    // handle.
    CountWithoutPoints ("IndexedLineSet", !theNode.coordIndex.IsNull() && !theNode.coordIndex->empty());
    CountUncoloured();
    AddShape (theNode);
}

// A missing Coordinate3, one with a null point array and one with an empty array all count as
// having no points. A shape without indices is not counted, as it has no geometry to lose.
void VRMLV1RM_VisitorConvertor::CountWithoutPoints (const char* theType, bool theHasIndices)
{
    if (myStates.empty() || myIsStopped || !theHasIndices) {
        return;
    }
    const VRMLV1RM_AccumulatorData& aState = myStates.back();
    if (aState.Coordinates && !aState.Coordinates->point.IsNull() && !aState.Coordinates->point->empty()) {
        return;
    }
    if (myNbWithoutPoints++ == 0) {
        myFirstWithoutPoints = theType;
    }
}

void VRMLV1RM_VisitorConvertor::operator() (const VRMLV1Schema_Material& theNode)
{
    if (Count() && !myStates.empty()) {
        // Nodes are shared with the parsed tree: its reference count keeps them.
        myStates.back().Material.reset (const_cast<VRMLV1Schema_Material*> (&theNode));
    }
}

void VRMLV1RM_VisitorConvertor::operator() (const VRMLV1Schema_MaterialBinding& theNode)
{
    if (Count() && !myStates.empty()) {
        // Nodes are shared with the parsed tree: its reference count keeps them.
        myStates.back().MaterialBinding.reset (const_cast<VRMLV1Schema_MaterialBinding*> (&theNode));
    }
}

void VRMLV1RM_VisitorConvertor::operator() (const VRMLV1Schema_MatrixTransform& theNode)
{
    AddTransformNode (theNode);
}

void VRMLV1RM_VisitorConvertor::operator() (const VRMLV1Schema_Normal& theNode)
{
    if (Count() && !myStates.empty()) {
        // Nodes are shared with the parsed tree: its reference count keeps them.
        myStates.back().Normals.reset (const_cast<VRMLV1Schema_Normal*> (&theNode));
    }
}

void VRMLV1RM_VisitorConvertor::operator() (const VRMLV1Schema_NormalBinding& theNode)
{
    if (Count() && !myStates.empty()) {
        // Nodes are shared with the parsed tree: its reference count keeps them.
        myStates.back().NormalBinding.reset (const_cast<VRMLV1Schema_NormalBinding*> (&theNode));
    }
}

void VRMLV1RM_VisitorConvertor::operator() (const VRMLV1Schema_PointSet& theNode)
{
    CountUncoloured();
    AddShape (theNode);
}

// ColourBinding() already answers OVERALL for a material with one diffuse colour or none, so a set
// is counted only where several colours really are bound to its parts, faces or vertices.
void VRMLV1RM_VisitorConvertor::CountUncoloured()
{
    if (myStates.empty() || myIsStopped) {
        return;
    }
    const VRMLV1RM_Binding aBinding = VRMLV1RM_X3DAppearanceBuilder::ColourBinding (myStates.back());
    if (aBinding != VRMLV1RM_Binding_OVERALL && myNbUncoloured++ == 0) {
        myFirstUncoloured = aBinding;
    }
}

void VRMLV1RM_VisitorConvertor::operator() (const VRMLV1Schema_Rotation& theNode)
{
    AddTransformNode (theNode);
}

void VRMLV1RM_VisitorConvertor::operator() (const VRMLV1Schema_Scale& theNode)
{
    AddTransformNode (theNode);
}

void VRMLV1RM_VisitorConvertor::operator() (const VRMLV1Schema_ShapeHints& theNode)
{
    if (Count() && !myStates.empty()) {
        // Nodes are shared with the parsed tree: its reference count keeps them.
        myStates.back().ShapeHints.reset (const_cast<VRMLV1Schema_ShapeHints*> (&theNode));
    }
}

void VRMLV1RM_VisitorConvertor::operator() (const VRMLV1Schema_Sphere& theNode)
{
    AddShape (theNode);
}

void VRMLV1RM_VisitorConvertor::operator() (const VRMLV1Schema_Texture2& theNode)
{
    if (Count() && !myStates.empty()) {
        // Nodes are shared with the parsed tree: its reference count keeps them.
        myStates.back().Texture.reset (const_cast<VRMLV1Schema_Texture2*> (&theNode));
    }
}

void VRMLV1RM_VisitorConvertor::operator() (const VRMLV1Schema_Texture2Transform& theNode)
{
    if (Count() && !myStates.empty()) {
        // Nodes are shared with the parsed tree: its reference count keeps them.
        myStates.back().TextureTransform.reset (const_cast<VRMLV1Schema_Texture2Transform*> (&theNode));
    }
}

void VRMLV1RM_VisitorConvertor::operator() (const VRMLV1Schema_TextureCoordinate2& theNode)
{
    if (Count() && !myStates.empty()) {
        // Nodes are shared with the parsed tree: its reference count keeps them.
        myStates.back().TextureCoordinates.reset (const_cast<VRMLV1Schema_TextureCoordinate2*> (&theNode));
    }
}

void VRMLV1RM_VisitorConvertor::operator() (const VRMLV1Schema_Transform& theNode)
{
    AddTransformNode (theNode);
}

void VRMLV1RM_VisitorConvertor::operator() (const VRMLV1Schema_Translation& theNode)
{
    AddTransformNode (theNode);
}

bool VRMLV1RM_VisitorConvertor::VisitEnter (const VRMLV1Schema_LOD& theNode)
{
    // The chosen level acts at the enclosing level: no group of its own.
    return PerformGroupStack (theNode, LevelKind_None);
}

// Normally takes off just the kind pushed on entry; an LOD at the root was given a full level, and
// that is popped here too.
void VRMLV1RM_VisitorConvertor::VisitLeave (const VRMLV1Schema_LOD&)
{
    PopGroupStack();
}

// The kind must be known on entry, before any child is visited, because it decides whether an X3D
// Group is created. That is why SharingLevel() searches the children ahead of the walk.
bool VRMLV1RM_VisitorConvertor::VisitEnter (const VRMLV1Schema_Switch& theNode)
{
    return PerformGroupStack (theNode, SharingLevel (theNode));
}

void VRMLV1RM_VisitorConvertor::VisitLeave (const VRMLV1Schema_Switch&)
{
    PopGroupStack();
}

bool VRMLV1RM_VisitorConvertor::VisitEnter (const VRMLV1Schema_Group& theNode)
{
    return PerformGroupStack (theNode, SharingLevel (theNode));
}

void VRMLV1RM_VisitorConvertor::VisitLeave (const VRMLV1Schema_Group&)
{
    PopGroupStack();
}

bool VRMLV1RM_VisitorConvertor::VisitEnter (const VRMLV1Schema_Separator& theNode)
{
    return PerformGroupStack (theNode, theNode.IsTransformOnly ? LevelKind_Transform : LevelKind_Separate);
}

void VRMLV1RM_VisitorConvertor::VisitLeave (const VRMLV1Schema_Separator&)
{
    PopGroupStack();
}

// An anchor becomes a plain X3D Group with its DEF name and its children; its link is not carried
// over.
bool VRMLV1RM_VisitorConvertor::VisitEnter (const VRMLV1Schema_WWWAnchor& theNode)
{
    return PerformGroupStack (theNode, LevelKind_Separate);
}

void VRMLV1RM_VisitorConvertor::VisitLeave (const VRMLV1Schema_WWWAnchor&)
{
    PopGroupStack();
}

} // namespace internal
} // namespace velto
