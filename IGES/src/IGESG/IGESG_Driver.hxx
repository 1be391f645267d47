#ifndef _IGESG_Driver_HeaderFile
#define _IGESG_Driver_HeaderFile

#include <Base_GDriverContext.hxx>

#include <Standard_Handle.hxx>
#include <Standard_Transient.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

namespace velto {
namespace internal {

//! The IGES classes that have a conversion driver.
#define IGESG_DRIVER_CLASSES(M)                                                                                \
    M (CircularArc) M (CompositeCurve) M (ConicArc) M (CopiousData) M (Plane) M (Line) M (SplineCurve)         \
    M (SplineSurface) M (Point) M (RuledSurface) M (SurfaceOfRevolution) M (TabulatedCylinder) M (BSplineCurve) \
    M (BSplineSurface) M (OffsetCurve) M (OffsetSurface) M (Boundary) M (CurveOnSurface) M (BoundedSurface)     \
    M (TrimmedSurface) M (ManifoldSolid) M (PlaneSurface) M (CylindricalSurface) M (ConicalSurface)             \
    M (SphericalSurface) M (ToroidalSurface) M (VertexList) M (EdgeList) M (Loop) M (Face) M (Shell)

#define IGESG_DRIVER_FORWARD(X) class IGESSchema_##X;
IGESG_DRIVER_CLASSES (IGESG_DRIVER_FORWARD)
#undef IGESG_DRIVER_FORWARD

//! Converts one IGES entity of class X into what the context's TargetKind
//! asks for: a shape holder, a curve or surface wrapper, a 2D curve wrapper
//! or a curve array. A driver that cannot convert leaves theResult empty and
//! reports why on its entity.
template <typename X>
class IGESG_Driver
{
public:
    static void Paste (const boost::intrusive_ptr<X>&           theEntity,
                       opencascade::handle<Standard_Transient>& theResult,
                       Base_GDriverContext&                     theContext);
};

#define IGESG_DRIVER_DECLARE(X)                                                                     \
    template <>                                                                                     \
    VELTO_EXPORT void IGESG_Driver<IGESSchema_##X>::Paste (const boost::intrusive_ptr<IGESSchema_##X>&, \
                                                           opencascade::handle<Standard_Transient>&,    \
                                                           Base_GDriverContext&);
IGESG_DRIVER_CLASSES (IGESG_DRIVER_DECLARE)
#undef IGESG_DRIVER_DECLARE

} // namespace internal
} // namespace velto

#endif
