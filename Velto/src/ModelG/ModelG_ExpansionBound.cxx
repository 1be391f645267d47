/*
 * Weighs a model as a writer without sharing would write it, in nodes and triangles, and refuses
 * it when either passes its limit. Count walks the scene graph from the roots with a stack of its
 * own, gives every distinct element one weight made from its own and its children's, and so prices
 * repeated placements without visiting them again. Check sets these totals against MaxNodes and
 * TriangleBudget and logs the refusal. The budget comes from the setting or, without one, from the
 * input size that an InputSize object keeps per thread, so that object must be alive on the thread
 * that calls Check.
 */
#include <ModelG_ExpansionBound.hxx>

#include <Base_Logger.hxx>
#include <Base_CancellationLink.hxx>
#include <Base_ProgressStatus.hxx>
#include <Base_Settings.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PartImpl.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>
#include <ModelData_RepresentationTouchVisitor.hxx>
#include <ModelData_RepresentationVisitorApplier.hxx>
#include <ModelData_SceneGraphElementAnyFilter.hxx>
#include <ModelData_SceneGraphElement.hxx>

#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <limits>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

namespace {

// Adds node counts, stopping at MaxNodes + 1, which stands for "too many". The second test
// subtracts instead of adding, so no intermediate sum can wrap: for 1048570 and 10, only 7 are
// left up to the limit of 1048577, and the result is 1048577.
size_t ModelG_ExpansionBound_Add (size_t theA, size_t theB)
{
    const size_t aLimit = ModelG_ExpansionBound::MaxNodes + 1;
    return theA >= aLimit || theB >= aLimit - theA ? aLimit : theA + theB;
}

// Sticks at the largest value instead of wrapping. Levels of sharing multiply, so a wrapped sum
// could come out small and pass the budget.
uint64_t ModelG_ExpansionBound_AddTriangles (uint64_t theA, uint64_t theB)
{
    return theB > std::numeric_limits<uint64_t>::max() - theA ? std::numeric_limits<uint64_t>::max() : theA + theB;
}

//! What an element expands to: nodes (saturated past the bound) and
//! triangles (saturated at the type's end).
struct ModelG_ExpansionBound_Weight
{
    // From 1 up to MaxNodes + 1. The top value says that the bound is passed, not by how much.
    size_t   myNodes;
    uint64_t myTriangles;
};

// Each thread has its own value, starting at 0. A budget asked for on a worker thread does not see
// the size set on the thread that started it.
thread_local uint64_t THE_ModelG_ExpansionBound_InputSize = 0;

//! The setting's millions of triangles; 0 when it holds none.
int ModelG_ExpansionBound_Millions()
{
    return Base_Settings::Default()->IntValue (static_cast<Base_Settings::Id> (ModelG_ExpansionBound::SettingId), 0);
}

} // namespace

// Keeps the size it replaces, so that scopes nest: the inner one rules while it lives, then the
// outer one's size is back. This needs destruction in reverse order and on the constructing
// thread.
ModelG_ExpansionBound::InputSize::InputSize (uint64_t theBytes) : myPrevious (THE_ModelG_ExpansionBound_InputSize)
{
    THE_ModelG_ExpansionBound_InputSize = theBytes;
}

ModelG_ExpansionBound::InputSize::~InputSize()
{
    THE_ModelG_ExpansionBound_InputSize = myPrevious;
}

uint64_t ModelG_ExpansionBound::InputSize::Current()
{
    return THE_ModelG_ExpansionBound_InputSize;
}

// A positive setting wins and may also lower the budget below Floor; zero or a negative one leaves
// it to the input size. For 10,000,000 bytes the budget is 40,000,000 triangles; for 1,000,000
// bytes the product of 4,000,000 is below Floor, so 16,777,216 holds, as it does when no size is
// known.
uint64_t ModelG_ExpansionBound::TriangleBudget()
{
    const int aMillions = ModelG_ExpansionBound_Millions();
    if (aMillions > 0) {
        return static_cast<uint64_t> (aMillions) * 1000000u;
    }
    const uint64_t aBytes  = InputSize::Current();
    // Compared by division before multiplying, as the product could wrap for a huge size.
    const uint64_t aScaled = aBytes > std::numeric_limits<uint64_t>::max() / Ratio ? std::numeric_limits<uint64_t>::max() : aBytes * Ratio;
    return aScaled > Floor ? aScaled : Floor;
}

uint64_t ModelG_ExpansionBound::TriangleBudget (uint64_t theHeldBytes)
{
    const uint64_t aBudget = TriangleBudget();
    // Covers 0 too, so the divisions below have a divisor above BudgetBytes. At 256 bytes a
    // triangle, a budget of 16,777,216 becomes 16,777,216 * 64 / 256 = 4,194,304.
    if (theHeldBytes <= BudgetBytes) {
        return aBudget;
    }
    // The budget's memory, BudgetBytes a triangle, over the writer's cost;
    // divided first where the product would not fit.
    return aBudget <= std::numeric_limits<uint64_t>::max() / BudgetBytes ? aBudget * BudgetBytes / theHeldBytes
                                                                          : aBudget / theHeldBytes * BudgetBytes;
}

size_t ModelG_ExpansionBound::Count (const ModelData_Model&                                   theModel,
                                     const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                                     bool                                                     theConcurrent)
{
    // The triangles are counted all the same and dropped here; without a status this count cannot
    // be cancelled.
    uint64_t aTriangles = 0;
    return Count (theModel, theSelector, aTriangles, theConcurrent);
}

size_t ModelG_ExpansionBound::Count (const ModelData_Model&                                   theModel,
                                     const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                                     uint64_t&                                                theTriangles,
                                     bool                                                     theConcurrent,
                                     bool                                                     theIsBRepFirst,
                                     const Base_ProgressStatus*                               theStatus)
{
    // Poly is the default because the weights below look for a polygonal representation first and
    // fall back to B-rep faces when the selector gives none.
    const std::shared_ptr<ModelData_RepresentationSelector> aSelector =
        theSelector ? theSelector : std::make_shared<ModelData_RepresentationMaskSelector> (ModelData_RM_Poly);
    // Counted by B-rep first, the parts without one have their meshes
    // already: nothing is to be made beforehand.
    if ((theConcurrent || theStatus) && !theIsBRepFirst) {
        // The walk below asks each part for its shapes in turn: a mesh writer
        // called before the meshes are made would mesh the model one part at
        // a time (of a steel model of 2,636 bodies, a third of its export).
        // The writer's cancellation stops them; its progress is not theirs.
        ModelData_RepresentationTouchVisitor aTouch;
        // A status of this pass alone. The link carries the cancellation of theStatus over to it
        // and must live until Apply returns.
        const Base_ProgressStatus            aStatus;
        if (theStatus) {
            const Base_CancellationLink aLink (aStatus, *theStatus);
            ModelData_RepresentationVisitorApplier::Apply (theModel, ModelData_SceneGraphElementAnyFilter(), aTouch, aSelector,
                                                           theConcurrent, aStatus);
        } else {
            ModelData_RepresentationVisitorApplier::Apply (theModel, ModelData_SceneGraphElementAnyFilter(), aTouch, aSelector, true,
                                                           aStatus);
        }
        // This 0 means that no count was made, not that the model is empty, and theTriangles has
        // not been written yet. A caller that gave a status has to ask it before using the result,
        // as Check does.
        if (theStatus && theStatus->WasCanceled()) {
            return 0;
        }
    }
    // The nodes below and including each element, computed once per element
    // from its children's; the walk keeps its own stack, as a model's chains
    // may be deeper than the thread's.
    std::unordered_map<ModelData_SceneGraphElement, ModelG_ExpansionBound_Weight, ModelData_BaseObjectHash> aCounts;
    // Placeholder for an element whose count is not finished. An element that reaches itself
    // through its descendants adds this to its own sum, which saturates and so ends above
    // MaxNodes.
    const ModelG_ExpansionBound_Weight aCycle { MaxNodes + 1, std::numeric_limits<uint64_t>::max() };
    // An element being counted, its children, and the index of the child to look at next. The
    // children are held as a list so that the walk can go down into one and resume after it.
    struct Frame
    {
        ModelData_SceneGraphElement Element;
        std::vector<ModelData_SceneGraphElement> Children;
        size_t Next;
    };
    // The weight of an element without its children. Elements other than parts are one node and
    // hold no triangles themselves.
    const auto anOwnWeight = [&] (const ModelData_SceneGraphElement& theElement) -> ModelG_ExpansionBound_Weight {
        if (theElement.TypeId() != ModelData_Part::GetTypeId()) {
            return { 1, 0 };
        }
        const ModelData_Part& aPart = static_cast<const ModelData_Part&> (theElement);
        // Taken before the selector is asked, so that a part with a B-rep is not meshed just to be
        // counted. The map holds a face once however often the shape refers to it.
        if (theIsBRepFirst && !aPart.BRepRepresentation().IsNull()) {
            TopTools_IndexedMapOfShape aFaces;
            TopExp::MapShapes (aPart.BRepRepresentation().Get().ToOCC(), TopAbs_FACE, aFaces);
            return { 1, static_cast<uint64_t> (aFaces.Extent()) };
        }
        // The representation the selector picks, asked for by itself: a
        // visit of the part would open progress scopes for each, whose
        // processor-time reads (a system call summing every thread) made
        // most of this walk's time, on one thread.
        const ModelData_Representation aRep = aPart.Impl()->Representation (aSelector);
        uint64_t aTriangles = 0;
        size_t   aShapes    = 0;
        if (!aRep.IsNull() && aRep.TypeId() == ModelData_PolyRepresentation::GetTypeId()) {
            ModelData_PolyShapeList aList = static_cast<const ModelData_PolyRepresentation&> (aRep).Get();
            aShapes = aList.Size();
            for (size_t i = 0; i < aShapes; ++i) {
                const ModelData_PolyVertexSet& aSet = aList.Access (i);
                if (aSet.TypeId() == ModelData_IndexedTriangleSet::GetTypeId()) {
                    // Other kinds of vertex sets add no triangles, but they still count as shapes
                    // and so as nodes.
                    aTriangles += static_cast<uint64_t> (static_cast<const ModelData_IndexedTriangleSet&> (aSet).NumberOfFaces());
                }
            }
        } else if (!aPart.BRepRepresentation().IsNull()) {
            // A B-rep writer writes faces.
            TopTools_IndexedMapOfShape aFaces;
            TopExp::MapShapes (aPart.BRepRepresentation().Get().ToOCC(), TopAbs_FACE, aFaces);
            aTriangles = static_cast<uint64_t> (aFaces.Extent());
        }
        // One shape shares the part's node; several get a node each below it. A part of three
        // shapes makes 4 nodes, a part of one or none makes 1.
        return { aShapes > 1 ? 1 + aShapes : 1, aTriangles };
    };
    const auto aChildrenOf = [] (const ModelData_SceneGraphElement& theElement) {
        // Null children are left out here, so the walk and the summing below need no test for
        // them. A child listed twice stays in the list twice and is weighed twice.
        std::vector<ModelData_SceneGraphElement> aChildren;
        for (ModelData_Model::ElementIterator anIt (theElement); anIt.HasNext();) {
            const ModelData_SceneGraphElement& aChild = anIt.Next();
            if (!aChild.IsNull()) {
                aChildren.push_back (aChild);
            }
        }
        return aChildren;
    };
    size_t aTotal = 0;
    theTriangles  = 0;
    for (ModelData_Model::ElementIterator aRoots (theModel); aRoots.HasNext();) {
        const ModelData_SceneGraphElement& aRoot = aRoots.Next();
        if (aRoot.IsNull()) {
            continue;
        }
        std::vector<Frame> aStack;
        // A root met already, below an earlier root or as a repeated one, is not walked again; its
        // known weight is still added to the total below.
        if (aCounts.find (aRoot) == aCounts.end()) {
            // An element met again while it is being counted lies on a cycle:
            // it is taken for the bound itself.
            aCounts.emplace (aRoot, aCycle);
            aStack.push_back (Frame { aRoot, aChildrenOf (aRoot), 0 });
        }
        // Children before parents: a frame goes down into one uncounted child at a time and is
        // summed up once its list is used up.
        while (!aStack.empty()) {
            Frame& aTop = aStack.back();
            if (aTop.Next < aTop.Children.size()) {
                // Copied, not referenced: pushing a frame may move the stack's storage, and aTop
                // is not to be used after that.
                const ModelData_SceneGraphElement aChild = aTop.Children[aTop.Next++];
                // Looks up and marks in one step. Insertion fails for an element that is counted
                // already and for one still on the stack, and neither may be entered again.
                if (aCounts.emplace (aChild, aCycle).second) {
                    aStack.push_back (Frame { aChild, aChildrenOf (aChild), 0 });
                }
                continue;
            }
            ModelG_ExpansionBound_Weight aWeight = anOwnWeight (aTop.Element);
            // Repeated placements are multiplied here. With a part of 100 triangles as { 1, 100 },
            // an instance of it is { 2, 100 }, and an assembly of two such instances is { 1 + 2 +
            // 2, 200 }, though the part was weighed once.
            for (const ModelData_SceneGraphElement& aChild : aTop.Children) {
                const ModelG_ExpansionBound_Weight& aChildWeight = aCounts[aChild];
                aWeight.myNodes     = ModelG_ExpansionBound_Add (aWeight.myNodes, aChildWeight.myNodes);
                aWeight.myTriangles = ModelG_ExpansionBound_AddTriangles (aWeight.myTriangles, aChildWeight.myTriangles);
            }
            // Replaces the placeholder before the frame goes, since the parent reads this entry
            // when its own turn comes.
            aCounts[aTop.Element] = aWeight;
            aStack.pop_back();
        }
        aTotal       = ModelG_ExpansionBound_Add (aTotal, aCounts[aRoot].myNodes);
        theTriangles = ModelG_ExpansionBound_AddTriangles (theTriangles, aCounts[aRoot].myTriangles);
        // The remaining roots are skipped, so theTriangles is then a partial sum. It is complete
        // only when the returned count is within MaxNodes.
        if (aTotal > MaxNodes) {
            break;
        }
    }
    return aTotal;
}

bool ModelG_ExpansionBound::Check (const ModelData_Model&                                   theModel,
                                   const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                                   const char*                                              theFormat,
                                   bool                                                     theConcurrent,
                                   const Cost&                                              theCost,
                                   const Base_ProgressStatus*                               theStatus)
{
    uint64_t aTriangles = 0;
    const size_t aNodes = Count (theModel, theSelector, aTriangles, theConcurrent, theCost.IsBRepFirst, theStatus);
    // Must come before the bounds: a cancelled count gives 0 nodes, which would pass as a model
    // within them.
    if (theStatus && theStatus->WasCanceled()) {
        return false;
    }
    // Tested before the triangles, whose sum may be incomplete when the nodes pass their bound.
    if (aNodes > MaxNodes) {
        Refuse (theFormat);
        return false;
    }
    const uint64_t aBudget = TriangleBudget (theCost.HeldBytes);
    if (aTriangles <= aBudget) {
        return true;
    }
    // The same limit as in TriangleBudget: up to BudgetBytes the budget is not reduced, and the
    // message then leaves out the memory cost.
    const bool        isHeld    = theCost.HeldBytes > BudgetBytes;
    const int         aMillions = ModelG_ExpansionBound_Millions();
    const uint64_t    anInput   = InputSize::Current();
    // Names the source in the order in which TriangleBudget picks it: the setting, then the input
    // size, then the floor alone. A known input size is named even when the floor is what decided
    // the number.
    const std::string aSource   = aMillions > 0 ? "VELTO_FLATTENING_LIMIT_MTRIANGLES=" + std::to_string (aMillions) + " allows"
                                : anInput > 0   ? "input files of " + std::to_string (anInput) + " bytes may expand to"
                                                : std::string ("a model may expand to");
    std::ostringstream aText;
    aText << theFormat << " writer: the model expands to " << aTriangles << " triangles (" << theFormat
          << " writes a shared part once per placement";
    if (theCost.IsBRepFirst) {
        aText << ", a face of its B-rep counted as a triangle";
    }
    if (isHeld) {
        aText << ", and holds about " << theCost.HeldBytes << " bytes of memory for each triangle";
    }
    aText << "), more than the " << aBudget << " that " << aSource;
    if (isHeld) {
        // The budget before the reduction, so that the reader can follow how the smaller number
        // came about.
        aText << " at that cost (" << TriangleBudget() << " triangles at " << BudgetBytes << " bytes)";
    }
    aText << (aMillions > 0 ? "; a larger VELTO_FLATTENING_LIMIT_MTRIANGLES writes such a model" : "; set VELTO_FLATTENING_LIMIT_MTRIANGLES to write such a model")
          << "; nothing is written";
    VELTO_LOG_ERROR (aText.str());
    return false;
}

// Only logs. Stopping is up to the caller, as Check does by returning false.
void ModelG_ExpansionBound::Refuse (const char* theFormat)
{
    VELTO_LOG_ERROR (theFormat << " writer: the model expands to more than " << MaxNodes << " nodes (" << theFormat
                               << " writes a shared part once per path); nothing is written");
}

} // namespace internal
} // namespace velto
