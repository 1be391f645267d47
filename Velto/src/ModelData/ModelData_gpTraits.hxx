#ifndef _ModelData_gpTraits_HeaderFile
#define _ModelData_gpTraits_HeaderFile

#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec.hxx>
#include <gp_Vec2d.hxx>

namespace velto {
namespace internal {

//! The kernel's point and vector types of dimension N, for templates that
//! serve both pcurves (2) and space curves (3).
template <int N>
struct ModelData_gpTraits;

template <>
struct ModelData_gpTraits<3>
{
    typedef gp_Pnt PointType;
    typedef gp_Vec VectorType;
};

template <>
struct ModelData_gpTraits<2>
{
    typedef gp_Pnt2d PointType;
    typedef gp_Vec2d VectorType;
};

} // namespace internal
} // namespace velto

#endif
