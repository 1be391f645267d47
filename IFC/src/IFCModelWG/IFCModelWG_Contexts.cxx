/*
 * Builds the entities that one written model refers to from many places: the geometric context,
 * the mapped items' operator and, when writer parameters are given, the units. Both constructors
 * go through Init, which leaves the units alone.
 */
#include <IFCModelWG_Contexts.hxx>

#include <Base_WriterParameters.hxx>
#include <IFC4Schema_IfcAxis2Placement3D.hxx>
#include <IFC4Schema_IfcCartesianTransformationOperator3D.hxx>
#include <IFC4Schema_IfcGeometricRepresentationContext.hxx>
#include <IFC4Schema_IfcSIUnit.hxx>
#include <IFC4Schema_IfcUnitAssignment.hxx>
#include <IFCModelWG_Helper.hxx>
#include <IFCWGGeom_Helper.hxx>
#include <IFCWG_Helper.hxx>

namespace velto {
namespace internal {

IFCModelWG_Contexts::IFCModelWG_Contexts()
{
    // UnitAssignment stays null here, so users of this constructor must not expect units.
    Init();
}

IFCModelWG_Contexts::IFCModelWG_Contexts (const Base_WriterParametersImpl& theParameters)
{
    Init();
    UnitAssignment = make_intrusive<IFC4Schema_IfcUnitAssignment>();
    // Units are stored as selects, so the entity is wrapped before it is added.
    const auto anAdd = [this] (const P21Schema_EntityPtr& theUnit) {
        IFC4Schema_IfcUnit aUnit;
        aUnit.myEntity = theUnit;
        UnitAssignment->Units.push_back (aUnit);
    };
    anAdd (IFCWG_Helper::CreateLengthUnit (theParameters.myLengthUnit));
    for (const auto& aPair : { std::make_pair (IFC4Schema_IfcUnitEnum_PLANEANGLEUNIT, IFC4Schema_IfcSIUnitName_RADIAN),
                               std::make_pair (IFC4Schema_IfcUnitEnum_SOLIDANGLEUNIT, IFC4Schema_IfcSIUnitName_STERADIAN) }) {
        // No prefix is set, so these are the plain SI units, radian and steradian.
        boost::intrusive_ptr<IFC4Schema_IfcSIUnit> anAngle = make_intrusive<IFC4Schema_IfcSIUnit>();
        anAngle->UnitType = aPair.first;
        anAngle->Name = aPair.second;
        anAdd (anAngle);
    }
}

IFCModelWG_Contexts::~IFCModelWG_Contexts() = default;

void IFCModelWG_Contexts::Init()
{
    // A further call replaces the context and the operator; entities that already point to the old
    // ones keep them.
    RepresentationContext = make_intrusive<IFC4Schema_IfcGeometricRepresentationContext>();
    RepresentationContext->ContextType = IFC4Schema_String ("Model");
    RepresentationContext->CoordinateSpaceDimension = 3;
    RepresentationContext->Precision = 1.0e-7;
    RepresentationContext->WorldCoordinateSystem.myEntity = IFCWGGeom_Helper::DefaultAxis (false);
    TransformationOperator = IFCModelWG_Helper::CreateDefaultCTO();
}

} // namespace internal
} // namespace velto
