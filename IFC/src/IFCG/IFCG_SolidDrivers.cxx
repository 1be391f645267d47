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
#include <IFCSchema_IfcProfileDef.hxx>

#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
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

} // namespace internal
} // namespace velto
