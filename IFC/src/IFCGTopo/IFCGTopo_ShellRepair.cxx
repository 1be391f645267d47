#include <IFCGTopo_ShellRepair.hxx>

#include <IFCGTopo_Helper.hxx>
#include <IFCGTopo_Soundness.hxx>

#include <BRepBuilderAPI_Sewing.hxx>
#include <BRep_Builder.hxx>
#include <BRep_GCurve.hxx>
#include <BRep_ListIteratorOfListOfCurveRepresentation.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <ElSLib.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <ShapeBuild_ReShape.hxx>
#include <ShapeFix_Shell.hxx>
#include <NCollection_DataMap.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <Precision.hxx>
#include <gp_Pln.hxx>
#include <TopLoc_Location.hxx>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

namespace velto {
namespace internal {

bool IFCGTopo_ShellRepair::HasFreeEdge (const TopoDS_Shape& theShape)
{
    for (TopExp_Explorer aShells (theShape, TopAbs_SHELL); aShells.More(); aShells.Next()) {
        TopTools_IndexedDataMapOfShapeListOfShape aFacesOfEdges;
        TopExp::MapShapesAndUniqueAncestors (aShells.Current(), TopAbs_EDGE, TopAbs_FACE, aFacesOfEdges);
        for (int i = 1; i <= aFacesOfEdges.Extent(); ++i) {
            const TopoDS_Edge&          anEdge = TopoDS::Edge (aFacesOfEdges.FindKey (i));
            const TopTools_ListOfShape& aFaces = aFacesOfEdges (i);
            if (aFaces.Extent() == 1 && !BRep_Tool::Degenerated (anEdge) && !BRep_Tool::IsClosed (anEdge, TopoDS::Face (aFaces.First()))) {
                return true;
            }
        }
    }
    return false;
}

TopoDS_Shape IFCGTopo_ShellRepair::OnlyShell (const TopoDS_Shape& theShape, bool theIsPlaced)
{
    if (theShape.IsNull() || theShape.ShapeType() != TopAbs_SOLID) {
        return TopoDS_Shape();
    }
    TopoDS_Iterator aShells (theShape, false, theIsPlaced);
    if (!aShells.More() || aShells.Value().ShapeType() != TopAbs_SHELL) {
        return TopoDS_Shape();
    }
    const TopoDS_Shape aShell = aShells.Value();
    aShells.Next();
    return aShells.More() ? TopoDS_Shape() : aShell;
}

namespace {

//! The angle past which a line out of its face's plane is measured by the
//! kernel.
const double THE_MAX_OFF_PLANE = 1e-7;

//! Of the faces' areas times the farthest corner's distance from the point
//! of reference, the share below which a volume is left to the kernel's
//! measure.
const double THE_LEAST_SHARE = 1e-9;

//! The ends of theEdge on the plane theFrame, in the plane's parameters,
//! in the way the edge runs: of its curve on that plane where one is
//! stored, a line, else of its curve in space, a line, projected on the
//! plane, as the kernel makes the curve on a plane it does not hold. False
//! where either is of another kind.
bool LineEnds (const TopoDS_Edge& theEdge, const opencascade::handle<Geom_Surface>& theSurface, const TopLoc_Location& theLocation,
               const gp_Pln& theFrame, gp_XY& theFirst, gp_XY& theLast)
{
    const TopLoc_Location anInEdge = theLocation.Predivided (theEdge.Location());
    const BRep_TEdge*     anEdge = static_cast<const BRep_TEdge*> (theEdge.TShape().get());
    bool                  isFound = false;
    for (BRep_ListIteratorOfListOfCurveRepresentation aCurves (anEdge->Curves()); aCurves.More(); aCurves.Next()) {
        const opencascade::handle<BRep_CurveRepresentation>& aCurve = aCurves.Value();
        if (!aCurve->IsCurveOnSurface (theSurface, anInEdge)) {
            continue;
        }
        const BRep_GCurve* aGCurve = static_cast<const BRep_GCurve*> (aCurve.get());
        if (aGCurve->IsCurveOnClosedSurface()) {
            return false;
        }
        const opencascade::handle<Geom2d_Curve>& aPCurve = aGCurve->PCurve();
        if (aPCurve.IsNull() || aPCurve->DynamicType() != STANDARD_TYPE (Geom2d_Line)) {
            return false;
        }
        double aFirst = 0., aLast = 0.;
        aGCurve->Range (aFirst, aLast);
        theFirst = aPCurve->Value (aFirst).XY();
        theLast = aPCurve->Value (aLast).XY();
        isFound = true;
        break;
    }
    if (!isFound) {
        TopLoc_Location                          aLocation;
        double                                   aFirst = 0., aLast = 0.;
        const opencascade::handle<Geom_Curve>&   aCurve = BRep_Tool::Curve (theEdge, aLocation, aFirst, aLast);
        opencascade::handle<Geom_Curve>          aBasis = aCurve;
        if (const opencascade::handle<Geom_TrimmedCurve> aTrimmed = opencascade::handle<Geom_TrimmedCurve>::DownCast (aCurve)) {
            aBasis = aTrimmed->BasisCurve();
        }
        if (aBasis.IsNull() || aBasis->DynamicType() != STANDARD_TYPE (Geom_Line)) {
            return false;
        }
        gp_Pnt aStart = aCurve->Value (aFirst), anEnd = aCurve->Value (aLast);
        if (!aLocation.IsIdentity()) {
            aStart.Transform (aLocation.Transformation());
            anEnd.Transform (aLocation.Transformation());
        }
        // The kernel's curve on the plane keeps the parameters of the line
        // it projects at the speed of a line in the plane: the ends of a
        // line that leaves the plane by an angle move by its length times
        // the angle's square, a half. Within THE_MAX_OFF_PLANE, less than a
        // rounding of the coordinates.
        const gp_XYZ aDirection = anEnd.XYZ() - aStart.XYZ();
        if (std::abs (aDirection.Dot (theFrame.Axis().Direction().XYZ())) > THE_MAX_OFF_PLANE * aDirection.Modulus()) {
            return false;
        }
        double u = 0., v = 0.;
        ElSLib::Parameters (theFrame, aStart, u, v);
        theFirst.SetCoord (u, v);
        ElSLib::Parameters (theFrame, anEnd, u, v);
        theLast.SetCoord (u, v);
    }
    if (theEdge.Orientation() == TopAbs_REVERSED) {
        std::swap (theFirst, theLast);
    }
    return true;
}

//! The volume theShape bounds, as the kernel's volume properties measure it,
//! where each of its faces lies on a plane and is bounded by lines: each
//! face adds the distance of its plane from a point of reference times the
//! area its boundary encloses on the plane, a third of it. The kernel
//! integrates the same over each face, at the cost of a curve made on the
//! plane for every edge that has none: the volume of each faceted opening
//! took a third of its conversion. False where a face or an edge is of
//! another kind.
bool PlanarVolume (const TopoDS_Shape& theShape, double& theVolume)
{
    // The kernel's point of reference, the mean of the corners as they are
    // walked: a shell whose faces are not quite flat, or an open one,
    // bounds a volume that depends on it.
    gp_XYZ anOrigin;
    int    aNbCorners = 0;
    for (TopExp_Explorer aCorners (theShape, TopAbs_VERTEX); aCorners.More(); aCorners.Next(), ++aNbCorners) {
        anOrigin += BRep_Tool::Pnt (TopoDS::Vertex (aCorners.Current())).XYZ();
    }
    if (aNbCorners == 0) {
        return false;
    }
    anOrigin /= aNbCorners;
    double aReach = 0.;
    for (TopExp_Explorer aCorners (theShape, TopAbs_VERTEX); aCorners.More(); aCorners.Next()) {
        aReach = std::max (aReach, (BRep_Tool::Pnt (TopoDS::Vertex (aCorners.Current())).XYZ() - anOrigin).SquareModulus());
    }
    double                               aVolume = 0., anAreas = 0.;
    std::vector<std::pair<gp_XY, gp_XY>> anEnds;
    for (TopExp_Explorer aFaces (theShape, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
        const TopoDS_Face& aFace = TopoDS::Face (aFaces.Current());
        if (aFace.Orientation() != TopAbs_FORWARD && aFace.Orientation() != TopAbs_REVERSED) {
            return false;
        }
        TopLoc_Location                          aLocation;
        const opencascade::handle<Geom_Surface>& aSurface = BRep_Tool::Surface (aFace, aLocation);
        const opencascade::handle<Geom_Plane>    aPlane = opencascade::handle<Geom_Plane>::DownCast (aSurface);
        if (aPlane.IsNull()) {
            return false;
        }
        // A curve on the face is in the plane's own parameters: a location
        // that scales or mirrors the face changes the area they enclose.
        if (!aLocation.IsIdentity() && std::abs (aLocation.Transformation().ScaleFactor() - 1.) > TopLoc_Location::ScalePrec()) {
            return false;
        }
        gp_Pln aFrame = aPlane->Pln();
        if (!aLocation.IsIdentity()) {
            aFrame.Transform (aLocation.Transformation());
        }
        if (aFace.NbChildren() == 0) {
            return false;
        }
        // The area as the kernel's integration along the boundary takes it,
        // from the least U of the ends: where the ends of two edges part by
        // a gap within their tolerance, the boundary is not quite closed,
        // and the area depends on that.
        anEnds.clear();
        for (TopExp_Explorer anEdges (aFace, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anEdges.Current());
            if (anEdge.Orientation() != TopAbs_FORWARD && anEdge.Orientation() != TopAbs_REVERSED) {
                return false;
            }
            if (BRep_Tool::Degenerated (anEdge)) {
                return false;
            }
            gp_XY aFirst, aLast;
            if (!LineEnds (anEdge, aSurface, aLocation, aFrame, aFirst, aLast)) {
                return false;
            }
            anEnds.emplace_back (aFirst, aLast);
        }
        double aLeast = Precision::Infinite();
        for (const std::pair<gp_XY, gp_XY>& anEnd : anEnds) {
            aLeast = std::min (aLeast, std::min (anEnd.first.X(), anEnd.second.X()));
        }
        double anArea = 0.;
        for (const std::pair<gp_XY, gp_XY>& anEnd : anEnds) {
            anArea += (0.5 * (anEnd.first.X() + anEnd.second.X()) - aLeast) * (anEnd.second.Y() - anEnd.first.Y());
        }
        const gp_Ax3& aPosition = aFrame.Position();
        const gp_XYZ  aNormal = aPosition.XDirection().XYZ().Crossed (aPosition.YDirection().XYZ());
        aVolume += (aFrame.Location().XYZ() - anOrigin).Dot (aNormal) * anArea;
        anAreas += std::abs (anArea);
    }
    // Next to nothing of the faces' areas times the reach of the corners
    // (two faces back to back): the sign is the rounding's, which the
    // kernel's measure may round the other way.
    if (!(std::abs (aVolume) > THE_LEAST_SHARE * anAreas * std::sqrt (aReach))) {
        return false;
    }
    theVolume = aVolume / 3.;
    return true;
}

//! Whether each edge that two faces of theShell share runs one way in one
//! and the other way in the other. A face whose loop is written the other
//! way round from its neighbours' runs its edges as they do, and the
//! volume of such a shell means nothing.
bool FacesAgree (const TopoDS_Shape& theShell)
{
    NCollection_DataMap<TopoDS_Shape, TopAbs_Orientation, TopTools_ShapeMapHasher> aFirstUses;
    for (TopExp_Explorer anEdges (theShell, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
        const TopoDS_Shape& anEdge = anEdges.Current();
        if (BRep_Tool::Degenerated (TopoDS::Edge (anEdge))) {
            continue;
        }
        const TopAbs_Orientation* aFirst = aFirstUses.Seek (anEdge);
        if (!aFirst) {
            aFirstUses.Bind (anEdge, anEdge.Orientation());
            continue;
        }
        if (*aFirst == anEdge.Orientation()) {
            return false;
        }
        aFirstUses.UnBind (anEdge);
    }
    return true;
}

//! theSolid, of one closed shell, with the faces of that shell turned to
//! agree with each other where some do not (the first face sets the way);
//! theSolid itself where they agree or cannot be made to in one shell.
TopoDS_Shape WithAgreeingFaces (const TopoDS_Shape& theSolid, bool& theIsTurned)
{
    const TopoDS_Shape aShell = IFCGTopo_Helper::OnlyShell (theSolid, true);
    if (aShell.IsNull() || FacesAgree (aShell)) {
        return theSolid;
    }
    ShapeFix_Shell aFix;
    aFix.SetContext (new ShapeBuild_ReShape());
    if (!aFix.FixFaceOrientation (TopoDS::Shell (aShell)) || aFix.NbShells() != 1 || !BRep_Tool::IsClosed (aFix.Shell())
        || !FacesAgree (aFix.Shell())) {
        return theSolid;
    }
    TopoDS_Solid aSolid;
    BRep_Builder().MakeSolid (aSolid);
    BRep_Builder().Add (aSolid, aFix.Shell());
    aSolid.Orientation (theSolid.Orientation());
    theIsTurned = true;
    return aSolid;
}

//! theSolid, where it is of one closed shell, with its faces agreeing
//! (WithAgreeingFaces) and reversed where that shell bounds a negative
//! volume, theIsTurned then set; else as it is.
TopoDS_Shape TurnedOutward (const TopoDS_Shape& theSolid, bool& theIsTurned)
{
    const TopoDS_Shape aShell = IFCGTopo_Helper::OnlyShell (theSolid);
    if (aShell.IsNull() || !BRep_Tool::IsClosed (aShell)) {
        return theSolid;
    }
    const TopoDS_Shape aSolid = WithAgreeingFaces (theSolid, theIsTurned);
    if (!(IFCGTopo_ShellRepair::SignedVolume (aSolid) < 0.)) {
        return aSolid;
    }
    theIsTurned = true;
    return aSolid.Reversed();
}

} // namespace

double IFCGTopo_ShellRepair::SignedVolume (const TopoDS_Shape& theShape)
{
    double aVolume = 0.;
    if (PlanarVolume (theShape, aVolume)) {
        return aVolume;
    }
    GProp_GProps aProps;
    BRepGProp::VolumeProperties (theShape, aProps);
    return aProps.Mass();
}

TopoDS_Shape IFCGTopo_ShellRepair::ClosedAtCorners (const TopoDS_Shape& theShell, double theGap)
{
    if (theShell.IsNull() || theShell.ShapeType() != TopAbs_SHELL || BRep_Tool::IsClosed (theShell)) {
        return theShell;
    }
    int aNbFaces = 0;
    for (TopExp_Explorer aFaces (theShell, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
        ++aNbFaces;
    }
    BRepBuilderAPI_Sewing aSewing (theGap);
    aSewing.SetNonManifoldMode (false);
    aSewing.Add (theShell);
    aSewing.Perform();
    const TopoDS_Shape aSewn = aSewing.SewedShape();
    if (aSewn.IsNull() || aSewn.ShapeType() != TopAbs_SHELL || aSewing.NbFreeEdges() != 0 || aSewing.NbMultipleEdges() != 0
        || !BRep_Tool::IsClosed (aSewn)) {
        return theShell;
    }
    for (TopExp_Explorer aFaces (aSewn, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
        --aNbFaces;
    }
    return aNbFaces == 0 ? aSewn : theShell;
}

TopoDS_Shape IFCGTopo_ShellRepair::Outward (const TopoDS_Shape& theShape)
{
    bool isTurned = false;
    if (theShape.IsNull() || theShape.ShapeType() == TopAbs_SOLID) {
        return theShape.IsNull() ? theShape : TurnedOutward (theShape, isTurned);
    }
    if (theShape.ShapeType() != TopAbs_COMPOUND) {
        return theShape;
    }
    BRep_Builder    aBuilder;
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound (aCompound);
    for (TopoDS_Iterator anIt (theShape); anIt.More(); anIt.Next()) {
        aBuilder.Add (aCompound, anIt.Value().ShapeType() == TopAbs_SOLID ? TurnedOutward (anIt.Value(), isTurned) : anIt.Value());
    }
    return isTurned ? TopoDS_Shape (aCompound) : theShape;
}

TopoDS_Shape IFCGTopo_ShellRepair::OutwardVolume (const TopoDS_Shape& theShape)
{
    if (theShape.IsNull()) {
        return theShape;
    }
    TopExp_Explorer aShells (theShape, TopAbs_SHELL);
    if (!TopExp_Explorer (theShape, TopAbs_SOLID).More() && aShells.More()) {
        const TopoDS_Shell aShell = TopoDS::Shell (aShells.Current());
        aShells.Next();
        if (aShells.More() || !BRep_Tool::IsClosed (aShell)) {
            return theShape;
        }
        TopoDS_Solid aSolid;
        BRep_Builder().MakeSolid (aSolid);
        BRep_Builder().Add (aSolid, aShell);
        return Outward (aSolid);
    }
    const TopoDS_Shape anOutward = Outward (theShape);
    for (TopExp_Explorer aSolids (anOutward, TopAbs_SOLID); aSolids.More(); aSolids.Next()) {
        if (OnlyShell (aSolids.Current()).IsNull() && SignedVolume (aSolids.Current()) < 0.) {
            return TopoDS_Shape();
        }
    }
    return anOutward;
}

TopoDS_Shape IFCGTopo_ShellRepair::PeelFacePairs (const TopoDS_Shape& theShape)
{
    const TopoDS_Shape aShell = OnlyShell (theShape);
    if (aShell.IsNull()) {
        return TopoDS_Shape();
    }
    // Each face by the set of its edges.
    std::vector<TopoDS_Shape>                    aFaces;
    std::map<std::vector<const void*>, size_t>   aFaceOfEdges;
    std::vector<bool>                            isPaired;
    bool                                         hasPair = false;
    for (TopoDS_Iterator anIt (aShell, false, false); anIt.More(); anIt.Next()) {
        std::vector<const void*> anEdges;
        for (TopExp_Explorer anExp (anIt.Value(), TopAbs_EDGE); anExp.More(); anExp.Next()) {
            anEdges.push_back (anExp.Current().TShape().get());
        }
        std::sort (anEdges.begin(), anEdges.end());
        aFaces.push_back (anIt.Value());
        isPaired.push_back (false);
        const auto aFound = aFaceOfEdges.emplace (std::move (anEdges), aFaces.size() - 1);
        if (!aFound.second && !isPaired[aFound.first->second]) {
            isPaired[aFound.first->second] = isPaired.back() = true;
            hasPair = true;
        }
    }
    if (!hasPair) {
        return TopoDS_Shape();
    }
    BRep_Builder    aBuilder;
    TopoDS_Compound aParts;
    TopoDS_Shell    aRest;
    TopoDS_Solid    aSolid;
    aBuilder.MakeCompound (aParts);
    aBuilder.MakeShell (aRest);
    aBuilder.MakeSolid (aSolid);
    for (size_t i = 0; i < aFaces.size(); ++i) {
        if (!isPaired[i]) {
            aBuilder.Add (aRest, aFaces[i]);
        }
    }
    aRest.Closed (BRep_Tool::IsClosed (aRest));
    aBuilder.Add (aSolid, aRest.Oriented (aShell.Orientation()));
    aBuilder.Add (aParts, aSolid.Oriented (theShape.Orientation()));
    for (size_t i = 0; i < aFaces.size(); ++i) {
        if (isPaired[i]) {
            TopoDS_Shell aFin;
            aBuilder.MakeShell (aFin);
            aBuilder.Add (aFin, aFaces[i].Oriented (TopAbs::Compose (aFaces[i].Orientation(), TopAbs::Compose (aShell.Orientation(), theShape.Orientation()))));
            aBuilder.Add (aParts, aFin);
        }
    }
    return aParts;
}

TopoDS_Shape IFCGTopo_ShellRepair::DropDoubledFaces (const TopoDS_Shape& theShape, double thePrecision)
{
    const TopoDS_Shape aShell = OnlyShell (theShape);
    if (aShell.IsNull()) {
        return TopoDS_Shape();
    }
    const TopAbs_Orientation anOuter = TopAbs::Compose (aShell.Orientation(), theShape.Orientation());
    // The faces as the shell lists them, the edges of each as the solid
    // uses them, and the faces using each edge.
    std::vector<TopoDS_Shape>                            aFaces;
    std::vector<std::vector<TopoDS_Shape>>               anEdgesOf;
    std::unordered_map<const void*, std::vector<size_t>> aUsers;
    for (TopoDS_Iterator anIt (aShell, false, false); anIt.More(); anIt.Next()) {
        if (anIt.Value().ShapeType() != TopAbs_FACE) {
            return TopoDS_Shape();
        }
        const size_t i = aFaces.size();
        aFaces.push_back (anIt.Value());
        anEdgesOf.emplace_back();
        for (TopExp_Explorer anExp (anIt.Value().Oriented (TopAbs::Compose (anIt.Value().Orientation(), anOuter)), TopAbs_EDGE); anExp.More();
             anExp.Next()) {
            std::vector<size_t>& aFaceUsers = aUsers[anExp.Current().TShape().get()];
            if (aFaceUsers.empty() || aFaceUsers.back() != i) {
                aFaceUsers.push_back (i);
                anEdgesOf[i].push_back (anExp.Current());
            }
        }
    }
    auto aPlaneOf = [] (const TopoDS_Shape& theFace, gp_Pln& thePlane) {
        TopLoc_Location                       aLocation;
        const opencascade::handle<Geom_Plane> aPlane = opencascade::handle<Geom_Plane>::DownCast (BRep_Tool::Surface (TopoDS::Face (theFace), aLocation));
        if (aPlane.IsNull()) {
            return false;
        }
        thePlane = aLocation.IsIdentity() ? aPlane->Pln() : aPlane->Pln().Transformed (aLocation.Transformation());
        return true;
    };
    auto anArea = [] (const TopoDS_Shape& theFace) {
        GProp_GProps aProps;
        BRepGProp::SurfaceProperties (theFace, aProps);
        return aProps.Mass();
    };
    std::vector<bool> isDropped (aFaces.size(), false), isChecked (aFaces.size(), false);
    bool              hasDropped = false;
    for (size_t f = 0; f < aFaces.size(); ++f) {
        // A face doubled has every edge used by three faces or more.
        bool isCandidate = !isDropped[f] && !isChecked[f] && !anEdgesOf[f].empty();
        for (const TopoDS_Shape& anEdge : anEdgesOf[f]) {
            isCandidate = isCandidate && aUsers[anEdge.TShape().get()].size() >= 3;
        }
        gp_Pln aPlane;
        if (!isCandidate || !aPlaneOf (aFaces[f], aPlane)) {
            continue;
        }
        std::unordered_set<const void*> anOutline;
        for (const TopoDS_Shape& anEdge : anEdgesOf[f]) {
            anOutline.insert (anEdge.TShape().get());
        }
        auto isOnPlane = [&] (size_t j) {
            gp_Pln aPln;
            if (isDropped[j] || j == f || !aPlaneOf (aFaces[j], aPln) || std::abs (aPln.Axis().Direction().Dot (aPlane.Axis().Direction())) < 1. - 1e-9) {
                return false;
            }
            for (TopExp_Explorer aVertices (aFaces[j], TopAbs_VERTEX); aVertices.More(); aVertices.Next()) {
                const TopoDS_Vertex& aVertex = TopoDS::Vertex (aVertices.Current());
                if (aPlane.Distance (BRep_Tool::Pnt (aVertex)) > std::max (thePrecision, BRep_Tool::Tolerance (aVertex))) {
                    return false;
                }
            }
            return true;
        };
        // The fan: the faces on the plane reached from the face's edges and
        // from one another through edges not the face's.
        std::vector<size_t>        aFan;
        std::unordered_set<size_t> inFan;
        for (const TopoDS_Shape& anEdge : anEdgesOf[f]) {
            for (const size_t j : aUsers[anEdge.TShape().get()]) {
                if (!inFan.count (j) && isOnPlane (j)) {
                    inFan.insert (j);
                    aFan.push_back (j);
                }
            }
        }
        for (size_t k = 0; k < aFan.size(); ++k) {
            for (const TopoDS_Shape& anEdge : anEdgesOf[aFan[k]]) {
                if (anOutline.count (anEdge.TShape().get())) {
                    continue;
                }
                for (const size_t j : aUsers[anEdge.TShape().get()]) {
                    if (!inFan.count (j) && isOnPlane (j)) {
                        inFan.insert (j);
                        aFan.push_back (j);
                    }
                }
            }
        }
        if (aFan.empty()) {
            continue;
        }
        for (const size_t j : aFan) {
            isChecked[j] = true;
        }
        // The fan's outline, its edges used by one of its faces, is the
        // face's, and the fan covers as much as the face: the same region.
        std::unordered_map<const void*, int> aFanUses;
        double                               aFanArea = 0.;
        for (const size_t j : aFan) {
            for (const TopoDS_Shape& anEdge : anEdgesOf[j]) {
                ++aFanUses[anEdge.TShape().get()];
            }
            aFanArea += anArea (aFaces[j]);
        }
        bool isSameOutline = true;
        size_t anOutlineUses = 0;
        for (const auto& aUse : aFanUses) {
            const bool isOutline = anOutline.count (aUse.first) > 0;
            isSameOutline = isSameOutline && aUse.second == (isOutline ? 1 : 2);
            anOutlineUses += isOutline ? 1 : 0;
        }
        const double aFaceArea = anArea (aFaces[f]);
        if (!isSameOutline || anOutlineUses != anOutline.size() || std::abs (aFanArea - aFaceArea) > 1e-6 * std::max (1., aFaceArea)) {
            continue;
        }
        // Of the face and the fan, the one whose edges the faces around
        // them use the other way stays.
        auto isBalanced = [&] (const std::unordered_set<size_t>& theGone) {
            for (const void* anEdge : anOutline) {
                int aForward = 0, aReversed = 0;
                for (const size_t j : aUsers[anEdge]) {
                    if (isDropped[j] || theGone.count (j)) {
                        continue;
                    }
                    for (const TopoDS_Shape& aUse : anEdgesOf[j]) {
                        if (aUse.TShape().get() == anEdge) {
                            ++(aUse.Orientation() == TopAbs_REVERSED ? aReversed : aForward);
                        }
                    }
                }
                if (aForward != 1 || aReversed != 1) {
                    return false;
                }
            }
            return true;
        };
        const bool isFaceKept = isBalanced (inFan) || !isBalanced (std::unordered_set<size_t> { f });
        if (isFaceKept) {
            for (const size_t j : aFan) {
                isDropped[j] = true;
            }
        } else {
            isDropped[f] = true;
        }
        hasDropped = true;
    }
    BRep_Builder aBuilder;
    TopoDS_Shell aKept;
    aBuilder.MakeShell (aKept);
    for (size_t i = 0; i < aFaces.size(); ++i) {
        if (!isDropped[i]) {
            aBuilder.Add (aKept, aFaces[i]);
        }
    }
    if (hasDropped) {
        aKept.Closed (BRep_Tool::IsClosed (aKept));
    } else {
        aKept = TopoDS::Shell (aShell);
    }
    // The volume from a corner of the shell, as the soundness test takes it.
    TopExp_Explorer aVertex (aKept, TopAbs_VERTEX);
    if (!aVertex.More()) {
        return TopoDS_Shape();
    }
    const gp_XYZ anOrigin = BRep_Tool::Pnt (TopoDS::Vertex (aVertex.Current())).XYZ();
    double       aVolume = 0.;
    const bool   isTurned = IFCGTopo_Soundness::IsSoundShell (aKept.Oriented (anOuter), true, thePrecision, anOrigin, aVolume) && aVolume < 0.;
    if (!hasDropped && !isTurned) {
        return TopoDS_Shape();
    }
    TopoDS_Solid aSolid;
    aBuilder.MakeSolid (aSolid);
    aBuilder.Add (aSolid, isTurned ? aKept.Oriented (TopAbs::Reverse (aShell.Orientation())) : aKept.Oriented (aShell.Orientation()));
    return aSolid.Oriented (theShape.Orientation());
}

void IFCGTopo_ShellRepair::SettlePlanarTolerances (const TopoDS_Shape& theShape, double theGap, bool theIsConcurrent)
{
    std::vector<TopoDS_Shape> aFaces;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        aFaces.push_back (anExp.Current());
    }
    SettlePlanarTolerances (aFaces, theGap, theIsConcurrent);
}

void IFCGTopo_ShellRepair::SettlePlanarTolerances (const std::vector<TopoDS_Shape>& theFaces, double theGap, bool theIsConcurrent)
{
    //! An edge of a face that leaves the face's plane by aGap at an end.
    struct Settle
    {
        TopoDS_Edge   Edge;
        TopoDS_Vertex Start, End;
        double        Gap;
    };
    // Which edges leave their plane is read from each face alone, on several
    // threads for a large shape; the tolerances are then raised on this
    // thread in the order of the faces, as an edge may bound two faces, and
    // an edge found within its tolerance here stays within it, as a
    // tolerance only grows.
    std::vector<std::vector<Settle>> aSettles (theFaces.size());
    const auto aFind = [&] (size_t theFace) {
        TopLoc_Location                       aLocation;
        const opencascade::handle<Geom_Plane> aPlane =
            opencascade::handle<Geom_Plane>::DownCast (BRep_Tool::Surface (TopoDS::Face (theFaces[theFace]), aLocation));
        if (aPlane.IsNull()) {
            return;
        }
        const gp_Pln aPln = aLocation.IsIdentity() ? aPlane->Pln() : aPlane->Pln().Transformed (aLocation.Transformation());
        // The face's edges through its wires, and each edge's two ends, by
        // plain iterators: an explorer, and the kernel's lookup of an edge's
        // first and last vertex, cost more than the test below, and the
        // test needs both ends, not which is which.
        auto aTest = [&] (const TopoDS_Edge& anEdge) {
            TopoDS_Vertex aStart, anEnd;
            for (TopoDS_Iterator aVertices (anEdge, false); aVertices.More(); aVertices.Next()) {
                const TopAbs_Orientation anOrientation = aVertices.Value().Orientation();
                if (anOrientation == TopAbs_FORWARD) {
                    aStart = TopoDS::Vertex (aVertices.Value());
                } else if (anOrientation == TopAbs_REVERSED) {
                    anEnd = TopoDS::Vertex (aVertices.Value());
                }
            }
            if (aStart.IsNull() || anEnd.IsNull()) {
                return;
            }
            // Along a line the distance from a plane is largest at an end;
            // most edges are within their tolerance, and their curves need
            // no look.
            const double aGap = std::max (aPln.Distance (BRep_Tool::Pnt (aStart)), aPln.Distance (BRep_Tool::Pnt (anEnd)));
            if (aGap <= BRep_Tool::Tolerance (anEdge) || aGap > theGap) {
                return;
            }
            TopLoc_Location aCurveLocation;
            double          aFirst = 0., aLast = 0.;
            const opencascade::handle<Geom_Curve>& aCurve = BRep_Tool::Curve (anEdge, aCurveLocation, aFirst, aLast);
            if (aCurve.IsNull() || aCurve->DynamicType() != STANDARD_TYPE (Geom_Line)) {
                return;
            }
            aSettles[theFace].push_back (Settle { anEdge, aStart, anEnd, aGap });
        };
        for (TopoDS_Iterator aParts (theFaces[theFace]); aParts.More(); aParts.Next()) {
            const TopoDS_Shape& aPart = aParts.Value();
            if (aPart.ShapeType() == TopAbs_EDGE) {
                aTest (TopoDS::Edge (aPart));
                continue;
            }
            for (TopoDS_Iterator anEdges (aPart); anEdges.More(); anEdges.Next()) {
                if (anEdges.Value().ShapeType() == TopAbs_EDGE) {
                    aTest (TopoDS::Edge (anEdges.Value()));
                }
            }
        }
    };
    if (theIsConcurrent && theFaces.size() >= IFCGTopo_Soundness::ParallelFaces()) {
        // Isolated, so that a waiting thread never picks up an outer task
        // that may need a source this thread holds.
        tbb::this_task_arena::isolate ([&] {
            tbb::parallel_for (tbb::blocked_range<size_t> (0, theFaces.size(), 64), [&] (const tbb::blocked_range<size_t>& theRange) {
                for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                    aFind (i);
                }
            });
        });
    } else {
        for (size_t i = 0; i < theFaces.size(); ++i) {
            aFind (i);
        }
    }
    BRep_Builder aBuilder;
    for (const std::vector<Settle>& aFaceSettles : aSettles) {
        for (const Settle& aSettle : aFaceSettles) {
            // An edge of an earlier face may have been raised past this gap.
            if (aSettle.Gap <= BRep_Tool::Tolerance (aSettle.Edge)) {
                continue;
            }
            // The kernel's checker measures the gap on its own projection of
            // the line: a margin of its confusion distance for the rounding.
            const double aTolerance = aSettle.Gap + Precision::Confusion();
            aBuilder.UpdateEdge (aSettle.Edge, aTolerance);
            for (const TopoDS_Vertex& aVertex : { aSettle.Start, aSettle.End }) {
                if (BRep_Tool::Tolerance (aVertex) < aTolerance) {
                    aBuilder.UpdateVertex (aVertex, aTolerance);
                }
            }
        }
    }
}

} // namespace internal
} // namespace velto
