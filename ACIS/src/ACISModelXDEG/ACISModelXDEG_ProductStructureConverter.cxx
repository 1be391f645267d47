/*
 * Turns one ACIS root entity into a part of the target model, with its geometry left to a
 * provider. Map creates the part from the entity's name, splits a body's transform into a rigid
 * placement and a scale, and then adds colour and properties. The scale goes into the provider's
 * length coefficient, so placement and geometry together give the body its size and position. The
 * call operator then connects the part that Map returned, so Map has to run first for an entity.
 */
#include <ACISModelXDEG_ProductStructureConverter.hxx>

#include <ACISAttr_AttributeHelper.hxx>
#include <ACISBase_Attrib.hxx>
#include <ACISBase_Model.hxx>
#include <ACISGTopo_TransformDriverHelper.hxx>
#include <ACISModelXDEG_BRepRepresentationProvider.hxx>
#include <ACISTopo_Body.hxx>
#include <ACISTopo_Transform.hxx>
#include <ACISTopo_TransformDef.hxx>

#include <Algo_Transform.hxx>
#include <Base_Logger.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ModelImpl.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_SceneGraphElement.hxx>

#include <cmath>

namespace velto {
namespace internal {

// The target model is held by reference and must outlive this converter; the reader parameters are
// copied, so later changes to the caller's set do not reach Map.
ACISModelXDEG_ProductStructureConverter::ACISModelXDEG_ProductStructureConverter (const std::shared_ptr<ACISBase_Model>& theModel,
                                                                                  ModelData_Model&                       theTarget,
                                                                                  const ACIS_ReaderParameters&           theParameters,
                                                                                  const std::shared_ptr<Base_RWInfo>&    theRWInfo)
    : myModel (theModel), myBuilder (theTarget), myParameters (theParameters), myRWInfo (theRWInfo), myTarget (theTarget)
{}

// Each call creates a new part, even for an entity already mapped; keeping one part per entity is
// up to the caller, which remembers the results.
opencascade::handle<ModelData_ElementTarget> ACISModelXDEG_ProductStructureConverter::Map (const ACISBase_Entity& theEntity)
{
    if (!theEntity.IsKind (STANDARD_TYPE (ACISTopo_TopoEntity))) {
        return opencascade::handle<ModelData_ElementTarget>();
    }
    // The reference count lives in the entity itself, so a handle can be taken from a plain
    // reference. The entity must already be owned by another handle, or releasing this one would
    // delete it.
    const opencascade::handle<ACISBase_Entity> anEntity (const_cast<ACISBase_Entity*> (&theEntity));
    const opencascade::handle<ACISBase_Attrib> aNameAttribute = ACISAttr_AttributeHelper::FindNameAttribute (anEntity);
    Base_UTF16String                           aName;
    // A failed conversion may leave part of a name behind, so the text is reset and the part gets
    // an empty name.
    if (!aNameAttribute.IsNull() && !ACISAttr_AttributeHelper::ConvertNameAttribute (aNameAttribute, aName)) {
        aName = Base_UTF16String();
    }
    const TCollection_ExtendedString             aKernelName = aName.ToExtendedString();
    opencascade::handle<ModelData_ElementTarget> aTarget     = myBuilder.CreatePart (aKernelName);

    const double aLengthUnit = myParameters.Impl()->myLengthCoefficient;
    double       aBodyScale  = 1.0;
    if (const ACISTopo_Body* aBody = dynamic_cast<const ACISTopo_Body*> (&theEntity)) {
        gp_Trsf                       aTrsf;
        const ACISTopo_Transform*     aTransform = aBody->transform.Entity().get();
        const bool                    isPlaced   = aTransform && ACISGTopo_TransformDriverHelper::Paste (*aTransform, aLengthUnit, aTrsf);
        if (aTransform) {
            int aNumber = -1;
            myModel->FindNumber (aBody->transform.Entity(), aNumber);
            if (!isPlaced) {
                VELTO_LOG_WARNING ("The ACIS transform " << aNumber << " of a body makes no placement (a singular matrix, a zero "
                                                         << "scale or a value that is not finite); the body is read untransformed");
            } else if (!aTransform->definition.IsNull() && !Algo_Transform::IsSimilarity (aTransform->definition->matrix)) {
                VELTO_LOG_WARNING ("The ACIS transform " << aNumber << " of a body shears or stretches it; the nearest "
                                                         << "rotation and scale are applied instead");
            }
        }
        if (isPlaced && !Algo_Transform::IsIdentity (aTrsf) && !Algo_Transform::IsInversion (aTrsf)) {
            // The scale leaves the placement and multiplies the lengths instead. With a length
            // unit of 10 and a scale of 2, the placement keeps scale 1 and the provider gets 20.
            // The translation stays as it is, since gp_Trsf adds it after scaling.
            aBodyScale = aTrsf.ScaleFactor();
            aTrsf.SetScaleFactor (1.0);
            myBuilder.SetTransformation (aTarget, aTrsf);
        }
    }
    const opencascade::handle<ACISBase_Attrib> aColorAttribute = ACISAttr_AttributeHelper::FindColorAttribute (anEntity);
    if (!aColorAttribute.IsNull()) {
        ModelData_Color aColor (0.0f, 0.0f, 0.0f, 1.0f);
        // An attribute that gives no colour gives no appearance, rather
        // than a black one.
        if (ACISAttr_AttributeHelper::ConvertColorAttribute (aColorAttribute, aColor)) {
            myBuilder.SetAppearance (aTarget, ModelData_Appearance (aColor));
        }
    }
    ModelData_PropertyTable aTable;
    // Name and colour are handed over along with the table because they have already been used
    // above; the rest become properties.
    ACISAttr_AttributeHelper::ConvertProperties (aTable, anEntity, aNameAttribute, aColorAttribute);
    ModelData_SceneGraphElement anElement = aTarget->Element();
    anElement.AddProperties (aTable);

    const std::shared_ptr<ACISModelXDEG_BRepRepresentationProvider> aProvider =
        std::make_shared<ACISModelXDEG_BRepRepresentationProvider> (myModel, anEntity, aKernelName, myParameters, myRWInfo,
                                                                    myTarget.Impl()->AppearanceRepository());
    // A scale within 1e-7 of 1 counts as none: 1.00000005 leaves the plain length unit, so
    // rounding in the transform does not alter the lengths.
    aProvider->UnitCoef() = std::fabs (aBodyScale - 1.0) > 1e-7 ? aLengthUnit * aBodyScale : aLengthUnit;
    myBuilder.SetProvider (aTarget, std::shared_ptr<ModelData_BRepRepresentation::Provider> (aProvider));
    return aTarget;
}

void ACISModelXDEG_ProductStructureConverter::operator() (const ACISBase_Entity&,
                                                          const opencascade::handle<ModelData_ElementTarget>& theTarget,
                                                          bool                                                theIsNew)
{
    // Map gives null for an entity that is not topological, and such a root adds nothing to the
    // model.
    if (theTarget.IsNull()) {
        return;
    }
    myBuilder.VisitEnter (theTarget, theIsNew);
    myBuilder.VisitLeave();
}

} // namespace internal
} // namespace velto
