#ifndef _AlgoSplitter_ElementaryShellHoleSewer_HeaderFile
#define _AlgoSplitter_ElementaryShellHoleSewer_HeaderFile

#include <AlgoSplitter_Hole.hxx>

namespace velto {
namespace internal {

//! Rebuilds a piece bounded by one cylinder, cone or torus as the closed
//! shell of a primitive over the parameter range its faces cover, 0.001
//! wider at each end of a range that is not a full turn. The result shares
//! no topology with the hole's shell.
class VELTO_EXPORT AlgoSplitter_ElementaryShellHoleSewer
{
public:
    static TopoDS_Shell Sew (const AlgoSplitter_CylinderHole& theHole);
    static TopoDS_Shell Sew (const AlgoSplitter_ConeHole& theHole);
    static TopoDS_Shell Sew (const AlgoSplitter_TorusHole& theHole);
};

} // namespace internal
} // namespace velto

#endif
