/*
 * Pairs each 3D curve class with its parameter-plane counterpart under one shared name, so that a
 * template taking either struct as its argument can be written once for both dimensions. The
 * structs hold typedefs only and have neither state nor functions; everything is resolved at
 * compile time. The two sets of names must stay identical: a name added to one struct alone breaks
 * a template that uses it as soon as that template is instantiated with the other.
 */
#ifndef _AlgoGeom_CurveTypes_HeaderFile
#define _AlgoGeom_CurveTypes_HeaderFile

#include <AlgoGeom_UserDefinedCurve.hxx>
#include <AlgoGeom_UserDefinedCurve2d.hxx>

#include <Adaptor2d_Curve2d.hxx>
#include <Adaptor3d_Curve.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gp_Circ.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Elips.hxx>
#include <gp_Elips2d.hxx>
#include <gp_Hypr.hxx>
#include <gp_Hypr2d.hxx>
#include <gp_Lin.hxx>
#include <gp_Lin2d.hxx>
#include <gp_Parab.hxx>
#include <gp_Parab2d.hxx>

namespace velto {
namespace internal {

//! The kernel and kit types of 3D curves, for the code that treats 3D and
//! 2D curves alike (adaptors, extended curves).
struct AlgoGeom_CurveTypes3d
{
    typedef Geom_Curve                Curve;
    typedef Geom_TrimmedCurve         TrimmedCurve;
    typedef Geom_OffsetCurve          OffsetCurve;
    typedef Geom_BezierCurve          BezierCurve;
    typedef Geom_BSplineCurve         BSplineCurve;
    // The one alias here that names a class of this library; the others name kernel classes.
    typedef AlgoGeom_UserDefinedCurve UserDefinedCurve;
    // The kernel's abstract curve interface, while KernelAdaptor below is its concrete
    // implementation over a Curve.
    typedef Adaptor3d_Curve           Adaptor;
    typedef GeomAdaptor_Curve         KernelAdaptor;
    typedef gp_Trsf                   Trsf;
    typedef gp_Pnt                    Pnt;
    typedef gp_Vec                    Vec;
    typedef gp_Lin                    Lin;
    typedef gp_Circ                   Circ;
    typedef gp_Elips                  Elips;
    typedef gp_Hypr                   Hypr;
    typedef gp_Parab                  Parab;
};

//! The same for curves of the parameter plane.
struct AlgoGeom_CurveTypes2d
{
    typedef Geom2d_Curve                Curve;
    typedef Geom2d_TrimmedCurve         TrimmedCurve;
    typedef Geom2d_OffsetCurve          OffsetCurve;
    typedef Geom2d_BezierCurve          BezierCurve;
    typedef Geom2d_BSplineCurve         BSplineCurve;
    // Has to play the same part for Geom2d_Curve as AlgoGeom_UserDefinedCurve does for Geom_Curve,
    // since shared templates see only the alias.
    typedef AlgoGeom_UserDefinedCurve2d UserDefinedCurve;
    typedef Adaptor2d_Curve2d           Adaptor;
    typedef Geom2dAdaptor_Curve         KernelAdaptor;
    typedef gp_Trsf2d                   Trsf;
    typedef gp_Pnt2d                    Pnt;
    typedef gp_Vec2d                    Vec;
    typedef gp_Lin2d                    Lin;
    typedef gp_Circ2d                   Circ;
    typedef gp_Elips2d                  Elips;
    typedef gp_Hypr2d                   Hypr;
    typedef gp_Parab2d                  Parab;
};

} // namespace internal
} // namespace velto

#endif
