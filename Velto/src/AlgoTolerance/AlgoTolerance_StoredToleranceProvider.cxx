/*
 * Each overload returns what BRep_Tool reads from the shape itself, with nothing measured or
 * cached, so the answer is only as good as the value stored there.
 */
#include <AlgoTolerance_StoredToleranceProvider.hxx>

#include <BRep_Tool.hxx>

namespace velto {
namespace internal {

double AlgoTolerance_StoredToleranceProvider::Tolerance (const TopoDS_Vertex& theVertex)
{
    return BRep_Tool::Tolerance (theVertex);
}

double AlgoTolerance_StoredToleranceProvider::Tolerance (const TopoDS_Edge& theEdge)
{
    return BRep_Tool::Tolerance (theEdge);
}

double AlgoTolerance_StoredToleranceProvider::Tolerance (const TopoDS_Face& theFace)
{
    return BRep_Tool::Tolerance (theFace);
}

} // namespace internal
} // namespace velto
