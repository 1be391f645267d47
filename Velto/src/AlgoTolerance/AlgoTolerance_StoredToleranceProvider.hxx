/*
 * Declares the provider that answers the vertex, edge and face queries of its abstract base from
 * stored values, holding no state of its own between calls.
 */
#ifndef _AlgoTolerance_StoredToleranceProvider_HeaderFile
#define _AlgoTolerance_StoredToleranceProvider_HeaderFile

#include <AlgoTolerance_ToleranceProvider.hxx>

namespace velto {
namespace internal {

//! The tolerances stored in the shape.
class VELTO_EXPORT AlgoTolerance_StoredToleranceProvider : public AlgoTolerance_ToleranceProvider
{
public:
    double Tolerance (const TopoDS_Vertex& theVertex) override;
    double Tolerance (const TopoDS_Edge& theEdge) override;
    double Tolerance (const TopoDS_Face& theFace) override;
};

} // namespace internal
} // namespace velto

#endif
