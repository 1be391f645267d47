#include <IFCGTopo_ShellRepair.hxx>

#include <IFCGTopo_Helper.hxx>
#include <IFCGTopo_Soundness.hxx>

#include <BRepBuilderAPI_Sewing.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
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

//! The volume theShape bounds, negative where it bounds it inside out.
double SignedVolume (const TopoDS_Shape& theShape)
{
    GProp_GProps aProps;
    BRepGProp::VolumeProperties (theShape, aProps);
    return aProps.Mass();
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
    if (!(SignedVolume (aSolid) < 0.)) {
        return aSolid;
    }
    theIsTurned = true;
    return aSolid.Reversed();
}

} // namespace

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
