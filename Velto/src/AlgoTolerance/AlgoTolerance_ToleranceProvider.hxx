#ifndef _AlgoTolerance_ToleranceProvider_HeaderFile
#define _AlgoTolerance_ToleranceProvider_HeaderFile

#include <Base_Macro.hxx>

#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>

namespace velto {
namespace internal {

//! The tolerance a writer attaches to each vertex, edge and face it emits.
class VELTO_EXPORT AlgoTolerance_ToleranceProvider
{
public:
    virtual ~AlgoTolerance_ToleranceProvider() {}

    virtual double Tolerance (const TopoDS_Vertex& theVertex) = 0;
    virtual double Tolerance (const TopoDS_Edge& theEdge) = 0;
    virtual double Tolerance (const TopoDS_Face& theFace) = 0;
};

} // namespace internal
} // namespace velto

#endif
