#include <IFCGTopo_FaceMerge.hxx>

#include <IFCGTopo_Helper.hxx>
#include <IFCGTopo_ShellRepair.hxx>

#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <BRep_Builder.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace IFCGTopo_FaceMergeLocal {

//! The angle within which the planes of two faces count as one: the
//! normals of a triangulated polygon's triangles, of coordinates written to
//! 15 digits, part by up to about 2e-8.
const double THE_ANGLE = 1e-7;

//! Of a body's volume, the share the merged shape may differ by: the
//! merge moves no corner.
const double THE_VOLUME_SHARE = 1e-9;

//! The faces of theShape, when each lies on a plane; 0 where one does not.
int NbPlanarFaces (const TopoDS_Shape& theShape)
{
    int aCount = 0;
    for (TopExp_Explorer aFaces (theShape, TopAbs_FACE); aFaces.More(); aFaces.Next(), ++aCount) {
        TopLoc_Location                          aLocation;
        const opencascade::handle<Geom_Surface>& aSurface = BRep_Tool::Surface (TopoDS::Face (aFaces.Current()), aLocation);
        if (aSurface.IsNull() || aSurface->DynamicType() != STANDARD_TYPE (Geom_Plane)) {
            return 0;
        }
    }
    return aCount;
}

//! The edges of theShape that the merge made, on a trimmed line, put on
//! the line itself, over the same range: the planar boolean and the test of
//! a sound polyhedron take edges on lines alone. The merge's own edges
//! only, those not in theOriginal: the others are the opening's, which
//! other threads may be reading.
void OnLines (const TopoDS_Shape& theShape, const TopoDS_Shape& theOriginal)
{
    TopTools_IndexedMapOfShape anOriginal;
    TopExp::MapShapes (theOriginal, TopAbs_EDGE, anOriginal);
    BRep_Builder aBuilder;
    for (TopExp_Explorer anEdges (theShape, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
        const TopoDS_Edge&                      anEdge = TopoDS::Edge (anEdges.Current());
        if (anOriginal.Contains (anEdge)) {
            continue;
        }
        TopLoc_Location                         aLocation;
        double                                  aFirst = 0., aLast = 0.;
        const opencascade::handle<Geom_Curve>   aCurve = BRep_Tool::Curve (anEdge, aLocation, aFirst, aLast);
        const opencascade::handle<Geom_TrimmedCurve> aTrimmed = opencascade::handle<Geom_TrimmedCurve>::DownCast (aCurve);
        if (!aTrimmed.IsNull() && aTrimmed->BasisCurve()->DynamicType() == STANDARD_TYPE (Geom_Line)) {
            aBuilder.UpdateEdge (anEdge, aTrimmed->BasisCurve(), aLocation, BRep_Tool::Tolerance (anEdge));
        }
    }
}

double Volume (const TopoDS_Shape& theShape)
{
    return IFCGTopo_ShellRepair::SignedVolume (theShape);
}

} // namespace IFCGTopo_FaceMergeLocal

TopoDS_Shape IFCGTopo_FaceMerge::Merged (const TopoDS_Shape& theShape)
{
    namespace L = IFCGTopo_FaceMergeLocal;
    const int aNbFaces = L::NbPlanarFaces (theShape);
    if (aNbFaces < 2 || !TopExp_Explorer (theShape, TopAbs_SOLID).More()) {
        return theShape;
    }
    TopoDS_Shape aMerged;
    try {
        ShapeUpgrade_UnifySameDomain aUnify (theShape, true, true, false);
        // Nothing asks what became of each face: without its place
        // holder the merge records no history, 6% of its work.
        aUnify.History().Nullify();
        aUnify.SetLinearTolerance (Precision::Confusion());
        aUnify.SetAngularTolerance (L::THE_ANGLE);
        aUnify.Build();
        aMerged = aUnify.Shape();
        L::OnLines (aMerged, theShape);
    } catch (const Standard_Failure&) {
        return theShape;
    }
    if (aMerged.IsNull() || L::NbPlanarFaces (aMerged) >= aNbFaces) {
        return theShape;
    }
    // The merged planes are those of single faces: a corner of another
    // face merged may lie off it by the angle's share of the face's size,
    // which the soundness test measures against the corner's tolerance.
    const double aVolume = L::Volume (theShape);
    if (!IFCGTopo_Helper::IsSoundPolyhedron (aMerged, Precision::Confusion())
        || std::abs (L::Volume (aMerged) - aVolume) > L::THE_VOLUME_SHARE * std::abs (aVolume)) {
        return theShape;
    }
    return aMerged;
}

} // namespace internal
} // namespace velto
