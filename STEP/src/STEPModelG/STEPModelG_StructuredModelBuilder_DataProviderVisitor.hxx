#ifndef _STEPModelG_StructuredModelBuilder_DataProviderVisitor_HeaderFile
#define _STEPModelG_StructuredModelBuilder_DataProviderVisitor_HeaderFile

#include <STEPModelG_StructuredModel.hxx>

#include <STEPBase_VoidEntityVisitor.hxx>
#include <STEPSchema_DocumentFile.hxx>
#include <STEPSchema_ProductDefinitionFormation.hxx>
#include <STEPSchema_RepresentationRelationship.hxx>

#include <list>

namespace velto {
namespace internal {

class STEPSchema_RepresentationRelationship;
class STEPSchema_RepresentationRelationship;

//! The one pass of the structured-model build over every entity: each entity
//! reaches only the handler of its own class, which records it.
class STEPModelG_StructuredModelBuilder_DataProviderVisitor : public STEPBase_VoidEntityVisitor<false>
{
public:
    explicit STEPModelG_StructuredModelBuilder_DataProviderVisitor (STEPModelG_StructuredModel& theModel) : myModel (theModel) {}

    using STEPBase_VoidEntityVisitor<false>::VisitEnter;

    bool VisitEnter (const STEPSchema_ProductDefinition& theEntity) override;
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

    //! Joins what the pass collected: external references, roots, related
    //! shape representations and draughting models of every product.
    void Join();

    //! The PMI steps that follow the join.
    void ComputeSemanticItems();
    void ComputeAssociations();

private:
    STEPModelG_StructuredModel&                                                  myModel;
    STEPModelG_StructuredModel::Map<STEPSchema_ProductDefinition, boost::intrusive_ptr<STEPSchema_DocumentFile>> myDocumentFiles;
    STEPModelG_StructuredModel::Map<STEPSchema_DocumentFile,
                                    boost::intrusive_ptr<STEPSchema_AppliedExternalIdentificationAssignment>>   myDocumentIdentifications;
    // A product may name a document rather than its file: the document is
    // equivalent to a document product whose definition lists the file.
    STEPModelG_StructuredModel::Map<STEPSchema_ProductDefinition, boost::intrusive_ptr<STEPSchema_Document>> myDocuments;
    STEPModelG_StructuredModel::Map<STEPSchema_Document, boost::intrusive_ptr<STEPSchema_ProductDefinitionFormation>> myDocumentFormations;
    STEPModelG_StructuredModel::Map<STEPSchema_ProductDefinitionFormation, boost::intrusive_ptr<STEPSchema_DocumentFile>> myFormationFiles;
    std::vector<STEPModelG_StructuredModel::ProductPtr>                          myProductDefinitions;
    std::unordered_set<boost::intrusive_ptr<STEPSchema_ProductDefinition>, STEPModelG_StructuredModel::Hash> myChildProductDefinitions;
    std::list<boost::intrusive_ptr<STEPSchema_Representation>>                   myDraughtingModels;
    std::list<boost::intrusive_ptr<STEPSchema_RepresentationRelationship>>       myRepresentationRelationships;
};

} // namespace internal
} // namespace velto

#endif
