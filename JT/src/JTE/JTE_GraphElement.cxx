/*
 * Limits walks over the scene graph by tracking, per thread and per kind of walk, the elements on
 * the current path and the steps taken. A WalkGuard enters its element on construction and leaves
 * it on destruction; a walk that keeps its own path calls Enter and Leave itself. The checks run
 * in the order steps, depth, ring, and a step that passes all three stays on the path until its
 * Leave.
 */
#include <JTE_GraphElement.hxx>

#include <Base_Logger.hxx>

#include <unordered_set>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_GraphElement, velto::internal::JTBase_Element)

namespace velto {
namespace internal {

namespace {

struct JTE_GraphElement_Walk
{
    // Holds the current path, not everything visited, so a shared subgraph can be entered again by
    // another path.
    std::unordered_set<const JTBase_Element*> Path;
    size_t                                    Steps = 0;
    bool                                      IsRingLogged = false;
    bool                                      IsBudgetLogged = false;
    bool                                      IsDepthLogged = false;
};

JTE_GraphElement_Walk& JTE_GraphElement_CurrentWalk (int theKind)
{
    // The Kind values 0 and 1 index this array, so a new Kind needs a larger one.
    static thread_local JTE_GraphElement_Walk THE_WALKS[2];
    return THE_WALKS[theKind];
}

} // namespace

JTE_GraphElement::WalkGuard::WalkGuard (const JTBase_Element* theElement, Kind theKind)
    : myElement (theElement), myKind (theKind), myIsAllowed (Enter (theElement, theKind))
{
}

bool JTE_GraphElement::WalkGuard::Enter (const JTBase_Element* theElement, Kind theKind)
{
    JTE_GraphElement_Walk& aWalk = JTE_GraphElement_CurrentWalk (theKind);
    // An empty path marks a new walk. An Enter without its Leave would carry the count and the log
    // flags into the next one.
    if (aWalk.Path.empty()) {
        aWalk.Steps          = 0;
        aWalk.IsRingLogged   = false;
        aWalk.IsBudgetLogged = false;
        aWalk.IsDepthLogged  = false;
    }
    if (++aWalk.Steps > MaxSteps) {
        if (!aWalk.IsBudgetLogged) {
            aWalk.IsBudgetLogged = true;
            VELTO_LOG_WARNING ("The scene graph has more than " << MaxSteps << " paths; the walk stops there");
        }
        return false;
    }
    // MaxDepth is 2 * 1025 + 8 = 2058, so the path can hold 2058 elements and the next is refused.
    if (aWalk.Path.size() >= MaxDepth) {
        if (!aWalk.IsDepthLogged) {
            aWalk.IsDepthLogged = true;
            // What lies below is lost: told as lost content.
            VELTO_LOG_ERROR ("The scene graph nests deeper than " << MaxDepth << " nodes at element " << theElement->ObjectId()
                             << "; what lies below it is left out");
        }
        return false;
    }
    if (!aWalk.Path.insert (theElement).second) {
        if (!aWalk.IsRingLogged) {
            aWalk.IsRingLogged = true;
            VELTO_LOG_WARNING ("The scene graph refers back to element " << theElement->ObjectId() << " on its own path; the ring is not followed");
        }
        return false;
    }
    return true;
}

void JTE_GraphElement::WalkGuard::Leave (const JTBase_Element* theElement, Kind theKind)
{
    JTE_GraphElement_CurrentWalk (theKind).Path.erase (theElement);
}

JTE_GraphElement::WalkGuard::~WalkGuard()
{
    // An element refused as a ring is on the path through an earlier Enter, and erasing it here
    // would remove that entry.
    if (myIsAllowed) {
        Leave (myElement, myKind);
    }
}

} // namespace internal
} // namespace velto
