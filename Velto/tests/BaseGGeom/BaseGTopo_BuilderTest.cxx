/*
 * Checks how BaseGTopo_Builder::UpdateEdge edits the list of curve representations held by an
 * edge's TShape. Each test makes its own edge, passes in pcurves under a tag, and reads the list
 * back through Reps, or as plain numbers through Tags. A second call with the same tag replaces
 * the entry of the first, so order and count in the list show what was dropped and added.
 */
#include <BaseGTopo_Builder.hxx>
#include <BaseGTopo_CurveOnClosedSurface.hxx>
#include <BaseGTopo_CurveOnSurface.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <BRep_CurveOnSurface.hxx>
#include <BRep_TEdge.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <TopoDS.hxx>
#include <gp_Circ2d.hxx>

#include <gtest/gtest.h>

#include <vector>

using velto::internal::BaseGTopo_Builder;
using velto::internal::BaseGTopo_CurveOnClosedSurface;
using velto::internal::BaseGTopo_CurveOnSurface;

namespace BaseGTopo_BuilderTest {

// An edge along X from 0 to 1 with the given tolerance.
TopoDS_Edge MakeEdge (double theTolerance)
{
    // The edge starts with its 3D curve in the list. The kernel's UpdateEdge only raises a
    // tolerance, so a smaller value than the present one has no effect.
    TopoDS_Edge anEdge = BRepBuilderAPI_MakeEdge (gp_Pnt (0., 0., 0.), gp_Pnt (1., 0., 0.));
    BRep_Builder().UpdateEdge (anEdge, theTolerance);
    return anEdge;
}

// The line is unbounded; the range given to UpdateEdge cuts the segment out of it.
opencascade::handle<Geom2d_Curve> Segment (double theX, double theY)
{
    return new Geom2d_Line (gp_Pnt2d (theX, theY), gp_Dir2d (1., 0.));
}

// Refers to the list inside the TShape, so the edge must not be null and must outlive the result.
const BRep_ListOfCurveRepresentation& Reps (const TopoDS_Edge& theEdge)
{
    return static_cast<const BRep_TEdge*> (theEdge.TShape().get())->Curves();
}

// The tags of the tagged representations in list order; -1 for the kernel's.
std::vector<int64_t> Tags (const TopoDS_Edge& theEdge)
{
    std::vector<int64_t> aTags;
    for (BRep_ListIteratorOfListOfCurveRepresentation anIt (Reps (theEdge)); anIt.More(); anIt.Next()) {
        // The tagged classes are tried before IsCurveOnSurface, so an entry that fits both gives
        // its tag and not -1. The 3D curve fits none and is left out.
        if (const BaseGTopo_CurveOnSurface* aRep = dynamic_cast<const BaseGTopo_CurveOnSurface*> (anIt.Value().get())) {
            aTags.push_back (aRep->Tag());
        } else if (const BaseGTopo_CurveOnClosedSurface* aSeam = dynamic_cast<const BaseGTopo_CurveOnClosedSurface*> (anIt.Value().get())) {
            aTags.push_back (aSeam->Tag());
        } else if (anIt.Value()->IsCurveOnSurface()) {
            aTags.push_back (-1);
        }
    }
    return aTags;
}



TEST (BaseGTopo_Builder, ReplacesOnlyTheSameTag)
{
    const opencascade::handle<Geom_Surface> aPlane = new Geom_Plane (gp::XOY());
    for (TopAbs_Orientation anOri : { TopAbs_FORWARD, TopAbs_REVERSED }) {
        TopoDS_Edge anEdge = MakeEdge (1e-7);
        anEdge.Orientation (anOri);
        // The kernel's own representation on the same surface and location stays.
        BRep_Builder().UpdateEdge (anEdge, Segment (0., 0.), aPlane, TopLoc_Location(), 1e-7);
        // On a forward edge new entries go to the front: { 1, -1 }, { 2, 1, -1 }, then the old 1
        // is dropped and the result is { 1, 2, -1 }. On a reversed edge they go to the back: { -1,
        // 1 }, { -1, 1, 2 }, { -1, 2, 1 }.
        BaseGTopo_Builder::UpdateEdge (anEdge, Segment (0., 0.), aPlane, TopLoc_Location(), 0., 1., 1);
        BaseGTopo_Builder::UpdateEdge (anEdge, Segment (0., 0.), aPlane, TopLoc_Location(), 0., 1., 2);
        BaseGTopo_Builder::UpdateEdge (anEdge, Segment (0., 0.), aPlane, TopLoc_Location(), 0., 1., 1);
        const std::vector<int64_t> aTags = Tags (anEdge);
        if (anOri == TopAbs_FORWARD) {
            EXPECT_EQ (aTags, (std::vector<int64_t> { 1, 2, -1 }));
        } else {
            EXPECT_EQ (aTags, (std::vector<int64_t> { -1, 2, 1 }));
        }
        EXPECT_TRUE (anEdge.TShape()->Modified());
    }
}

TEST (BaseGTopo_Builder, NullPCurveOnlyRemoves)
{
    const opencascade::handle<Geom_Surface> aPlane = new Geom_Plane (gp::XOY());
    TopoDS_Edge anEdge = MakeEdge (1e-7);
    BaseGTopo_Builder::UpdateEdge (anEdge, Segment (0., 0.), aPlane, TopLoc_Location(), 0., 1., 7);
    BaseGTopo_Builder::UpdateEdge (anEdge, Segment (0., 0.), aPlane, TopLoc_Location(), 0., 1., 8);
    // Read after the calls that add curves, since those set the flag; the removal must leave it
    // alone.
    const bool isClosed = anEdge.TShape()->Closed();
    BaseGTopo_Builder::UpdateEdge (anEdge, opencascade::handle<Geom2d_Curve>(), aPlane, TopLoc_Location(), 0., 1., 7);
    EXPECT_EQ (Tags (anEdge), (std::vector<int64_t> { 8 }));
    EXPECT_EQ (anEdge.TShape()->Closed(), isClosed);
}

TEST (BaseGTopo_Builder, ClosedFlagFollowsTheEndPoints)
{
    const opencascade::handle<Geom_Surface> aPlane = new Geom_Plane (gp::XOY());
    const double aTol = 0.1;
    struct Case { double myLength; bool myClosed; };
    // The end points are (0, 0) and (myLength, 0), and on a plane u and v are true lengths. With
    // tolerance 0.1, a gap of 0.05 is closed and one of 0.2 is not.
    const Case THE_CASES[] = { { 0.5 * aTol, true }, { 2. * aTol, false } };
    for (const Case& aCase : THE_CASES) {
        TopoDS_Edge anEdge = MakeEdge (aTol);
        BaseGTopo_Builder::UpdateEdge (anEdge, Segment (0., 0.), aPlane, TopLoc_Location(), 0., aCase.myLength, 3);
        EXPECT_EQ (anEdge.TShape()->Closed(), aCase.myClosed) << aCase.myLength;
        // The representation carries the range and its end points.
        const opencascade::handle<BRep_GCurve> aRep = opencascade::handle<BRep_GCurve>::DownCast (Reps (anEdge).First());
        ASSERT_FALSE (aRep.IsNull());
        // The 3D curve is a BRep_GCurve too but ends at 1, so this value also shows that the new
        // entry stands first.
        EXPECT_EQ (aRep->Last(), aCase.myLength);
    }
}

TEST (BaseGTopo_Builder, SeamClosureFollowsThePCurves)
{
    const opencascade::handle<Geom_Surface> aCylinder = new Geom_CylindricalSurface (gp::XOY(), 1.);
    const opencascade::handle<Geom2d_Curve> aCircle = new Geom2d_Circle (gp_Circ2d (gp_Ax2d (gp_Pnt2d (0., 0.), gp_Dir2d (1., 0.)), 0.25));
    const opencascade::handle<Geom2d_Curve> aLine = Segment (0., 0.);
    // A huge end-point gap: only the pcurves' own closure decides.
    TopoDS_Edge anEdge = MakeEdge (1e-7);
    // From 0 to 1 on a circle of radius 0.25 the end points are 2 * 0.25 * sin (0.5), about 0.24,
    // apart, yet the flag is set because both pcurves are closed curves.
    BaseGTopo_Builder::UpdateEdge (anEdge, aCircle, aCircle, aCylinder, TopLoc_Location(), 0., 1., 5);
    EXPECT_TRUE (anEdge.TShape()->Closed());
    EXPECT_EQ (Tags (anEdge), (std::vector<int64_t> { 5 }));
    // One open pcurve is enough to clear the flag. The tag is the same, so the pair is replaced
    // and not added.
    BaseGTopo_Builder::UpdateEdge (anEdge, aCircle, aLine, aCylinder, TopLoc_Location(), 0., 1., 5);
    EXPECT_FALSE (anEdge.TShape()->Closed());
    EXPECT_EQ (Tags (anEdge), (std::vector<int64_t> { 5 }));
}

TEST (BaseGTopo_Builder, LocationIsKeptRelativeToTheEdge)
{
    const opencascade::handle<Geom_Surface> aPlane = new Geom_Plane (gp::XOY());
    gp_Trsf aMove;
    aMove.SetTranslation (gp_Vec (0., 0., 5.));
    const TopLoc_Location aLoc (aMove);
    TopoDS_Edge anEdge = MakeEdge (1e-7);
    anEdge.Location (aLoc);
    BaseGTopo_Builder::UpdateEdge (anEdge, Segment (0., 0.), aPlane, aLoc, 0., 1., 9);
    const opencascade::handle<BRep_CurveRepresentation>& aRep = Reps (anEdge).First();
    // Edge and surface are both moved by 5 along Z, so the surface's location relative to the edge
    // is the identity, and the entry must match that.
    EXPECT_TRUE (aRep->IsCurveOnSurface (aPlane, TopLoc_Location()));
    EXPECT_TRUE (aRep->IsKind (STANDARD_TYPE (BaseGTopo_CurveOnSurface)));
    // The kernel's duplicate carries plain representations without the tag.
    EXPECT_FALSE (aRep->Copy()->IsKind (STANDARD_TYPE (BaseGTopo_CurveOnSurface)));
}

}
