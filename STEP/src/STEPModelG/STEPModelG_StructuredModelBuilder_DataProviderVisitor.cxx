/*
 * Collects the product structure, shapes, properties, styles, layers and PMI of a file while its
 * entities are visited, then links them. The VisitEnter methods either write straight into myModel
 * or put entities aside, because what they refer to may not have been visited yet. Join resolves
 * external documents, roots, related shapes and draughting models; ComputeSemanticItems groups
 * tolerances and dimensions into items; ComputeAssociations ties those items and their annotations
 * to topology. These three run once, in that order, after the last entity. Many of the maps are
 * filled with emplace, so where a file gives several answers the first one visited stays.
 */
#include <STEPModelG_StructuredModelBuilder_DataProviderVisitor.hxx>

#include <Base_Logger.hxx>
#include <STEPModelG_Helper.hxx>
#include <STEPG_Helper.hxx>
#include <P21Base_RecordNumbers.hxx>

#include <STEPSchema_AllAroundShapeAspect.hxx>
#include <STEPSchema_AngularLocation.hxx>
#include <STEPSchema_AnnotationOccurrence.hxx>
#include <STEPSchema_AppliedDocumentReference.hxx>
#include <STEPSchema_AppliedExternalIdentificationAssignment.hxx>
#include <STEPSchema_CharacterizedDefinition.hxx>
#include <STEPSchema_CombinedShapeAspect.hxx>
#include <STEPSchema_CompositeShapeAspect.hxx>
#include <STEPSchema_ContinuousShapeAspect.hxx>
#include <STEPSchema_DatumFeature.hxx>
#include <STEPSchema_DatumTarget.hxx>
#include <STEPSchema_DimensionalCharacteristic.hxx>
#include <STEPSchema_DimensionalLocation.hxx>
#include <STEPSchema_DimensionalSize.hxx>
#include <STEPSchema_DraughtingCallout.hxx>
#include <STEPSchema_GeometricToleranceTarget.hxx>
#include <STEPSchema_ItemIdentifiedRepresentationUsageDefinition.hxx>
#include <STEPSchema_ItemIdentifiedRepresentationUsageSelect.hxx>
#include <STEPSchema_PlacedDatumTargetFeature.hxx>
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
#include <STEPSchema_EdgeBasedWireframeModel.hxx>
#include <STEPSchema_FaceBasedSurfaceModel.hxx>
#include <STEPSchema_GeometricSet.hxx>
#include <STEPSchema_ManifoldSolidBrep.hxx>
#include <STEPSchema_ShellBasedSurfaceModel.hxx>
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

#include <algorithm>
#include <cctype>
#include <limits>
#include <unordered_map>

namespace velto {
namespace internal {

namespace {

// Gives an owning pointer to an entity that the visitor receives by const reference. The entity
// must already be held by an intrusive pointer, as it is when it comes from the model.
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

// The counterpart of STEPModelG_DataProviderVisitor_Product for occurrences: first the entity
// named directly, then the one inside the select. A relationship of another kind fails the cast
// and gives null.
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

// True when the name holds both words, in any case and any order: "Geometric Validation Property"
// passes, "surface area" does not. The cast to unsigned char is needed because std::toupper is
// undefined for negative values.
bool STEPModelG_DataProviderVisitor_IsValidation (const STEPSchema_String& theName)
{
    std::string aName (theName.c_str(), theName.size());
    for (char& c : aName) {
        c = static_cast<char> (std::toupper (static_cast<unsigned char> (c)));
    }
    return aName.find ("VALIDATION") != std::string::npos && aName.find ("PROPERTY") != std::string::npos;
}

// Adds a value to the list of a key and creates the list on first use. A key therefore has at
// least one value once it is in the map, which IsAssembly relies on. Values are not compared, so a
// repeated one is kept twice.
template <typename M, typename K, typename V>
void STEPModelG_DataProviderVisitor_Append (M& theMap, const K& theKey, const V& theValue)
{
    auto& aList = theMap[theKey];
    if (!aList) {
        aList = std::make_shared<typename M::mapped_type::element_type>();
    }
    aList->push_back (theValue);
}

//! The products the structure is walked from, in the order of theProducts:
//! those no occurrence places, and of each group of products placed inside
//! one another in a cycle that nothing outside places (a damaged file), the
//! first product, so that the walk keeps the group and leaves out only the
//! occurrence that closes the cycle. The groups are the strongly connected
//! components of the occurrences (Tarjan's, with a stack of its own).
std::vector<STEPModelG_StructuredModel::ProductPtr>
STEPModelG_DataProviderVisitor_Roots (const std::vector<STEPModelG_StructuredModel::ProductPtr>& theProducts, const STEPModelG_StructuredModel& theModel)
{
    // Serves as two marks: in anOrder a product not reached yet, in aComponent a product whose
    // group is not closed yet.
    const size_t aNone = std::numeric_limits<size_t>::max();
    // Maps a product to its position, so that the graph below works on plain indices.
    std::unordered_map<const STEPSchema_ProductDefinition*, size_t> anIndices;
    for (size_t i = 0; i < theProducts.size(); ++i) {
        anIndices.emplace (theProducts[i].get(), i);
    }
    std::vector<std::vector<size_t>> aChildren (theProducts.size());
    for (size_t i = 0; i < theProducts.size(); ++i) {
        if (const STEPModelG_StructuredModel::OccurrenceList anOccurrences = theModel.Instances (*theProducts[i])) {
            for (const STEPModelG_StructuredModel::OccurrencePtr& anOccurrence : *anOccurrences) {
                // A child outside theProducts, or an occurrence that leads to no product, is not
                // found and gives no edge.
                const auto aChild = anIndices.find (STEPModelG_Helper::Product (anOccurrence->related_product_definition).get());
                if (aChild != anIndices.end()) {
                    aChildren[i].push_back (aChild->second);
                }
            }
        }
        // A mapped item of another product's own shape places that product,
        // also through representations mapped in between.
        std::vector<const STEPSchema_Representation*>        aPending;
        // Each representation is taken once per product. This keeps shared maps from being walked
        // again and ends the search when representations map each other in a cycle.
        std::unordered_set<const STEPSchema_Representation*> aSeen;
        if (const STEPModelG_StructuredModel::ShapeList aGroups = theModel.ShapeRepresentations (*theProducts[i])) {
            for (const STEPModelG_ProductShapeRepresentation& aGroup : *aGroups) {
                for (const boost::intrusive_ptr<STEPSchema_ShapeRepresentation>& aShape : aGroup.myRepresentations) {
                    if (aShape && aSeen.insert (aShape.get()).second) {
                        aPending.push_back (aShape.get());
                    }
                }
            }
        }
        while (!aPending.empty()) {
            const STEPSchema_Representation* aShape = aPending.back();
            aPending.pop_back();
            for (const boost::intrusive_ptr<STEPSchema_RepresentationItem>& anItem : aShape->items) {
                const STEPSchema_MappedItem* aMapped = dynamic_cast<const STEPSchema_MappedItem*> (anItem.get());
                const STEPSchema_Representation* aSource =
                    aMapped && aMapped->mapping_source ? aMapped->mapping_source->mapped_representation.get() : nullptr;
                if (!aSource || !aSeen.insert (aSource).second) {
                    continue;
                }
                // RepresentationProduct must be filled by now. A source owned by a listed product
                // becomes an edge and the search stops there, as that product's own shape is
                // searched on its own turn. A source without such an owner is only an intermediate
                // step and is searched in turn.
                const STEPModelG_StructuredModel::ProductPtr anOwner = theModel.RepresentationProduct (*aSource);
                const auto aChild = anOwner ? anIndices.find (anOwner.get()) : anIndices.end();
                if (aChild == anIndices.end()) {
                    aPending.push_back (aSource);
                } else if (aChild->second != i) {
                    // A mapped item of the product's own shape is no placement of another product
                    // and adds no edge.
                    aChildren[i].push_back (aChild->second);
                }
            }
        }
    }
    // anOrder is the visiting number of a product, aLow the lowest number known to be reachable
    // from it within its open group, aComponent the group it ended in. Take A placing B, with B
    // and C placing each other: the numbers are A 0, B 1, C 2. C sees B still open and gets low 1,
    // so B closes the group {B, C} as 0, and A closes its own as 1.
    std::vector<size_t> anOrder (theProducts.size(), aNone), aLow (theProducts.size()), aComponent (theProducts.size(), aNone);
    // Products reached whose group is still open, in visiting order.
    std::vector<size_t> aStack;
    // Stands in for the call stack of the recursive form, so that deeply nested products can't
    // exhaust the thread's stack.
    std::vector<std::pair<size_t, size_t>> aCalls; // product, next child
    size_t aCount = 0, aNbComponents = 0;
    for (size_t aStart = 0; aStart < theProducts.size(); ++aStart) {
        if (anOrder[aStart] != aNone) {
            continue;
        }
        aCalls.emplace_back (aStart, 0);
        anOrder[aStart] = aLow[aStart] = aCount++;
        aStack.push_back (aStart);
        while (!aCalls.empty()) {
            const size_t aNode = aCalls.back().first;
            if (aCalls.back().second < aChildren[aNode].size()) {
                // The index is advanced before emplace_back may reallocate aCalls, and the child
                // is copied out.
                const size_t aChild = aChildren[aNode][aCalls.back().second++];
                if (anOrder[aChild] == aNone) {
                    anOrder[aChild] = aLow[aChild] = aCount++;
                    aStack.push_back (aChild);
                    aCalls.emplace_back (aChild, 0);
                } else if (aComponent[aChild] == aNone) {
                    // Only a child whose group is still open may lower the number. One in a closed
                    // group is reachable, but can't lead back here, and would wrongly merge the
                    // two groups.
                    aLow[aNode] = std::min (aLow[aNode], anOrder[aChild]);
                }
                continue;
            }
            aCalls.pop_back();
            if (!aCalls.empty()) {
                // What a finished child can reach, its parent can reach as well.
                aLow[aCalls.back().first] = std::min (aLow[aCalls.back().first], aLow[aNode]);
            }
            // Nothing below reaches an earlier product, so aNode is the first visited member of
            // its group. The members lie on top of the stack, down to aNode itself.
            if (aLow[aNode] == anOrder[aNode]) {
                size_t aMember = aNone;
                do {
                    aMember = aStack.back();
                    aStack.pop_back();
                    aComponent[aMember] = aNbComponents;
                } while (aMember != aNode);
                ++aNbComponents;
            }
        }
    }
    std::vector<bool> isPlaced (aNbComponents, false);
    for (size_t i = 0; i < theProducts.size(); ++i) {
        for (const size_t aChild : aChildren[i]) {
            // An edge inside a group does not count as placing it. Otherwise a group that only
            // places itself would look placed and get no root.
            if (aComponent[aChild] != aComponent[i]) {
                isPlaced[aComponent[aChild]] = true;
            }
        }
    }
    std::vector<STEPModelG_StructuredModel::ProductPtr> aRoots;
    for (size_t i = 0; i < theProducts.size(); ++i) {
        if (!isPlaced[aComponent[i]]) {
            // Marking the group as placed once its root is taken lets only the first product, in
            // the order of theProducts, stand for it. For a lone cycle of B and C with B listed
            // first, the one root is B.
            isPlaced[aComponent[i]] = true;
            aRoots.push_back (theProducts[i]);
        }
    }
    return aRoots;
}

//! The one item of an occurrence's own shape representation that maps a
//! shape representation of the product the occurrence places; null when
//! there is none or more than one.
boost::intrusive_ptr<STEPSchema_MappedItem> STEPModelG_DataProviderVisitor_Placing (const STEPSchema_NextAssemblyUsageOccurrence& theOccurrence,
                                                                                    const STEPSchema_Representation&              theShape,
                                                                                    const STEPModelG_StructuredModel&             theModel)
{
    const boost::intrusive_ptr<STEPSchema_ProductDefinition> aChild = STEPModelG_Helper::Product (theOccurrence.related_product_definition);
    // A null list covers both an occurrence that leads to no product and a product without shape.
    const STEPModelG_StructuredModel::ShapeList aGroups = aChild ? theModel.ShapeRepresentations (*aChild) : nullptr;
    if (!aGroups) {
        return nullptr;
    }
    boost::intrusive_ptr<STEPSchema_MappedItem> aPlacing;
    for (const boost::intrusive_ptr<STEPSchema_RepresentationItem>& anItem : theShape.items) {
        STEPSchema_MappedItem* aMapped = dynamic_cast<STEPSchema_MappedItem*> (anItem.get());
        if (!aMapped || !aMapped->mapping_source) {
            continue;
        }
        const STEPSchema_Representation* aMappedShape = aMapped->mapping_source->mapped_representation.get();
        for (const STEPModelG_ProductShapeRepresentation& aGroup : *aGroups) {
            // Only the first representation of a group is compared, the one the product's shape
            // definition named. The others are added by Join as related shapes. Groups are created
            // with one entry, so front() is valid.
            if (aGroup.myRepresentations.front().get() == aMappedShape) {
                // A second mapped item would make the placement ambiguous, so neither is taken.
                // The same item met again, listed twice or matching two groups, is no conflict.
                if (aPlacing && aPlacing.get() != aMapped) {
                    return nullptr;
                }
                aPlacing = aMapped;
            }
        }
    }
    return aPlacing;
}

//! The bodies and mapped items a product's shape representations hold
//! themselves, each once, in no particular order.
std::vector<const STEPSchema_RepresentationItem*> STEPModelG_DataProviderVisitor_Shapes (const STEPModelG_StructuredModel&   theModel,
                                                                                         const STEPSchema_ProductDefinition& theProduct)
{
    std::vector<const STEPSchema_RepresentationItem*> aShapes;
    if (const STEPModelG_StructuredModel::ShapeList aGroups = theModel.ShapeRepresentations (theProduct)) {
        for (const STEPModelG_ProductShapeRepresentation& aGroup : *aGroups) {
            for (const boost::intrusive_ptr<STEPSchema_ShapeRepresentation>& aRepresentation : aGroup.myRepresentations) {
                for (const boost::intrusive_ptr<STEPSchema_RepresentationItem>& anItem : aRepresentation->items) {
                    const STEPSchema_RepresentationItem* aShape = anItem.get();
                    // Other items, such as placements, are passed over: two products that merely
                    // share one of those do not share a shape.
                    if (dynamic_cast<const STEPSchema_ManifoldSolidBrep*> (aShape) || dynamic_cast<const STEPSchema_ShellBasedSurfaceModel*> (aShape)
                        || dynamic_cast<const STEPSchema_FaceBasedSurfaceModel*> (aShape)
                        || dynamic_cast<const STEPSchema_EdgeBasedWireframeModel*> (aShape)
                        || dynamic_cast<const STEPSchema_GeometricSet*> (aShape) || dynamic_cast<const STEPSchema_MappedItem*> (aShape)) {
                        aShapes.push_back (aShape);
                    }
                }
            }
        }
    }
    // Sorting by address serves both the removal of duplicates here and std::includes in
    // STEPModelG_DataProviderVisitor_DistinctRoots, which needs sorted ranges.
    std::sort (aShapes.begin(), aShapes.end());
    aShapes.erase (std::unique (aShapes.begin(), aShapes.end()), aShapes.end());
    return aShapes;
}

//! theRoots without the parts whose whole shape another root's shape
//! holds: the same bodies listed in the shapes of several products (a
//! design and its analysis definition, a presentation product beside the
//! part) are one shape in one place, read once, with the product whose
//! shape holds the most of them, of equals the first.
std::vector<STEPModelG_StructuredModel::ProductPtr>
STEPModelG_DataProviderVisitor_DistinctRoots (const std::vector<STEPModelG_StructuredModel::ProductPtr>& theRoots,
                                              const STEPModelG_StructuredModel&                          theModel)
{
    std::vector<std::vector<const STEPSchema_RepresentationItem*>>      aShapes (theRoots.size());
    // For each item, the indices of the roots that hold it, in ascending order.
    std::unordered_map<const STEPSchema_RepresentationItem*, std::vector<size_t>> aHolders;
    for (size_t i = 0; i < theRoots.size(); ++i) {
        aShapes[i] = STEPModelG_DataProviderVisitor_Shapes (theModel, *theRoots[i]);
        for (const STEPSchema_RepresentationItem* aShape : aShapes[i]) {
            aHolders[aShape].push_back (i);
        }
    }
    std::vector<STEPModelG_StructuredModel::ProductPtr> aResult;
    size_t                                              aNbLeft = 0;
    Base_UTF16String                                    aFirst, aFirstHolder;
    for (size_t i = 0; i < theRoots.size(); ++i) {
        const std::vector<const STEPSchema_RepresentationItem*>& aShape = aShapes[i];
        size_t aHolder = i;
        // A product without bodies has nothing to compare, and an assembly also carries its
        // occurrences, so both stay whatever they share.
        if (!aShape.empty() && !theModel.IsAssembly (*theRoots[i])) {
            // A product that holds the whole shape must also hold its first item, so only the
            // holders of that one are tested.
            for (const size_t k : aHolders[aShape.front()]) {
                const std::vector<const STEPSchema_RepresentationItem*>& anOther = aShapes[k];
                // The larger shape wins, and of equal ones the lower index, so two products can't
                // displace each other. With shapes {a, b}, {a, b, c} and {a, b}, product 0 gives
                // way to 1, and product 2 to 0. Each step leads to a larger or earlier holder, so
                // the chain ends at a product that stays and holds the bodies.
                if (k != i && (anOther.size() > aShape.size() || (anOther.size() == aShape.size() && k < i))
                    && std::includes (anOther.begin(), anOther.end(), aShape.begin(), aShape.end())) {
                    aHolder = k;
                    break;
                }
            }
        }
        if (aHolder == i) {
            // The order of theRoots is kept for those that remain.
            aResult.push_back (theRoots[i]);
        } else if (aNbLeft++ == 0) {
            aFirst       = STEPModelG_Helper::Name (*theRoots[i]);
            aFirstHolder = STEPModelG_Helper::Name (*theRoots[aHolder]);
        }
    }
    if (aNbLeft != 0) {
        VELTO_LOG_WARNING ("STEP: " << static_cast<unsigned long> (aNbLeft)
                                    << " product(s) whose whole shape is held by another product's are read once, with that product; the first \""
                                    << aFirst.ToUTF8().Data() << "\", with \"" << aFirstHolder.ToUTF8().Data() << "\"");
    }
    return aResult;
}

} // namespace

// Only listed here. The order of this list later decides the order of the roots and which product
// claims a shared relationship or draughting model.
bool STEPModelG_StructuredModelBuilder_DataProviderVisitor::VisitEnter (const STEPSchema_ProductDefinition& theEntity)
{
    myProductDefinitions.push_back (STEPModelG_DataProviderVisitor_Ptr (theEntity));
    return false;
}

// Remembers the first document file among the documents under the product's formation. Join uses
// it to get from a document, through its equivalent formation, to a file. The entity is then
// handled as a plain product definition, as it may be one of the parts.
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

// Files the occurrence under the product it belongs to. If either end leads to no product it is
// left out entirely, so a product with only such occurrences does not become an assembly.
bool STEPModelG_StructuredModelBuilder_DataProviderVisitor::VisitEnter (const STEPSchema_NextAssemblyUsageOccurrence& theEntity)
{
    const boost::intrusive_ptr<STEPSchema_ProductDefinition> aParent = STEPModelG_Helper::Product (theEntity.relating_product_definition);
    const boost::intrusive_ptr<STEPSchema_ProductDefinition> aChild  = STEPModelG_Helper::Product (theEntity.related_product_definition);
    if (aParent && aChild) {
        if (STEPModelG_Helper::IsShapeInPlaceOfProduct (theEntity.relating_product_definition)
            || STEPModelG_Helper::IsShapeInPlaceOfProduct (theEntity.related_product_definition)) {
            // Counted rather than logged one by one; Join reports the total with the number of the
            // first.
            if (myNbShapeEnds++ == 0) {
                myFirstShapeEnd = myNumber;
            }
        }
        STEPModelG_DataProviderVisitor_Append (myModel.myInstances, aParent, STEPModelG_DataProviderVisitor_Ptr (theEntity));
        myModel.myOccurrenceNumbers.emplace (STEPModelG_DataProviderVisitor_Ptr (theEntity), myNumber);
    }
    return false;
}

// Splits shapes by what they define: the shape of a product becomes a new group of one
// representation, the shape of an occurrence goes to myOccurrenceRepresentations. Starting each
// group with one entry is what allows front() to be used without a test elsewhere. A product with
// several shape definitions gets several groups.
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

// Finds the product a property belongs to by three routes: through the shape of the product,
// through an aspect of that shape, or named directly. A property that leads to no product is
// dropped, as are those on an aspect whose name does not mark them as validation properties.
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

// Records the transformation that places an occurrence. The definition behind the shape must be an
// occurrence and not a product, and the relationship must be a combined one with both
// representations set. An occurrence left without an entry here may still be placed by a mapped
// item, which Join looks for.
bool STEPModelG_StructuredModelBuilder_DataProviderVisitor::VisitEnter (const STEPSchema_ContextDependentShapeRepresentation& theEntity)
{
    if (!theEntity.represented_product_relation) {
        return false;
    }
    // The lambda is run only when the definition names no product. It takes the relationship named
    // directly, or else the one inside the select; the cast below then accepts only an assembly
    // occurrence.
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
        // emplace keeps the first relationship when several are given for one occurrence.
        myModel.myRelationships.emplace (anOccurrence, aRelationship);
    }
    return false;
}

// Relationships are put aside because Join needs the complete product shapes to know which of the
// two ends is a product's main shape.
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

// Held as a plain representation, as the combined entities of the next overload share the list.
// Join hands each one to a product by its context.
bool STEPModelG_StructuredModelBuilder_DataProviderVisitor::VisitEnter (const STEPSchema_DraughtingModel& theEntity)
{
    myDraughtingModels.push_back (STEPModelG_DataProviderVisitor_Ptr (static_cast<const STEPSchema_Representation&> (theEntity)));
    return false;
}

bool STEPModelG_StructuredModelBuilder_DataProviderVisitor::VisitEnter (const STEPSchema_CombinedRepresentation& theEntity)
{
    // A complex record counts as a draughting model when one of its parts is one. The break keeps
    // it from being listed once per matching part. What is stored is the whole record, not the
    // part.
    for (const P21Schema_EntityPtr& aPart : theEntity.Parts()) {
        if (dynamic_cast<const STEPSchema_DraughtingModel*> (aPart.get())) {
            myDraughtingModels.push_back (STEPModelG_DataProviderVisitor_Ptr (static_cast<const STEPSchema_Representation&> (theEntity)));
            break;
        }
    }
    return false;
}

// Files a style under each context it names and, unless all its styles are bound to a context,
// also under the item it styles. With one plain style and one by context it is filed in both
// places; with only styles by context it is filed in the context alone.
bool STEPModelG_StructuredModelBuilder_DataProviderVisitor::VisitEnter (const STEPSchema_StyledItem& theEntity)
{
    const boost::intrusive_ptr<STEPSchema_StyledItem> aStyled = STEPModelG_DataProviderVisitor_Ptr (theEntity);
    // Styles given in a context (an occurrence) are no style of the item
    // itself.
    bool isInContext = !theEntity.styles.empty();
    for (const boost::intrusive_ptr<STEPSchema_PresentationStyleAssignment>& aStyle : theEntity.styles) {
        const STEPSchema_PresentationStyleByContext* aByContext = dynamic_cast<const STEPSchema_PresentationStyleByContext*> (aStyle.get());
        // Becomes false at the first style that is not by context and stays so. An item without
        // any style starts as false and is handled as a style of its own.
        isInContext = isInContext && aByContext;
        STEPSchema_BaseEntity* aContext = aByContext ? dynamic_cast<STEPSchema_BaseEntity*> (aByContext->style_context.Entity().get()) : nullptr;
        if (aContext) {
            STEPModelG_DataProviderVisitor_Append (myModel.myContextStyledItems, boost::intrusive_ptr<STEPSchema_BaseEntity> (aContext), aStyled);
        }
    }
    if (isInContext) {
        return false;
    }
    // A style on a mapped item is filed under the shape representation that is mapped, not under
    // the mapped item. When the source is missing or is no shape representation, the mapped item
    // is treated like any other item below.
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
        const auto anEntry = myModel.myStyledItems.emplace (boost::intrusive_ptr<STEPSchema_BaseEntity> (anItem), aStyled);
        // An item styled again in another colour keeps the first: told, as
        // the colour a reader taking the last shows differs.
        ModelData_Color aKept (0.f, 0.f, 0.f, 1.f), anOther (0.f, 0.f, 0.f, 1.f);
        // The order of the tests matters: the counter comes last, so it grows only when both
        // styles give a colour and the colours differ. A second style in the same colour, or one
        // without a colour, is not counted.
        if (!anEntry.second && anEntry.first->second && anEntry.first->second != aStyled
            && STEPG_Helper::FindAndConvertColor (*anEntry.first->second, aKept) && STEPG_Helper::FindAndConvertColor (theEntity, anOther)
            && !(aKept == anOther) && myNbRestyled++ == 0) {
            // Stays 0 when there is no number table, and the message in Join then leaves the
            // number out.
            myFirstRestyled = myModel.myNumbers ? myModel.myNumbers->Find (*anItem) : 0;
        }
    } else if (STEPSchema_Representation* aRepresentation = dynamic_cast<STEPSchema_Representation*> (theEntity.item.Entity().get())) {
        // A representation styled as a whole (as AP242 allows, and writers
        // of AP214 files do): the colour of what it represents.
        myModel.myStyledItems.emplace (boost::intrusive_ptr<STEPSchema_BaseEntity> (aRepresentation), aStyled);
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
            const boost::intrusive_ptr<STEPSchema_BaseEntity> aPtr (anEntity);
            // The set answers the query, the list keeps the order. An entity named by several
            // records enters the list only the first time.
            if (myModel.myInvisibleEntities.insert (aPtr).second) {
                myModel.myInvisibleList.push_back (aPtr);
            }
        }
    }
    return false;
}

bool STEPModelG_StructuredModelBuilder_DataProviderVisitor::VisitEnter (const STEPSchema_PresentationLayerAssignment& theEntity)
{
    // A layer without a name or without items is not recorded at all.
    if (theEntity.name.empty() || theEntity.assigned_items.empty()) {
        return false;
    }
    const boost::intrusive_ptr<STEPSchema_PresentationLayerAssignment> anAssignment = STEPModelG_DataProviderVisitor_Ptr (theEntity);
    myModel.myLayerAssignments.push_back (anAssignment);
    for (const STEPSchema_LayeredItem& anItem : theEntity.assigned_items) {
        // Only representation items get an entry in myLayers. Other assigned items are passed
        // over, while the assignment as a whole stays in myLayerAssignments.
        if (const boost::intrusive_ptr<STEPSchema_RepresentationItem> aRepresentationItem = anItem.RepresentationItem()) {
            STEPModelG_DataProviderVisitor_Append (myModel.myLayers, aRepresentationItem, anAssignment);
        }
    }
    return false;
}

// Links a product to the document it refers to, looking only at the first item of the reference. A
// document that is itself a file is final; another kind goes to myDocuments, and Join tries to
// reach a file from it.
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
            // One link of the chain that Join follows: document, equivalent formation, file of
            // that formation.
            myDocumentFormations.emplace (theEntity.relating_document, aFormation);
        }
    }
    return false;
}

bool STEPModelG_StructuredModelBuilder_DataProviderVisitor::VisitEnter (const STEPSchema_AppliedExternalIdentificationAssignment& theEntity)
{
    if (!theEntity.items.empty()) {
        // As with document references, only the first item is read, and the first identification
        // given for a file is kept.
        if (const boost::intrusive_ptr<STEPSchema_DocumentFile> aFile = theEntity.items.front().DocumentFile()) {
            myDocumentIdentifications.emplace (aFile, STEPModelG_DataProviderVisitor_Ptr (theEntity));
        }
    }
    return false;
}

// Resolves what the visit put aside. The steps build on each other: RepresentationProduct must be
// filled before the roots are chosen, since placements by mapped items are found through it, and
// the related shapes must be in their groups before roots are compared by the bodies they hold.
void STEPModelG_StructuredModelBuilder_DataProviderVisitor::Join()
{
    // The formations that stand for a document; used further down to keep their products out of
    // the roots.
    std::unordered_set<boost::intrusive_ptr<STEPSchema_ProductDefinitionFormation>, STEPModelG_StructuredModel::Hash> aDocumentFormations;
    for (const auto& anEntry : myDocumentFormations) {
        aDocumentFormations.insert (anEntry.second);
    }
    for (const auto& anEntry : myDocuments) {
        const auto aFormation = myDocumentFormations.find (anEntry.second);
        if (aFormation != myDocumentFormations.end()) {
            const auto aFile = myFormationFiles.find (aFormation->second);
            if (aFile != myFormationFiles.end()) {
                // emplace does not replace a file that the product referred to directly, so the
                // longer chain serves only products without one.
                myDocumentFiles.emplace (anEntry.first, aFile->second);
            }
        }
    }
    for (const STEPModelG_StructuredModel::ProductPtr& aProduct : myProductDefinitions) {
        const auto aFile = myDocumentFiles.find (aProduct);
        if (aFile != myDocumentFiles.end()) {
            // A product becomes an external reference only if its file has an identification; a
            // file alone is not enough.
            const auto anAssignment = myDocumentIdentifications.find (aFile->second);
            if (anAssignment != myDocumentIdentifications.end()) {
                myModel.myExternalReferences.emplace (aProduct, anAssignment->second);
            }
        }
    }
    // The own shape of a part, held by no other product: what a mapped item
    // of it places is that part.
    std::unordered_map<const STEPSchema_Representation*, STEPModelG_StructuredModel::ProductPtr> anOwners;
    for (const STEPModelG_StructuredModel::ProductPtr& aProduct : myProductDefinitions) {
        const STEPModelG_StructuredModel::ShapeList aGroups = myModel.ShapeRepresentations (*aProduct);
        if (!aGroups) {
            continue;
        }
        for (const STEPModelG_ProductShapeRepresentation& aGroup : *aGroups) {
            const STEPSchema_Representation* aShape = aGroup.myRepresentations.empty() ? nullptr : aGroup.myRepresentations.front().get();
            if (!aShape) {
                continue;
            }
            // The entry stays in the map, with a null owner, once it is disputed. If it were
            // erased, a third product with the same shape would find it free and become its owner.
            const auto anEntry = anOwners.emplace (aShape, aProduct);
            if (!anEntry.second && anEntry.first->second != aProduct) {
                anEntry.first->second = nullptr;
            }
            // The shape of an assembly has no owner even when no other product uses it, because a
            // mapped item of it would place more than the shape.
            if (myModel.IsAssembly (*aProduct)) {
                anEntry.first->second = nullptr;
            }
        }
    }
    // Only undisputed owners reach the model, so RepresentationProduct gives null for the rest
    // without a further test.
    for (const auto& anOwner : anOwners) {
        if (anOwner.second) {
            myModel.myRepresentationProducts.emplace (
                boost::intrusive_ptr<STEPSchema_Representation> (const_cast<STEPSchema_Representation*> (anOwner.first)), anOwner.second);
        }
    }
    for (const STEPModelG_StructuredModel::ProductPtr& aProduct : STEPModelG_DataProviderVisitor_Roots (myProductDefinitions, myModel)) {
        // The definition of a document product describes a file, not a part.
        const bool isDocument = aProduct->formation && aDocumentFormations.count (aProduct->formation);
        if (!isDocument) {
            myModel.myRoots.push_back (aProduct);
        }
    }
    for (const STEPModelG_StructuredModel::ProductPtr& aProduct : myProductDefinitions) {
        const STEPModelG_StructuredModel::ShapeList aGroups = myModel.ShapeRepresentations (*aProduct);
        if (!aGroups) {
            continue;
        }
        for (STEPModelG_ProductShapeRepresentation& aGroup : *aGroups) {
            // The shape the product's definition named. Related shapes are sought from this one
            // only: if it is related to B, and B to C, then B joins the group and C does not.
            const STEPSchema_Representation* aMain = aGroup.myRepresentations.front().get();
            std::vector<boost::intrusive_ptr<STEPSchema_ShapeRepresentation>> aRelated;
            for (auto anIt = myRepresentationRelationships.begin(); anIt != myRepresentationRelationships.end();) {
                // A relationship may name the main shape at either end; the other end is the
                // candidate.
                const STEPSchema_Representation* anOther =
                    (*anIt)->rep_1.get() == aMain ? (*anIt)->rep_2.get() : ((*anIt)->rep_2.get() == aMain ? (*anIt)->rep_1.get() : nullptr);
                STEPSchema_ShapeRepresentation* aShape =
                    dynamic_cast<STEPSchema_ShapeRepresentation*> (const_cast<STEPSchema_Representation*> (anOther));
                if (aShape) {
                    aRelated.emplace_back (aShape);
                    // Each relationship is used up by the first group it matches, so that the
                    // related shape is not added to the groups of several products. The erase
                    // returns the next iterator, which is why the loop has no increment of its
                    // own.
                    anIt = myRepresentationRelationships.erase (anIt);
                } else {
                    ++anIt;
                }
            }
            // Appended, so that the main shape stays at the front, where other code expects it.
            aGroup.myRepresentations.insert (aGroup.myRepresentations.end(), aRelated.begin(), aRelated.end());
            for (const boost::intrusive_ptr<STEPSchema_ShapeRepresentation>& aShape : aGroup.myRepresentations) {
                // Without a context no link can be made; two null contexts would otherwise compare
                // as equal.
                if (!aShape->context_of_items) {
                    continue;
                }
                for (auto anIt = myDraughtingModels.begin(); anIt != myDraughtingModels.end();) {
                    // A draughting model belongs to a product when both use the same context
                    // entity, compared by address. It is then taken off the list, so it goes to
                    // one product only, the first in the order of myProductDefinitions.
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
    for (const auto& anOccurrence : myModel.myOccurrenceRepresentations) {
        // An explicit transformation takes precedence: a mapped item is sought only for
        // occurrences without one.
        if (!myModel.myRelationships.count (anOccurrence.first)) {
            if (const boost::intrusive_ptr<STEPSchema_MappedItem> anItem = STEPModelG_DataProviderVisitor_Placing (*anOccurrence.first, *anOccurrence.second, myModel)) {
                myModel.myOccurrenceMappedItems.emplace (anOccurrence.first, anItem);
            }
        }
    }
    // Done last because it compares complete shapes, the related ones included.
    myModel.myRoots = STEPModelG_DataProviderVisitor_DistinctRoots (myModel.myRoots, myModel);
    if (myNbRestyled != 0) {
        VELTO_LOG_WARNING ("STEP: " << static_cast<unsigned long> (myNbRestyled) << " item(s) styled in several colours take the first colour given"
                                    << (myFirstRestyled != 0 ? " (the first #" + std::to_string (myFirstRestyled) + ")" : std::string()));
    }
    if (myNbShapeEnds != 0) {
        VELTO_LOG_WARNING ("STEP: " << static_cast<unsigned long> (myNbShapeEnds)
                                    << " assembly occurrence(s) name the shape of a product definition in place of the product definition (the first #"
                                    << static_cast<unsigned long long> (myFirstShapeEnd) << "): read as naming that product definition");
    }
}

namespace {

// Converts an entity of any type to a pointer to its base. The PMI maps below are keyed by that
// one type, so an entity gives the same key whatever type the caller holds it as.
template <typename X>
boost::intrusive_ptr<STEPSchema_BaseEntity> STEPModelG_DataProviderVisitor_Entity (const X& theEntity)
{
    return boost::intrusive_ptr<STEPSchema_BaseEntity> (
        const_cast<STEPSchema_BaseEntity*> (static_cast<const STEPSchema_BaseEntity*> (&theEntity)));
}

// Null when the select is empty or holds something that is not a STEPSchema_BaseEntity; callers
// test for it.
boost::intrusive_ptr<STEPSchema_BaseEntity> STEPModelG_DataProviderVisitor_SelectEntity (const P21Schema_BaseSelect& theSelect)
{
    return boost::intrusive_ptr<STEPSchema_BaseEntity> (dynamic_cast<STEPSchema_BaseEntity*> (theSelect.Entity().get()));
}

//! The product definition whose shape a shape aspect belongs to; null when
//! it leads to none.
boost::intrusive_ptr<STEPSchema_ProductDefinition> STEPModelG_DataProviderVisitor_AspectProduct (const STEPSchema_ShapeAspect* theAspect)
{
    // Also null when the aspect itself is null, so callers may pass an optional end without a
    // test.
    return theAspect && theAspect->of_shape ? STEPModelG_DataProviderVisitor_Product (theAspect->of_shape->definition) : nullptr;
}

//! The first part of a complex shape aspect that is a datum feature.
boost::intrusive_ptr<STEPSchema_DatumFeature> STEPModelG_DataProviderVisitor_FeaturePart (const STEPSchema_BaseEntity* theEntity)
{
    if (const STEPSchema_CombinedShapeAspect* aCombined = dynamic_cast<const STEPSchema_CombinedShapeAspect*> (theEntity)) {
        for (const P21Schema_EntityPtr& aPart : aCombined->Parts()) {
            if (STEPSchema_DatumFeature* aFeature = dynamic_cast<STEPSchema_DatumFeature*> (aPart.get())) {
                return aFeature;
            }
        }
    }
    return nullptr;
}

// The graphic side of PMI. Together with IsSemanticEntity it decides which half of an association
// record an entity fills.
bool STEPModelG_DataProviderVisitor_IsAnnotation (const STEPSchema_BaseEntity* theEntity)
{
    return dynamic_cast<const STEPSchema_DraughtingCallout*> (theEntity) || dynamic_cast<const STEPSchema_AnnotationOccurrence*> (theEntity);
}

} // namespace

// Lists the types that can carry meaning in an association. FindRelatedPMIEntity and the
// association methods ignore an entity that is neither here nor an annotation, so a new semantic
// type has to be added to take part.
bool STEPModelG_StructuredModelBuilder_DataProviderVisitor::IsSemanticEntity (const STEPSchema_BaseEntity* theEntity)
{
    return dynamic_cast<const STEPSchema_DimensionalLocation*> (theEntity) || dynamic_cast<const STEPSchema_DimensionalSize*> (theEntity)
        || dynamic_cast<const STEPSchema_AngularLocation*> (theEntity)
        || dynamic_cast<const STEPSchema_DimensionalCharacteristicRepresentation*> (theEntity)
        || dynamic_cast<const STEPSchema_PlusMinusTolerance*> (theEntity) || dynamic_cast<const STEPSchema_GeometricTolerance*> (theEntity)
        || dynamic_cast<const STEPSchema_Datum*> (theEntity) || dynamic_cast<const STEPSchema_DatumFeature*> (theEntity)
        || dynamic_cast<const STEPSchema_DatumTarget*> (theEntity) || dynamic_cast<const STEPSchema_PlacedDatumTargetFeature*> (theEntity);
}

// The item of the toleranced dimension may not exist yet, so the tolerance waits in
// myPendingEntities until ComputeSemanticItems can look it up.
bool STEPModelG_StructuredModelBuilder_DataProviderVisitor::VisitEnter (const STEPSchema_PlusMinusTolerance& theEntity)
{
    myPendingEntities.push_back (STEPModelG_DataProviderVisitor_Entity (theEntity));
    return false;
}

// Items for tolerances can't be made during the visit: whether a tolerance stands alone or belongs
// to a group depends on relationships and annotations that may come later.
void STEPModelG_StructuredModelBuilder_DataProviderVisitor::ProcessTolerance (const STEPSchema_GeometricTolerance& theTolerance)
{
    myTolerances.push_back (STEPModelG_DataProviderVisitor_Ptr (theTolerance));
}

// Defines one VisitEnter per tolerance type, each handing over to ProcessTolerance. A new
// tolerance type needs a line below and a declaration in the class.
#define STEPMODELG_DATAPROVIDERVISITOR_TOLERANCE(Class)                                                         \
    bool STEPModelG_StructuredModelBuilder_DataProviderVisitor::VisitEnter (const STEPSchema_##Class& theEntity) \
    {                                                                                                            \
        ProcessTolerance (theEntity);                                                                            \
        return false;                                                                                            \
    }

STEPMODELG_DATAPROVIDERVISITOR_TOLERANCE (AngularityTolerance)
STEPMODELG_DATAPROVIDERVISITOR_TOLERANCE (CircularRunoutTolerance)
STEPMODELG_DATAPROVIDERVISITOR_TOLERANCE (CoaxialityTolerance)
STEPMODELG_DATAPROVIDERVISITOR_TOLERANCE (CombinedGeometricTolerance)
STEPMODELG_DATAPROVIDERVISITOR_TOLERANCE (ConcentricityTolerance)
STEPMODELG_DATAPROVIDERVISITOR_TOLERANCE (CylindricityTolerance)
STEPMODELG_DATAPROVIDERVISITOR_TOLERANCE (FlatnessTolerance)
STEPMODELG_DATAPROVIDERVISITOR_TOLERANCE (LineProfileTolerance)
STEPMODELG_DATAPROVIDERVISITOR_TOLERANCE (ParallelismTolerance)
STEPMODELG_DATAPROVIDERVISITOR_TOLERANCE (PerpendicularityTolerance)
STEPMODELG_DATAPROVIDERVISITOR_TOLERANCE (PositionTolerance)
STEPMODELG_DATAPROVIDERVISITOR_TOLERANCE (RoundnessTolerance)
STEPMODELG_DATAPROVIDERVISITOR_TOLERANCE (StraightnessTolerance)
STEPMODELG_DATAPROVIDERVISITOR_TOLERANCE (SurfaceProfileTolerance)
STEPMODELG_DATAPROVIDERVISITOR_TOLERANCE (SymmetryTolerance)
STEPMODELG_DATAPROVIDERVISITOR_TOLERANCE (TotalRunoutTolerance)

#undef STEPMODELG_DATAPROVIDERVISITOR_TOLERANCE

bool STEPModelG_StructuredModelBuilder_DataProviderVisitor::VisitEnter (const STEPSchema_GeometricToleranceRelationship& theEntity)
{
    // Requiring both ends here lets ProcessCompositeGeometricTolerances dereference them without a
    // test.
    if (theEntity.relating_geometric_tolerance && theEntity.related_geometric_tolerance) {
        myToleranceRelationships.push_back (STEPModelG_DataProviderVisitor_Ptr (theEntity));
    }
    return false;
}

// Reads two unrelated facts from the same kind of relationship. If the related end is a datum, the
// relating end is the feature that establishes it, and a semantic item is made. Otherwise, if the
// relating end is a composite or combined aspect, the related end is recorded as one of its
// components.
bool STEPModelG_StructuredModelBuilder_DataProviderVisitor::VisitEnter (const STEPSchema_ShapeAspectRelationship& theEntity)
{
    const AspectPtr& aRelating = theEntity.relating_shape_aspect;
    const AspectPtr& aRelated  = theEntity.related_shape_aspect;
    if (const STEPSchema_Datum* aDatum = dynamic_cast<const STEPSchema_Datum*> (aRelated.get())) {
        if (dynamic_cast<const STEPSchema_PlacedDatumTargetFeature*> (aRelating.get())) {
            AddSemanticItem (*aDatum, *aRelating);
        } else if (dynamic_cast<const STEPSchema_DatumFeature*> (aRelating.get())) {
            AddSemanticItem (*aDatum, *aRelating);
            // The feature is paired with itself: it is both the aspect that leads to the topology
            // and the entity that has the semantic item.
            myShapeAspectPMI.emplace_back (aRelating, aRelating);
        } else if (const boost::intrusive_ptr<STEPSchema_DatumFeature> aPart = STEPModelG_DataProviderVisitor_FeaturePart (aRelating.get())) {
            AddSemanticItem (*aDatum, *aPart);
            myShapeAspectPMI.emplace_back (aPart, aPart);
        }
        // A relationship to a datum ends here even if no feature was recognised, so a datum is not
        // listed as a component.
        return false;
    }
    if (aRelated && aRelating
        && (dynamic_cast<const STEPSchema_CompositeShapeAspect*> (aRelating.get())
            || dynamic_cast<const STEPSchema_CombinedShapeAspect*> (aRelating.get()))) {
        // The components keep the order in which the relationships were visited.
        myCompositeComponents[aRelating].push_back (aRelated);
    }
    return false;
}

// Makes the semantic item of a datum but registers it under the feature, because annotations and
// topology refer to the feature. The feature is also put in myPendingEntities;
// ComputeSemanticItems then finds the item under that key and adds the feature to it.
void STEPModelG_StructuredModelBuilder_DataProviderVisitor::AddSemanticItem (const STEPSchema_Datum& theDatum, const STEPSchema_ShapeAspect& theFeature)
{
    // The datum's own shape decides the product; only a datum without one takes the product of its
    // feature.
    boost::intrusive_ptr<STEPSchema_ProductDefinition> aProduct =
        theDatum.of_shape ? STEPModelG_DataProviderVisitor_AspectProduct (&theDatum) : STEPModelG_DataProviderVisitor_AspectProduct (&theFeature);
    const ItemPtr   anItem   = std::make_shared<STEPModelG_PMISemanticItem> (STEPModelG_DataProviderVisitor_Entity (theDatum));
    const EntityPtr aFeature = STEPModelG_DataProviderVisitor_Entity (theFeature);
    myEntityItems.emplace (aFeature, anItem);
    Insert (aProduct, anItem);
    myPendingEntities.push_back (aFeature);
}

// Makes the semantic item of a dimension. The item holds the representation, which carries the
// values, but is registered under the size or location itself, since tolerances, annotations and
// aspects name that one.
bool STEPModelG_StructuredModelBuilder_DataProviderVisitor::VisitEnter (const STEPSchema_DimensionalCharacteristicRepresentation& theEntity)
{
    const EntityPtr aDimension = STEPModelG_DataProviderVisitor_Ptr (static_cast<const STEPSchema_BaseEntity&> (theEntity));
    if (const boost::intrusive_ptr<STEPSchema_DimensionalSize> aSize = theEntity.dimension.DimensionalSize()) {
        const EntityPtr aSizeEntity = STEPModelG_DataProviderVisitor_Entity (*aSize);
        // The pair is the route from the toleranced aspect to the dimension, followed later by
        // ComputeAssociations.
        if (aSize->applies_to) {
            myShapeAspectPMI.emplace_back (aSize->applies_to, aSizeEntity);
        }
        const ItemPtr anItem = std::make_shared<STEPModelG_PMISemanticItem> (aDimension);
        myEntityItems.emplace (aSizeEntity, anItem);
        Insert (STEPModelG_DataProviderVisitor_AspectProduct (aSize->applies_to.get()), anItem);
    } else if (const boost::intrusive_ptr<STEPSchema_DimensionalLocation> aLocation = theEntity.dimension.DimensionalLocation()) {
        const EntityPtr aLocationEntity = STEPModelG_DataProviderVisitor_Entity (*aLocation);
        // Each part an end lies on shows the dimension once: a second item
        // in the same part would share the first one's annotation and
        // replace its semantics by a copy without the tolerances.
        bool                                               hasItem = false;
        boost::intrusive_ptr<STEPSchema_ProductDefinition> aFirstProduct;
        // A location measured between two aspects of one part gives one item; between aspects of
        // parts A and B it gives two, one for each.
        for (const AspectPtr& anEnd : { aLocation->related_shape_aspect, aLocation->relating_shape_aspect }) {
            if (!anEnd) {
                continue;
            }
            // Recorded for both ends before the test below, so the topology of the second end is
            // associated even when it gets no item of its own.
            myShapeAspectPMI.emplace_back (anEnd, aLocationEntity);
            const boost::intrusive_ptr<STEPSchema_ProductDefinition> aProduct = STEPModelG_DataProviderVisitor_AspectProduct (anEnd.get());
            if (hasItem && aProduct == aFirstProduct) {
                continue;
            }
            DoAddSemanticItem (theEntity, aLocationEntity, *anEnd);
            if (!hasItem) {
                hasItem       = true;
                aFirstProduct = aProduct;
            }
        }
    }
    return false;
}

void STEPModelG_StructuredModelBuilder_DataProviderVisitor::DoAddSemanticItem (const STEPSchema_DimensionalCharacteristicRepresentation& theDimension,
                                                                               const EntityPtr&                                          theLocation,
                                                                               const STEPSchema_ShapeAspect&                             theEnd)
{
    const ItemPtr anItem =
        std::make_shared<STEPModelG_PMISemanticItem> (STEPModelG_DataProviderVisitor_Ptr (static_cast<const STEPSchema_BaseEntity&> (theDimension)));
    // With ends in two parts this runs twice for one location and the first item stays registered.
    // What is attached through myEntityItems later, such as a plus-minus tolerance, goes to that
    // one.
    myEntityItems.emplace (theLocation, anItem);
    Insert (STEPModelG_DataProviderVisitor_AspectProduct (&theEnd), anItem);
}

// theProduct may be null, when the aspects lead to no product; the item is then filed under the
// null key.
void STEPModelG_StructuredModelBuilder_DataProviderVisitor::Insert (const boost::intrusive_ptr<STEPSchema_ProductDefinition>& theProduct,
                                                                    const ItemPtr&                                            theItem)
{
    STEPModelG_DataProviderVisitor_Append (myModel.mySemanticItems, theProduct, theItem);
}

// Records which topology an aspect stands for. It is the only source of myShapeAspectItems, and an
// aspect without an entry there gets no associations. Items that are not topological are passed
// over.
bool STEPModelG_StructuredModelBuilder_DataProviderVisitor::VisitEnter (const STEPSchema_GeometricItemSpecificUsage& theEntity)
{
    STEPSchema_ShapeAspect* anAspect = dynamic_cast<STEPSchema_ShapeAspect*> (theEntity.definition.Entity().get());
    STEPSchema_TopologicalRepresentationItem* anItem =
        dynamic_cast<STEPSchema_TopologicalRepresentationItem*> (theEntity.identified_item.Entity().get());
    if (anAspect && anItem) {
        myShapeAspectItems[AspectPtr (anAspect)].emplace_back (anItem);
    }
    return false;
}

// Links an annotation to what it presents, depending on the definition. A datum target or a
// semantic entity is linked at once; a plain datum feature waits for PostProcessDatumFeatures;
// another aspect is no PMI entity itself and is kept as the place the annotation points to.
bool STEPModelG_StructuredModelBuilder_DataProviderVisitor::VisitEnter (const STEPSchema_DraughtingModelItemAssociation& theEntity)
{
    const boost::intrusive_ptr<STEPSchema_RepresentationItem> anItem (
        dynamic_cast<STEPSchema_RepresentationItem*> (theEntity.identified_item.Entity().get()));
    const EntityPtr aDefinition = STEPModelG_DataProviderVisitor_SelectEntity (theEntity.definition);
    if (!anItem || !aDefinition) {
        return false;
    }
    const AssociationPtr anAssociation = STEPModelG_DataProviderVisitor_Ptr (theEntity);
    if (dynamic_cast<const STEPSchema_PlacedDatumTargetFeature*> (aDefinition.get())) {
        // Tested ahead of the general shape aspect case, so that the target itself becomes the
        // presented entity.
        AddAnnotationEntity (anItem, aDefinition);
    } else if (dynamic_cast<const STEPSchema_DatumFeature*> (aDefinition.get())) {
        // Deferred because the same annotation may also be tied to a more specific entity by an
        // association not visited yet, and that one should win.
        myDatumFeatureAnnotations.push_back (anAssociation);
    } else if (dynamic_cast<const STEPSchema_ShapeAspect*> (aDefinition.get())) {
        // A complex aspect with a datum feature in it counts as both: the feature is what the
        // annotation presents, the whole aspect is what leads to the components.
        if (const boost::intrusive_ptr<STEPSchema_DatumFeature> aPart = STEPModelG_DataProviderVisitor_FeaturePart (aDefinition.get())) {
            AddAnnotationEntity (anItem, aPart);
        }
        myShapeAspectAnnotations.push_back (anAssociation);
    } else {
        AddAnnotationEntity (anItem, aDefinition);
    }
    return false;
}

bool STEPModelG_StructuredModelBuilder_DataProviderVisitor::VisitEnter (const STEPSchema_DraughtingModelItemAssociationWithPlaceholder& theEntity)
{
    return VisitEnter (static_cast<const STEPSchema_DraughtingModelItemAssociation&> (theEntity));
}

// Keeps three views in step: annotation to entity, the same pairs in order, and entity to
// annotation. An annotation presents one entity, the first given. An entity shown by several
// annotations is found through the first of them.
void STEPModelG_StructuredModelBuilder_DataProviderVisitor::AddAnnotationEntity (const boost::intrusive_ptr<STEPSchema_RepresentationItem>& theItem,
                                                                                 const EntityPtr&                                           theEntity)
{
    if (myModel.myAnnotationEntities.emplace (theItem, theEntity).second) {
        myModel.myAnnotationList.emplace_back (theItem, theEntity);
        myPresentingAnnotations.emplace (theEntity, theItem);
    }
}

// Valid during ComputeSemanticItems, since the annotations of tolerances are linked while entities
// are visited.
bool STEPModelG_StructuredModelBuilder_DataProviderVisitor::HasPresentation (const EntityPtr& theTolerance) const
{
    return static_cast<bool> (FindRelatedPMIEntity (theTolerance));
}

// Merges tolerances tied by relationships into one semantic item. Take the relationships T1-T2 and
// T2-T3, where only T1 has an annotation: the first makes an item led by T1 and adds T2, the
// second finds T2 registered and adds T3. One item then holds the group.
void STEPModelG_StructuredModelBuilder_DataProviderVisitor::ProcessCompositeGeometricTolerances()
{
    for (const boost::intrusive_ptr<STEPSchema_GeometricToleranceRelationship>& aRelationship : myToleranceRelationships) {
        const EntityPtr aRelating = STEPModelG_DataProviderVisitor_Entity (*aRelationship->relating_geometric_tolerance);
        const EntityPtr aRelated  = STEPModelG_DataProviderVisitor_Entity (*aRelationship->related_geometric_tolerance);
        const auto      anA       = myEntityItems.find (aRelating);
        const auto      aB        = myEntityItems.find (aRelated);
        // Neither tolerance has an item yet. The one with an annotation leads, and the related end
        // is asked first, so it leads when both have one. The leader also decides the product.
        if (anA == myEntityItems.end() && aB == myEntityItems.end()) {
            ItemPtr anItem;
            const STEPSchema_GeometricTolerance* aMain = nullptr;
            if (HasPresentation (aRelated)) {
                anItem = std::make_shared<STEPModelG_PMISemanticItem> (aRelated);
                anItem->myEntities.push_back (aRelating);
                aMain = aRelationship->related_geometric_tolerance.get();
            } else if (HasPresentation (aRelating)) {
                anItem = std::make_shared<STEPModelG_PMISemanticItem> (aRelating);
                anItem->myEntities.push_back (aRelated);
                aMain = aRelationship->relating_geometric_tolerance.get();
            } else {
                // Without a presentation neither tolerance leads the group:
                // each keeps an item of its own.
                continue;
            }
            // Both tolerances are registered under the shared item, so later relationships find
            // the group through either, and ComputeSemanticItems makes no separate item for them.
            myEntityItems.emplace (aRelated, anItem);
            myEntityItems.emplace (aRelating, anItem);
            Insert (TolerancedProduct (*aMain), anItem);
        } else if (anA == myEntityItems.end()) {
            // One end already belongs to a group, and the other joins it whether or not it has an
            // annotation.
            aB->second->myEntities.push_back (aRelating);
            myEntityItems.emplace (aRelating, aB->second);
        } else if (aB == myEntityItems.end()) {
            anA->second->myEntities.push_back (aRelated);
            myEntityItems.emplace (aRelated, anA->second);
        } else if (anA->second != aB->second) {
            // A group met again through another member is not copied twice:
            // relationships between two groups would otherwise grow them
            // without bound.
            const ItemPtr                   aSource = anA->second;
            std::vector<EntityPtr>&         aTarget = aB->second->myEntities;
            std::unordered_set<const void*> aPresent;
            for (const EntityPtr& anEntity : aTarget) {
                // Filled with the entities already in the target, so an entity in both groups is
                // added only if it is not there yet.
                aPresent.insert (anEntity.get());
            }
            for (const EntityPtr& anEntity : aSource->myEntities) {
                if (aPresent.insert (anEntity.get()).second) {
                    aTarget.push_back (anEntity);
                }
            }
            anA->second = aB->second;
        }
    }
}

// Finds the part a tolerance belongs to from whatever it is applied to, trying the possible
// targets in turn. Null when the target is none of these or leads to no product.
boost::intrusive_ptr<STEPSchema_ProductDefinition>
STEPModelG_StructuredModelBuilder_DataProviderVisitor::TolerancedProduct (const STEPSchema_GeometricTolerance& theTolerance)
{
    const STEPSchema_GeometricToleranceTarget& aTarget = theTolerance.toleranced_shape_aspect;
    if (const boost::intrusive_ptr<STEPSchema_ShapeAspect> anAspect = aTarget.ShapeAspect()) {
        return STEPModelG_DataProviderVisitor_AspectProduct (anAspect.get());
    }
    // A tolerance on a dimension or a whole shape belongs to the part that
    // dimension or shape lies on.
    if (const boost::intrusive_ptr<STEPSchema_DimensionalSize> aSize = aTarget.DimensionalSize()) {
        return STEPModelG_DataProviderVisitor_AspectProduct (aSize->applies_to.get());
    }
    if (const boost::intrusive_ptr<STEPSchema_DimensionalLocation> aLocation = aTarget.DimensionalLocation()) {
        // A location has two ends, but the tolerance is filed with one part: that of the relating
        // end, or of the related one when the first is missing.
        const STEPSchema_ShapeAspect* anEnd =
            aLocation->relating_shape_aspect ? aLocation->relating_shape_aspect.get() : aLocation->related_shape_aspect.get();
        return STEPModelG_DataProviderVisitor_AspectProduct (anEnd);
    }
    if (const boost::intrusive_ptr<STEPSchema_ProductDefinitionShape> aShape = aTarget.ProductDefinitionShape()) {
        return STEPModelG_DataProviderVisitor_Product (aShape->definition);
    }
    return nullptr;
}

// Completes the semantic items in three steps. Groups come first, so that their members are
// already registered and skipped when the remaining tolerances get items of their own. Pending
// entities come last, when the items they may attach to exist.
void STEPModelG_StructuredModelBuilder_DataProviderVisitor::ComputeSemanticItems()
{
    ProcessCompositeGeometricTolerances();
    for (const boost::intrusive_ptr<STEPSchema_GeometricTolerance>& aTolerance : myTolerances) {
        const EntityPtr anEntity = STEPModelG_DataProviderVisitor_Entity (*aTolerance);
        if (myEntityItems.count (anEntity)) {
            continue;
        }
        const ItemPtr anItem = std::make_shared<STEPModelG_PMISemanticItem> (anEntity);
        myEntityItems.emplace (anEntity, anItem);
        Insert (TolerancedProduct (*aTolerance), anItem);
    }
    for (const EntityPtr& anEntity : myPendingEntities) {
        // A datum feature is registered under itself. A plus-minus tolerance is not; it is looked
        // up through the dimension it applies to.
        EntityPtr aKey = anEntity;
        if (const STEPSchema_PlusMinusTolerance* aTolerance = dynamic_cast<const STEPSchema_PlusMinusTolerance*> (anEntity.get())) {
            aKey = STEPModelG_DataProviderVisitor_SelectEntity (aTolerance->toleranced_dimension);
        }
        const auto anItem = aKey ? myEntityItems.find (aKey) : myEntityItems.end();
        // A pending entity whose key has no item is dropped, for instance a tolerance on a
        // dimension without a characteristic representation.
        if (anItem != myEntityItems.end()) {
            anItem->second->myEntities.push_back (anEntity);
        }
    }
}

// Crosses between the two sides of PMI: for an annotation it gives the entity presented, for a
// semantic entity the annotation that presents it. Null when there is no partner or the entity is
// of neither kind.
boost::intrusive_ptr<STEPSchema_BaseEntity> STEPModelG_StructuredModelBuilder_DataProviderVisitor::FindRelatedPMIEntity (const EntityPtr& theEntity) const
{
    if (STEPModelG_DataProviderVisitor_IsAnnotation (theEntity.get())) {
        const auto anIt = myModel.myAnnotationEntities.find (
            boost::intrusive_ptr<STEPSchema_RepresentationItem> (dynamic_cast<STEPSchema_RepresentationItem*> (theEntity.get())));
        if (anIt != myModel.myAnnotationEntities.end()) {
            return anIt->second;
        }
    }
    if (IsSemanticEntity (theEntity.get())) {
        const auto anIt = myPresentingAnnotations.find (theEntity);
        if (anIt != myPresentingAnnotations.end()) {
            return STEPModelG_DataProviderVisitor_Entity (static_cast<const STEPSchema_BaseEntity&> (*anIt->second));
        }
    }
    return nullptr;
}

// Starts a record with only one half filled, the graphic or the semantic one. DoAddAssociation
// fills the other when the partner turns up. If the entity already has a record, emplace keeps
// that one and the new record is discarded.
void STEPModelG_StructuredModelBuilder_DataProviderVisitor::DoAddAssociationData (const EntityPtr& theEntity)
{
    const RecordPtr aRecord = std::make_shared<STEPModelG_PMIAssociationData>();
    if (STEPModelG_DataProviderVisitor_IsAnnotation (theEntity.get())) {
        aRecord->myGraphicalItem = dynamic_cast<STEPSchema_RepresentationItem*> (theEntity.get());
    } else if (IsSemanticEntity (theEntity.get())) {
        const auto anItem = myEntityItems.find (theEntity);
        if (anItem == myEntityItems.end()) {
            // A semantic entity that joined no item has nothing to show.
            return;
        }
        aRecord->mySemanticItem = anItem->second;
    } else {
        return;
    }
    myAssociationData.emplace (theEntity, aRecord);
}

// Ties an entity to the topology of an aspect through a record that it shares with its partner.
// Take an annotation C presenting a dimension D: C comes first and gets a record with its graphic
// half; D then finds that record through C, adds its semantic item and is registered under it too.
// Topology reached from either side thus shows one record, not two.
void STEPModelG_StructuredModelBuilder_DataProviderVisitor::DoAddAssociation (const AspectPtr& theAspect, const EntityPtr& theEntity)
{
    const EntityPtr aRelated = FindRelatedPMIEntity (theEntity);
    const auto      aShared  = aRelated ? myAssociationData.find (aRelated) : myAssociationData.end();
    if (aShared != myAssociationData.end()) {
        // Records are held by shared pointer, so a half filled in now also shows on topology that
        // was given the record earlier.
        const RecordPtr& aRecord = aShared->second;
        if (STEPModelG_DataProviderVisitor_IsAnnotation (theEntity.get())) {
            // A record has room for one annotation. A further one presenting the same entity does
            // not replace it and is not registered here.
            if (!aRecord->myGraphicalItem) {
                aRecord->myGraphicalItem = dynamic_cast<STEPSchema_RepresentationItem*> (theEntity.get());
                myAssociationData.emplace (theEntity, aRecord);
            }
        } else if (IsSemanticEntity (theEntity.get()) && !aRecord->mySemanticItem) {
            const auto anItem = myEntityItems.find (theEntity);
            if (anItem != myEntityItems.end()) {
                aRecord->mySemanticItem = anItem->second;
                myAssociationData.emplace (theEntity, aRecord);
            }
        }
    } else {
        DoAddAssociationData (theEntity);
    }
    const auto anItems  = myShapeAspectItems.find (theAspect);
    const auto aRecord  = myAssociationData.find (theEntity);
    // Runs after the record was created or completed: an aspect without topology adds nothing to
    // the model, but its record stays available for the partner.
    if (anItems == myShapeAspectItems.end() || aRecord == myAssociationData.end()) {
        return;
    }
    for (const boost::intrusive_ptr<STEPSchema_TopologicalRepresentationItem>& anItem : anItems->second) {
        STEPModelG_StructuredModel::AssociationList& aList = myModel.myAssociations[anItem];
        if (!aList) {
            aList = std::make_shared<std::vector<RecordPtr>>();
        } else if (std::find (aList->begin(), aList->end(), aRecord->second) != aList->end()) {
            return;
        }
        aList->push_back (aRecord->second);
    }
}

void STEPModelG_StructuredModelBuilder_DataProviderVisitor::ProcessCompositeShapeAspect (const AspectPtr& theComposite, const EntityPtr& theEntity)
{
    // Depth first over the components, each composite once: a file may nest
    // composites deeply or in a cycle.
    std::unordered_set<const void*> aVisited;
    // The explicit stack replaces recursion, so nesting depth can't exhaust the thread's stack.
    std::vector<AspectPtr>          aStack (1, theComposite);
    while (!aStack.empty()) {
        const AspectPtr anAspect = aStack.back();
        aStack.pop_back();
        // theComposite is expanded whatever its type, as the caller has decided that it is to be;
        // below it only composite aspects are.
        if (dynamic_cast<const STEPSchema_CompositeShapeAspect*> (anAspect.get()) || anAspect == theComposite) {
            if (!aVisited.insert (anAspect.get()).second) {
                continue;
            }
            const auto aComponents = myCompositeComponents.find (anAspect);
            if (aComponents != myCompositeComponents.end()) {
                // Pushed in reverse, so that they are popped in order. For components A, B and E,
                // where B holds C and D, the associations are made for A, C, D and E.
                aStack.insert (aStack.end(), aComponents->second.rbegin(), aComponents->second.rend());
            }
        } else if (!dynamic_cast<const STEPSchema_DatumFeature*> (anAspect.get())) {
            DoAddAssociation (anAspect, theEntity);
        }
    }
}

// Decides which aspects stand for theAspect before any association is made. A combined aspect
// passes the entity to its direct components, an all-around or composite one to all nested
// components, and a simple one takes it itself. A combined aspect without recorded components gets
// nothing.
void STEPModelG_StructuredModelBuilder_DataProviderVisitor::Associate (const AspectPtr& theAspect, const EntityPtr& theEntity)
{
    if (!theAspect || !theEntity) {
        return;
    }
    if (dynamic_cast<const STEPSchema_CombinedShapeAspect*> (theAspect.get())) {
        const auto aComponents = myCompositeComponents.find (theAspect);
        if (aComponents != myCompositeComponents.end()) {
            for (const AspectPtr& aComponent : aComponents->second) {
                DoAddAssociation (aComponent, theEntity);
            }
        }
    } else if (dynamic_cast<const STEPSchema_ContinuousShapeAspect*> (theAspect.get())) {
        if (dynamic_cast<const STEPSchema_AllAroundShapeAspect*> (theAspect.get())) {
            ProcessCompositeShapeAspect (theAspect, theEntity);
        }
    } else if (dynamic_cast<const STEPSchema_CompositeShapeAspect*> (theAspect.get())) {
        ProcessCompositeShapeAspect (theAspect, theEntity);
    } else {
        DoAddAssociation (theAspect, theEntity);
    }
}

// Settles the datum feature associations that were held back. Annotations that already present
// another entity keep it and only gain the aspect; the others are linked to the datum feature. In
// both cases the association joins myShapeAspectAnnotations, once.
void STEPModelG_StructuredModelBuilder_DataProviderVisitor::PostProcessDatumFeatures()
{
    std::unordered_set<const void*> aHandled;
    // Going by the annotation list first gives the associations a fixed order that follows the
    // file, not the hash maps.
    for (const auto& anEntry : std::vector<std::pair<boost::intrusive_ptr<STEPSchema_RepresentationItem>, EntityPtr>> (myModel.myAnnotationList)) {
        for (const AssociationPtr& anAssociation : myDatumFeatureAnnotations) {
            if (anAssociation->identified_item.Entity().get() == static_cast<const P21Schema_BaseEntity*> (anEntry.first.get())
                && aHandled.insert (anAssociation.get()).second) {
                myShapeAspectAnnotations.push_back (anAssociation);
            }
        }
    }
    for (const AssociationPtr& anAssociation : myDatumFeatureAnnotations) {
        // Those handled above already present something; the rest have no entity yet and take the
        // datum feature as theirs.
        if (aHandled.count (anAssociation.get())) {
            continue;
        }
        const boost::intrusive_ptr<STEPSchema_RepresentationItem> anItem (
            dynamic_cast<STEPSchema_RepresentationItem*> (anAssociation->identified_item.Entity().get()));
        AddAnnotationEntity (anItem, STEPModelG_DataProviderVisitor_SelectEntity (anAssociation->definition));
        myShapeAspectAnnotations.push_back (anAssociation);
    }
}

// Links PMI to topology: first from annotations through the aspects they point to, then from
// semantic entities through the aspects they apply to. The second pass finds the records of the
// first and completes them.
void STEPModelG_StructuredModelBuilder_DataProviderVisitor::ComputeAssociations()
{
    // Without topology behind any aspect no association could be made.
    if (myShapeAspectItems.empty()) {
        return;
    }
    if (!myDatumFeatureAnnotations.empty()) {
        // Must run before the loops, since it adds to myShapeAspectAnnotations and to the links
        // that FindRelatedPMIEntity reads.
        PostProcessDatumFeatures();
    }
    for (const AssociationPtr& anAssociation : myShapeAspectAnnotations) {
        // Either pointer may turn out null after the cast; Associate returns at once in that case.
        Associate (AspectPtr (dynamic_cast<STEPSchema_ShapeAspect*> (anAssociation->definition.Entity().get())),
                   STEPModelG_DataProviderVisitor_SelectEntity (anAssociation->identified_item));
    }
    for (const auto& aPair : myShapeAspectPMI) {
        Associate (aPair.first, aPair.second);
    }
}

} // namespace internal
} // namespace velto
