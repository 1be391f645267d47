#ifndef _BaseGGeom_CurveResTraits_HeaderFile
#define _BaseGGeom_CurveResTraits_HeaderFile

#include <BaseGGeom_Curve.hxx>
#include <BaseGGeom_PCurve.hxx>

#include <Adaptor3d_Curve.hxx>

namespace velto {
namespace internal {

//! Views a curve wrapper W as a kernel 3D curve adaptor.
template <typename W>
struct BaseGGeom_CurveResTraits;

template <>
struct VELTO_EXPORT BaseGGeom_CurveResTraits<BaseGGeom_Curve>
{
    //! An adaptor over the wrapped curve between its first and last
    //! parameters; null when the wrapper or its curve is null.
    static opencascade::handle<Adaptor3d_Curve> CreateAdaptor (const opencascade::handle<BaseGGeom_Curve>& theCurve);
};

template <>
struct VELTO_EXPORT BaseGGeom_CurveResTraits<BaseGGeom_PCurve>
{
    //! The 2D curve on its surface (bounded by the surface's bounds) as a 3D
    //! curve; null when the wrapper, its surface or its curve is null.
    static opencascade::handle<Adaptor3d_Curve> CreateAdaptor (const opencascade::handle<BaseGGeom_PCurve>& thePCurve);
};

}
}

#endif
