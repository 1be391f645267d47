#include <STEPG_DriverDispatcher.hxx>

#include <STEPSchema_VertexPoint.hxx>
#include <STEPSchema_EdgeCurve.hxx>
#include <STEPSchema_OrientedEdge.hxx>
#include <STEPSchema_Path.hxx>
#include <STEPSchema_CompositeCurve.hxx>
#include <STEPSchema_CompositeCurveSegment.hxx>
#include <STEPSchema_ConnectedEdgeSet.hxx>
#include <STEPSchema_EdgeBasedWireframeModel.hxx>
#include <STEPSchema_GeometricSet.hxx>
#include <STEPSchema_CartesianPoint.hxx>
#include <STEPSchema_Line.hxx>
#include <STEPSchema_Circle.hxx>
#include <STEPSchema_Ellipse.hxx>
#include <STEPSchema_Hyperbola.hxx>
#include <STEPSchema_Parabola.hxx>
#include <STEPSchema_BSplineCurve.hxx>
#include <STEPSchema_TrimmedCurve.hxx>
#include <STEPSchema_OffsetCurve3d.hxx>
#include <STEPSchema_OffsetCurve2d.hxx>
#include <STEPSchema_SurfaceCurve.hxx>
#include <STEPSchema_Pcurve.hxx>
#include <STEPSchema_Polyline.hxx>
#include <STEPSchema_CombinedCurve.hxx>
#include <STEPSchema_Plane.hxx>
#include <STEPSchema_CylindricalSurface.hxx>
#include <STEPSchema_ConicalSurface.hxx>
#include <STEPSchema_SphericalSurface.hxx>
#include <STEPSchema_ToroidalSurface.hxx>
#include <STEPSchema_BSplineSurface.hxx>
#include <STEPSchema_SurfaceOfLinearExtrusion.hxx>
#include <STEPSchema_SurfaceOfRevolution.hxx>
#include <STEPSchema_OffsetSurface.hxx>
#include <STEPSchema_RectangularTrimmedSurface.hxx>
#include <STEPSchema_FaceSurface.hxx>
#include <STEPSchema_FaceBound.hxx>
#include <STEPSchema_OrientedFace.hxx>
#include <STEPSchema_CurveBoundedSurface.hxx>
#include <STEPSchema_ConnectedFaceSet.hxx>
#include <STEPSchema_OrientedClosedShell.hxx>
#include <STEPSchema_ManifoldSolidBrep.hxx>
#include <STEPSchema_BrepWithVoids.hxx>
#include <STEPSchema_ShellBasedSurfaceModel.hxx>
#include <STEPSchema_FaceBasedSurfaceModel.hxx>

namespace velto {
namespace internal {

void STEPG_DriverDispatcher::operator()()
{
    const STEPSchema_BaseEntity* anEntity = dynamic_cast<const STEPSchema_BaseEntity*> (myEntity.get());
    if (anEntity) {
        SetEntity (anEntity);
        anEntity->Accept (*this, true);
    }
}

template <typename X>
bool STEPG_DriverDispatcher::CallDriver()
{
    // Only the bound entity itself is converted: the walk may meet an entity
    // of class X among those the bound entity references.
    X* anEntity = dynamic_cast<X*> (myEntity.get());
    if (anEntity && myResult.IsNull()) {
        STEPG_Driver<X>::Paste (boost::intrusive_ptr<X> (anEntity), myResult, myContext);
    }
    return false;
}

#define STEPG_DISPATCHER_DEFINE(X)                                                   \
    bool STEPG_DriverDispatcher::VisitEnter (const STEPSchema_##X& theEntity)        \
    {                                                                                \
        if (static_cast<const void*> (dynamic_cast<const STEPSchema_##X*> (myEntity.get())) \
            != static_cast<const void*> (&theEntity)) {                              \
            return false;                                                            \
        }                                                                            \
        return CallDriver<STEPSchema_##X>();                                         \
    }
STEPG_DRIVER_CLASSES (STEPG_DISPATCHER_DEFINE)
#undef STEPG_DISPATCHER_DEFINE

} // namespace internal
} // namespace velto
