/*
 * Gathers, while STEP entities are visited one by one, the links between products, documents,
 * shape representations and PMI, and then resolves them into a structured model that the caller
 * owns. The work runs in phases: VisitEnter overloads collect, Join connects the product side, and
 * the two Compute methods handle the PMI. A STEP entity may refer to one that stands later in the
 * file, so links are held in private maps and lists until the visit is over. Those members are the
 * only channel between the phases, so calling a phase early makes it work on partial data.
 */
#ifndef _STEPModelG_StructuredModelBuilder_DataProviderVisitor_HeaderFile
#define _STEPModelG_StructuredModelBuilder_DataProviderVisitor_HeaderFile

#include <STEPModelG_StructuredModel.hxx>

#include <STEPBase_VoidEntityVisitor.hxx>
#include <STEPSchema_DocumentFile.hxx>
#include <STEPSchema_ProductDefinitionFormation.hxx>
#include <STEPSchema_RepresentationRelationship.hxx>

#include <STEPSchema_AngularityTolerance.hxx>
#include <STEPSchema_CircularRunoutTolerance.hxx>
#include <STEPSchema_CoaxialityTolerance.hxx>
#include <STEPSchema_CombinedGeometricTolerance.hxx>
#include <STEPSchema_ConcentricityTolerance.hxx>
#include <STEPSchema_CylindricityTolerance.hxx>
#include <STEPSchema_Datum.hxx>
#include <STEPSchema_DimensionalCharacteristicRepresentation.hxx>
#include <STEPSchema_DraughtingModelItemAssociation.hxx>
#include <STEPSchema_DraughtingModelItemAssociationWithPlaceholder.hxx>
#include <STEPSchema_FlatnessTolerance.hxx>
#include <STEPSchema_GeometricItemSpecificUsage.hxx>
#include <STEPSchema_GeometricToleranceRelationship.hxx>
#include <STEPSchema_LineProfileTolerance.hxx>
#include <STEPSchema_ParallelismTolerance.hxx>
#include <STEPSchema_PerpendicularityTolerance.hxx>
#include <STEPSchema_PlusMinusTolerance.hxx>
#include <STEPSchema_PositionTolerance.hxx>
#include <STEPSchema_RoundnessTolerance.hxx>
#include <STEPSchema_ShapeAspect.hxx>
#include <STEPSchema_ShapeAspectRelationship.hxx>
#include <STEPSchema_StraightnessTolerance.hxx>
#include <STEPSchema_SurfaceProfileTolerance.hxx>
#include <STEPSchema_SymmetryTolerance.hxx>
#include <STEPSchema_TopologicalRepresentationItem.hxx>
#include <STEPSchema_TotalRunoutTolerance.hxx>

#include <list>
#include <unordered_set>

namespace velto {
namespace internal {

class STEPSchema_RepresentationRelationship;
class STEPSchema_RepresentationRelationship;

//! The one pass of the structured-model build over every entity: each entity
//! reaches only the handler of its own class, which records it.
class STEPModelG_StructuredModelBuilder_DataProviderVisitor : public STEPBase_VoidEntityVisitor<false>
{
public:
    // The model is held by reference, neither copied nor owned, so it must outlive this visitor
    // through the later phases as well as the visit. The keyword explicit keeps a model from
    // turning silently into a visitor.
    explicit STEPModelG_StructuredModelBuilder_DataProviderVisitor (STEPModelG_StructuredModel& theModel) : myModel (theModel) {}

    using STEPBase_VoidEntityVisitor<false>::VisitEnter;

    bool VisitEnter (const STEPSchema_ProductDefinition& theEntity) override;
    // Since dispatch goes by exact class, a subtype needs an overload of its own. Without this
    // one, such a product definition would miss the handler above and land in the one inherited
    // from the base visitor. The same reason lies behind the separate overloads for over-riding
    // styled items and for the more specific representation relationships.
    bool VisitEnter (const STEPSchema_ProductDefinitionWithAssociatedDocuments& theEntity) override;
    bool VisitEnter (const STEPSchema_NextAssemblyUsageOccurrence& theEntity) override;
    bool VisitEnter (const STEPSchema_ShapeDefinitionRepresentation& theEntity) override;
    bool VisitEnter (const STEPSchema_PropertyDefinitionRepresentation& theEntity) override;
    bool VisitEnter (const STEPSchema_ContextDependentShapeRepresentation& theEntity) override;
    bool VisitEnter (const STEPSchema_RepresentationRelationship& theEntity) override;
    bool VisitEnter (const STEPSchema_ShapeRepresentationRelationship& theEntity) override;
    bool VisitEnter (const STEPSchema_MechanicalDesignAndDraughtingRelationship& theEntity) override;
    bool VisitEnter (const STEPSchema_DraughtingModel& theEntity) override;
    bool VisitEnter (const STEPSchema_CombinedRepresentation& theEntity) override;
    bool VisitEnter (const STEPSchema_StyledItem& theEntity) override;
    bool VisitEnter (const STEPSchema_OverRidingStyledItem& theEntity) override;
    bool VisitEnter (const STEPSchema_Invisibility& theEntity) override;
    bool VisitEnter (const STEPSchema_PresentationLayerAssignment& theEntity) override;
    bool VisitEnter (const STEPSchema_AppliedDocumentReference& theEntity) override;
    bool VisitEnter (const STEPSchema_AppliedExternalIdentificationAssignment& theEntity) override;
    bool VisitEnter (const STEPSchema_DocumentProductEquivalence& theEntity) override;

    // Semantic PMI and its links to the geometry.
    bool VisitEnter (const STEPSchema_PlusMinusTolerance& theEntity) override;
    // The geometric tolerances are listed class by class, not caught through their common base.
    // Supporting a further tolerance class takes an override here and a look at IsSemanticEntity,
    // which classifies entities apart from these overloads.
    bool VisitEnter (const STEPSchema_AngularityTolerance& theEntity) override;
    bool VisitEnter (const STEPSchema_CircularRunoutTolerance& theEntity) override;
    bool VisitEnter (const STEPSchema_CoaxialityTolerance& theEntity) override;
    bool VisitEnter (const STEPSchema_CombinedGeometricTolerance& theEntity) override;
    bool VisitEnter (const STEPSchema_ConcentricityTolerance& theEntity) override;
    bool VisitEnter (const STEPSchema_CylindricityTolerance& theEntity) override;
    bool VisitEnter (const STEPSchema_FlatnessTolerance& theEntity) override;
    bool VisitEnter (const STEPSchema_LineProfileTolerance& theEntity) override;
    bool VisitEnter (const STEPSchema_ParallelismTolerance& theEntity) override;
    bool VisitEnter (const STEPSchema_PerpendicularityTolerance& theEntity) override;
    bool VisitEnter (const STEPSchema_PositionTolerance& theEntity) override;
    bool VisitEnter (const STEPSchema_RoundnessTolerance& theEntity) override;
    bool VisitEnter (const STEPSchema_StraightnessTolerance& theEntity) override;
    bool VisitEnter (const STEPSchema_SurfaceProfileTolerance& theEntity) override;
    bool VisitEnter (const STEPSchema_SymmetryTolerance& theEntity) override;
    bool VisitEnter (const STEPSchema_TotalRunoutTolerance& theEntity) override;
    bool VisitEnter (const STEPSchema_GeometricToleranceRelationship& theEntity) override;
    bool VisitEnter (const STEPSchema_ShapeAspectRelationship& theEntity) override;
    bool VisitEnter (const STEPSchema_DimensionalCharacteristicRepresentation& theEntity) override;
    bool VisitEnter (const STEPSchema_GeometricItemSpecificUsage& theEntity) override;
    bool VisitEnter (const STEPSchema_DraughtingModelItemAssociation& theEntity) override;
    // The placeholder form is a subtype of the association above, and an override for the parent
    // alone would not receive it.
    bool VisitEnter (const STEPSchema_DraughtingModelItemAssociationWithPlaceholder& theEntity) override;

    //! The record number of the entity visited next, for the messages.
    void SetNumber (uint64_t theNumber) { myNumber = theNumber; }

    //! True for the entities that open or join a semantic PMI item.
    static bool IsSemanticEntity (const STEPSchema_BaseEntity* theEntity);

    //! Joins what the pass collected: external references, roots, related
    //! shape representations and draughting models of every product.
    void Join();

    //! The PMI steps that follow the join.
    void ComputeSemanticItems();
    void ComputeAssociations();

private:
    // Intrusive pointers keep the count inside the entity, so a handler that gets a plain
    // reference can still take shared ownership of an entity already managed this way. The
    // handlers receive const references while these pointers are non-const, so storing the visited
    // entity itself means casting const away.
    typedef boost::intrusive_ptr<STEPSchema_BaseEntity>          EntityPtr;
    typedef boost::intrusive_ptr<STEPSchema_ShapeAspect>         AspectPtr;
    // Unlike entities, items and records have their count outside the object. Copy an existing
    // pointer to share one; building a second shared_ptr from the raw address would delete the
    // object twice.
    typedef std::shared_ptr<STEPModelG_PMISemanticItem>          ItemPtr;
    typedef std::shared_ptr<STEPModelG_PMIAssociationData>       RecordPtr;
    typedef boost::intrusive_ptr<STEPSchema_DraughtingModelItemAssociation> AssociationPtr;

    // Takes the common base class, so one body can serve the tolerance overloads above whatever
    // the concrete class.
    void ProcessTolerance (const STEPSchema_GeometricTolerance& theTolerance);
    // No VisitEnter overload in this class takes a datum, so a datum arrives here through another
    // entity that names it, together with the feature it belongs to.
    void AddSemanticItem (const STEPSchema_Datum& theDatum, const STEPSchema_ShapeAspect& theFeature);
    // The location comes as a base entity pointer, so code that needs its concrete type must
    // downcast and check. Only one end is passed per call.
    void DoAddSemanticItem (const STEPSchema_DimensionalCharacteristicRepresentation& theDimension,
                            const EntityPtr&                                          theLocation,
                            const STEPSchema_ShapeAspect&                             theEnd);
    // The item is passed as a shared pointer, so the same object can sit under a product and in
    // myEntityItems, and a change made through one is seen through the other.
    void Insert (const boost::intrusive_ptr<STEPSchema_ProductDefinition>& theProduct, const ItemPtr& theItem);
    void ProcessCompositeGeometricTolerances();
    // Const: asking does not alter what has been collected.
    bool HasPresentation (const EntityPtr& theTolerance) const;
    // Static, so the product has to be found from the references of the tolerance itself, without
    // help from the collected maps.
    static boost::intrusive_ptr<STEPSchema_ProductDefinition> TolerancedProduct (const STEPSchema_GeometricTolerance& theTolerance);
    void AddAnnotationEntity (const boost::intrusive_ptr<STEPSchema_RepresentationItem>& theItem, const EntityPtr& theEntity);

    EntityPtr FindRelatedPMIEntity (const EntityPtr& theEntity) const;
    void      DoAddAssociationData (const EntityPtr& theEntity);
    void      DoAddAssociation (const AspectPtr& theAspect, const EntityPtr& theEntity);
    void      ProcessCompositeShapeAspect (const AspectPtr& theComposite, const EntityPtr& theEntity);
    void      Associate (const AspectPtr& theAspect, const EntityPtr& theEntity);
    void      PostProcessDatumFeatures();

    STEPModelG_StructuredModel&                                                  myModel;
    // Direct case: the product leads straight to its file. The indirect case goes through the
    // three document maps below.
    STEPModelG_StructuredModel::Map<STEPSchema_ProductDefinition, boost::intrusive_ptr<STEPSchema_DocumentFile>> myDocumentFiles;
    // Keyed by file, so the identification of an external file can be looked up once the file is
    // known, whichever route led to it.
    STEPModelG_StructuredModel::Map<STEPSchema_DocumentFile,
                                    boost::intrusive_ptr<STEPSchema_AppliedExternalIdentificationAssignment>>   myDocumentIdentifications;
    // A product may name a document rather than its file: the document is
    // equivalent to a document product whose definition lists the file.
    STEPModelG_StructuredModel::Map<STEPSchema_ProductDefinition, boost::intrusive_ptr<STEPSchema_Document>> myDocuments;
    // Middle step of the indirect route. If product P names document D, myDocuments gives P to D,
    // this map gives D to formation F, and myFormationFiles gives F to the file. A gap at any step
    // leaves P without a file by this route.
    STEPModelG_StructuredModel::Map<STEPSchema_Document, boost::intrusive_ptr<STEPSchema_ProductDefinitionFormation>> myDocumentFormations;
    STEPModelG_StructuredModel::Map<STEPSchema_ProductDefinitionFormation, boost::intrusive_ptr<STEPSchema_DocumentFile>> myFormationFiles;
    // A vector keeps the order of insertion and does not filter duplicates.
    std::vector<STEPModelG_StructuredModel::ProductPtr>                          myProductDefinitions;
    // Must be set through SetNumber before each visit; otherwise a message would carry the number
    // of the previous entity, or 0 before the first one.
    uint64_t                                                                     myNumber = 0;
    //! The occurrences naming a product definition shape in place of a
    //! product definition (a damaged file), and the number of the first.
    size_t                                                                       myNbShapeEnds   = 0;
    //! The items styled again in another colour, and the number of the first.
    size_t                                                                       myNbRestyled    = 0;
    uint64_t                                                                     myFirstRestyled = 0;
    // Belongs with myNbShapeEnds, not with the restyling counters next to it. Zero is the starting
    // value, so read it only when that count is above zero.
    uint64_t                                                                     myFirstShapeEnd = 0;
    // In a list, erasing one element leaves iterators to the others valid.
    std::list<boost::intrusive_ptr<STEPSchema_Representation>>                   myDraughtingModels;
    std::list<boost::intrusive_ptr<STEPSchema_RepresentationRelationship>>       myRepresentationRelationships;

    // One aspect can stand for several pieces of geometry: an aspect tied to two faces has one
    // entry holding both.
    STEPModelG_StructuredModel::Map<STEPSchema_ShapeAspect, std::vector<boost::intrusive_ptr<STEPSchema_TopologicalRepresentationItem>>> myShapeAspectItems;
    std::vector<AssociationPtr>                                                  myShapeAspectAnnotations;
    // For a composite aspect C made of A and B, the entry is C to {A, B}. Key and components have
    // the same type, so a component may be a key in turn.
    STEPModelG_StructuredModel::Map<STEPSchema_ShapeAspect, std::vector<AspectPtr>> myCompositeComponents;
    // Pairs in a vector rather than a map, so one aspect can appear with several PMI entities: (A,
    // T1) and (A, T2) both stay.
    std::vector<std::pair<AspectPtr, EntityPtr>>                                 myShapeAspectPMI;
    // Holds one record per entity, so further associations of the same entity have to extend that
    // record rather than add another.
    STEPModelG_StructuredModel::Map<STEPSchema_BaseEntity, RecordPtr>           myAssociationData;
    // Several entities may map to the same item, because an entity can join an item that another
    // one opened. Visiting the values can therefore meet an item more than once.
    STEPModelG_StructuredModel::Map<STEPSchema_BaseEntity, ItemPtr>             myEntityItems;
    std::vector<EntityPtr>                                                       myPendingEntities;
    std::vector<AssociationPtr>                                                  myDatumFeatureAnnotations;
    std::vector<boost::intrusive_ptr<STEPSchema_GeometricTolerance>>             myTolerances;
    // A relationship may be visited before the tolerances it names, so it is kept here instead of
    // being resolved on the spot.
    std::vector<boost::intrusive_ptr<STEPSchema_GeometricToleranceRelationship>> myToleranceRelationships;
    // The first annotation (in the order of the annotation map's entries)
    // that presents each entity.
    STEPModelG_StructuredModel::Map<STEPSchema_BaseEntity, boost::intrusive_ptr<STEPSchema_RepresentationItem>> myPresentingAnnotations;
};

} // namespace internal
} // namespace velto

#endif
