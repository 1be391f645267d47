/*
 * Answers questions about one product structure from hash maps keyed by entity address, and walks
 * that structure for a visitor. The lookups share one path: the entity passed by reference is
 * turned into a key, and the value found is returned by copy, with a null pointer for an entity
 * the map does not hold. The walk starts at myRoots, follows the occurrence lists that Instances
 * returns and keeps its own stack, so that it can cut cycles and excess depth. Nothing here
 * changes the maps: they must be filled before the first query.
 */
#include <STEPModelG_StructuredModel.hxx>

#include <STEPModelG_ProductStructureVisitor.hxx>

#include <Base_Logger.hxx>
#include <STEPModelG_Helper.hxx>

#include <STEPSchema_ProductDefinitionOrReference.hxx>
#include <STEPSchema_ShapeRepresentation.hxx>

namespace velto {
namespace internal {

namespace {

//! Products nested deeper are left out, at ERROR: no real structure needs
//! it. As deep as the other readers' scene graphs (Collada, JT), so that a
//! model any of them read, written as STEP, is read back whole.
const size_t STEPModelG_StructuredModel_MaxDepth = 1025;

// Makes a map key of an entity known by reference. The cast only serves the key type, as the maps
// hold pointers to non-const entities. The entity must already be held by an intrusive pointer,
// since this temporary one takes and then drops a reference.
template <typename X>
boost::intrusive_ptr<X> STEPModelG_StructuredModel_Key (const X& theEntity)
{
    return boost::intrusive_ptr<X> (const_cast<X*> (&theEntity));
}

// Returns the mapped value by copy, or a default-constructed one when the key is missing. For the
// maps used here that is a null pointer, so callers must test a list before they walk it. Unlike
// operator[], the search adds no entry, which keeps these queries const.
template <typename M, typename K>
typename M::mapped_type STEPModelG_StructuredModel_Find (const M& theMap, const K& theKey)
{
    const auto anIt = theMap.find (theKey);
    return anIt == theMap.end() ? typename M::mapped_type() : anIt->second;
}

// Adds up the lengths of the lists, not the number of keys: lists of 2 and 3 entries give 5. A
// null list counts as zero.
template <typename M>
size_t STEPModelG_StructuredModel_Count (const M& theMap)
{
    size_t aCount = 0;
    for (const auto& anEntry : theMap) {
        aCount += anEntry.second ? anEntry.second->size() : 0;
    }
    return aCount;
}

} // namespace

boost::intrusive_ptr<STEPSchema_AppliedExternalIdentificationAssignment>
STEPModelG_StructuredModel::ExternalReference (const STEPSchema_ProductDefinition& theProduct) const
{
    return STEPModelG_StructuredModel_Find (myExternalReferences, STEPModelG_StructuredModel_Key (theProduct));
}

boost::intrusive_ptr<STEPSchema_CombinedShapeRepresentationRelationship>
STEPModelG_StructuredModel::Relationship (const STEPSchema_NextAssemblyUsageOccurrence& theOccurrence) const
{
    return STEPModelG_StructuredModel_Find (myRelationships, STEPModelG_StructuredModel_Key (theOccurrence));
}

STEPModelG_StructuredModel::ShapeList STEPModelG_StructuredModel::ShapeRepresentations (const STEPSchema_ProductDefinition& theProduct) const
{
    return STEPModelG_StructuredModel_Find (myShapeRepresentations, STEPModelG_StructuredModel_Key (theProduct));
}

STEPModelG_StructuredModel::RepresentationList
STEPModelG_StructuredModel::DraughtingRepresentations (const STEPSchema_ProductDefinition& theProduct) const
{
    return STEPModelG_StructuredModel_Find (myDraughtingRepresentations, STEPModelG_StructuredModel_Key (theProduct));
}

STEPModelG_StructuredModel::PropertyList STEPModelG_StructuredModel::Properties (const STEPSchema_ProductDefinition& theProduct) const
{
    return STEPModelG_StructuredModel_Find (myProperties, STEPModelG_StructuredModel_Key (theProduct));
}

STEPModelG_StructuredModel::SemanticItemList STEPModelG_StructuredModel::SemanticItems (const STEPSchema_ProductDefinition& theProduct) const
{
    return STEPModelG_StructuredModel_Find (mySemanticItems, STEPModelG_StructuredModel_Key (theProduct));
}

// myStyledItems is keyed by base entity because items and whole representations share it. The
// pointer is converted first, so that the key has the same type and address as the one stored.
boost::intrusive_ptr<STEPSchema_StyledItem> STEPModelG_StructuredModel::StyledItem (const STEPSchema_RepresentationItem& theItem) const
{
    return STEPModelG_StructuredModel_Find (
        myStyledItems, boost::intrusive_ptr<STEPSchema_BaseEntity> (const_cast<STEPSchema_RepresentationItem*> (&theItem)));
}

boost::intrusive_ptr<STEPSchema_StyledItem> STEPModelG_StructuredModel::StyledItem (const STEPSchema_Representation& theRepresentation) const
{
    return STEPModelG_StructuredModel_Find (
        myStyledItems, boost::intrusive_ptr<STEPSchema_BaseEntity> (const_cast<STEPSchema_Representation*> (&theRepresentation)));
}

boost::intrusive_ptr<STEPSchema_MappedItem>
STEPModelG_StructuredModel::OccurrenceMappedItem (const STEPSchema_NextAssemblyUsageOccurrence& theOccurrence) const
{
    return STEPModelG_StructuredModel_Find (myOccurrenceMappedItems, STEPModelG_StructuredModel_Key (theOccurrence));
}

boost::intrusive_ptr<STEPSchema_Representation>
STEPModelG_StructuredModel::OccurrenceRepresentation (const STEPSchema_NextAssemblyUsageOccurrence& theOccurrence) const
{
    return STEPModelG_StructuredModel_Find (myOccurrenceRepresentations, STEPModelG_StructuredModel_Key (theOccurrence));
}

STEPModelG_StructuredModel::StyledItemList
STEPModelG_StructuredModel::OccurrenceStyledItems (const STEPSchema_NextAssemblyUsageOccurrence& theOccurrence) const
{
    // Two steps: the occurrence gives its own representation, and that representation is the
    // context under which the styles were filed. Without the first there is no context to look up.
    const boost::intrusive_ptr<STEPSchema_Representation> aRepresentation = OccurrenceRepresentation (theOccurrence);
    if (!aRepresentation) {
        return StyledItemList();
    }
    return STEPModelG_StructuredModel_Find (myContextStyledItems, boost::intrusive_ptr<STEPSchema_BaseEntity> (aRepresentation.get()));
}

bool STEPModelG_StructuredModel::IsInvisible (const STEPSchema_BaseEntity& theEntity) const
{
    return myInvisibleEntities.count (STEPModelG_StructuredModel_Key (theEntity)) != 0;
}

STEPModelG_StructuredModel::LayerList STEPModelG_StructuredModel::Layers (const STEPSchema_RepresentationItem& theItem) const
{
    return STEPModelG_StructuredModel_Find (myLayers, STEPModelG_StructuredModel_Key (theItem));
}

STEPModelG_StructuredModel::AssociationList STEPModelG_StructuredModel::Associations (const STEPSchema_RepresentationItem& theItem) const
{
    return STEPModelG_StructuredModel_Find (myAssociations, STEPModelG_StructuredModel_Key (theItem));
}

// A product is an assembly as soon as it has an entry in myInstances. This relies on the builder
// creating an entry only together with its first occurrence.
bool STEPModelG_StructuredModel::IsAssembly (const STEPSchema_ProductDefinition& theProduct) const
{
    return myInstances.count (STEPModelG_StructuredModel_Key (theProduct)) != 0;
}

STEPModelG_StructuredModel::ProductPtr STEPModelG_StructuredModel::RepresentationProduct (const STEPSchema_Representation& theRepresentation) const
{
    return STEPModelG_StructuredModel_Find (myRepresentationProducts, STEPModelG_StructuredModel_Key (theRepresentation));
}

STEPModelG_StructuredModel::OccurrenceList STEPModelG_StructuredModel::Instances (const STEPSchema_ProductDefinition& theProduct) const
{
    return STEPModelG_StructuredModel_Find (myInstances, STEPModelG_StructuredModel_Key (theProduct));
}

size_t STEPModelG_StructuredModel::NumOfInstances() const
{
    return STEPModelG_StructuredModel_Count (myInstances);
}

size_t STEPModelG_StructuredModel::NumOfShapeRepresentations() const
{
    return STEPModelG_StructuredModel_Count (myShapeRepresentations);
}

size_t STEPModelG_StructuredModel::NumOfDraughtingRepresentations() const
{
    return STEPModelG_StructuredModel_Count (myDraughtingRepresentations);
}

size_t STEPModelG_StructuredModel::NumOfProperties() const
{
    return STEPModelG_StructuredModel_Count (myProperties);
}

// Each root gets a walk of its own, with a new stack and path. A product placed several times is
// visited once per place, not once per model.
void STEPModelG_StructuredModel::Accept (STEPModelG_ProductStructureVisitor& theVisitor) const
{
    for (const ProductPtr& aRoot : myRoots) {
        ApplyVisitor (theVisitor, *aRoot);
    }
}

// For a product A with one occurrence o of B the visitor sees: enter A, enter o, enter B, leave B,
// leave o, leave A. Each accepted enter is matched by a leave, also when the visitor declines to
// descend.
void STEPModelG_StructuredModel::ApplyVisitor (STEPModelG_ProductStructureVisitor& theVisitor,
                                               const STEPSchema_ProductDefinition& theProduct) const
{
    // One frame per product entered: its occurrences and the next one to
    // walk. A product met again below itself is a cycle of occurrences,
    // which no valid file has: the occurrence that closes it is left out
    // (the roots are chosen so that a cycle is entered at the same product
    // on every run). So are the occurrences nested deeper than any real
    // structure (IGES subfigures are cut at the same depth), with one
    // warning.
    struct Frame
    {
        // Bare pointer: the entity must outlive the walk, which the model ensures for the products
        // its occurrences name.
        const STEPSchema_ProductDefinition* myProduct;
        // Shares the list with the model; null when the product has no occurrences or the visitor
        // declined to descend.
        OccurrenceList                      myOccurrences;
        size_t                              myNext;
        // The occurrence through which the product was entered, left right after it; null for the
        // product the walk starts at.
        const STEPSchema_NextAssemblyUsageOccurrence* myVia;
    };
    std::vector<Frame>                                     aStack;
    // The products of the frames now on the stack, for a quick cycle test. They are erased on
    // leaving, so the same part may still be placed twice side by side.
    std::unordered_set<const STEPSchema_ProductDefinition*> aPath;
    size_t                                                 aNbTooDeep = 0;
    auto anEnter = [&] (const STEPSchema_ProductDefinition& theEntered, const STEPSchema_NextAssemblyUsageOccurrence* theVia) {
        // The answer of the visitor decides only whether the occurrences are listed. The frame is
        // pushed in both cases, so that the product is left by the same code.
        const bool isDescended = theVisitor.VisitEnter (theEntered);
        aStack.push_back (Frame { &theEntered, isDescended ? Instances (theEntered) : OccurrenceList(), 0, theVia });
        aPath.insert (&theEntered);
    };
    anEnter (theProduct, nullptr);
    while (!aStack.empty()) {
        Frame& aTop = aStack.back();
        if (!aTop.myOccurrences || aTop.myNext >= aTop.myOccurrences->size()) {
            // Both pointers are copied out because pop_back destroys the frame that aTop refers
            // to.
            const STEPSchema_ProductDefinition*           aProduct = aTop.myProduct;
            const STEPSchema_NextAssemblyUsageOccurrence* aVia     = aTop.myVia;
            aPath.erase (aProduct);
            aStack.pop_back();
            theVisitor.VisitLeave (*aProduct);
            if (aVia) {
                theVisitor.VisitLeave (*aVia);
            }
            continue;
        }
        // The index moves on before any test, so each continue below goes on with the next
        // occurrence. The reference points into the shared list, not into the frame, and survives
        // a growing stack.
        const OccurrencePtr& anOccurrence = (*aTop.myOccurrences)[aTop.myNext++];
        const boost::intrusive_ptr<STEPSchema_ProductDefinition> aChild = STEPModelG_Helper::Product (anOccurrence->related_product_definition);
        // Tested before the occurrence is entered: one that closes a cycle is neither entered nor
        // left, and the visitor does not learn of it.
        if (aChild && aPath.count (aChild.get())) {
            // What the occurrence places is lost: told as lost content.
            const auto aNumber = myOccurrenceNumbers.find (anOccurrence);
            VELTO_LOG_ERROR ("STEP product structure: the occurrence "
                             << (aNumber != myOccurrenceNumbers.end() ? "#" + std::to_string (aNumber->second) + " " : std::string())
                             << "('" << STEPModelG_Helper::Text (anOccurrence->id).ToUTF8().Data() << "', '"
                             << STEPModelG_Helper::Text (anOccurrence->name).ToUTF8().Data() << "') places a product inside itself, closing a cycle of occurrences: it is skipped");
            continue;
        }
        // The stack holds one frame per product level, the starting product being level 1. With
        // 1024 frames a child still enters as level 1025; with 1025 frames the occurrence is
        // counted and passed over.
        if (aStack.size() >= STEPModelG_StructuredModel_MaxDepth) {
            ++aNbTooDeep;
            continue;
        }
        // The occurrence is entered before its child is tested, so one that leads to no product is
        // still shown to the visitor, entered and left at once.
        if (!theVisitor.VisitEnter (*anOccurrence) || !aChild) {
            theVisitor.VisitLeave (*anOccurrence);
            continue;
        }
        // Must stay the last use of the frame in this pass: the push may reallocate the stack and
        // leave aTop dangling.
        anEnter (*aChild, anOccurrence.get());
    }
    if (aNbTooDeep != 0) {
        // What those occurrences place is lost: told as lost content.
        VELTO_LOG_ERROR ("STEP product structure nested deeper than " << static_cast<unsigned long> (STEPModelG_StructuredModel_MaxDepth)
                         << " levels: " << static_cast<unsigned long> (aNbTooDeep) << " occurrences below are left out");
    }
}

// Walks one occurrence as if it were a root. The product below starts with an empty path and a
// depth of 1, so products above the occurrence take no part in the cycle test.
void STEPModelG_StructuredModel::ApplyVisitor (STEPModelG_ProductStructureVisitor&           theVisitor,
                                               const STEPSchema_NextAssemblyUsageOccurrence& theOccurrence) const
{
    if (theVisitor.VisitEnter (theOccurrence)) {
        if (const boost::intrusive_ptr<STEPSchema_ProductDefinition> aChild = STEPModelG_Helper::Product (theOccurrence.related_product_definition)) {
            ApplyVisitor (theVisitor, *aChild);
        }
    }
    theVisitor.VisitLeave (theOccurrence);
}

} // namespace internal
} // namespace velto
