/*
 * Builds the scene graph of a read model. For a node met the first time the walk calls Map, which
 * creates the element under the node's name and adds its other attributes as properties;
 * VisitEnter and VisitLeave then bracket the walk of its children, and the builder connects the
 * elements there. A body gets a provider that converts its B-rep later, while an instance gets its
 * placement at once.
 */
#include <ParaModelXDEG_ProductStructureConverter.hxx>

#include <ParaBase_AttributeHelper.hxx>
#include <ParaBase_Model.hxx>
#include <ParaGGeom_TRANSFORMDriverHelper.hxx>
#include <ParaModelXDEG_BRepRepresentationProvider.hxx>
#include <ParaSchema_ASSEMBLY.hxx>
#include <ParaSchema_ATTRIBUTE.hxx>
#include <ParaSchema_BODY.hxx>
#include <ParaSchema_INSTANCE.hxx>
#include <ParaSchema_TRANSFORM.hxx>

#include <Base_Logger.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ModelImpl.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_SceneGraphElement.hxx>

#include <TCollection_HAsciiString.hxx>
#include <gp_Trsf.hxx>

namespace velto {
namespace internal {

// Keeps theTarget besides handing it to the builder, since MapPart takes the appearance repository
// for its providers from it.
ParaModelXDEG_ProductStructureConverter::ParaModelXDEG_ProductStructureConverter (
    const std::shared_ptr<ParaBase_Model>& theModel,
    const ModelData_Model&                 theTarget,
    const Para_ReaderParameters&           theParameters,
    const std::shared_ptr<Base_RWInfo>&    theRWInfo)
    : myModel (theModel), myBuilder (theTarget), myParameters (theParameters), myRWInfo (theRWInfo), myTarget (theTarget)
{}

TCollection_ExtendedString ParaModelXDEG_ProductStructureConverter::EntityName (const ParaBase_Entity& theNode)
{
    // The handle counts references, so theNode must already be held by another handle: otherwise
    // the end of this call would bring the count to zero and delete it. The const_cast is there
    // because a handle to a non-const entity is needed.
    const opencascade::handle<ParaBase_Entity>          aNode (const_cast<ParaBase_Entity*> (&theNode));
    const ParaBase_AttributeHelper::AttributeHandle     anAttribute = ParaBase_AttributeHelper::FindNameAttribute (aNode);
    opencascade::handle<TCollection_HAsciiString>       aText;
    // A missing attribute, a failed conversion and a null text all give the empty name.
    if (anAttribute.IsNull() || !ParaBase_AttributeHelper::ConvertNameAttribute (anAttribute, aText) || aText.IsNull()) {
        return TCollection_ExtendedString();
    }
    return ParaBase_AttributeHelper::NameText (aText->String());
}

void ParaModelXDEG_ProductStructureConverter::addProperties (const ParaBase_Entity& theNode, const TargetHandle& theTarget)
{
    const opencascade::handle<ParaBase_Entity> aNode (const_cast<ParaBase_Entity*> (&theNode));
    ModelData_PropertyTable                    aTable;
    // The name attribute is passed so that it is left out of the table, the name being given to
    // the element at its creation. When the call returns false the element is left untouched and
    // theTarget is not dereferenced; otherwise theTarget must not be null.
    if (ParaBase_AttributeHelper::ConvertProperties (aTable, aNode, ParaBase_AttributeHelper::FindNameAttribute (aNode),
                                                     ParaBase_AttributeHelper::AttributeHandle(),
                                                     ParaBase_AttributeHelper::AttributeHandle())) {
        ModelData_SceneGraphElement anElement = theTarget->Element();
        anElement.AddProperties (aTable);
    }
}

ParaModelXDEG_ProductStructureConverter::TargetHandle ParaModelXDEG_ProductStructureConverter::Map (const ASSEMBLY& theNode)
{
    TargetHandle aTarget = myBuilder.CreateAssembly (EntityName (theNode));
    addProperties (theNode, aTarget);
    return aTarget;
}

ParaModelXDEG_ProductStructureConverter::TargetHandle ParaModelXDEG_ProductStructureConverter::Map (const BODY& theNode)
{
    TargetHandle aTarget = myBuilder.CreatePart (EntityName (theNode));
    MapPart (theNode, aTarget);
    return aTarget;
}

void ParaModelXDEG_ProductStructureConverter::MapPart (const ParaBase_Entity& theNode, const TargetHandle& theTarget)
{
    // Only sets up the conversion: the provider is given the model, the node and the reader's
    // parameters to make the B-rep from when it is asked for.
    const std::shared_ptr<ParaModelXDEG_BRepRepresentationProvider> aProvider =
        std::make_shared<ParaModelXDEG_BRepRepresentationProvider> (
            myModel, opencascade::handle<ParaBase_Entity> (const_cast<ParaBase_Entity*> (&theNode)), TCollection_ExtendedString(),
            myParameters, myRWInfo, myTarget.Impl()->AppearanceRepository());
    // A copy of the handle, not of the element: both handles point to the part that addProperties
    // fills below.
    TargetHandle aTarget = theTarget;
    myBuilder.SetProvider (aTarget, std::shared_ptr<ModelData_BRepRepresentation::Provider> (aProvider));
    addProperties (theNode, theTarget);
}

ParaModelXDEG_ProductStructureConverter::TargetHandle ParaModelXDEG_ProductStructureConverter::Map (const INSTANCE& theNode)
{
    TargetHandle                               aTarget = myBuilder.CreateInstance (EntityName (theNode));
    // DownCast gives null for a missing entity as for one of another type; either way the instance
    // gets no placement.
    const opencascade::handle<TRANSFORM> aTransform = opencascade::handle<TRANSFORM>::DownCast (theNode.transform.Entity());
    if (!aTransform.IsNull()) {
        gp_Trsf aTrsf;
        if (!ParaGGeom_TRANSFORMDriverHelper::Paste (aTransform, myParameters.Impl()->myLengthCoefficient, aTrsf)) {
            // A placement the kernel cannot hold would fail the whole
            // transfer: the instance stays where it is.
            VELTO_LOG_WARNING ("The TRANSFORM " << aTransform->Tag() << " of the INSTANCE " << theNode.Tag()
                                                << " makes no placement (singular or not finite): the instance is not moved");
        } else if (aTrsf.Form() != gp_Identity) {
            // An identity is not set, so such an instance ends up like one without a TRANSFORM.
            myBuilder.SetTransformation (aTarget, aTrsf);
        }
    }
    // Runs whatever came of the placement, so an instance whose TRANSFORM was rejected still gets
    // its properties.
    addProperties (theNode, aTarget);
    return aTarget;
}

void ParaModelXDEG_ProductStructureConverter::VisitEnter (const ASSEMBLY&, const TargetHandle& theTarget, bool theIsFirst)
{
    myBuilder.VisitEnterAssembly (theTarget, theIsFirst);
}

// A part placed by two instances comes here twice with the same target, theIsFirst being true and
// then false.
void ParaModelXDEG_ProductStructureConverter::VisitEnter (const BODY&, const TargetHandle& theTarget, bool theIsFirst)
{
    myBuilder.VisitEnterPart (theTarget, theIsFirst);
}

void ParaModelXDEG_ProductStructureConverter::VisitEnter (const INSTANCE&, const TargetHandle& theTarget, bool theIsFirst)
{
    myBuilder.VisitEnterInstance (theTarget, theIsFirst);
}

// The walk makes no leave call for a node it left out, which keeps the builder's enters and leaves
// paired.
void ParaModelXDEG_ProductStructureConverter::VisitLeave (const ASSEMBLY&, const TargetHandle&)
{
    myBuilder.VisitLeaveAssembly();
}

void ParaModelXDEG_ProductStructureConverter::VisitLeave (const BODY&, const TargetHandle&)
{
    myBuilder.VisitLeavePart();
}

void ParaModelXDEG_ProductStructureConverter::VisitLeave (const INSTANCE&, const TargetHandle&)
{
    myBuilder.VisitLeaveInstance();
}

} // namespace internal
} // namespace velto
