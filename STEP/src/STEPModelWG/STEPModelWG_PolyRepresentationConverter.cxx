#include <STEPModelWG_PolyRepresentationConverter.hxx>

#include <Base_ProgressScope.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <STEPModelWG_PartConverterContext.hxx>
#include <STEPSchema_Axis2Placement3d.hxx>
#include <STEPSchema_CartesianPoint.hxx>
#include <STEPSchema_ClosedShell.hxx>
#include <STEPSchema_FaceOuterBound.hxx>
#include <STEPSchema_FaceSurface.hxx>
#include <STEPSchema_FacetedBrep.hxx>
#include <STEPSchema_FacetedBrepShapeRepresentation.hxx>
#include <STEPSchema_Plane.hxx>
#include <STEPSchema_PolyLoop.hxx>
#include <STEPSchema_PresentationStyleAssignment.hxx>
#include <STEPSchema_RepresentationContext.hxx>
#include <STEPWGGeom_Helper.hxx>
#include <STEPWG_AppearanceHelper.hxx>
#include <STEP_WriterParameters.hxx>

#include <GC_MakePlane.hxx>
#include <Geom_Plane.hxx>

#include <algorithm>
#include <vector>

namespace velto {
namespace internal {

boost::intrusive_ptr<STEPSchema_ShapeRepresentation> STEPModelWG_PolyRepresentationConverter::operator() (
    const ModelData_PolyRepresentation& theRepresentation) const
{
    if (theRepresentation.IsNull()) {
        return nullptr;
    }
    const ModelData_PolyShapeList& aShapes = theRepresentation.Get();
    if (aShapes.Size() == 0) {
        return nullptr;
    }
    Base_ProgressScope aScope (myStatus, -1.f);
    aScope.SetRange (0.f, static_cast<float> (aShapes.Size()));
    boost::intrusive_ptr<STEPSchema_FacetedBrepShapeRepresentation> aRep = make_intrusive<STEPSchema_FacetedBrepShapeRepresentation>();
    aRep->items.reserve (aShapes.Size());
    for (size_t i = 0; i < aShapes.Size(); ++i) {
        Base_ProgressScope aShapeScope (aScope, 1.f);
        const ModelData_PolyVertexSet& aShape = aShapes.Element (i);
        if (aShape.IsNull() || aShape.TypeId() != ModelData_IndexedTriangleSet::GetTypeId()) {
            continue;
        }
        boost::intrusive_ptr<STEPSchema_FacetedBrep> aBrep = ConvertITS (static_cast<const ModelData_IndexedTriangleSet&> (aShape));
        if (aBrep) {
            aRep->items.push_back (aBrep);
        }
    }
    if (aRep->items.empty()) {
        return nullptr;
    }
    aRep->context_of_items = myContext->RepresentationContext;
    return aRep;
}

boost::intrusive_ptr<STEPSchema_FacetedBrep> STEPModelWG_PolyRepresentationConverter::ConvertITS (const ModelData_IndexedTriangleSet& theSet) const
{
    const int aNbTriangles = theSet.NumberOfFaces();
    if (aNbTriangles <= 0) {
        return nullptr;
    }
    const double aCoef = myContext->Parameters->UnitCoef();
    boost::intrusive_ptr<STEPSchema_ClosedShell> aShell = make_intrusive<STEPSchema_ClosedShell>();
    aShell->cfs_faces.reserve (static_cast<size_t> (aNbTriangles));
    // One point per vertex of the set, shared by the loops that meet there:
    // readers join triangles at shared points (the kernel's edges are point
    // pairs), so the triangles of a closed mesh come back as one closed shell.
    const int aNbVertices = theSet.NumberOfVertices();
    std::vector<boost::intrusive_ptr<STEPSchema_CartesianPoint>> aPoints (static_cast<size_t> (std::max (aNbVertices, 0)));
    auto aPoint = [&] (int theFace, int theCorner) {
        const int anIndex = theSet.CoordinateIndex (theFace, theCorner);
        if (anIndex < 0 || anIndex >= aNbVertices) {
            return STEPWGGeom_Helper::ConvertPoint (theSet.Coordinate (theFace, theCorner), aCoef);
        }
        boost::intrusive_ptr<STEPSchema_CartesianPoint>& aShared = aPoints[static_cast<size_t> (anIndex)];
        if (!aShared) {
            aShared = STEPWGGeom_Helper::ConvertPoint (theSet.Coordinate (theFace, theCorner), aCoef);
        }
        return aShared;
    };
    for (int i = 0; i < aNbTriangles; ++i) {
        const gp_Pnt aCorners[3] = { theSet.Coordinate (i, 0), theSet.Coordinate (i, 1), theSet.Coordinate (i, 2) };
        GC_MakePlane aMaker (aCorners[0], aCorners[1], aCorners[2]);
        if (!aMaker.IsDone()) {
            continue; // a degenerate triangle bounds no face
        }
        boost::intrusive_ptr<STEPSchema_Plane> aPlane = make_intrusive<STEPSchema_Plane>();
        aPlane->position = STEPWGGeom_Helper::ConvertAxis (aMaker.Value()->Position().Ax2(), aCoef);
        boost::intrusive_ptr<STEPSchema_PolyLoop> aLoop = make_intrusive<STEPSchema_PolyLoop>();
        for (int aCorner = 0; aCorner < 3; ++aCorner) {
            aLoop->polygon.push_back (aPoint (i, aCorner));
        }
        boost::intrusive_ptr<STEPSchema_FaceOuterBound> aBound = make_intrusive<STEPSchema_FaceOuterBound>();
        aBound->bound       = aLoop;
        aBound->orientation = true;
        boost::intrusive_ptr<STEPSchema_FaceSurface> aFace = make_intrusive<STEPSchema_FaceSurface>();
        aFace->bounds.push_back (aBound);
        aFace->face_geometry = aPlane;
        aFace->same_sense    = true;
        aShell->cfs_faces.push_back (aFace);
    }
    boost::intrusive_ptr<STEPSchema_FacetedBrep> aBrep = make_intrusive<STEPSchema_FacetedBrep>();
    aBrep->outer = aShell;
    ConvertAppearance (theSet, aBrep);
    return aBrep;
}

void STEPModelWG_PolyRepresentationConverter::ConvertAppearance (const ModelData_IndexedTriangleSet&                 theSet,
                                                                 const boost::intrusive_ptr<STEPSchema_FacetedBrep>& theBrep) const
{
    const ModelData_Appearance anAppearance = theSet.Appearance();
    const STEPModelWG_PartConverterContext::StylePtr aStyle =
        anAppearance.IsNull() ? myContext->PartSurfaceStyle : STEPWG_AppearanceHelper::CreateSurfaceStyle (anAppearance);
    if (aStyle) {
        myContext->ItemStyles.insert (std::make_pair (theBrep, aStyle));
    }
}

} // namespace internal
} // namespace velto
