// Swept solid drivers: profiles swept into kernel solids, placed at their
// Position.

#include <IFCG_Driver.hxx>

#include <IFCGGeom_Helper.hxx>
#include <IFCGGeom_Profile.hxx>
#include <IFCGTopo_Helper.hxx>

#include <Base_GeneratorV2.hxx>
#include <IFCSchema_IfcAxis2Placement3D.hxx>
#include <IFCSchema_IfcDirection.hxx>
#include <IFCSchema_IfcExtrudedAreaSolid.hxx>
#include <IFCSchema_IfcAxis1Placement.hxx>
#include <IFCSchema_IfcBlock.hxx>
#include <IFCSchema_IfcProfileDef.hxx>
#include <IFCSchema_IfcRectangularPyramid.hxx>
#include <IFCSchema_IfcRevolvedAreaSolid.hxx>
#include <IFCSchema_IfcRightCircularCone.hxx>
#include <IFCSchema_IfcRightCircularCylinder.hxx>

#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepPrimAPI_MakeWedge.hxx>
#include <TopoDS_HShape.hxx>
#include <gp.hxx>
#include <gp_Ax3.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace IFCG_SolidDriversLocal {

//! The converted profile of a swept solid, or null.
opencascade::handle<IFCGGeom_Profile> ConvertProfile (const boost::intrusive_ptr<IFCSchema_IfcProfileDef>& theProfile,
                                                      Base_GDriverContext&                                 theContext)
{
    if (!theProfile) {
        return opencascade::handle<IFCGGeom_Profile>();
    }
    opencascade::handle<Standard_Transient> aResult;
    boost::intrusive_ptr<Base_Binder>       aBinder;
    theContext.Generator()->Impl().Paste (boost::intrusive_ptr<Base_HandledObject> (theProfile.get()), aResult, aBinder,
                                          theContext, true);
    return opencascade::handle<IFCGGeom_Profile>::DownCast (aResult);
}

//! theShape moved from the solid's own system to its Position; the
//! standard system without one.
TopoDS_Shape Place (const TopoDS_Shape& theShape, const boost::intrusive_ptr<IFCSchema_IfcAxis2Placement3D>& thePosition,
                    const Base_GeneratorV2& theGenerator, const Base_HandledObject* theEntity)
{
    gp_Ax2 aPlacement;
    if (thePosition) {
        aPlacement = IFCGGeom_Helper::Convert3DPlacement (*thePosition, theGenerator.UnitCoef(),
                                                          IFCGGeom_Reporter (&theGenerator, theEntity));
    }
    if (aPlacement.Location().XYZ().IsEqual (gp::Origin().XYZ(), 0.) && aPlacement.Direction().XYZ().IsEqual (gp::DZ().XYZ(), 0.)
        && aPlacement.XDirection().XYZ().IsEqual (gp::DX().XYZ(), 0.)) {
        // A location of the identity would still be one more level to compose.
        return theShape;
    }
    gp_Trsf aTrsf;
    aTrsf.SetTransformation (gp_Ax3 (aPlacement), gp::XOY());
    return BRepBuilderAPI_Transform (theShape, aTrsf, false).Shape();
}

//! The frame of a primitive: its Position, the standard frame without one.
gp_Ax2 PrimitiveFrame (const IFCSchema_IfcCsgPrimitive3D& thePrimitive, const Base_GeneratorV2& theGenerator)
{
    return thePrimitive.Position
             ? IFCGGeom_Helper::Convert3DPlacement (*thePrimitive.Position, theGenerator.UnitCoef(),
                                                    IFCGGeom_Reporter (&theGenerator, &thePrimitive))
             : gp_Ax2();
}

//! False, with a Fail on the entity, when a size is not finite: the kernel
//! builders must not see one.
bool CheckFinite (const Base_GeneratorV2& theGenerator, const Base_HandledObject* theEntity, std::initializer_list<double> theValues)
{
    for (double aValue : theValues) {
        if (!std::isfinite (aValue)) {
            theGenerator.AddFail (boost::intrusive_ptr<Base_HandledObject> (const_cast<Base_HandledObject*> (theEntity)),
                                  "Solid has a non-finite dimension");
            return false;
        }
    }
    return true;
}

} // namespace IFCG_SolidDriversLocal

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcExtrudedAreaSolid>::Paste (const boost::intrusive_ptr<IFCSchema_IfcExtrudedAreaSolid>& theEntity,
                                                         opencascade::handle<Standard_Transient>& theResult,
                                                         Base_GDriverContext&                     theContext)
{
    Base_GeneratorV2& aGenerator = *theContext.Generator();
    const opencascade::handle<IFCGGeom_Profile> aProfile =
        IFCG_SolidDriversLocal::ConvertProfile (theEntity->SweptArea, theContext);
    if (aProfile.IsNull()) {
        aGenerator.AddFail (theEntity, "Failed to convert profile for extruded area solid");
        return;
    }
    const double aDepth = theEntity->Depth * aGenerator.UnitCoef();
    if (!std::isfinite (aDepth)) {
        aGenerator.AddFail (theEntity, "Extruded area solid has a non-finite depth");
        return;
    }
    const TopoDS_Face aFace = IFCGTopo_Helper::MakeSweepFaceFromProfile (*aProfile);
    if (aFace.IsNull()) {
        aGenerator.AddFail (theEntity, "Profile has no curves");
        return;
    }
    const IFCGGeom_Reporter aReporter (&aGenerator, theEntity.get());
    const gp_Dir aDirection = theEntity->ExtrudedDirection
                            ? IFCGGeom_Helper::Convert3DDirection (*theEntity->ExtrudedDirection, gp::DZ(), aReporter)
                            : gp::DZ();
    BRepPrimAPI_MakePrism aPrism (aFace, gp_Vec (aDirection) * aDepth, false, true);
    if (!aPrism.IsDone()) {
        aGenerator.AddFail (theEntity, "Failed to construct the extruded area solid");
        return;
    }
    theResult = new TopoDS_HShape (
        IFCG_SolidDriversLocal::Place (aPrism.Shape(), theEntity->Position, aGenerator, theEntity.get()));
}

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcRevolvedAreaSolid>::Paste (const boost::intrusive_ptr<IFCSchema_IfcRevolvedAreaSolid>& theEntity,
                                                         opencascade::handle<Standard_Transient>& theResult,
                                                         Base_GDriverContext&                     theContext)
{
    Base_GeneratorV2& aGenerator = *theContext.Generator();
    const opencascade::handle<IFCGGeom_Profile> aProfile =
        IFCG_SolidDriversLocal::ConvertProfile (theEntity->SweptArea, theContext);
    if (aProfile.IsNull()) {
        aGenerator.AddFail (theEntity, "Failed to convert the profile for revolved area solid");
        return;
    }
    const double anAngle = theEntity->Angle * aGenerator.AngleCoef();
    if (!IFCG_SolidDriversLocal::CheckFinite (aGenerator, theEntity.get(), {anAngle})) {
        return;
    }
    const TopoDS_Face aFace = IFCGTopo_Helper::MakeSweepFaceFromProfile (*aProfile);
    if (aFace.IsNull()) {
        aGenerator.AddFail (theEntity, "Profile has no curves");
        return;
    }
    const IFCGGeom_Reporter aReporter (&aGenerator, theEntity.get());
    const gp_Ax1 anAxis = theEntity->Axis ? IFCGGeom_Helper::ConvertAxis1Placement (*theEntity->Axis, aGenerator.UnitCoef(), aReporter)
                                          : gp_Ax1 (gp::Origin(), gp::DZ());
    BRepPrimAPI_MakeRevol aRevolution (aFace, anAxis, anAngle, false);
    if (!aRevolution.IsDone()) {
        aGenerator.AddFail (theEntity, "Failed to construct the revolved area solid");
        return;
    }
    theResult = new TopoDS_HShape (
        IFCG_SolidDriversLocal::Place (aRevolution.Shape(), theEntity->Position, aGenerator, theEntity.get()));
}

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcBlock>::Paste (const boost::intrusive_ptr<IFCSchema_IfcBlock>& theEntity,
                                             opencascade::handle<Standard_Transient>&      theResult,
                                             Base_GDriverContext&                          theContext)
{
    const Base_GeneratorV2& aGenerator = *theContext.Generator();
    const double c = aGenerator.UnitCoef();
    const double dx = theEntity->XLength * c, dy = theEntity->YLength * c, dz = theEntity->ZLength * c;
    if (!IFCG_SolidDriversLocal::CheckFinite (aGenerator, theEntity.get(), {dx, dy, dz})) {
        return;
    }
    BRepPrimAPI_MakeBox aBox (IFCG_SolidDriversLocal::PrimitiveFrame (*theEntity, aGenerator), dx, dy, dz);
    theResult = new TopoDS_HShape (aBox.Shape());
}

template <>
void IFCG_Driver<IFCSchema_IfcRectangularPyramid>::Paste (const boost::intrusive_ptr<IFCSchema_IfcRectangularPyramid>& theEntity,
                                                          opencascade::handle<Standard_Transient>& theResult,
                                                          Base_GDriverContext&                     theContext)
{
    const Base_GeneratorV2& aGenerator = *theContext.Generator();
    const double c = aGenerator.UnitCoef();
    const double x = theEntity->XLength * c, y = theEntity->YLength * c, h = theEntity->Height * c;
    if (!IFCG_SolidDriversLocal::CheckFinite (aGenerator, theEntity.get(), {x, y, h})) {
        return;
    }
    // The kernel's wedge rises along its own Y axis.
    const gp_Ax2 aFrame = IFCG_SolidDriversLocal::PrimitiveFrame (*theEntity, aGenerator);
    const gp_Ax2 aWedgeFrame (aFrame.Location(), aFrame.XDirection(), aFrame.YDirection());
    BRepPrimAPI_MakeWedge aWedge (aWedgeFrame, y, h, x, 0.5 * y, 0.5 * x, 0.5 * y, 0.5 * x);
    theResult = new TopoDS_HShape (aWedge.Shape());
}

template <>
void IFCG_Driver<IFCSchema_IfcRightCircularCone>::Paste (const boost::intrusive_ptr<IFCSchema_IfcRightCircularCone>& theEntity,
                                                         opencascade::handle<Standard_Transient>& theResult,
                                                         Base_GDriverContext&                     theContext)
{
    const Base_GeneratorV2& aGenerator = *theContext.Generator();
    const double c = aGenerator.UnitCoef();
    const double r = theEntity->BottomRadius * c, h = theEntity->Height * c;
    if (!IFCG_SolidDriversLocal::CheckFinite (aGenerator, theEntity.get(), {r, h})) {
        return;
    }
    BRepPrimAPI_MakeCone aCone (IFCG_SolidDriversLocal::PrimitiveFrame (*theEntity, aGenerator), r, 0., h);
    theResult = new TopoDS_HShape (aCone.Shape());
}

template <>
void IFCG_Driver<IFCSchema_IfcRightCircularCylinder>::Paste (
    const boost::intrusive_ptr<IFCSchema_IfcRightCircularCylinder>& theEntity,
    opencascade::handle<Standard_Transient>&                       theResult,
    Base_GDriverContext&                                           theContext)
{
    const Base_GeneratorV2& aGenerator = *theContext.Generator();
    const double c = aGenerator.UnitCoef();
    const double r = theEntity->Radius * c, h = theEntity->Height * c;
    if (!IFCG_SolidDriversLocal::CheckFinite (aGenerator, theEntity.get(), {r, h})) {
        return;
    }
    BRepPrimAPI_MakeCylinder aCylinder (IFCG_SolidDriversLocal::PrimitiveFrame (*theEntity, aGenerator), r, h);
    theResult = new TopoDS_HShape (aCylinder.Shape());
}

} // namespace internal
} // namespace velto
