#ifndef _BaseGGeom_CurveTraits_HeaderFile
#define _BaseGGeom_CurveTraits_HeaderFile

#include <BaseGGeom_Curve.hxx>
#include <BaseGGeom_PCurve.hxx>

namespace velto {
namespace internal {

//! The curve wrapper type of a curve dimension, for code written once for
//! 3D curves and 2D curves.
template <int Dim>
struct BaseGGeom_CurveTraits;

template <>
struct BaseGGeom_CurveTraits<3>
{
    typedef BaseGGeom_Curve WrapperType;
    static const opencascade::handle<Standard_Type>& DynamicType() { return STANDARD_TYPE (BaseGGeom_Curve); }
};

template <>
struct BaseGGeom_CurveTraits<2>
{
    typedef BaseGGeom_PCurve WrapperType;
    static const opencascade::handle<Standard_Type>& DynamicType() { return STANDARD_TYPE (BaseGGeom_PCurve); }
};

}
}

#endif
