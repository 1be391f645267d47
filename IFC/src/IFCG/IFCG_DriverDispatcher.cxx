#include <IFCG_DriverDispatcher.hxx>

#include <IFCSchema_IfcArbitraryProfileDefWithVoids.hxx>
#include <IFCSchema_IfcCircleHollowProfileDef.hxx>
#include <IFCSchema_Ifc2DCompositeCurve.hxx>
#include <IFCSchema_IfcBlock.hxx>
#include <IFCSchema_IfcCircle.hxx>
#include <IFCSchema_IfcEllipse.hxx>
#include <IFCSchema_IfcLine.hxx>
#include <IFCSchema_IfcTrimmedCurve.hxx>
#include <IFCSchema_IfcBooleanClippingResult.hxx>
#include <IFCSchema_IfcPlane.hxx>
#include <IFCSchema_IfcPolygonalBoundedHalfSpace.hxx>
#include <IFCSchema_IfcCartesianPoint.hxx>
#include <IFCSchema_IfcRectangularPyramid.hxx>
#include <IFCSchema_IfcRevolvedAreaSolid.hxx>
#include <IFCSchema_IfcRightCircularCone.hxx>
#include <IFCSchema_IfcRightCircularCylinder.hxx>
#include <IFCSchema_IfcClosedShell.hxx>
#include <IFCSchema_IfcExtrudedAreaSolid.hxx>
#include <IFCSchema_IfcFace.hxx>
#include <IFCSchema_IfcFaceBasedSurfaceModel.hxx>
#include <IFCSchema_IfcShellBasedSurfaceModel.hxx>
#include <IFCSchema_IfcFaceOuterBound.hxx>
#include <IFCSchema_IfcFacetedBrep.hxx>
#include <IFCSchema_IfcFacetedBrepWithVoids.hxx>
#include <IFCSchema_IfcMappedItem.hxx>
#include <IFCSchema_IfcOpenShell.hxx>
#include <IFCSchema_IfcPolyLoop.hxx>
#include <IFCSchema_IfcPolyline.hxx>
#include <IFCSchema_IfcRectangleHollowProfileDef.hxx>
#include <IFCSchema_IfcAsymmetricIShapeProfileDef.hxx>
#include <IFCSchema_IfcEllipseProfileDef.hxx>
#include <IFCSchema_IfcLShapeProfileDef.hxx>
#include <IFCSchema_IfcTShapeProfileDef.hxx>
#include <IFCSchema_IfcUShapeProfileDef.hxx>
#include <IFCSchema_IfcCenterLineProfileDef.hxx>
#include <IFCSchema_IfcDerivedProfileDef.hxx>
#include <IFCSchema_IfcEdgeCurve.hxx>
#include <IFCSchema_IfcEdgeLoop.hxx>
#include <IFCSchema_IfcFaceSurface.hxx>
#include <IFCSchema_IfcGeometricSet.hxx>
#include <IFCSchema_IfcOrientedEdge.hxx>
#include <IFCSchema_IfcVertexPoint.hxx>
#include <IFCSchema_IfcSurfaceCurveSweptAreaSolid.hxx>
#include <IFCSchema_IfcSurfaceOfLinearExtrusion.hxx>
#include <IFCSchema_IfcSurfaceOfRevolution.hxx>

#include <typeinfo>

namespace velto {
namespace internal {

void IFCG_DriverDispatcher::operator()()
{
    const Base_HandledObject* anObject = myEntity.get();
    if (!anObject) {
        return;
    }
    // The class of the last entity this thread found to be an IFC one: an
    // entity of that class is one too, without the cast's walk up the class
    // chain (four hundred instructions for a face, a sixth of those of the
    // binding of each face of a faceted shell, on one thread). Entities
    // derive from the handled object along one chain of single
    // inheritance, so the static cast finds the object the dynamic one
    // would.
    thread_local const std::type_info* THE_LAST_IFC_CLASS = nullptr;
    const std::type_info&              aClass = typeid (*anObject);
    const IFCSchema_BaseEntity*        anEntity = nullptr;
    if (&aClass == THE_LAST_IFC_CLASS) {
        anEntity = static_cast<const IFCSchema_BaseEntity*> (anObject);
    } else {
        anEntity = dynamic_cast<const IFCSchema_BaseEntity*> (anObject);
        if (anEntity) {
            THE_LAST_IFC_CLASS = &aClass;
        }
    }
    if (anEntity) {
        anEntity->Accept (*this, true);
    }
}

template <typename D>
bool IFCG_DriverDispatcher::CallDriver (const D& theEntity)
{
    // The visit has found the class: a cast from the handled object would
    // walk the schema's class chain again.
    IFCG_Driver<D>::Paste (boost::intrusive_ptr<D> (const_cast<D*> (&theEntity)), myResult, myContext);
    return false;
}

#define IFCG_DISPATCHER_DEFINE(X, D)                                          \
    bool IFCG_DriverDispatcher::VisitEnter (const IFCSchema_##X& theEntity)   \
    {                                                                         \
        return CallDriver<IFCSchema_##D> (theEntity);                         \
    }
IFCG_DISPATCH_ROWS (IFCG_DISPATCHER_DEFINE)
#undef IFCG_DISPATCHER_DEFINE

} // namespace internal
} // namespace velto
