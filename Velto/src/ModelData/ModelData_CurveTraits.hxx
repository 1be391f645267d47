#ifndef _ModelData_CurveTraits_HeaderFile
#define _ModelData_CurveTraits_HeaderFile

#include <Base_Macro.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <gp_Circ.hxx>
#include <gp_Circ2d.hxx>

namespace velto {
namespace internal {

//! Per-dimension types and services for the curve toolkit's templates.
template <int N>
struct ModelData_CurveTraits;

template <>
struct VELTO_EXPORT ModelData_CurveTraits<3>
{
    typedef opencascade::handle<Geom_BSplineCurve> HBSplineType;

    //! The run-time type of the kit's own user-defined 3D curve base.
    static const opencascade::handle<Standard_Type>& UDOCCType();

    static gp_Circ Get (const opencascade::handle<Geom_Circle>& theCircle)
    {
        return theCircle->Circ();
    }
};

template <>
struct VELTO_EXPORT ModelData_CurveTraits<2>
{
    typedef opencascade::handle<Geom2d_BSplineCurve> HBSplineType;

    //! The run-time type of the kit's own user-defined 2D curve base.
    static const opencascade::handle<Standard_Type>& UDOCCType();

    static gp_Circ2d Get (const opencascade::handle<Geom2d_Circle>& theCircle)
    {
        return theCircle->Circ2d();
    }
};

} // namespace internal
} // namespace velto

#endif
