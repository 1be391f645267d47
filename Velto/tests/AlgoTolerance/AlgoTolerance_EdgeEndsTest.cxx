// Faces whose boundary a reader could move.

#include <AlgoTolerance_EdgeEnds.hxx>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRep_Builder.hxx>
#include <Geom_Line.hxx>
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

} // namespace AlgoTolerance_EdgeEndsTest
