#include <ModelProjector_PolySmoothEdgeClassifier.hxx>

#include <AlgoTopo_EdgeFaceIncidenceMap.hxx>
#include <ModelProjector_PolyOutlineDetection.hxx>
#include <ModelProjector_SmoothEdgeClassifier.hxx>

#include <BRep_Tool.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <cmath>

namespace velto {
namespace internal {

void ModelProjector_PolySmoothEdgeClassifier::ClassifyPolyEdges (ModelProjector_PolyEdgeVector& theEdges, double theAngle)
{
    for (auto& anEdge : theEdges) {
        ClassifyPolyEdge (*anEdge, theAngle);
    }
}

void ModelProjector_PolySmoothEdgeClassifier::ClassifyPolyEdge (ModelProjector_PolyEdge& theEdge, double theAngle)
{
    const size_t aNbFaces = theEdge.Triangles().size();
    if (IsSharpOrFree (aNbFaces, aNbFaces < 2 ? gp_Vec() : theEdge.FaceNormal (0), aNbFaces < 2 ? gp_Vec() : theEdge.FaceNormal (1), theAngle)) {
        theEdge.SetType (ModelProjector_PolyCurve::Edge);
    }
}

bool ModelProjector_PolySmoothEdgeClassifier::IsSharpOrFree (size_t theNbFaces, const gp_Vec& theA, const gp_Vec& theB, double theAngle)
{
    if (theNbFaces < 2) {
        return true;
    }
    if (theA.Magnitude() <= 0.0 || theB.Magnitude() <= 0.0) {
        return false;
    }
    const double anAngle = theA.Angle (theB);
    return std::abs (anAngle - M_PI) >= 1e-7 && anAngle > theAngle;
}

ModelProjector_PolyCurveVector ModelProjector_PolySmoothEdgeClassifier::ExtractEdgesWithClassfication (const TopoDS_Shape& theShape)
{
    AlgoTopo_EdgeFaceIncidenceMap       aMap (theShape);
    ModelProjector_SmoothEdgeClassifier aClassifier;
    aClassifier.Perform (aMap, theShape);

    ModelProjector_PolyCurveVector aResult;
    TopTools_IndexedMapOfShape     anEdges;
    TopExp::MapShapes (theShape, TopAbs_EDGE, anEdges);
    for (int i = 1; i <= anEdges.Extent(); ++i) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anEdges (i));
        // A seam is where a closed surface meets itself, not a drawn edge.
        auto aFaces = aMap.find (anEdge);
        if (aFaces != aMap.end() && aFaces->second.size() == 2 && aFaces->second[0].IsSame (aFaces->second[1])) {
            continue;
        }
        const gp_Trsf                                   aTrsf  = anEdge.Location().Transformation();
        opencascade::handle<Poly_PolygonOnTriangulation> aPolygon;
        opencascade::handle<Poly_Triangulation>          aTriangulation;
        TopLoc_Location                                  aLocation;
        BRep_Tool::PolygonOnTriangulation (anEdge, aPolygon, aTriangulation, aLocation);
        if (aPolygon.IsNull() || aTriangulation.IsNull()) {
            continue;
        }
        const ModelProjector_PolyCurve::SpecificType aType =
          aClassifier.IsSmooth (anEdge) ? ModelProjector_PolyCurve::SmoothEdge : ModelProjector_PolyCurve::Edge;
        const TColStd_Array1OfInteger& aNodes = aPolygon->Nodes();
        for (int k = aNodes.Lower(); k < aNodes.Upper(); ++k) {
            const gp_Pnt aP1 = aTriangulation->Node (aNodes (k)).Transformed (aTrsf);
            const gp_Pnt aP2 = aTriangulation->Node (aNodes (k + 1)).Transformed (aTrsf);
            aResult.push_back (boost::intrusive_ptr<ModelProjector_PolyCurve> (new ModelProjector_PolyCurve (aP1, aP2, aType)));
        }
    }
    return aResult;
}

} // namespace internal
} // namespace velto
