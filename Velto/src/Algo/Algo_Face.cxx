/*
 * Moves tagged pcurves between surfaces, builds and tests faces on a surface, and turns faces into
 * triangle data or gives their mesh normals. The CopySurface overloads narrow down step by step:
 * source pointers become handles and an integer key, the face is walked edge by edge, and the edge
 * overload swaps the matching entries in the underlying edge's curve list. The normals come from
 * the surface first and from summed triangle normals where it gives none. Nothing is kept between
 * calls, but pcurve moves and normals are written into the edge and triangulation objects
 * themselves, so every shape sharing those objects sees them.
 */
#include <Algo_Face.hxx>

#include <Algo_Curve.hxx>
#include <Algo_FixShape.hxx>
#include <Algo_Shape.hxx>
#include <Algo_TriangulationMerger.hxx>
#include <BaseGTopo_CurveOnClosedSurface.hxx>
#include <BaseGTopo_CurveOnSurface.hxx>
#include <Base_IncrementalMeshTriangulator.hxx>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRep_Builder.hxx>
#include <BRep_TEdge.hxx>
#include <Geom_BoundedSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <BRep_Tool.hxx>
#include <GeomLib.hxx>
#include <Geom_Surface.hxx>
#include <Poly_Triangulation.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Dir.hxx>
#include <gp_Vec3f.hxx>

#include <cfloat>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! Sum of the unit normals of the triangles around each node. Triangles
//! whose cross product is not longer than theMinLength are left out.
void Algo_FaceTriangleNormals (const Poly_Triangulation& theTris, double theMinLength, std::vector<gp_XYZ>& theSums)
{
    // Nodes are numbered from 1, so slot 0 stays unused. The vector is therefore never empty after
    // this call, which ComputeTriNormals relies on to tell that the sums exist.
    theSums.assign (static_cast<size_t> (theTris.NbNodes()) + 1, gp_XYZ());
    for (int t = 1; t <= theTris.NbTriangles(); ++t) {
        int n[3];
        theTris.Triangle (t).Get (n[0], n[1], n[2]);
        const gp_XYZ a = theTris.Node (n[0]).XYZ();
        const gp_XYZ b = theTris.Node (n[1]).XYZ();
        const gp_XYZ c = theTris.Node (n[2]).XYZ();
        // The cross product's length is twice the triangle's area and its direction follows the
        // node order. For (0,0,0), (2,0,0), (0,2,0) it is (2,0,0) x (-2,2,0) = (0,0,4), so each of
        // the three nodes gets (0,0,1) added.
        const gp_XYZ aCross = (b - a).Crossed (c - b);
        const double aLength = aCross.Modulus();
        if (aLength < theMinLength) {
            continue;
        }
        // Dividing by the length gives a large and a small triangle equal weight at a shared node.
        // The limit must be above zero, or a collapsed triangle would divide by zero here.
        const gp_XYZ aUnit = aCross / aLength;
        for (const int aNode : n) {
            theSums[aNode] += aUnit;
        }
    }
}

// Turns a sum of unit normals into one unit normal; the number of triangles is not needed, as
// (1,1,0) becomes about (0.707,0.707,0) either way. The limit is compared with the squared length,
// so callers pass a squared value. A node without usable triangles, or whose normals cancel out,
// gets +Z.
gp_Vec3f Algo_FaceAverage (const gp_XYZ& theSum, double theMinSquare)
{
    const double aSquare = theSum.SquareModulus();
    if (aSquare <= theMinSquare) {
        return gp_Vec3f (0.f, 0.f, 1.f);
    }
    const gp_XYZ aUnit = theSum / std::sqrt (aSquare);
    return gp_Vec3f (static_cast<float> (aUnit.X()), static_cast<float> (aUnit.Y()), static_cast<float> (aUnit.Z()));
}

//! A copy of one of the kit's own pcurve representations on another surface
//! and location; null for any other representation or another key.
opencascade::handle<BRep_GCurve> Algo_FaceMovedRepresentation (const opencascade::handle<BRep_CurveRepresentation>& theRep,
                                                               const opencascade::handle<Geom_Surface>&             theSurface,
                                                               const TopLoc_Location&                               theLocation,
                                                               int64_t                                              theKey)
{
    opencascade::handle<BRep_GCurve> aMoved;
    // A seam holds two pcurves, so it is rebuilt with both of them and its continuity. The pcurve
    // objects are handed on, not cloned.
    if (const BaseGTopo_CurveOnClosedSurface* aSeam = dynamic_cast<const BaseGTopo_CurveOnClosedSurface*> (theRep.get())) {
        if (aSeam->Tag() == theKey) {
            aMoved = new BaseGTopo_CurveOnClosedSurface (aSeam->PCurve(), aSeam->PCurve2(), theSurface, theLocation,
                                                          aSeam->Continuity(), theKey);
        }
    } else if (const BaseGTopo_CurveOnSurface* aRep = dynamic_cast<const BaseGTopo_CurveOnSurface*> (theRep.get())) {
        if (aRep->Tag() == theKey) {
            aMoved = new BaseGTopo_CurveOnSurface (aRep->PCurve(), theSurface, theLocation, theKey);
        }
    }
    if (!aMoved.IsNull()) {
        // The cast holds because aMoved is set only when the old representation was one of the two
        // types tested above. The range has to be carried over by hand, as the constructors are
        // not given it, and Update() follows so that what derives from the range matches it.
        const BRep_GCurve* anOld = static_cast<const BRep_GCurve*> (theRep.get());
        aMoved->SetRange (anOld->First(), anOld->Last());
        aMoved->Update();
    }
    return aMoved;
}

//! A surface that bounds a face by itself: bounded, exactly a sphere or a
//! torus, or an offset of such a surface.
bool Algo_FaceHasNaturalBounds (const opencascade::handle<Geom_Surface>& theSurface)
{
    if (theSurface.IsNull()) {
        return false;
    }
    if (theSurface->IsKind (STANDARD_TYPE (Geom_BoundedSurface)) || theSurface->IsInstance (STANDARD_TYPE (Geom_SphericalSurface))
        || theSurface->IsInstance (STANDARD_TYPE (Geom_ToroidalSurface))) {
        return true;
    }
    // An offset is judged by its basis, through any depth of nesting: an offset of an offset of a
    // sphere qualifies, an offset of an unbounded plane does not.
    if (const Geom_OffsetSurface* anOffset = dynamic_cast<const Geom_OffsetSurface*> (theSurface.get())) {
        return Algo_FaceHasNaturalBounds (anOffset->BasisSurface());
    }
    return false;
}

} // namespace

bool Algo_Face::CopySurface (const TopoDS_Edge&                       theEdge,
                             const opencascade::handle<Geom_Surface>& theOldSurface,
                             const TopLoc_Location&                   theOldLocation,
                             const opencascade::handle<Geom_Surface>& theNewSurface,
                             const TopLoc_Location&                   theNewLocation,
                             int64_t                                  theKey)
{
    if (theEdge.IsNull()) {
        return false;
    }
    bool isMoved = false;
    BRep_TEdge* aTEdge = static_cast<BRep_TEdge*> (theEdge.TShape().get());
    // The kernel's representations keep their surface for life: a moved one
    // is a new object in the old one's place in the list.
    for (BRep_ListIteratorOfListOfCurveRepresentation anIt (aTEdge->ChangeCurves()); anIt.More(); anIt.Next()) {
        // The old location is compared with the one stored in the representation; the placement of
        // theEdge itself is not taken into account, so the caller passes locations in the
        // underlying edge's frame.
        if (!anIt.Value()->IsCurveOnSurface (theOldSurface, theOldLocation)) {
            continue;
        }
        const opencascade::handle<BRep_GCurve> aMoved =
          Algo_FaceMovedRepresentation (anIt.Value(), theNewSurface, theNewLocation, theKey);
        if (!aMoved.IsNull()) {
            // Assigning through the iterator keeps the entry's position in the list and lets the
            // loop go on over the remaining representations.
            anIt.ChangeValue() = aMoved;
            isMoved = true;
        }
    }
    if (isMoved) {
        aTEdge->Modified (Standard_True);
    }
    return isMoved;
}

bool Algo_Face::CopySurface (const TopoDS_Face&                       theFace,
                             const boost::intrusive_ptr<Base_Binder>& theBinder,
                             const opencascade::handle<Geom_Surface>& theOldSurface,
                             const TopLoc_Location&                   theOldLocation,
                             const opencascade::handle<Geom_Surface>& theNewSurface,
                             const TopLoc_Location&                   theNewLocation,
                             int64_t                                  theKey)
{
    bool isMoved = false;
    for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
        if (theBinder) {
            // The lock is taken anew for each edge and released before the next, so other threads
            // using the binder can get in between. Without a binder no lock is taken, and the
            // caller must keep other threads off these edges.
            Base_Binder::Mutex::scoped_lock aLock (theBinder->GetMutex());
            // The call stands left of the || on purpose: with isMoved first, short-circuiting
            // would skip every edge after the first one moved. A seam is met twice, and its second
            // visit usually finds nothing left to move, which must not reset the result.
            isMoved = CopySurface (anEdge, theOldSurface, theOldLocation, theNewSurface, theNewLocation, theKey) || isMoved;
        } else {
            isMoved = CopySurface (anEdge, theOldSurface, theOldLocation, theNewSurface, theNewLocation, theKey) || isMoved;
        }
    }
    return isMoved;
}

bool Algo_Face::CopySurface (const TopoDS_Face&                        theFace,
                             const boost::intrusive_ptr<Base_Binder>&  theBinder,
                             const boost::intrusive_ptr<Geom_Surface>& theOldSurface,
                             const boost::intrusive_ptr<Geom_Surface>& theNewSurface,
                             const void*                               theKey)
{
    // The reference count lives in the surface object, so a handle made from the raw pointer
    // shares ownership with the intrusive pointer. The key matches only representations tagged
    // with the same address value.
    return CopySurface (theFace, theBinder, opencascade::handle<Geom_Surface> (theOldSurface.get()), TopLoc_Location(),
                        opencascade::handle<Geom_Surface> (theNewSurface.get()), TopLoc_Location(),
                        static_cast<int64_t> (reinterpret_cast<intptr_t> (theKey)));
}

bool Algo_Face::HasWires (const TopoDS_Face& theFace)
{
    return !theFace.IsNull() && TopoDS_Iterator (theFace).More();
}

bool Algo_Face::IsNaturalRestriction (const TopoDS_Face& theFace)
{
    if (theFace.IsNull()) {
        return false;
    }
    if (BRep_Tool::NaturalRestriction (theFace)) {
        return true;
    }
    const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (theFace);
    if (aSurface.IsNull()) {
        return false;
    }
    double u1 = 0., u2 = 0., v1 = 0., v2 = 0.;
    aSurface->Bounds (u1, u2, v1, v2);
    int aCount = 0;
    for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        // Occurrences are counted, not distinct edges, so a seam counts twice. The fifth one
        // settles the answer without looking further.
        if (++aCount == 5) {
            return false;
        }
        double aFirst = 0., aLast = 0.;
        const opencascade::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface (TopoDS::Edge (anExp.Current()), theFace, aFirst, aLast);
        const double aLength = aLast - aFirst;
        // The length has to match one of the two spans. With a U span of 2 and a V span of 3, a
        // pcurve of length 3 passes by V, while 2.5 misses both and fails. The null test must come
        // before IsIso.
        if ((std::abs (aLength - (u2 - u1)) >= 1e-7 && std::abs (aLength - (v2 - v1)) >= 1e-7) || aPCurve.IsNull()
            || !Algo_Curve::IsIso (aPCurve)) {
            return false;
        }
    }
    return aCount == 4;
}

ModelData_IndexedTriangleSet Algo_Face::ConvertToTriangleSet (const TopoDS_Face& theFace)
{
    Algo_TriangulationMerger::FaceArray aFaces;
    if (Algo_Shape::ContainsTriangulation (theFace, 3)) {
        aFaces.push_back (theFace);
    } else {
        // Healing may split the face or replace it, so every face of the result is meshed and
        // merged. It also works on the given shape in place: edges of theFace can gain pcurves.
        const TopoDS_Shape aHealed = FixShape (theFace, 1e-7);
        for (TopExp_Explorer anExp (aHealed, TopAbs_FACE); anExp.More(); anExp.Next()) {
            Base_IncrementalMeshTriangulator (anExp.Current()).Perform();
            aFaces.push_back (TopoDS::Face (anExp.Current()));
        }
    }
    Algo_TriangulationMerger aMerger (aFaces);
    aMerger.Perform();
    return aMerger.Result();
}

TopoDS_Face Algo_Face::MakeFace (const boost::intrusive_ptr<Geom_Surface>& theSurface, bool theNaturalBounds)
{
    const opencascade::handle<Geom_Surface> aSurface (theSurface.get());
    if (theNaturalBounds && Algo_FaceHasNaturalBounds (aSurface)) {
        BRepBuilderAPI_MakeFace aMaker (aSurface, 1e-7);
        return aMaker.IsDone() ? aMaker.Face() : TopoDS_Face();
    }
    // Also reached when natural bounds were asked for but the surface has none, such as an
    // unbounded plane: the caller then gets a face without wires, not a null one.
    TopoDS_Face aFace;
    BRep_Builder().MakeFace (aFace, aSurface, 1e-7);
    return aFace;
}

bool Algo_Face::ComputeTriNormals (const TopoDS_Face& theFace)
{
    TopLoc_Location aLoc;
    const opencascade::handle<Poly_Triangulation>& aTris = BRep_Tool::Triangulation (theFace, aLoc);
    if (aTris.IsNull()) {
        return false;
    }
    // Normals already present are kept as they are, so a second call changes nothing.
    if (aTris->HasNormals()) {
        return true;
    }
    TopLoc_Location aSurfLoc;
    const opencascade::handle<Geom_Surface>& aSurface = BRep_Tool::Surface (theFace, aSurfLoc);
    const int aNbNodes = aTris->NbNodes();
    // This only makes room for the normals. HasNormals() holds from here on, so both branches
    // below must set every node.
    aTris->AddNormals();

    std::vector<gp_XYZ> aSums;
    if (!aTris->HasUVNodes() || aSurface.IsNull()) {
        Algo_FaceTriangleNormals (*aTris, 1e-7, aSums);
        for (int i = 1; i <= aNbNodes; ++i) {
            // The limit is squared because Algo_FaceAverage compares squared lengths.
            aTris->SetNormal (i, Algo_FaceAverage (aSums[i], 1e-7 * 1e-7));
        }
        return true;
    }
    // Where the surface gives no normal (a pole, a degenerate point) the
    // triangles decide; their sums are made once, on the first such node.
    for (int i = 1; i <= aNbNodes; ++i) {
        gp_Dir aNormal (1., 0., 0.);
        // A status above 1 means the surface gave no usable normal at this UV point, and the node
        // falls through to the triangles.
        if (GeomLib::NormEstim (aSurface, aTris->UVNode (i), 1e-7, aNormal) <= 1) {
            aTris->SetNormal (i, gp_Vec3f (static_cast<float> (aNormal.X()), static_cast<float> (aNormal.Y()),
                                           static_cast<float> (aNormal.Z())));
            continue;
        }
        if (aSums.empty()) {
            // The limit is far lower than the 1e-7 above, because triangles around a pole can be
            // tiny: one with two perpendicular sides of 1e-4 has a cross product of 1e-8, which
            // counts here but is left out there. Collapsed triangles of zero length are still
            // skipped.
            Algo_FaceTriangleNormals (*aTris, DBL_MIN, aSums);
        }
        aTris->SetNormal (i, Algo_FaceAverage (aSums[i], DBL_MIN));
    }
    return true;
}

} // namespace internal
} // namespace velto
