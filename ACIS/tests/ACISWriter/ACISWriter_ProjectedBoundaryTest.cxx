// The area a face on a plane changes by when SAT's readers bound it by the
// projections of its edges: nothing when its own curves are the projections,
// the change when one of its curves lies elsewhere, however slightly.

#include <ACISWGTopo_ProjectedBoundary.hxx>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Line.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Lin2d.hxx>
#include <gp_Pln.hxx>
#include <gp_Vec2d.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace vi = velto::internal;

//! The square [0, 10] x [0, 10] on the plane z = 0, each edge with its own
//! straight curve on the plane; the curves of the edges along x = 10 and
//! y = 10 moved outwards by theShift (the edges themselves stay): whichever
//! side of the loop the area is integrated along, it is 10 * (10 + theShift).
TopoDS_Face ACISWriter_Square (const double theShift)
{
    const TopoDS_Wire aWire =
        BRepBuilderAPI_MakePolygon (gp_Pnt (0., 0., 0.), gp_Pnt (10., 0., 0.), gp_Pnt (10., 10., 0.), gp_Pnt (0., 10., 0.), true).Wire();
    const TopoDS_Face aFace = BRepBuilderAPI_MakeFace (gp_Pln(), aWire).Face();
    BRep_Builder      aBuilder;
    for (TopExp_Explorer anExp (aFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
        double             aFirst = 0., aLast = 0.;
        const opencascade::handle<Geom2d_Line> aLine =
            opencascade::handle<Geom2d_Line>::DownCast (BRep_Tool::CurveOnSurface (anEdge, aFace, aFirst, aLast));
        if (aLine.IsNull()) {
            ADD_FAILURE() << "the plane gives no straight curve";
            continue;
        }
        gp_Lin2d aLin = aLine->Lin2d();
        if (std::abs (aLin.Direction().Y()) < 1e-12 && std::abs (aLin.Location().Y() - 10.) < 1e-9) {
            aLin.Translate (gp_Vec2d (0., theShift));
        } else if (std::abs (aLin.Direction().X()) < 1e-12 && std::abs (aLin.Location().X() - 10.) < 1e-9) {
            aLin.Translate (gp_Vec2d (theShift, 0.));
        }
        aBuilder.UpdateEdge (anEdge, new Geom2d_Line (aLin), aFace, BRep_Tool::Tolerance (anEdge));
        aBuilder.Range (anEdge, aFace, aFirst, aLast);
    }
    return aFace;
}

struct ACISWriter_ShiftCase
{
    const char* Name;
    double      Shift;
    //! The readers' area is 100.
    double      Change;
};

const ACISWriter_ShiftCase THE_ACISWriter_Shifts[] = {
    { "own curves are the projections", 0., 0. },
    { "a curve a tenth off its edge", 0.1, 100. / 101. - 1. },
    // Only the same curve to the bit is the projection.
    { "a curve a nanometre off its edge", 1e-6, 100. / (100. + 1e-5) - 1. },
};

} // namespace

TEST (ACISWriter_ProjectedBoundary, PlaneFaceChangesByTheCurvesOffItsEdges)
{
    for (const ACISWriter_ShiftCase& aCase : THE_ACISWriter_Shifts) {
        SCOPED_TRACE (aCase.Name);
        const double aChange = vi::ACISWGTopo_ProjectedBoundary::AreaChange (ACISWriter_Square (aCase.Shift));
        if (aCase.Change == 0.) {
            EXPECT_EQ (aChange, 0.);
        } else {
            EXPECT_NEAR (aChange, aCase.Change, std::abs (aCase.Change) * 1e-3);
        }
    }
}
