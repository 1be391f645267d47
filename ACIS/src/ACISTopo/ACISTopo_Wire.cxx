#include <ACISTopo_Wire.hxx>

#include <ACISGeom_Curve.hxx>
#include <ACISGeom_PCurve.hxx>
#include <ACISTopo_CoEdge.hxx>
#include <ACISTopo_Edge.hxx>

namespace velto {
namespace internal {

bool ACISTopo_Wire::IsVertex() const
{
    // An isolated vertex is written as a wire of one coedge whose edge has
    // no curve.
    if (!coedge.HasEntity() || coedge->pcurve.HasEntity() || !coedge->edge.HasEntity()) {
        return false;
    }
    return !coedge->edge->curve.HasEntity();
}

} // namespace internal
} // namespace velto
