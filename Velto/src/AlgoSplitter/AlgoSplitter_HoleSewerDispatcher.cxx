/*
 * Routes a hole to a sewer chosen by its concrete type, through overloads generated by one macro.
 * Each overload first asks Fits whether the hole's wire still belongs to the hole's shell, and
 * only then sews and overwrites myResult. A hole that no longer fits is passed over silently, so
 * the result of the earlier sewing stays.
 */
#include <AlgoSplitter_HoleSewerDispatcher.hxx>

#include <AlgoSplitter_BSplineBoundedHoleSewer.hxx>
#include <AlgoSplitter_BoxLikeShellHoleSewer.hxx>
#include <AlgoSplitter_ElementaryShellHoleSewer.hxx>
#include <AlgoSplitter_Helper.hxx>
#include <AlgoSplitter_InnerWireBoundedHoleSewer.hxx>
#include <AlgoSplitter_MultiPlanarHoleSewer.hxx>
#include <AlgoSplitter_PlanarHoleSewer.hxx>

#include <TopoDS_Iterator.hxx>

namespace velto {
namespace internal {

bool AlgoSplitter_HoleSewerDispatcher::Fits (const AlgoSplitter_Hole& theHole)
{
    // One missing edge is enough to refuse the hole; a wire without edges passes, as the loop
    // finds nothing to object to.
    for (TopoDS_Iterator anIt (theHole.Wire()); anIt.More(); anIt.Next()) {
        if (!AlgoSplitter_Helper::DoesShapeContainTheSameSubshape (theHole.Shell(), anIt.Value())) {
            return false;
        }
    }
    return true;
}

// The sewer is fixed at compile time by the pair given to the macro, so a new kind of hole needs a
// line below as well as an override in the class. Box and wedge holes share one sewer, as do
// cylinder, cone and torus holes.
#define VELTO_ALGOSPLITTER_DISPATCH(Kind, Sewer)                                                                       \
    void AlgoSplitter_HoleSewerDispatcher::operator() (const Kind& theHole)                                           \
    {                                                                                                                  \
        if (Fits (theHole)) {                                                                                          \
            myResult = Sewer::Sew (theHole);                                                                           \
        }                                                                                                              \
    }

VELTO_ALGOSPLITTER_DISPATCH (AlgoSplitter_BoxHole, AlgoSplitter_BoxLikeShellHoleSewer)
VELTO_ALGOSPLITTER_DISPATCH (AlgoSplitter_WedgeHole, AlgoSplitter_BoxLikeShellHoleSewer)
VELTO_ALGOSPLITTER_DISPATCH (AlgoSplitter_CylinderHole, AlgoSplitter_ElementaryShellHoleSewer)
VELTO_ALGOSPLITTER_DISPATCH (AlgoSplitter_ConeHole, AlgoSplitter_ElementaryShellHoleSewer)
VELTO_ALGOSPLITTER_DISPATCH (AlgoSplitter_TorusHole, AlgoSplitter_ElementaryShellHoleSewer)
VELTO_ALGOSPLITTER_DISPATCH (AlgoSplitter_InnerWireBoundedHole, AlgoSplitter_InnerWireBoundedHoleSewer)
VELTO_ALGOSPLITTER_DISPATCH (AlgoSplitter_PlanarHole, AlgoSplitter_PlanarHoleSewer)
VELTO_ALGOSPLITTER_DISPATCH (AlgoSplitter_BSplineBoundedHole, AlgoSplitter_BSplineBoundedHoleSewer)
VELTO_ALGOSPLITTER_DISPATCH (AlgoSplitter_MultiPlanarHole, AlgoSplitter_MultiPlanarHoleSewer)

#undef VELTO_ALGOSPLITTER_DISPATCH

} // namespace internal
} // namespace velto
