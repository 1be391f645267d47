#include <STEPModelWG_PolyRepresentationConverter.hxx>

#include <Base_ProgressScope.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <STEPModelWG_Helper.hxx>
#include <STEPModelWG_PartConverterContext.hxx>
#include <STEPSchema_Axis2Placement3d.hxx>
#include <STEPSchema_CartesianPoint.hxx>
#include <STEPSchema_ClosedShell.hxx>
#include <STEPSchema_FaceOuterBound.hxx>
#include <STEPSchema_FaceSurface.hxx>
#include <STEPSchema_FacetedBrep.hxx>
#include <STEPSchema_FacetedBrepShapeRepresentation.hxx>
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
#include <cstdint>
#include <unordered_map>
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

namespace {

//! Whether the triangles (corner indices) close: every side is shared by
//! exactly two of them, run through once each way.
bool STEPModelWG_PolyIsClosed (const std::vector<std::array<int, 3>>& theTriangles)
{
    if (theTriangles.empty()) {
        return false;
    }
    // Each directed side counted +1, its reverse -1, under the smaller
    // index first; a closed surface gives every side one of each.
    std::unordered_map<uint64_t, std::pair<int, int>> aSides (theTriangles.size() * 3);
    for (const std::array<int, 3>& aTriangle : theTriangles) {
        for (int k = 0; k < 3; ++k) {
            const int aFrom = aTriangle[static_cast<size_t> (k)];
            const int aTo   = aTriangle[static_cast<size_t> ((k + 1) % 3)];
            const uint64_t aKey = (static_cast<uint64_t> (static_cast<uint32_t> (std::min (aFrom, aTo))) << 32)
                                | static_cast<uint32_t> (std::max (aFrom, aTo));
            std::pair<int, int>& aUses = aSides[aKey];
            ++(aFrom < aTo ? aUses.first : aUses.second);
        }
    }
    for (const auto& aSide : aSides) {
        if (aSide.second.first != 1 || aSide.second.second != 1) {
            return false;
        }
    }
    return true;
}

//! The root of a vertex in a union-find forest (paths halved on the way).
int STEPModelWG_PolyRoot (std::vector<int>& theParents, int theVertex)
{
    while (theParents[static_cast<size_t> (theVertex)] != theVertex) {
        int& aParent = theParents[static_cast<size_t> (theVertex)];
        aParent      = theParents[static_cast<size_t> (aParent)];
        theVertex    = aParent;
    }
    return theVertex;
}

} // namespace

STEPModelWG_PolyRepresentationConverter::ItemList STEPModelWG_PolyRepresentationConverter::ConvertITS (
    const ModelData_IndexedTriangleSet& theSet) const
{
    const int aNbTriangles = theSet.NumberOfFaces();
    if (aNbTriangles <= 0) {
        return ItemList();
    }
    const double aCoef = myContext->Parameters->UnitCoef();
    STEPSchema_List<boost::intrusive_ptr<STEPSchema_Face>> aFaces;
    aFaces.reserve (static_cast<size_t> (aNbTriangles));
    // The corners of the triangles written, to tell the pieces of the mesh
    // (triangles joined at shared points) and whether each closes; a
    // triangle with a corner without index is a piece of its own, open.
    std::vector<std::array<int, 3>> aTriangles;
    aTriangles.reserve (static_cast<size_t> (aNbTriangles));
    std::vector<bool> isIndexed;
    isIndexed.reserve (static_cast<size_t> (aNbTriangles));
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
        std::array<int, 3> aTriangle;
        bool               isTriangleIndexed = true;
        for (int aCorner = 0; aCorner < 3; ++aCorner) {
            aLoop->polygon.push_back (aPoint (i, aCorner));
            const int anIndex                         = theSet.CoordinateIndex (i, aCorner);
            aTriangle[static_cast<size_t> (aCorner)] = anIndex;
            isTriangleIndexed = isTriangleIndexed && anIndex >= 0 && anIndex < aNbVertices;
        }
        aTriangles.push_back (aTriangle);
        isIndexed.push_back (isTriangleIndexed);
        boost::intrusive_ptr<STEPSchema_FaceOuterBound> aBound = make_intrusive<STEPSchema_FaceOuterBound>();
        aBound->bound       = aLoop;
        aBound->orientation = true;
        boost::intrusive_ptr<STEPSchema_FaceSurface> aFace = make_intrusive<STEPSchema_FaceSurface>();
        aFace->bounds.push_back (aBound);
        aFace->face_geometry = aPlane;
        aFace->same_sense    = true;
        aFaces.push_back (aFace);
    }
    if (aFaces.empty()) {
        return ItemList();
    }

    // The pieces, in the order of their first triangles.
    std::vector<int> aParents (static_cast<size_t> (std::max (aNbVertices, 0)));
    for (int v = 0; v < aNbVertices; ++v) {
        aParents[static_cast<size_t> (v)] = v;
    }
    for (size_t t = 0; t < aTriangles.size(); ++t) {
        if (isIndexed[t]) {
            const int aRoot = STEPModelWG_PolyRoot (aParents, aTriangles[t][0]);
            aParents[static_cast<size_t> (STEPModelWG_PolyRoot (aParents, aTriangles[t][1]))] = aRoot;
            aParents[static_cast<size_t> (STEPModelWG_PolyRoot (aParents, aTriangles[t][2]))] = aRoot;
        }
    }
    std::unordered_map<int, size_t> aPieceOfRoot;
    std::vector<std::vector<size_t>> aPieces;
    for (size_t t = 0; t < aTriangles.size(); ++t) {
        if (!isIndexed[t]) {
            aPieces.push_back ({ t });
            continue;
        }
        const auto anIt = aPieceOfRoot.emplace (STEPModelWG_PolyRoot (aParents, aTriangles[t][0]), aPieces.size()).first;
        if (anIt->second == aPieces.size()) {
            aPieces.emplace_back();
        }
        aPieces[anIt->second].push_back (t);
    }

    // A closed piece is a faceted solid; the open ones (a closed shell
    // would break the schema) are the open shells of one surface model.
    ItemList                                                 anItems;
    boost::intrusive_ptr<STEPSchema_ShellBasedSurfaceModel> aModel;
    for (const std::vector<size_t>& aPiece : aPieces) {
        STEPSchema_List<boost::intrusive_ptr<STEPSchema_Face>> aPieceFaces;
        std::vector<std::array<int, 3>>                        aPieceTriangles;
        aPieceFaces.reserve (aPiece.size());
        aPieceTriangles.reserve (aPiece.size());
        for (const size_t t : aPiece) {
            aPieceFaces.push_back (aFaces[t]);
            aPieceTriangles.push_back (aTriangles[t]);
        }
        if (isIndexed[aPiece.front()] && STEPModelWG_PolyIsClosed (aPieceTriangles)) {
            boost::intrusive_ptr<STEPSchema_ClosedShell> aShell = make_intrusive<STEPSchema_ClosedShell>();
            aShell->cfs_faces = std::move (aPieceFaces);
            boost::intrusive_ptr<STEPSchema_FacetedBrep> aBrep = make_intrusive<STEPSchema_FacetedBrep>();
            aBrep->outer = aShell;
            anItems.push_back (aBrep);
            continue;
        }
        if (!aModel) {
            aModel = make_intrusive<STEPSchema_ShellBasedSurfaceModel>();
        }
        boost::intrusive_ptr<STEPSchema_OpenShell> aShell = make_intrusive<STEPSchema_OpenShell>();
        aShell->cfs_faces = std::move (aPieceFaces);
        aModel->sbsm_boundary.emplace_back();
        aModel->sbsm_boundary.back().myEntity = aShell;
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
