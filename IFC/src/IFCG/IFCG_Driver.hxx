/*
 * Declares one static conversion entry point per IFC class through a single template, and holds
 * the two lists that tie entity classes to those entry points. The first list is expanded twice
 * here, once to name the schema classes and once to declare a specialization of the template for
 * each. The second list is not expanded here; it pairs an entity class with the class whose
 * specialization handles it, and each class in its right column also stands in the first list.
 * Control comes from IFCG_DriverApplier, which hands an entity to the dispatcher with an empty
 * result handle and the shared context. Nested conversions count against the applier's per-thread
 * depth limit.
 */
#ifndef _IFCG_Driver_HeaderFile
#define _IFCG_Driver_HeaderFile

#include <Base_GDriverContext.hxx>

#include <Standard_Handle.hxx>
#include <Standard_Transient.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

namespace velto {
namespace internal {

//! The IFC2x3 classes that have a geometry driver.
#define IFCG_DRIVER_CLASSES(M)                                                        \
    M (IfcCartesianPoint) M (IfcPolyline) M (IfcLine) M (IfcCircle) M (IfcEllipse)    \
    M (IfcTrimmedCurve) M (IfcCompositeCurve)                                         \
    M (IfcPolyLoop) M (IfcFaceBound) M (IfcFace) M (IfcConnectedFaceSet) M (IfcManifoldSolidBrep) M (IfcFacetedBrepWithVoids) \
    M (IfcVertexPoint) M (IfcEdgeCurve) M (IfcOrientedEdge) M (IfcEdgeLoop) M (IfcFaceSurface) M (IfcGeometricSet) \
    M (IfcFaceBasedSurfaceModel) M (IfcShellBasedSurfaceModel)                        \
    M (IfcCircleProfileDef) M (IfcRectangleProfileDef) M (IfcArbitraryClosedProfileDef) \
    M (IfcEllipseProfileDef) M (IfcIShapeProfileDef) M (IfcLShapeProfileDef) M (IfcTShapeProfileDef) \
    M (IfcUShapeProfileDef) M (IfcArbitraryOpenProfileDef) M (IfcCenterLineProfileDef) M (IfcDerivedProfileDef) \
    M (IfcExtrudedAreaSolid) M (IfcRevolvedAreaSolid) M (IfcMappedItem)                   \
    M (IfcSurfaceOfLinearExtrusion) M (IfcSurfaceOfRevolution) M (IfcSurfaceCurveSweptAreaSolid) \
    M (IfcBlock) M (IfcRectangularPyramid) M (IfcRightCircularCone) M (IfcRightCircularCylinder)       \
    M (IfcPlane) M (IfcBooleanResult) M (IfcHalfSpaceSolid) M (IfcPolygonalBoundedHalfSpace)

//! The entity classes dispatched, each with the class whose driver serves it:
//! a subtype listed here is converted by its supertype's driver; a subtype
//! not listed converts to nothing.
#define IFCG_DISPATCH_ROWS(M)                                             \
    M (IfcCartesianPoint, IfcCartesianPoint)                              \
    M (IfcPolyline, IfcPolyline)                                          \
    M (IfcLine, IfcLine)                                                  \
    M (IfcCircle, IfcCircle)                                              \
    M (IfcEllipse, IfcEllipse)                                            \
    M (IfcTrimmedCurve, IfcTrimmedCurve)                                  \
    M (IfcCompositeCurve, IfcCompositeCurve)                              \
    M (Ifc2DCompositeCurve, IfcCompositeCurve)                            \
    M (IfcPolyLoop, IfcPolyLoop)                                          \
    M (IfcVertexPoint, IfcVertexPoint)                                    \
    M (IfcEdgeCurve, IfcEdgeCurve)                                        \
    M (IfcOrientedEdge, IfcOrientedEdge)                                  \
    M (IfcEdgeLoop, IfcEdgeLoop)                                          \
    M (IfcFaceSurface, IfcFaceSurface)                                    \
    M (IfcGeometricSet, IfcGeometricSet)                                  \
    M (IfcFaceBound, IfcFaceBound)                                        \
    M (IfcFaceOuterBound, IfcFaceBound)                                   \
    M (IfcFace, IfcFace)                                                  \
    M (IfcConnectedFaceSet, IfcConnectedFaceSet)                          \
    M (IfcClosedShell, IfcConnectedFaceSet)                               \
    M (IfcOpenShell, IfcConnectedFaceSet)                                 \
    M (IfcFacetedBrep, IfcManifoldSolidBrep)                              \
    M (IfcFacetedBrepWithVoids, IfcFacetedBrepWithVoids)                  \
    M (IfcFaceBasedSurfaceModel, IfcFaceBasedSurfaceModel)                \
    M (IfcShellBasedSurfaceModel, IfcShellBasedSurfaceModel)              \
    M (IfcCircleProfileDef, IfcCircleProfileDef)                          \
    M (IfcCircleHollowProfileDef, IfcCircleProfileDef)                    \
    M (IfcRectangleProfileDef, IfcRectangleProfileDef)                    \
    M (IfcRectangleHollowProfileDef, IfcRectangleProfileDef)              \
    M (IfcArbitraryClosedProfileDef, IfcArbitraryClosedProfileDef)        \
    M (IfcArbitraryProfileDefWithVoids, IfcArbitraryClosedProfileDef)     \
    M (IfcEllipseProfileDef, IfcEllipseProfileDef)                        \
    M (IfcIShapeProfileDef, IfcIShapeProfileDef)                          \
    M (IfcAsymmetricIShapeProfileDef, IfcIShapeProfileDef)                \
    M (IfcLShapeProfileDef, IfcLShapeProfileDef)                          \
    M (IfcTShapeProfileDef, IfcTShapeProfileDef)                          \
    M (IfcUShapeProfileDef, IfcUShapeProfileDef)                          \
    M (IfcArbitraryOpenProfileDef, IfcArbitraryOpenProfileDef)            \
    M (IfcCenterLineProfileDef, IfcCenterLineProfileDef)                  \
    M (IfcDerivedProfileDef, IfcDerivedProfileDef)                        \
    M (IfcExtrudedAreaSolid, IfcExtrudedAreaSolid)                        \
    M (IfcRevolvedAreaSolid, IfcRevolvedAreaSolid)                        \
    M (IfcSurfaceCurveSweptAreaSolid, IfcSurfaceCurveSweptAreaSolid)      \
    M (IfcSurfaceOfLinearExtrusion, IfcSurfaceOfLinearExtrusion)          \
    M (IfcSurfaceOfRevolution, IfcSurfaceOfRevolution)                    \
    M (IfcBlock, IfcBlock)                                                \
    M (IfcRectangularPyramid, IfcRectangularPyramid)                      \
    M (IfcRightCircularCone, IfcRightCircularCone)                        \
    M (IfcRightCircularCylinder, IfcRightCircularCylinder)                \
    M (IfcPlane, IfcPlane)                                                \
    M (IfcBooleanResult, IfcBooleanResult)                                \
    M (IfcBooleanClippingResult, IfcBooleanResult)                        \
    M (IfcHalfSpaceSolid, IfcHalfSpaceSolid)                              \
    M (IfcPolygonalBoundedHalfSpace, IfcPolygonalBoundedHalfSpace)        \
    M (IfcMappedItem, IfcMappedItem)

// The list passes bare names, so the schema prefix is pasted on here: IfcLine becomes "class
// IFCSchema_IfcLine;". The semicolon belongs to the macro because the list puts only spaces
// between its entries.
#define IFCG_DRIVER_FORWARD(X) class IFCSchema_##X;
// Incomplete types are enough below, since Paste takes its pointer by reference and nothing here
// copies, destroys or dereferences one. Code that does so needs the full schema class. The
// expansion stays inside velto::internal so that these names match the ones used by the
// specializations.
IFCG_DRIVER_CLASSES (IFCG_DRIVER_FORWARD)
#undef IFCG_DRIVER_FORWARD

//! Converts one IFC entity of class X into its kernel result: a curve or
//! surface wrapper, an array of curves, a profile or a shape holder. A driver
//! that cannot convert leaves theResult empty and reports why on its entity.
template <typename X>
class IFCG_Driver
{
public:
    // A subtype reaches its driver as a pointer to the supertype: by the dispatch rows an
    // IfcCircleHollowProfileDef is served with X as IfcCircleProfileDef, so whatever the subtype
    // adds is visible only after a cast. There is no instance to hold state, so whatever must
    // outlast one call goes through theContext. Calling Paste directly bypasses the nesting and
    // placement checks that IFCG_DriverApplier makes before it dispatches.
    static void Paste (const boost::intrusive_ptr<X>&           theEntity,
                       opencascade::handle<Standard_Transient>& theResult,
                       Base_GDriverContext&                     theContext);
};

// For IfcCircle this declares IFCG_Driver<IFCSchema_IfcCircle>::Paste as an explicit
// specialization. The declaration has to be seen before any use that would instantiate the generic
// member, as C++ requires. It is not inline, so each specialization needs exactly one definition
// in the program.
#define IFCG_DRIVER_DECLARE(X)                                                                              \
    template <>                                                                                             \
    VELTO_EXPORT void IFCG_Driver<IFCSchema_##X>::Paste (const boost::intrusive_ptr<IFCSchema_##X>&,        \
                                                         opencascade::handle<Standard_Transient>&,          \
                                                         Base_GDriverContext&);
// A new kind of entity with its own driver needs an entry in IFCG_DRIVER_CLASSES, a dispatch row
// and a definition of Paste. A subtype that shares a driver needs only a row: IfcConnectedFaceSet,
// IfcClosedShell and IfcOpenShell take three rows but a single declaration here. A forgotten row
// raises no error at this point, because the rows are not expanded here.
IFCG_DRIVER_CLASSES (IFCG_DRIVER_DECLARE)
#undef IFCG_DRIVER_DECLARE

} // namespace internal
} // namespace velto

#endif
