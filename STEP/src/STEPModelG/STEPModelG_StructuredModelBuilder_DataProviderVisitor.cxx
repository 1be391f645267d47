#include <STEPModelG_StructuredModelBuilder_DataProviderVisitor.hxx>

#include <STEPSchema_AppliedDocumentReference.hxx>
#include <STEPSchema_AppliedExternalIdentificationAssignment.hxx>
#include <STEPSchema_CharacterizedDefinition.hxx>
#include <STEPSchema_CharacterizedProductDefinition.hxx>
#include <STEPSchema_CharacterizedProductDefinitionEntity.hxx>
#include <STEPSchema_CombinedRepresentation.hxx>
#include <STEPSchema_CombinedShapeRepresentationRelationship.hxx>
#include <STEPSchema_ContextDependentShapeRepresentation.hxx>
#include <STEPSchema_DocumentFile.hxx>
#include <STEPSchema_DocumentProductEquivalence.hxx>
#include <STEPSchema_ProductDefinitionFormation.hxx>
#include <STEPSchema_ProductOrFormationOrDefinition.hxx>
#include <STEPSchema_DocumentReferenceItem.hxx>
#include <STEPSchema_DraughtingModel.hxx>
#include <STEPSchema_ExternalIdentificationItem.hxx>
#include <STEPSchema_InvisibleItem.hxx>
#include <STEPSchema_Invisibility.hxx>
#include <STEPSchema_LayeredItem.hxx>
#include <STEPSchema_MappedItem.hxx>
#include <STEPSchema_PresentationStyleByContext.hxx>
#include <STEPSchema_MechanicalDesignAndDraughtingRelationship.hxx>
#include <STEPSchema_OverRidingStyledItem.hxx>
#include <STEPSchema_ProductDefinitionOrReference.hxx>
#include <STEPSchema_ProductDefinitionShape.hxx>
#include <STEPSchema_ProductDefinitionWithAssociatedDocuments.hxx>
#include <STEPSchema_PropertyDefinition.hxx>
#include <STEPSchema_RepresentationMap.hxx>
#include <STEPSchema_RepresentedDefinition.hxx>
#include <STEPSchema_ShapeAspect.hxx>
#include <STEPSchema_ShapeDefinitionRepresentation.hxx>
#include <STEPSchema_ShapeRepresentation.hxx>
#include <STEPSchema_StyledItemTarget.hxx>

#include <cctype>

namespace velto {
namespace internal {

namespace {

template <typename X>
boost::intrusive_ptr<X> STEPModelG_DataProviderVisitor_Ptr (const X& theEntity)
{
    return boost::intrusive_ptr<X> (const_cast<X*> (&theEntity));
}

//! The product definition a characterized definition names, directly or
//! through its characterized-product-definition select.
boost::intrusive_ptr<STEPSchema_ProductDefinition> STEPModelG_DataProviderVisitor_Product (const STEPSchema_CharacterizedDefinition& theDefinition)
{
    if (STEPSchema_ProductDefinition* aProduct = dynamic_cast<STEPSchema_ProductDefinition*> (theDefinition.Entity().get())) {
        return aProduct;
    }
    if (const boost::intrusive_ptr<STEPSchema_CharacterizedProductDefinitionEntity> aValue = theDefinition.CharacterizedProductDefinition()) {
        return aValue->Value().ProductDefinition();
    }
    return nullptr;
}

boost::intrusive_ptr<STEPSchema_NextAssemblyUsageOccurrence> STEPModelG_DataProviderVisitor_Occurrence (const STEPSchema_CharacterizedDefinition& theDefinition)
{
    if (STEPSchema_NextAssemblyUsageOccurrence* anOccurrence = dynamic_cast<STEPSchema_NextAssemblyUsageOccurrence*> (theDefinition.Entity().get())) {
        return anOccurrence;
    }
    if (const boost::intrusive_ptr<STEPSchema_CharacterizedProductDefinitionEntity> aValue = theDefinition.CharacterizedProductDefinition()) {
        return boost::intrusive_ptr<STEPSchema_NextAssemblyUsageOccurrence> (
            dynamic_cast<STEPSchema_NextAssemblyUsageOccurrence*> (aValue->Value().Entity().get()));
    }
    return nullptr;
}

bool STEPModelG_DataProviderVisitor_IsValidation (const STEPSchema_String& theName)
{
    std::string aName (theName.c_str(), theName.size());
    for (char& c : aName) {
        c = static_cast<char> (std::toupper (static_cast<unsigned char> (c)));
    }
    return aName.find ("VALIDATION") != std::string::npos && aName.find ("PROPERTY") != std::string::npos;
}

template <typename M, typename K, typename V>
void STEPModelG_DataProviderVisitor_Append (M& theMap, const K& theKey, const V& theValue)
{
    auto& aList = theMap[theKey];
    if (!aList) {
        aList = std::make_shared<typename M::mapped_type::element_type>();
    }
    aList->push_back (theValue);
}

} // namespace

bool STEPModelG_StructuredModelBuilder_DataProviderVisitor::VisitEnter (const STEPSchema_ProductDefinition& theEntity)
{
    myProductDefinitions.push_back (STEPModelG_DataProviderVisitor_Ptr (theEntity));
    return false;
}

bool STEPModelG_StructuredModelBuilder_DataProviderVisitor::VisitEnter (const STEPSchema_ProductDefinitionWithAssociatedDocuments& theEntity)
{
    if (theEntity.formation) {
        for (const boost::intrusive_ptr<STEPSchema_Document>& aDocument : theEntity.documentation_ids) {
            if (STEPSchema_DocumentFile* aFile = dynamic_cast<STEPSchema_DocumentFile*> (aDocument.get())) {
                myFormationFiles.emplace (theEntity.formation, aFile);
                break;
            }
        }
    }
    return VisitEnter (static_cast<const STEPSchema_ProductDefinition&> (theEntity));
}

bool STEPModelG_StructuredModelBuilder_DataProviderVisitor::VisitEnter (const STEPSchema_NextAssemblyUsageOccurrence& theEntity)
{
    const boost::intrusive_ptr<STEPSchema_ProductDefinition> aParent = theEntity.relating_product_definition.ProductDefinition();
    const boost::intrusive_ptr<STEPSchema_ProductDefinition> aChild  = theEntity.related_product_definition.ProductDefinition();
    if (aParent && aChild) {
        STEPModelG_DataProviderVisitor_Append (myModel.myInstances, aParent, STEPModelG_DataProviderVisitor_Ptr (theEntity));
        myChildProductDefinitions.insert (aChild);
    }
    return false;
}

bool STEPModelG_StructuredModelBuilder_DataProviderVisitor::VisitEnter (const STEPSchema_ShapeDefinitionRepresentation& theEntity)
{
    const boost::intrusive_ptr<STEPSchema_PropertyDefinition> aDefinition = theEntity.definition.PropertyDefinition();
    const STEPSchema_ProductDefinitionShape* aShape = dynamic_cast<const STEPSchema_ProductDefinitionShape*> (aDefinition.get());
    STEPSchema_ShapeRepresentation* aRepresentation = dynamic_cast<STEPSchema_ShapeRepresentation*> (theEntity.used_representation.get());
    if (!aShape || !aRepresentation) {
        return false;
    }
    const boost::intrusive_ptr<STEPSchema_ProductDefinition> aProduct = STEPModelG_DataProviderVisitor_Product (aShape->definition);
    if (aProduct) {
        STEPModelG_ProductShapeRepresentation aGroup;
        aGroup.myRepresentations.emplace_back (aRepresentation);
        STEPModelG_DataProviderVisitor_Append (myModel.myShapeRepresentations, aProduct, aGroup);
    } else if (const boost::intrusive_ptr<STEPSchema_NextAssemblyUsageOccurrence> anOccurrence =
                   STEPModelG_DataProviderVisitor_Occurrence (aShape->definition)) {
        // An occurrence's own shape is the context its occurrence styles name.
        myModel.myOccurrenceRepresentations.emplace (anOccurrence, aRepresentation);
    }
    return false;
}

bool STEPModelG_StructuredModelBuilder_DataProviderVisitor::VisitEnter (const STEPSchema_PropertyDefinitionRepresentation& theEntity)
{
    const boost::intrusive_ptr<STEPSchema_PropertyDefinition> aDefinition = theEntity.definition.PropertyDefinition();
    if (!aDefinition || aDefinition->definition.IsNull() || !theEntity.used_representation) {
        return false;
    }
    boost::intrusive_ptr<STEPSchema_ProductDefinition> aProduct;
    if (const STEPSchema_ProductDefinitionShape* aShape =
            dynamic_cast<const STEPSchema_ProductDefinitionShape*> (aDefinition->definition.Entity().get())) {
        aProduct = STEPModelG_DataProviderVisitor_Product (aShape->definition);
    } else if (const STEPSchema_ShapeAspect* anAspect = dynamic_cast<const STEPSchema_ShapeAspect*> (aDefinition->definition.Entity().get())) {
        // Validation properties of a whole solid are often given on a
        // shape aspect of the product's shape: they are the product's.
        if (anAspect->of_shape && STEPModelG_DataProviderVisitor_IsValidation (aDefinition->name)) {
            aProduct = STEPModelG_DataProviderVisitor_Product (anAspect->of_shape->definition);
        }
    } else {
        aProduct = STEPModelG_DataProviderVisitor_Product (aDefinition->definition);
    }
    if (aProduct) {
        STEPModelG_DataProviderVisitor_Append (myModel.myProperties, aProduct, STEPModelG_DataProviderVisitor_Ptr (theEntity));
    }
    return false;
}

bool STEPModelG_StructuredModelBuilder_DataProviderVisitor::VisitEnter (const STEPSchema_ContextDependentShapeRepresentation& theEntity)
{
    if (!theEntity.represented_product_relation) {
        return false;
    }
    const boost::intrusive_ptr<STEPSchema_ProductDefinitionRelationship> aRelation =
        STEPModelG_DataProviderVisitor_Product (theEntity.represented_product_relation->definition)
            ? nullptr
            : [&]() -> boost::intrusive_ptr<STEPSchema_ProductDefinitionRelationship> {
                  const STEPSchema_CharacterizedDefinition& aDef = theEntity.represented_product_relation->definition;
                  if (STEPSchema_ProductDefinitionRelationship* aDirect =
                          dynamic_cast<STEPSchema_ProductDefinitionRelationship*> (aDef.Entity().get())) {
                      return aDirect;
                  }
                  const boost::intrusive_ptr<STEPSchema_CharacterizedProductDefinitionEntity> aValue = aDef.CharacterizedProductDefinition();
                  return aValue ? aValue->Value().ProductDefinitionRelationship() : nullptr;
              }();
    STEPSchema_NextAssemblyUsageOccurrence* anOccurrence = dynamic_cast<STEPSchema_NextAssemblyUsageOccurrence*> (aRelation.get());
    STEPSchema_CombinedShapeRepresentationRelationship* aRelationship =
        dynamic_cast<STEPSchema_CombinedShapeRepresentationRelationship*> (theEntity.representation_relation.get());
    if (anOccurrence && aRelationship && aRelationship->rep_1 && aRelationship->rep_2) {
        myModel.myRelationships.emplace (anOccurrence, aRelationship);
    }
    return false;
}

bool STEPModelG_StructuredModelBuilder_DataProviderVisitor::VisitEnter (const STEPSchema_RepresentationRelationship& theEntity)
{
    if (theEntity.rep_1 && theEntity.rep_2) {
        myRepresentationRelationships.push_back (STEPModelG_DataProviderVisitor_Ptr (theEntity));
    }
    return false;
}

bool STEPModelG_StructuredModelBuilder_DataProviderVisitor::VisitEnter (const STEPSchema_ShapeRepresentationRelationship& theEntity)
{
    return VisitEnter (static_cast<const STEPSchema_RepresentationRelationship&> (theEntity));
}

bool STEPModelG_StructuredModelBuilder_DataProviderVisitor::VisitEnter (const STEPSchema_MechanicalDesignAndDraughtingRelationship& theEntity)
{
    return VisitEnter (static_cast<const STEPSchema_RepresentationRelationship&> (theEntity));
}

bool STEPModelG_StructuredModelBuilder_DataProviderVisitor::VisitEnter (const STEPSchema_DraughtingModel& theEntity)
{
    myDraughtingModels.push_back (STEPModelG_DataProviderVisitor_Ptr (static_cast<const STEPSchema_Representation&> (theEntity)));
    return false;
}

bool STEPModelG_StructuredModelBuilder_DataProviderVisitor::VisitEnter (const STEPSchema_CombinedRepresentation& theEntity)
{
    for (const P21Schema_EntityPtr& aPart : theEntity.Parts()) {
        if (dynamic_cast<const STEPSchema_DraughtingModel*> (aPart.get())) {
            myDraughtingModels.push_back (STEPModelG_DataProviderVisitor_Ptr (static_cast<const STEPSchema_Representation&> (theEntity)));
            break;
        }
    }
    return false;
}

bool STEPModelG_StructuredModelBuilder_DataProviderVisitor::VisitEnter (const STEPSchema_StyledItem& theEntity)
{
    const boost::intrusive_ptr<STEPSchema_StyledItem> aStyled = STEPModelG_DataProviderVisitor_Ptr (theEntity);
    // Styles given in a context (an occurrence) are no style of the item
    // itself.
    bool isInContext = !theEntity.styles.empty();
    for (const boost::intrusive_ptr<STEPSchema_PresentationStyleAssignment>& aStyle : theEntity.styles) {
        const STEPSchema_PresentationStyleByContext* aByContext = dynamic_cast<const STEPSchema_PresentationStyleByContext*> (aStyle.get());
        isInContext = isInContext && aByContext;
        STEPSchema_BaseEntity* aContext = aByContext ? dynamic_cast<STEPSchema_BaseEntity*> (aByContext->style_context.Entity().get()) : nullptr;
        if (aContext) {
            STEPModelG_DataProviderVisitor_Append (myModel.myContextStyledItems, boost::intrusive_ptr<STEPSchema_BaseEntity> (aContext), aStyled);
        }
    }
    if (isInContext) {
        return false;
    }
    if (const boost::intrusive_ptr<STEPSchema_MappedItem> aMapped = theEntity.item.MappedItem()) {
        if (aMapped->mapping_source) {
            if (STEPSchema_ShapeRepresentation* aShape =
                    dynamic_cast<STEPSchema_ShapeRepresentation*> (aMapped->mapping_source->mapped_representation.get())) {
                myModel.myStyledItems.emplace (boost::intrusive_ptr<STEPSchema_BaseEntity> (aShape), aStyled);
                return false;
            }
        }
    }
    if (STEPSchema_RepresentationItem* anItem = dynamic_cast<STEPSchema_RepresentationItem*> (theEntity.item.Entity().get())) {
        myModel.myStyledItems.emplace (boost::intrusive_ptr<STEPSchema_BaseEntity> (anItem), aStyled);
    }
    return false;
}

bool STEPModelG_StructuredModelBuilder_DataProviderVisitor::VisitEnter (const STEPSchema_OverRidingStyledItem& theEntity)
{
    return VisitEnter (static_cast<const STEPSchema_StyledItem&> (theEntity));
}

bool STEPModelG_StructuredModelBuilder_DataProviderVisitor::VisitEnter (const STEPSchema_Invisibility& theEntity)
{
    for (const STEPSchema_InvisibleItem& anItem : theEntity.invisible_items) {
        if (STEPSchema_BaseEntity* anEntity = dynamic_cast<STEPSchema_BaseEntity*> (anItem.Entity().get())) {
            myModel.myInvisibleEntities.insert (boost::intrusive_ptr<STEPSchema_BaseEntity> (anEntity));
        }
    }
    return false;
}

bool STEPModelG_StructuredModelBuilder_DataProviderVisitor::VisitEnter (const STEPSchema_PresentationLayerAssignment& theEntity)
{
    if (theEntity.name.empty() || theEntity.assigned_items.empty()) {
        return false;
    }
    const boost::intrusive_ptr<STEPSchema_PresentationLayerAssignment> anAssignment = STEPModelG_DataProviderVisitor_Ptr (theEntity);
    myModel.myLayerAssignments.push_back (anAssignment);
    for (const STEPSchema_LayeredItem& anItem : theEntity.assigned_items) {
        if (const boost::intrusive_ptr<STEPSchema_RepresentationItem> aRepresentationItem = anItem.RepresentationItem()) {
            STEPModelG_DataProviderVisitor_Append (myModel.myLayers, aRepresentationItem, anAssignment);
        }
    }
    return false;
}

bool STEPModelG_StructuredModelBuilder_DataProviderVisitor::VisitEnter (const STEPSchema_AppliedDocumentReference& theEntity)
{
    if (!theEntity.assigned_document || theEntity.items.empty()) {
        return false;
    }
    if (const boost::intrusive_ptr<STEPSchema_ProductDefinition> aProduct = theEntity.items.front().ProductDefinition()) {
        if (STEPSchema_DocumentFile* aFile = dynamic_cast<STEPSchema_DocumentFile*> (theEntity.assigned_document.get())) {
            myDocumentFiles.emplace (aProduct, aFile);
        } else {
            myDocuments.emplace (aProduct, theEntity.assigned_document);
        }
    }
    return false;
}

bool STEPModelG_StructuredModelBuilder_DataProviderVisitor::VisitEnter (const STEPSchema_DocumentProductEquivalence& theEntity)
{
    if (theEntity.relating_document) {
        if (const boost::intrusive_ptr<STEPSchema_ProductDefinitionFormation> aFormation = theEntity.related_product.ProductDefinitionFormation()) {
            myDocumentFormations.emplace (theEntity.relating_document, aFormation);
        }
    }
    return false;
}

bool STEPModelG_StructuredModelBuilder_DataProviderVisitor::VisitEnter (const STEPSchema_AppliedExternalIdentificationAssignment& theEntity)
{
    if (!theEntity.items.empty()) {
        if (const boost::intrusive_ptr<STEPSchema_DocumentFile> aFile = theEntity.items.front().DocumentFile()) {
            myDocumentIdentifications.emplace (aFile, STEPModelG_DataProviderVisitor_Ptr (theEntity));
        }
    }
    return false;
}

void STEPModelG_StructuredModelBuilder_DataProviderVisitor::Join()
{
    std::unordered_set<boost::intrusive_ptr<STEPSchema_ProductDefinitionFormation>, STEPModelG_StructuredModel::Hash> aDocumentFormations;
    for (const auto& anEntry : myDocumentFormations) {
        aDocumentFormations.insert (anEntry.second);
    }
    for (const auto& anEntry : myDocuments) {
        const auto aFormation = myDocumentFormations.find (anEntry.second);
        if (aFormation != myDocumentFormations.end()) {
            const auto aFile = myFormationFiles.find (aFormation->second);
            if (aFile != myFormationFiles.end()) {
                myDocumentFiles.emplace (anEntry.first, aFile->second);
            }
        }
    }
    for (const STEPModelG_StructuredModel::ProductPtr& aProduct : myProductDefinitions) {
        const auto aFile = myDocumentFiles.find (aProduct);
        if (aFile != myDocumentFiles.end()) {
            const auto anAssignment = myDocumentIdentifications.find (aFile->second);
            if (anAssignment != myDocumentIdentifications.end()) {
                myModel.myExternalReferences.emplace (aProduct, anAssignment->second);
            }
        }
    }
    for (const STEPModelG_StructuredModel::ProductPtr& aProduct : myProductDefinitions) {
        // The definition of a document product describes a file, not a part.
        const bool isDocument = aProduct->formation && aDocumentFormations.count (aProduct->formation);
        if (!myChildProductDefinitions.count (aProduct) && !isDocument) {
            myModel.myRoots.push_back (aProduct);
        }
    }
    for (const STEPModelG_StructuredModel::ProductPtr& aProduct : myProductDefinitions) {
        const STEPModelG_StructuredModel::ShapeList aGroups = myModel.ShapeRepresentations (*aProduct);
        if (!aGroups) {
            continue;
        }
        for (STEPModelG_ProductShapeRepresentation& aGroup : *aGroups) {
            const STEPSchema_Representation* aMain = aGroup.myRepresentations.front().get();
            std::vector<boost::intrusive_ptr<STEPSchema_ShapeRepresentation>> aRelated;
            for (auto anIt = myRepresentationRelationships.begin(); anIt != myRepresentationRelationships.end();) {
                const STEPSchema_Representation* anOther =
                    (*anIt)->rep_1.get() == aMain ? (*anIt)->rep_2.get() : ((*anIt)->rep_2.get() == aMain ? (*anIt)->rep_1.get() : nullptr);
                STEPSchema_ShapeRepresentation* aShape =
                    dynamic_cast<STEPSchema_ShapeRepresentation*> (const_cast<STEPSchema_Representation*> (anOther));
                if (aShape) {
                    aRelated.emplace_back (aShape);
                    anIt = myRepresentationRelationships.erase (anIt);
                } else {
                    ++anIt;
                }
            }
            aGroup.myRepresentations.insert (aGroup.myRepresentations.end(), aRelated.begin(), aRelated.end());
            for (const boost::intrusive_ptr<STEPSchema_ShapeRepresentation>& aShape : aGroup.myRepresentations) {
                if (!aShape->context_of_items) {
                    continue;
                }
                for (auto anIt = myDraughtingModels.begin(); anIt != myDraughtingModels.end();) {
                    if ((*anIt)->context_of_items == aShape->context_of_items) {
                        STEPModelG_DataProviderVisitor_Append (myModel.myDraughtingRepresentations, aProduct, *anIt);
                        anIt = myDraughtingModels.erase (anIt);
                    } else {
                        ++anIt;
                    }
                }
            }
        }
    }
}

void STEPModelG_StructuredModelBuilder_DataProviderVisitor::ComputeSemanticItems()
{}

void STEPModelG_StructuredModelBuilder_DataProviderVisitor::ComputeAssociations()
{}

} // namespace internal
} // namespace velto
