/*
 * Turns the products, occurrences and mapped representations of a STEP model into parts,
 * assemblies and instances of the target model, with bodies, properties and PMI attached as
 * providers. Map builds the element of a product or an occurrence; the VisitEnter and VisitLeave
 * calls around its children keep the builder's position and a stack of inherited colours in step.
 * AnalyzeGroups gathers a shape's bodies, mapped items and colour, and mapped items recurse
 * between MapRepresentation and AddMappedInstances, guarded by a result cache and a path set.
 * ConvertMappedLayers and TellInvisible use what this traversal records, so they belong after it.
 */
#include <STEPModelG_ProductStructureConverter.hxx>

#include <STEPModelG_BRepRepresentationProvider.hxx>
#include <STEPModelG_BodiesExtractor.hxx>
#include <STEPModelG_Helper.hxx>
#include <STEPModelG_PMITableProvider.hxx>
#include <STEPModelG_PMITableProviderBuilder.hxx>
#include <STEPModelG_PolyRepresentationProvider.hxx>
#include <STEPModelG_PropertyTableProvider.hxx>
#include <STEPG_GeneratorBuilder.hxx>
#include <STEPG_Helper.hxx>
#include <STEPGGeom_Helper.hxx>
#include <STEP_ReaderParameters.hxx>

#include <Base_ModelSize.hxx>

#include <STEPSchema_AnnotationOccurrence.hxx>
#include <STEPSchema_AnnotationPlane.hxx>
#include <STEPSchema_AnnotationPlaneElement.hxx>
#include <STEPSchema_Axis2Placement3d.hxx>
#include <STEPSchema_DraughtingCallout.hxx>
#include <STEPSchema_DraughtingCalloutElement.hxx>
#include <STEPSchema_Face.hxx>
#include <STEPSchema_CartesianTransformationOperator3d.hxx>
#include <STEPSchema_FunctionallyDefinedTransformation.hxx>
#include <STEPSchema_ItemDefinedTransformation.hxx>
#include <STEPSchema_MappedItem.hxx>
#include <STEPSchema_PresentationLayerAssignment.hxx>
#include <STEPSchema_PresentationStyleAssignment.hxx>
#include <STEPSchema_PresentationStyleByContext.hxx>
#include <STEPSchema_ProductDefinitionOrReference.hxx>
#include <STEPSchema_RepresentationMap.hxx>
#include <STEPSchema_RepresentationRelationshipWithTransformation.hxx>
#include <STEPSchema_ShapeRepresentation.hxx>
#include <STEPSchema_Transformation.hxx>

#include <STEPBase_Model.hxx>
#include <P21Base_RecordNumbers.hxx>
#include <P21RM_Parser.hxx>
#include <P21RM_TypeNames.hxx>
#include <P21RM_UnknownTypes.hxx>
#include <P21Schema_UnknownEntity.hxx>
#include <Algo_Transform.hxx>
#include <Base_Logger.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_ModelImpl.hxx>
#include <ModelData_PMITable.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_Layer.hxx>
#include <ModelG_NamePath.hxx>

#include <algorithm>
#include <cmath>
#include <string>
#include <set>
#include <unordered_set>

namespace velto {
namespace internal {

namespace {

//! Mapped representations nested deeper are left out, as assemblies are:
//! no file needs it.
const size_t STEPModelG_ProductStructureConverter_MaxMappingDepth = 200;

//! Messages name a part by its path; a deep structure of long names keeps
//! only the end of it.
const size_t STEPModelG_ProductStructureConverter_MaxContextLength = 1000;

//! Whether every value of the placement can be used: a placement from a
//! file may hold anything.
bool STEPModelG_ProductStructureConverter_IsFinite (const gp_Trsf& theTrsf)
{
    // gp_Trsf counts rows and columns from 1: columns 1 to 3 hold the rotation part and column 4
    // the translation, twelve values in all. One NaN or infinity among them is enough to refuse
    // the placement.
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 4; ++c) {
            if (!std::isfinite (theTrsf.Value (r, c))) {
                return false;
            }
        }
    }
    return true;
}

//! The motion a mapped item places its representation by, in a context of
//! theFactor; the identity, told, where it cannot be used.
gp_Trsf STEPModelG_ProductStructureConverter_MappedPlacement (const STEPSchema_MappedItem& theItem, double theFactor)
{
    // An item without a usable motion still gets a placement, the identity, so its bodies stay in
    // the model where their own representation puts them. A result that is not finite ends the
    // same way, but without a message.
    gp_Trsf aTrsf;
    bool    isScaled = false;
    if (!STEPGGeom_Helper::CreateTransformation (theItem, theFactor, aTrsf, isScaled)) {
        VELTO_LOG_WARNING ("STEP mapped item with an unusable placement: its bodies are not moved");
        return gp_Trsf();
    }
    if (isScaled) {
        VELTO_LOG_WARNING ("STEP mapped item with a scaled transformation: the scale is not applied");
    }
    return STEPModelG_ProductStructureConverter_IsFinite (aTrsf) ? aTrsf : gp_Trsf();
}

//! Whether theRepresentation lists theItem among its own items.
bool STEPModelG_ProductStructureConverter_Holds (const STEPSchema_Representation& theRepresentation, const STEPSchema_RepresentationItem& theItem)
{
    // Compares addresses and looks at the direct items alone: an axis used deeper, inside a solid
    // for instance, does not count as held. ComputeTransformation uses this to tell which of two
    // representations an axis belongs to.
    return std::any_of (theRepresentation.items.begin(), theRepresentation.items.end(),
                        [&theItem] (const boost::intrusive_ptr<STEPSchema_RepresentationItem>& anItem) { return anItem.get() == &theItem; });
}

} // namespace

// The context analyzer is made once here and shared with the property providers, which keep it by
// shared pointer. myModel is not set by this constructor, yet the Map methods dereference it at
// once, so it has to be assigned before the first of them is called.
STEPModelG_ProductStructureConverter::STEPModelG_ProductStructureConverter (ModelG_BaseBuilder&                               theBuilder,
                                                                            const ModelData_Model&                            theModel,
                                                                            const std::shared_ptr<STEP_ReaderParametersImpl>& theParameters,
                                                                            const std::shared_ptr<Base_RWInfo>&               theRWInfo)
    : myBuilder (theBuilder),
      myTargetModel (theModel),
      myParameters (theParameters),
      myRWInfo (theRWInfo),
      myContextAnalyzer (std::make_shared<STEPModelG_ContextAnalyzer>())
{}

// Gathers what a geometry or PMI provider needs to convert on its own later: parameters, units,
// record numbers and the path that its messages name. The precision is not set here; AnalyzeGroups
// adds it for B-rep bodies, since it depends on the tolerance of their context.
std::shared_ptr<STEPG_GeneratorBuilder> STEPModelG_ProductStructureConverter::CreateGeneratorBuilder (const Base_UTF16String& theContext,
                                                                                                      const Base_UTF16String& theName,
                                                                                                      double                  theLength,
                                                                                                      double                  theAngle) const
{
    const std::shared_ptr<STEPG_GeneratorBuilder> aBuilder = std::make_shared<STEPG_GeneratorBuilder>();
    aBuilder->myParameters                                 = myParameters;
    aBuilder->myRWInfo                                     = myRWInfo;
    aBuilder->myMessageContext                             = ModelG_NamePath::Joined (theContext, theName);
    aBuilder->myLengthCoefficient                          = theLength;
    aBuilder->myAngleCoefficient                           = theAngle;
    aBuilder->myNumbers                                    = myModel->myNumbers;
    return aBuilder;
}

// Fills theShape in two passes of thought: the groups are walked to sort their items into B-rep
// bodies, faceted bodies and mapped items, while a check runs on whether all bodies share one
// style; then that outcome decides the part's colour and whether the providers colour bodies one
// by one. theShape is added to, not cleared, so callers hand in a fresh one.
void STEPModelG_ProductStructureConverter::AnalyzeGroups (const Base_UTF16String&                                   theName,
                                                          const Base_UTF16String&                                   theContext,
                                                          const std::vector<STEPModelG_ProductShapeRepresentation>& theGroups,
                                                          Shape&                                                    theShape)
{
    // The style lookup below reads the front representation of the front group, so an empty list
    // has to leave here. Each group is likewise expected to hold at least one representation.
    if (theGroups.empty()) {
        return;
    }
    // Styles are compared by address, not by colour. Two bodies with separate style assignments of
    // the same red do not count as sharing a style, and the bodies are then coloured one by one,
    // which gives the same picture.
    const STEPSchema_PresentationStyleAssignment* aCommonStyle = nullptr;
    if (const boost::intrusive_ptr<STEPSchema_StyledItem> aStyled = myModel->StyledItem (*theGroups.front().myRepresentations.front())) {
        if (!aStyled->styles.empty()) {
            aCommonStyle = aStyled->styles.front().get();
        }
    }
    // The style of a representation of the shape itself (not of a mapped
    // item that places one), the first one's: the part's colour beneath
    // its bodies' own.
    const STEPSchema_PresentationStyleAssignment* aRepresentationStyle = nullptr;
    // The lookup may answer with a styled item that styles something else, hence the test that its
    // item is this very representation. If the first representation has no style of its own and
    // the second has one, the second's replaces whatever was found above and the search ends.
    for (const boost::intrusive_ptr<STEPSchema_ShapeRepresentation>& aRepresentation : theGroups.front().myRepresentations) {
        const boost::intrusive_ptr<STEPSchema_StyledItem> aStyled = myModel->StyledItem (*aRepresentation);
        if (aStyled && !aStyled->styles.empty() && aStyled->item.Entity().get() == static_cast<const STEPSchema_BaseEntity*> (aRepresentation.get())) {
            aRepresentationStyle = aStyled->styles.front().get();
            aCommonStyle         = aRepresentationStyle;
            break;
        }
    }
    bool isAllStyled = true;
    // A body or mapped item is one thing in one place however often the
    // product's shapes list it (one representation given twice, several
    // holding the same solids): it is read once.
    std::unordered_set<const void*> aTaken;
    // The set is captured by reference on purpose: the standard algorithms may copy their
    // predicate, and the copies must share one memory of what was seen. The first call for an
    // address gives true, later ones false.
    const auto aFirstTime = [&aTaken] (const void* theItem) { return aTaken.insert (theItem).second; };
    for (const STEPModelG_ProductShapeRepresentation& aGroup : theGroups) {
        double aLength = 1., anAngle = 1., aTolerance = 1e-7;
        myContextAnalyzer->Get (aGroup.myRepresentations.front()->context_of_items, aLength, anAngle, aTolerance);
        STEPModelG_BodiesExtractor::MappedList aMapped;
        auto aBodies = STEPModelG_BodiesExtractor::Extract (aGroup, *myParameters, aMapped);
        // The set outlives the single group, so repeats are dropped across groups too. With one
        // group listing solids 1 and 2 and the next listing 2 and 3, the second group keeps solid
        // 3 alone, and solid 2 is converted in the units of the first.
        for (auto* aList : { &aBodies.first, &aBodies.second }) {
            aList->erase (std::remove_if (aList->begin(), aList->end(), [&] (const auto& theBody) { return !aFirstTime (theBody.get()); }),
                          aList->end());
        }
        aMapped.erase (std::remove_if (aMapped.begin(), aMapped.end(), [&] (const auto& theItem) { return !aFirstTime (theItem.get()); }),
                       aMapped.end());
        // The length coefficient travels with the item, because its placement is written in the
        // units of the group that holds it and groups may differ in their units.
        for (const boost::intrusive_ptr<STEPSchema_MappedItem>& anItem : aMapped) {
            theShape.Mapped.emplace_back (anItem, aLength);
        }
        if (aBodies.first.empty() && aBodies.second.empty()) {
            continue;
        }
        for (const auto* aList : { &aBodies.first, &aBodies.second }) {
            // Without a style so far, the first styled body sets the common one and the others are
            // held against it. Styles S, S, T end with isAllStyled false at the third body; a body
            // with no style ends it as well. Once false it stays false, and the loops do no more
            // lookups.
            for (size_t i = 0; isAllStyled && i < aList->size(); ++i) {
                const boost::intrusive_ptr<STEPSchema_StyledItem> aStyled = myModel->StyledItem (*(*aList)[i]);
                if (!aStyled || aStyled->styles.empty() || (aCommonStyle && aCommonStyle != aStyled->styles.front().get())) {
                    isAllStyled = false;
                } else if (!aCommonStyle) {
                    aCommonStyle = aStyled->styles.front().get();
                }
            }
        }
        if (!aBodies.first.empty()) {
            if (!theShape.BRepProvider) {
                const std::shared_ptr<STEPG_GeneratorBuilder> aGeneratorBuilder = CreateGeneratorBuilder (theContext, theName, aLength, anAngle);
                // The tolerance is given in the units of the context, so it is scaled like the
                // coordinates: a tolerance of 1e-5 with a length coefficient of 1000 makes a
                // precision of 0.01.
                aGeneratorBuilder->myPrecision = aTolerance * aLength;
                theShape.BRepProvider = std::make_shared<STEPModelG_BRepRepresentationProvider> (*myTargetModel.Impl(), myModel,
                                                                                                 aGeneratorBuilder, aTolerance);
            }
            theShape.BRepProvider->myBodies.insert (theShape.BRepProvider->myBodies.end(), aBodies.first.begin(), aBodies.first.end());
        }
        if (!aBodies.second.empty()) {
            // A provider of faceted bodies carries a single length coefficient, so each group with
            // such bodies gets a provider of its own: a group with coefficient 1 and another with
            // 25.4 cannot share one.
            theShape.PolyProviders.push_back (
                std::make_shared<STEPModelG_PolyRepresentationProvider> (*myTargetModel.Impl(), myModel, myParameters, aLength));
            theShape.PolyProviders.back()->myBodies = aBodies.second;
        }
    }
    bool hasCommonColor = false;
    // One style for all bodies makes its colour the part's own, and the bodies need none. A shape
    // without bodies also comes here when its representation is styled; the colour then serves its
    // mapped items. If no colour can be read from the style, hasCommonColor stays false and the
    // bodies keep theirs.
    if (isAllStyled && aCommonStyle) {
        ModelData_Color aColor (0.f, 0.f, 0.f, 1.f);
        if (STEPG_Helper::FindAndConvertColor (*aCommonStyle, aColor)) {
            theShape.Appearance.Set (aColor);
            hasCommonColor = true;
        }
    } else if (aRepresentationStyle) {
        // The bodies differ in style or some have none: the representation's colour lies beneath,
        // and hasCommonColor stays false so that the bodies' own colours are still applied over
        // it.
        ModelData_Color aColor (0.f, 0.f, 0.f, 1.f);
        if (STEPG_Helper::FindAndConvertColor (*aRepresentationStyle, aColor)) {
            theShape.Appearance.Set (aColor);
        }
    }
    // The flag can be given out only now, as a body of the last group may still have broken the
    // common style after the first provider was made.
    if (theShape.BRepProvider) {
        theShape.BRepProvider->myApplyBodyColors = !hasCommonColor;
    }
    for (const std::shared_ptr<STEPModelG_PolyRepresentationProvider>& aProvider : theShape.PolyProviders) {
        aProvider->myApplyBodyColors = !hasCommonColor;
    }
}

// Tells the bodies lost because the reader does not know their type. Such an item leaves a null
// among the representation's items, so the nulls say how many were lost, and the references kept
// for the record say which. theHasShape changes only the wording: without it the message adds that
// the product has no shape.
void STEPModelG_ProductStructureConverter::TellUnknownItems (const STEPSchema_ProductDefinition& theProduct, const Base_UTF16String& theName,
                                                             const std::vector<STEPModelG_ProductShapeRepresentation>& theGroups,
                                                             bool theHasShape) const
{
    // Both the kept unknown records and the record numbers are needed to name an item; without
    // either there is nothing to tell.
    if (!myModel->myUnknownTypes || !myModel->myNumbers) {
        return;
    }
    const P21RM_DriverTable& aDrivers = P21RM_Parser<STEPBase_Model>::GetDrivers();
    const std::string        aName    = theName.ToUTF8().Data();
    const std::string        aProduct = "the product #" + std::to_string (myModel->myNumbers->Find (theProduct))
                                 + (aName.empty() ? std::string() : " '" + aName + "'");
    // Groups may share a representation; it is told once per call, not once per group.
    std::unordered_set<const STEPSchema_ShapeRepresentation*> aTold;
    for (const STEPModelG_ProductShapeRepresentation& aGroup : theGroups) {
        for (const boost::intrusive_ptr<STEPSchema_ShapeRepresentation>& aRepresentation : aGroup.myRepresentations) {
            if (!aRepresentation || !aTold.insert (aRepresentation.get()).second) {
                continue;
            }
            // An item of an unknown type reads as null; the record's
            // references to kept unknown records, in the order of its
            // attributes, are those items, then (when it is one too) its
            // context.
            const size_t aNbNull = static_cast<size_t> (
                std::count (aRepresentation->items.begin(), aRepresentation->items.end(), nullptr));
            // The number is looked up only where an item is null, which spares the search for
            // ordinary representations. Zero stands for both cases with nothing to tell: no null
            // item, or no number known.
            const uint64_t aNumber = aNbNull == 0 ? 0 : myModel->myNumbers->Find (*aRepresentation);
            if (aNumber == 0) {
                continue;
            }
            std::vector<P21Schema_EntityPtr> aKept = myModel->myUnknownTypes->KeptReferences (aNumber);
            // The items come before the context, so cutting the tail drops the context. With two
            // null items and three kept references, the third is the context and goes. The cut has
            // to come before the filter below, which would upset the count.
            if (aKept.size() > aNbNull) {
                aKept.resize (aNbNull);
            }
            // Texts and callouts of unknown types in a shape are no bodies:
            // only the items that name a body's topology are told.
            aKept.erase (std::remove_if (aKept.begin(), aKept.end(),
                                         [this] (const P21Schema_EntityPtr& theItem) { return !myModel->myUnknownBodies.count (theItem.get()); }),
                         aKept.end());
            if (aKept.empty()) {
                continue;
            }
            // A representation may hold a great many unknown items, so the message names the first
            // five and counts the rest: seven items give five names and "and 2 more".
            const size_t THE_NAMED = 5;
            std::string  anItems;
            std::set<std::string> aTypes;
            for (size_t i = 0; i < aKept.size(); ++i) {
                const P21Schema_UnknownEntity& anUnknown = static_cast<const P21Schema_UnknownEntity&> (*aKept[i]);
                const std::string aType = !anUnknown.IsComplex() ? anUnknown.myKeyword.c_str()
                    : P21RM_UnknownTypes::PartKeywords (anUnknown.myParameters.data(),
                                                        anUnknown.myParameters.data() + anUnknown.myParameters.size()).c_str();
                // The types of all items are gathered, those past the fifth too, because the
                // wording depends on whether the whole lot is of one type or of several.
                aTypes.insert (aType);
                if (i < THE_NAMED) {
                    anItems += (i == 0 ? "#" : ", #") + std::to_string (myModel->myNumbers->Find (anUnknown)) + " (" + aType + ")";
                }
            }
            if (aKept.size() > THE_NAMED) {
                anItems += " and " + std::to_string (aKept.size() - THE_NAMED) + " more";
            }
            const bool        isOne = aKept.size() == 1;
            const std::string aType = P21RM_TypeNames::Of (*aRepresentation, aDrivers);
            VELTO_LOG_ERROR ((isOne ? "The item " : "The items ") << anItems << " of the representation #" << aNumber
                             << (aType.empty() ? std::string() : " (" + aType + ")") << " of " << aProduct
                             << (isOne ? " is of a type" : aTypes.size() == 1 ? " are of a type" : " are of types") << " the STEP reader does not know: "
                             << (isOne ? "that body is" : "those bodies are") << " not converted"
                             << (theHasShape ? "" : "; the product has no shape"));
        }
    }
}

// Makes the part and hands it the providers; no body is converted here. A shape without bodies
// gives an empty part, which Map uses for a product that has no geometry, while MapRepresentation
// asks for bodies first.
STEPModelG_ProductStructureConverter::TargetHandle STEPModelG_ProductStructureConverter::MakePart (const Base_UTF16String& theName,
                                                                                                 const Shape&            theShape)
{
    TargetHandle aPart = myBuilder.CreatePart (theName);
    if (theShape.BRepProvider) {
        myBuilder.SetProvider (aPart, std::shared_ptr<ModelData_BRepRepresentation::Provider> (theShape.BRepProvider));
    }
    for (const std::shared_ptr<STEPModelG_PolyRepresentationProvider>& aProvider : theShape.PolyProviders) {
        myBuilder.SetProvider (aPart, std::shared_ptr<ModelData_PolyRepresentation::Provider> (aProvider));
    }
    if (!theShape.Appearance.IsNull()) {
        myBuilder.SetAppearance (aPart, theShape.Appearance);
    }
    return aPart;
}

// Gives the element a mapped representation stands for, or a null handle when it holds nothing to
// place. A representation that is a product's own shape is read as that product, with its name,
// properties and PMI; another one is wrapped as a group of its own. AddMappedInstances calls back
// here for mapped items nested within.
STEPModelG_ProductStructureConverter::TargetHandle
STEPModelG_ProductStructureConverter::MapRepresentation (const STEPSchema_ShapeRepresentation& theRepresentation,
                                                         const Base_UTF16String&               theContext)
{
    // One element serves all placements: a representation mapped ten times is analyzed once and
    // gets ten instances. A stored null counts as an answer too, so an empty representation is not
    // read again. Messages name the path of the first placement.
    const auto aFound = myMappedElements.find (&theRepresentation);
    if (aFound != myMappedElements.end()) {
        return aFound->second;
    }
    // The own shape of a part is that part: the product is read here, where
    // the mapping places it, and not as a root of its own.
    const STEPModelG_StructuredModel::ProductPtr anOwner = myModel->RepresentationProduct (theRepresentation);
    const STEPModelG_StructuredModel::ShapeList  anOwnGroups = anOwner ? myModel->ShapeRepresentations (*anOwner) : nullptr;
    const Base_UTF16String aName = anOwnGroups ? STEPModelG_Helper::Name (*anOwner) : STEPModelG_Helper::Text (theRepresentation.name);
    Shape aShape;
    if (anOwnGroups) {
        AnalyzeGroups (aName, theContext, *anOwnGroups, aShape);
        TellUnknownItems (*anOwner, aName, *anOwnGroups, aShape.HasBodies() || !aShape.Mapped.empty());
    } else {
        STEPModelG_ProductShapeRepresentation aGroup;
        aGroup.myRepresentations.emplace_back (const_cast<STEPSchema_ShapeRepresentation*> (&theRepresentation));
        AnalyzeGroups (aName, theContext, { aGroup }, aShape);
    }
    TargetHandle aResult;
    // Bodies alone make a part, nothing at all leaves the handle null, and mapped items ask for an
    // assembly, since a part cannot hold instances.
    if (aShape.Mapped.empty()) {
        if (aShape.HasBodies()) {
            aResult = MakePart (aName, aShape);
        }
    } else {
        aResult = myBuilder.CreateAssembly (aName);
        // An assembly has no geometry of its own, so bodies that stand beside mapped items go into
        // a part placed in it, without a transformation and under the same name.
        if (aShape.HasBodies()) {
            ModelData_Assembly anAssembly = static_cast<const ModelData_Assembly&> (aResult->Element());
            anAssembly.AddInstance (MakePart (aName, aShape)->Element(), aName);
        }
        // The representation is on the path just while its own mapped items are expanded. Without
        // the insert, a representation that maps itself would recurse without end; without the
        // erase, a later placement elsewhere would be taken for a cycle.
        myMappedPath.insert (&theRepresentation);
        AddMappedInstances (aShape.Mapped, aResult, ModelG_NamePath::Joined (theContext, aName), aShape.Appearance);
        myMappedPath.erase (&theRepresentation);
        // All the mapped items may have been skipped, as cycles, as too deep or as empty. The
        // assembly would then be a bare node, so null is returned and the caller places nothing.
        if (ModelData_Assembly (static_cast<const ModelData_Assembly&> (aResult->Element())).NumberOfInstances() == 0) {
            aResult.Nullify();
        }
    }
    if (anOwnGroups && !aResult.IsNull()) {
        MapProperties (*anOwner, aResult);
        if (myParameters->myReadPMI) {
            MapPMI (*anOwner, aResult, aShape.BRepProvider.get());
        }
    }
    // Stored after the expansion, when the result is final. While it runs, a second call for the
    // same representation is kept out by myMappedPath, not by this cache.
    myMappedElements.emplace (&theRepresentation, aResult);
    return aResult;
}

// Places each mapped item as an instance in the assembly theTarget holds. theDefault is the colour
// of the enclosing shape, for elements that bring none. An item that cannot be placed is passed
// over and the others go on; the target may thus end up with no instance, which MapRepresentation
// checks afterwards.
void STEPModelG_ProductStructureConverter::AddMappedInstances (const MappedItems&          theItems,
                                                               const TargetHandle&         theTarget,
                                                               const Base_UTF16String&     theContext,
                                                               const ModelData_Appearance& theDefault)
{
    ModelData_Assembly anAssembly = static_cast<const ModelData_Assembly&> (theTarget->Element());
    for (const auto& anItem : theItems) {
        const STEPSchema_MappedItem& aMapped = *anItem.first;
        const STEPSchema_ShapeRepresentation* aRepresentation =
            aMapped.mapping_source ? dynamic_cast<const STEPSchema_ShapeRepresentation*> (aMapped.mapping_source->mapped_representation.get())
                                   : nullptr;
        // A mapped item may lack its source, or map a representation that is not a shape; neither
        // has bodies to place.
        if (!aRepresentation) {
            continue;
        }
        // The path holds the representations being expanded, from the outermost to the current
        // one. Meeting one of them again is a cycle; meeting one that was finished before is
        // ordinary reuse and passes.
        if (myMappedPath.count (aRepresentation) != 0) {
            VELTO_LOG_WARNING ("STEP representation mapped into itself: the inner mapping is skipped");
            continue;
        }
        // The size of the path is the depth of nesting: with 200 representations open, the next
        // one inside is refused. This bounds the recursion for deep chains that have no cycle in
        // them.
        if (myMappedPath.size() >= STEPModelG_ProductStructureConverter_MaxMappingDepth) {
            // What the inner mapping places is lost: told as lost content.
            VELTO_LOG_ERROR ("STEP mapped representations nested deeper than " << static_cast<unsigned long> (STEPModelG_ProductStructureConverter_MaxMappingDepth)
                             << " levels: the inner mapping is skipped");
            continue;
        }
        const TargetHandle anElement = MapRepresentation (*aRepresentation, theContext);
        if (anElement.IsNull()) {
            continue;
        }
        // The factor is that of the representation holding the mapped item, stored by
        // AnalyzeGroups, not that of the mapped representation, whose bodies are scaled by their
        // own context.
        const gp_Trsf aTrsf = STEPModelG_ProductStructureConverter_MappedPlacement (aMapped, anItem.second);
        ModelData_Instance anInstance = anAssembly.AddInstance (anElement->Element(), STEPModelG_Helper::Text (aMapped.name));
        if (!Algo_Transform::IsIdentity (aTrsf)) {
            anInstance.SetTransformation (ModelData_Transformation (aTrsf));
        }
        // The colour goes on the instance, not on the element: the element is shared by all its
        // placements and may be placed elsewhere under another colour. An element with a colour of
        // its own keeps it.
        if (!theDefault.IsNull() && anElement->Element().Appearance().IsNull()) {
            anInstance.SetAppearance (myBuilder.AppearanceRepository().Insert (theDefault));
        }
        // Layers are only noted here and filled by ConvertMappedLayers. The model is stored with
        // the instance because the layer lookup has to go to the model the item came from.
        if (myModel->Layers (aMapped)) {
            myMappedInstances.emplace_back (anInstance, anItem.first, myModel);
        }
    }
}

// Adds the noted instances to the layers of theModel that bear the names of their assignments. The
// layers must exist in theModel by then: none is made here, and an assignment whose name matches
// no layer has no effect.
void STEPModelG_ProductStructureConverter::ConvertMappedLayers (const ModelData_Model& theModel) const
{
    for (const auto& anEntry : myMappedInstances) {
        const STEPModelG_StructuredModel::LayerList anAssignments = std::get<2> (anEntry)->Layers (*std::get<1> (anEntry));
        // The list can be dereferenced without a test, as an entry is recorded only after Layers
        // gave a list for the same item. A new place that records entries has to keep to that.
        for (const boost::intrusive_ptr<STEPSchema_PresentationLayerAssignment>& anAssignment : *anAssignments) {
            const Base_UTF16String aName = STEPModelG_Helper::Text (anAssignment->name);
            ModelData_Model::LayerIterator aLayers (theModel);
            while (aLayers.HasNext()) {
                ModelData_Layer aLayer = aLayers.Next();
                if (aLayer.Name() == aName) {
                    aLayer.Add (std::get<0> (anEntry));
                    // The first layer of that name takes the instance; the search then moves on to
                    // the item's next assignment.
                    break;
                }
            }
        }
    }
}

// Builds the element of a product: a part, or an assembly when the product has occurrences or
// mapped items to hold. It also pushes one entry on the appearance stack, which the matching
// VisitLeave takes off. The product's children are not mapped here; they arrive through the Map of
// an occurrence.
STEPModelG_ProductStructureConverter::TargetHandle STEPModelG_ProductStructureConverter::Map (const STEPSchema_ProductDefinition& theProduct)
{
    const Base_UTF16String aName = STEPModelG_Helper::Name (theProduct);
    const Base_UTF16String aContext (myBuilder.CurrentPath (STEPModelG_ProductStructureConverter_MaxContextLength));
    Shape                  aShape;
    const STEPModelG_StructuredModel::ShapeList aGroups = myModel->ShapeRepresentations (theProduct);
    if (aGroups) {
        AnalyzeGroups (aName, aContext, *aGroups, aShape);
        // An assembly without bodies is no loss of shape, so it counts as having one; the message
        // about unknown items then leaves out that the product has no shape.
        TellUnknownItems (theProduct, aName, *aGroups, aShape.HasBodies() || !aShape.Mapped.empty() || myModel->IsAssembly (theProduct));
    }
    // The mapped items that place the product's occurrences stand for those
    // occurrences in its shape: the occurrences place them.
    if (const STEPModelG_StructuredModel::OccurrenceList anOccurrences = myModel->Instances (theProduct)) {
        for (const STEPModelG_StructuredModel::OccurrencePtr& anOccurrence : *anOccurrences) {
            if (const boost::intrusive_ptr<STEPSchema_MappedItem> aPlacing = myModel->OccurrenceMappedItem (*anOccurrence)) {
                // Without this an occurrence would be placed twice, once by the product structure
                // and once by the mapped item in the shape. With items 1, 2 and 3, where 2 places
                // an occurrence, 1 and 3 are left to be mapped here. It has to run before the
                // choice below, which asks whether mapped items remain.
                aShape.Mapped.erase (std::remove_if (aShape.Mapped.begin(), aShape.Mapped.end(),
                                                     [&aPlacing] (const MappedItems::value_type& theItem) { return theItem.first == aPlacing; }),
                                     aShape.Mapped.end());
            }
        }
    }
    ModelData_Appearance aStackAppearance;
    TargetHandle         anElement;
    // Mapped items that are left make an assembly even of a product without occurrences. Unlike in
    // MapRepresentation, an assembly that stays empty is kept, since it stands for a product of
    // the file.
    if (myModel->IsAssembly (theProduct) || !aShape.Mapped.empty()) {
        anElement = myBuilder.CreateAssembly (aName);
        if (aShape.HasBodies()) {
            const TargetHandle aPart = MakePart (aName, aShape);
            ModelData_Assembly anAssembly = static_cast<const ModelData_Assembly&> (anElement->Element());
            anAssembly.AddInstance (aPart->Element(), aName);
        } else {
            // Without bodies of its own the assembly has no part to wear the shape's colour, so it
            // is handed down to the occurrences that have none. With bodies, MakePart has given
            // the colour to their part and the occurrences inherit nothing.
            aStackAppearance = aShape.Appearance;
        }
        AddMappedInstances (aShape.Mapped, anElement, ModelG_NamePath::Joined (aContext, aName), aShape.Appearance);
    } else {
        anElement = MakePart (aName, aShape);
    }
    MapProperties (theProduct, anElement);
    if (myParameters->myReadPMI) {
        MapPMI (theProduct, anElement, aShape.BRepProvider.get());
    }
    // Pushed even when null, so that the stack grows by one for each product and VisitLeave can
    // pop without asking.
    myAppearanceStack.push_back (aStackAppearance);
    return anElement;
}

// Attaches the properties through a provider that gets the property list and the shared context
// analyzer, so nothing is converted here. A null target or an empty list leaves the element
// without a table.
void STEPModelG_ProductStructureConverter::MapProperties (const STEPSchema_ProductDefinition& theProduct, const TargetHandle& theTarget) const
{
    const STEPModelG_StructuredModel::PropertyList aProperties = myModel->Properties (theProduct);
    if (!aProperties || aProperties->empty() || theTarget.IsNull()) {
        return;
    }
    ModelData_PropertyTable aTable (ModelData_BaseObject::initialized{});
    aTable.AddProvider (std::make_shared<STEPModelG_PropertyTableProvider> (aProperties, myContextAnalyzer));
    ModelData_SceneGraphElement anElement = theTarget->Element();
    anElement.AddProperties (aTable);
}

// Attaches a product's PMI to its element. theBRepProvider may be null, for a product without
// B-rep bodies; otherwise it can receive a context through which the PMI is tied to the geometry
// it refers to.
void STEPModelG_ProductStructureConverter::MapPMI (const STEPSchema_ProductDefinition&     theProduct,
                                                   const TargetHandle&                     theTarget,
                                                   STEPModelG_BRepRepresentationProvider* theBRepProvider) const
{
    const STEPModelG_StructuredModel::RepresentationList aRepresentations = myModel->DraughtingRepresentations (theProduct);
    if (!aRepresentations || aRepresentations->empty() || theTarget.IsNull()) {
        return;
    }
    // The units come from the first draughting representation and serve for all of them, as the
    // builder holds one pair of coefficients.
    double aLength = 1., anAngle = 1., aTolerance = 1e-7;
    myContextAnalyzer->Get (aRepresentations->front()->context_of_items, aLength, anAngle, aTolerance);
    const std::shared_ptr<STEPG_GeneratorBuilder> aBuilder =
        CreateGeneratorBuilder (Base_UTF16String (myBuilder.CurrentPath (STEPModelG_ProductStructureConverter_MaxContextLength)), STEPModelG_Helper::Name (theProduct),
                                aLength, anAngle);
    const std::shared_ptr<STEPModelG_PMITableProvider> aProvider = STEPModelG_PMITableProviderBuilder::Build (*aRepresentations, *aBuilder);
    if (!aProvider) {
        return;
    }
    // Semantic items are those of this product, while the annotation list is that of the whole
    // model. Both are set before the provider is added to the table, so it is complete by the time
    // the table can call on it.
    aProvider->mySemanticItems      = myModel->SemanticItems (theProduct);
    aProvider->myAnnotationEntities = myModel->myAnnotationList;
    ModelData_PMITable aTable (ModelData_BaseObject::initialized{});
    aTable.AddProvider (aProvider);
    // The context is made from the provider and its table, so the table has to exist first. It is
    // left out when the model has no associations, as no PMI is tied to geometry then.
    if (theBRepProvider && !myModel->myAssociations.empty()) {
        theBRepProvider->myPMIContext = aProvider->CreatePMIContext (aTable);
    }
    ModelData_SceneGraphElement anElement = theTarget->Element();
    anElement.AddPMI (aTable);
}

// A new product has had its stack entry pushed by Map. One met again does not go through Map, so
// an empty entry is pushed in its place; without it VisitLeave would take off the entry of the
// enclosing assembly.
void STEPModelG_ProductStructureConverter::VisitEnter (const STEPSchema_ProductDefinition&, const TargetHandle& theTarget, bool theIsNew)
{
    myBuilder.VisitEnter (theTarget, theIsNew);
    if (!theIsNew) {
        myAppearanceStack.push_back (ModelData_Appearance());
    }
}

// Takes off the entry that Map or VisitEnter pushed, so that the occurrences mapped next see the
// colour of the enclosing assembly again.
void STEPModelG_ProductStructureConverter::VisitLeave (const STEPSchema_ProductDefinition&, const TargetHandle&)
{
    myBuilder.VisitLeave();
    if (!myAppearanceStack.empty()) {
        myAppearanceStack.pop_back();
    }
}

// Builds the instance of an occurrence: name, placement, colour and layers. What it places is
// attached by the traversal, not here. It is called between the VisitEnter and VisitLeave of the
// parent assembly, which is why the top of the appearance stack is the parent's.
STEPModelG_ProductStructureConverter::TargetHandle
STEPModelG_ProductStructureConverter::Map (const STEPSchema_NextAssemblyUsageOccurrence& theOccurrence)
{
    const Base_UTF16String aName = STEPModelG_Helper::Name (theOccurrence);
    TargetHandle anInstance = myBuilder.CreateInstance (aName);
    if (const STEPModelG_StructuredModel::StyledItemList aStyledItems = myModel->OccurrenceStyledItems (theOccurrence)) {
        for (const boost::intrusive_ptr<STEPSchema_StyledItem>& aStyled : *aStyledItems) {
            if (aStyled && myModel->IsInvisible (*aStyled)) {
                // Each occurrence once, however often its assembly is placed.
                if (myInvisible.insert (&theOccurrence).second && myInvisible.size() == 1) {
                    // An unnamed occurrence is known by what it places.
                    const boost::intrusive_ptr<STEPSchema_ProductDefinition> aChild = STEPModelG_Helper::Product (theOccurrence.related_product_definition);
                    myFirstInvisible = !aName.IsEmpty() || !aChild ? aName : STEPModelG_Helper::Name (*aChild);
                }
                // One invisible style hides the occurrence, so the rest need no look.
                break;
            }
        }
    }
    gp_Trsf      aTrsf;
    // A false result means that there is no motion to set, be it the identity or an unusable
    // placement; the instance then keeps its default and aTrsf is not read.
    if (ComputeTransformation (theOccurrence, aTrsf)) {
        // Past the bound of placements no model lies, and the kernel's
        // meshing of a product so far out is lost in rounding.
        const gp_XYZ& aTranslation = aTrsf.TranslationPart();
        // The largest single coordinate is tested, not the distance: a translation of (3, -4, 0)
        // is measured as 4, not 5.
        const double  aFar = std::max ({ std::abs (aTranslation.X()), std::abs (aTranslation.Y()), std::abs (aTranslation.Z()) });
        if (!Base_ModelSize::IsPlacementWithin (aFar)) {
            const std::string aNumber =
                myModel->myNumbers ? " #" + std::to_string (myModel->myNumbers->Find (theOccurrence)) : std::string();
            VELTO_LOG_ERROR ("STEP occurrence" << aNumber << (aName.IsEmpty() ? std::string() : " '" + std::string (aName.ToUTF8().Data()) + "'")
                                               << " places its product " << aFar << " mm from the origin, beyond "
                                               << Base_ModelSize::MaxPlacement() << " mm: it is placed at the origin");
            // Only the translation is dropped; the rotation is kept and is still set on the
            // instance below.
            aTrsf.SetTranslationPart (gp_Vec (0., 0., 0.));
        }
        myBuilder.SetTransformation (anInstance, aTrsf);
    }
    // The occurrence's own colour comes first, then the one its assembly hands down. With neither,
    // the instance gets no appearance and what it places keeps its own colours.
    const ModelData_Appearance anOccurrenceAppearance = OccurrenceAppearance (theOccurrence);
    if (!anOccurrenceAppearance.IsNull()) {
        myBuilder.SetAppearance (anInstance, anOccurrenceAppearance);
    } else if (!myAppearanceStack.empty() && !myAppearanceStack.back().IsNull()) {
        myBuilder.SetAppearance (anInstance, myAppearanceStack.back());
    }
    // The mapped item that places the occurrence stands for it: so do its layers.
    if (const boost::intrusive_ptr<STEPSchema_MappedItem> aPlacing = myModel->OccurrenceMappedItem (theOccurrence)) {
        if (myModel->Layers (*aPlacing)) {
            myMappedInstances.emplace_back (static_cast<const ModelData_Instance&> (anInstance->Element()), aPlacing, myModel);
        }
    }
    return anInstance;
}

void STEPModelG_ProductStructureConverter::VisitEnter (const STEPSchema_NextAssemblyUsageOccurrence&, const TargetHandle& theTarget, bool theIsNew)
{
    myBuilder.VisitEnterInstance (theTarget, theIsNew);
}

void STEPModelG_ProductStructureConverter::VisitLeave (const STEPSchema_NextAssemblyUsageOccurrence&, const TargetHandle&)
{
    myBuilder.VisitLeaveInstance();
}

// Reduces the styled items of an occurrence to one appearance, null when none of them gives a
// colour. Items without a readable colour are skipped, so the first colour may come from a later
// item.
ModelData_Appearance STEPModelG_ProductStructureConverter::OccurrenceAppearance (const STEPSchema_NextAssemblyUsageOccurrence& theOccurrence) const
{
    ModelData_Appearance anAppearance;
    const STEPModelG_StructuredModel::StyledItemList aStyledItems = myModel->OccurrenceStyledItems (theOccurrence);
    if (!aStyledItems) {
        return anAppearance;
    }
    // The model colours an occurrence as a whole: the first colour is taken
    // for it, and other colours of its bodies are said to be lost.
    bool            isFound = false;
    // The start value is never compared: isFound tells whether a first colour was taken, so a true
    // black is not mistaken for none.
    ModelData_Color aFirst (0.f, 0.f, 0.f, 1.f);
    for (const boost::intrusive_ptr<STEPSchema_StyledItem>& aStyled : *aStyledItems) {
        ModelData_Color aColor (0.f, 0.f, 0.f, 1.f);
        if (!aStyled || !STEPG_Helper::FindAndConvertColor (*aStyled, aColor)) {
            continue;
        }
        if (!isFound) {
            aFirst  = aColor;
            isFound = true;
            anAppearance.Set (aColor);
        } else if (!(aColor == aFirst)) {
            // Leaving at the first other colour keeps it to one warning per call, however many
            // colours follow. Equal colours from different styles pass silently.
            VELTO_LOG_WARNING ("STEP occurrence styled in several colours: the occurrence takes the first");
            break;
        }
    }
    return anAppearance;
}

namespace {

//! What an INVISIBILITY hides, as it is told; the order is the order of the
//! warnings.
enum STEPModelG_ProductStructureConverter_HiddenKind
{
    STEPModelG_ProductStructureConverter_HiddenOccurrence,
    STEPModelG_ProductStructureConverter_HiddenBody,
    STEPModelG_ProductStructureConverter_HiddenFace,
    STEPModelG_ProductStructureConverter_HiddenRepresentation,
    STEPModelG_ProductStructureConverter_HiddenCallout,
    STEPModelG_ProductStructureConverter_HiddenAnnotation,
    // Not a kind but their number, which works because it stands last: it sizes the arrays and
    // serves as the start value in TellInvisible. A new kind goes before it, with its word at the
    // same position in the table below.
    STEPModelG_ProductStructureConverter_HiddenKinds
};

// Indexed by the kinds above, so the order of both must agree.
const char* const STEPModelG_ProductStructureConverter_HiddenWords[STEPModelG_ProductStructureConverter_HiddenKinds] = {
    "occurrence(s)", "body(ies)", "face(s)", "representation(s)", "draughting callout(s)", "annotation(s)"
};

//! The product whose shape representations hold theEntity, as a
//! representation or one of its own items; nullptr when none does (a face
//! lies deeper, inside its body).
const STEPSchema_ProductDefinition* STEPModelG_ProductStructureConverter_Owner (const STEPModelG_StructuredModel& theModel,
                                                                                const STEPSchema_BaseEntity&      theEntity)
{
    // A plain search through all products, groups and items. It is affordable because
    // TellInvisible asks at most once per model and kind, for the first hidden thing and only when
    // that has no name.
    for (const auto& aProduct : theModel.myShapeRepresentations) {
        if (!aProduct.second) {
            continue;
        }
        for (const STEPModelG_ProductShapeRepresentation& aGroup : *aProduct.second) {
            for (const boost::intrusive_ptr<STEPSchema_ShapeRepresentation>& aShape : aGroup.myRepresentations) {
                if (!aShape) {
                    continue;
                }
                // Both sides are brought to the common base class before the addresses are
                // compared; pointers to different bases of one object need not be equal.
                if (static_cast<const STEPSchema_BaseEntity*> (aShape.get()) == &theEntity) {
                    return aProduct.first.get();
                }
                for (const boost::intrusive_ptr<STEPSchema_RepresentationItem>& anItem : aShape->items) {
                    if (static_cast<const STEPSchema_BaseEntity*> (anItem.get()) == &theEntity) {
                        return aProduct.first.get();
                    }
                }
            }
        }
    }
    return nullptr;
}

//! The annotations the PMI of theModel's parts shows: the elements of the
//! annotation planes of each part's annotation representation, and the
//! drawn occurrences of those that are draughting callouts.
void STEPModelG_ProductStructureConverter_ReadAnnotations (const STEPModelG_StructuredModel&                  theModel,
                                                           std::unordered_set<const STEPSchema_BaseEntity*>& theAnnotations)
{
    // Walks down from each product's annotation representation to its planes and their elements.
    // Whatever is of another type or missing at a level is passed over, so the set holds just what
    // is reached this way.
    for (const auto& aProduct : theModel.myDraughtingRepresentations) {
        const boost::intrusive_ptr<STEPSchema_Representation> aRepresentation =
            aProduct.second ? STEPModelG_PMITableProviderBuilder::Annotations (*aProduct.second) : nullptr;
        if (!aRepresentation) {
            continue;
        }
        for (const boost::intrusive_ptr<STEPSchema_RepresentationItem>& anItem : aRepresentation->items) {
            const STEPSchema_AnnotationPlane* aPlane = dynamic_cast<const STEPSchema_AnnotationPlane*> (anItem.get());
            if (!aPlane || !aPlane->elements) {
                continue;
            }
            for (const STEPSchema_AnnotationPlaneElement& anElement : *aPlane->elements) {
                const STEPSchema_BaseEntity* anAnnotation = dynamic_cast<const STEPSchema_BaseEntity*> (anElement.Entity().get());
                if (!anAnnotation) {
                    continue;
                }
                // The element itself goes in whatever its type. For a callout holding two drawn
                // occurrences and one that is not drawn, three entries are made: the callout and
                // the two drawn ones.
                theAnnotations.insert (anAnnotation);
                if (const STEPSchema_DraughtingCallout* aCallout = dynamic_cast<const STEPSchema_DraughtingCallout*> (anAnnotation)) {
                    for (const STEPSchema_DraughtingCalloutElement& aContent : aCallout->contents) {
                        const STEPSchema_AnnotationOccurrence* anOccurrence =
                            dynamic_cast<const STEPSchema_AnnotationOccurrence*> (aContent.Entity().get());
                        if (anOccurrence && STEPModelG_PMITableProvider::IsDrawn (*anOccurrence)) {
                            theAnnotations.insert (anOccurrence);
                        }
                    }
                }
            }
        }
    }
}

} // namespace

// Sums up what is marked invisible but read as shown, with one warning per kind instead of one per
// entity. Counts run across all the models given. Occurrences come from what Map recorded, so the
// traversal has to be over before this is called.
void STEPModelG_ProductStructureConverter::TellInvisible (const std::vector<std::shared_ptr<STEPModelG_StructuredModel>>& theModels) const
{
    size_t           aCounts[STEPModelG_ProductStructureConverter_HiddenKinds] = {};
    Base_UTF16String aFirsts[STEPModelG_ProductStructureConverter_HiddenKinds];
    aCounts[STEPModelG_ProductStructureConverter_HiddenOccurrence] = myInvisible.size();
    aFirsts[STEPModelG_ProductStructureConverter_HiddenOccurrence] = myFirstInvisible;
    // Layers keep their visibility and occurrences were counted as they were
    // placed; whatever else an INVISIBILITY hides is read as shown. A
    // draughting callout or an annotation occurrence is read only as the PMI
    // of a part.
    for (const std::shared_ptr<STEPModelG_StructuredModel>& aModel : theModels) {
        if (!aModel) {
            continue;
        }
        std::unordered_set<const STEPSchema_BaseEntity*> anAnnotations;
        // With PMI switched off the set stays empty, and hidden callouts and annotations are then
        // not counted, as they are not read at all.
        if (myParameters->myReadPMI) {
            STEPModelG_ProductStructureConverter_ReadAnnotations (*aModel, anAnnotations);
        }
        for (const boost::intrusive_ptr<STEPSchema_BaseEntity>& anEntity : aModel->myInvisibleList) {
            const STEPSchema_BaseEntity* aHidden = anEntity.get();
            const STEPSchema_String*     aName   = nullptr;
            size_t                       aKind   = STEPModelG_ProductStructureConverter_HiddenKinds;
            const STEPSchema_StyledItem* aStyled = dynamic_cast<const STEPSchema_StyledItem*> (aHidden);
            // An ordinary styled item stands for what it styles, so aHidden is moved on to that.
            // An annotation occurrence is a styled item by type as well, but it is the hidden
            // thing itself and stays.
            if (aStyled && !dynamic_cast<const STEPSchema_AnnotationOccurrence*> (aStyled)) {
                // Turns true only when there are styles and each is by context; such an item hides
                // something in one placement, not everywhere, and is dropped by setting aHidden to
                // null. One plain style among them, or no style at all, keeps it counted.
                bool isInContext = !aStyled->styles.empty();
                for (const boost::intrusive_ptr<STEPSchema_PresentationStyleAssignment>& aStyle : aStyled->styles) {
                    isInContext = isInContext && dynamic_cast<const STEPSchema_PresentationStyleByContext*> (aStyle.get());
                }
                aHidden = isInContext ? nullptr : dynamic_cast<const STEPSchema_BaseEntity*> (aStyled->item.Entity().get());
            }
            if (const STEPSchema_Representation* aRepresentation = dynamic_cast<const STEPSchema_Representation*> (aHidden)) {
                aKind = STEPModelG_ProductStructureConverter_HiddenRepresentation;
                aName = &aRepresentation->name;
            } else if (const STEPSchema_RepresentationItem* anItem = dynamic_cast<const STEPSchema_RepresentationItem*> (aHidden)) {
                // Unchanged by the step above, the entity was listed as itself and not through a
                // styled item. That separates PMI from bodies and faces, which are representation
                // items too.
                if (aHidden == anEntity.get()) {
                    // A draughting callout or an annotation occurrence: the
                    // presentation of PMI, not a shape, read only as PMI.
                    if (!anAnnotations.count (aHidden)) {
                        continue;
                    }
                    aKind = aStyled ? STEPModelG_ProductStructureConverter_HiddenAnnotation
                                    : STEPModelG_ProductStructureConverter_HiddenCallout;
                } else {
                    aKind = dynamic_cast<const STEPSchema_Face*> (aHidden) ? STEPModelG_ProductStructureConverter_HiddenFace
                                                                          : STEPModelG_ProductStructureConverter_HiddenBody;
                }
                aName = &anItem->name;
            } else {
                continue;
            }
            // The name is sought for the first of a kind alone. With three hidden bodies the count
            // ends at 3 and the name is that of the first, or of its product if it has none.
            if (aCounts[aKind]++ == 0) {
                // An unnamed body or representation is known by its product.
                const STEPSchema_ProductDefinition* anOwner = aName->empty() ? STEPModelG_ProductStructureConverter_Owner (*aModel, *aHidden) : nullptr;
                aFirsts[aKind] = anOwner ? STEPModelG_Helper::Name (*anOwner) : STEPModelG_Helper::Text (*aName);
            }
        }
    }
    for (size_t aKind = 0; aKind < STEPModelG_ProductStructureConverter_HiddenKinds; ++aKind) {
        // Kinds with nothing hidden give no warning, and a first thing without a name or an owner
        // leaves the name out of the message.
        if (aCounts[aKind] != 0) {
            VELTO_LOG_WARNING ("STEP: " << aCounts[aKind] << " invisible " << STEPModelG_ProductStructureConverter_HiddenWords[aKind]
                                        << " are read as shown"
                                        << (aFirsts[aKind].IsEmpty() ? std::string()
                                                                     : ", the first \"" + std::string (aFirsts[aKind].ToUTF8().Data()) + "\""));
        }
    }
}

// Finds the motion of an occurrence and returns true only for one that is usable and not the
// identity. The relationship that places the occurrence is asked first; without one, the mapped
// item is. After a false the value in theTrsf is not meant to be used, as some of the early exits
// leave it half way.
bool STEPModelG_ProductStructureConverter::ComputeTransformation (const STEPSchema_NextAssemblyUsageOccurrence& theOccurrence,
                                                                  gp_Trsf&                                      theTrsf) const
{
    const boost::intrusive_ptr<STEPSchema_CombinedShapeRepresentationRelationship> aRelationship = myModel->Relationship (theOccurrence);
    if (!aRelationship) {
        return ComputeMappedTransformation (theOccurrence, theTrsf);
    }
    const STEPSchema_RepresentationRelationshipWithTransformation* aWithTrsf = nullptr;
    // The relationship is a complex entity made of parts, and the transformation sits in one of
    // them. The pointer is null after a part of another type, so it ends null when no part carries
    // a transformation.
    for (const P21Schema_EntityPtr& aPart : aRelationship->Parts()) {
        if ((aWithTrsf = dynamic_cast<const STEPSchema_RepresentationRelationshipWithTransformation*> (aPart.get()))) {
            break;
        }
    }
    if (!aWithTrsf) {
        return false;
    }
    if (!aRelationship->rep_1 || !aRelationship->rep_2) {
        return false;
    }
    // The child's own shape is what tells the two sides of the relationship apart, so without a
    // child, or without a shape for it, no direction can be settled.
    const boost::intrusive_ptr<STEPSchema_ProductDefinition> aChild = STEPModelG_Helper::Product (theOccurrence.related_product_definition);
    if (!aChild) {
        return false;
    }
    const STEPModelG_StructuredModel::ShapeList aGroups = myModel->ShapeRepresentations (*aChild);
    if (!aGroups || aGroups->empty()) {
        return false;
    }
    // When the first representation is the child's own, it is the child's side. In all other cases
    // the second is taken for it, also when neither is the child's own shape.
    const bool   isChildFirst = aRelationship->rep_1.get() == aGroups->front().myRepresentations.front().get();
    // Each representation may have units of its own, as when a part in inches is placed in an
    // assembly in millimetres, so two coefficients are kept.
    const double aK1          = myContextAnalyzer->LengthCoef (aRelationship->rep_1->context_of_items);
    const double aK2          = myContextAnalyzer->LengthCoef (aRelationship->rep_2->context_of_items);
    if (const boost::intrusive_ptr<STEPSchema_FunctionallyDefinedTransformation> aFunctional =
            aWithTrsf->transformation_operator.FunctionallyDefinedTransformation()) {
        // An operator maps the child's coordinates into the parent's, in the
        // parent's units.
        const STEPSchema_CartesianTransformationOperator3d* anOperator =
            dynamic_cast<const STEPSchema_CartesianTransformationOperator3d*> (aFunctional.get());
        double aScale = 1.;
        if (!anOperator || !STEPGGeom_Helper::CreateTransformation (*anOperator, isChildFirst ? aK2 : aK1, theTrsf, aScale)) {
            VELTO_LOG_WARNING ("STEP placement by an unusable transformation operator: the instance is not moved");
            return false;
        }
        // Differences up to 1e-12 are taken for rounding; a scale of 1.000001 is told.
        if (std::abs (aScale - 1.) > 1e-12) {
            VELTO_LOG_WARNING ("STEP placement with a scaled transformation: the scale is not applied");
        }
        if (!isChildFirst) {
            theTrsf.Invert();
        }
    } else {
        const boost::intrusive_ptr<STEPSchema_ItemDefinedTransformation> anItemTrsf =
            aWithTrsf->transformation_operator.ItemDefinedTransformation();
        if (!anItemTrsf) {
            return false;
        }
        // An axis placement in three dimensions is needed on both sides. The cast gives null for a
        // missing item or one of another type, and the occurrence then stays where it is.
        const STEPSchema_Axis2Placement3d* aFrom = dynamic_cast<const STEPSchema_Axis2Placement3d*> (anItemTrsf->transform_item_1.get());
        const STEPSchema_Axis2Placement3d* aTo   = dynamic_cast<const STEPSchema_Axis2Placement3d*> (anItemTrsf->transform_item_2.get());
        if (!aFrom || !aTo || !STEPGGeom_Helper::IsValid (*aFrom) || !STEPGGeom_Helper::IsValid (*aTo)) {
            return false;
        }
        bool isDegenerate1 = false, isDegenerate2 = false;
        // The converted axes are not used: these two calls serve to learn whether an axis is
        // degenerate before a motion is built from it.
        STEPGGeom_Helper::ConvertAxis3D (*aFrom, aK1, isDegenerate1);
        STEPGGeom_Helper::ConvertAxis3D (*aTo, aK2, isDegenerate2);
        if (isDegenerate1 || isDegenerate2) {
            VELTO_LOG_WARNING ("STEP placement with an axis parallel to its reference direction: the instance is not moved");
            return false;
        }
        // The child's axis is carried onto the parent's. The first item
        // belongs to the first representation; some writers put the two
        // representations the other way round but keep the items in the
        // child's order: then each representation holds the other item.
        // That tells only where the child's side is the child's own shape,
        // which holds its frame: a representation merely related to it may
        // list the child's placements in the assembly (trj4_s1-ai-214: one
        // axis per occurrence beside the assembly's identity axes), and the
        // items then come in the relationship's own order.
        const STEPSchema_Axis2Placement3d* aChildAxis  = isChildFirst ? aFrom : aTo;
        // The starting assumption is that the items follow the order of the representations, so
        // the item on the child's side is the child's axis.
        const STEPSchema_Axis2Placement3d* aParentAxis = isChildFirst ? aTo : aFrom;
        const STEPSchema_Representation&   aChildShape = isChildFirst ? *aRelationship->rep_1 : *aRelationship->rep_2;
        const STEPSchema_Representation&   aParentShape = isChildFirst ? *aRelationship->rep_2 : *aRelationship->rep_1;
        // True whenever the child comes first, by the way isChildFirst is set. With the child
        // second it still has to be asked, as that side may be a representation merely related to
        // the child's shape.
        const bool isChildOwn = &aChildShape == aGroups->front().myRepresentations.front().get();
        // All four memberships must speak for the exchange. Say the child is first, but the first
        // item is listed by the parent and the second by the child: both sit on the wrong side and
        // are swapped. If an axis is listed by neither representation, or by both, the order of
        // the relationship stands.
        if (isChildOwn && !STEPModelG_ProductStructureConverter_Holds (aChildShape, *aChildAxis)
            && !STEPModelG_ProductStructureConverter_Holds (aParentShape, *aParentAxis)
            && STEPModelG_ProductStructureConverter_Holds (aChildShape, *aParentAxis)
            && STEPModelG_ProductStructureConverter_Holds (aParentShape, *aChildAxis)) {
            std::swap (aChildAxis, aParentAxis);
        }
        // The units follow the side, not the item: after a swap the child's axis is still read
        // with the child's coefficient, because it is the child's representation that holds it.
        theTrsf = STEPGGeom_Helper::CreateTransformation (*aChildAxis, isChildFirst ? aK1 : aK2, *aParentAxis, isChildFirst ? aK2 : aK1);
    }
    // Values that overflowed or were not numbers are caught here for both kinds of transformation;
    // the result is reset to the identity, so that none of them can reach the model.
    if (!STEPModelG_ProductStructureConverter_IsFinite (theTrsf)) {
        theTrsf = gp_Trsf();
        return false;
    }
    return !Algo_Transform::IsIdentity (theTrsf);
}

// The way out for an occurrence that no relationship places. It gives the same answer as
// ComputeTransformation: true only for a motion other than the identity.
bool STEPModelG_ProductStructureConverter::ComputeMappedTransformation (const STEPSchema_NextAssemblyUsageOccurrence& theOccurrence,
                                                                        gp_Trsf&                                      theTrsf) const
{
    const boost::intrusive_ptr<STEPSchema_MappedItem> aPlacing = myModel->OccurrenceMappedItem (theOccurrence);
    if (!aPlacing) {
        return false;
    }
    const boost::intrusive_ptr<STEPSchema_Representation> aShape = myModel->OccurrenceRepresentation (theOccurrence);
    // The units are those of the representation of the occurrence, in which the placement is
    // written. An unusable placement comes back as the identity and so ends in false below.
    theTrsf = STEPModelG_ProductStructureConverter_MappedPlacement (*aPlacing,
                                                                    myContextAnalyzer->LengthCoef (aShape ? aShape->context_of_items : nullptr));
    return !Algo_Transform::IsIdentity (theTrsf);
}

} // namespace internal
} // namespace velto
