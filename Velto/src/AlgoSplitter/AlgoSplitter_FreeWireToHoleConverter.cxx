/*
 * Sorts the free boundary wire of a shell into one of nine hole kinds by running a chain of tests
 * and taking the first that passes. The tests for primitives look at the whole shell, the later
 * ones at the wire or at the single face it borders. They share two sets filled on first use, the
 * faces along the wire and the surfaces of those faces, both drawn from the incidence map given to
 * the constructor. Some tests rely on an earlier one having passed or failed, so their order is
 * part of the result.
 */
#include <AlgoSplitter_FreeWireToHoleConverter.hxx>

#include <BRepBuilderAPI_FindPlane.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Plane.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <cmath>
#include <vector>

namespace velto {
namespace internal {

// Keeps only the addresses of the wire and the shell, so both variables must outlive this object.
// The shell must also outlive the hole that Convert returns, whereas the wire is copied into it.
AlgoSplitter_FreeWireToHoleConverter::AlgoSplitter_FreeWireToHoleConverter (
  const TopoDS_Wire& theWire, const TopoDS_Shell& theShell, const std::shared_ptr<AlgoTopo_EdgeFaceIncidenceMap>& theMap)
: myMap (theMap),
  myWire (&theWire),
  myShell (&theShell)
{
}

// An empty set doubles as the mark for "not computed yet", so a wire with no mapped edge is walked
// again on each call. Several edges bordering one face add it once.
const AlgoSplitter_FaceSet& AlgoSplitter_FreeWireToHoleConverter::AdjacentFaces()
{
    if (myFaces.empty()) {
        for (TopExp_Explorer anExp (*myWire, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            const AlgoTopo_FaceVector& aFaces = (*myMap)[TopoDS::Edge (anExp.Current())];
            if (!aFaces.empty()) {
                myFaces.insert (aFaces.front());
            }
        }
    }
    return myFaces;
}

// Surfaces are told apart by object and not by geometry: two coinciding planes held by two objects
// are two entries, which is why IsBoxLike compares the planes again.
const AlgoSplitter_FreeWireToHoleConverter::SurfaceSet& AlgoSplitter_FreeWireToHoleConverter::AdjacentSurfaces()
{
    if (mySurfaces.empty()) {
        for (const TopoDS_Face& aFace : AdjacentFaces()) {
            const boost::intrusive_ptr<Geom_Surface> aSurface = AlgoSplitter_Helper::ExtractSurface (aFace);
            if (aSurface) {
                mySurfaces.insert (aSurface);
            }
        }
    }
    return mySurfaces;
}

// Accepts a shell of five planar faces whose wire runs along four distinct planes: the four sides
// around the opening plus the face opposite to it.
bool AlgoSplitter_FreeWireToHoleConverter::IsBoxLike()
{
    for (TopExp_Explorer anExp (*myShell, TopAbs_FACE); anExp.More(); anExp.Next()) {
        const boost::intrusive_ptr<Geom_Surface> aSurface = AlgoSplitter_Helper::ExtractSurface (TopoDS::Face (anExp.Current()));
        if (!aSurface || !aSurface->IsKind (STANDARD_TYPE (Geom_Plane))) {
            return false;
        }
    }
    // The cast to Geom_Plane below is unchecked. It holds because the loop above has turned away
    // shells with any non-planar face, provided that the map's faces belong to this shell.
    std::vector<gp_Pln> aPlanes;
    for (const boost::intrusive_ptr<Geom_Surface>& aSurface : AdjacentSurfaces()) {
        const gp_Pln aPlane = static_cast<const Geom_Plane&> (*aSurface).Pln();
        bool isListed = false;
        for (const gp_Pln& aListed : aPlanes) {
            isListed = isListed || AlgoSplitter_Helper::DoPlanesCoincideInSpace (aListed, aPlane);
        }
        if (!isListed) {
            aPlanes.push_back (aPlane);
        }
    }
    int aFaceCount = 0;
    for (TopoDS_Iterator anIt (*myShell); anIt.More(); anIt.Next()) {
        ++aFaceCount;
    }
    return aPlanes.size() == 4 && aFaceCount == 5;
}

// Call it only after IsBoxLike has returned true, since the cast to an elementary surface is
// unchecked. Among side normals x, -x, y, -y the parallel pairs are (x, -x) and (y, -y), so the
// count is 2; a wedge with one slanted side has just one such pair.
bool AlgoSplitter_FreeWireToHoleConverter::IsBox()
{
    std::vector<gp_Dir> aDirections;
    for (const boost::intrusive_ptr<Geom_Surface>& aSurface : AdjacentSurfaces()) {
        aDirections.push_back (static_cast<const Geom_ElementarySurface&> (*aSurface).Axis().Direction());
    }
    int aPairs = 0;
    for (size_t i = 0; i < aDirections.size(); ++i) {
        for (size_t j = i + 1; j < aDirections.size(); ++j) {
            aPairs += AlgoSplitter_Helper::AreParallel (aDirections[i], aDirections[j]) ? 1 : 0;
        }
    }
    return aPairs == 2;
}

// The reference is the first adjacent surface of the requested kind; without one the test fails at
// once. Edge points are then checked against it through theFails, which receives the surface, the
// signed height along its axis, the distance from the axis and the edge tolerance, and returns
// true to reject the shell.
template <typename Kind, typename Distance>
bool AlgoSplitter_FreeWireToHoleConverter::IsOnOneSurface (const Distance& theFails)
{
    boost::intrusive_ptr<Kind> aReference;
    for (const boost::intrusive_ptr<Geom_Surface>& aSurface : AdjacentSurfaces()) {
        aReference = boost::dynamic_pointer_cast<Kind> (aSurface);
        if (aReference) {
            break;
        }
    }
    if (!aReference) {
        return false;
    }
    const gp_Ax1 anAxis = aReference->Axis();
    const gp_Pnt anO = anAxis.Location();
    const gp_Vec aZ (anAxis.Direction());
    for (TopExp_Explorer anExp (*myShell, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
        // A degenerated edge has no 3D curve to sample.
        if (BRep_Tool::Degenerated (anEdge)) {
            continue;
        }
        double f = 0., l = 0.;
        const boost::intrusive_ptr<Geom_Curve> aCurve = AlgoSplitter_Helper::ExtractCurve (anEdge, f, l);
        if (!aCurve) {
            continue;
        }
        const double t = BRep_Tool::Tolerance (anEdge);
        // Five evenly spaced points, both ends included: a range from 2 to 6 is sampled at 2, 3,
        // 4, 5 and 6.
        for (int k = 0; k <= 4; ++k) {
            // The axis direction has unit length, so the dot product is the height above the axis
            // origin and the length of the cross product is the distance from the axis.
            const gp_Vec aDelta (anO, aCurve->Value (f + (l - f) * k * 0.25));
            if (theFails (*aReference, aDelta.Dot (aZ), aDelta.Crossed (aZ).Magnitude(), t)) {
                return false;
            }
        }
    }
    // Passing edges are not enough: each face must lie on a surface matching the reference or on a
    // plane whose normal is parallel to the axis. Any other surface, or none, rejects the shell.
    for (TopExp_Explorer anExp (*myShell, TopAbs_FACE); anExp.More(); anExp.Next()) {
        const boost::intrusive_ptr<Geom_Surface> aSurface = AlgoSplitter_Helper::ExtractSurface (TopoDS::Face (anExp.Current()));
        if (const boost::intrusive_ptr<Kind> aSame = boost::dynamic_pointer_cast<Kind> (aSurface)) {
            if (!AlgoSplitter_Helper::SurfaceComparer (aReference, aSame)) {
                return false;
            }
        } else if (aSurface && aSurface->IsKind (STANDARD_TYPE (Geom_Plane))) {
            if (!AlgoSplitter_Helper::AreParallel (static_cast<const Geom_Plane&> (*aSurface).Pln().Axis().Direction(), anAxis.Direction())) {
                return false;
            }
        } else {
            return false;
        }
    }
    return true;
}

// The test is one-sided: points nearer to the axis than the radius pass, as edges on the flat end
// faces may lie there.
bool AlgoSplitter_FreeWireToHoleConverter::IsCylinder()
{
    return IsOnOneSurface<Geom_CylindricalSurface> ([] (const Geom_CylindricalSurface& theS, double, double d, double t) {
        return d > theS.Radius() + t;
    });
}

// The allowed distance changes with height: with a reference radius of 5 and a half-angle whose
// tangent is 0.5, a point at height 4 may be up to 5 + 0.5 * 4 = 7 from the axis, plus the
// tolerance.
bool AlgoSplitter_FreeWireToHoleConverter::IsCone()
{
    return IsOnOneSurface<Geom_ConicalSurface> ([] (const Geom_ConicalSurface& theS, double h, double d, double t) {
        return d > theS.RefRadius() + std::tan (theS.SemiAngle()) * h + t;
    });
}

bool AlgoSplitter_FreeWireToHoleConverter::IsTorus()
{
    return IsOnOneSurface<Geom_ToroidalSurface> ([] (const Geom_ToroidalSurface& theS, double h, double d, double t) {
        const double r = theS.MinorRadius();
        if (r < std::abs (h) + t) {
            return false;
        }
        // Half the width of the tube at this height. For radii 10 and 2 and height 1.2 it is
        // sqrt(4 - 1.44) = 1.6, so distances from 8.4 to 11.6 pass, widened by the tolerance.
        return std::abs (d - theS.MajorRadius()) > t + std::sqrt (r * r - h * h);
    });
}

// The wire need not be the same object as the face's inner wire: it is matched by its set of
// edges, whatever their orientation or order.
bool AlgoSplitter_FreeWireToHoleConverter::IsInnerWire()
{
    const AlgoSplitter_FaceSet& aFaces = AdjacentFaces();
    if (aFaces.size() != 1) {
        return false;
    }
    const TopoDS_Face& aFace = *aFaces.begin();
    const TopoDS_Wire anOuter = BRepTools::OuterWire (aFace);
    for (TopExp_Explorer anExp (aFace, TopAbs_WIRE); anExp.More(); anExp.Next()) {
        if (!anExp.Current().IsSame (anOuter) && AlgoSplitter_Helper::AreSubshapesTheSame (anExp.Current(), *myWire)) {
            return true;
        }
    }
    return false;
}

// The negative tolerance makes the plane finder work with the tolerances stored in the wire's own
// shapes.
bool AlgoSplitter_FreeWireToHoleConverter::IsPlanarWire()
{
    return BRepBuilderAPI_FindPlane (*myWire, -1.).Found();
}

// Trimming wrappers are already removed by ExtractCurve, so a trimmed B-spline counts as one. An
// edge without a 3D curve makes the test fail.
bool AlgoSplitter_FreeWireToHoleConverter::IsBSplineWire()
{
    for (TopoDS_Iterator anIt (*myWire); anIt.More(); anIt.Next()) {
        const boost::intrusive_ptr<Geom_Curve> aCurve = AlgoSplitter_Helper::ExtractCurve (TopoDS::Edge (anIt.Value()));
        if (!aCurve || !aCurve->IsKind (STANDARD_TYPE (Geom_BSplineCurve))) {
            return false;
        }
    }
    return true;
}

// The first matching kind wins. A round inner wire of a planar face is also planar, but becomes an
// inner-wire hole because that test comes earlier; a flat wire made of B-splines likewise becomes
// a planar hole.
std::unique_ptr<AlgoSplitter_Hole> AlgoSplitter_FreeWireToHoleConverter::Convert()
{
    const TopoDS_Shell& aShell = *myShell;
    const TopoDS_Wire& aWire = *myWire;
    if (IsBoxLike()) {
        if (IsBox()) {
            myResult.reset (new AlgoSplitter_BoxHole (aShell, aWire));
        } else {
            myResult.reset (new AlgoSplitter_WedgeHole (aShell, aWire));
        }
    } else if (IsCylinder()) {
        myResult.reset (new AlgoSplitter_CylinderHole (aShell, aWire, myMap));
    } else if (IsCone()) {
        myResult.reset (new AlgoSplitter_ConeHole (aShell, aWire, myMap));
    } else if (IsTorus()) {
        myResult.reset (new AlgoSplitter_TorusHole (aShell, aWire, myMap));
    } else if (IsInnerWire()) {
        myResult.reset (new AlgoSplitter_InnerWireBoundedHole (aShell, aWire, *AdjacentFaces().begin()));
    } else if (IsPlanarWire()) {
        myResult.reset (new AlgoSplitter_PlanarHole (aShell, aWire));
    } else if (IsBSplineWire()) {
        myResult.reset (new AlgoSplitter_BSplineBoundedHole (aShell, aWire));
    } else {
        myResult.reset (new AlgoSplitter_MultiPlanarHole (aShell, aWire, myMap));
    }
    // The explicit move is needed because a member is not moved implicitly on return and a
    // unique_ptr cannot be copied. It leaves the member empty, so ownership passes to the caller.
    return std::move (myResult);
}

} // namespace internal
} // namespace velto
