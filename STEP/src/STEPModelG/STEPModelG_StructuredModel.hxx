#ifndef _STEPModelG_StructuredModel_HeaderFile
#define _STEPModelG_StructuredModel_HeaderFile

#include <STEPModelG_PMIAssociationData.hxx>
#include <STEPModelG_PMISemanticItem.hxx>
#include <STEPModelG_ProductShapeRepresentation.hxx>
#include <STEPG_GeneratorContext.hxx>

#include <STEPSchema_AppliedExternalIdentificationAssignment.hxx>
#include <STEPSchema_MappedItem.hxx>
#include <STEPSchema_CombinedShapeRepresentationRelationship.hxx>
#include <STEPSchema_NextAssemblyUsageOccurrence.hxx>
#include <STEPSchema_PresentationLayerAssignment.hxx>
#include <STEPSchema_ProductDefinition.hxx>
#include <STEPSchema_PropertyDefinitionRepresentation.hxx>
#include <STEPSchema_Representation.hxx>
#include <STEPSchema_RepresentationItem.hxx>
#include <STEPSchema_StyledItem.hxx>

#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace velto {
namespace internal {

class STEPModelG_ProductStructureVisitor;
class P21RM_UnknownTypes;

//! The product-structure view of one read STEP file: products, their
//! occurrences, shapes, draughting models and properties, and the styles,
//! layers, invisibility, external references and PMI links of items. Built
//! once (STEPModelG_StructuredModelBuilder), then only read, from any thread.
class VELTO_EXPORT STEPModelG_StructuredModel
{
public:
    //! Entities are keys by address.
    struct Hash
    {
        template <typename X>
        size_t operator() (const boost::intrusive_ptr<X>& theEntity) const
        {
            return std::hash<const void*>() (static_cast<const void*> (theEntity.get()));
        }
    };

    template <typename K, typename V>
    using Map = std::unordered_map<boost::intrusive_ptr<K>, V, Hash>;

    template <typename T>
    using SharedList = std::shared_ptr<std::vector<T>>;

    typedef boost::intrusive_ptr<STEPSchema_ProductDefinition>              ProductPtr;
    typedef boost::intrusive_ptr<STEPSchema_NextAssemblyUsageOccurrence>    OccurrencePtr;
    typedef SharedList<OccurrencePtr>                                       OccurrenceList;
    typedef SharedList<STEPModelG_ProductShapeRepresentation>               ShapeList;
    typedef SharedList<boost::intrusive_ptr<STEPSchema_Representation>>     RepresentationList;
    typedef SharedList<boost::intrusive_ptr<STEPSchema_PropertyDefinitionRepresentation>> PropertyList;
    typedef SharedList<std::shared_ptr<STEPModelG_PMISemanticItem>>         SemanticItemList;
    typedef SharedList<boost::intrusive_ptr<STEPSchema_PresentationLayerAssignment>> LayerList;
    typedef SharedList<std::shared_ptr<STEPModelG_PMIAssociationData>>      AssociationList;
    typedef SharedList<boost::intrusive_ptr<STEPSchema_StyledItem>>         StyledItemList;

    boost::intrusive_ptr<STEPSchema_AppliedExternalIdentificationAssignment> ExternalReference (const STEPSchema_ProductDefinition& theProduct) const;
    boost::intrusive_ptr<STEPSchema_CombinedShapeRepresentationRelationship> Relationship (const STEPSchema_NextAssemblyUsageOccurrence& theOccurrence) const;
    ShapeList          ShapeRepresentations (const STEPSchema_ProductDefinition& theProduct) const;
    RepresentationList DraughtingRepresentations (const STEPSchema_ProductDefinition& theProduct) const;
    PropertyList       Properties (const STEPSchema_ProductDefinition& theProduct) const;
    SemanticItemList   SemanticItems (const STEPSchema_ProductDefinition& theProduct) const;
    boost::intrusive_ptr<STEPSchema_StyledItem> StyledItem (const STEPSchema_RepresentationItem& theItem) const;
    boost::intrusive_ptr<STEPSchema_StyledItem> StyledItem (const STEPSchema_Representation& theRepresentation) const;
    bool               IsInvisible (const STEPSchema_BaseEntity& theEntity) const;
    //! The styled items whose styles hold in the context of an occurrence
    //! (the shape representation of the occurrence's own shape definition).
    StyledItemList     OccurrenceStyledItems (const STEPSchema_NextAssemblyUsageOccurrence& theOccurrence) const;
    //! The mapped item that places the occurrence (myOccurrenceMappedItems);
    //! null when it has none.
    boost::intrusive_ptr<STEPSchema_MappedItem> OccurrenceMappedItem (const STEPSchema_NextAssemblyUsageOccurrence& theOccurrence) const;
    //! The representation of the occurrence's own shape; null when it has none.
    boost::intrusive_ptr<STEPSchema_Representation> OccurrenceRepresentation (const STEPSchema_NextAssemblyUsageOccurrence& theOccurrence) const;
    LayerList          Layers (const STEPSchema_RepresentationItem& theItem) const;
    AssociationList    Associations (const STEPSchema_RepresentationItem& theItem) const;
    bool               IsAssembly (const STEPSchema_ProductDefinition& theProduct) const;
    //! The product whose own shape theRepresentation is (the first
    //! representation of one of its shape groups, of a product that no
    //! occurrence makes an assembly and that shares that shape with no other
    //! product); null for any other representation. A mapped item of such a
    //! representation places that product.
    ProductPtr         RepresentationProduct (const STEPSchema_Representation& theRepresentation) const;
    OccurrenceList     Instances (const STEPSchema_ProductDefinition& theProduct) const;
    size_t             NumOfInstances() const;
    size_t             NumOfShapeRepresentations() const;
    size_t             NumOfDraughtingRepresentations() const;
    size_t             NumOfProperties() const;

    //! Walks the product structure from the roots: products and occurrences
    //! depth first, each entered before and left after what is below it. The
    //! walk keeps its own stack, so its depth is not bounded by the thread's.
    void Accept (STEPModelG_ProductStructureVisitor& theVisitor) const;
    void ApplyVisitor (STEPModelG_ProductStructureVisitor& theVisitor, const STEPSchema_ProductDefinition& theProduct) const;
    void ApplyVisitor (STEPModelG_ProductStructureVisitor& theVisitor, const STEPSchema_NextAssemblyUsageOccurrence& theOccurrence) const;

public:
    Map<STEPSchema_ProductDefinition, boost::intrusive_ptr<STEPSchema_AppliedExternalIdentificationAssignment>> myExternalReferences;
    std::vector<ProductPtr>                                                                                   myRoots;
    Map<STEPSchema_ProductDefinition, OccurrenceList>                                                         myInstances;
    Map<STEPSchema_NextAssemblyUsageOccurrence, boost::intrusive_ptr<STEPSchema_CombinedShapeRepresentationRelationship>> myRelationships;
    Map<STEPSchema_ProductDefinition, ShapeList>                                                              myShapeRepresentations;
    Map<STEPSchema_ProductDefinition, RepresentationList>                                                     myDraughtingRepresentations;
    Map<STEPSchema_ProductDefinition, PropertyList>                                                           myProperties;
    Map<STEPSchema_BaseEntity, boost::intrusive_ptr<STEPSchema_StyledItem>>                                   myStyledItems;
    Map<STEPSchema_BaseEntity, StyledItemList>                                                                myContextStyledItems;
    Map<STEPSchema_NextAssemblyUsageOccurrence, boost::intrusive_ptr<STEPSchema_Representation>>             myOccurrenceRepresentations;
    //! The mapped item that places an occurrence with no placement of its
    //! own: the one item of the occurrence's own shape that maps a shape of
    //! the product placed. The same item among the items of the parent's
    //! shape is that occurrence, not a second copy.
    Map<STEPSchema_NextAssemblyUsageOccurrence, boost::intrusive_ptr<STEPSchema_MappedItem>>                 myOccurrenceMappedItems;
    //! The record number of each occurrence, to name one the walk leaves out.
    Map<STEPSchema_NextAssemblyUsageOccurrence, uint64_t>                                                     myOccurrenceNumbers;
    //! See RepresentationProduct.
    Map<STEPSchema_Representation, ProductPtr>                                                                myRepresentationProducts;
    std::vector<boost::intrusive_ptr<STEPSchema_PresentationLayerAssignment>>                                 myLayerAssignments;
    //! The record number of every entity of the file, for the messages of
    //! the conversions that read its bodies after the file's table by number
    //! is gone.
    std::shared_ptr<const P21Base_RecordNumbers>                                                              myNumbers;
    //! The types the read kept without a reader, with the records of known
    //! types that name such records (see STEPBase_Model::myUnknownTypes).
    std::shared_ptr<const P21RM_UnknownTypes>                                                                 myUnknownTypes;
    //! The records of unknown types that name a body's topology (a shell, a
    //! face, ...): items of a shape that are lost bodies. Held by
    //! myUnknownTypes.
    std::unordered_set<const P21Schema_BaseEntity*>                                                           myUnknownBodies;
    Map<STEPSchema_RepresentationItem, LayerList>                                                             myLayers;
    Map<STEPSchema_ProductDefinition, SemanticItemList>                                                       mySemanticItems;
    std::unordered_set<boost::intrusive_ptr<STEPSchema_BaseEntity>, Hash>                                     myInvisibleEntities;
    //! The entries of myInvisibleEntities in the order the file lists them,
    //! so that what is told of them is the same on every run.
    std::vector<boost::intrusive_ptr<STEPSchema_BaseEntity>>                                                  myInvisibleList;
    Map<STEPSchema_RepresentationItem, AssociationList>                                                       myAssociations;
    Map<STEPSchema_RepresentationItem, boost::intrusive_ptr<STEPSchema_BaseEntity>>                           myAnnotationEntities;
    //! The entries of myAnnotationEntities in the order they were made: a
    //! search by presented entity then gives the same answer on every run.
    std::vector<std::pair<boost::intrusive_ptr<STEPSchema_RepresentationItem>, boost::intrusive_ptr<STEPSchema_BaseEntity>>> myAnnotationList;
};

} // namespace internal
} // namespace velto

#endif
