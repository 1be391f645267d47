/*
 * Builds the assemblies, instances and parts of the model from IFC entities. The Map overloads
 * create the element of an entity, while VisitEnter and VisitLeave bracket the walk below it and
 * keep stacks of the products, placements and mapped items entered. The Map methods read these
 * stacks to place instances, name bodies and find the openings that void them, so a product has to
 * be entered before its representations are mapped, and each enter needs its leave. Bodies are not
 * converted here: a part gets a provider that holds its items and openings and converts them when
 * the B-rep is needed.
 */
#include <IFCModelG_ProductStructureConverter.hxx>
#include <IFCG_Helper.hxx>

#include <IFCModelG_BRepRepresentationProvider.hxx>
#include <IFCModelG_BodyExtractor.hxx>
#include <IFCModelG_Helper.hxx>
#include <IFCModelG_PropertyTableProvider.hxx>
#include <IFCModelG_StructuredModel.hxx>
#include <IFC_ReaderParameters.hxx>

#include <IFCBase_Helper.hxx>
#include <IFCBase_Model.hxx>
#include <P21RM_TypeNames.hxx>
#include <IFCG_BooleanMemo.hxx>
#include <IFCG_GeneratorBuilder.hxx>
#include <IFCG_SoundFaceMemo.hxx>
#include <IFCGGeom_Helper.hxx>
#include <IFCSchema_IfcAxis2Placement3D.hxx>
#include <IFCSchema_IfcCartesianPoint.hxx>
#include <IFCSchema_IfcDirection.hxx>
#include <IFCSchema_IfcElement.hxx>
#include <IFCSchema_IfcGeometricRepresentationSubContext.hxx>
#include <IFCSchema_IfcLocalPlacement.hxx>
#include <IFCSchema_IfcMappedItem.hxx>
#include <IFCSchema_IfcOpeningElement.hxx>
#include <IFCSchema_IfcProduct.hxx>
#include <IFCSchema_IfcProductRepresentation.hxx>
#include <IFCSchema_IfcRelAggregates.hxx>
#include <IFCSchema_IfcRelContainedInSpatialStructure.hxx>
#include <IFCSchema_IfcRepresentation.hxx>
#include <IFCSchema_IfcRepresentationItem.hxx>
#include <IFCSchema_IfcRepresentationMap.hxx>
#include <IFCSchema_IfcSpace.hxx>
#include <IFCSchema_IfcSpatialStructureElement.hxx>
#include <IFCSchema_IfcStyledItem.hxx>

#include <Base_Logger.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_ElementTarget.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelG_NamePath.hxx>

#include <gp.hxx>
#include <gp_Ax3.hxx>

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace velto {
namespace internal {

namespace {

//! The length of the paths that name bodies in messages, about.
const size_t IFCModelG_PSC_TheMaxPathLength = 1000;

//! Every component within 1e-9 of the identity's.
bool IFCModelG_PSC_IsIdentity (const gp_Trsf& theTrsf)
{
    // The fourth column is the translation: no row reaches r == c there, so it is compared with 0,
    // and 1e-9 is then a length rather than a factor.
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 4; ++c) {
            if (std::abs (theTrsf.Value (r, c) - (r == c ? 1. : 0.)) > 1e-9) {
                return false;
            }
        }
    }
    return true;
}

//! The frame moved by the transformation, Z recomputed as X × Y.
gp_Ax2 IFCModelG_PSC_Transformed (const gp_Ax2& theAxes, const gp_Trsf& theTrsf)
{
    // A point takes the whole transformation, a direction no translation. gp_Ax2 is built from Z
    // and X and derives Y itself, so the result is right-handed again.
    gp_Pnt aLocation = theAxes.Location();
    gp_Dir anX = theAxes.XDirection();
    gp_Dir aY = theAxes.YDirection();
    aLocation.Transform (theTrsf);
    anX.Transform (theTrsf);
    aY.Transform (theTrsf);
    return gp_Ax2 (aLocation, anX.Crossed (aY), anX);
}

Base_UTF16String IFCModelG_PSC_Name (const IFCSchema_IfcRoot* theRoot)
{
    return theRoot ? IFCModelG_Helper::Text (theRoot->Name) : Base_UTF16String();
}

} // namespace

// The two memos are made once here and handed to each generator builder this converter creates, so
// all its parts share them.
IFCModelG_ProductStructureConverter::IFCModelG_ProductStructureConverter (const std::shared_ptr<IFCModelG_StructuredModel>& theModel,
                                                                          const ModelData_Model&                            theTarget,
                                                                          const std::shared_ptr<IFC_ReaderParametersImpl>&  theParameters,
                                                                          const std::shared_ptr<Base_RWInfo>&               theRWInfo)
    : myModel (theModel), myTarget (theTarget), myBuilder (theTarget), myParameters (theParameters), myRWInfo (theRWInfo),
      myBooleanMemo (std::make_shared<IFCG_BooleanMemo>()),
      mySoundFaceMemo (std::make_shared<IFCG_SoundFaceMemo>())
{}

IFCModelG_ProductStructureConverter::~IFCModelG_ProductStructureConverter()
{}

// Making elements.

IFCModelG_ProductStructureConverter::TargetHandle IFCModelG_ProductStructureConverter::Map (const IFCSchema_IfcRelAggregates& theEntity)
{
    // MapAssembly accepts null: a relation without its object gives an unnamed, empty assembly.
    return MapAssembly (theEntity.RelatingObject.get());
}

IFCModelG_ProductStructureConverter::TargetHandle
IFCModelG_ProductStructureConverter::Map (const IFCSchema_IfcRelContainedInSpatialStructure& theEntity)
{
    return MapAssembly (theEntity.RelatingStructure.get());
}

IFCModelG_ProductStructureConverter::TargetHandle IFCModelG_ProductStructureConverter::Map (const IFCSchema_IfcProduct& theEntity)
{
    return MapInstance (theEntity);
}

IFCModelG_ProductStructureConverter::TargetHandle IFCModelG_ProductStructureConverter::Map (const IFCSchema_IfcMappedItem& theEntity)
{
    return MapInstance (theEntity);
}

IFCModelG_ProductStructureConverter::TargetHandle
IFCModelG_ProductStructureConverter::Map (const IFCSchema_IfcProductRepresentation& theEntity)
{
    // The product is the one entered last, as the representation does not name it. Without
    // children and mapped items one part is enough. Otherwise an assembly is needed to hold
    // several elements, and for a product with children MapAssembly also adds the product's own
    // shape to it.
    const IFCSchema_IfcProduct* aProduct = myProducts.empty() ? nullptr : myProducts.back();
    if ((!aProduct || !myModel->AssemblyChildren (*aProduct)) && !IFCG_Helper::HasMappedRepresentations (theEntity)) {
        return MapPart (theEntity);
    }
    return MapAssembly (aProduct);
}

IFCModelG_ProductStructureConverter::TargetHandle IFCModelG_ProductStructureConverter::Map (const IFCSchema_IfcRepresentation& theEntity)
{
    TargetHandle anElement;
    if (IFCG_Helper::IsMappedRepresentation (theEntity)) {
        anElement = MapAssembly (theEntity);
    } else {
        // The last argument keeps the layers off the bodies: they are put on the whole element
        // below, for a part and an assembly alike.
        const auto aProvider = MapRepresentations (
            RepresentationList (1, boost::intrusive_ptr<IFCSchema_IfcRepresentation> (const_cast<IFCSchema_IfcRepresentation*> (&theEntity))),
            IFCModelG_Helper::Text (theEntity.RepresentationIdentifier), false);
        // Unnamed, like the mapped items' instances: the name the user sees
        // is the product's above them. A representation map may serve
        // products of different names, and its identifier ("Body", "Axis")
        // names a view of the product, not the product.
        anElement = myBuilder.CreatePart (Base_UTF16String());
        // Also without body: the part always has a B-rep representation.
        myBuilder.SetProvider (anElement, std::shared_ptr<ModelData_BRepRepresentation::Provider> (aProvider));
    }
    for (const ModelData_Layer& aLayer : IFCModelG_Helper::FindModelLayers (myModel->Layers (theEntity), myTarget)) {
        anElement->Element().AddToLayer (aLayer);
    }
    return anElement;
}

IFCModelG_ProductStructureConverter::TargetHandle IFCModelG_ProductStructureConverter::MapAssembly (const IFCSchema_IfcObjectDefinition* theObject)
{
    // The cast below gives null for a null object and for one that is no product; such an assembly
    // gets its name, if any, but no shape or properties.
    const Base_UTF16String aName = IFCModelG_PSC_Name (theObject);
    TargetHandle           anAssembly = myBuilder.CreateAssembly (aName);
    const auto*            aProduct = dynamic_cast<const IFCSchema_IfcProduct*> (theObject);
    if (aProduct) {
        // The product's own shape sits beside its children.
        if (myModel->AssemblyChildren (*aProduct) && !dynamic_cast<const IFCSchema_IfcSpace*> (aProduct) && aProduct->Representation
            && *aProduct->Representation) {
            // Left out for a space, whose own shape is not shown beside what it holds, and for a
            // product without children, whose shape is mapped through its representation.
            const TargetHandle aPart = MapPart (**aProduct->Representation);
            ModelData_Assembly anElement = static_cast<const ModelData_Assembly&> (anAssembly->Element());
            // No transformation is given: the shape is in the product's frame, which the product's
            // own instance already places.
            anElement.AddInstance (aPart->Element(), aName);
        }
        IFCModelG_PropertyTableProvider::AttachProperties (myModel, *aProduct, anAssembly->Element());
    }
    return anAssembly;
}

IFCModelG_ProductStructureConverter::TargetHandle IFCModelG_ProductStructureConverter::MapAssembly (const IFCSchema_IfcRepresentation&)
{
    // Unnamed for the reason of the parts of representations (Map).
    return myBuilder.CreateAssembly (Base_UTF16String());
}

IFCModelG_ProductStructureConverter::TargetHandle IFCModelG_ProductStructureConverter::MapInstance (const IFCSchema_IfcProduct& theProduct)
{
    // The last entry of myPlacements must still be that of the enclosing product here, so the
    // instance is mapped before its product is entered. Mapped afterwards, the product would be
    // placed relative to itself and the transformation would come out as the identity.
    const gp_Ax2  anAxes = ExtractPlacementFromProduct (theProduct);
    TargetHandle  anInstance = myBuilder.CreateInstance (IFCModelG_PSC_Name (&theProduct));
    const gp_Trsf aTrsf = CreateTransformation (anAxes);
    // An instance at the identity is left without a transformation instead of being given one that
    // is the identity but for rounding.
    if (!IFCModelG_PSC_IsIdentity (aTrsf)) {
        myBuilder.SetTransformation (anInstance, aTrsf);
    }
    SetColor (anInstance, myModel->StyledItem (theProduct));
    return anInstance;
}

IFCModelG_ProductStructureConverter::TargetHandle IFCModelG_ProductStructureConverter::MapInstance (const IFCSchema_IfcMappedItem& theItem)
{
    TargetHandle anInstance = myBuilder.CreateInstance (Base_UTF16String());
    // gp_Trsf holds a single scale factor, so a mapping with different factors per axis cannot be
    // put on an instance. The instance stays unplaced, and the part of MapScaledBody carries the
    // whole mapping in its geometry.
    if (!IFCGGeom_Helper::IsNonUniform (theItem)) {
        myBuilder.SetTransformation (anInstance, IFCGGeom_Helper::ConvertMappedItemTransformation (theItem, myModel->LengthCoef()));
    }
    // The cast picks the overload of StyledItem that takes a representation item.
    SetColor (anInstance, myModel->StyledItem (static_cast<const IFCSchema_IfcRepresentationItem&> (theItem)));
    return anInstance;
}

void IFCModelG_ProductStructureConverter::SetColor (TargetHandle& theTarget, const boost::intrusive_ptr<IFCSchema_IfcStyledItem>& theItem)
{
    // This colour is a mere place to write to: when no style is found or it holds no colour, the
    // element gets no appearance rather than a black one.
    ModelData_Color aColor (0.f, 0.f, 0.f, 1.f);
    if (theItem && IFCG_Helper::FindAndConvertColor (*theItem, aColor)) {
        myBuilder.SetAppearance (theTarget, ModelData_Appearance (aColor));
    }
}

IFCModelG_ProductStructureConverter::TargetHandle IFCModelG_ProductStructureConverter::MapPart (const IFCSchema_IfcProductRepresentation& theRepresentation)
{
    const Base_UTF16String aName = IFCModelG_Helper::Text (theRepresentation.Name);
    TargetHandle           aPart = myBuilder.CreatePart (aName);
    RepresentationList     aRepresentations;
    for (const auto& aRep : theRepresentation.Representations) {
        if (aRep) {
            // Null entries are dropped before the count, which decides below where the layers go:
            // a list of one null and one representation counts as one.
            aRepresentations.push_back (aRep);
        }
    }
    // With several representations each body carries the layers of its own, as the part cannot
    // tell them apart. With exactly one, the flag is false and the part takes the layers below, so
    // they are not set twice.
    const auto aProvider = MapRepresentations (aRepresentations, aName, aRepresentations.size() != 1);
    if (!myProducts.empty()) {
        IFCModelG_PropertyTableProvider::AttachProperties (myModel, *myProducts.back(), aPart->Element());
    }
    if (aRepresentations.size() == 1) {
        for (const ModelData_Layer& aLayer : IFCModelG_Helper::FindModelLayers (myModel->Layers (*aRepresentations.front()), myTarget)) {
            aPart->Element().AddToLayer (aLayer);
        }
    }
    // Unlike the part of a single representation (Map), this one stays without a provider when it
    // has no bodies. Openings alone do not count, as there is nothing to cut them from.
    if (aProvider->HasBodies()) {
        myBuilder.SetProvider (aPart, std::shared_ptr<ModelData_BRepRepresentation::Provider> (aProvider));
    } else {
        // No body is left to convert: the product is lost, told now, as the
        // conversion that would tell it never runs.
        for (const std::string& aText : aProvider->LeftOut()) {
            VELTO_LOG_ERROR (aText << "; the product has no shape");
        }
    }
    return aPart;
}

// Makes the one sentence that tells of all items a representation lost. theCount is the number of
// its null items; the skipped references are those of them whose number and type are known, so
// there may be fewer of these. The sentence starts without the body's path and ends without a full
// stop, since MapPart may add to it.
std::string IFCModelG_ProductStructureConverter::LeftOutText (const IFCSchema_IfcRepresentation& theRepresentation, size_t theCount) const
{
    const std::vector<std::pair<uint64_t, std::string>> aSkipped = myModel->SkippedReferences (theRepresentation);
    const std::string aRepresentation = "representation #" + std::to_string (myModel->Number (theRepresentation));
    std::string aProduct;
    // The product is named by its number, then by its name and type where these are not empty.
    // Outside of any product the sentence names the representation alone.
    if (const IFCSchema_IfcProduct* aFound = myProducts.empty() ? nullptr : myProducts.back()) {
        const std::string aType = P21RM_TypeNames::Of (*aFound, P21RM_Parser<IFCBase_Model>::GetDrivers());
        const std::string aName = IFCModelG_Helper::Text (aFound->Name).ToUTF8().Data();
        aProduct = " of the product #" + std::to_string (myModel->Number (*aFound)) + (aName.empty() ? std::string() : " '" + aName + "'")
                 + (aType.empty() ? std::string() : " (" + aType + ")");
    }
    // Nothing is known of the items but their count, so no numbers or types can be given.
    if (aSkipped.empty()) {
        return "The " + aRepresentation + aProduct + " lists " + std::to_string (theCount)
             + (theCount == 1 ? " item whose record is" : " items whose records are") + " damaged or missing: "
             + (theCount == 1 ? "that body is" : "those bodies are") + " not converted";
    }
    // "#1, #2 (A), #3 (B)": each type after the run of its numbers, the
    // first few numbers only.
    const size_t THE_NAMED = 5;
    std::string  aBodies;
    for (size_t i = 0; i < aSkipped.size() && i < THE_NAMED; ++i) {
        aBodies += (i == 0 ? "#" : ", #") + std::to_string (aSkipped[i].first);
        // The type is written where its run ends: at the last item, at the last one named, or
        // before an item of another type. Seven items of type A read "#1, #2, #3, #4, #5 (A) and 2
        // more": at i = 4 the limit of 5 closes the run although #6 has the same type.
        if (i + 1 == aSkipped.size() || i + 1 == THE_NAMED || aSkipped[i + 1].second != aSkipped[i].second) {
            aBodies += " (" + aSkipped[i].second + ")";
        }
    }
    if (aSkipped.size() > THE_NAMED) {
        aBodies += " and " + std::to_string (aSkipped.size() - THE_NAMED) + " more";
    }
    const bool isOne     = aSkipped.size() == 1;
    // Compares all the skipped items, not just the five named, so the plural "types" may stand
    // beside a list that shows one type.
    const bool isOneType = std::all_of (aSkipped.begin(), aSkipped.end(), [&aSkipped] (const std::pair<uint64_t, std::string>& theBody) {
        return theBody.second == aSkipped.front().second;
    });
    const std::string aSchema = myModel->OtherFileSchema();
    std::string       aText   = (isOne ? "The body " : "The bodies ") + aBodies + aProduct + ", in its " + aRepresentation
                      + (isOne ? ", is of a type" : isOneType ? ", are of a type" : ", are of types") + " without an IFC2X3 reader"
                      + (aSchema.empty() ? std::string() : " (the file's schema is " + aSchema + ", read as IFC2X3)") + ": "
                      + (isOne ? "it is" : "they are") + " not converted";
    // With 4 null items of which 3 are known by number, this adds "nor 1 more".
    if (theCount > aSkipped.size()) {
        aText += ", nor " + std::to_string (theCount - aSkipped.size()) + " more whose records are damaged or missing";
    }
    return aText;
}

std::shared_ptr<IFCModelG_BRepRepresentationProvider>
IFCModelG_ProductStructureConverter::MapRepresentations (const RepresentationList& theRepresentations, const Base_UTF16String& theName,
                                                         bool theWithLayers)
{
    // Gathers the bodies of the representations, then the openings, into one provider. The
    // provider is returned even when it has no bodies, and the caller decides what to do with it.
    const auto aProvider = std::make_shared<IFCModelG_BRepRepresentationProvider> (
        myModel, *myTarget.Impl(), CreateGeneratorBuilder (theName, myModel->LengthCoef(), myModel->AngleCoef()), myParameters);
    IFCModelG_BodyExtractor anExtractor;
    for (const auto& aRep : theRepresentations) {
        if (IFCModelG_Helper::IsOtherView (myProducts.empty() ? nullptr : myProducts.back(), *aRep)) {
            // A stair's walking line, a slab's boundary, a wall's axis: a
            // view of the product beside its body, not its shape. Their
            // curves, in the shape, put its box metres off the body.
            continue;
        }
        // The extractor passes null items over, so the items lost have to be counted on the
        // representation itself.
        anExtractor.Extract (*aRep);
        // An item whose record was left out for its type (a swept disk
        // solid, which the reader does not convert, a type of another
        // schema) is a body lost, which the conversion names.
        const size_t aNbLeftOut = static_cast<size_t> (std::count (aRep->Items.begin(), aRep->Items.end(), nullptr));
        if (aNbLeftOut > 0) {
            aProvider->AddLeftOut (&*aRep, LeftOutText (*aRep, aNbLeftOut));
        }
        // Each representation may have a context of its own, so the precision is stored with its
        // bodies instead of once for the part.
        const double aPrecision = RepresentationPrecision (*aRep);
        aProvider->AddBodies (anExtractor, aPrecision,
                              theWithLayers ? IFCModelG_Helper::FindModelLayers (myModel->Layers (*aRep), myTarget) : std::vector<ModelData_Layer>(),
                              &*aRep);
    }
    // Done once after the loop: the openings belong to the product, and within the loop they would
    // be added again for each representation.
    MapElementOpenings (aProvider);
    return aProvider;
}

void IFCModelG_ProductStructureConverter::MapElementOpenings (const std::shared_ptr<IFCModelG_BRepRepresentationProvider>& theProvider)
{
    // Where the product lies, for the tolerances of its bodies far out.
    theProvider->SetReach (myPlacements.empty() ? 0. : myPlacements.back().Location().XYZ().Modulus());
    if (!myProducts.empty()) {
        // Named in what is said of its bodies, with openings or without.
        theProvider->SetElement (myModel->Number (*myProducts.back()));
    }
    // Goes over all the products entered, from the outermost in, since an opening in an element
    // also voids the parts nested below it. Each element with a list of openings overwrites the
    // number set before, so messages name the innermost of them, or the product itself when there
    // is none.
    for (const IFCSchema_IfcProduct* aProduct : myProducts) {
        if (const auto* anElement = dynamic_cast<const IFCSchema_IfcElement*> (aProduct)) {
            if (const auto anOpenings = myModel->GetOpeningsInElement (*anElement)) {
                theProvider->SetElement (myModel->Number (*anElement));
                MapOpenings (*anOpenings, theProvider);
            }
        }
    }
}

// Tells whether MapElementOpenings would find an opening for a part made now. What comes back is
// the innermost product, not the element that has the openings, which may lie further out; null
// means that nothing voids the product.
const IFCSchema_IfcProduct* IFCModelG_ProductStructureConverter::VoidedElement() const
{
    for (const IFCSchema_IfcProduct* aProduct : myProducts) {
        if (const auto* anElement = dynamic_cast<const IFCSchema_IfcElement*> (aProduct)) {
            const auto anOpenings = myModel->GetOpeningsInElement (*anElement);
            if (anOpenings && !anOpenings->empty()) {
                return myProducts.back();
            }
        }
    }
    return nullptr;
}

gp_Trsf IFCModelG_ProductStructureConverter::MappedPlacement() const
{
    // The inverse of the mapped items' placements, the outermost first: as
    // MapOpenings carries the openings into the shapes' frame, so that
    // shapes alike placed are alike cut.
    gp_Trsf aPlacement;
    // For an outer item that moves by 10 along X and an inner one that turns by 90° about Z, the
    // point (10, 5, 0) of the product first goes to (0, 5, 0) and then to (5, 0, 0), its place in
    // the mapped shape. PreMultiply puts each inverse after those already there; the other order
    // would turn before moving back. With no mapped items the result is the identity.
    for (const gp_Trsf& aMapped : myMappedItems) {
        aPlacement.PreMultiply (aMapped.Inverted());
    }
    return aPlacement;
}

void IFCModelG_ProductStructureConverter::TellSharedUnderOpenings (size_t theBound) const
{
    // Sharing matters just where openings cut the shapes: without any, equal items give equal
    // shapes wherever they are placed, and nothing is logged.
    if (const IFCSchema_IfcProduct* aProduct = VoidedElement()) {
        VELTO_LOG_WARNING ("The mapped items of the product #" << myModel->Number (*aProduct) << " place more than " << theBound
                           << " shapes where its openings void it: the others share the shape of their items as the openings cut it"
                              " where it was placed first");
    }
}

// Makes the part of a mapped item whose mapping an instance cannot carry, such as one with
// different scales per axis. The part is already in the product's frame, so the instance above it
// has no transformation.
IFCModelG_ProductStructureConverter::TargetHandle IFCModelG_ProductStructureConverter::MapScaledBody (const IFCSchema_IfcMappedItem& theItem)
{
    // Both the map and its representation may be absent; the part is made all the same, with the
    // default precision and without layers.
    const IFCSchema_IfcRepresentation* aMapped =
        theItem.MappingSource ? theItem.MappingSource->MappedRepresentation.get() : nullptr;
    const auto aProvider = std::make_shared<IFCModelG_BRepRepresentationProvider> (
        myModel, *myTarget.Impl(), CreateGeneratorBuilder (Base_UTF16String(), myModel->LengthCoef(), myModel->AngleCoef()), myParameters);
    // The mapped item itself is the body: its driver converts the map's
    // items and applies the whole mapping to them.
    IFCModelG_BodyExtractor anItems;
    anItems.push_back (boost::intrusive_ptr<IFCSchema_IfcRepresentationItem> (const_cast<IFCSchema_IfcMappedItem*> (&theItem)));
    aProvider->AddBodies (anItems, aMapped ? RepresentationPrecision (*aMapped) : 1e-7, aMapped);
    // VisitEnter pushes the identity for a non-uniform item, so the openings arrive in the
    // product's frame, where this body lies once its mapping is applied.
    MapElementOpenings (aProvider);
    TargetHandle aPart = myBuilder.CreatePart (Base_UTF16String());
    myBuilder.SetProvider (aPart, std::shared_ptr<ModelData_BRepRepresentation::Provider> (aProvider));
    if (aMapped) {
        for (const ModelData_Layer& aLayer : IFCModelG_Helper::FindModelLayers (myModel->Layers (*aMapped), myTarget)) {
            aPart->Element().AddToLayer (aLayer);
        }
    }
    return aPart;
}

// Entered and left at once, as the part has nothing below it to walk. The pair keeps the builder's
// own record of the walk balanced.
void IFCModelG_ProductStructureConverter::VisitScaledBody (const TargetHandle& theTarget, bool theIsNew)
{
    myBuilder.VisitEnterPart (theTarget, theIsNew);
    myBuilder.VisitLeavePart();
}

// Hands each opening to the provider with the transformation that carries it into the frame of the
// bodies. An opening without a representation is skipped and cuts nothing.
void IFCModelG_ProductStructureConverter::MapOpenings (const OpeningList&                                           theOpenings,
                                                       const std::shared_ptr<IFCModelG_BRepRepresentationProvider>& theProvider)
{
    for (const auto& anOpening : theOpenings) {
        gp_Ax2 anAxes;
        if (anOpening->ObjectPlacement && *anOpening->ObjectPlacement) {
            anAxes = ConvertPlacementToGlobalCS (anOpening->ObjectPlacement->get());
        } else {
            // An opening without a placement lies in the frame of the product entered last, which
            // makes the transformation below the identity before the mapped items are taken into
            // account.
            anAxes = myPlacements.empty() ? myModel->myWorldCoordinateSystem : myPlacements.back();
        }
        // From the opening's frame into the product's, then into the frame
        // of the mapped items' shapes, the innermost last: applied before
        // the opening's own placement, the mapped items' turned the opening
        // about its own origin, not the item's.
        gp_Trsf aTrsf = CreateTransformation (anAxes);
        aTrsf.PreMultiply (MappedPlacement());
        if (!anOpening->Representation || !*anOpening->Representation) {
            continue;
        }
        const IFCSchema_IfcRepresentation* aBody = nullptr;
        const IFCSchema_IfcRepresentation* aLast = nullptr;
        // One representation stands for the opening: the first called 'Body', or else the last
        // that is not null. Of 'Axis', 'Body' and 'Box' the second is taken, of 'Axis' and 'Box'
        // the latter.
        for (const auto& aRep : (*anOpening->Representation)->Representations) {
            if (!aRep) {
                continue;
            }
            aLast = aRep.get();
            if (!aBody && aRep->RepresentationIdentifier && *aRep->RepresentationIdentifier == "Body") {
                aBody = aRep.get();
            }
        }
        if (!aBody) {
            aBody = aLast;
        }
        if (!aBody) {
            continue;
        }
        IFCModelG_BodyExtractor anExtractor;
        anExtractor.Extract (*aBody);
        // The number passed is that of the opening, not of the element it voids, which the
        // provider gets through SetElement.
        theProvider->AddOpenings (anExtractor, RepresentationPrecision (*aBody), aTrsf, aBody, myModel->Number (*anOpening));
    }
}

// Makes the builder whose generators convert the bodies of one part. The path is that of the
// elements being visited at this moment, so the builder has to be created during the walk and not
// when the bodies are converted later.
std::shared_ptr<IFCG_GeneratorBuilder> IFCModelG_ProductStructureConverter::CreateGeneratorBuilder (const Base_UTF16String& theName,
                                                                                                   double theLengthCoef,
                                                                                                   double theAngleCoef) const
{
    // Messages name a body by its path: a deep structure of long names
    // keeps its end, or the paths would grow with the square of the depth.
    Base_UTF16String aPath (myBuilder.CurrentPath (IFCModelG_PSC_TheMaxPathLength));
    // A product without a name adds nothing to the path, which would then
    // name the storey that holds it: its number and GlobalId say which one.
    const IFCSchema_IfcProduct* aProduct = myProducts.empty() ? nullptr : myProducts.back();
    // For a product #42 without a name the added step is "#42 " and its GlobalId. A name that
    // decodes to an empty text counts as none.
    if (aProduct && IFCModelG_PSC_Name (aProduct).IsEmpty()) {
        IFCSchema_String aLabel ("#");
        aLabel += std::to_string (myModel->Number (*aProduct)).c_str();
        aLabel += " ";
        aLabel += aProduct->GlobalId;
        aPath = ModelG_NamePath::Joined (aPath, IFCModelG_Helper::Text (aLabel));
    }
    // An unnamed representation adds no empty last step ("Bed/: ...").
    aPath = ModelG_NamePath::Joined (aPath, theName);
    // The coefficients go in as given, so the generators scale lengths and angles as the
    // placements here are scaled.
    const auto aBuilder = std::make_shared<IFCG_GeneratorBuilder> (aPath, myParameters, myRWInfo, theLengthCoef, theAngleCoef);
    aBuilder->SetEntities (myModel->myEntityModel);
    aBuilder->SetBooleanMemo (myBooleanMemo);
    aBuilder->SetSoundFaceMemo (mySoundFaceMemo);
    return aBuilder;
}

// Placements.

gp_Trsf IFCModelG_ProductStructureConverter::CreateTransformation (const gp_Ax2& theAxes) const
{
    gp_Trsf aTrsf;
    // Gives coordinates in the enclosing product's frame from those in theAxes, both frames being
    // global. With a storey at (0, 0, 3000) on top of the stack, a wall at (1000, 0, 3000) gets
    // the translation (1000, 0, 0). For the outermost product the target is the global frame
    // itself, so its whole placement ends up in its instance.
    aTrsf.SetTransformation (gp_Ax3 (theAxes), gp_Ax3 (myPlacements.empty() ? gp::XOY() : myPlacements.back()));
    return aTrsf;
}

gp_Ax2 IFCModelG_ProductStructureConverter::ExtractPlacementFromProduct (const IFCSchema_IfcProduct& theProduct) const
{
    if (theProduct.ObjectPlacement && *theProduct.ObjectPlacement) {
        return ConvertPlacementToGlobalCS (theProduct.ObjectPlacement->get());
    }
    // A product without a placement coincides with the one that holds it; the outermost one falls
    // back to the world coordinate system.
    return myPlacements.empty() ? myModel->myWorldCoordinateSystem : myPlacements.back();
}

gp_Ax2 IFCModelG_ProductStructureConverter::ConvertPlacementToGlobalCS (const IFCSchema_IfcObjectPlacement* thePlacement) const
{
    const auto* aLocal = dynamic_cast<const IFCSchema_IfcLocalPlacement*> (thePlacement);
    // Any other kind of placement, and null, is read as the global axes.
    if (!aLocal) {
        return gp::XOY();
    }
    gp_Trsf aWorld;
    // The frames of a chain are kept relative to the world coordinate system, which is applied
    // here on the way out. With its origin at (0, 0, 100), a chain that ends at (5, 0, 0) gives
    // (5, 0, 100).
    aWorld.SetTransformation (gp_Ax3 (myModel->myWorldCoordinateSystem), gp_Ax3 (gp::XOY()));
    return IFCModelG_PSC_Transformed (ChainFrame (*aLocal), aWorld);
}

// Gives the frame of a placement relative to the outermost one of its chain and keeps it, along
// with those of all the placements passed on the way. Entries are found by the address of the
// placement, so they hold while the entities live. The reference returned, and the pointers used
// below, need a map whose entries stay where they are when others are added, as those of std::map
// and std::unordered_map do.
const gp_Ax2& IFCModelG_ProductStructureConverter::ChainFrame (const IFCSchema_IfcLocalPlacement& theLocal) const
{
    const auto aKnown = myChainFrames.find (&theLocal);
    if (aKnown != myChainFrames.end()) {
        return aKnown->second;
    }
    // Up the chain to its outermost placement or to one whose frame is
    // known, without recursion: chains may be as long as the file allows.
    std::vector<const IFCSchema_IfcLocalPlacement*>        aChain { &theLocal };
    std::unordered_set<const IFCSchema_IfcLocalPlacement*> aSeen { &theLocal };
    const gp_Ax2*                                          aBase = nullptr;
    for (const IFCSchema_IfcLocalPlacement* aCurrent = &theLocal; aCurrent->PlacementRelTo && *aCurrent->PlacementRelTo;) {
        const auto* aNext = dynamic_cast<const IFCSchema_IfcLocalPlacement*> (aCurrent->PlacementRelTo->get());
        // The insertion fails for a placement already in the chain, which ends a ring: if A is
        // relative to B and B to A, the chain of A stops at B, and B is read as the outermost.
        if (!aNext || !aSeen.insert (aNext).second) {
            // Only local placements can be followed; the chain is read up
            // to the link that leads elsewhere.
            VELTO_LOG_WARNING ("The placement #" << myModel->Number (*aCurrent)
                               << " is relative to a placement that is not a local placement: the chain stops there");
            break;
        }
        // A known frame already includes everything above it, so the climb can stop. The second
        // wall of a storey takes a single step.
        const auto aFound = myChainFrames.find (aNext);
        if (aFound != myChainFrames.end()) {
            aBase = &aFound->second;
            break;
        }
        aChain.push_back (aNext);
        aCurrent = aNext;
    }
    // Down again: each frame is its own one expressed in its parent's.
    const gp_Ax2* aFrame = aBase;
    // From the outermost placement to theLocal, since each frame needs its parent's finished. A
    // storey at (0, 0, 3000) and a wall at (1000, 0, 0) relative to it give the wall (1000, 0,
    // 3000).
    for (auto anIt = aChain.rbegin(); anIt != aChain.rend(); ++anIt) {
        gp_Ax2 anAxes = LocalFrame (**anIt);
        // Null just for the first placement when no known frame was met: it is the outermost, and
        // its own frame stands.
        if (aFrame) {
            gp_Trsf aTrsf;
            // Leads from coordinates in the parent's frame to those in which the parent's frame is
            // itself given.
            aTrsf.SetTransformation (gp_Ax3 (*aFrame), gp_Ax3 (gp::XOY()));
            anAxes = IFCModelG_PSC_Transformed (anAxes, aTrsf);
        }
        // The chain holds at least theLocal and ends with it, so after the loop aFrame is set and
        // points to the entry asked for.
        aFrame = &myChainFrames.emplace (*anIt, anAxes).first->second;
    }
    return *aFrame;
}

// Gives the frame of one placement relative to its parent, with implausible or non-finite numbers
// replaced and told. ChainFrame keeps the result, so the checks run and the messages appear once
// per placement, however many products depend on it.
gp_Ax2 IFCModelG_ProductStructureConverter::LocalFrame (const IFCSchema_IfcLocalPlacement& theLocal) const
{
    gp_Ax2 aFrame = IFCGGeom_Helper::ConvertLocalPlacement (const_cast<IFCSchema_IfcLocalPlacement*> (&theLocal), myModel->LengthCoef());
    const boost::intrusive_ptr<IFCSchema_IfcAxis2Placement3D> aPlacement = theLocal.RelativePlacement.IfcAxis2Placement3D();
    // A placement that is not three-dimensional is taken as converted, without the checks below.
    if (!aPlacement) {
        return aFrame;
    }
    auto isFinite = [] (const IFCSchema_List<double>& theValues) {
        // An empty list counts as finite, as do a missing location and missing directions: there
        // is no number in them to refuse.
        return std::all_of (theValues.begin(), theValues.end(), [] (double theValue) { return std::isfinite (theValue); });
    };
    const bool isLocationFinite = !aPlacement->Location || isFinite (aPlacement->Location->Coordinates);
    auto isDirectionFinite = [&] (const auto& theDirection) { return !theDirection || !*theDirection || isFinite ((*theDirection)->DirectionRatios); };
    // Past the bound of positions no site lies, and the kernel's meshing of
    // a product so far out is lost in rounding: the product is not placed so.
    for (size_t i = 0; isLocationFinite && aPlacement->Location && i < aPlacement->Location->Coordinates.size(); ++i) {
        // Compared after scaling, in the unit of the bound: in a file in metres, with a
        // coefficient of 1000, a coordinate of 5 is checked as 5000 mm. A location that is not
        // finite skips this loop and is told below instead.
        const double aValue = aPlacement->Location->Coordinates[i] * myModel->LengthCoef();
        if (std::abs (aValue) > IFCGGeom_Helper::THE_MAX_POSITION) {
            VELTO_LOG_ERROR ("The placement #" << myModel->Number (theLocal) << " places its product at " << aValue << " mm by the point #"
                             << myModel->Number (*aPlacement->Location) << ", beyond " << IFCGGeom_Helper::THE_MAX_POSITION
                             << " mm from the origin: it is refused as implausible, and the product read at the origin");
            // Just the position is given up; the directions stay as converted. The first
            // coordinate past the bound decides, so a point gives one message however many of its
            // coordinates are too large.
            aFrame.SetLocation (gp::Origin());
            return aFrame;
        }
    }
    if (!isLocationFinite || !isDirectionFinite (aPlacement->Axis) || !isDirectionFinite (aPlacement->RefDirection)) {
        // Silently at the origin, the product would look placed. Directions
        // that are not finite already read as the defaults.
        VELTO_LOG_WARNING ("The placement #" << myModel->Number (theLocal) << " holds a number that is not finite in #"
                           << myModel->Number (*aPlacement) << ": it is read as "
                           << (isLocationFinite ? "its default directions" : "the origin"));
        // With directions alone at fault the position is good and is kept.
        if (!isLocationFinite) {
            aFrame.SetLocation (gp::Origin());
        }
    }
    return aFrame;
}

// Gives the precision of the representation's context, or 1e-7 when the context is absent, is not
// a geometric one or states none. No length coefficient is applied here.
double IFCModelG_ProductStructureConverter::RepresentationPrecision (const IFCSchema_IfcRepresentation& theRepresentation)
{
    const IFCSchema_IfcRepresentationContext* aContext = theRepresentation.ContextOfItems.get();
    // Tested before the general context, from which the sub-context derives: the cast further down
    // would accept it too and pass over the precision of its parent.
    if (const auto* aSub = dynamic_cast<const IFCSchema_IfcGeometricRepresentationSubContext*> (aContext)) {
        double aPrecision = aSub->ParentContext && aSub->ParentContext->Precision ? *aSub->ParentContext->Precision : 1e-7;
        // The sub-context's own value wins: with 1e-5 in the parent and 1e-4 here the result is
        // 1e-4, and with none here it is 1e-5.
        if (aSub->Precision) {
            aPrecision = *aSub->Precision;
        }
        return aPrecision;
    }
    if (const auto* aGeometric = dynamic_cast<const IFCSchema_IfcGeometricRepresentationContext*> (aContext)) {
        return aGeometric->Precision ? *aGeometric->Precision : 1e-7;
    }
    return 1e-7;
}

// Walking.

void IFCModelG_ProductStructureConverter::VisitEnter (const IFCSchema_IfcRelAggregates&, const TargetHandle& theTarget, bool theIsNew)
{
    myBuilder.VisitEnterAssembly (theTarget, theIsNew);
}

void IFCModelG_ProductStructureConverter::VisitEnter (const IFCSchema_IfcRelContainedInSpatialStructure&, const TargetHandle& theTarget,
                                                      bool theIsNew)
{
    myBuilder.VisitEnterAssembly (theTarget, theIsNew);
}

void IFCModelG_ProductStructureConverter::VisitEnter (const IFCSchema_IfcProduct& theEntity, const TargetHandle& theTarget, bool theIsNew)
{
    // Read while the enclosing product's frame is still the last one, as a product without a
    // placement takes that frame. Products and placements are pushed together, so the last entries
    // of both belong to the same product.
    myPlacements.push_back (ExtractPlacementFromProduct (theEntity));
    myProducts.push_back (&theEntity);
    myBuilder.VisitEnterInstance (theTarget, theIsNew);
}

// An entry is pushed for each mapped item, the identity where the mapping is non-uniform, so that
// VisitLeave can pop without asking which kind it was.
void IFCModelG_ProductStructureConverter::VisitEnter (const IFCSchema_IfcMappedItem& theEntity, const TargetHandle& theTarget, bool theIsNew)
{
    // A non-uniform mapping is in the geometry of its part, not between it
    // and the product: the openings are placed as in the product.
    myMappedItems.push_back (IFCGGeom_Helper::IsNonUniform (theEntity)
                                 ? gp_Trsf()
                                 : IFCGGeom_Helper::ConvertMappedItemTransformation (theEntity, myModel->LengthCoef()));
    myBuilder.VisitEnterInstance (theTarget, theIsNew);
}

void IFCModelG_ProductStructureConverter::VisitEnter (const IFCSchema_IfcProductRepresentation& theEntity, const TargetHandle& theTarget,
                                                      bool theIsNew)
{
    // VisitLeave repeats this test on the same entity, and the two must stay alike: a part entered
    // has to be left as a part, an assembly as an assembly.
    if (IFCG_Helper::HasMappedRepresentations (theEntity)) {
        myBuilder.VisitEnterAssembly (theTarget, theIsNew);
    } else {
        myBuilder.VisitEnterPart (theTarget, theIsNew);
    }
}

void IFCModelG_ProductStructureConverter::VisitEnter (const IFCSchema_IfcRepresentation& theEntity, const TargetHandle& theTarget, bool theIsNew)
{
    // The same test as in Map, which made an assembly for a mapped representation and a part for
    // any other; VisitLeave asks it once more.
    if (IFCG_Helper::IsMappedRepresentation (theEntity)) {
        myBuilder.VisitEnterAssembly (theTarget, theIsNew);
    } else {
        myBuilder.VisitEnterPart (theTarget, theIsNew);
    }
}

void IFCModelG_ProductStructureConverter::VisitLeave (const IFCSchema_IfcRelAggregates&, const TargetHandle&)
{
    myBuilder.VisitLeaveAssembly();
}

void IFCModelG_ProductStructureConverter::VisitLeave (const IFCSchema_IfcRelContainedInSpatialStructure&, const TargetHandle&)
{
    myBuilder.VisitLeaveAssembly();
}

void IFCModelG_ProductStructureConverter::VisitLeave (const IFCSchema_IfcProduct&, const TargetHandle&)
{
    // Takes back what VisitEnter pushed, so that the next product at this level is placed relative
    // to their common parent and not to this one.
    myPlacements.pop_back();
    myProducts.pop_back();
    myBuilder.VisitLeaveInstance();
}

void IFCModelG_ProductStructureConverter::VisitLeave (const IFCSchema_IfcMappedItem&, const TargetHandle&)
{
    // Left in place, the entry would shift the openings of the shapes mapped afterwards, as
    // MappedPlacement goes over the whole stack.
    myMappedItems.pop_back();
    myBuilder.VisitLeaveInstance();
}

void IFCModelG_ProductStructureConverter::VisitLeave (const IFCSchema_IfcProductRepresentation& theEntity, const TargetHandle&)
{
    // Decided anew from the entity and not from the target, so the answer must not change between
    // enter and leave.
    if (IFCG_Helper::HasMappedRepresentations (theEntity)) {
        myBuilder.VisitLeaveAssembly();
    } else {
        myBuilder.VisitLeavePart();
    }
}

void IFCModelG_ProductStructureConverter::VisitLeave (const IFCSchema_IfcRepresentation& theEntity, const TargetHandle&)
{
    if (IFCG_Helper::IsMappedRepresentation (theEntity)) {
        myBuilder.VisitLeaveAssembly();
    } else {
        myBuilder.VisitLeavePart();
    }
}

} // namespace internal
} // namespace velto
