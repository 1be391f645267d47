#ifndef _AlgoSplitter_PlanarHoleSewer_HeaderFile
#define _AlgoSplitter_PlanarHoleSewer_HeaderFile

#include <AlgoSplitter_Hole.hxx>

namespace velto {
namespace internal {

//! Caps a planar hole with one plane face.
class VELTO_EXPORT AlgoSplitter_PlanarHoleSewer
{
public:
    static TopoDS_Shell Sew (const AlgoSplitter_PlanarHole& theHole);
};

} // namespace internal
} // namespace velto

#endif
