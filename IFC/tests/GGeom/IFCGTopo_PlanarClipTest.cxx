// The planar clip against the kernel's boolean with the half space the
// reader builds, on a table of polyhedra and planes; the quick check of
// planar boolean results on results broken as a faulty boolean could
// leave them, each refused by the kernel's full check as well.

#include <IFCGTest.hxx>
#include <IFCTestRead.hxx>
#include <IFCTestSchema.hxx>

#include <IFCGTopo_Helper.hxx>
#include <IFCGTopo_PlanarClip.hxx>
#include <IFCGTopo_HalfSpaceCreationContext.hxx>
#include <IFCG_DriverApplier.hxx>
#include <IFCG_Helper.hxx>

#include <IFCSchema_IfcBooleanResult.hxx>
#include <IFCSchema_IfcHalfSpaceSolid.hxx>
#include <IFCSchema_IfcUnitAssignment.hxx>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <Poly_Triangulation.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeHalfSpace.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <gp.hxx>
#include <gp_Ax1.hxx>
#include <gp_Pln.hxx>
#include <gp_Trsf.hxx>
#include <TopLoc_Location.hxx>
#include <gp_Pnt2d.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace IFCGTopo_PlanarClipTestLocal {

namespace vi = velto::internal;

double Volume (const TopoDS_Shape& theShape)
{
    GProp_GProps aProps;
    BRepGProp::VolumeProperties (theShape, aProps);
    return aProps.Mass();
}

double Area (const TopoDS_Shape& theShape)
{
    GProp_GProps aProps;
    BRepGProp::SurfaceProperties (theShape, aProps);
    return aProps.Mass();
}

int Count (const TopoDS_Shape& theShape, TopAbs_ShapeEnum theType)
{
    TopTools_IndexedMapOfShape aMap;
    TopExp::MapShapes (theShape, theType, aMap);
    return aMap.Extent();
}

//! Whether every shell of theShape is closed.
bool IsClosed (const TopoDS_Shape& theShape)
{
    bool hasShell = false;
    for (TopExp_Explorer anExp (theShape, TopAbs_SHELL); anExp.More(); anExp.Next()) {
        hasShell = true;
        if (!BRep_Tool::IsClosed (anExp.Current())) {
            return false;
        }
    }
    return hasShell;
}

//! Whether theResult is the kernel's theKernel: valid and closed, the
//! same volume and area to 1e-9 relative, the same centre of mass (a hole
//! of the right size in the wrong place has the rest), as many faces,
//! edges and solids.
void ExpectKernelResult (const TopoDS_Shape& theResult, const TopoDS_Shape& theKernel, const char* theName)
{
    EXPECT_TRUE (BRepCheck_Analyzer (theResult).IsValid()) << theName;
    EXPECT_TRUE (IsClosed (theResult)) << theName;
    const double aVolume = Volume (theKernel), anArea = Area (theKernel);
    EXPECT_NEAR (Volume (theResult), aVolume, 1e-9 * aVolume) << theName;
    EXPECT_NEAR (Area (theResult), anArea, 1e-9 * anArea) << theName;
    GProp_GProps aTheirs, anOurs;
    BRepGProp::VolumeProperties (theKernel, aTheirs);
    BRepGProp::VolumeProperties (theResult, anOurs);
    // The centre is a sum over the faces in their order, rounded as large
    // as its coordinates: a bound of a size's milliardth, and a rounding's
    // few hundred times at its distance from the origin.
    EXPECT_LT (anOurs.CentreOfMass().Distance (aTheirs.CentreOfMass()),
               1e-9 * std::cbrt (aVolume) + 1e-13 * aTheirs.CentreOfMass().XYZ().Modulus())
        << theName;
    EXPECT_EQ (Count (theResult, TopAbs_FACE), Count (theKernel, TopAbs_FACE)) << theName;
    EXPECT_EQ (Count (theResult, TopAbs_EDGE), Count (theKernel, TopAbs_EDGE)) << theName;
    EXPECT_EQ (Count (theResult, TopAbs_SOLID), Count (theKernel, TopAbs_SOLID)) << theName;
}

//! Whether theResult, of a cut with corners a rounding off the tool, is the
//! kernel's theKernel in its shapes, valid and closed, with the volume and
//! area of theExact (the boolean without its fuzzy value, which keeps a
//! sliver for the rounding): taking a corner for lying on a plane moves
//! what it bounds by the rounding times its size. Its tolerances are
//! widened to the rounding at most.
void ExpectRoundingResult (const TopoDS_Shape& theResult, const TopoDS_Shape& theKernel, const TopoDS_Shape& theExact, const char* theName)
{
    EXPECT_TRUE (BRepCheck_Analyzer (theResult).IsValid()) << theName;
    EXPECT_TRUE (IsClosed (theResult)) << theName;
    for (const TopAbs_ShapeEnum aType : { TopAbs_SOLID, TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX }) {
        EXPECT_EQ (Count (theResult, aType), Count (theKernel, aType)) << theName;
    }
    const double aSize = std::sqrt (Area (theExact)), aGap = vi::IFCGTopo_PlanarClip::SnapGap();
    EXPECT_NEAR (Volume (theResult), Volume (theExact), aGap * aSize * aSize) << theName;
    EXPECT_NEAR (Area (theResult), Area (theExact), aGap * aSize) << theName;
    double aWidest = 0.;
    for (TopExp_Explorer anExp (theResult, TopAbs_VERTEX); anExp.More(); anExp.Next()) {
        aWidest = std::max (aWidest, BRep_Tool::Tolerance (TopoDS::Vertex (anExp.Current())));
    }
    EXPECT_LE (aWidest, aGap + Precision::Confusion()) << theName;
}

//! A body, a convex tool and whether a planar cut answers.
struct CutCase
{
    const char*  Name;
    TopoDS_Shape Body;
    TopoDS_Shape Tool;
    bool         Answers;
};

//! Each case cut by theCut, answering or declining as the case says, an
//! answer the kernel's boolean of the same operands.
template <size_t N>
void ExpectCutsAsTheKernel (const CutCase (&theCases)[N], bool (*theCut) (const TopoDS_Shape&, const vi::IFCGTopo_PlanarClip::Convex&, TopoDS_Shape&))
{
    for (const CutCase& aCase : theCases) {
        vi::IFCGTopo_PlanarClip::Convex aTool;
        ASSERT_TRUE (vi::IFCGTopo_PlanarClip::MakeConvex (aCase.Tool, aTool)) << aCase.Name;
        TopoDS_Shape aCut;
        const bool   isAnswered = theCut (aCase.Body, aTool, aCut);
        EXPECT_EQ (isAnswered, aCase.Answers) << aCase.Name;
        if (!isAnswered) {
            continue;
        }
        TopoDS_Shape aKernel;
        ASSERT_TRUE (vi::IFCGTopo_Helper::BooleanCut (aCase.Body, aCase.Tool, aKernel)) << aCase.Name;
        ExpectKernelResult (aCut, aKernel, aCase.Name);
    }
}

//! The kernel's cut of theBody by theTool where its result is sound: valid,
//! and every corner the kernel touched given half its fuzzy value (0.005)
//! at most; wider, its fuzzy value has joined what lies apart.
bool SoundKernelCut (const TopoDS_Shape& theBody, const TopoDS_Shape& theTool, TopoDS_Shape& theResult)
{
    if (!vi::IFCGTopo_Helper::BooleanCut (theBody, theTool, theResult)) {
        return false;
    }
    double aWidest = 0.;
    for (TopExp_Explorer anExp (theResult, TopAbs_VERTEX); anExp.More(); anExp.Next()) {
        aWidest = std::max (aWidest, BRep_Tool::Tolerance (TopoDS::Vertex (anExp.Current())));
    }
    return aWidest <= 0.005 + 10. * Precision::Confusion() && BRepCheck_Analyzer (theResult).IsValid();
}

//! A planar polygon of corners (x, y) at z = 0.
TopoDS_Wire Polygon (const std::vector<gp_Pnt>& theCorners)
{
    BRepBuilderAPI_MakePolygon aPolygon;
    for (const gp_Pnt& aCorner : theCorners) {
        aPolygon.Add (aCorner);
    }
    aPolygon.Close();
    return aPolygon.Wire();
}

//! The prism of height theHeight over the polygon theOuter with the holes
//! theHoles.
TopoDS_Shape Prism (const std::vector<gp_Pnt>& theOuter, double theHeight, const std::vector<std::vector<gp_Pnt>>& theHoles = {})
{
    BRepBuilderAPI_MakeFace aFace (gp_Pln(), Polygon (theOuter), true);
    for (const std::vector<gp_Pnt>& aHole : theHoles) {
        aFace.Add (TopoDS::Wire (Polygon (aHole).Reversed()));
    }
    return BRepPrimAPI_MakePrism (aFace.Face(), gp_Vec (0., 0., theHeight)).Shape();
}

//! The half space the reader builds for the boolean: a face on thePlane a
//! tenth wider than theBody's box, holding the side away from its normal
//! when theRemovesFront is false.
TopoDS_Shape HalfSpace (const TopoDS_Shape& theBody, const gp_Pln& thePlane, bool theRemovesFront)
{
    Bnd_Box aBox;
    BRepBndLib::Add (theBody, aBox, true);
    gp_Trsf aToPlane;
    aToPlane.SetTransformation (thePlane.Position());
    double xmin, ymin, zmin, xmax, ymax, zmax;
    aBox.Transformed (aToPlane).Get (xmin, ymin, zmin, xmax, ymax, zmax);
    const double dx = (xmax - xmin) * 0.1 + 1., dy = (ymax - ymin) * 0.1 + 1.;
    const gp_Trsf aBack = aToPlane.Inverted();
    BRepBuilderAPI_MakePolygon aPolygon (gp_Pnt (xmin - dx, ymin - dy, 0.).Transformed (aBack), gp_Pnt (xmax + dx, ymin - dy, 0.).Transformed (aBack),
                                         gp_Pnt (xmax + dx, ymax + dy, 0.).Transformed (aBack), gp_Pnt (xmin - dx, ymax + dy, 0.).Transformed (aBack), true);
    const TopoDS_Face aFace = BRepBuilderAPI_MakeFace (thePlane, aPolygon.Wire(), true);
    const gp_Vec      N (thePlane.Axis().Direction());
    return BRepPrimAPI_MakeHalfSpace (aFace, thePlane.Location().Translated (theRemovesFront ? N : -N)).Solid();
}

//! Whether the segments a b and c d share a point, in a plane.
bool SegmentsMeet (const gp_XY& a, const gp_XY& b, const gp_XY& c, const gp_XY& d)
{
    auto aSide = [] (const gp_XY& o, const gp_XY& p, const gp_XY& q) {
        const double x = (p - o).Crossed (q - o);
        return x > 1e-12 ? 1 : (x < -1e-12 ? -1 : 0);
    };
    auto isOn = [&aSide] (const gp_XY& p, const gp_XY& q, const gp_XY& r) {
        return aSide (p, q, r) == 0 && (r - p).Dot (r - q) <= 1e-12;
    };
    return (aSide (c, d, a) * aSide (c, d, b) < 0 && aSide (a, b, c) * aSide (a, b, d) < 0) || isOn (c, d, a) || isOn (c, d, b)
        || isOn (a, b, c) || isOn (a, b, d);
}

//! The convex hull of thePoints, counterclockwise, without corners on its
//! sides.
std::vector<gp_XY> ConvexHull (std::vector<gp_XY> thePoints)
{
    std::sort (thePoints.begin(), thePoints.end(), [] (const gp_XY& a, const gp_XY& b) { return a.X() < b.X() || (a.X() == b.X() && a.Y() < b.Y()); });
    std::vector<gp_XY> aHull;
    for (int aPass = 0; aPass < 2; ++aPass) {
        const size_t aStart = aHull.size();
        for (const gp_XY& c : thePoints) {
            while (aHull.size() >= aStart + 2 && (aHull.back() - aHull[aHull.size() - 2]).Crossed (c - aHull[aHull.size() - 2]) <= 0.) {
                aHull.pop_back();
            }
            aHull.push_back (c);
        }
        aHull.pop_back();
        std::reverse (thePoints.begin(), thePoints.end());
    }
    return aHull;
}

//! A roof's slab 6 x 3 x 0.25 clipped at both ends by planes tilted along
//! its length, and the prism the reader builds for a bounded half space
//! holding the side its tilted plane's normal points to (agreement false):
//! a rectangle across the slab's width, from its face y = 0 or from beyond
//! it, carried up from a plane below the slab there, as deep as the
//! slab's box along the plane's normal. False where a clip declines.
bool RandomClippedSlab (std::mt19937& theRandom, TopoDS_Shape& theBody, TopoDS_Shape& theTool)
{
    auto aPick = [&theRandom] (int a, int b) { return std::uniform_int_distribution<int> (a, b) (theRandom); };
    TopoDS_Shape aBody = BRepPrimAPI_MakeBox (gp_Pnt (0., 0., 0.), gp_Pnt (6., 3., 0.25)).Shape();
    for (const double anEnd : { 0., 6. }) {
        // A plane through the top's end edge, leaning out by 0.1 to 0.3.
        const double aLean = 0.05 * aPick (2, 6);
        const gp_Pln aPlane (gp_Pnt (anEnd + (anEnd > 0. ? -1. : 1.) * 0.05 * aPick (1, 4), 0., 0.25),
                             gp_Dir (anEnd > 0. ? 1. : -1., 0., aLean));
        TopoDS_Shape aClipped;
        if (!vi::IFCGTopo_PlanarClip::Clip (aBody, aPlane, true, aClipped)) {
            return false;
        }
        aBody = aClipped;
    }
    const double x0 = 0.25 * aPick (2, 10), x1 = x0 + 0.25 * aPick (2, 10), y0 = aPick (0, 1) ? 0. : -0.5;
    const double aTilt = 0.05 * aPick (1, 6);
    const gp_Pln aBase (gp_Pnt (6., 0., 0.25 - 0.025 * aPick (0, 2)), gp_Dir (-std::sin (aTilt), 0., std::cos (aTilt)));
    std::vector<gp_Pnt> aCorners;
    for (const gp_XY& c : { gp_XY (x0, y0), gp_XY (x1, y0), gp_XY (x1, 3.1), gp_XY (x0, 3.1) }) {
        const gp_Pnt aPoint (c.X(), c.Y(), 0.);
        aCorners.push_back (aPoint.Translated (gp_Vec (0., 0., gp_Vec (aPoint, aBase.Location()).Dot (gp_Vec (aBase.Axis().Direction()))
                                                                   / aBase.Axis().Direction().Z())));
    }
    const double aDepth = 6. * std::sin (aTilt) + 0.25 * std::cos (aTilt);
    theTool = BRepPrimAPI_MakePrism (BRepBuilderAPI_MakeFace (aBase, Polygon (aCorners), true).Face(), gp_Vec (0., 0., aDepth)).Shape();
    theBody = aBody;
    return true;
}

//! A body (a box, an L prism or a clipped slab) and a convex tool (a
//! polygon on a plane across one axis, drawn along one of a few
//! directions; for the slab, RandomClippedSlab's), corners on a grid of
//! halves, drawn from theRandom; false where the draw gives no tool.
bool RandomSolids (std::mt19937& theRandom, TopoDS_Shape& theBody, TopoDS_Shape& theTool)
{
    auto aPick = [&theRandom] (int a, int b) { return std::uniform_int_distribution<int> (a, b) (theRandom); };
    auto aHalf = [&aPick] (int a, int b) { return 0.5 * aPick (a, b); };
    const int aKind = aPick (0, 5);
    if (aKind == 5) {
        return RandomClippedSlab (theRandom, theBody, theTool);
    }
    if (aKind < 3) {
        theBody = BRepPrimAPI_MakeBox (gp_Pnt (0., 0., 0.), gp_Pnt (aHalf (2, 8), aHalf (2, 6), aHalf (1, 3))).Shape();
    } else {
        theBody = Prism ({ { 0., 0., 0. }, { 4., 0., 0. }, { 4., 1., 0. }, { 1., 1., 0. }, { 1., 3., 0. }, { 0., 3., 0. } }, aHalf (1, 3));
    }
    std::vector<gp_XY> aCorners (static_cast<size_t> (aPick (3, 5)));
    for (gp_XY& c : aCorners) {
        c = gp_XY (aHalf (-2, 10), aHalf (-2, 8));
    }
    const std::vector<gp_XY> aHull = ConvexHull (aCorners);
    if (aHull.size() < 3) {
        return false;
    }
    const int    anAxis = aPick (0, 2);
    const double anOffset = aHalf (-2, 6);
    std::vector<gp_Pnt> aBase;
    for (const gp_XY& c : aHull) {
        const double p[3] = { c.X(), c.Y(), anOffset };
        aBase.emplace_back (p[(3 - anAxis) % 3], p[(4 - anAxis) % 3], p[(5 - anAxis) % 3]);
    }
    const gp_Vec anAlongs[] = { { 0., 0., 1. }, { 1., 0., 0. }, { 0., 1., 0. }, { 1., 1., 0. }, { 1., 0., 1. }, { 0.5, 1., 1. } };
    const gp_Vec anAlong = anAlongs[aPick (0, 5)] * aHalf (1, 8);
    gp_Vec       aNormal (0., 0., 0.);
    aNormal.SetCoord (anAxis + 1, 1.);
    if (std::abs (anAlong.Dot (aNormal)) < 1e-9) {
        return false;
    }
    theTool = BRepPrimAPI_MakePrism (BRepBuilderAPI_MakeFace (Polygon (aBase), true).Face(), anAlong).Shape();
    return true;
}

} // namespace IFCGTopo_PlanarClipTestLocal

// Repeating this alias in another unit of a unity batch is allowed: same target.
namespace vi = velto::internal;

// Where the clip answers, its result is the kernel's: volume and area to
// 1e-9 relative, as many faces and solids, closed and valid; where the
// plane meets a corner, edge or face, or leaves nothing, it declines and
// the kernel decides.
TEST (IFCGTopo_PlanarClip, AgreesWithTheKernelBoolean)
{
    namespace L = IFCGTopo_PlanarClipTestLocal;
    const TopoDS_Shape aBox = L::Prism ({ { 0., 0., 0. }, { 2., 0., 0. }, { 2., 1., 0. }, { 0., 1., 0. } }, 1.);
    const TopoDS_Shape anL = L::Prism ({ { 0., 0., 0. }, { 3., 0., 0. }, { 3., 1., 0. }, { 1., 1., 0. }, { 1., 3., 0. }, { 0., 3., 0. } }, 2.);
    // A U open towards +y: a plane across its arms leaves two pieces.
    const TopoDS_Shape aU = L::Prism (
        { { 0., 0., 0. }, { 3., 0., 0. }, { 3., 3., 0. }, { 2., 3., 0. }, { 2., 1., 0. }, { 1., 1., 0. }, { 1., 3., 0. }, { 0., 3., 0. } }, 1.);
    // A frame: a square with a square hole through it.
    const TopoDS_Shape aFrame = L::Prism ({ { 0., 0., 0. }, { 4., 0., 0. }, { 4., 4., 0. }, { 0., 4., 0. } }, 1.,
                                         { { { 1., 1., 0. }, { 3., 1., 0. }, { 3., 3., 0. }, { 1., 3., 0. } } });
    const TopoDS_Shape aBoxShell = TopoDS_Iterator (aBox).Value();
    struct Case
    {
        const char*  Name;
        TopoDS_Shape Body;
        gp_Pln       Plane;
        bool         RemovesFront;
        bool         Answers; //!< whether the clip gives the result
    };
    const gp_Dir anOblique = gp_Vec (0.3, 0.2, 1.).Normalized();
    const Case aCases[] = {
        { "box, oblique plane", aBox, gp_Pln (gp_Pnt (1., 0.5, 0.5), anOblique), true, true },
        { "box, the other side kept", aBox, gp_Pln (gp_Pnt (1., 0.5, 0.5), anOblique), false, true },
        { "box, plane across its length", aBox, gp_Pln (gp_Pnt (0.7, 0., 0.), gp_Dir (1., 0.1, 0.05)), false, true },
        { "L prism, plane across both legs", anL, gp_Pln (gp_Pnt (0., 0., 1.2), gp_Vec (0.1, 0.1, 1.).Normalized()), true, true },
        { "L prism, plane through its inner corner's side", anL, gp_Pln (gp_Pnt (0.5, 0.5, 0.), gp_Vec (1., 1., 0.2).Normalized()), true, true },
        { "U prism, plane across its arms", aU, gp_Pln (gp_Pnt (0., 2., 0.), gp_Vec (0.05, 1., 0.1).Normalized()), true, true },
        { "U prism, plane across its arms, base removed", aU, gp_Pln (gp_Pnt (0., 2., 0.), gp_Vec (0.05, 1., 0.1).Normalized()), false, true },
        { "frame, plane across its hole", aFrame, gp_Pln (gp_Pnt (2., 2.5, 0.), gp_Vec (0.1, 1., 0.2).Normalized()), true, true },
        { "frame, cut level with the ring", aFrame, gp_Pln (gp_Pnt (0., 0., 0.5), gp_Vec (0.01, 0.02, 1.).Normalized()), true, true },
        { "plane missing the body", aBox, gp_Pln (gp_Pnt (0., 0., 5.), gp_Dir (0., 0., 1.)), true, true },
        // Corners on the plane stay where they are.
        { "plane through a corner", aBox, gp_Pln (gp_Pnt (2., 0., 0.), gp_Vec (1., 0.5, 1.).Normalized()), true, true },
        { "plane through a corner, the other side kept", aBox, gp_Pln (gp_Pnt (2., 0., 0.), gp_Vec (1., 0.5, 1.).Normalized()), false, true },
        { "plane through an edge", aBox, gp_Pln (gp_Pnt (0., 0., 0.), gp_Vec (1., 0., -1.).Normalized()), true, true },
        { "plane through an edge, the other side kept", aBox, gp_Pln (gp_Pnt (0., 0., 0.), gp_Vec (1., 0., -1.).Normalized()), false, true },
        { "plane through the L's inner edge", anL, gp_Pln (gp_Pnt (1., 1., 0.), gp_Vec (1., -1., 0.).Normalized()), true, true },
        { "plane touching a corner from outside", aBox, gp_Pln (gp_Pnt (2., 1., 1.), gp_Vec (1., 1., 1.).Normalized()), true, true },
        { "plane on a face, the body kept", aBox, gp_Pln (gp_Pnt (0., 0., 1.), gp_Dir (0., 0., 1.)), true, true },
        // The boolean's fuzzy value would move the corner onto the plane.
        { "plane near a corner", aBox, gp_Pln (gp_Pnt (2.005, 0., 0.), gp_Vec (1., 0.5, 1.).Normalized()), true, false },
        // The boolean keeps the face on the plane apart from the cap.
        { "plane on a face, the cut beside it", anL, gp_Pln (gp_Pnt (0., 1., 0.), gp_Dir (0., 1., 0.)), true, false },
        { "plane on a face, the body removed", aBox, gp_Pln (gp_Pnt (0., 0., 1.), gp_Dir (0., 0., 1.)), false, false },
        { "body wholly on the removed side", aBox, gp_Pln (gp_Pnt (0., 0., 5.), gp_Dir (0., 0., 1.)), false, false },
        { "open shell", aBoxShell, gp_Pln (gp_Pnt (1., 0.5, 0.5), anOblique), true, false },
    };
    for (const Case& aCase : aCases) {
        TopoDS_Shape aClip;
        const bool   isAnswered = vi::IFCGTopo_PlanarClip::Clip (aCase.Body, aCase.Plane, aCase.RemovesFront, aClip);
        EXPECT_EQ (isAnswered, aCase.Answers) << aCase.Name;
        TopoDS_Shape aKernel;
        const bool   isCut = vi::IFCGTopo_Helper::BooleanCut (aCase.Body, L::HalfSpace (aCase.Body, aCase.Plane, aCase.RemovesFront), aKernel);
        if (!isAnswered) {
            continue;
        }
        ASSERT_TRUE (isCut) << aCase.Name;
        L::ExpectKernelResult (aClip, aKernel, aCase.Name);
    }
}

// A corner a rounding off the plane (a file's coordinates to a few digits)
// is on it for the boolean's fuzzy value, which keeps it where it is and
// widens its tolerance: the clip does the same, with the boolean's faces
// and edges. The boolean moves the cap a little on the way; the clip's
// volume and area are the exact cut's (the boolean's without its fuzzy
// value, which keeps a sliver for the rounding) to the rounding.
TEST (IFCGTopo_PlanarClip, TakesACornerARoundingOffThePlaneForOnIt)
{
    namespace L = IFCGTopo_PlanarClipTestLocal;
    const TopoDS_Shape aBox = L::Prism ({ { 0., 0., 0. }, { 2., 0., 0. }, { 2., 1., 0. }, { 0., 1., 0. } }, 1.);
    const TopoDS_Shape anL = L::Prism ({ { 0., 0., 0. }, { 3., 0., 0. }, { 3., 1., 0. }, { 1., 1., 0. }, { 1., 3., 0. }, { 0., 3., 0. } }, 2.);
    // A rafter in millimetres, its end cut by the roof's plane through its
    // lower edge to the file's rounding.
    const TopoDS_Shape aRafter = L::Prism ({ { -40., 0., 0. }, { 40., 0., 0. }, { 40., 2920.7695, 0. }, { -40., 2920.7695, 0. } }, 100.);
    struct Case
    {
        const char*  Name;
        TopoDS_Shape Body;
        gp_Pln       Plane;
        bool         RemovesFront;
    };
    const Case aCases[] = {
        { "plane a rounding off a corner", aBox, gp_Pln (gp_Pnt (2. + 3e-5, 0., 0.), gp_Vec (1., 0.5, 1.).Normalized()), true },
        { "plane a rounding off a corner, the other side kept", aBox, gp_Pln (gp_Pnt (2. - 3e-5, 0., 0.), gp_Vec (1., 0.5, 1.).Normalized()), false },
        { "plane a rounding off an edge", aBox, gp_Pln (gp_Pnt (0., 0., 5e-5), gp_Vec (1., 0., -1.).Normalized()), true },
        { "plane a rounding off an edge, the other side kept", aBox, gp_Pln (gp_Pnt (0., 0., -5e-5), gp_Vec (1., 0., -1.).Normalized()), false },
        { "plane a rounding off the L's inner edge", anL, gp_Pln (gp_Pnt (1. + 2e-5, 1., 0.), gp_Vec (1., -1., 0.).Normalized()), true },
        { "rafter's end", aRafter, gp_Pln (gp_Pnt (0., 2920.7695 + 3e-5, 0.), gp_Vec (0., 0.5, 0.8660254).Normalized()), true },
    };
    for (const Case& aCase : aCases) {
        const TopoDS_Shape aHalfSpace = L::HalfSpace (aCase.Body, aCase.Plane, aCase.RemovesFront);
        TopoDS_Shape       aClip, aKernel;
        ASSERT_TRUE (vi::IFCGTopo_PlanarClip::Clip (aCase.Body, aCase.Plane, aCase.RemovesFront, aClip)) << aCase.Name;
        ASSERT_TRUE (vi::IFCGTopo_Helper::BooleanCut (aCase.Body, aHalfSpace, aKernel)) << aCase.Name;
        L::ExpectRoundingResult (aClip, aKernel, BRepAlgoAPI_Cut (aCase.Body, aHalfSpace).Shape(), aCase.Name);
    }
}

// A side of a convex tool a rounding off corners of the body near it: the
// boolean's fuzzy value takes them for lying on it. The cut finds the
// boolean's faces and edges with the side moved onto them, then leaves the
// faces on the side's own plane and the corners where they were, their
// tolerances widened to the rounding: the volume and area of the exact cut
// to the rounding. A side at a slant to them would have to turn, and the
// cut declines.
TEST (IFCGTopo_PlanarClip, CutByConvexMovesASideARoundingOffCornersOntoThem)
{
    namespace L = IFCGTopo_PlanarClipTestLocal;
    // A gable wall, seen along its thickness, after the clip by the first
    // half of the roof: the second half's prism comes down to the ridge
    // that clip left, its side on the ridge's upright face.
    const double aSlope = std::tan (M_PI / 6.), aRidge = 0.5 + 5. * aSlope;
    const TopoDS_Shape aGable = L::Prism ({ { 0., 0., 0. }, { 10., 0., 0. }, { 10., 0.5, 0. }, { 5., aRidge, 0. }, { 5., 3.5, 0. }, { 0., 3.5, 0. } }, 0.3);
    gp_Trsf aBack;
    aBack.SetTranslation (gp_Vec (0., 0., -0.15));
    // The prism's lower side theRise above the ridge at the wall's front
    // and theRise + theTwist at its back.
    auto aRoofHalf = [&] (double theRise, double theTwist) {
        const TopoDS_Shape aPrism = L::Prism ({ { -0.5, aRidge + theRise - 5.5 * aSlope, 0. }, { 5., aRidge + theRise, 0. }, { 5., 12., 0. }, { -0.5, 12., 0. } }, 0.6);
        if (theTwist == 0.) {
            return aPrism.Moved (TopLoc_Location (aBack));
        }
        gp_Trsf aTurn;
        aTurn.SetRotation (gp_Ax1 (gp_Pnt (5., aRidge + theRise, 0.15), gp_Dir (1., 0., 0.)), theTwist / 0.3);
        return BRepBuilderAPI_Transform (aPrism.Moved (TopLoc_Location (aBack)), aTurn, true).Shape();
    };
    struct Case
    {
        const char*  Name;
        TopoDS_Shape Tool;
        bool         Answers;
    };
    const Case aCases[] = {
        { "roof's second half a rounding above the ridge", aRoofHalf (2e-5, 0.), true },
        { "roof's second half a rounding below the ridge", aRoofHalf (-3e-5, 0.), true },
        { "roof's second half at a slant to the ridge", aRoofHalf (2e-5, -4e-5), false },
    };
    for (const Case& aCase : aCases) {
        vi::IFCGTopo_PlanarClip::Convex aTool;
        ASSERT_TRUE (vi::IFCGTopo_PlanarClip::MakeConvex (aCase.Tool, aTool)) << aCase.Name;
        TopoDS_Shape aCut;
        const bool   isAnswered = vi::IFCGTopo_PlanarClip::CutByConvex (aGable, aTool, aCut);
        EXPECT_EQ (isAnswered, aCase.Answers) << aCase.Name;
        if (!isAnswered) {
            continue;
        }
        TopoDS_Shape aKernel;
        ASSERT_TRUE (vi::IFCGTopo_Helper::BooleanCut (aGable, aCase.Tool, aKernel)) << aCase.Name;
        L::ExpectRoundingResult (aCut, aKernel, BRepAlgoAPI_Cut (aGable, aCase.Tool).Shape(), aCase.Name);
    }
}

// A plane across both arms of a U removes two pieces; a bounding prism that
// holds one of them leaves the other, so the clip must decline, whichever
// piece its segments list first.
TEST (IFCGTopo_PlanarClip, PrismHoldingOnePieceOfTwoDeclines)
{
    namespace L = IFCGTopo_PlanarClipTestLocal;
    const TopoDS_Shape aU = L::Prism (
        { { 0., 0., 0. }, { 3., 0., 0. }, { 3., 3., 0. }, { 2., 3., 0. }, { 2., 1., 0. }, { 1., 1., 0. }, { 1., 3., 0. }, { 0., 3., 0. } }, 1.);
    const gp_Pln  aPlane (gp_Pnt (0., 2., 0.), gp_Vec (0.05, 1., 0.1).Normalized());
    const gp_Ax2  aFrame (gp_Pnt (0., 0., -1.), gp_Dir (0., 0., 1.), gp_Dir (1., 0., 0.));
    TopoDS_Shape  aWhole;
    ASSERT_TRUE (vi::IFCGTopo_PlanarClip::Clip (aU, aPlane, true, aWhole));
    struct Case
    {
        const char*                       Name;
        vi::IFCGTopo_PlanarClip::Prism    Prism;
        bool                              Answers;
    };
    const Case aCases[] = {
        { "both arms", { aFrame, { { -0.5, 1.5 }, { 3.5, 1.5 }, { 3.5, 3.5 }, { -0.5, 3.5 } } }, true },
        { "first arm only", { aFrame, { { -0.5, 1.5 }, { 1.5, 1.5 }, { 1.5, 3.5 }, { -0.5, 3.5 } } }, false },
        { "second arm only", { aFrame, { { 1.5, 1.5 }, { 3.5, 1.5 }, { 3.5, 3.5 }, { 1.5, 3.5 } } }, false },
    };
    for (const Case& aCase : aCases) {
        TopoDS_Shape aClip;
        EXPECT_EQ (vi::IFCGTopo_PlanarClip::Clip (aU, aPlane, true, aClip, Precision::Infinite(), &aCase.Prism), aCase.Answers) << aCase.Name;
        if (aCase.Answers && !aClip.IsNull()) {
            EXPECT_NEAR (L::Volume (aClip), L::Volume (aWhole), 1e-9 * L::Volume (aWhole)) << aCase.Name;
        }
    }
}

// The quick check of a boolean result of planar operands accepts the sound
// result and refuses each way of breaking it that the full check refuses.
TEST (IFCGTopo_PlanarClip, QuickCheckRefusesBrokenResults)
{
    namespace L = IFCGTopo_PlanarClipTestLocal;
    const TopoDS_Shape aBox = L::Prism ({ { 0., 0., 0. }, { 2., 0., 0. }, { 2., 1., 0. }, { 0., 1., 0. } }, 1.);
    const gp_Pln       aPlane (gp_Pnt (1., 0.5, 0.5), gp_Vec (0.3, 0.2, 1.).Normalized());
    TopoDS_Shape       aCut;
    ASSERT_TRUE (vi::IFCGTopo_Helper::BooleanCut (aBox, L::HalfSpace (aBox, aPlane, true), aCut));
    EXPECT_TRUE (BRepCheck_Analyzer (aCut).IsValid());
    EXPECT_TRUE (vi::IFCGTopo_Helper::IsSoundBooleanResult (aCut));

    // The faces of the result, to rebuild it broken.
    std::vector<TopoDS_Face> aFaces;
    for (TopExp_Explorer anExp (aCut, TopAbs_FACE); anExp.More(); anExp.Next()) {
        aFaces.push_back (TopoDS::Face (anExp.Current()));
    }
    ASSERT_GE (aFaces.size(), 4u);
    BRep_Builder aBuilder;
    std::vector<TopoDS_Shape> aMissing (aFaces.begin() + 1, aFaces.end());
    std::vector<TopoDS_Shape> aFlipped (aFaces.begin(), aFaces.end());
    aFlipped[1].Reverse();
    std::vector<TopoDS_Shape> aTwice (aFaces.begin(), aFaces.end());
    aTwice.push_back (aFaces[0]);
    std::vector<TopoDS_Shape> anInternal (aFaces.begin(), aFaces.end());
    anInternal[2].Orientation (TopAbs_INTERNAL);
    // A face bounded by a wire that crosses itself, in place of the first.
    std::vector<gp_Pnt> aCorners;
    for (TopExp_Explorer anExp (aFaces[0], TopAbs_VERTEX); anExp.More() && aCorners.size() < 4; anExp.Next()) {
        const gp_Pnt aPoint = BRep_Tool::Pnt (TopoDS::Vertex (anExp.Current()));
        bool         isNew = true;
        for (const gp_Pnt& aCorner : aCorners) {
            isNew = isNew && aCorner.Distance (aPoint) > 1e-9;
        }
        if (isNew) {
            aCorners.push_back (aPoint);
        }
    }
    ASSERT_EQ (aCorners.size(), 4u);
    std::vector<TopoDS_Shape> aBowTie (aFaces.begin() + 1, aFaces.end());
    TopLoc_Location           aLocation;
    aBowTie.insert (aBowTie.begin(), BRepBuilderAPI_MakeFace (BRep_Tool::Surface (aFaces[0], aLocation),
                                                              L::Polygon ({ aCorners[0], aCorners[2], aCorners[1], aCorners[3] }), true).Face());
    struct Case
    {
        const char*  Name;
        TopoDS_Shape Shape;
    };
    const Case aCases[] = {
        { "a face missing", IFCGTest::SolidOf (aMissing) },
        { "a face turned", IFCGTest::SolidOf (aFlipped) },
        { "a face twice", IFCGTest::SolidOf (aTwice) },
        { "a face inside", IFCGTest::SolidOf (anInternal) },
        { "a face crossing itself", IFCGTest::SolidOf (aBowTie) },
    };
    for (const Case& aCase : aCases) {
        EXPECT_FALSE (BRepCheck_Analyzer (aCase.Shape).IsValid() && TopoDS_Iterator (aCase.Shape).More()) << aCase.Name;
        EXPECT_FALSE (vi::IFCGTopo_Helper::IsSoundBooleanResult (aCase.Shape)) << aCase.Name;
    }
    // The full check takes a solid turned inside out for valid; the quick
    // one leaves it to it.
    EXPECT_FALSE (vi::IFCGTopo_Helper::IsSoundBooleanResult (aCut.Reversed()));
    // A corner moved off its faces beyond its tolerance, on a copy.
    {
        const TopoDS_Shape aCopy = BRepBuilderAPI_Copy (aCut).Shape();
        TopExp_Explorer    aVertex (aCopy, TopAbs_VERTEX);
        const TopoDS_Vertex& aCorner = TopoDS::Vertex (aVertex.Current());
        aBuilder.UpdateVertex (aCorner, BRep_Tool::Pnt (aCorner).Translated (gp_Vec (0.01, 0.02, 0.03)), 1e-7);
        EXPECT_FALSE (BRepCheck_Analyzer (aCopy).IsValid());
        EXPECT_FALSE (vi::IFCGTopo_Helper::IsSoundBooleanResult (aCopy));
    }
}

// Over the shared files, every difference of a solid and a half space
// converts to the volume and area of the kernel's boolean of the same
// operands, to 1e-9 relative, whether the clip answered or declined.
TEST (IFCGTopo_PlanarClip, FilesAgreeWithTheKernelBoolean)
{
    namespace L = IFCGTopo_PlanarClipTestLocal;
    for (const char* aName : { "AC14-FZK-Haus.ifc", "House.ifc", "Roof-01_BCAD.ifc", "SmallModelIfc2x3.ifc" }) {
        const std::string aPath = VeltoTest::DataPath (std::string ("ifc/") + aName);
        VELTO_REQUIRE_DATA (aPath);
        IFCTest::Model aModel;
        ASSERT_TRUE (aModel.ReadFile (IFCTest::ReadText (aPath))) << aName;
        std::pair<double, double> aCoefficients (1.0, M_PI / 180.);
        std::vector<boost::intrusive_ptr<vi::IFCSchema_IfcBooleanResult>> aBooleans;
        for (const vi::P21Base_Model::Entry& anEntry : aModel.Data()) {
            if (const auto* aUnits = dynamic_cast<const vi::IFCSchema_IfcUnitAssignment*> (anEntry.Entity.get())) {
                aCoefficients = vi::IFCG_Helper::LengthAndAngleCoefficients (*aUnits);
            } else if (auto* aBoolean = dynamic_cast<vi::IFCSchema_IfcBooleanResult*> (anEntry.Entity.get())) {
                if (aBoolean->Operator == vi::IFCSchema_IfcBooleanOperator_DIFFERENCE
                    && dynamic_cast<const vi::IFCSchema_IfcHalfSpaceSolid*> (aBoolean->SecondOperand.Entity().get())) {
                    aBooleans.emplace_back (aBoolean);
                }
            }
        }
        size_t aCompared = 0;
        for (const auto& aBoolean : aBooleans) {
            auto aGenerator = vi::IFCG_GeneratorHelper::Create (velto::Base_UTF16String(), IFCTest::ReaderParameters (false),
                                                                std::make_shared<vi::Base_RWInfo>(), aCoefficients.first,
                                                                aCoefficients.second);
            auto aShapeOf = [&] (vi::Base_HandledObject* theEntity) {
                opencascade::handle<Standard_Transient> aResult;
                aGenerator->Paste (boost::intrusive_ptr<vi::Base_HandledObject> (theEntity), aResult, true);
                const opencascade::handle<TopoDS_HShape> aShape = opencascade::handle<TopoDS_HShape>::DownCast (aResult);
                return aShape.IsNull() ? TopoDS_Shape() : aShape->Shape();
            };
            const TopoDS_Shape aFirst = aShapeOf (aBoolean->FirstOperand.Entity().get());
            const TopoDS_Shape aConverted = aShapeOf (aBoolean.get());
            if (aFirst.IsNull() || aConverted.IsNull()) {
                continue;
            }
            // The second operand as the boolean's driver makes it, sized by
            // the first's box.
            Bnd_Box aBox;
            BRepBndLib::Add (aFirst, aBox, true);
            vi::IFCGTopo_HalfSpaceCreationContext   aContext (aGenerator.get(), aBox);
            opencascade::handle<Standard_Transient> aSecondResult;
            vi::IFCG_DriverApplier() (boost::intrusive_ptr<vi::Base_HandledObject> (aBoolean->SecondOperand.Entity().get()), aSecondResult,
                                      aContext);
            const opencascade::handle<TopoDS_HShape> aSecond = opencascade::handle<TopoDS_HShape>::DownCast (aSecondResult);
            ASSERT_FALSE (aSecond.IsNull()) << aName;
            TopoDS_Shape aKernel;
            if (!vi::IFCGTopo_Helper::BooleanCut (aFirst, aSecond->Shape(), aKernel)) {
                continue;
            }
            const double aVolume = L::Volume (aKernel), anArea = L::Area (aKernel);
            const uint64_t aNumber = aModel.Data().FindNumber (aBoolean.get());
            EXPECT_NEAR (L::Volume (aConverted), aVolume, 1e-9 * std::abs (aVolume)) << aName << " #" << aNumber;
            EXPECT_NEAR (L::Area (aConverted), anArea, 1e-9 * anArea) << aName << " #" << aNumber;
            ++aCompared;
        }
        std::cout << aName << ": " << aBooleans.size() << " differences with a half space, " << aCompared << " compared\n";
    }
}

// Our cut of a planar body by a convex polyhedron against the kernel's
// boolean of the same operands: where it answers, the same volume and area
// to 1e-9 relative, as many faces, edges and solids, closed and valid,
// also where sides of the tool lie on faces of the body facing the same
// way; where the tool comes within the boolean's fuzzy value of the body
// without lying on it, is not convex or not planar, leaves a hollow or
// nothing, it declines and the kernel decides.
TEST (IFCGTopo_PlanarClip, CutByConvexAgreesWithTheKernelBoolean)
{
    namespace L = IFCGTopo_PlanarClipTestLocal;
    auto aBox = [] (double x0, double y0, double z0, double x1, double y1, double z1) {
        return TopoDS_Shape (BRepPrimAPI_MakeBox (gp_Pnt (x0, y0, z0), gp_Pnt (x1, y1, z1)).Solid());
    };
    // A wall 4 long, 0.3 thick, 3 high.
    const TopoDS_Shape aWall = aBox (0., 0., 0., 4., 0.3, 3.);
    const TopoDS_Shape anL = L::Prism ({ { 0., 0., 0. }, { 3., 0., 0. }, { 3., 1., 0. }, { 1., 1., 0. }, { 1., 3., 0. }, { 0., 3., 0. } }, 2.);
    // An arm 1 wide, then a slot 0.03 wide along it, then another arm.
    const TopoDS_Shape aSlotted =
        L::Prism ({ { 0., 0., 0. }, { 3., 0., 0. }, { 3., 1., 0. }, { 1., 1., 0. }, { 1., 1.03, 0. }, { 3., 1.03, 0. }, { 3., 2., 0. }, { 0., 2., 0. } }, 2.);
    // The wall with a recess 0.01 deep across the whole height of its front.
    const TopoDS_Shape aRecessed = L::Prism (
        { { 0., 0., 0. }, { 1.5, 0., 0. }, { 1.5, 0.01, 0. }, { 2.5, 0.01, 0. }, { 2.5, 0., 0. }, { 4., 0., 0. }, { 4., 0.3, 0. }, { 0., 0.3, 0. } }, 3.);
    const TopoDS_Shape aFrame = L::Prism ({ { 0., 0., 0. }, { 4., 0., 0. }, { 4., 4., 0. }, { 0., 4., 0. } }, 1.,
                                         { { { 1., 1., 0. }, { 3., 1., 0. }, { 3., 3., 0. }, { 1., 3., 0. } } });
    gp_Trsf aTurn;
    aTurn.SetRotation (gp_Ax1 (gp_Pnt (1.5, 0.15, 1.5), gp_Dir (0.1, 0.2, 1.)), 0.35);
    gp_Trsf aShift;
    aShift.SetTranslation (gp_Vec (0.5, -1., 0.5));
    const TopoDS_Shape aTurned = BRepBuilderAPI_Transform (aBox (1., -0.5, 1., 2., 0.8, 2.), aTurn, true).Shape();
    // A square prism turned by 45 degrees into the L's first arm from its
    // front, a corner inside the arm on the plane of the L's inner face
    // along the second arm.
    gp_Trsf aRaise;
    aRaise.SetTranslation (gp_Vec (0., 0., 0.5));
    const TopoDS_Shape aDiamond = L::Prism ({ { 1., 0.4, 0. }, { 1.5, -0.1, 0. }, { 2., 0.4, 0. }, { 1.5, 0.9, 0. } }, 1.).Moved (TopLoc_Location (aRaise));
    TopoDS_Compound    aWindow;
    BRep_Builder().MakeCompound (aWindow);
    BRep_Builder().Add (aWindow, aBox (0., -0.5, 0., 1., 0.8, 1.));
    gp_Trsf aPlacement;
    aPlacement.SetTranslation (gp_Vec (0.7, 0., 0.7));
    const TopoDS_Shape aPlacedWindow = aWindow.Moved (TopLoc_Location (aPlacement));
    // A unit cube whose side facing theOutward is centred on the wall's top
    // back corner shifted by theShift along it: turned so that of the
    // corner's edges only the one along the top goes into it.
    auto aCubeOnCorner = [] (double theShift) {
        const gp_Dir Z (-1., 1., 1.);
        const gp_Dir X = gp_Dir (gp_Vec (Z).Crossed (gp_Vec (1., 0.1, 0.3)));
        const gp_Pnt aCentre = gp_Pnt (4., 0.3, 3.).Translated (gp_Vec (Z) * -theShift);
        const gp_Vec Y       = gp_Vec (Z).Crossed (gp_Vec (X));
        const gp_Pnt anOrigin = aCentre.Translated (gp_Vec (X) * -0.5 - Y * 0.5);
        return TopoDS_Shape (BRepPrimAPI_MakeBox (gp_Ax2 (anOrigin, Z, X), 1., 1., 1.).Solid());
    };
    // The wall less a box turned about the vertical, its edge 0.003 inside
    // the back face and crossing the wall's foot: the kernel's fuzzy cut
    // joins the two there, one corner standing for the ends of the back
    // face's edges and of the box's, 0.0015 off the planes of both.
    const double       aTilt = 0.02;
    const TopoDS_Shape aNearBack =
        BRepPrimAPI_MakeBox (gp_Ax2 (gp_Pnt (1., -0.5, -0.5), gp::DZ(), gp_Dir (std::cos (aTilt), -std::sin (aTilt), 0.)), 1., 0.797 / std::cos (aTilt), 2.)
            .Solid();
    TopoDS_Shape aJoined;
    ASSERT_TRUE (vi::IFCGTopo_Helper::BooleanCut (aWall, aNearBack, aJoined));
    aJoined = TopExp_Explorer (aJoined, TopAbs_SOLID).Current();
    struct Case
    {
        const char*  Name;
        TopoDS_Shape Body;
        TopoDS_Shape Tool;
        bool         Answers; //!< whether our cut gives the result
    };
    const Case aCases[] = {
        { "window through the wall", aWall, aBox (1., -0.5, 1., 2., 0.8, 2.), true },
        { "door through the wall's foot", aWall, aBox (2.5, -0.5, -0.5, 3.3, 0.8, 2.2), true },
        { "slot across the whole height, two pieces", aWall, aBox (1.5, -0.5, -1., 2., 0.8, 4.), true },
        { "niche from one side", aWall, aBox (1., -0.5, 1., 2., 0.1, 2.), true },
        { "turned opening through the wall", aWall, aTurned, true },
        { "box through the L's inner corner", anL, aBox (0.5, 0.5, 0.5, 1.5, 1.5, 1.5), true },
        { "box across the frame's hole and ring", aFrame, aBox (2.5, 1.5, -1., 3.5, 2.5, 2.), true },
        { "box beside the wall, apart", aWall, aBox (1., 0.5, 1., 2., 0.8, 2.), true },
        // An opening as the reader places it: one solid in a compound whose
        // location is the opening's placement.
        { "window placed as a moved compound", aWall, aPlacedWindow, true },
        // A corner of the body on a side of the tool, to a rounding: it
        // stays where it is for both.
        { "wall corner on a side of the tool", aWall, aCubeOnCorner (0.), true },
        { "wall corner on a side of the tool, off by a rounding", aWall, aCubeOnCorner (1e-9), true },
        // Sides on faces of the body facing the same way: the cut through
        // them, with the wall's corners on the tool's edges, the tool's on
        // the wall's edges or planes, edges of the two along each other.
        { "opening as deep as the wall", aWall, aBox (1., 0., 1., 2., 0.3, 2.), true },
        { "opening flush with the front, through the back", aWall, aBox (1., 0., 1., 2., 0.8, 2.), true },
        { "door level with the wall's foot", aWall, aBox (2.5, -0.5, 0., 3.3, 0.8, 2.2), true },
        { "notch level with the top and the end, wall corner on its edge", aWall, aBox (3.5, -0.5, 2.5, 4., 0.1, 3.), true },
        { "slot flush with the front and the top, edges along the wall's", aWall, aBox (1., 0., 2., 2., 0.2, 3.), true },
        { "turned opening, a corner on the plane of a face, clear of it", anL, aDiamond, true },
        // Moved out, such a side would cut into the body beyond its plane
        // (the L's inner faces lie on the planes of the notch's sides, its
        // arms beyond them), reach it across a slot narrower than the
        // move, or come within the fuzzy value of a face.
        { "notch in the L's inner corner, its arms beyond the sides", anL, aBox (0.5, 0.5, -1., 1., 1., 3.), false },
        { "flush side facing a slot", aSlotted, aBox (1.5, 0.5, 0.5, 2.5, 1., 1.5), false },
        { "flush opening short of the wall's end by less than the fuzzy value", aWall, aBox (3., 0., 1., 3.99, 0.8, 2.), false },
        { "flush opening over a recess shallower than the fuzzy value", aRecessed, aBox (1., 0., 1., 3., 0.8, 2.), false },
        // Within the fuzzy value of a face: the boolean joins them.
        { "wall corner inside a side by less than the fuzzy value", aWall, aCubeOnCorner (0.005), false },
        { "wall corner outside a side by less than the fuzzy value", aWall, aCubeOnCorner (-0.005), false },
        { "not convex", aWall, anL.Moved (TopLoc_Location (aShift)), false },
        { "curved", aWall, BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (2., -1., 1.5), gp_Dir (0., 1., 0.)), 0.5, 3.).Solid(), false },
        { "hollow inside the body", aBox (0., 0., 0., 4., 2., 3.), aBox (1., 0.5, 1., 2., 1.5, 2.), false },
        { "nothing left", aWall, aBox (-1., -1., -1., 5., 1., 4.), false },
        // Faces rebuilt through such a corner would not meet, their volume
        // another wherever it is measured from.
        { "niche in the back of a wall whose corner lies off its faces", aJoined, aBox (2.2, 0.2, 1., 3.5, 0.5, 2.), false },
    };
    for (const Case& aCase : aCases) {
        TopoDS_Shape aCut;
        const bool   isAnswered = vi::IFCGTopo_Helper::PlanarCut (aCase.Body, aCase.Tool, aCut);
        EXPECT_EQ (isAnswered, aCase.Answers) << aCase.Name;
        TopoDS_Shape aKernel;
        const bool   isCut = vi::IFCGTopo_Helper::BooleanCut (aCase.Body, aCase.Tool, aKernel);
        if (!isAnswered) {
            continue;
        }
        ASSERT_TRUE (isCut) << aCase.Name;
        L::ExpectKernelResult (aCut, aKernel, aCase.Name);
    }
}

// An opening a little deeper or less deep than the wall is thick, its far
// side past the wall's far face by no more than twice the boolean's fuzzy
// value, or short of it by no more than that value: the boolean takes that
// side for lying on the face and moves the hole's corners there onto it,
// leaving another volume than the hole's and corners of tolerances as wide
// as the move. The cut takes it as the opening flush with the face, which
// it is to the cut: the hole exactly through the wall, its corners where
// they are. A skin thicker than the fuzzy value the boolean keeps: the cut
// declines it.
TEST (IFCGTopo_PlanarClip, OpeningNearAFaceCutsTheHoleExactly)
{
    namespace L = IFCGTopo_PlanarClipTestLocal;
    // A wall 4 long, 0.3 thick, 3 high; the opening a metre square.
    const TopoDS_Shape aWall = BRepPrimAPI_MakeBox (gp_Pnt (0., 0., 0.), gp_Pnt (4., 0.3, 3.)).Solid();
    const double       aHole = 4. * 0.3 * 3. - 1. * 0.3 * 1.;
    auto anOpening = [] (double theFarSide) { return BRepPrimAPI_MakeBox (gp_Pnt (1., -0.5, 1.), gp_Pnt (2., theFarSide, 2.)).Solid(); };
    // The kernel's cut without a fuzzy value by the opening flush with the
    // far face: the hole exactly.
    BRepAlgoAPI_Cut anExact (aWall, anOpening (0.3));
    ASSERT_TRUE (anExact.IsDone());
    const struct
    {
        const char* Name;
        double      FarSide; //!< the opening's far side, the wall's far face at 0.3
        bool        Answers;
    } aCases[] = {
        { "past the far face by 0.005", 0.305, true },
        { "past the far face by 0.01", 0.31, true },
        { "past the far face by 0.015", 0.315, true },
        // 0.3 + 0.02 lies a rounding farther than 0.02 from 0.3.
        { "past the far face by just under 0.02", 0.3199, true },
        { "short of the far face by 0.005", 0.295, true },
        { "short of the far face by 0.01", 0.29, true },
        { "short of the far face by 0.015, a skin the boolean keeps", 0.285, false },
    };
    for (const auto& aCase : aCases) {
        TopoDS_Shape aCut;
        const bool   isAnswered = vi::IFCGTopo_Helper::PlanarCut (aWall, anOpening (aCase.FarSide), aCut);
        EXPECT_EQ (isAnswered, aCase.Answers) << aCase.Name;
        if (!isAnswered) {
            continue;
        }
        EXPECT_TRUE (BRepCheck_Analyzer (aCut).IsValid()) << aCase.Name;
        EXPECT_TRUE (L::IsClosed (aCut)) << aCase.Name;
        EXPECT_NEAR (L::Volume (aCut), aHole, 1e-9 * aHole) << aCase.Name;
        EXPECT_NEAR (L::Volume (aCut), L::Volume (anExact.Shape()), 1e-9 * aHole) << aCase.Name;
        EXPECT_NEAR (L::Area (aCut), L::Area (anExact.Shape()), 1e-9 * L::Area (aWall)) << aCase.Name;
        EXPECT_EQ (L::Count (aCut, TopAbs_FACE), L::Count (anExact.Shape(), TopAbs_FACE)) << aCase.Name;
        for (TopExp_Explorer anExp (aCut, TopAbs_VERTEX); anExp.More(); anExp.Next()) {
            EXPECT_LE (BRep_Tool::Tolerance (TopoDS::Vertex (anExp.Current())), 10. * Precision::Confusion()) << aCase.Name;
        }
        // Every face meshes, by the kernel's mesher, on a copy: the result
        // is not ours to change.
        const TopoDS_Shape aMeshed = BRepBuilderAPI_Copy (aCut).Shape();
        BRepMesh_IncrementalMesh (aMeshed, 0.01);
        for (TopExp_Explorer anExp (aMeshed, TopAbs_FACE); anExp.More(); anExp.Next()) {
            TopLoc_Location                               aPlace;
            const opencascade::handle<Poly_Triangulation> aMesh = BRep_Tool::Triangulation (TopoDS::Face (anExp.Current()), aPlace);
            EXPECT_TRUE (!aMesh.IsNull() && aMesh->NbTriangles() > 0) << aCase.Name;
        }
    }
}

// The prism of a polygonal bounded half space crossing a body, as the
// reader builds it for the boolean (its polygon carried onto the base
// plane, drawn along the half space's direction), cut by our own boolean:
// the kernel's volume; a polygon that is not convex gives no tool.
TEST (IFCGTopo_PlanarClip, BoundedHalfSpacePrismAgreesWithTheKernelBoolean)
{
    namespace L = IFCGTopo_PlanarClipTestLocal;
    // A beam 4 long, its end cut by a sloping plane over part of its width.
    const TopoDS_Shape aBeam = BRepPrimAPI_MakeBox (gp_Pnt (0., 0., 0.), gp_Pnt (4., 0.4, 0.6)).Solid();
    const gp_Pln       aBase (gp_Pnt (3., 0., 0.), gp_Vec (1., 0., 0.4).Normalized());
    const gp_Ax2       aFrame (gp_Pnt (0., 0., -1.), gp_Dir (0., 0., 1.), gp_Dir (1., 0., 0.));
    const gp_Dir       E (0., 0., 1.);
    const double       aDepth = 3.;
    // A frame turned about the prism's direction and moved, and an outline
    // given in the plan's coordinates seen in it.
    const gp_Ax2 aTurned (gp_Pnt (0.7, -0.3, -1.), gp_Dir (0., 0., 1.), gp_Dir (std::cos (0.5), std::sin (0.5), 0.));
    auto         anInTurned = [&aTurned] (const std::vector<gp_XY>& thePlan) {
        std::vector<gp_XY> aResult;
        for (const gp_XY& aCorner : thePlan) {
            const gp_Vec aPoint (aTurned.Location(), gp_Pnt (aCorner.X(), aCorner.Y(), aTurned.Location().Z()));
            aResult.emplace_back (aPoint.Dot (gp_Vec (aTurned.XDirection())), aPoint.Dot (gp_Vec (aTurned.YDirection())));
        }
        return aResult;
    };
    const std::vector<gp_XY> anL = { { 2., -1. }, { 5., -1. }, { 5., 3. }, { 4.8, 3. }, { 4.8, 1. }, { 2., 1. } };
    struct Case
    {
        const char*        Name;
        std::vector<gp_XY> Polygon;
        bool               Answers;
        gp_Ax2             Frame;
        const gp_Pln*      Base = nullptr;
    };
    // A flat base over the beam's top: the parts take its top from it, the
    // rest of it holding what they leave together.
    const gp_Pln aTop (gp_Pnt (0., 0., 0.45), gp_Dir (0., 0., 1.));
    const std::vector<gp_XY> aValley = { { 0.5, -1. }, { 3.5, -1. }, { 3.5, 1. }, { 2.2, 1. }, { 1.9, -0.5 }, { 1.6, 1. }, { 0.5, 1. } };
    const Case aCases[] = {
        { "square over half the width", { { 2., -1. }, { 5., -1. }, { 5., 0.2 }, { 2., 0.2 } }, true, aFrame },
        { "triangle across the width, turning the other way", { { 2.5, -1. }, { 4.5, 1.5 }, { 4.5, -1. } }, true, aFrame },
        // A side of the prism on the beam's side.
        { "square along the beam's side", { { 2., 0. }, { 5., 0. }, { 5., 0.2 }, { 2., 0.2 } }, true, aFrame },
        // Outlines that are not convex are cut to the beam first, as the
        // driver does; where they still are not convex there, cut in convex
        // parts one after the other, dents away from the beam filled. The
        // beam's plan widened by the margin (0.2) reaches y = 0.6.
        { "not convex at the beam's side", { { 2., -1. }, { 5., -1. }, { 5., 0.2 }, { 3.5, 0. }, { 2., 0.2 } }, true, aFrame },
        { "not convex over the beam", { { 2., -1. }, { 5., -1. }, { 5., 0.8 }, { 3.5, 0.3 }, { 2., 0.8 } }, false, aFrame },
        { "an L whose notch is off the beam", anL, true, aFrame },
        { "an L whose notch is off the beam, in a turned frame", anInTurned (anL), true, aTurned },
        { "a notch over the beam just beyond the margin", { { 2., -1. }, { 5., -1. }, { 5., 3. }, { 3.5, 3. }, { 3.5, 0.65 }, { 2., 0.65 } }, true, aFrame },
        { "a notch over the beam just within the margin, filled", { { 2., -1. }, { 5., -1. }, { 5., 3. }, { 3.5, 3. }, { 3.5, 0.55 }, { 2., 0.55 } }, true, aFrame },
        // A valley across the beam: the fitting leaves two parts joined by
        // a side run there and back below the beam.
        { "a valley across the beam", aValley, true, aFrame, &aTop },
        { "a valley across the beam, in a turned frame", anInTurned (aValley), true, aTurned, &aTop },
        { "a valley just reaching the beam's side", { { 0.5, -1. }, { 3.5, -1. }, { 3.5, 1. }, { 2.2, 1. }, { 1.9, 0. }, { 1.6, 1. }, { 0.5, 1. } }, true, aFrame, &aTop },
        // An outline below the beam, then along its side's line from its
        // end: a dent at the beam's corner, parted off there.
        { "a step at the beam's end", { { 2., -1. }, { 4., -1. }, { 4., 0. }, { 5., 0. }, { 5., 3. }, { 2., 3. } }, false, aFrame },
        // An outline crossing the beam askew, then running off its side
        // from a corner on it: parted along the side coming into it.
        { "a corner on the beam's side", { { 2., -1. }, { 5., -1. }, { 5., 3. }, { 3.5, 3. }, { 3.5, 0.4 }, { 3., 0. } }, false, aFrame },
    };
    for (const Case& aCase : aCases) {
        const gp_Pln&                               aCaseBase = aCase.Base ? *aCase.Base : aBase;
        vi::IFCGTopo_PlanarClip::Convex             aTool;
        vi::IFCGTopo_PlanarClip::Prism              aFitted { aCase.Frame, aCase.Polygon };
        std::vector<vi::IFCGTopo_PlanarClip::Prism> aParts;
        std::vector<gp_XY>                          aSeenHull;
        if (vi::IFCGTopo_PlanarClip::MakeConvex (aFitted, aCaseBase, E, aDepth, aTool)) {
            aParts.push_back (aFitted);
        } else if (vi::IFCGTopo_PlanarClip::FitToBody (aBeam, aFitted, &aSeenHull)
                   && !vi::IFCGTopo_PlanarClip::SplitConvex (aFitted, aSeenHull, aParts)) {
            aParts.clear();
        }
        TopoDS_Shape aCut;
        const bool   isAnswered = !aParts.empty() && vi::IFCGTopo_PlanarClip::CutByParts (aBeam, aParts, aCaseBase, E, aDepth, aCut);
        EXPECT_EQ (isAnswered, aCase.Answers) << aCase.Name << ", " << aParts.size() << " parts";
        if (!isAnswered) {
            continue;
        }
        // The kernel's prism: the polygon carried along E onto the base.
        std::vector<gp_Pnt> aCorners;
        for (const gp_XY& aCorner : aCase.Polygon) {
            const gp_Pnt aPoint = aCase.Frame.Location().Translated (gp_Vec (aCase.Frame.XDirection()) * aCorner.X()
                                                                    + gp_Vec (aCase.Frame.YDirection()) * aCorner.Y());
            aCorners.push_back (aPoint.Translated (gp_Vec (E) * (gp_Vec (aPoint, aCaseBase.Location()).Dot (gp_Vec (aCaseBase.Axis().Direction()))
                                                                  / E.Dot (aCaseBase.Axis().Direction()))));
        }
        const TopoDS_Face  aFace = BRepBuilderAPI_MakeFace (aCaseBase, L::Polygon (aCorners), true).Face();
        const TopoDS_Shape aPrism = BRepPrimAPI_MakePrism (aFace, gp_Vec (E) * aDepth).Shape();
        TopoDS_Shape       aKernel;
        ASSERT_TRUE (vi::IFCGTopo_Helper::BooleanCut (aBeam, aPrism, aKernel)) << aCase.Name;
        L::ExpectKernelResult (aCut, aKernel, aCase.Name);
        EXPECT_LT (L::Volume (aCut), L::Volume (aBeam) - 1e-3) << aCase.Name;
    }
    // The corners of a curved body do not bound it; a body whose edges no
    // longer run through its corners is left to the kernel.
    const TopoDS_Shape aWidened = BRepBuilderAPI_Copy (aBeam).Shape();
    BRep_Builder().UpdateEdge (TopoDS::Edge (TopExp_Explorer (aWidened, TopAbs_EDGE).Current()), 0.005);
    for (const TopoDS_Shape& aBody :
         { TopoDS_Shape (BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (3., 0., 0.), gp_Dir (0., 0., 1.)), 0.5, 1.).Shape()), aWidened }) {
        vi::IFCGTopo_PlanarClip::Prism anOutline { aFrame, anL };
        EXPECT_FALSE (vi::IFCGTopo_PlanarClip::FitToBody (aBody, anOutline));
    }
}

// An outline the fitting left not convex, in convex parts: parts joined by
// a side run there and back or by one corner parted, a spike dropped, a
// dent away from the body filled, a dent reaching it parted off.
TEST (IFCGTopo_PlanarClip, SplitConvexPartsAndFills)
{
    auto anArea = [] (const std::vector<gp_XY>& thePolygon) {
        double aSum = 0.;
        for (size_t i = 0; i < thePolygon.size(); ++i) {
            aSum += thePolygon[i].Crossed (thePolygon[(i + 1) % thePolygon.size()]);
        }
        return aSum / 2.;
    };
    // The body seen along the prism: the unit square.
    const std::vector<gp_XY> aSeen = { { 0., 0. }, { 1., 0. }, { 1., 1. }, { 0., 1. } };
    struct Case
    {
        const char*        Name;
        std::vector<gp_XY> Polygon;
        size_t             Parts;
        double             Area;
    };
    const Case aCases[] = {
        { "two squares joined by a run along one line",
          { { 0.6, -1. }, { 0.4, -1. }, { 0.4, 2. }, { -1., 2. }, { -1., -1. }, { 2., -1. }, { 2., 2. }, { 0.6, 2. } }, 2, 8.4 },
        { "two triangles on one corner", { { 0., 0. }, { 1., -1. }, { 1., 1. }, { 0., 0. }, { -1., 1. }, { -1., -1. } }, 2, 2. },
        { "a spike out and back", { { 0., -1. }, { 2., -1. }, { 2., 2. }, { 1., 2. }, { 1., 4. }, { 1., 2. }, { 0., 2. } }, 1, 6. },
        { "a dent away from the body, filled", { { -1., -1. }, { 5., -1. }, { 5., 5. }, { 4., 5. }, { 4., 3. }, { 3., 3. }, { 3., 5. }, { -1., 5. } }, 1, 36. },
        { "a dent into the body, parted", { { -1., -1. }, { 3., -1. }, { 3., 3. }, { 0.5, 0.5 }, { -1., 3. } }, 2, 0. },
        { "the same turning the other way", { { -1., 3. }, { 0.5, 0.5 }, { 3., 3. }, { 3., -1. }, { -1., -1. } }, 2, 0. },
    };
    for (const Case& aCase : aCases) {
        const vi::IFCGTopo_PlanarClip::Prism        aPrism { gp_Ax2(), aCase.Polygon };
        std::vector<vi::IFCGTopo_PlanarClip::Prism> aParts;
        ASSERT_TRUE (vi::IFCGTopo_PlanarClip::SplitConvex (aPrism, aSeen, aParts)) << aCase.Name;
        EXPECT_EQ (aParts.size(), aCase.Parts) << aCase.Name;
        double aSum = 0.;
        for (const vi::IFCGTopo_PlanarClip::Prism& aPart : aParts) {
            vi::IFCGTopo_PlanarClip::Convex aTool;
            EXPECT_TRUE (vi::IFCGTopo_PlanarClip::MakeConvex (aPart, gp_Pln (gp_Pnt (0., 0., -1.), gp_Dir (0., 0., 1.)), gp_Dir (0., 0., 1.), 2., aTool))
                << aCase.Name;
            aSum += anArea (aPart.Polygon);
        }
        // Parted outlines keep their area; a filled one has its hull's.
        const double anExpected = aCase.Area > 0. ? aCase.Area : std::abs (anArea (aCase.Polygon));
        EXPECT_NEAR (aSum, anExpected, 1e-9) << aCase.Name;
    }
}

// A prism cut by a tool whose sides lie along it, cut in its cross-section:
// where corners of the two meet, or edges lie along each other (a gable's
// slope from a wall's corner, a tool as thick as the wall, a side along a
// face from outside), the kernel's result, which the cut through the faces
// declines; where they come within the fuzzy value without meeting, a
// corner of the tool lies on a face of the body from outside, sides reach
// the body askew to the prism, or what is left touches itself, it
// declines.
TEST (IFCGTopo_PlanarClip, CutAcrossAgreesWithTheKernelBoolean)
{
    namespace L = IFCGTopo_PlanarClipTestLocal;
    // The prism over thePolygon (corners x, y) from z = theLow to theHigh,
    // or drawn along theAlong by theHigh - theLow.
    auto aPrism = [] (const std::vector<gp_XY>& thePolygon, double theLow, double theHigh, const gp_Dir& theAlong = gp::DZ()) {
        std::vector<gp_Pnt> aCorners;
        for (const gp_XY& aCorner : thePolygon) {
            aCorners.emplace_back (aCorner.X(), aCorner.Y(), 0.);
        }
        const TopoDS_Face aFace = BRepBuilderAPI_MakeFace (gp_Pln(), L::Polygon (aCorners), true).Face();
        gp_Trsf           aRaise;
        aRaise.SetTranslation (gp_Vec (theAlong) * (theLow / theAlong.Z()));
        return BRepPrimAPI_MakePrism (aFace, gp_Vec (theAlong) * ((theHigh - theLow) / theAlong.Z())).Shape().Moved (TopLoc_Location (aRaise));
    };
    // A wall 4 long and 3 high, 0.3 thick; an L about an inner corner (1, 1).
    const std::vector<gp_XY> aWallSection = { { 0., 0. }, { 4., 0. }, { 4., 3. }, { 0., 3. } };
    const TopoDS_Shape       aWall = aPrism (aWallSection, 0., 0.3);
    const TopoDS_Shape       anL = aPrism ({ { 0., 0. }, { 3., 0. }, { 3., 1. }, { 1., 1. }, { 1., 3. }, { 0., 3. } }, 0., 0.3);
    // A gable: the slope from the wall's top corner down to its other end,
    // the tool's side along the wall's end above it.
    const std::vector<gp_XY> aGable = { { 0., 2. }, { 4., 3. }, { 4., 4. }, { 0., 4. } };
    const gp_Dir             anAskew (0.3, 0.2, 1.);
    const L::CutCase aCases[] = {
        { "gable through the wall", aWall, aPrism (aGable, -0.5, 0.8), true },
        { "gable as thick as the wall", aWall, aPrism (aGable, 0., 0.3), true },
        { "gable flush with one face", aWall, aPrism (aGable, 0., 0.8), true },
        { "gable of a wall drawn askew", aPrism (aWallSection, 0., 0.3, anAskew), aPrism (aGable, -0.5, 0.8, anAskew), true },
        { "notch at the wall's corner, a corner of each on the other's", aWall,
          aPrism ({ { 2., 3. }, { 4., 1. }, { 5., 1. }, { 5., 4. }, { 2., 4. } }, -0.5, 0.8), true },
        { "opening through the middle", aWall, aPrism ({ { 1., 1. }, { 2., 1. }, { 2., 2. }, { 1., 2. } }, -0.5, 0.8), true },
        { "slot across, two pieces", aWall, aPrism ({ { 1.5, -1. }, { 2., -1. }, { 2., 4. }, { 1.5, 4. } }, -0.5, 0.8), true },
        { "corner on the wall's corner, from outside", aWall, aPrism ({ { 4., 3. }, { 5., 3. }, { 5., 4. }, { 4., 4. } }, -0.5, 0.8), true },
        { "beside the wall, apart", aWall, aPrism ({ { 5., 0. }, { 6., 0. }, { 6., 1. }, { 5., 1. } }, -0.5, 0.8), true },
        // The L's inner face along the tool's side from outside: it stays, a
        // face apart from the cut beside it on the same plane.
        { "side along the L's inner face, cutting the other arm", anL, aPrism ({ { 1., -1. }, { 5., -1. }, { 5., 4. }, { 1., 4. } }, -0.5, 0.8), true },
        { "side along the wall's end from outside, longer", aWall, aPrism ({ { 4., -1. }, { 5., -1. }, { 5., 4. }, { 4., 4. } }, -0.5, 0.8), true },
        { "side on the wall's top from outside", aWall, aPrism ({ { 1., 3. }, { 2., 3. }, { 2., 4. }, { 1., 4. } }, -0.5, 0.8), false },
        { "corner on the wall's top from outside", aWall, aPrism ({ { 1.5, 3. }, { 2., 3.5 }, { 1.5, 4. }, { 1., 3.5 } }, -0.5, 0.8), false },
        { "slope within the fuzzy value of the corner", aWall, aPrism ({ { 0., 2. }, { 4., 3.005 }, { 4., 4. }, { 0., 4. } }, -0.5, 0.8), false },
        { "sides askew to the wall", aWall, aPrism (aGable, -0.5, 0.8, gp_Dir (0.02, 0., 1.)), false },
        { "a face of the tool within the wall", aWall, aPrism (aGable, 0.1, 0.8), false },
        { "notch in the L's inner corner: what is left touches itself", anL,
          aPrism ({ { 0.5, 0.5 }, { 1., 0.5 }, { 1., 1. }, { 0.5, 1. } }, -0.5, 0.8), false },
        { "nothing left", aWall, aPrism ({ { -1., -1. }, { 5., -1. }, { 5., 4. }, { -1., 4. } }, -0.5, 0.8), false },
    };
    L::ExpectCutsAsTheKernel (aCases, &vi::IFCGTopo_PlanarClip::CutAcross);
}

// The cut across on seeded random prisms and tools along them, their
// corners on a half grid so that corners and edges often meet, the tool
// sometimes off it by a rounding or by the fuzzy value, drawn askew or far
// from the origin: wherever it answers, the result is sound and its volume
// the exact one (the sections' areas, the tool's in the body's clipped by
// hand, times the height); and where the kernel's own result is sound (its
// fuzzy value widened no tolerance beyond half of itself), they have the
// same faces, edges and solids.
TEST (IFCGTopo_PlanarClip, CutAcrossIsExactOnRandomPrisms)
{
    namespace L = IFCGTopo_PlanarClipTestLocal;
    using Polygon2d = std::vector<gp_XY>;
    auto aPrism = [] (const Polygon2d& thePolygon, double theLow, double theHigh, const gp_Dir& theAlong) {
        std::vector<gp_Pnt> aCorners;
        for (const gp_XY& aCorner : thePolygon) {
            aCorners.emplace_back (aCorner.X(), aCorner.Y(), 0.);
        }
        gp_Trsf aRaise;
        aRaise.SetTranslation (gp_Vec (theAlong) * (theLow / theAlong.Z()));
        const TopoDS_Face aFace = BRepBuilderAPI_MakeFace (gp_Pln(), L::Polygon (aCorners), true).Face();
        return BRepPrimAPI_MakePrism (aFace, gp_Vec (theAlong) * ((theHigh - theLow) / theAlong.Z())).Shape().Moved (TopLoc_Location (aRaise));
    };
    auto aCross = [] (const gp_XY& o, const gp_XY& a, const gp_XY& b) { return (a - o).Crossed (b - o); };
    auto anArea = [] (const Polygon2d& p) {
        double a = 0.;
        for (size_t i = 0; i < p.size(); ++i) {
            a += p[i].Crossed (p[(i + 1) % p.size()]);
        }
        return 0.5 * a;
    };
    // A polygon simple and turning at every corner: no two edges but
    // neighbours touch, and neighbours only at their corner.
    auto isSimple = [&] (const Polygon2d& p) {
        const size_t n = p.size();
        for (size_t i = 0; i < n; ++i) {
            const gp_XY &a = p[i], &b = p[(i + 1) % n];
            if (std::abs (aCross (a, b, p[(i + 2) % n])) < 1e-12) {
                return false;
            }
            for (size_t j = i + 2; j < n; ++j) {
                if (!(i == 0 && j == n - 1) && L::SegmentsMeet (a, b, p[j], p[(j + 1) % n])) {
                    return false;
                }
            }
        }
        return n >= 3 && std::abs (anArea (p)) > 0.2;
    };
    // theSubject within the convex theClip, counterclockwise.
    auto aClipped = [&] (Polygon2d theSubject, const Polygon2d& theClip) {
        for (size_t i = 0; i < theClip.size() && !theSubject.empty(); ++i) {
            const gp_XY &a = theClip[i], &b = theClip[(i + 1) % theClip.size()];
            Polygon2d    aKept;
            for (size_t j = 0; j < theSubject.size(); ++j) {
                const gp_XY &p = theSubject[j], &q = theSubject[(j + 1) % theSubject.size()];
                const double hp = aCross (a, b, p), hq = aCross (a, b, q);
                if (hp >= 0.) {
                    aKept.push_back (p);
                }
                if ((hp >= 0.) != (hq >= 0.)) {
                    aKept.push_back (p + (q - p) * (hp / (hp - hq)));
                }
            }
            theSubject = aKept;
        }
        return theSubject;
    };
    gp_Trsf aFar, aTurn;
    aTurn.SetRotation (gp_Ax1 (gp::Origin(), gp_Dir (1., 2., 3.)), 0.7);
    aFar.SetTranslation (gp_Vec (20000., -15000., 8000.));
    aFar.Multiply (aTurn);
    int aNbAnswered = 0, aNbCompared = 0;
    for (unsigned aSeed = 0; aSeed < 300; ++aSeed) {
        std::mt19937 aRandom (aSeed * 2654435761u + 7u);
        auto         aPick = [&aRandom] (int a, int b) { return std::uniform_int_distribution<int> (a, b) (aRandom); };
        Polygon2d    aBody, aTool;
        while (aBody.empty()) {
            // Random corners sorted about their centre: a star-shaped polygon.
            Polygon2d aCorners (static_cast<size_t> (aPick (3, 8)));
            gp_XY     aCentre (0., 0.);
            for (gp_XY& c : aCorners) {
                c = gp_XY (0.5 * aPick (0, 8), 0.5 * aPick (0, 8));
                aCentre += c / static_cast<double> (aCorners.size());
            }
            std::sort (aCorners.begin(), aCorners.end(), [&aCentre] (const gp_XY& a, const gp_XY& b) {
                return std::atan2 ((a - aCentre).Y(), (a - aCentre).X()) < std::atan2 ((b - aCentre).Y(), (b - aCentre).X());
            });
            if (isSimple (aCorners)) {
                aBody = aCorners;
            }
        }
        while (aTool.empty()) {
            // The hull of random corners: convex, counterclockwise.
            Polygon2d aCorners (static_cast<size_t> (aPick (3, 7)));
            for (gp_XY& c : aCorners) {
                c = gp_XY (0.5 * aPick (-2, 10), 0.5 * aPick (-2, 10));
            }
            const Polygon2d aHull = L::ConvexHull (aCorners);
            if (aHull.size() >= 3 && std::abs (anArea (aHull)) > 0.1) {
                aTool = aHull;
            }
        }
        const double aShifts[] = { 0., 0., 0., 1e-9, 0.005, 0.02 };
        const double aShift = aShifts[aPick (0, 5)];
        for (gp_XY& c : aTool) {
            c += gp_XY (0.6, 0.8) * aShift;
        }
        // Through the body, as thick as it, or flush with one cap.
        const double aLows[] = { -0.5, 0., 0., -0.5 }, aHighs[] = { 0.8, 0.3, 0.8, 0.3 };
        const int    aRange = aPick (0, 3);
        const gp_Dir anAlong = aPick (0, 3) == 0 ? gp_Dir (0.3, 0.2, 1.) : gp::DZ();
        TopoDS_Shape aBodyShape = aPrism (aBody, 0., 0.3, anAlong), aToolShape = aPrism (aTool, aLows[aRange], aHighs[aRange], anAlong);
        if (aPick (0, 9) == 0) {
            aBodyShape = BRepBuilderAPI_Transform (aBodyShape, aFar, true).Shape();
            aToolShape = BRepBuilderAPI_Transform (aToolShape, aFar, true).Shape();
        }
        vi::IFCGTopo_PlanarClip::Convex aConvex;
        ASSERT_TRUE (vi::IFCGTopo_PlanarClip::MakeConvex (aToolShape, aConvex)) << aSeed;
        TopoDS_Shape aCut;
        if (!vi::IFCGTopo_PlanarClip::CutAcross (aBodyShape, aConvex, aCut)) {
            continue;
        }
        ++aNbAnswered;
        // A shift by a rounding is taken for none.
        const double anExact = 0.3 * (std::abs (anArea (aBody)) - std::abs (anArea (aClipped (aBody, aTool))));
        EXPECT_TRUE (BRepCheck_Analyzer (aCut).IsValid()) << aSeed;
        EXPECT_TRUE (L::IsClosed (aCut)) << aSeed;
        EXPECT_NEAR (L::Volume (aCut), anExact, 1e-9 * std::max (1., anExact) + (aShift == 1e-9 ? 1e-7 : 0.)) << aSeed;
        TopoDS_Shape aKernel;
        if (!L::SoundKernelCut (aBodyShape, aToolShape, aKernel)) {
            continue;
        }
        ++aNbCompared;
        for (const TopAbs_ShapeEnum aType : { TopAbs_FACE, TopAbs_EDGE, TopAbs_SOLID }) {
            EXPECT_EQ (L::Count (aCut, aType), L::Count (aKernel, aType)) << aSeed;
        }
    }
    std::cout << aNbAnswered << " of 300 cut across, " << aNbCompared << " compared with a sound kernel result\n";
    EXPECT_GT (aNbCompared, 0);
}

// Where the tool meets the body exactly in three dimensions, cut face by
// face: a roof's mitre from the top edge of a slab (a side of the tool
// flush with the slab's end, its slope through the slab's top edge), over
// part of the width or all of it, flush with a side as well, on a slab
// with a hole apart from the mitre or cut through by it; a notch whose
// sides are flush with three faces at a corner; a cut through two corners
// and an edge. The kernel's result, which the cut through the faces and
// the cut across decline where the sides are askew to every direction the
// body is a prism along; a block lying on a face from outside parts it
// along its boundary, as the kernel does. Where an edge of the tool lies
// inside a face, from outside or inside, a side lying on a face reaches
// inside the body as well, an edge of the body lies on a side that no
// cut face leads to (a hole's bottom edge at the mitre's foot), the tool
// comes within the fuzzy value of an edge, or leaves nothing, it declines.
TEST (IFCGTopo_PlanarClip, CutTouchingAgreesWithTheKernelBoolean)
{
    namespace L = IFCGTopo_PlanarClipTestLocal;
    // The prism over the polygon theBase (corners on one plane) drawn by
    // theAlong.
    auto aPrism = [] (const std::vector<gp_Pnt>& theBase, const gp_Vec& theAlong) {
        return BRepPrimAPI_MakePrism (BRepBuilderAPI_MakeFace (L::Polygon (theBase), true).Face(), theAlong).Shape();
    };
    // A slab 4 long, 1 wide, 0.4 thick; the mitre's section across its
    // width: the slope from the top edge at the slab's end down to x = 2.6
    // at z = -1, the side along the end.
    const TopoDS_Shape aSlab = BRepPrimAPI_MakeBox (gp_Pnt (0., 0., 0.), gp_Pnt (4., 1., 0.4)).Shape();
    // The slab with a hole through its thickness from x = theFrom to theTo.
    auto aHoled = [] (double theFrom, double theTo) {
        return L::Prism ({ { 0., 0., 0. }, { 4., 0., 0. }, { 4., 1., 0. }, { 0., 1., 0. } }, 0.4,
                         { { { theFrom, 0.3, 0. }, { theTo, 0.3, 0. }, { theTo, 0.7, 0. }, { theFrom, 0.7, 0. } } });
    };
    // A step: the slab with a block 2 long on its first half, 1 high.
    const TopoDS_Shape aStep = aPrism ({ { 0., 0., 0. }, { 4., 0., 0. }, { 4., 0., 0.4 }, { 2., 0., 0.4 }, { 2., 0., 1. }, { 0., 0., 1. } }, gp_Vec (0., 1., 0.));
    gp_Trsf            aFar, aTurn;
    aTurn.SetRotation (gp_Ax1 (gp::Origin(), gp_Dir (1., 2., 3.)), 0.7);
    aFar.SetTranslation (gp_Vec (20000., -15000., 8000.));
    aFar.Multiply (aTurn);
    auto               aMitre = [&] (double theFrom, double theTo, double theTop) {
        return aPrism ({ { 4., theFrom, theTop }, { 2.6, theFrom, theTop - 1.4 }, { 4., theFrom, theTop - 1.4 } }, gp_Vec (0., theTo - theFrom, 0.));
    };
    const L::CutCase aCases[] = {
        { "mitre from the top edge over half the width", aSlab, aMitre (-1., 0.5, 0.4), true },
        { "mitre flush with the end and a side", aSlab, aMitre (0., 0.5, 0.4), true },
        { "mitre over the whole width", aSlab, aMitre (-1., 2., 0.4), true },
        { "mitre of a slab turned askew, far out", BRepBuilderAPI_Transform (aSlab, aFar, true).Shape(),
          BRepBuilderAPI_Transform (aMitre (-1., 0.5, 0.4), aFar, true).Shape(), true },
        { "mitre of a slab with a hole, apart from it", aHoled (1., 2.), aMitre (-1., 2., 0.4), true },
        { "mitre whose foot runs along a hole's bottom edge", aHoled (3.2, 3.6), aMitre (-1., 2., 0.4), false },
        { "mitre through a hole", aHoled (3.4, 3.8), aMitre (-1., 2., 0.4), true },
        { "notch flush with three faces at a corner", aSlab, BRepPrimAPI_MakeBox (gp_Pnt (3., 0.5, 0.2), gp_Pnt (4., 1., 0.4)).Shape(), true },
        { "slope through two corners and an edge", aSlab,
          aPrism ({ { 4., 0., 0.4 }, { 4., 1., 0. }, { 3., 1., 0.4 } }, gp_Vec (0.4, 0.4, 1.)), true },
        { "block on the top face from outside, parting it", aSlab, BRepPrimAPI_MakeBox (gp_Pnt (1., 0.2, 0.4), gp_Pnt (2., 0.8, 1.)).Shape(), true },
        { "block across the top face and past the end", aSlab, BRepPrimAPI_MakeBox (gp_Pnt (3., -1., 0.4), gp_Pnt (5., 2., 1.)).Shape(), true },
        // A face lying all within the side is its own common part, kept once.
        { "block on the whole top face from outside", aSlab, BRepPrimAPI_MakeBox (gp_Pnt (-1., -1., 0.4), gp_Pnt (5., 2., 1.)).Shape(), true },
        { "block on the whole end face from outside, flush with the top", aSlab,
          BRepPrimAPI_MakeBox (gp_Pnt (4., 0., 0.), gp_Pnt (5., 1., 0.4)).Shape(), true },
        { "block on a step's face reaching under the riser", aStep, BRepPrimAPI_MakeBox (gp_Pnt (1., 0.2, 0.4), gp_Pnt (3., 0.8, 2.)).Shape(),
          false },
        { "block's edge on the top face from outside", aSlab,
          aPrism ({ { 2., -1., 0.4 }, { 1.8, -1., 0.6 }, { 2.2, -1., 0.6 } }, gp_Vec (0., 3., 0.)), false },
        { "a groove's edge along the top face from inside", aSlab,
          aPrism ({ { 2., -1., 0.4 }, { 1.8, -1., 0.2 }, { 2.2, -1., 0.2 } }, gp_Vec (0., 3., 0.)), false },
        { "slope within the fuzzy value of the top edge", aSlab, aMitre (-1., 0.5, 0.395), false },
        { "nothing left", aSlab, BRepPrimAPI_MakeBox (gp_Pnt (-1., -1., -1.), gp_Pnt (5., 2., 0.4)).Shape(), false },
        // A block beside a hole, a side on the hole's face: a door beside a
        // window in one frame, the block reaching past the hole's face.
        { "block beside a hole, its side on the hole's and past it", aHoled (1., 2.),
          BRepPrimAPI_MakeBox (gp_Pnt (2., 0.2, -1.), gp_Pnt (2.5, 0.7, 1.)).Shape(), true },
        { "block beside a hole, its side on the hole's and past both ends", aHoled (1., 2.),
          BRepPrimAPI_MakeBox (gp_Pnt (2., 0.1, -1.), gp_Pnt (2.5, 0.9, 1.)).Shape(), true },
        { "block beside a hole, its side within the hole's", aHoled (1., 2.),
          BRepPrimAPI_MakeBox (gp_Pnt (2., 0.4, -1.), gp_Pnt (2.5, 0.6, 1.)).Shape(), true },
    };
    L::ExpectCutsAsTheKernel (aCases, &vi::IFCGTopo_PlanarClip::CutTouching);
}

// The cut face by face on seeded random boxes and L-shaped slabs less
// random convex prisms, corners of both on a half grid and the prisms drawn
// along axes or diagonals, so that corners, edges and faces of the two
// often meet, some far from the origin, and on roof slabs clipped at both
// ends less the prism of a bounded half space over their middle: wherever it answers, the result is
// valid and closed, and where the kernel's own result is sound (no
// tolerance widened beyond half its fuzzy value) it has the kernel's
// volume to 1e-9 relative, and where it cuts, its faces, edges and solids.
// Then the same solids with the tool moved by a file's rounding (up to
// 5e-5 along each axis), cut by the whole convex cut: where the two met,
// they now lie a rounding apart, and the kernel's fuzzy value still joins
// them; the volume is the kernel's to the rounding times the size.
TEST (IFCGTopo_PlanarClip, CutTouchingAgreesOnRandomSolids)
{
    namespace L = IFCGTopo_PlanarClipTestLocal;
    gp_Trsf aFar, aTurn;
    aTurn.SetRotation (gp_Ax1 (gp::Origin(), gp_Dir (1., 2., 3.)), 0.7);
    aFar.SetTranslation (gp_Vec (20000., -15000., 8000.));
    aFar.Multiply (aTurn);
    for (const bool isRounded : { false, true }) {
        int            aNbAnswered = 0, aNbCompared = 0, aNbCut = 0, aNbWrong = 0, aNbInvalid = 0;
        const unsigned aNbSeeds = 1000;
        for (unsigned aSeed = 0; aSeed < aNbSeeds; ++aSeed) {
            std::mt19937 aRandom (aSeed * 2654435761u + 11u);
            auto         aPick = [&aRandom] (int a, int b) { return std::uniform_int_distribution<int> (a, b) (aRandom); };
            TopoDS_Shape aBody, aTool;
            if (!L::RandomSolids (aRandom, aBody, aTool)) {
                continue;
            }
            if (isRounded) {
                gp_Trsf aRounding;
                aRounding.SetTranslation (gp_Vec (aPick (-5, 5) * 1e-5, aPick (-5, 5) * 1e-5, aPick (-5, 5) * 1e-5));
                aTool = BRepBuilderAPI_Transform (aTool, aRounding, true).Shape();
            } else if (aPick (0, 9) == 0) {
                aBody = BRepBuilderAPI_Transform (aBody, aFar, true).Shape();
                aTool = BRepBuilderAPI_Transform (aTool, aFar, true).Shape();
            }
            vi::IFCGTopo_PlanarClip::Convex aConvex;
            TopoDS_Shape                    aCut;
            if (!vi::IFCGTopo_PlanarClip::MakeConvex (aTool, aConvex)
                || !(isRounded ? vi::IFCGTopo_PlanarClip::CutByConvex (aBody, aConvex, aCut) : vi::IFCGTopo_PlanarClip::CutTouching (aBody, aConvex, aCut))) {
                continue;
            }
            ++aNbAnswered;
            const bool isValid = BRepCheck_Analyzer (aCut).IsValid();
            EXPECT_TRUE (isValid) << aSeed << " " << isRounded;
            aNbInvalid += isValid ? 0 : 1;
            EXPECT_TRUE (L::IsClosed (aCut)) << aSeed << " " << isRounded;
            TopoDS_Shape aKernel;
            if (!L::SoundKernelCut (aBody, aTool, aKernel)) {
                continue;
            }
            ++aNbCompared;
            const double aVolume = L::Volume (aKernel), aSize = std::sqrt (L::Area (aBody));
            const double aBound = isRounded ? vi::IFCGTopo_PlanarClip::SnapGap() * aSize * aSize : 1e-9 * std::max (1., aVolume);
            EXPECT_NEAR (L::Volume (aCut), aVolume, aBound) << aSeed << " " << isRounded;
            aNbWrong += std::abs (L::Volume (aCut) - aVolume) > aBound ? 1 : 0;
            // A tool that only touches the body leaves it as it is; the
            // kernel marks the touch with a corner on the body's edge.
            if (aCut.IsSame (aBody)) {
                continue;
            }
            ++aNbCut;
            for (const TopAbs_ShapeEnum aType : { TopAbs_FACE, TopAbs_EDGE, TopAbs_SOLID }) {
                EXPECT_EQ (L::Count (aCut, aType), L::Count (aKernel, aType)) << aSeed << " " << isRounded << " " << aType;
            }
        }
        std::cout << (isRounded ? "a rounding apart: " : "") << aNbAnswered << " of " << aNbSeeds << " answered, " << aNbCompared
                  << " compared with a sound kernel result, " << aNbCut << " of them cut, " << aNbWrong << " of another volume, " << aNbInvalid
                  << " failing the kernel's check\n";
        EXPECT_GT (aNbCut, 0);
    }
}

// The kernel's boolean widens tolerances where operands lie within its fuzzy
// value of each other, and adds curves to the edges it works on. The
// operands are shared (an opening cuts every body of its element, on
// several threads at once): they must come out of a cut as they went in,
// the work done on copies in the result, which holds none of their shapes.
TEST (IFCGTopo_PlanarClip, KernelCutsLeaveTheirOperandsAsTheyWere)
{
    namespace L = IFCGTopo_PlanarClipTestLocal;
    // The largest tolerance and the count of curves of the edges.
    const auto aState = [] (const TopoDS_Shape& theShape) {
        double aTolerance = 0.;
        int    aNbCurves = 0;
        for (TopExp_Explorer anExp (theShape, TopAbs_VERTEX); anExp.More(); anExp.Next()) {
            aTolerance = std::max (aTolerance, BRep_Tool::Tolerance (TopoDS::Vertex (anExp.Current())));
        }
        TopTools_IndexedMapOfShape anEdges;
        TopExp::MapShapes (theShape, TopAbs_EDGE, anEdges);
        for (int i = 1; i <= anEdges.Extent(); ++i) {
            aTolerance = std::max (aTolerance, BRep_Tool::Tolerance (TopoDS::Edge (anEdges (i))));
            aNbCurves += opencascade::handle<BRep_TEdge>::DownCast (anEdges (i).TShape())->Curves().Extent();
        }
        return std::make_pair (aTolerance, aNbCurves);
    };
    gp_Trsf aLift;
    aLift.SetTranslation (gp_Vec (0., 0., 1.));
    // A body whose corners carry their parameters on its faces, which only
    // the kernel's own copy carries over.
    const auto aWithParameters = [] (const TopoDS_Shape& theShape) {
        BRep_Builder aBuilder;
        for (TopExp_Explorer aFaces (theShape, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
            const TopoDS_Face& aFace = TopoDS::Face (aFaces.Current());
            for (TopExp_Explorer aVertices (aFace, TopAbs_VERTEX); aVertices.More(); aVertices.Next()) {
                const TopoDS_Vertex& aVertex = TopoDS::Vertex (aVertices.Current());
                const gp_Pnt2d       aUV = BRep_Tool::Parameters (aVertex, aFace);
                aBuilder.UpdateVertex (aVertex, aUV.X(), aUV.Y(), aFace, BRep_Tool::Tolerance (aVertex));
            }
        }
        return theShape;
    };
    struct Case
    {
        const char*  Name;
        TopoDS_Shape Body, Tool;
        double       Volume; //!< of the result, 0 where not known
    };
    const Case aCases[] = {
        // A wall and an opening askew by a few thousandths, its sides and
        // top within the fuzzy value of the wall's faces, so the kernel
        // merges them; done on the operands, the opening came out of the
        // first cut with a tolerance of 1.17 and the second cut failed.
        { "askew opening", L::Prism ({ { 0., 0., 0. }, { 10., 0., 0. }, { 10., 1., 0. }, { 0., 1., 0. } }, 3.),
          L::Prism ({ { 4., 0.005, 0. }, { 6., -0.004, 0. }, { 6.003, 1.007, 0. }, { 4., 0.995, 0. } }, 2.006).Moved (TopLoc_Location (aLift)),
          0. },
        // Curved faces carry their edges' curves, a seam two of them; the
        // copies must keep both.
        { "round column cut by a moved box", BRepPrimAPI_MakeCylinder (1., 4.).Shape(),
          BRepPrimAPI_MakeBox (gp_Pnt (0., -2., 0.), 2., 4., 2.).Shape().Moved (TopLoc_Location (aLift)),
          M_PI * 4. - M_PI * 2. / 2. },
        { "corners with parameters", aWithParameters (BRepPrimAPI_MakeBox (2., 2., 2.).Shape()),
          BRepPrimAPI_MakeBox (gp_Pnt (1., 1., 1.), 2., 2., 2.).Shape(), 7. },
    };
    for (const Case& aCase : aCases) {
        const auto aBodyBefore = aState (aCase.Body), aToolBefore = aState (aCase.Tool);
        TopTools_IndexedMapOfShape anOperandShapes;
        TopExp::MapShapes (aCase.Body, anOperandShapes);
        TopExp::MapShapes (aCase.Tool, anOperandShapes);
        for (const bool isList : { false, true }) {
            TopoDS_Shape aCut;
            if (isList) {
                TopTools_ListOfShape aTools;
                aTools.Append (aCase.Tool);
                ASSERT_TRUE (vi::IFCGTopo_Helper::BooleanCut (aCase.Body, aTools, aCut)) << aCase.Name;
            } else {
                ASSERT_TRUE (vi::IFCGTopo_Helper::BooleanCut (aCase.Body, aCase.Tool, aCut)) << aCase.Name;
            }
            EXPECT_TRUE (BRepCheck_Analyzer (aCut).IsValid()) << aCase.Name << isList;
            EXPECT_EQ (aState (aCase.Body), aBodyBefore) << aCase.Name << isList;
            EXPECT_EQ (aState (aCase.Tool), aToolBefore) << aCase.Name << isList;
            if (aCase.Volume > 0.) {
                GProp_GProps aProps;
                BRepGProp::VolumeProperties (aCut, aProps);
                EXPECT_NEAR (aProps.Mass(), aCase.Volume, 1e-6 * aCase.Volume) << aCase.Name << isList;
            }
            if (!isList) {
                bool isShared = false;
                for (TopExp_Explorer anExp (aCut, TopAbs_VERTEX); anExp.More(); anExp.Next()) {
                    isShared = isShared || anOperandShapes.Contains (anExp.Current());
                }
                for (TopExp_Explorer anExp (aCut, TopAbs_EDGE); anExp.More(); anExp.Next()) {
                    isShared = isShared || anOperandShapes.Contains (anExp.Current());
                }
                EXPECT_FALSE (isShared) << aCase.Name;
            }
        }
    }
}

// A body that holds one shape at two places (an item mapped twice): the
// kernel widens tolerances where the opening meets the first place only, and
// the second place must come out of the cut as it went in.
TEST (IFCGTopo_PlanarClip, KernelCutsWidenTolerancesAtOnePlaceOnly)
{
    namespace L = IFCGTopo_PlanarClipTestLocal;
    // A wall placed twice, 20 apart, and a block beside the end of the first
    // one, 0.004 off its face and turned a thousandth of a radian from it:
    // within the fuzzy value, so the kernel widens the corners of that end
    // to reach the block (a face along the end would be cut exactly).
    const TopoDS_Shape aWall = L::Prism ({ { 0., 0., 0. }, { 10., 0., 0. }, { 10., 1., 0. }, { 0., 1., 0. } }, 3.);
    gp_Trsf aShift;
    aShift.SetTranslation (gp_Vec (20., 0., 0.));
    TopoDS_Compound aBody;
    BRep_Builder    aBuilder;
    aBuilder.MakeCompound (aBody);
    aBuilder.Add (aBody, aWall);
    aBuilder.Add (aBody, aWall.Moved (TopLoc_Location (aShift)));
    gp_Trsf aTurn;
    aTurn.SetRotation (gp_Ax1 (gp_Pnt (10.004, 0.5, 0.), gp::DZ()), 1e-3);
    const TopoDS_Shape aBlock = BRepPrimAPI_MakeBox (gp_Pnt (10.004, -1., -1.), 2., 3., 5.).Shape().Moved (TopLoc_Location (aTurn));
    TopoDS_Shape aCut;
    ASSERT_TRUE (vi::IFCGTopo_Helper::BooleanCut (aBody, aBlock, aCut));
    double aNear = 0., aFar = 0.;
    for (TopExp_Explorer anExp (aCut, TopAbs_VERTEX); anExp.More(); anExp.Next()) {
        const TopoDS_Vertex& aVertex = TopoDS::Vertex (anExp.Current());
        double&              aLargest = BRep_Tool::Pnt (aVertex).X() > 15. ? aFar : aNear;
        aLargest = std::max (aLargest, BRep_Tool::Tolerance (aVertex));
    }
    EXPECT_GT (aNear, 1e-3);
    EXPECT_LE (aFar, Precision::Confusion());
}

namespace IFCGTopo_PlanarClipTestLocal {

//! The records of a box from the origin to theSize, an extruded rectangle
//! (record #13); millimetres.
std::string Box (const gp_XYZ& theSize)
{
    std::ostringstream aText;
    aText.precision (17);
    aText << "#1=IFCCARTESIANPOINT((0.,0.,0.));#2=IFCAXIS2PLACEMENT3D(#1,$,$);#3=IFCDIRECTION((0.,0.,1.));"
          << "#10=IFCCARTESIANPOINT((" << theSize.X() / 2. << "," << theSize.Y() / 2. << "));#11=IFCAXIS2PLACEMENT2D(#10,$);"
          << "#12=IFCRECTANGLEPROFILEDEF(.AREA.,$,#11," << theSize.X() << "," << theSize.Y() << ");"
          << "#13=IFCEXTRUDEDAREASOLID(#12,#2,#3," << theSize.Z() << ");";
    return aText.str();
}

//! The records of a plane through thePoint with normal theNormal, record
//! theFirst + 4, and of its placement from record theFirst on.
std::string Plane (const gp_XYZ& thePoint, const gp_Dir& theNormal, int theFirst)
{
    std::ostringstream aText;
    aText.precision (17);
    const gp_Dir aReference = std::abs (theNormal.X()) < 0.9 ? gp_Dir (1., 0., 0.) : gp_Dir (0., 0., 1.);
    const gp_Dir anX = gp_Dir (theNormal.Crossed (aReference)).Crossed (theNormal);
    aText << "#" << theFirst << "=IFCCARTESIANPOINT((" << thePoint.X() << "," << thePoint.Y() << "," << thePoint.Z() << "));#"
          << theFirst + 1 << "=IFCDIRECTION((" << theNormal.X() << "," << theNormal.Y() << "," << theNormal.Z() << "));#" << theFirst + 2
          << "=IFCDIRECTION((" << anX.X() << "," << anX.Y() << "," << anX.Z() << "));#" << theFirst + 3 << "=IFCAXIS2PLACEMENT3D(#"
          << theFirst << ",#" << theFirst + 1 << ",#" << theFirst + 2 << ");#" << theFirst + 4 << "=IFCPLANE(#" << theFirst + 3 << ");";
    return aText.str();
}

//! The solid the reader builds for the half space theHalfSpace, sized by
//! the box of theBody (a prism for a bounded one); null where it fails.
TopoDS_Shape ReaderHalfSpace (IFCGTest::Conversion& theConversion, const TopoDS_Shape& theBody, uint64_t theHalfSpace)
{
    Bnd_Box aBox;
    BRepBndLib::Add (theBody, aBox, true);
    if (aBox.IsVoid()) {
        return TopoDS_Shape();
    }
    vi::IFCGTopo_HalfSpaceCreationContext   aContext (theConversion.Generator().get(), aBox);
    opencascade::handle<Standard_Transient> aResult;
    vi::IFCG_DriverApplier() (boost::intrusive_ptr<vi::Base_HandledObject> (theConversion.Model().Entity (theHalfSpace).get()), aResult, aContext);
    const opencascade::handle<TopoDS_HShape> aSolid = opencascade::handle<TopoDS_HShape>::DownCast (aResult);
    return aSolid.IsNull() ? TopoDS_Shape() : aSolid->Shape();
}

//! The kernel's cut of the converted record theBody by the prism the
//! reader builds for the bounded half space theHalfSpace, sized by the
//! body's box.
TopoDS_Shape KernelCutByPrism (IFCGTest::Conversion& theConversion, uint64_t theBody, uint64_t theHalfSpace)
{
    const TopoDS_Shape aBody = theConversion.Shape (theBody);
    const TopoDS_Shape aPrism = aBody.IsNull() ? TopoDS_Shape() : ReaderHalfSpace (theConversion, aBody, theHalfSpace);
    TopoDS_Shape       aCut;
    if (aPrism.IsNull() || !vi::IFCGTopo_Helper::BooleanCut (aBody, aPrism, aCut)) {
        return TopoDS_Shape();
    }
    return aCut;
}

//! theBody cut by theTools as the reader cuts a body's openings: all of
//! them in one cut, or else each in turn; null where a cut fails.
TopoDS_Shape CutAsOpenings (const TopoDS_Shape& theBody, const TopTools_ListOfShape& theTools)
{
    TopoDS_Shape aCut;
    if (vi::IFCGTopo_Helper::BooleanCut (theBody, theTools, aCut)) {
        return aCut;
    }
    aCut = theBody;
    for (TopTools_ListOfShape::Iterator anIt (theTools); anIt.More(); anIt.Next()) {
        TopoDS_Shape aNext;
        if (!vi::IFCGTopo_Helper::BooleanCut (aCut, anIt.Value(), aNext)) {
            return TopoDS_Shape();
        }
        aCut = aNext;
    }
    return aCut;
}

//! The records of a polyline of theCorners (record theFirst) and of points
//! before it: closed, its first point repeated at its end, or with
//! theIsOpen not.
std::string Boundary (const std::vector<gp_XY>& theCorners, int theFirst, bool theIsOpen = false)
{
    std::ostringstream aText, aList;
    aText.precision (17);
    for (size_t i = 0; i < theCorners.size(); ++i) {
        aText << "#" << theFirst + 1 + i << "=IFCCARTESIANPOINT((" << theCorners[i].X() << "," << theCorners[i].Y() << "));";
        aList << (i > 0 ? "," : "") << "#" << theFirst + 1 + i;
    }
    if (!theIsOpen) {
        aList << ",#" << theFirst + 1;
    }
    aText << "#" << theFirst << "=IFCPOLYLINE((" << aList.str() << "));";
    return aText.str();
}

} // namespace IFCGTopo_PlanarClipTestLocal

// A polygonal bounded half space takes all it holds of the body, however far
// its base plane lies off the body on the side it fills, or tilts from the
// body's axes: its prism reaches past the farthest corner of the body's box.
// The volume left against the hand's, and against the kernel's boolean of
// the body and the prism the reader builds.
TEST (IFCGTopo_PlanarClip, BoundedHalfSpaceReachesPastTheBody)
{
    namespace L = IFCGTopo_PlanarClipTestLocal;
    struct Case
    {
        const char* Name;
        double      Gap;  //!< of a level plane above the wall's top
        double      Tilt; //!< of a plane through the top rising along x, radians
    };
    const Case aCases[] = {
        { "plane on the top", 0., 0. },       { "plane 300 above the top", 300., 0. },   { "plane 1000 above the top", 1000., 0. },
        { "plane 5000 above the top", 5000., 0. }, { "plane tilted by 0.1", 0., 0.1 }, { "plane tilted by 0.2247", 0., 0.2247 },
        { "plane tilted by 0.5", 0., 0.5 },
    };
    for (const Case& aCase : aCases) {
        // A wall 5200 x 240 x 2750, the boundary over x in [0, 2157.706]
        // across its thickness; tilted, a wall 3000 x 200 x 2500, the
        // boundary over all its length and half its thickness.
        const bool   isTilted = aCase.Tilt > 0.;
        const gp_XYZ aSize = isTilted ? gp_XYZ (3000., 200., 2500.) : gp_XYZ (5200., 240., 2750.);
        const std::vector<gp_XY> aCorners = isTilted ? std::vector<gp_XY> { { -100., -100. }, { 3100., -100. }, { 3100., 100. }, { -100., 100. } }
                                                     : std::vector<gp_XY> { { 0., -100. }, { 2157.706, -100. }, { 2157.706, 340. }, { 0., 340. } };
        const double anExpected = isTilted ? 3000. * 100. * 2500. : (5200. - 2157.706) * 240. * 2750.;
        const std::string aRecords = L::Box (aSize) + L::Plane (gp_XYZ (0., 0., aSize.Z() + aCase.Gap), gp_Dir (-std::sin (aCase.Tilt), 0., std::cos (aCase.Tilt)), 20)
                                   + L::Boundary (aCorners, 30) + "#40=IFCPOLYGONALBOUNDEDHALFSPACE(#24,.T.,#2,#30);"
                                   + "#50=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#13,#40);";
        IFCGTest::Conversion aConversion (aRecords);
        ASSERT_TRUE (aConversion.IsRead()) << aCase.Name;
        const TopoDS_Shape aShape = aConversion.Shape (50);
        ASSERT_FALSE (aShape.IsNull()) << aCase.Name << ": " << aConversion.Messages (50);
        EXPECT_TRUE (BRepCheck_Analyzer (aShape).IsValid()) << aCase.Name;
        EXPECT_NEAR (L::Volume (aShape), anExpected, 1e-9 * anExpected) << aCase.Name;
        const TopoDS_Shape aKernel = L::KernelCutByPrism (aConversion, 13, 40);
        ASSERT_FALSE (aKernel.IsNull()) << aCase.Name;
        EXPECT_NEAR (L::Volume (aKernel), anExpected, 1e-9 * anExpected) << aCase.Name;
    }
}

// A slab clipped three times, as a roof's, then its middle by a bounded
// half space holding the side its plane's normal points to (agreement
// false), the plane tilted and below the slab there. The first two clips:
// its ends by two tilted half spaces; or a slope under the top rising to it
// 0.1 short of the middle's far edge, with one taking the top off over the
// near end. The middle goes, what lies beside it stays, as the kernel's cut
// by the reader's prism and the hand have it. A boundary that does not
// repeat its first point at its end outlines the same polygon, its last
// side implied, and so does one whose end lies a hair (less than the
// confusion distance) from its start; with an open one the near end's
// piece once went too.
TEST (IFCGTopo_PlanarClip, BoundedHalfSpaceTakesTheMiddleOfAClippedSlab)
{
    namespace L = IFCGTopo_PlanarClipTestLocal;
    const double x0 = 2061.556, x1 = 4105.141;
    // Each end loses a wedge 250 high, 250 * 0.229 / 0.973 deep, across the
    // slab's width.
    const double aWedge = 0.5 * 250. * (250. * 0.229 / 0.973) * 3000.;
    const double anEndsClipped = 6000. * 3000. * 250. - 2. * aWedge - (x1 - x0) * 3000. * 250.;
    const std::vector<gp_XY> aCorners { { x0, 0. }, { x1, 0. }, { x1, 3100. }, { x0, 3100. } };
    std::vector<gp_XY> aNearlyClosed = aCorners;
    aNearlyClosed.push_back (gp_XY (x0 + 4e-8, 0.));
    struct Case
    {
        const char*        Name;
        gp_XYZ             FirstPoint, SecondPoint;
        gp_Dir             FirstNormal, SecondNormal; //!< to the side each clip takes
        std::vector<gp_XY> Boundary;
        bool               IsOpen; //!< the boundary's first point not repeated
        double             Expected;
        int                Solids;
    };
    const Case aCases[] = {
        { "ends clipped", gp_XYZ (6000., 0., 0.), gp_XYZ (0., 0., 0.), gp_Dir (0.973, 0., 0.229), gp_Dir (-0.973, 0., 0.229),
          aCorners, false, anEndsClipped, 2 },
        { "ends clipped, boundary open", gp_XYZ (6000., 0., 0.), gp_XYZ (0., 0., 0.), gp_Dir (0.973, 0., 0.229),
          gp_Dir (-0.973, 0., 0.229), aCorners, true, anEndsClipped, 2 },
        { "ends clipped, boundary ending a hair from its start", gp_XYZ (6000., 0., 0.), gp_XYZ (0., 0., 0.),
          gp_Dir (0.973, 0., 0.229), gp_Dir (-0.973, 0., 0.229), aNearlyClosed, true, anEndsClipped, 2 },
        // What stays lies over x in [1432.25, 2061.556], between the slope
        // and the clip over the near end: the box clipped as a convex
        // polyhedron by the three planes gives its volume.
        { "a slope under the top", gp_XYZ (x1 - 0.1, 0., 250.), gp_XYZ (x0, 0., 250.), gp_Dir (0.05532907864710946, 0., -0.9984681732814833),
          gp_Dir (-0.22909509420023577, 0., 0.9734040465363728), aCorners, false, 106891556.93840554, 1 },
    };
    for (const Case& aCase : aCases) {
        const std::string aRecords = L::Box (gp_XYZ (6000., 3000., 250.)) + L::Plane (aCase.FirstPoint, aCase.FirstNormal, 20)
                                   + L::Plane (aCase.SecondPoint, aCase.SecondNormal, 30)
                                   + L::Plane (gp_XYZ (6000., 0., 249.975), gp_Dir (-0.229, 0., 0.973), 40)
                                   + L::Boundary (aCase.Boundary, 50, aCase.IsOpen)
                                   + "#60=IFCHALFSPACESOLID(#24,.F.);#61=IFCHALFSPACESOLID(#34,.F.);#62=IFCPOLYGONALBOUNDEDHALFSPACE(#44,.F.,#2,#50);"
                                     "#70=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#13,#60);#71=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#70,#61);"
                                     "#72=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#71,#62);";
        IFCGTest::Conversion aConversion (aRecords);
        ASSERT_TRUE (aConversion.IsRead()) << aCase.Name;
        const TopoDS_Shape aShape = aConversion.Shape (72);
        ASSERT_FALSE (aShape.IsNull()) << aCase.Name << ": " << aConversion.Messages (72);
        EXPECT_TRUE (BRepCheck_Analyzer (aShape).IsValid()) << aCase.Name;
        EXPECT_NEAR (L::Volume (aShape), aCase.Expected, 1e-9 * aCase.Expected) << aCase.Name;
        EXPECT_EQ (L::Count (aShape, TopAbs_SOLID), aCase.Solids) << aCase.Name;
        const TopoDS_Shape aKernel = L::KernelCutByPrism (aConversion, 71, 62);
        ASSERT_FALSE (aKernel.IsNull()) << aCase.Name;
        L::ExpectKernelResult (aShape, aKernel, aCase.Name);
    }
}

// A slab drawn as a polyline profile, its middle taken by a bounded half
// space as above (pieces left apart at x0 and x1), then a second bounded
// half space holding the side its plane's normal points away from
// (agreement true), the plane rising along x through the top 0.1 past the
// far piece's near edge, the boundary from the middle or the gap to past the
// far end and both long faces: the far piece goes but for a sliver 0.1 long
// and 0.016 high that the plane leaves over that edge. The edge's corners lie
// 0.016 from the plane, where the planar clip leaves the cut to the kernel,
// whose fuzzy cut took a hair of the far piece and kept the rest.
// The same plane on the slab whole, holding the side its normal points to
// (agreement false) from x1 on, takes that sliver only: the kernel's fuzzy
// cut built a body that is not valid, and the slab was lost; given among
// other tools, the cut of all of them is refused, and the cut of each takes
// the sliver.
TEST (IFCGTopo_PlanarClip, BoundedHalfSpaceTakesTheFarPieceOfASplitSlab)
{
    namespace L = IFCGTopo_PlanarClipTestLocal;
    const double x0 = 2061.556, x1 = 4105.141;
    const gp_Dir aNormal (-0.16006, 0., 0.98711);
    const double aSliver = 0.5 * 0.1 * (0.1 * -aNormal.X() / aNormal.Z()) * 3000.;
    const double aWedge = 0.5 * 250. * (250. * 0.229 / 0.973) * 3000.;
    const double aSlab = 6000. * 3000. * 250.;
    struct Case
    {
        const char* Name;
        double      Start;       //!< of the second boundary along x
        bool        IsClockwise; //!< the second boundary's turn
        const char* Body;        //!< what the second half space cuts
        bool        IsAgreement; //!< the second half space's
        double      Expected;    //!< the volume left
    };
    const Case aCases[] = {
        { "boundary from the middle", x0, false, "#70", true, x0 * 3000. * 250. + aSliver },
        { "boundary from the gap, clockwise", x1 - 50., true, "#70", true, x0 * 3000. * 250. + aSliver },
        { "boundary from 0.1 short of the far piece", x1 - 0.1, false, "#70", true, x0 * 3000. * 250. + aSliver },
        { "near end clipped first", x0, false, "#72", true, x0 * 3000. * 250. - aWedge + aSliver },
        { "unclipped slab less the sliver over x1", x1, false, "#13", false, aSlab - aSliver },
    };
    for (const Case& aCase : aCases) {
        std::vector<gp_XY> aBoundary { { aCase.Start, -100. }, { 6100., -100. }, { 6100., 3100. }, { aCase.Start, 3100. } };
        if (aCase.IsClockwise) {
            std::reverse (aBoundary.begin(), aBoundary.end());
        }
        const std::string aRecords =
            "#1=IFCCARTESIANPOINT((0.,0.,0.));#2=IFCAXIS2PLACEMENT3D(#1,$,$);#3=IFCDIRECTION((0.,0.,1.));"
            "#4=IFCCARTESIANPOINT((0.,0.));#5=IFCCARTESIANPOINT((6000.,0.));#6=IFCCARTESIANPOINT((6000.,3000.));"
            "#7=IFCCARTESIANPOINT((0.,3000.));#8=IFCPOLYLINE((#4,#5,#6,#7,#4));#12=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#8);"
            "#13=IFCEXTRUDEDAREASOLID(#12,#2,#3,250.);"
            + L::Plane (gp_XYZ (0., 0., 0.), gp_Dir (-0.973, 0., 0.229), 30) + L::Plane (gp_XYZ (6000., 0., 249.975), gp_Dir (-0.229, 0., 0.973), 40)
            + L::Boundary ({ { x0, 0. }, { x1, 0. }, { x1, 3100. }, { x0, 3100. } }, 50) + L::Plane (gp_XYZ (x1 + 0.1, 0., 250.), aNormal, 80)
            + L::Boundary (aBoundary, 90)
            + "#61=IFCHALFSPACESOLID(#34,.F.);#62=IFCPOLYGONALBOUNDEDHALFSPACE(#44,.F.,#2,#50);#63=IFCPOLYGONALBOUNDEDHALFSPACE(#84,"
            + (aCase.IsAgreement ? ".T." : ".F.")
            + ",#2,#90);"
              "#69=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#13,#61);#70=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#13,#62);"
              "#72=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#69,#62);#71=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,"
            + aCase.Body + ",#63);";
        IFCGTest::Conversion aConversion (aRecords);
        ASSERT_TRUE (aConversion.IsRead()) << aCase.Name;
        const TopoDS_Shape aBody = aConversion.Shape (std::stoul (aCase.Body + 1)), aShape = aConversion.Shape (71);
        ASSERT_FALSE (aBody.IsNull() || aShape.IsNull()) << aCase.Name << ": " << aConversion.Messages (71);
        EXPECT_TRUE (BRepCheck_Analyzer (aShape).IsValid()) << aCase.Name;
        EXPECT_NEAR (L::Volume (aShape), aCase.Expected, 1e-9 * aCase.Expected) << aCase.Name;
        // The kernel's cut without its fuzzy value, of the prism the reader
        // builds.
        const TopoDS_Shape aPrism = L::ReaderHalfSpace (aConversion, aBody, 63);
        ASSERT_FALSE (aPrism.IsNull()) << aCase.Name;
        BRepAlgoAPI_Cut anExact (aBody, aPrism);
        ASSERT_TRUE (anExact.IsDone() && !anExact.HasErrors()) << aCase.Name;
        EXPECT_NEAR (L::Volume (anExact.Shape()), aCase.Expected, 1e-9 * aCase.Expected) << aCase.Name;
        EXPECT_EQ (L::Count (aShape, TopAbs_SOLID), L::Count (anExact.Shape(), TopAbs_SOLID)) << aCase.Name;
        // The prism among a body's openings, as the reader cuts them: the
        // cut of all of them, or else of each in turn. The one cut of all
        // may take the sliver too, 0.016 at its thickest, within twice the
        // fuzzy value.
        const TopoDS_Shape   anOpening = BRepPrimAPI_MakeBox (gp_Pnt (1000., 1000., -10.), gp_Pnt (1500., 1500., 300.)).Shape();
        TopTools_ListOfShape aTools;
        aTools.Append (anOpening);
        aTools.Append (aPrism);
        const TopoDS_Shape aCut = L::CutAsOpenings (aBody, aTools);
        ASSERT_FALSE (aCut.IsNull()) << aCase.Name;
        EXPECT_NEAR (L::Volume (aCut), aCase.Expected - 500. * 500. * 250., aSliver + 1e-9 * aCase.Expected) << aCase.Name;
    }
}

// A roof's slab less a hip: a bounded half space over a triangle from the
// top edge at x0 to the full width at x1, its corner there on the slab's
// far long edge, the plane through the top edge at x0 and falling along x
// by a drop at x1 (agreement false, the side its normal points to goes).
// The hip leaves the slab pinched along that corner's vertical edge, and
// the planar clip leaves its cut to the kernel. Then a second bounded half
// space: the slab's end from x1 on, under a plane 0.025 under the far top
// corner rising towards x0 (agreement true), which goes but for a sliver
// of 4 mm3 over that corner; or its middle from x0 to x1, the boundary a
// micrometre past the far long face, under the plane of a reported roof
// (agreement false), which goes whole, the hip with it. The kernel's cut
// of the pinched slab parted it at x1, or at x0 and x1, and kept the end
// or the middle, without a warning, and the slab was read so; refused,
// the cut failed. The hip's cut dropped the trace of the pinch on the far
// long face: with it held again the kernel takes the end or the middle.
TEST (IFCGTopo_PlanarClip, BoundedHalfSpaceTakesWhatItHoldsOfAHippedSlab)
{
    namespace L = IFCGTopo_PlanarClipTestLocal;
    const double x1 = 4105.141;
    const gp_Dir aRoof (0.229048418427, 0., 0.973415030712);
    const double aSliver = 0.5 * 0.025 * (0.025 * aRoof.Z() / aRoof.X()) * 3000.;
    // The slab as a rectangle profile, as a polyline one, or as a rectangle
    // drawn down from the top (the kernel kept the end of the second and
    // the middle of the third).
    const std::string aPolyline = "#1=IFCCARTESIANPOINT((0.,0.,0.));#2=IFCAXIS2PLACEMENT3D(#1,$,$);#3=IFCDIRECTION((0.,0.,1.));"
                                  "#4=IFCCARTESIANPOINT((0.,0.));#5=IFCCARTESIANPOINT((6000.,0.));#6=IFCCARTESIANPOINT((6000.,3000.));"
                                  "#7=IFCCARTESIANPOINT((0.,3000.));#8=IFCPOLYLINE((#4,#5,#6,#7,#4));"
                                  "#12=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#8);#13=IFCEXTRUDEDAREASOLID(#12,#2,#3,250.);";
    const std::string aDown = "#1=IFCCARTESIANPOINT((0.,0.,0.));#2=IFCAXIS2PLACEMENT3D(#1,$,$);#3=IFCDIRECTION((0.,0.,1.));"
                              "#4=IFCCARTESIANPOINT((0.,0.,250.));#5=IFCDIRECTION((0.,0.,-1.));#6=IFCDIRECTION((1.,0.,0.));"
                              "#7=IFCAXIS2PLACEMENT3D(#4,#5,#6);#10=IFCCARTESIANPOINT((3000.,-1500.));#11=IFCAXIS2PLACEMENT2D(#10,$);"
                              "#12=IFCRECTANGLEPROFILEDEF(.AREA.,$,#11,6000.,3000.);#13=IFCEXTRUDEDAREASOLID(#12,#7,#3,250.);";
    const struct
    {
        const char* Name;
        std::string Records;
    } aSlabs[] = { { "rectangle", L::Box (gp_XYZ (6000., 3000., 250.)) }, { "polyline", aPolyline }, { "drawn down", aDown } };
    for (const auto& aSlab : aSlabs) {
        for (const bool isMiddle : { false, true }) {
            for (const double x0 : { 2061.556, 2061.559 }) {
                for (const double aDrop : { 20., 60., 142.6, 240. }) {
                    const double aHip = aDrop * 3000. * (x1 - x0) / 3.;
                    const double anExpected = isMiddle ? (6000. - (x1 - x0)) * 3000. * 250. : x1 * 3000. * 250. - aHip + aSliver;
                    const std::string aSecond =
                        isMiddle ? L::Plane (gp_XYZ (6000., 0., 249.975), gp_Dir (-aRoof.X(), 0., aRoof.Z()), 40)
                                       + L::Boundary ({ { x0, 3000.001 }, { x1, 3000.001 }, { x1, 0. }, { x0, 0. } }, 50)
                                       + "#61=IFCPOLYGONALBOUNDEDHALFSPACE(#44,.F.,#2,#50);"
                                 : L::Plane (gp_XYZ (6000., 0., 249.975), aRoof, 40)
                                       + L::Boundary ({ { x1, -100. }, { 6100., -100. }, { 6100., 3100. }, { x1, 3100. } }, 50)
                                       + "#61=IFCPOLYGONALBOUNDEDHALFSPACE(#44,.T.,#2,#50);";
                    const std::string aRecords = aSlab.Records + L::Plane (gp_XYZ (x0, 0., 250.), gp_Dir (aDrop / (x1 - x0), 0., 1.), 20)
                                               + L::Boundary ({ { x0, 0. }, { x1, 0. }, { x1, 3000. } }, 30) + aSecond
                                               + "#60=IFCPOLYGONALBOUNDEDHALFSPACE(#24,.F.,#2,#30);"
                                                 "#70=IFCBOOLEANRESULT(.DIFFERENCE.,#13,#60);#71=IFCBOOLEANRESULT(.DIFFERENCE.,#70,#61);";
                    const std::string aName = std::string (aSlab.Name) + (isMiddle ? ", middle" : ", end") + ", x0 " + std::to_string (x0)
                                            + ", drop " + std::to_string (aDrop);
                    IFCGTest::Conversion aConversion (aRecords);
                    ASSERT_TRUE (aConversion.IsRead()) << aName;
                    const TopoDS_Shape aHipped = aConversion.Shape (70);
                    ASSERT_FALSE (aHipped.IsNull()) << aName << ": " << aConversion.Messages (70);
                    EXPECT_NEAR (L::Volume (aHipped), 6000. * 3000. * 250. - aHip, 1e-9 * anExpected) << aName;
                    const TopoDS_Shape aShape = aConversion.Shape (71);
                    ASSERT_FALSE (aShape.IsNull()) << aName << ": " << aConversion.Messages (71);
                    EXPECT_TRUE (BRepCheck_Analyzer (aShape).IsValid()) << aName;
                    EXPECT_NEAR (L::Volume (aShape), anExpected, 1e-7 * anExpected) << aName;
                    EXPECT_EQ (L::Count (aShape, TopAbs_SOLID), 2) << aName;
                }
            }
        }
    }
}

// A roof's slab (a random one) clipped at its end by a half space whose
// plane rises to 0.01 under the top at the far end, leaving a wedge from x
// 4451 on, then by a steeper one through the far top edge itself: it takes
// the top of that wedge and leaves the wedge under it. The kernel's fuzzy
// cut took the whole body, valid and without a warning, and the slab was
// read empty; the exact cut keeps the wedge. Its one cut of the half space
// among openings of the wedge took the whole body too, with a warning where
// an opening passes through the wedge.
TEST (IFCGTopo_PlanarClip, HalfSpaceThroughTheFarEdgeLeavesTheWedgeUnderIt)
{
    namespace L = IFCGTopo_PlanarClipTestLocal;
    const std::string aRecords =
        "#1=IFCCARTESIANPOINT((0.,0.,250.));#2=IFCAXIS2PLACEMENT3D(#1,$,$);#3=IFCDIRECTION((0.,0.,-1.));"
        "#10=IFCCARTESIANPOINT((3000.,1500.));#11=IFCAXIS2PLACEMENT2D(#10,$);#12=IFCRECTANGLEPROFILEDEF(.AREA.,$,#11,6000.,3000.);"
        "#13=IFCEXTRUDEDAREASOLID(#12,#2,#3,250.);"
        + L::Plane (gp_XYZ (6000., 0., 249.99), gp_Dir (-0.15931820661424601, 0., 0.98722728337562704), 30)
        + L::Plane (gp_XYZ (6000., 0., 250.), gp_Dir (-0.17902957342582418, 0., 0.98384369278812145), 40)
        + "#61=IFCHALFSPACESOLID(#34,.F.);#62=IFCHALFSPACESOLID(#44,.F.);"
          "#69=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#13,#61);#70=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#69,#62);";
    IFCGTest::Conversion aConversion (aRecords);
    ASSERT_TRUE (aConversion.IsRead());
    const TopoDS_Shape aBody = aConversion.Shape (69), aShape = aConversion.Shape (70);
    ASSERT_FALSE (aBody.IsNull() || aShape.IsNull()) << aConversion.Messages (70);
    EXPECT_TRUE (BRepCheck_Analyzer (aShape).IsValid());
    // The wedge under the steeper plane, from its foot at z 0 to x 6000,
    // less the hair over the first plane at the far end.
    const double aRun = 250. * 0.98384369278812145 / 0.17902957342582418;
    EXPECT_NEAR (L::Volume (aShape), 0.5 * aRun * 250. * 3000., 1e-4 * 0.5 * aRun * 250. * 3000.);
    const TopoDS_Shape aTool = L::ReaderHalfSpace (aConversion, aBody, 62);
    ASSERT_FALSE (aTool.IsNull());
    BRepAlgoAPI_Cut anExact (aBody, aTool);
    ASSERT_TRUE (anExact.IsDone() && !anExact.HasErrors());
    EXPECT_NEAR (L::Volume (aShape), L::Volume (anExact.Shape()), 1e-9 * L::Volume (anExact.Shape()));
    EXPECT_EQ (L::Count (aShape, TopAbs_SOLID), L::Count (anExact.Shape(), TopAbs_SOLID));
    // The half space among the body's openings, as the reader cuts them:
    // the cut of all of them, or else of each in turn, to the kernel's
    // exact cut of all of them. The blind opening leaves the cut of all
    // without a warning, the one through the wedge makes it warn.
    struct Case
    {
        const char*  Name;
        TopoDS_Shape Opening;
    };
    const Case aCases[] = {
        { "blind opening under the plane", BRepPrimAPI_MakeBox (gp_Pnt (5400., 1000., -10.), gp_Pnt (5600., 1500., 20.)).Shape() },
        { "opening through the wedge", BRepPrimAPI_MakeBox (gp_Pnt (5400., 1000., -10.), gp_Pnt (5600., 1500., 300.)).Shape() },
    };
    for (const Case& aCase : aCases) {
        TopTools_ListOfShape aTools, aBodies;
        aTools.Append (aCase.Opening);
        aTools.Append (aTool);
        aBodies.Append (aBody);
        const TopoDS_Shape aCut = L::CutAsOpenings (aBody, aTools);
        ASSERT_FALSE (aCut.IsNull()) << aCase.Name;
        BRepAlgoAPI_Cut anExactOfAll;
        anExactOfAll.SetArguments (aBodies);
        anExactOfAll.SetTools (aTools);
        anExactOfAll.Build();
        ASSERT_TRUE (anExactOfAll.IsDone() && !anExactOfAll.HasErrors()) << aCase.Name;
        const double anExpected = L::Volume (anExactOfAll.Shape());
        EXPECT_TRUE (BRepCheck_Analyzer (aCut).IsValid()) << aCase.Name;
        EXPECT_NEAR (L::Volume (aCut), anExpected, 1e-9 * anExpected) << aCase.Name;
        EXPECT_EQ (L::Count (aCut, TopAbs_SOLID), L::Count (anExactOfAll.Shape(), TopAbs_SOLID)) << aCase.Name;
    }
}

// The kernel's cut of several openings at once, its fuzzy values tried side
// by side or one after the other: the same answer, the exact cut's volume.
// Round openings through a slab; a box opening with the same box 50 higher,
// their sides on each other's; a recess 0.009 short of the slab's top,
// which the fuzzy value joins to it: that cut is refused, the finer one
// taken.
TEST (IFCGTopo_PlanarClip, CutOfSeveralToolsIsTheSameWithItsFuzzyValuesSideBySide)
{
    namespace L = IFCGTopo_PlanarClipTestLocal;
    const TopoDS_Shape aSlab = BRepPrimAPI_MakeBox (gp_Pnt (0., 0., 0.), gp_Pnt (1000., 1000., 200.)).Shape();
    const auto         aRound = [] (double x, double y) {
        return BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (x, y, -10.), gp::DZ()), 35., 220.).Shape();
    };
    const auto aBox = [] (double x, double y, double z, double theTop) {
        return BRepPrimAPI_MakeBox (gp_Pnt (x, y, z), gp_Pnt (x + 100., y + 100., theTop)).Shape();
    };
    struct Case
    {
        const char*               Name;
        std::vector<TopoDS_Shape> Tools;
    } const aCases[] = {
        { "round openings", { aRound (200., 200.), aRound (500., 500.), aRound (800., 300.), aRound (300., 800.) } },
        { "a box twice, 50 higher", { aBox (400., 100., -10., 210.), aBox (400., 100., 40., 260.), aRound (700., 700.) } },
        { "a recess 0.009 short of the top", { aBox (400., 100., -10., 199.991), aRound (700., 700.), aRound (200., 200.) } },
    };
    for (const Case& aCase : aCases) {
        TopTools_ListOfShape aTools, aSlabs;
        for (const TopoDS_Shape& aTool : aCase.Tools) {
            aTools.Append (aTool);
        }
        aSlabs.Append (aSlab);
        BRepAlgoAPI_Cut anExact;
        anExact.SetArguments (aSlabs);
        anExact.SetTools (aTools);
        anExact.Build();
        ASSERT_TRUE (anExact.IsDone() && !anExact.HasErrors()) << aCase.Name;
        const double anExpected = L::Volume (anExact.Shape());
        TopoDS_Shape aCuts[2];
        for (const bool isConcurrent : { false, true }) {
            ASSERT_TRUE (vi::IFCGTopo_Boolean::Cut (aSlab, aTools, aCuts[isConcurrent], nullptr, nullptr, isConcurrent)) << aCase.Name;
            EXPECT_TRUE (BRepCheck_Analyzer (aCuts[isConcurrent]).IsValid()) << aCase.Name << isConcurrent;
            EXPECT_NEAR (L::Volume (aCuts[isConcurrent]), anExpected, 1e-9 * anExpected) << aCase.Name << isConcurrent;
        }
        EXPECT_EQ (L::Volume (aCuts[0]), L::Volume (aCuts[1])) << aCase.Name;
        EXPECT_EQ (L::Count (aCuts[0], TopAbs_FACE), L::Count (aCuts[1], TopAbs_FACE)) << aCase.Name;
        EXPECT_EQ (vi::IFCGTopo_Boolean::WidestCorner (aCuts[0]), vi::IFCGTopo_Boolean::WidestCorner (aCuts[1])) << aCase.Name;
    }
}

// A wall less a row of through-openings, cut one after the other by the
// planar cut as the reader cuts a body's openings: after each count of
// them, the kernel's one cut by all of them, to its volume, area, faces,
// edges and solids.
TEST (IFCGTopo_PlanarClip, ManyOpeningsAgreeWithTheKernelBoolean)
{
    namespace L = IFCGTopo_PlanarClipTestLocal;
    const int          aCount = 24;
    const TopoDS_Shape aWall = BRepPrimAPI_MakeBox (gp_Pnt (0., 0., 0.), gp_Pnt (aCount + 0.5, 0.2, 3.)).Shape();
    TopoDS_Shape         aCut = aWall;
    TopTools_ListOfShape aTools;
    for (int i = 0; i < aCount; ++i) {
        // Windows and doors in turn, the doors through the wall's foot.
        const double       aBottom = i % 3 == 2 ? -0.5 : 1.;
        const TopoDS_Shape anOpening = BRepPrimAPI_MakeBox (gp_Pnt (i + 0.8, -0.1, aBottom), gp_Pnt (i + 1.2, 0.3, 2.1)).Shape();
        TopoDS_Shape       aNext;
        ASSERT_TRUE (vi::IFCGTopo_Helper::PlanarCut (aCut, anOpening, aNext)) << i;
        aCut = aNext;
        aTools.Append (anOpening);
        if (i == 0 || i == 6 || i == aCount - 1) {
            TopoDS_Shape aKernel;
            ASSERT_TRUE (vi::IFCGTopo_Helper::BooleanCut (aWall, aTools, aKernel)) << i;
            L::ExpectKernelResult (aCut, aKernel, ("after " + std::to_string (i + 1) + " openings").c_str());
        }
    }
}

// A wall less 200 openings, some sharing a side with the one before (in
// pairs or in a row), some flush with the wall's faces or its top: the one
// pass leaves what the cuts one by one leave, declining the same openings,
// and with the kernel's cut of those it declines, the kernel's one cut of
// all of them.
TEST (IFCGTopo_PlanarClip, OnePassAgreesWithCutsOneByOneAndTheKernel)
{
    namespace L = IFCGTopo_PlanarClipTestLocal;
    const int aCount = 200;
    //! The i-th opening's box, its corners' x, y and z.
    using Box = std::array<double, 6>;
    const struct
    {
        const char*                Name;
        std::function<Box (int i)> Opening;
    } THE_CASES[] = {
        { "windows and doors",
          [] (int i) {
              return Box { i + 0.8, -0.1, i % 3 == 2 ? -0.5 : 1., i + 1.2, 0.3, 2.1 };
          } },
        { "pairs sharing a side",
          [] (int i) {
              return i % 2 == 0 ? Box { i + 0.6, -0.1, 1., i + 1., 0.3, 2.1 } : Box { i + 0., -0.1, 0.5, i + 0.4, 0.3, 2.1 };
          } },
        { "flush with the faces and the top",
          [] (int i) {
              return Box { i + 0.8, 0., 1., i + 1.2, 0.2, i % 4 == 3 ? 3. : 2.1 };
          } },
        // The larger first: the later one's side lies within the earlier's.
        { "pairs sharing a side, the lower first",
          [] (int i) {
              return i % 2 == 0 ? Box { i + 0.6, -0.1, 0.5, i + 1., 0.3, 2.1 } : Box { i + 0., -0.1, 1., i + 0.4, 0.3, 2.1 };
          } },
        { "a row, each against the one before",
          [] (int i) {
              return Box { 0.4 * i + 0.5, -0.1, i % 2 == 0 ? 1. : 0.5, 0.4 * i + 0.9, 0.3, i % 2 == 0 ? 2. : 1.5 };
          } },
        { "a row through the wall's top, each beside the one before",
          [] (int i) {
              return Box { 0.4 * i + 0.5, -0.1, i % 3 == 0 ? 1. : 2., 0.4 * i + 0.9, 0.3, 3.5 };
          } },
        // The second's side along the notch's from outside: the cut across.
        { "notches in the top, each deepened in half by the next",
          [] (int i) {
              const int j = i - i % 2;
              return i % 2 == 0 ? Box { j + 0.8, -0.1, 2.5, j + 1.2, 0.3, 3.5 } : Box { j + 0.8, -0.1, 2., j + 1., 0.3, 3.5 };
          } },
    };
    for (const auto& aCase : THE_CASES) {
        const TopoDS_Shape   aWall = BRepPrimAPI_MakeBox (gp_Pnt (0., 0., 0.), gp_Pnt (aCount + 0.5, 0.2, 3.)).Shape();
        TopTools_ListOfShape aTools;
        for (int i = 0; i < aCount; ++i) {
            const Box b = aCase.Opening (i);
            aTools.Append (BRepPrimAPI_MakeBox (gp_Pnt (b[0], b[1], b[2]), gp_Pnt (b[3], b[4], b[5])).Shape());
        }
        TopoDS_Shape      aPass;
        std::vector<bool> isCut;
        ASSERT_TRUE (vi::IFCGTopo_Helper::PlanarCut (aWall, aTools, aPass, isCut)) << aCase.Name;
        ASSERT_EQ (isCut.size(), static_cast<size_t> (aCount)) << aCase.Name;
        TopoDS_Shape         aChain = aWall;
        TopTools_ListOfShape aDeclined;
        int                  i = 0;
        for (TopTools_ListOfShape::Iterator anIt (aTools); anIt.More(); anIt.Next(), ++i) {
            TopoDS_Shape aNext;
            const bool   isCutHere = vi::IFCGTopo_Helper::PlanarCut (aChain, anIt.Value(), aNext);
            EXPECT_EQ (isCut[i], isCutHere) << aCase.Name << " " << i;
            if (isCutHere) {
                aChain = aNext;
            } else {
                aDeclined.Append (anIt.Value());
            }
        }
        L::ExpectKernelResult (aPass, aChain, (std::string (aCase.Name) + ", one by one").c_str());
        TopoDS_Shape aFinished = aPass;
        if (!aDeclined.IsEmpty()) {
            ASSERT_TRUE (vi::IFCGTopo_Helper::BooleanCut (aPass, aDeclined, aFinished)) << aCase.Name;
        }
        TopoDS_Shape aKernel;
        ASSERT_TRUE (vi::IFCGTopo_Helper::BooleanCut (aWall, aTools, aKernel)) << aCase.Name;
        L::ExpectKernelResult (aFinished, aKernel, (std::string (aCase.Name) + ", the kernel").c_str());
    }
}

namespace IFCGTopo_PlanarClipTestLocal {

//! A roof's slab clipped three times, as records: the body, and for each
//! clip its clipping result's and its half space's record numbers.
struct RoofSlab
{
    std::string                                 Records;
    uint64_t                                    Body = 0;
    std::vector<std::pair<uint64_t, uint64_t>> Clips;
};

//! A slab 6000 x 3000 x 250 (a rectangle, or a polygon either way round,
//! extruded up from its base or down from its top) clipped as roofs' slabs
//! are: two half spaces, plain or bounded, through its top face or a few
//! hundredths of a millimetre below it and tilted, or leaning out at an
//! end; then a bounded one holding the side its tilted plane's normal
//! points to (agreement false), its boundary over the middle and past the
//! slab's width. A boundary is placed by an axis at the origin, moved,
//! turned about the vertical or the plane's own, and drawn either way
//! round. With theIsSplit, the second clip takes the middle whole (a
//! bounded half space over it, its plane under the slab there), and the
//! third holds either side of its plane (agreement true or false), which
//! rises through the top a little past the far piece's near edge, its
//! boundary from the middle or the gap to past the far end: what lies
//! under the plane goes. Drawn from theRandom.
RoofSlab RandomRoofSlab (std::mt19937& theRandom, bool theIsSplit = false)
{
    auto aPick = [&theRandom] (int a, int b) { return std::uniform_int_distribution<int> (a, b) (theRandom); };
    const double W = 6000., D = 3000., H = 250.;
    std::ostringstream o;
    o.precision (17);
    uint64_t aNext = 100;
    auto     aPoint = [&] (const gp_XYZ& p) {
        const uint64_t n = aNext++;
        o << "#" << n << "=IFCCARTESIANPOINT((" << p.X() << "," << p.Y() << "," << p.Z() << "));";
        return n;
    };
    auto aDirection = [&] (const gp_XYZ& d) {
        const uint64_t n = aNext++;
        o << "#" << n << "=IFCDIRECTION((" << d.X() << "," << d.Y() << "," << d.Z() << "));";
        return n;
    };
    auto anAxis = [&] (const gp_Ax3& a) {
        const uint64_t p = aPoint (a.Location().XYZ()), z = aDirection (a.Direction().XYZ()), x = aDirection (a.XDirection().XYZ());
        const uint64_t n = aNext++;
        o << "#" << n << "=IFCAXIS2PLACEMENT3D(#" << p << ",#" << z << ",#" << x << ");";
        return n;
    };
    auto aPolyline = [&] (std::vector<gp_XY> theCorners) {
        if (aPick (0, 1)) {
            std::reverse (theCorners.begin(), theCorners.end());
        }
        std::string aList;
        uint64_t    aFirst = 0;
        for (const gp_XY& c : theCorners) {
            const uint64_t n = aNext++;
            o << "#" << n << "=IFCCARTESIANPOINT((" << c.X() << "," << c.Y() << "));";
            aFirst = aFirst == 0 ? n : aFirst;
            aList += "#" + std::to_string (n) + ",";
        }
        const uint64_t n = aNext++;
        o << "#" << n << "=IFCPOLYLINE((" << aList << "#" << aFirst << "));";
        return n;
    };
    RoofSlab aSlab;
    // The body.
    const bool     isDown = aPick (0, 1) == 1;
    const uint64_t aPosition = anAxis (gp_Ax3 (gp_Pnt (0., 0., isDown ? H : 0.), gp::DZ(), gp::DX()));
    const uint64_t anExtrusion = aDirection (gp_XYZ (0., 0., isDown ? -1. : 1.));
    uint64_t       aProfile = 0;
    if (aPick (0, 1)) {
        const uint64_t aCentre = aNext++;
        o << "#" << aCentre << "=IFCCARTESIANPOINT((" << 0.5 * W << "," << 0.5 * D << "));";
        const uint64_t aPlace = aNext++;
        o << "#" << aPlace << "=IFCAXIS2PLACEMENT2D(#" << aCentre << ",$);";
        aProfile = aNext++;
        o << "#" << aProfile << "=IFCRECTANGLEPROFILEDEF(.AREA.,$,#" << aPlace << "," << W << "," << D << ");";
    } else {
        // A rectangle, or one with a corner cut off or a notch in a side.
        const int          aShape = aPick (0, 2);
        std::vector<gp_XY> aCorners = { { 0., 0. }, { W, 0. }, { W, D }, { 0., D } };
        if (aShape == 1) {
            aCorners = { { 0., 0. }, { W, 0. }, { W, D - 500. }, { W - 800., D }, { 0., D } };
        } else if (aShape == 2) {
            aCorners = { { 0., 0. }, { W, 0. }, { W, D }, { 3500., D }, { 3500., D - 600. }, { 2500., D - 600. }, { 2500., D }, { 0., D } };
        }
        const uint64_t aLine = aPolyline (aCorners);
        aProfile = aNext++;
        o << "#" << aProfile << "=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#" << aLine << ");";
    }
    aSlab.Body = aNext++;
    o << "#" << aSlab.Body << "=IFCEXTRUDEDAREASOLID(#" << aProfile << ",#" << aPosition << ",#" << anExtrusion << "," << H << ");";
    // The clips.
    const double aBelow[] = { 0., 0.01, 0.025, 0.05, 0.1 };
    uint64_t     anItem = aSlab.Body;
    // Where a split slab's middle lies along x.
    const double aSplit0 = theIsSplit ? 50. * aPick (10, 40) : 0., aSplit1 = theIsSplit ? aSplit0 + 50. * aPick (10, 40) : 0.;
    for (int aClip = 0; aClip < 3; ++aClip) {
        gp_Pnt     aThrough;
        gp_Dir     aRemoved; // towards what the clip takes away
        const bool isSplitting = theIsSplit && aClip > 0;
        bool       isBounded = isSplitting || aClip == 2 || aPick (0, 1) == 1;
        bool       isAgreement = isSplitting ? aClip == 2 && aPick (0, 1) == 1 : aClip == 2 ? false : aPick (0, 1) == 1;
        if (isSplitting && aClip == 1) {
            // Under the middle, lowest at its far edge.
            const double aTilt = 0.01 * aPick (0, 30);
            aThrough = gp_Pnt (aSplit0, 0., -5. * aPick (1, 4));
            aRemoved = gp_Dir (std::sin (aTilt), 0., std::cos (aTilt));
        } else if (isSplitting) {
            // Through the top a little past the far piece's near edge,
            // whose corners lie from half the boolean's fuzzy value to a
            // millimetre from the plane.
            const double aGap[] = { 0.005, 0.012, 0.016, 0.03, 1. };
            const double aTilt = 0.01 * aPick (5, 30);
            aThrough = gp_Pnt (aSplit1 + aGap[aPick (0, 4)] / std::sin (aTilt), 0., H);
            aRemoved = gp_Dir (std::sin (aTilt), 0., -std::cos (aTilt));
        } else if (aClip < 2 && aPick (0, 2) == 0) {
            // An end leaning out, through the bottom edge or near it.
            const bool isFar = aPick (0, 1) == 1;
            const double aLean = 0.05 * aPick (2, 6);
            aThrough = gp_Pnt (isFar ? W - 5. * aPick (0, 20) : 5. * aPick (0, 20), 0., 0.);
            aRemoved = gp_Dir (isFar ? 1. : -1., 0., aLean);
        } else {
            // A slope through the top face, or a rounding below it.
            const double aTilt = aClip == 2 && aPick (0, 1) ? 0.2311 : 0.01 * aPick (-30, 30);
            const bool   isAcross = aClip < 2 && aPick (0, 3) == 0;
            aThrough = gp_Pnt (aPick (0, 1) ? W : 50. * aPick (0, 120), isAcross ? 50. * aPick (0, 60) : 0., H - aBelow[aPick (0, 4)]);
            aRemoved = isAcross ? gp_Dir (0., -std::sin (aTilt), std::cos (aTilt)) : gp_Dir (-std::sin (aTilt), 0., std::cos (aTilt));
        }
        const gp_Dir   aNormal = isAgreement ? aRemoved.Reversed() : aRemoved;
        const gp_Dir   aReference = std::abs (aNormal.X()) < 0.9 ? gp::DX() : gp::DZ();
        const gp_Ax3   aPlaneAxis (aThrough, aNormal, gp_Dir (gp_Dir (aNormal.Crossed (aReference)).Crossed (aNormal)));
        const uint64_t aPlaneAxisRecord = anAxis (aPlaneAxis);
        const uint64_t aPlane = aNext++;
        o << "#" << aPlane << "=IFCPLANE(#" << aPlaneAxisRecord << ");";
        const uint64_t aHalf = aNext++;
        if (isBounded) {
            std::vector<gp_Pnt> aCorners;
            if (isSplitting) {
                // The middle; or from it, or from the gap, to past the far end.
                const double x0 = aClip == 1 || aPick (0, 1) ? aSplit0 : aSplit1 - 0.1 * aPick (1, 500);
                const double x1 = aClip == 1 ? aSplit1 : W + 100.;
                const double y0 = aPick (0, 1) ? 0. : -100., y1 = D + 100.;
                aCorners = { { x0, y0, 0. }, { x1, y0, 0. }, { x1, y1, 0. }, { x0, y1, 0. } };
            } else {
                // Over part of the length, from the face y = 0 or before it
                // to past the far face; a side slanted or not.
                const double x0 = 50. * aPick (0, 60), x1 = x0 + 50. * aPick (10, 60);
                const double y0 = aPick (0, 1) ? 0. : -100., y1 = D + 100.;
                const double aSlant = aPick (0, 2) == 0 ? 50. * aPick (1, 10) : 0.;
                aCorners = { { x0, y0, 0. }, { x1, y0, 0. }, { x1 - aSlant, y1, 0. }, { x0, y1, 0. } };
            }
            const int aPlacing = aPick (0, 3);
            gp_Ax3    aFrame;
            uint64_t  aFrameRecord = 0;
            if (aPlacing == 3) {
                aFrame = aPlaneAxis;
                aFrameRecord = aPlaneAxisRecord;
            } else {
                const double anAngle = aPlacing == 2 ? 0.01 * aPick (-300, 300) : 0.;
                aFrame = gp_Ax3 (aPlacing == 0 ? gp::Origin() : gp_Pnt (50. * aPick (-40, 160), 50. * aPick (-40, 80), 50. * aPick (-5, 10)),
                                 gp::DZ(), gp_Dir (std::cos (anAngle), std::sin (anAngle), 0.));
                aFrameRecord = anAxis (aFrame);
            }
            // The corners seen along the frame's Z, where a vertical prism
            // would hold them; the plane's own frame tilts the prism.
            gp_Trsf aToFrame;
            aToFrame.SetTransformation (aFrame);
            std::vector<gp_XY> aSeen;
            for (const gp_Pnt& c : aCorners) {
                const gp_Pnt p = c.Transformed (aToFrame);
                aSeen.emplace_back (p.X(), p.Y());
            }
            const uint64_t aLine = aPolyline (aSeen);
            o << "#" << aHalf << "=IFCPOLYGONALBOUNDEDHALFSPACE(#" << aPlane << "," << (isAgreement ? ".T." : ".F.") << ",#" << aFrameRecord
              << ",#" << aLine << ");";
        } else {
            o << "#" << aHalf << "=IFCHALFSPACESOLID(#" << aPlane << "," << (isAgreement ? ".T." : ".F.") << ");";
        }
        const uint64_t aResult = aNext++;
        o << "#" << aResult << "=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#" << anItem << ",#" << aHalf << ");";
        aSlab.Clips.emplace_back (aResult, aHalf);
        anItem = aResult;
    }
    aSlab.Records = o.str();
    return aSlab;
}

//! The record of the slab product of RoofSlabFile whose shape has had
//! theClips clips.
uint64_t RoofSlabProduct (size_t theClips)
{
    return 52 + 3 * theClips;
}

//! theSlab as a file in millimetres that another reader opens: the body and
//! each clip's result the shape of a slab of its own, named by the clips it
//! has had, one record a line.
std::string RoofSlabFile (const RoofSlab& theSlab)
{
    std::ostringstream o;
    o << "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nFILE_NAME('','',(''),(''),'','','');\nFILE_SCHEMA(('IFC2X3'));\nENDSEC;\nDATA;\n"
         "#1=IFCPROJECT('p',$,'P',$,$,$,$,(#20),#10);\n#10=IFCUNITASSIGNMENT((#11));\n#11=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\n"
         "#20=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-5,#21,$);\n#21=IFCAXIS2PLACEMENT3D(#22,$,$);\n#22=IFCCARTESIANPOINT((0.,0.,0.));\n"
         "#30=IFCSITE('s',$,'Site',$,$,#31,$,$,.ELEMENT.,$,$,$,$,$);\n#31=IFCLOCALPLACEMENT($,#21);\n#40=IFCRELAGGREGATES('a',$,$,$,#1,(#30));\n";
    std::string aSlabs;
    for (size_t c = 0; c <= theSlab.Clips.size(); ++c) {
        const uint64_t anItem = c == 0 ? theSlab.Body : theSlab.Clips[c - 1].first, n = RoofSlabProduct (c) - 2;
        o << "#" << n << "=IFCSHAPEREPRESENTATION(#20,'Body','Clipping',(#" << anItem << "));\n#" << n + 1 << "=IFCPRODUCTDEFINITIONSHAPE($,$,(#" << n
          << "));\n#" << n + 2 << "=IFCSLAB('c" << c << "',$,'clip " << c << "',$,$,#31,#" << n + 1 << ",$,.ROOF.);\n";
        aSlabs += (aSlabs.empty() ? "#" : ",#") + std::to_string (n + 2);
    }
    o << "#41=IFCRELCONTAINEDINSPATIALSTRUCTURE('r',$,$,$,(" << aSlabs << "),#30);\n";
    for (size_t i = 0, j = 0; i < theSlab.Records.size(); i = j + 1) {
        j = theSlab.Records.find (';', i);
        o << theSlab.Records.substr (i, j - i + 1) << "\n";
    }
    o << "ENDSEC;\nEND-ISO-10303-21;\n";
    return o.str();
}

//! The volumes web-ifc meshes of theSlab's body and of the result of each
//! clip, in that order, cubic millimetres (negative for a slab it meshes
//! not); empty, theFailure its output, where it could not read the file.
std::vector<double> WebIfcVolumes (const RoofSlab& theSlab, std::string& theFailure)
{
    const IFCTest::TempFile aFile (RoofSlabFile (theSlab));
    const IFCTest::Run      aRun = IFCTest::Oracle ("meshes '" + aFile.Path() + "'");
    if (aRun.Status != 0) {
        theFailure = aRun.Output.substr (0, 2000);
        return std::vector<double>();
    }
    std::vector<double> aVolumes (theSlab.Clips.size() + 1, -1.);
    for (const std::vector<std::string>& aLine : IFCTest::Words (aRun.Output)) {
        for (size_t c = 0; aLine.size() > 1 && c < aVolumes.size(); ++c) {
            if (aLine[0] == std::to_string (RoofSlabProduct (c))) {
                // web-ifc's metres.
                aVolumes[c] = std::stod (aLine[1]) * 1e9;
            }
        }
    }
    return aVolumes;
}

} // namespace IFCGTopo_PlanarClipTestLocal

// Roofs' slabs clipped three times, drawn at random: after each clip, the
// reader's body is the kernel's cut of the body before it by the reader's
// own half space, with the boolean's fuzzy value or without it: its volume
// and its count of solids. A plane a few hundredths of a millimetre off a
// face is on it for the one, not for the other, and the kernel's cut of
// such a layer takes part of it only: a difference of a layer 0.1 thick
// under half the body's faces is counted, not failed. Where the reader is
// off the exact cut by more than that, web-ifc reading the same records
// judges: the kernel's exact cut of a split slab kept its far piece whole
// at times, the reader, web-ifc and the slab cut by hand as convex pieces
// all without it. Each seed draws a
// slab as roofs' are clipped and a split one (its middle taken, then its
// far piece under a plane rising past its near edge). IFC_ROOF_SLABS=<count>
// sets how many seeds (a few by default), IFC_ROOF_SLABS_FIRST=<seed> the
// first; IFC_ROOF_SLABS_DUMP=<folder> keeps the file of each seed with a
// clip that failed, for another reader.
TEST (IFCGTopo_PlanarClip, RoofSlabsClippedThriceAgreeWithTheKernel)
{
    namespace L = IFCGTopo_PlanarClipTestLocal;
    auto aNumber = [] (const char* theName, unsigned theDefault) {
        const char* aValue = std::getenv (theName);
        return aValue && *aValue ? static_cast<unsigned> (std::strtoul (aValue, nullptr, 10)) : theDefault;
    };
    const unsigned aFirst = aNumber ("IFC_ROOF_SLABS_FIRST", 1), aCount = aNumber ("IFC_ROOF_SLABS", 40);
    const char*    aDump = std::getenv ("IFC_ROOF_SLABS_DUMP");
    for (const bool isSplit : { false, true }) {
        const char* const aKind = isSplit ? "split roof slabs" : "roof slabs";
        int               anAnswered = 0, aCompared = 0, aCut = 0, aWrong = 0, aThin = 0, anExactOff = 0, anEmptied = 0;
        for (unsigned aSeed = aFirst; aSeed < aFirst + aCount; ++aSeed) {
            std::mt19937         aRandom (aSeed);
            const L::RoofSlab    aSlab = L::RandomRoofSlab (aRandom, isSplit);
            IFCGTest::Conversion aConversion (aSlab.Records);
            ASSERT_TRUE (aConversion.IsRead()) << aKind << ", seed " << aSeed;
            uint64_t aBefore = aSlab.Body;
            bool     isSeedWrong = false;
            for (size_t c = 0; c < aSlab.Clips.size(); ++c) {
                const TopoDS_Shape aBody = aConversion.Shape (aBefore);
                const TopoDS_Shape aShape = aConversion.Shape (aSlab.Clips[c].first);
                aBefore = aSlab.Clips[c].first;
                if (!aBody.IsNull() && L::Volume (aBody) < 1.) {
                    // Clipped away whole by the clips before.
                    ++anEmptied;
                    break;
                }
                ASSERT_FALSE (aBody.IsNull() || aShape.IsNull()) << aKind << ", seed " << aSeed << ", clip " << c + 1 << ": " << aConversion.Messages (aBefore);
                ++anAnswered;
                const TopoDS_Shape aTool = L::ReaderHalfSpace (aConversion, aBody, aSlab.Clips[c].second);
                TopoDS_Shape       anExact, aFuzzy;
                if (!aTool.IsNull()) {
                    BRepAlgoAPI_Cut aCutOf (aBody, aTool);
                    anExact = aCutOf.IsDone() && !aCutOf.HasErrors() ? aCutOf.Shape() : TopoDS_Shape();
                    vi::IFCGTopo_Helper::BooleanCut (aBody, aTool, aFuzzy);
                }
                const double aVolume = L::Volume (aShape);
                const int    aNbSolids = L::Count (aShape, TopAbs_SOLID);
                const double aLayer = 0.1 * 0.5 * L::Area (aBody);
                bool         isCompared = false, isRight = false, isNear = false, isOffExact = false;
                std::string  aKernels;
                for (const TopoDS_Shape& aKernel : { anExact, aFuzzy }) {
                    if (aKernel.IsNull() || !BRepCheck_Analyzer (aKernel).IsValid()) {
                        continue;
                    }
                    const double aKernelVolume = L::Volume (aKernel);
                    isCompared = true;
                    const bool isSolids = aNbSolids == L::Count (aKernel, TopAbs_SOLID);
                    isRight = isRight || (std::abs (aVolume - aKernelVolume) <= 1e-6 * aKernelVolume + 1. && isSolids);
                    isNear = isNear || (std::abs (aVolume - aKernelVolume) <= aLayer && isSolids);
                    // The fuzzy cut is the reader's own fallback: where it
                    // is off the exact cut by more than a layer, agreeing
                    // with it proves nothing.
                    isOffExact = isOffExact || (aKernel.IsSame (anExact) && std::abs (aVolume - aKernelVolume) > aLayer);
                    aKernels += " " + std::to_string (aKernelVolume) + " in " + std::to_string (L::Count (aKernel, TopAbs_SOLID));
                }
                if (!isCompared) {
                    continue;
                }
                ++aCompared;
                aCut += aVolume < L::Volume (aBody) - 1. ? 1 : 0;
                isNear = isNear && !isOffExact;
                bool isExactOff = false;
                if (!isNear && !anExact.IsNull() && BRepCheck_Analyzer (anExact).IsValid() && std::abs (aVolume - L::Volume (anExact)) > aLayer) {
                    std::string               aFailure;
                    const std::vector<double> aWebIfc = L::WebIfcVolumes (aSlab, aFailure);
                    ASSERT_FALSE (aWebIfc.empty()) << aKind << ", seed " << aSeed << ": " << aFailure;
                    const double aTheirs = aWebIfc[c + 1];
                    isExactOff = aTheirs >= 0. && std::abs (aTheirs - aVolume) <= aLayer && std::abs (aTheirs - L::Volume (anExact)) > aLayer;
                    aKernels += ", web-ifc's " + std::to_string (aTheirs);
                }
                aThin += !isRight && isNear ? 1 : 0;
                anExactOff += isExactOff ? 1 : 0;
                aWrong += isNear || isExactOff ? 0 : 1;
                isSeedWrong = isSeedWrong || !(isNear || isExactOff);
                EXPECT_TRUE (isNear || isExactOff) << aKind << ", seed " << aSeed << ", clip " << c + 1 << ": volume " << aVolume << " in " << aNbSolids
                                                   << " solids, the kernel's" << aKernels;
            }
            if (isSeedWrong && aDump && *aDump) {
                std::ofstream (std::string (aDump) + (isSplit ? "/split-seed" : "/seed") + std::to_string (aSeed) + ".ifc", std::ios::binary)
                    << L::RoofSlabFile (aSlab);
            }
        }
        std::cout << aKind << ": " << anAnswered << " answered, " << aCompared << " compared, " << aCut << " cut, " << aWrong << " wrong, " << aThin
                  << " off by a thin layer, " << anExactOff << " off the kernel's exact cut where web-ifc has the reader's volume; " << anEmptied
                  << " clipped away whole before their last clip\n";
    }
}

// A roof's slab notched in a side, clipped at one end by a plane a
// hundredth of a millimetre under its top and at the other by a leaning
// one, then less a layer 0.025 thick under its top by a bounded half space
// over its middle (a level plane holding the side its normal points to,
// agreement false), the notch under the boundary's edge (a drawn case).
// The layer, 2500 x 3000 less the notch's 900 x 600, goes whole: the
// kernel's boolean, with its fuzzy value or without it, takes part of it.
TEST (IFCGTopo_PlanarClip, BoundedHalfSpaceTakesAThinLayerWhole)
{
    namespace L = IFCGTopo_PlanarClipTestLocal;
    std::mt19937         aRandom (7u);
    const L::RoofSlab    aSlab = L::RandomRoofSlab (aRandom);
    IFCGTest::Conversion aConversion (aSlab.Records);
    ASSERT_TRUE (aConversion.IsRead());
    const TopoDS_Shape aBody = aConversion.Shape (aSlab.Clips[1].first), aShape = aConversion.Shape (aSlab.Clips[2].first);
    ASSERT_FALSE (aBody.IsNull() || aShape.IsNull()) << aConversion.Messages (aSlab.Clips[2].first);
    EXPECT_TRUE (BRepCheck_Analyzer (aShape).IsValid());
    const double anExpected = L::Volume (aBody) - (2500. * 3000. - 900. * 600.) * 0.025;
    EXPECT_NEAR (L::Volume (aShape), anExpected, 1e-9 * anExpected);
}

// Split slabs (drawn ones) whose third clip, the plane rising through the
// top past the far piece's near edge, takes the far piece but for a sliver
// of a few cubic millimetres: what stays is the near piece, whole. The
// kernel's exact cut of the body by the reader's prism kept pieces under
// the plane there, the first one even with the prism moved a micrometre;
// web-ifc and the slab cut by hand as convex pieces have the near piece
// only, as the reader has.
TEST (IFCGTopo_PlanarClip, SplitSlabLosesItsFarPieceUnderTheRisingPlane)
{
    namespace L = IFCGTopo_PlanarClipTestLocal;
    struct Case
    {
        unsigned Seed;
        double   NearPiece; //!< its length along x
    };
    // A rectangle extruded; a notched polygon; a body of three solids.
    const Case aCases[] = { { 626u, 1400. }, { 852u, 750. }, { 2987u, 1900. } };
    for (const Case& aCase : aCases) {
        std::mt19937         aRandom (aCase.Seed);
        const L::RoofSlab    aSlab = L::RandomRoofSlab (aRandom, true);
        IFCGTest::Conversion aConversion (aSlab.Records);
        ASSERT_TRUE (aConversion.IsRead()) << aCase.Seed;
        const TopoDS_Shape aShape = aConversion.Shape (aSlab.Clips[2].first);
        ASSERT_FALSE (aShape.IsNull()) << aCase.Seed << ": " << aConversion.Messages (aSlab.Clips[2].first);
        EXPECT_TRUE (BRepCheck_Analyzer (aShape).IsValid()) << aCase.Seed;
        const double anExpected = aCase.NearPiece * 3000. * 250.;
        EXPECT_NEAR (L::Volume (aShape), anExpected, 1e-6 * anExpected) << aCase.Seed;
        std::string               aFailure;
        const std::vector<double> aWebIfc = L::WebIfcVolumes (aSlab, aFailure);
        ASSERT_EQ (aWebIfc.size(), 4u) << aFailure;
        // web-ifc's clip leaves a sliver of its own, under 1e-4 of the piece.
        EXPECT_NEAR (aWebIfc[3], anExpected, 1e-4 * anExpected) << aCase.Seed;
    }
}
