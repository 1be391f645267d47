#include <STEPModelWG_PolyRepresentationConverter.hxx>

#include <Base_ProgressScope.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_BRepFromPolyProvider.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <STEPModelWG_Helper.hxx>
#include <STEPModelWG_PartConverterContext.hxx>
#include <STEPSchema_Axis2Placement3d.hxx>
#include <STEPSchema_BrepWithVoids.hxx>
#include <STEPSchema_CartesianPoint.hxx>
#include <STEPSchema_ClosedShell.hxx>
#include <STEPSchema_FaceOuterBound.hxx>
#include <STEPSchema_FaceSurface.hxx>
#include <STEPSchema_FacetedBrep.hxx>
#include <STEPSchema_FacetedBrepShapeRepresentation.hxx>
#include <STEPSchema_OrientedClosedShell.hxx>
#include <STEPSchema_OpenShell.hxx>
#include <STEPSchema_Plane.hxx>
#include <STEPSchema_PolyLoop.hxx>
#include <STEPSchema_PresentationStyleAssignment.hxx>
#include <STEPSchema_RepresentationContext.hxx>
#include <STEPSchema_ShellBasedSurfaceModel.hxx>
#include <STEPWGGeom_Helper.hxx>
#include <STEPWG_AppearanceHelper.hxx>
#include <STEP_WriterParameters.hxx>

#include <GC_MakePlane.hxx>
#include <Geom_Plane.hxx>

#include <algorithm>
#include <array>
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
    STEPSchema_List<boost::intrusive_ptr<STEPSchema_RepresentationItem>> anItems;
    anItems.reserve (aShapes.Size());
    bool isAllClosed = true;
    for (size_t i = 0; i < aShapes.Size(); ++i) {
        Base_ProgressScope aShapeScope (aScope, 1.f);
        const ModelData_PolyVertexSet& aShape = aShapes.Element (i);
        if (aShape.IsNull() || aShape.TypeId() != ModelData_IndexedTriangleSet::GetTypeId()) {
            continue;
        }
        for (const boost::intrusive_ptr<STEPSchema_RepresentationItem>& anItem :
             ConvertITS (static_cast<const ModelData_IndexedTriangleSet&> (aShape))) {
            isAllClosed = isAllClosed && dynamic_cast<const STEPSchema_FacetedBrep*> (anItem.get());
            anItems.push_back (anItem);
        }
    }
    if (anItems.empty()) {
        return nullptr;
    }
    // A faceted B-rep representation holds faceted B-reps only: open meshes
    // go into a plain shape representation (with the closed ones beside
    // them, so that the part keeps one representation).
    boost::intrusive_ptr<STEPSchema_ShapeRepresentation> aRep;
    if (isAllClosed) {
        aRep = make_intrusive<STEPSchema_FacetedBrepShapeRepresentation>();
        aRep->items = std::move (anItems);
        aRep->context_of_items = myContext->RepresentationContext;
    } else {
        aRep = STEPModelWG_Helper::CreateSimpleRepresentation (myContext->RepresentationContext);
        anItems.insert (anItems.end(), aRep->items.begin(), aRep->items.end());
        aRep->items = std::move (anItems);
    }
    return aRep;
}

STEPModelWG_PolyRepresentationConverter::ItemList STEPModelWG_PolyRepresentationConverter::ConvertITS (
    const ModelData_IndexedTriangleSet& theSet) const
{
    const int aNbTriangles = theSet.NumberOfFaces();
    if (aNbTriangles <= 0) {
        return ItemList();
    }
    const double aCoef = myContext->Parameters->UnitCoef();
    // One point per vertex of the set, shared by the loops that meet there:
    // readers join triangles at shared points (the kernel's edges are point
    // pairs), so the triangles of a closed mesh come back as one closed shell.
    const int aNbVertices = theSet.NumberOfVertices();
    std::vector<boost::intrusive_ptr<STEPSchema_CartesianPoint>> aPoints (static_cast<size_t> (std::max (aNbVertices, 0)));
    auto aSharedPoint = [&] (int theIndex) {
        boost::intrusive_ptr<STEPSchema_CartesianPoint>& aShared = aPoints[static_cast<size_t> (theIndex)];
        if (!aShared) {
            aShared = STEPWGGeom_Helper::ConvertPoint (theSet.Coordinate (theIndex), aCoef);
        }
        return aShared;
    };
    // A planar face bounded by the loop of its corners; null when the
    // corners span no plane.
    auto aFaceOf = [&] (const gp_Pnt (&theCorners)[3], const std::array<boost::intrusive_ptr<STEPSchema_CartesianPoint>, 3>& thePoints) {
        GC_MakePlane aMaker (theCorners[0], theCorners[1], theCorners[2]);
        if (!aMaker.IsDone()) {
            return boost::intrusive_ptr<STEPSchema_Face>();
        }
        boost::intrusive_ptr<STEPSchema_Plane> aPlane = make_intrusive<STEPSchema_Plane>();
        aPlane->position = STEPWGGeom_Helper::ConvertAxis (aMaker.Value()->Position().Ax2(), aCoef);
        boost::intrusive_ptr<STEPSchema_PolyLoop> aLoop = make_intrusive<STEPSchema_PolyLoop>();
        aLoop->polygon.assign (thePoints.begin(), thePoints.end());
        boost::intrusive_ptr<STEPSchema_FaceOuterBound> aBound = make_intrusive<STEPSchema_FaceOuterBound>();
        aBound->bound       = aLoop;
        aBound->orientation = true;
        boost::intrusive_ptr<STEPSchema_FaceSurface> aFace = make_intrusive<STEPSchema_FaceSurface>();
        aFace->bounds.push_back (aBound);
        aFace->face_geometry = aPlane;
        aFace->same_sense    = true;
        return boost::intrusive_ptr<STEPSchema_Face> (aFace);
    };

    // The pieces are those the mesh makes as a B-rep body, its faces turned
    // to one orientation per shell: a closed piece is a faceted solid (with
    // its cavities, a solid with voids); the open ones (a closed shell would
    // break the schema) are the open shells of one surface model.
    ItemList                                                 anItems;
    boost::intrusive_ptr<STEPSchema_ShellBasedSurfaceModel> aModel;
    auto anAddOpen = [&] (STEPSchema_List<boost::intrusive_ptr<STEPSchema_Face>>&& theFaces) {
        if (!aModel) {
            aModel = make_intrusive<STEPSchema_ShellBasedSurfaceModel>();
        }
        boost::intrusive_ptr<STEPSchema_OpenShell> aShell = make_intrusive<STEPSchema_OpenShell>();
        aShell->cfs_faces = std::move (theFaces);
        aModel->sbsm_boundary.emplace_back();
        aModel->sbsm_boundary.back().myEntity = aShell;
    };
    std::vector<bool> isWritten (static_cast<size_t> (aNbTriangles), false);
    for (const ModelData_BRepFromPolyProvider::Piece& aPiece : ModelData_BRepFromPolyProvider::Pieces (theSet)) {
        std::vector<boost::intrusive_ptr<STEPSchema_ClosedShell>> aClosedShells;
        for (const ModelData_BRepFromPolyProvider::Shell& aShell : aPiece.myShells) {
            STEPSchema_List<boost::intrusive_ptr<STEPSchema_Face>> aFaces;
            aFaces.reserve (aShell.myCorners.size());
            for (size_t t = 0; t < aShell.myCorners.size(); ++t) {
                isWritten[static_cast<size_t> (aShell.myTriangles[t])] = true;
                const std::array<int, 3>& anIndices = aShell.myCorners[t];
                const gp_Pnt aCorners[3] = { theSet.Coordinate (anIndices[0]), theSet.Coordinate (anIndices[1]),
                                             theSet.Coordinate (anIndices[2]) };
                const boost::intrusive_ptr<STEPSchema_Face> aFace =
                    aFaceOf (aCorners, { aSharedPoint (anIndices[0]), aSharedPoint (anIndices[1]), aSharedPoint (anIndices[2]) });
                if (aFace) {
                    aFaces.push_back (aFace);
                }
            }
            if (aFaces.empty()) {
                continue;
            }
            if (!aPiece.myIsSolid) {
                anAddOpen (std::move (aFaces));
                continue;
            }
            aClosedShells.push_back (make_intrusive<STEPSchema_ClosedShell>());
            aClosedShells.back()->cfs_faces = std::move (aFaces);
        }
        if (aClosedShells.empty()) {
            continue;
        }
        boost::intrusive_ptr<STEPSchema_ManifoldSolidBrep> aSolid;
        if (aClosedShells.size() == 1) {
            aSolid = make_intrusive<STEPSchema_FacetedBrep>();
        } else {
            // The voids are written facing outward, as closed shells are, and
            // turned by their orientation.
            boost::intrusive_ptr<STEPSchema_BrepWithVoids> aVoids = make_intrusive<STEPSchema_BrepWithVoids>();
            for (size_t i = 1; i < aClosedShells.size(); ++i) {
                boost::intrusive_ptr<STEPSchema_OrientedClosedShell> anOriented = make_intrusive<STEPSchema_OrientedClosedShell>();
                anOriented->closed_shell_element = aClosedShells[i];
                anOriented->orientation          = false;
                aVoids->voids.push_back (anOriented);
            }
            aSolid = aVoids;
        }
        aSolid->outer = aClosedShells.front();
        anItems.push_back (aSolid);
    }
    // A triangle with a corner without index is in no piece: it is a sheet
    // of its own.
    for (int i = 0; i < aNbTriangles; ++i) {
        bool isIndexed = true;
        for (int aCorner = 0; aCorner < 3; ++aCorner) {
            const int anIndex = theSet.CoordinateIndex (i, aCorner);
            isIndexed         = isIndexed && anIndex >= 0 && anIndex < aNbVertices;
        }
        if (isWritten[static_cast<size_t> (i)] || isIndexed) {
            continue;
        }
        const gp_Pnt aCorners[3] = { theSet.Coordinate (i, 0), theSet.Coordinate (i, 1), theSet.Coordinate (i, 2) };
        const boost::intrusive_ptr<STEPSchema_Face> aFace =
            aFaceOf (aCorners, { STEPWGGeom_Helper::ConvertPoint (aCorners[0], aCoef), STEPWGGeom_Helper::ConvertPoint (aCorners[1], aCoef),
                                 STEPWGGeom_Helper::ConvertPoint (aCorners[2], aCoef) });
        if (aFace) {
            anAddOpen ({ aFace });
        }
    }
    if (aModel) {
        anItems.push_back (aModel);
    }
    for (const boost::intrusive_ptr<STEPSchema_RepresentationItem>& anItem : anItems) {
        ConvertAppearance (theSet, anItem);
    }
    return anItems;
}

void STEPModelWG_PolyRepresentationConverter::ConvertAppearance (const ModelData_IndexedTriangleSet&                       theSet,
                                                                 const boost::intrusive_ptr<STEPSchema_RepresentationItem>& theItem) const
{
    const ModelData_Appearance anAppearance = theSet.Appearance();
    const STEPModelWG_PartConverterContext::StylePtr aStyle =
        anAppearance.IsNull() ? myContext->PartSurfaceStyle : STEPWG_AppearanceHelper::CreateSurfaceStyle (anAppearance);
    if (aStyle) {
        myContext->ItemStyles.insert (std::make_pair (theItem, aStyle));
    }
}

} // namespace internal
} // namespace velto
