/*
 * Builds the IFC product structure while a scene graph is traversed, and collects its roots in a
 * model builder. The representations of a part are stored when it is converted, through MapParts
 * or when it is first met, and occurrences refer to them by mapped items. Stacks carry the state
 * of the path: entering an instance pushes placement, scale, name and relationship, entering an
 * assembly pushes the product its children hang under, and the matching leave pops them.
 * CreateInfrastructure makes the bottom entries, so enter and leave calls must balance.
 * TakeModelBuilder comes last, as it gives the builder away.
 */
#include <IFCModelWG_ProductStructureConverter.hxx>

#include <IFC4Schema_IfcAxis2Placement3D.hxx>
#include <IFC4Schema_IfcBuilding.hxx>
#include <IFC4Schema_IfcBuildingElementProxy.hxx>
#include <IFC4Schema_IfcCartesianTransformationOperator3D.hxx>
#include <IFC4Schema_IfcElementAssembly.hxx>
#include <IFC4Schema_IfcGeometricRepresentationContext.hxx>
#include <IFC4Schema_IfcLocalPlacement.hxx>
#include <IFC4Schema_IfcMappedItem.hxx>
#include <IFC4Schema_IfcNamedUnit.hxx>
#include <IFC4Schema_IfcProductDefinitionShape.hxx>
#include <IFC4Schema_IfcProject.hxx>
#include <IFC4Schema_IfcProperty.hxx>
#include <IFC4Schema_IfcSIUnit.hxx>
#include <IFC4Schema_IfcPropertySet.hxx>
#include <IFC4Schema_IfcRelAggregates.hxx>
#include <IFC4Schema_IfcRelContainedInSpatialStructure.hxx>
#include <IFC4Schema_IfcRelDefinesByProperties.hxx>
#include <IFC4Schema_IfcRepresentationMap.hxx>
#include <IFC4Schema_IfcShapeRepresentation.hxx>
#include <IFC4Schema_IfcUnitAssignment.hxx>
#include <IFCModelWG_Helper.hxx>
#include <IFCModelWG_PartConverter.hxx>
#include <IFCModelWG_PartConverterContext.hxx>
#include <IFCModelWG_PropertyTableConverter.hxx>
#include <IFCWGGeom_Helper.hxx>
#include <IFCWG_ModelBuilder.hxx>
#include <IFC_WriterParameters.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_Transformation.hxx>

#include <cmath>

namespace velto {
namespace internal {

// theParameters is dereferenced for myContexts, so it must not be null.
IFCModelWG_ProductStructureConverter::IFCModelWG_ProductStructureConverter (
    const std::shared_ptr<IFC_WriterParametersImpl>& theParameters)
: myContexts (*theParameters),
  myParameters (theParameters)
{
    CreateInfrastructure();
}

IFCModelWG_ProductStructureConverter::~IFCModelWG_ProductStructureConverter() = default;

void IFCModelWG_ProductStructureConverter::CreateInfrastructure()
{
    // Bottom entries of the stacks: identity placement and scale 1, for what stands at the root
    // outside an instance.
    myPlacements.push_back (IFCWGGeom_Helper::DefaultAxis (false));
    myScales.push_back (1.);

    boost::intrusive_ptr<IFC4Schema_IfcProject> aProject = make_intrusive<IFC4Schema_IfcProject>();
    aProject->RepresentationContexts = IFC4Schema_List<boost::intrusive_ptr<IFC4Schema_IfcRepresentationContext>> {
        myContexts.RepresentationContext
    };
    aProject->UnitsInContext = myContexts.UnitAssignment;

    boost::intrusive_ptr<IFC4Schema_IfcBuilding> aBuilding = make_intrusive<IFC4Schema_IfcBuilding>();

    boost::intrusive_ptr<IFC4Schema_IfcRelAggregates> anAggregation = make_intrusive<IFC4Schema_IfcRelAggregates>();
    anAggregation->RelatedObjects.push_back (aBuilding);
    anAggregation->RelatingObject = aProject;

    // The containment is the bottom relationship and the building the bottom product. Balanced
    // visits do not pop them, so an element at the root finds them on top and is attached to the
    // building.
    myContainment = make_intrusive<IFC4Schema_IfcRelContainedInSpatialStructure>();
    myContainment->RelatingStructure = aBuilding;
    myRelationships.push_back (myContainment);
    myProducts.push_back (aBuilding);

    myModelBuilder = std::make_shared<IFCWG_ModelBuilder>();
    // Just the two relationships are added as roots here; the project and the building are
    // referred to by them.
    myModelBuilder->AddRoot (anAggregation);
    myModelBuilder->AddRoot (myContainment);
}

bool IFCModelWG_ProductStructureConverter::MapParts (const ModelG_WriterHelper::NamedPartList& theParts,
                                                     const std::shared_ptr<Base_RWInfo>&       theRWInfo)
{
    myRWInfo = theRWInfo;
    bool isUnique = true;
    for (const ModelG_WriterHelper::NamedPart& aPair : theParts) {
        // ConvertPart stands on the left of && so that it runs for each part even after a
        // duplicate has made isUnique false.
        isUnique = ConvertPart (aPair.first, Base_UTF16String (aPair.second)) && isUnique;
    }
    return isUnique;
}

bool IFCModelWG_ProductStructureConverter::ConvertPart (const ModelData_Part& thePart, const Base_UTF16String& theName)
{
    // The converter takes a non-const reference, so it gets a local copy; the results are stored
    // under thePart as it was passed in.
    ModelData_Part aPart = thePart;
    IFCModelWG_PartConverter aConverter (
        aPart, std::make_shared<IFCModelWG_PartConverterContext> (myContexts.RepresentationContext, theName, myParameters, myRWInfo));
    aConverter.Convert();
    return AddPart (thePart, aConverter.Representations, aConverter.Entities);
}

bool IFCModelWG_ProductStructureConverter::AddPart (const ModelData_Part&         thePart,
                                                    const RepresentationList&     theRepresentations,
                                                    const std::vector<EntityPtr>& theFurther)
{
    // The first conversion of a part wins. For a repeated part the new representations and the
    // further entities that go with them are dropped together, so nothing of the discarded
    // conversion is added as a root.
    if (!myPartRepresentations.emplace (thePart, theRepresentations).second) {
        return false;
    }
    for (const EntityPtr& anEntity : theFurther) {
        myModelBuilder->AddRoot (anEntity);
    }
    return true;
}

const IFCModelWG_ProductStructureConverter::RepresentationList&
IFCModelWG_ProductStructureConverter::Representations (const ModelData_Part& thePart)
{
    auto aFound = myPartRepresentations.find (thePart);
    if (aFound == myPartRepresentations.end()) {
        // A part the filtered list lacked is converted when it is met.
        ConvertPart (thePart, thePart.Name());
        // This search succeeds: AddPart stores an entry even for a part with no representations,
        // so such a part is not converted again at its next occurrence either.
        aFound = myPartRepresentations.find (thePart);
    }
    return aFound->second;
}

std::shared_ptr<IFCWG_ModelBuilder> IFCModelWG_ProductStructureConverter::TakeModelBuilder()
{
    if (myModelBuilder && myContainment->RelatedElements.empty()) {
        // A containment relating nothing is no valid IFC relationship.
        myModelBuilder->RemoveRoot (myContainment);
    }
    // The move leaves myModelBuilder null. A second call then returns null, which the test above
    // allows for, but a visit that adds a root needs the builder still in place.
    return std::move (myModelBuilder);
}

Base_UTF16String IFCModelWG_ProductStructureConverter::NameOf (const ModelData_SceneGraphElement& theElement) const
{
    // The innermost instance's name has precedence over the element's own, so two occurrences of
    // one part can carry different names.
    if (!myInstanceNames.empty() && !myInstanceNames.back().IsEmpty()) {
        return myInstanceNames.back();
    }
    return theElement.Name();
}

void IFCModelWG_ProductStructureConverter::Relate (const boost::intrusive_ptr<IFC4Schema_IfcProduct>& theProduct)
{
    // The cast below holds because the stack receives nothing but myContainment and the
    // aggregations made in Map for an instance; pushing another kind of relationship would break
    // it.
    IFC4Schema_IfcRelationship* aTop = myRelationships.back().get();
    if (aTop == myContainment.get()) {
        myContainment->RelatedElements.push_back (theProduct);
    } else {
        static_cast<IFC4Schema_IfcRelAggregates*> (aTop)->RelatedObjects.push_back (theProduct);
    }
}

void IFCModelWG_ProductStructureConverter::VisitEnter (const ModelData_Assembly& theAssembly)
{
    // Map runs before the push, so inside it the top product is still the parent, whose placement
    // the new assembly refers to.
    myProducts.push_back (Map (theAssembly));
}

void IFCModelWG_ProductStructureConverter::VisitLeave (const ModelData_Assembly&)
{
    myProducts.pop_back();
}

void IFCModelWG_ProductStructureConverter::VisitEnter (const ModelData_Instance& theInstance)
{
    myRelationships.push_back (Map (theInstance));
}

void IFCModelWG_ProductStructureConverter::VisitLeave (const ModelData_Instance&)
{
    const boost::intrusive_ptr<IFC4Schema_IfcRelationship>& aTop = myRelationships.back();
    // The containment is shared by the root instances and has been a root since
    // CreateInfrastructure, so adding is limited to aggregations. It waits until here because the
    // related objects are known only once the children have been visited.
    if (aTop != myContainment) {
        const auto* anAggregation = static_cast<const IFC4Schema_IfcRelAggregates*> (aTop.get());
        // An instance of nothing relates no object: no relationship then.
        if (!anAggregation->RelatedObjects.empty()) {
            myModelBuilder->AddRoot (aTop);
        }
    }
    myPlacements.pop_back();
    myScales.pop_back();
    myInstanceNames.pop_back();
    myRelationships.pop_back();
}

void IFCModelWG_ProductStructureConverter::operator() (const ModelData_Part& thePart)
{
    const boost::intrusive_ptr<IFC4Schema_IfcBuildingElementProxy> aProxy = Map (thePart);
    Relate (aProxy);
    aProxy->Name = IFCWG_Helper::UTF16ToString (NameOf (thePart));
}

boost::intrusive_ptr<IFC4Schema_IfcRelationship> IFCModelWG_ProductStructureConverter::Map (const ModelData_Instance& theInstance)
{
    const double aParentScale = myScales.back();
    double       aScale = aParentScale;
    if (theInstance.HasTransformation()) {
        const gp_Trsf& aTrsf = theInstance.Transformation();
        // Placements have no scale: the translation is in the parent's
        // scaled frame, the geometry scale goes to the mapped items.
        myPlacements.push_back (IFCModelWG_Helper::CreateTransformation (aTrsf, myParameters->UnitCoef() / aParentScale));
        // Scales multiply down the path: 2 on the outer instance and 0.5 on the inner give 1 for
        // the geometry. With a unit coefficient of 1000 the inner placement is made with 1000 / 2
        // = 500, from the parent's scale and not its own.
        aScale *= std::fabs (aTrsf.ScaleFactor());
    } else {
        myPlacements.push_back (IFCWGGeom_Helper::DefaultAxis (false));
    }
    myScales.push_back (aScale);
    myInstanceNames.push_back (theInstance.Name());

    if (myProducts.size() == 1) {
        // An instance at the root has no assembly to aggregate it: what it
        // refers to is contained in the building like the other roots.
        return myContainment;
    }
    boost::intrusive_ptr<IFC4Schema_IfcRelAggregates> anAggregation = make_intrusive<IFC4Schema_IfcRelAggregates>();
    anAggregation->Name = IFCWG_Helper::UTF16ToString (theInstance.Name());
    anAggregation->RelatingObject = myProducts.back();
    return anAggregation;
}

boost::intrusive_ptr<IFC4Schema_IfcElementAssembly> IFCModelWG_ProductStructureConverter::Map (const ModelData_Assembly& theAssembly)
{
    boost::intrusive_ptr<IFC4Schema_IfcElementAssembly> anAssembly = make_intrusive<IFC4Schema_IfcElementAssembly>();
    boost::intrusive_ptr<IFC4Schema_IfcLocalPlacement>  aPlacement = make_intrusive<IFC4Schema_IfcLocalPlacement>();
    aPlacement->RelativePlacement.myEntity = myPlacements.back();
    // The building gets no placement in CreateInfrastructure, so a top-level assembly has no
    // parent placement; a nested one is placed relative to the assembly around it.
    if (myProducts.back()->ObjectPlacement) {
        aPlacement->PlacementRelTo = *myProducts.back()->ObjectPlacement;
    }
    Relate (anAssembly);
    ConvertPropertyTable (theAssembly, anAssembly);
    anAssembly->Name = IFCWG_Helper::UTF16ToString (NameOf (theAssembly));
    anAssembly->ObjectPlacement = boost::intrusive_ptr<IFC4Schema_IfcObjectPlacement> (aPlacement);
    return anAssembly;
}

boost::intrusive_ptr<IFC4Schema_IfcBuildingElementProxy> IFCModelWG_ProductStructureConverter::Map (const ModelData_Part& thePart)
{
    const RepresentationList& aRepresentations = Representations (thePart);
    boost::intrusive_ptr<IFC4Schema_IfcBuildingElementProxy> aProxy = make_intrusive<IFC4Schema_IfcBuildingElementProxy>();
    // A part without representations still gives a product with placement and properties, just
    // without a shape.
    if (!aRepresentations.empty()) {
        boost::intrusive_ptr<IFC4Schema_IfcCartesianTransformationOperator3D> anOperator = myContexts.TransformationOperator;
        // The shared operator serves scale 1. Another scale needs an operator of its own: setting
        // it on the shared one would rescale the occurrences that already refer to it.
        if (myScales.back() != 1.) {
            anOperator = IFCModelWG_Helper::CreateDefaultCTO();
            anOperator->Scale = myScales.back();
        }
        boost::intrusive_ptr<IFC4Schema_IfcShapeRepresentation> anOccurrence = make_intrusive<IFC4Schema_IfcShapeRepresentation>();
        // Each occurrence gets its own maps and mapped items, while the mapped representation, and
        // with it the geometry, is shared by the occurrences of the part.
        for (const RepresentationPtr& aRepresentation : aRepresentations) {
            // The local placement places the occurrence: the map's origin
            // is the identity.
            boost::intrusive_ptr<IFC4Schema_IfcRepresentationMap> aMap = make_intrusive<IFC4Schema_IfcRepresentationMap>();
            aMap->MappingOrigin.myEntity = IFCWGGeom_Helper::DefaultAxis (false);
            aMap->MappedRepresentation = aRepresentation;
            boost::intrusive_ptr<IFC4Schema_IfcMappedItem> anItem = make_intrusive<IFC4Schema_IfcMappedItem>();
            anItem->MappingSource = aMap;
            anItem->MappingTarget = anOperator;
            anOccurrence->Items.push_back (anItem);
        }
        anOccurrence->RepresentationIdentifier = IFC4Schema_String ("Body");
        anOccurrence->RepresentationType = IFC4Schema_String ("MappedItem");
        anOccurrence->ContextOfItems = myContexts.RepresentationContext;
        boost::intrusive_ptr<IFC4Schema_IfcProductDefinitionShape> aShape = make_intrusive<IFC4Schema_IfcProductDefinitionShape>();
        aShape->Representations.push_back (anOccurrence);
        aProxy->Representation = boost::intrusive_ptr<IFC4Schema_IfcProductRepresentation> (aShape);
    }
    boost::intrusive_ptr<IFC4Schema_IfcLocalPlacement> aPlacement = make_intrusive<IFC4Schema_IfcLocalPlacement>();
    if (myProducts.back()->ObjectPlacement) {
        aPlacement->PlacementRelTo = *myProducts.back()->ObjectPlacement;
    }
    aPlacement->RelativePlacement.myEntity = myPlacements.back();
    aProxy->ObjectPlacement = boost::intrusive_ptr<IFC4Schema_IfcObjectPlacement> (aPlacement);
    ConvertPropertyTable (thePart, aProxy);
    return aProxy;
}

void IFCModelWG_ProductStructureConverter::ConvertPropertyTable (const ModelData_SceneGraphElement&                          theElement,
                                                                 const boost::intrusive_ptr<IFC4Schema_IfcObjectDefinition>& theObject)
{
    const ModelData_PropertyTable aTable = theElement.Properties();
    if (aTable.IsNull()) {
        return;
    }
    InitUnits();
    IFCModelWG_PropertyTableConverter aConverter (myUnitsPack, myParameters);
    aTable.Accept (aConverter);
    boost::intrusive_ptr<IFC4Schema_IfcPropertySet> aSet = make_intrusive<IFC4Schema_IfcPropertySet>();
    aSet->Name = IFCWG_Helper::UTF16ToString (aTable.Name());
    aSet->HasProperties.assign (aConverter.Properties().begin(), aConverter.Properties().end());
    boost::intrusive_ptr<IFC4Schema_IfcRelDefinesByProperties> aRelation = make_intrusive<IFC4Schema_IfcRelDefinesByProperties>();
    aRelation->RelatedObjects.push_back (theObject);
    aRelation->RelatingPropertyDefinition.myEntity = aSet;
    // Only the relation is added as a root; it refers to both the object and the property set.
    myModelBuilder->AddRoot (aRelation);
}

void IFCModelWG_ProductStructureConverter::InitUnits()
{
    // Built when first needed and kept, so later property tables are converted with the same
    // units.
    if (myUnitsPack) {
        return;
    }
    boost::intrusive_ptr<IFC4Schema_IfcNamedUnit> aLength;
    if (myContexts.UnitAssignment && !myContexts.UnitAssignment->Units.empty()) {
        // The first unit of the assignment is taken for the length unit, so the order of the units
        // matters. If it is not a named unit the cast gives null, and the pack is made with a null
        // length just as without units.
        aLength = boost::dynamic_pointer_cast<IFC4Schema_IfcNamedUnit> (myContexts.UnitAssignment->Units.front().myEntity);
    }
    myUnitsPack = std::make_shared<IFCWG_Helper::UnitsPack> (aLength);
}

} // namespace internal
} // namespace velto
