#include <ModelAlgo_ShapeCopy.hxx>

#include <BinTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_CurveRepresentation.hxx>
#include <BRep_GCurve.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepTools.hxx>
#include <Geom2d_Curve.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_MapOfTransient.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <sstream>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

namespace {

typedef std::vector<std::pair<opencascade::handle<Geom_Surface>, TopLoc_Location>> ModelAlgo_ShapeCopy_Surfaces;

//! For each edge of theShape that bounds a face of it, the surfaces of
//! those faces, each where the edge's curves on it are placed.
std::unordered_map<const TopoDS_TShape*, ModelAlgo_ShapeCopy_Surfaces> ModelAlgo_ShapeCopy_FaceSurfaces (const TopoDS_Shape& theShape)
{
    std::unordered_map<const TopoDS_TShape*, ModelAlgo_ShapeCopy_Surfaces> aSurfaces;
    for (TopExp_Explorer aFaces (theShape, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
        const TopoDS_Face&                      aFace = TopoDS::Face (aFaces.Current());
        TopLoc_Location                         aLocation;
        const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (aFace, aLocation);
        for (TopExp_Explorer anEdges (aFace, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
            // Where BRep_Tool looks for the edge's curve on the face.
            aSurfaces[anEdges.Current().TShape().get()].emplace_back (aSurface, aLocation.Predivided (anEdges.Current().Location()));
        }
    }
    return aSurfaces;
}

//! Whether theCurve, a representation of an edge on faces of theSurfaces,
//! belongs to those faces: a curve, polygon or continuity on other surfaces
//! does not.
bool ModelAlgo_ShapeCopy_IsOnFaces (const BRep_CurveRepresentation& theCurve, const ModelAlgo_ShapeCopy_Surfaces& theSurfaces)
{
    if (theCurve.IsRegularity()) {
        for (const auto& aFirst : theSurfaces) {
            for (const auto& aSecond : theSurfaces) {
                if (theCurve.IsRegularity (aFirst.first, aSecond.first, aFirst.second, aSecond.second)) {
                    return true;
                }
            }
        }
        return false;
    }
    if (!theCurve.IsCurveOnSurface() && !theCurve.IsPolygonOnSurface()) {
        return true;
    }
    for (const auto& aSurface : theSurfaces) {
        if (theCurve.IsCurveOnSurface (aSurface.first, aSurface.second) || theCurve.IsPolygonOnSurface (aSurface.first, aSurface.second)) {
            return true;
        }
    }
    return false;
}

//! theShape through the kernel's binary form, else its text form: each
//! representation of each sub-shape as it stands. The binary reader refuses
//! a few things the text reader takes (an offset of a surface that is not
//! C1); null when neither reads it back.
TopoDS_Shape ModelAlgo_ShapeCopy_Exact (const TopoDS_Shape& theShape)
{
    try {
        std::stringstream aStream (std::ios::in | std::ios::out | std::ios::binary);
        BinTools::Write (theShape, aStream, Standard_True, Standard_True, BinTools_FormatVersion_CURRENT);
        TopoDS_Shape aCopy;
        BinTools::Read (aCopy, aStream);
        return aCopy;
    } catch (const Standard_Failure&) {
    }
    try {
        std::stringstream aStream;
        BRepTools::Write (theShape, aStream, Standard_True, Standard_True, TopTools_FormatVersion_CURRENT);
        TopoDS_Shape aCopy;
        BRepTools::Read (aCopy, aStream, BRep_Builder());
        return aCopy;
    } catch (const Standard_Failure&) {
    }
    return TopoDS_Shape();
}

} // namespace

bool ModelAlgo_ShapeCopy::IsLostByKernelCopy (const TopoDS_Shape& theShape)
{
    std::unordered_set<const TopoDS_TShape*> aFaceEdges;
    for (TopExp_Explorer aFaces (theShape, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
        const TopoDS_Face& aFace = TopoDS::Face (aFaces.Current());
        TopLoc_Location    aLocation;
        if (BRep_Tool::Surface (aFace, aLocation).IsNull() && !BRep_Tool::Triangulation (aFace, aLocation).IsNull()) {
            return true;
        }
        for (TopExp_Explorer anEdges (aFace, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
            aFaceEdges.insert (anEdges.Current().TShape().get());
        }
    }
    TopTools_IndexedMapOfShape anEdges;
    TopExp::MapShapes (theShape, TopAbs_EDGE, anEdges);
    std::unordered_set<const TopoDS_TShape*> aSeen;
    for (int i = 1; i <= anEdges.Extent(); ++i) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anEdges (i));
        const BRep_TEdge*  aTEdge = dynamic_cast<const BRep_TEdge*> (anEdge.TShape().get());
        if (!aTEdge || !aSeen.insert (aTEdge).second) {
            continue;
        }
        const bool isFree = aFaceEdges.count (aTEdge) == 0;
        bool       hasGeometry = false, hasMesh = false, hasRange = false;
        double     aRange[2]   = { 0., 0. };
        for (BRep_ListIteratorOfListOfCurveRepresentation anIt (aTEdge->Curves()); anIt.More(); anIt.Next()) {
            const opencascade::handle<BRep_CurveRepresentation>& aCurve = anIt.Value();
            hasMesh = hasMesh || aCurve->IsPolygon3D();
            const BRep_GCurve* aGCurve = dynamic_cast<const BRep_GCurve*> (aCurve.get());
            if (!aGCurve || (aGCurve->IsCurve3D() && aGCurve->Curve3D().IsNull())) {
                continue;
            }
            hasGeometry = true;
            if (isFree && aGCurve->IsCurveOnSurface()) {
                return true;
            }
            // The kernel's copy gives every curve the range of the first.
            if (!hasRange) {
                aGCurve->Range (aRange[0], aRange[1]);
                hasRange = true;
            } else if (aGCurve->First() != aRange[0] || aGCurve->Last() != aRange[1]) {
                return true;
            }
        }
        if (hasMesh && !hasGeometry) {
            return true;
        }
    }
    return false;
}

TopoDS_Shape ModelAlgo_ShapeCopy::Copy (const TopoDS_Shape& theShape)
{
    if (!IsLostByKernelCopy (theShape)) {
        return BRepBuilderAPI_Copy (theShape, true, false).Shape();
    }
    TopoDS_Shape aCopy = ModelAlgo_ShapeCopy_Exact (theShape);
    if (aCopy.IsNull()) {
        return BRepBuilderAPI_Copy (theShape, true, false).Shape();
    }
    // Meshes are not copied, but where a mesh is all a face or an edge has.
    BRepTools::Clean (aCopy);
    TColStd_MapOfTransient aMeshes;
    for (TopExp_Explorer aFaces (aCopy, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
        TopLoc_Location aLocation;
        aMeshes.Add (BRep_Tool::Triangulation (TopoDS::Face (aFaces.Current()), aLocation));
    }
    // What the kernel's copy leaves out of an edge on faces is left out as
    // well: its curves on the surfaces of other faces, which a shape cut out
    // of a larger one may hold by the hundred.
    const std::unordered_map<const TopoDS_TShape*, ModelAlgo_ShapeCopy_Surfaces> aSurfaces = ModelAlgo_ShapeCopy_FaceSurfaces (aCopy);
    TopTools_IndexedMapOfShape                                                  anEdges;
    TopExp::MapShapes (aCopy, TopAbs_EDGE, anEdges);
    std::unordered_set<const TopoDS_TShape*> aSeen;
    for (int i = 1; i <= anEdges.Extent(); ++i) {
        BRep_TEdge* aTEdge = dynamic_cast<BRep_TEdge*> (anEdges (i).TShape().get());
        if (!aTEdge || !aSeen.insert (aTEdge).second) {
            continue;
        }
        const auto                      aFound  = aSurfaces.find (aTEdge);
        BRep_ListOfCurveRepresentation& aCurves = aTEdge->ChangeCurves();
        for (BRep_ListIteratorOfListOfCurveRepresentation anIt (aCurves); anIt.More();) {
            const BRep_CurveRepresentation& aCurve = *anIt.Value();
            const bool isKept = aCurve.IsPolygonOnTriangulation() ? aMeshes.Contains (aCurve.Triangulation())
                                                                   : aFound == aSurfaces.end() || ModelAlgo_ShapeCopy_IsOnFaces (aCurve, aFound->second);
            if (isKept) {
                anIt.Next();
            } else {
                aCurves.Remove (anIt);
            }
        }
    }
    // The kernel's copy stores the curve on a plane that the kernel makes of
    // an edge's 3D curve, and the writers' checks of edges against their
    // faces look for stored curves: the edges of faces on planes keep them.
    BRep_Builder aBuilder;
    for (TopExp_Explorer aFaces (aCopy, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
        const TopoDS_Face& aFace = TopoDS::Face (aFaces.Current());
        for (TopExp_Explorer anEdgeIt (aFace, TopAbs_EDGE); anEdgeIt.More(); anEdgeIt.Next()) {
            const TopoDS_Edge& anEdge   = TopoDS::Edge (anEdgeIt.Current());
            double             aFirst   = 0., aLast = 0.;
            Standard_Boolean   isStored = Standard_True;
            const opencascade::handle<Geom2d_Curve> aCurve = BRep_Tool::CurveOnSurface (anEdge, aFace, aFirst, aLast, &isStored);
            if (!aCurve.IsNull() && !isStored) {
                aBuilder.UpdateEdge (anEdge, aCurve, aFace, BRep_Tool::Tolerance (anEdge));
                aBuilder.Range (anEdge, aFace, aFirst, aLast);
            }
        }
    }
    return aCopy;
}

} // namespace internal
} // namespace velto
