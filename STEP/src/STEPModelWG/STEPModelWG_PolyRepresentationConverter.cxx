#include <STEPModelWG_PolyRepresentationConverter.hxx>

#include <Base_ProgressScope.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_BRepFromPolyProvider.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <STEPModelWG_Helper.hxx>
#include <STEPModelWG_PartConverterContext.hxx>
#include <STEPSchema_Axis2Placement3d.hxx>
#include <STEPSchema_BrepWithVoids.hxx>
#include <STEPSchema_CartesianPoint.hxx>
#include <STEPSchema_ClosedShell.hxx>
#include <STEPSchema_Direction.hxx>
#include <STEPSchema_EdgeCurve.hxx>
#include <STEPSchema_EdgeLoop.hxx>
#include <STEPSchema_FaceOuterBound.hxx>
#include <STEPSchema_FaceSurface.hxx>
#include <STEPSchema_FacetedBrep.hxx>
#include <STEPSchema_FacetedBrepShapeRepresentation.hxx>
#include <STEPSchema_GeometricCurveSet.hxx>
#include <STEPSchema_Line.hxx>
#include <STEPSchema_OrientedEdge.hxx>
#include <STEPSchema_OrientedClosedShell.hxx>
#include <STEPSchema_OpenShell.hxx>
#include <STEPSchema_Plane.hxx>
#include <STEPSchema_PolyLoop.hxx>
#include <STEPSchema_Polyline.hxx>
#include <STEPSchema_PresentationStyleAssignment.hxx>
#include <STEPSchema_RepresentationContext.hxx>
#include <STEPSchema_ShellBasedSurfaceModel.hxx>
#include <STEPSchema_Vector.hxx>
#include <STEPSchema_VertexPoint.hxx>
#include <STEPWGGeom_Helper.hxx>
#include <STEPWG_AppearanceHelper.hxx>
#include <STEP_WriterParameters.hxx>

#include <GC_MakePlane.hxx>
#include <Geom_Plane.hxx>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! The triangles of an open shell (by their welded corners) in its parts
//! that a reader takes as they are: triangles joined across a side that
//! exactly two of them run, opposite ways. A reader makes one edge of
//! every pair of points, and mends an edge of three faces or more by
//! turning faces over and cutting their loops. The parts follow their
//! first triangles, the triangles the shell's order.
std::vector<std::vector<size_t> > STEPModelWG_PolyRepresentationConverter_ManifoldParts (const std::vector<std::array<int, 3> >& theCorners)
{
    typedef std::pair<int, int> Side;
    struct SideHash
    {
        size_t operator() (const Side& theSide) const
        {
            return std::hash<uint64_t>() ((static_cast<uint64_t> (static_cast<uint32_t> (theSide.first)) << 32)
                                          | static_cast<uint32_t> (theSide.second));
        }
    };
    // Each side (its lower point first) with the triangles that run it and
    // whether from its lower point.
    std::unordered_map<Side, std::vector<std::pair<size_t, bool> >, SideHash> aUses (theCorners.size() * 2);
    for (size_t t = 0; t < theCorners.size(); ++t) {
        for (int k = 0; k < 3; ++k) {
            const int aFrom = theCorners[t][static_cast<size_t> (k)], aTo = theCorners[t][static_cast<size_t> ((k + 1) % 3)];
            aUses[Side (std::min (aFrom, aTo), std::max (aFrom, aTo))].emplace_back (t, aFrom < aTo);
        }
    }
    std::vector<size_t> aRoots (theCorners.size());
    for (size_t t = 0; t < aRoots.size(); ++t) {
        aRoots[t] = t;
    }
    const auto aRoot = [&aRoots] (size_t theTriangle) {
        while (aRoots[theTriangle] != theTriangle) {
            theTriangle = aRoots[theTriangle] = aRoots[aRoots[theTriangle]];
        }
        return theTriangle;
    };
    for (const auto& aSide : aUses) {
        const std::vector<std::pair<size_t, bool> >& aUsers = aSide.second;
        if (aUsers.size() == 2 && aUsers[0].second != aUsers[1].second) {
            const size_t aLeft = aRoot (aUsers[0].first), aRight = aRoot (aUsers[1].first);
            aRoots[std::max (aLeft, aRight)] = std::min (aLeft, aRight);
        }
    }
    std::vector<std::vector<size_t> > aParts;
    std::vector<int>                  aPartOfRoot (theCorners.size(), -1);
    for (size_t t = 0; t < theCorners.size(); ++t) {
        int& aPart = aPartOfRoot[aRoot (t)];
        if (aPart < 0) {
            aPart = static_cast<int> (aParts.size());
            aParts.emplace_back();
        }
        aParts[static_cast<size_t> (aPart)].push_back (t);
    }
    return aParts;
}

//! The polylines of theSet as a curve set of POLYLINEs (a point that repeats
//! the one before it left out); null when none has two points.
boost::intrusive_ptr<STEPSchema_GeometricCurveSet> STEPModelWG_PolyRepresentationConverter_Lines (const ModelData_PolyLineSet& theSet, double theCoef)
{
    boost::intrusive_ptr<STEPSchema_GeometricCurveSet> aCurves = make_intrusive<STEPSchema_GeometricCurveSet>();
    for (int i = 0; i < theSet.NumberOfPolyLines(); ++i) {
        boost::intrusive_ptr<STEPSchema_Polyline> aPolyline = make_intrusive<STEPSchema_Polyline>();
        for (int j = 0; j < theSet.NumberOfVertices (i); ++j) {
            const ModelData_Point& aPoint = theSet.Coordinate (i, j);
            const auto isRepeated = [&] {
                const ModelData_Point& aBefore = theSet.Coordinate (i, j - 1);
                return aPoint.X() == aBefore.X() && aPoint.Y() == aBefore.Y() && aPoint.Z() == aBefore.Z();
            };
            if (j == 0 || !isRepeated()) {
                aPolyline->points.push_back (STEPWGGeom_Helper::ConvertPoint (aPoint, theCoef));
            }
        }
        if (aPolyline->points.size() >= 2) {
            STEPSchema_GeometricSetSelect anElement;
            anElement.Entity() = aPolyline;
            aCurves->elements.push_back (anElement);
        }
    }
    return aCurves->elements.empty() ? nullptr : aCurves;
}

//! True when a side (two welded points) of theCorners is run by more than
//! two triangles: a shell of the mesh that meets itself along a side (its
//! edges there were given apart).
bool STEPModelWG_PolyRepresentationConverter_HasSideOfManyFaces (const std::vector<std::array<int, 3> >& theCorners)
{
    std::unordered_map<uint64_t, int> aUses (theCorners.size() * 2);
    for (const std::array<int, 3>& aTriangle : theCorners) {
        for (size_t k = 0; k < 3; ++k) {
            const int     aFrom = aTriangle[k], aTo = aTriangle[(k + 1) % 3];
            const uint64_t aKey = (static_cast<uint64_t> (static_cast<uint32_t> (std::min (aFrom, aTo))) << 32)
                                | static_cast<uint32_t> (std::max (aFrom, aTo));
            if (++aUses[aKey] > 2) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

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
        if (!aShape.IsNull() && aShape.TypeId() == ModelData_PolyLineSet::GetTypeId()) {
            // Lines go beside the faces as a curve set: a wireframe of the part.
            if (const auto aCurves = STEPModelWG_PolyRepresentationConverter_Lines (static_cast<const ModelData_PolyLineSet&> (aShape),
                                                                                    myContext->Parameters->UnitCoef())) {
                anItems.push_back (aCurves);
                isAllClosed = false;
            }
            continue;
        }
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
    // One point per position of a shell, shared by its loops that meet
    // there: readers join triangles at shared points (the kernel's edges are
    // point pairs), so the triangles of a closed mesh come back as one
    // closed shell. Shells do not share points: a reader would join them
    // into one edge of three faces or more where they meet along a side,
    // and mend it by turning faces over.
    const int aNbVertices = theSet.NumberOfVertices();
    std::vector<boost::intrusive_ptr<STEPSchema_CartesianPoint>> aPoints (static_cast<size_t> (std::max (aNbVertices, 0)));
    std::vector<int> aPointShell (aPoints.size(), -1);
    int              aShellNumber = 0;
    auto aSharedPoint = [&] (int theIndex) {
        boost::intrusive_ptr<STEPSchema_CartesianPoint>& aShared = aPoints[static_cast<size_t> (theIndex)];
        int& aShell = aPointShell[static_cast<size_t> (theIndex)];
        if (aShell != aShellNumber) {
            aShell  = aShellNumber;
            aShared = STEPWGGeom_Helper::ConvertPoint (theSet.Coordinate (theIndex), aCoef);
        }
        return aShared;
    };
    // A planar face bounded by the loop of its corners (by default the
    // polygon of thePoints); null when the corners span no plane.
    auto aFaceOf = [&] (const gp_Pnt (&theCorners)[3], const std::array<boost::intrusive_ptr<STEPSchema_CartesianPoint>, 3>& thePoints,
                        const std::function<boost::intrusive_ptr<STEPSchema_Loop>()>& theLoop = nullptr) {
        GC_MakePlane aMaker (theCorners[0], theCorners[1], theCorners[2]);
        if (!aMaker.IsDone()) {
            return boost::intrusive_ptr<STEPSchema_Face>();
        }
        boost::intrusive_ptr<STEPSchema_Plane> aPlane = make_intrusive<STEPSchema_Plane>();
        aPlane->position = STEPWGGeom_Helper::ConvertAxis (aMaker.Value()->Position().Ax2(), aCoef);
        boost::intrusive_ptr<STEPSchema_Loop> aLoop;
        if (theLoop) {
            aLoop = theLoop();
        } else {
            boost::intrusive_ptr<STEPSchema_PolyLoop> aPolygon = make_intrusive<STEPSchema_PolyLoop>();
            aPolygon->polygon.assign (thePoints.begin(), thePoints.end());
            aLoop = aPolygon;
        }
        boost::intrusive_ptr<STEPSchema_FaceOuterBound> aBound = make_intrusive<STEPSchema_FaceOuterBound>();
        aBound->bound       = aLoop;
        aBound->orientation = true;
        boost::intrusive_ptr<STEPSchema_FaceSurface> aFace = make_intrusive<STEPSchema_FaceSurface>();
        aFace->bounds.push_back (aBound);
        aFace->face_geometry = aPlane;
        aFace->same_sense    = true;
        return boost::intrusive_ptr<STEPSchema_Face> (aFace);
    };

    // A set whose triangles have colours styles each face with its own
    // (one style per colour), over the set's appearance, as the other
    // writers draw them.
    std::unordered_map<ModelData_Color, STEPModelWG_PartConverterContext::StylePtr, ModelData_ColorHash> aColourStyles;
    const bool hasColours = theSet.NumberOfColors() > 0;
    auto aStyleFace = [&] (const boost::intrusive_ptr<STEPSchema_Face>& theFace, int theTriangle) {
        if (!hasColours || !theFace) {
            return;
        }
        const ModelData_Color&                     aColor = theSet.VertexColor (theTriangle, 0);
        STEPModelWG_PartConverterContext::StylePtr& aStyle = aColourStyles[aColor];
        if (!aStyle) {
            aStyle = STEPWG_AppearanceHelper::CreateSurfaceStyle (aColor);
        }
        if (aStyle) {
            myContext->ItemStyles.insert (std::make_pair (theFace, aStyle));
        }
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
    // The faces of some of a shell's triangles, at the shell's points:
    // welded, so that a mesh that gives each triangle points of its own (an
    // STL) still shares them where the triangles meet.
    auto aFacesOf = [&] (const ModelData_BRepFromPolyProvider::Shell& theShell, const std::vector<size_t>& theTriangles) {
        ++aShellNumber;
        STEPSchema_List<boost::intrusive_ptr<STEPSchema_Face>> aFaces;
        aFaces.reserve (theTriangles.size());
        for (const size_t t : theTriangles) {
            isWritten[static_cast<size_t> (theShell.myTriangles[t])] = true;
            const std::array<int, 3>& anIndices = theShell.myPoints[t];
            const gp_Pnt aCorners[3] = { theSet.Coordinate (anIndices[0]), theSet.Coordinate (anIndices[1]),
                                         theSet.Coordinate (anIndices[2]) };
            const boost::intrusive_ptr<STEPSchema_Face> aFace =
                aFaceOf (aCorners, { aSharedPoint (anIndices[0]), aSharedPoint (anIndices[1]), aSharedPoint (anIndices[2]) });
            if (aFace) {
                aStyleFace (aFace, theShell.myTriangles[t]);
                aFaces.push_back (aFace);
            }
        }
        return aFaces;
    };
    // The faces of a shell that meets itself along a side: a reader joins
    // polygon loops at their point pairs, into an edge of every face on the
    // side, and manifold parts of their own would open the shell along each
    // cut. Its faces are bounded by loops of edges instead, a side's uses
    // paired into edges as the mesh's B-rep pairs them (a use takes the
    // side's first edge not yet run its way), so that the shell comes back
    // whole, open only where the mesh is.
    auto aFacesAlongEdges = [&] (const ModelData_BRepFromPolyProvider::Shell& theShell) {
        ++aShellNumber;
        std::unordered_map<int, boost::intrusive_ptr<STEPSchema_VertexPoint>> aVertices;
        auto aVertex = [&] (int theIndex) {
            boost::intrusive_ptr<STEPSchema_VertexPoint>& aVertex = aVertices[theIndex];
            if (!aVertex) {
                aVertex                  = make_intrusive<STEPSchema_VertexPoint>();
                aVertex->vertex_geometry = aSharedPoint (theIndex);
            }
            return aVertex;
        };
        struct PlannedEdge
        {
            boost::intrusive_ptr<STEPSchema_EdgeCurve> myEdge;
            int                                        myFrom;
            bool                                       myUsedAlong, myUsedAgainst;
        };
        std::unordered_map<uint64_t, std::vector<PlannedEdge>> anEdgesOfSide;
        auto anOrientedEdge = [&] (int theFrom, int theTo) {
            const uint64_t aKey = (static_cast<uint64_t> (static_cast<uint32_t> (std::min (theFrom, theTo))) << 32)
                                | static_cast<uint32_t> (std::max (theFrom, theTo));
            std::vector<PlannedEdge>& aCandidates = anEdgesOfSide[aKey];
            boost::intrusive_ptr<STEPSchema_OrientedEdge> anOriented = make_intrusive<STEPSchema_OrientedEdge>();
            for (PlannedEdge& aPlanned : aCandidates) {
                const bool isAlong = aPlanned.myFrom == theFrom;
                bool&      isUsed  = isAlong ? aPlanned.myUsedAlong : aPlanned.myUsedAgainst;
                if (!isUsed) {
                    isUsed                    = true;
                    anOriented->edge_element  = aPlanned.myEdge;
                    anOriented->orientation   = isAlong;
                    return anOriented;
                }
            }
            const gp_Pnt aStart = theSet.Coordinate (theFrom), anEnd = theSet.Coordinate (theTo);
            boost::intrusive_ptr<STEPSchema_Line> aLine = make_intrusive<STEPSchema_Line>();
            aLine->pnt                                  = aSharedPoint (theFrom);
            aLine->dir                                  = STEPWGGeom_Helper::ConvertVector (gp_Dir (gp_Vec (aStart, anEnd)));
            aLine->dir->magnitude                       = aStart.Distance (anEnd) * aCoef;
            boost::intrusive_ptr<STEPSchema_EdgeCurve> anEdge = make_intrusive<STEPSchema_EdgeCurve>();
            anEdge->edge_start                                 = aVertex (theFrom);
            anEdge->edge_end                                   = aVertex (theTo);
            anEdge->edge_geometry                              = aLine;
            anEdge->same_sense                                 = true;
            aCandidates.push_back (PlannedEdge { anEdge, theFrom, true, false });
            anOriented->edge_element = anEdge;
            anOriented->orientation  = true;
            return anOriented;
        };
        STEPSchema_List<boost::intrusive_ptr<STEPSchema_Face>> aFaces;
        aFaces.reserve (theShell.myPoints.size());
        for (size_t t = 0; t < theShell.myPoints.size(); ++t) {
            isWritten[static_cast<size_t> (theShell.myTriangles[t])] = true;
            const std::array<int, 3>& anIndices = theShell.myPoints[t];
            const gp_Pnt aCorners[3] = { theSet.Coordinate (anIndices[0]), theSet.Coordinate (anIndices[1]),
                                         theSet.Coordinate (anIndices[2]) };
            const boost::intrusive_ptr<STEPSchema_Face> aFace = aFaceOf (aCorners, {}, [&]() {
                boost::intrusive_ptr<STEPSchema_EdgeLoop> aLoop = make_intrusive<STEPSchema_EdgeLoop>();
                for (size_t k = 0; k < 3; ++k) {
                    aLoop->edge_list.push_back (anOrientedEdge (anIndices[k], anIndices[(k + 1) % 3]));
                }
                return boost::intrusive_ptr<STEPSchema_Loop> (aLoop);
            });
            if (aFace) {
                aStyleFace (aFace, theShell.myTriangles[t]);
                aFaces.push_back (aFace);
            }
        }
        return aFaces;
    };
    for (const ModelData_BRepFromPolyProvider::Piece& aPiece : ModelData_BRepFromPolyProvider::Pieces (theSet)) {
        std::vector<boost::intrusive_ptr<STEPSchema_ClosedShell>> aClosedShells;
        for (const ModelData_BRepFromPolyProvider::Shell& aShell : aPiece.myShells) {
            if (!aPiece.myIsSolid && STEPModelWG_PolyRepresentationConverter_HasSideOfManyFaces (aShell.myPoints)) {
                STEPSchema_List<boost::intrusive_ptr<STEPSchema_Face>> aFaces = aFacesAlongEdges (aShell);
                if (!aFaces.empty()) {
                    anAddOpen (std::move (aFaces));
                }
                continue;
            }
            if (!aPiece.myIsSolid) {
                // An open shell may run over a side of three faces or more:
                // its manifold parts are open shells of their own.
                for (const std::vector<size_t>& aPart : STEPModelWG_PolyRepresentationConverter_ManifoldParts (aShell.myPoints)) {
                    STEPSchema_List<boost::intrusive_ptr<STEPSchema_Face>> aFaces = aFacesOf (aShell, aPart);
                    if (!aFaces.empty()) {
                        anAddOpen (std::move (aFaces));
                    }
                }
                continue;
            }
            std::vector<size_t> anAll (aShell.myPoints.size());
            for (size_t t = 0; t < anAll.size(); ++t) {
                anAll[t] = t;
            }
            STEPSchema_List<boost::intrusive_ptr<STEPSchema_Face>> aFaces = aFacesOf (aShell, anAll);
            if (aFaces.empty()) {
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
            aStyleFace (aFace, i);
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
