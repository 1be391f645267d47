#ifndef _AlgoTolerance_TestTools_HeaderFile
#define _AlgoTolerance_TestTools_HeaderFile

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepLib.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Plane.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Ax3.hxx>
#include <gp_Trsf.hxx>

// Shared by the tolerance tests: a mesh's triangle, whose lines on a plane
// keep no face-side curves, beside a copy whose edges keep the curves the
// kernel would project for them.
namespace AlgoTolerance_TestTools {

struct LiftedTriangle
{
    TopoDS_Face myBare; //!< edges with no face-side curve
    TopoDS_Face myKept; //!< the same with the projected curves; null when the kernel made none
};

//! The triangle (0, 0), (40, 0), (10, 30) on the plane z = 5, its third
//! corner lifted off the plane by theLift; the plane placed by the face's
//! location or by its own position.
inline LiftedTriangle MakeLiftedTriangle (bool theIsLocated, double theLift)
{
    const double            aZ          = 5.;
    const gp_Pnt            aCorners[3] = { gp_Pnt (0., 0., aZ), gp_Pnt (40., 0., aZ), gp_Pnt (10., 30., aZ + theLift) };
    BRepBuilderAPI_MakeWire aWire;
    for (int i = 0; i < 3; ++i) {
        aWire.Add (BRepBuilderAPI_MakeEdge (aCorners[i], aCorners[(i + 1) % 3]).Edge());
    }
    LiftedTriangle aResult;
    if (!aWire.IsDone()) {
        return aResult;
    }
    BRep_Builder aBuilder;
    if (theIsLocated) {
        gp_Trsf aMove;
        aMove.SetTranslation (gp_Vec (0., 0., aZ));
        aBuilder.MakeFace (aResult.myBare, new Geom_Plane (gp::XOY()), TopLoc_Location (aMove), 1e-7);
    } else {
        aBuilder.MakeFace (aResult.myBare, new Geom_Plane (gp_Ax3 (gp_Pnt (0., 0., aZ), gp::DZ())), 1e-7);
    }
    aBuilder.Add (aResult.myBare, aWire.Wire());
    const TopoDS_Face aKept = TopoDS::Face (BRepBuilderAPI_Copy (aResult.myBare).Shape());
    for (TopExp_Explorer anExp (aKept, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        BRepLib::BuildPCurveForEdgeOnPlane (TopoDS::Edge (anExp.Current()), aKept);
        double aFirst = 0., aLast = 0.;
        if (BRep_Tool::CurveOnSurface (TopoDS::Edge (anExp.Current()), aKept, aFirst, aLast).IsNull()) {
            return aResult;
        }
    }
    aResult.myKept = aKept;
    return aResult;
}

} // namespace AlgoTolerance_TestTools

#endif
