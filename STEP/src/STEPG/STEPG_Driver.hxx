#ifndef _STEPG_Driver_HeaderFile
#define _STEPG_Driver_HeaderFile

#include <Base_GDriverContext.hxx>

#include <Standard_Handle.hxx>
#include <Standard_Transient.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

namespace velto {
namespace internal {

//! The STEP classes that have a geometry driver. Every other class reaches
//! one of them through its supertypes, or converts to nothing.
#define STEPG_DRIVER_CLASSES(M)                                                                          \
    M (VertexPoint) M (EdgeCurve) M (OrientedEdge) M (Path) M (CompositeCurve) M (CompositeCurveSegment) \
    M (ConnectedEdgeSet) M (EdgeBasedWireframeModel) M (GeometricSet)                                    \
    M (CartesianPoint) M (Line) M (Circle) M (Ellipse) M (Hyperbola) M (Parabola)                        \
    M (BSplineCurve)                                                                                     \
    M (TrimmedCurve) M (OffsetCurve3d) M (OffsetCurve2d) M (SurfaceCurve) M (Pcurve) M (Polyline)         \
    M (CombinedCurve)                                                                                    \
    M (Plane) M (CylindricalSurface) M (ConicalSurface) M (SphericalSurface) M (ToroidalSurface)          \
    M (BSplineSurface) M (SurfaceOfLinearExtrusion) M (SurfaceOfRevolution) M (OffsetSurface)             \
    M (RectangularTrimmedSurface)                                                                        \
    M (FaceSurface) M (FaceBound) M (OrientedFace) M (CurveBoundedSurface)                               \
    M (ConnectedFaceSet) M (OrientedClosedShell) M (ManifoldSolidBrep) M (BrepWithVoids)                 \
    M (ShellBasedSurfaceModel) M (FaceBasedSurfaceModel)

#define STEPG_DRIVER_FORWARD(X) class STEPSchema_##X;
STEPG_DRIVER_CLASSES (STEPG_DRIVER_FORWARD)
#undef STEPG_DRIVER_FORWARD

//! Converts one STEP entity of class X into its kernel result: a point,
//! a curve or surface wrapper, or a shape holder. A driver that cannot
//! convert leaves theResult empty and reports why on its entity.
template <typename X>
class STEPG_Driver
{
public:
    static void Paste (const boost::intrusive_ptr<X>&           theEntity,
                       opencascade::handle<Standard_Transient>& theResult,
                       Base_GDriverContext&                     theContext);
};

#define STEPG_DRIVER_DECLARE(X)                                                             \
    template <>                                                                             \
    VELTO_EXPORT void STEPG_Driver<STEPSchema_##X>::Paste (const boost::intrusive_ptr<STEPSchema_##X>&, \
                                                           opencascade::handle<Standard_Transient>&,    \
                                                           Base_GDriverContext&);
STEPG_DRIVER_CLASSES (STEPG_DRIVER_DECLARE)
#undef STEPG_DRIVER_DECLARE

} // namespace internal
} // namespace velto

#endif
