/*
 * Routes each hole kind to the matching overload of the visitor. The bodies stand here, outside
 * the classes, because the visitor is only forward-declared where the hole classes are defined.
 */
#include <AlgoSplitter_Hole.hxx>

namespace velto {
namespace internal {

// Each class needs its own override: only there does *this have the concrete type that selects the
// overload.
void AlgoSplitter_BoxHole::Accept (AlgoSplitter_HoleVisitor& theVisitor) { theVisitor (*this); }
void AlgoSplitter_WedgeHole::Accept (AlgoSplitter_HoleVisitor& theVisitor) { theVisitor (*this); }
void AlgoSplitter_CylinderHole::Accept (AlgoSplitter_HoleVisitor& theVisitor) { theVisitor (*this); }
void AlgoSplitter_ConeHole::Accept (AlgoSplitter_HoleVisitor& theVisitor) { theVisitor (*this); }
void AlgoSplitter_TorusHole::Accept (AlgoSplitter_HoleVisitor& theVisitor) { theVisitor (*this); }
void AlgoSplitter_PlanarHole::Accept (AlgoSplitter_HoleVisitor& theVisitor) { theVisitor (*this); }
void AlgoSplitter_BSplineBoundedHole::Accept (AlgoSplitter_HoleVisitor& theVisitor) { theVisitor (*this); }
void AlgoSplitter_MultiPlanarHole::Accept (AlgoSplitter_HoleVisitor& theVisitor) { theVisitor (*this); }
void AlgoSplitter_InnerWireBoundedHole::Accept (AlgoSplitter_HoleVisitor& theVisitor) { theVisitor (*this); }

} // namespace internal
} // namespace velto
