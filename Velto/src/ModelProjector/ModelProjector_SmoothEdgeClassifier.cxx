/*
 * Finds the edges of a shape across which the surface normal barely turns. Each edge that the map
 * pairs with exactly two faces is tested at one place, the middle of its parameter range, and
 * joins the set if both normals there are nearly parallel. Perform adds to the set and never
 * clears it, so results of several calls accumulate.
 */
#include <ModelProjector_SmoothEdgeClassifier.hxx>

#include <ModelProjector_OutlineDetectionHelper.hxx>

#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <cmath>

namespace velto {
namespace internal {

void ModelProjector_SmoothEdgeClassifier::Perform (const AlgoTopo_EdgeFaceIncidenceMap& theMap, const TopoDS_Shape& theShape)
{
    TopTools_IndexedMapOfShape anEdges;
    TopExp::MapShapes (theShape, TopAbs_EDGE, anEdges);
    for (int i = 1; i <= anEdges.Extent(); ++i) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anEdges (i));
        auto               anIt   = theMap.find (anEdge);
        if (anIt == theMap.end() || anIt->second.size() != 2) {
            continue;
        }
        const TopoDS_Face&                aF1 = anIt->second[0];
        const TopoDS_Face&                aF2 = anIt->second[1];
        double                            aFirst = 0.0, aLast = 0.0;
        opencascade::handle<Geom2d_Curve> aC1 = BRep_Tool::CurveOnSurface (anEdge, aF1, aFirst, aLast);
        opencascade::handle<Geom2d_Curve> aC2 = BRep_Tool::CurveOnSurface (anEdge, aF2, aFirst, aLast);
        if (aC1.IsNull() || aC2.IsNull()) {
            continue;
        }
        // Both pcurves follow the edge's own parameter, so one value gives the same edge point in
        // each face's UV space.
        const double   aT   = (aFirst + aLast) * 0.5;
        const gp_Pnt2d aUV1 = aC1->Value (aT), aUV2 = aC2->Value (aT);
        gp_Vec         aN1 (0.0, 0.0, 0.0), aN2 (0.0, 0.0, 0.0);
        ModelProjector_OutlineDetectionHelper::ComputeNormal (BRep_Tool::Surface (aF1), aUV1, aN1);
        ModelProjector_OutlineDetectionHelper::ComputeNormal (BRep_Tool::Surface (aF2), aUV2, aN2);
        const double aL1 = aN1.Magnitude(), aL2 = aN2.Magnitude();
        if (aL1 <= 0.0 || aL2 <= 0.0) {
            continue;
        }
        // The absolute value makes the face orientations irrelevant. The limit 0.95 is about 18
        // degrees: normals 10 degrees apart give 0.985 and pass, 30 degrees give 0.866 and fail.
        if (std::abs ((aN1 / aL1).Dot (aN2 / aL2)) > 0.95) {
            myEdges.insert (anEdge);
        }
    }
}

} // namespace internal
} // namespace velto
