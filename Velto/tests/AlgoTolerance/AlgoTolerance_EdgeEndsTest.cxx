// Faces whose boundary a reader could move.

#include <AlgoTolerance_TestTools.hxx>
#include <AlgoTolerance_EdgeEnds.hxx>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepLib.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <vector>

namespace AlgoTolerance_EdgeEndsTest {

using velto::internal::AlgoTolerance_EdgeEnds;

//! A planar face on z = 0 through thePoints in turn, its straight edges
//! between shared vertices; the first edge's line runs theOvershoot beyond
//! its last vertex, as rounding leaves the edges of a mesh.
TopoDS_Face Polygon (const std::vector<gp_Pnt>& thePoints, double theOvershoot)
{
    BRep_Builder               aBuilder;
    std::vector<TopoDS_Vertex> aVertices (thePoints.size());
    for (size_t i = 0; i < thePoints.size(); ++i) {
        aBuilder.MakeVertex (aVertices[i], thePoints[i], 1e-7);
    }
    BRepBuilderAPI_MakeWire aWire;
    for (size_t i = 0; i < thePoints.size(); ++i) {
        const gp_Pnt& aFrom   = thePoints[i];
        const gp_Pnt& aTo     = thePoints[(i + 1) % thePoints.size()];
        const double  aLength = aFrom.Distance (aTo);
        TopoDS_Edge   anEdge;
        aBuilder.MakeEdge (anEdge, new Geom_Line (aFrom, gp_Dir (gp_Vec (aFrom, aTo))), 1e-7);
        aBuilder.Add (anEdge, aVertices[i].Oriented (TopAbs_FORWARD));
        aBuilder.Add (anEdge, aVertices[(i + 1) % thePoints.size()].Oriented (TopAbs_REVERSED));
        aBuilder.Range (anEdge, 0., aLength + (i == 0 ? theOvershoot : 0.));
        aWire.Add (anEdge);
    }
    return BRepBuilderAPI_MakeFace (gp_Pln(), aWire.Wire(), true).Face();
}

//! A triangle of a mesh is settled without its area integrated; the
//! shortcut must not hide a tiny face that its vertices' gaps do move,
//! nor change the answer for faces that are no triangles.
TEST (AlgoTolerance_EdgeEnds, TinyFacesAreLooseLargeOnesAreNot)
{
    const std::vector<gp_Pnt> aTriangle = { gp_Pnt (0., 0., 0.), gp_Pnt (10., 0., 0.), gp_Pnt (0., 10., 0.) };
    const std::vector<gp_Pnt> aSquare   = { gp_Pnt (0., 0., 0.), gp_Pnt (10., 0., 0.), gp_Pnt (10., 10., 0.), gp_Pnt (0., 10., 0.) };
    const std::vector<gp_Pnt> aTiny     = { gp_Pnt (0., 0., 0.), gp_Pnt (1e-3, 0., 0.), gp_Pnt (0., 1e-3, 0.) };
    const std::vector<gp_Pnt> aSliver   = { gp_Pnt (0., 0., 0.), gp_Pnt (10., 0., 0.), gp_Pnt (5., 1e-5, 0.) };
    const struct
    {
        const char*                name;
        const std::vector<gp_Pnt>& points;
        double                     overshoot;
        bool                       isLoose;
    } aCases[] = {
        { "triangle, ends on its vertices", aTriangle, 0., false },
        { "triangle, rounding off an end", aTriangle, 1e-12, false },
        { "square, rounding off an end", aSquare, 1e-12, false },
        { "square, a micrometre off an end", aSquare, 1e-3, true },
        { "tiny triangle, a micrometre off an end", aTiny, 1e-6, true },
        { "sliver, rounding off an end", aSliver, 1e-9, true },
        { "triangle, a micrometre off an end", aTriangle, 1e-3, true },
    };
    for (const auto& aCase : aCases) {
        EXPECT_EQ (AlgoTolerance_EdgeEnds::IsBoundaryLoose (Polygon (aCase.points, aCase.overshoot), nullptr), aCase.isLoose) << aCase.name;
    }
}

// A mesh's triangle: lines on a plane that keep no face-side curves, one
// corner lifted off the plane by each of a range of heights around what
// counts (a thousandth of the face's size, some 0.05 here), the plane placed
// by the face's location or by its own position. The face is measured as a
// copy whose edges keep the curves the kernel would project for them.
TEST (AlgoTolerance_EdgeEnds, TriangleOffItsPlaneAsWithItsCurvesKept)
{
    for (const bool isLocated : { false, true }) {
        for (const double aLift : { 0., 1e-6, 0.02, 0.026, 0.04, 0.06, 0.3 }) {
            SCOPED_TRACE (testing::Message() << "located " << isLocated << ", lift " << aLift);
            const AlgoTolerance_TestTools::LiftedTriangle aTriangle = AlgoTolerance_TestTools::MakeLiftedTriangle (isLocated, aLift);
            ASSERT_FALSE (aTriangle.myBare.IsNull() || aTriangle.myKept.IsNull());
            const TopoDS_Face& aFace = aTriangle.myBare;
            const TopoDS_Face& aKept = aTriangle.myKept;
            const double anOff = AlgoTolerance_EdgeEnds::OffSurface (aFace);
            EXPECT_EQ (anOff, AlgoTolerance_EdgeEnds::OffSurface (aKept));
            // The lifted corner's edges leave the plane by more than counts.
            EXPECT_EQ (anOff > 0., aLift >= 0.06);
        }
    }
}

} // namespace AlgoTolerance_EdgeEndsTest
