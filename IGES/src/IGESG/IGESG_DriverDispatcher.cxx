/*
 * Turns a source entity into its result by double dispatch: the entity's Accept selects the
 * VisitEnter overload of its class, and that overload hands over to the IGESG_Driver of the same
 * class. The driver writes through myResult, a reference to the caller's handle, so a filled
 * handle is the only sign of success. Failures go to the context's generator when there is one.
 */
#include <IGESG_DriverDispatcher.hxx>

#include <IGESSchema_CircularArc.hxx>
#include <IGESSchema_CompositeCurve.hxx>
#include <IGESSchema_ConicArc.hxx>
#include <IGESSchema_CopiousData.hxx>
#include <IGESSchema_Plane.hxx>
#include <IGESSchema_Line.hxx>
#include <IGESSchema_SplineCurve.hxx>
#include <IGESSchema_SplineSurface.hxx>
#include <IGESSchema_Point.hxx>
#include <IGESSchema_RuledSurface.hxx>
#include <IGESSchema_SurfaceOfRevolution.hxx>
#include <IGESSchema_TabulatedCylinder.hxx>
#include <IGESSchema_BSplineCurve.hxx>
#include <IGESSchema_BSplineSurface.hxx>
#include <IGESSchema_OffsetCurve.hxx>
#include <IGESSchema_OffsetSurface.hxx>
#include <IGESSchema_Boundary.hxx>
#include <IGESSchema_CurveOnSurface.hxx>
#include <IGESSchema_BoundedSurface.hxx>
#include <IGESSchema_TrimmedSurface.hxx>
#include <IGESSchema_ManifoldSolid.hxx>
#include <IGESSchema_PlaneSurface.hxx>
#include <IGESSchema_CylindricalSurface.hxx>
#include <IGESSchema_ConicalSurface.hxx>
#include <IGESSchema_SphericalSurface.hxx>
#include <IGESSchema_ToroidalSurface.hxx>
#include <IGESSchema_VertexList.hxx>
#include <IGESSchema_EdgeList.hxx>
#include <IGESSchema_Loop.hxx>
#include <IGESSchema_Face.hxx>
#include <IGESSchema_Shell.hxx>

#include <Base_GeneratorV2.hxx>

namespace velto {
namespace internal {

void IGESG_DriverDispatcher::operator()()
{
    if (IGESSchema_BaseEntity* anEntity = dynamic_cast<IGESSchema_BaseEntity*> (myEntity.get())) {
        anEntity->Accept (*this, false);
    }
    // The handle has to come in null for this test to notice a failed conversion. A driver that
    // reports its own reason gets this message as well.
    if (myResult.IsNull() && myContext.Generator()) {
        myContext.Generator()->AddFail (myEntity, "Null Target");
    }
}

template <typename X>
bool IGESG_DriverDispatcher::CallDriver (X& theEntity)
{
    // Only the source itself is converted. Another entity of the same class has a different
    // address and is reported instead.
    if (static_cast<const void*> (&theEntity) == static_cast<const void*> (dynamic_cast<X*> (myEntity.get()))) {
        // A counted pointer can be made from a plain reference because the count lives in the
        // entity, which myEntity keeps alive meanwhile.
        IGESG_Driver<X>::Paste (boost::intrusive_ptr<X> (&theEntity), myResult, myContext);
    } else if (myContext.Generator()) {
        myContext.Generator()->AddFail (myEntity, "Incorrect source type");
    }
    return false;
}

#define IGESG_DISPATCHER_DEFINE(X)                                        \
    bool IGESG_DriverDispatcher::VisitEnter (IGESSchema_##X& theEntity) \
    {                                                                     \
        return CallDriver (theEntity);                                    \
    }
IGESG_DRIVER_CLASSES (IGESG_DISPATCHER_DEFINE)
#undef IGESG_DISPATCHER_DEFINE

} // namespace internal
} // namespace velto
