/*
 * Convert chooses which of the part's representations to write, and a visitor hands them to
 * ConvertBRep or ConvertPoly, which gather shape representations and, for B-reps, relationships.
 * While they run, the converters leave styles and layer items in the shared context;
 * AddDesignRepresentation and AddLayerAssignments then turn these into presentation entities. Both
 * also go through the gathered shapes, so they have to run after the visit and after AddEmptyShape
 * has filled an otherwise empty list. The results stay in the converter's own lists, which the
 * caller reads through the accessors.
 */
#include <STEPModelWG_PartConverter.hxx>

#include <Base_ProgressScope.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_LayerNameComparator.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_RepresentationMask.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>
#include <STEPModelWG_BRepRepresentationConverter.hxx>
#include <STEPModelWG_Helper.hxx>
#include <STEPModelWG_PartConverterContext.hxx>
#include <STEPModelWG_PolyRepresentationConverter.hxx>
#include <ModelAlgo_BRepMesherParameters.hxx>
#include <ModelAlgo_SceneGraphConverter.hxx>
#include <STEPSchema_Axis2Placement3d.hxx>
#include <STEPSchema_Invisibility.hxx>
#include <STEPSchema_MappedItem.hxx>
#include <STEPSchema_MechanicalDesignGeometricPresentationRepresentation.hxx>
#include <STEPSchema_PresentationLayerAssignment.hxx>
#include <STEPSchema_PresentationStyleAssignment.hxx>
#include <STEPSchema_RepresentationContext.hxx>
#include <STEPSchema_RepresentationMap.hxx>
#include <STEPSchema_ShapeRepresentation.hxx>
#include <STEPSchema_ShapeRepresentationRelationship.hxx>
#include <STEPSchema_StyledItem.hxx>
#include <STEPWGGeom_Helper.hxx>
#include <STEPWG_AppearanceHelper.hxx>
#include <STEPWG_Helper.hxx>
#include <STEPWG_ModelBuilder.hxx>
#include <STEPWG_StyledItemsCreator.hxx>
#include <STEPBase_Model.hxx>
#include <STEP_WriterParameters.hxx>

#include <algorithm>

namespace velto {
namespace internal {

namespace STEPModelWG_PartConverterLocal {

//! Dispatches the part's representations to the part converter.
class RepresentationConverter : public ModelData_Part::RepresentationVisitor
{
public:
    explicit RepresentationConverter (STEPModelWG_PartConverter& theConverter, const Base_ProgressStatus& theStatus)
    : myConverter (theConverter), myStatus (theStatus)
    {}

    void operator() (const ModelData_BRepRepresentation& theRep) override
    {
        // The call returns nothing that could end the visit, so after a cancel each remaining
        // representation is passed over here; those converted before it stay in the lists.
        if (!myStatus.WasCanceled()) {
            myConverter.ConvertBRep (theRep);
        }
    }

    void operator() (const ModelData_PolyRepresentation& theRep) override
    {
        if (!myStatus.WasCanceled()) {
            myConverter.ConvertPoly (theRep);
        }
    }

private:
    STEPModelWG_PartConverter& myConverter;
    Base_ProgressStatus        myStatus;
};

// Takes B-rep and poly representations through one Visit, so Count is the number that a mask lets
// through, with nothing converted.
class RepresentationCounter : public ModelData_Part::CombinedRepresentationVisitor
{
public:
    void Visit (const ModelData_Representation&) override { ++Count; }

    size_t Count = 0;
};

} // namespace STEPModelWG_PartConverterLocal

// =======================================================================
STEPModelWG_PartConverter::STEPModelWG_PartConverter (const Base_ProgressStatus&                               theStatus,
                                                      ModelData_Part&                                          thePart,
                                                      const std::shared_ptr<STEPModelWG_PartConverterContext>& theContext)
: myStatus (theStatus), myPart (thePart), myContext (theContext)
{}

// Defined here because the header only forward-declares the entity types, and releasing the
// intrusive pointers in the lists needs them complete.
STEPModelWG_PartConverter::~STEPModelWG_PartConverter() {}

// =======================================================================
void STEPModelWG_PartConverter::Convert()
{
    namespace L = STEPModelWG_PartConverterLocal;
    const STEP_WriterParametersImpl& aParameters = *myContext->Parameters;
    int aMask = aParameters.myWriteBRepRepresentation ? ModelData_RM_BRep : 0;
    // The poly bits come from the selector, and only if it is a mask selector; another kind adds
    // none. A part with a B-rep and no polygons asked for skips this block, so aMask stays
    // ModelData_RM_BRep or 0. A part without a B-rep enters it even when polygons were not asked
    // for, so that its meshes can still be selected.
    if (myPart.BRepRepresentation().IsNull() || aParameters.myWritePolyRepresentation) {
        // The mesh is added to the caller's part: a second write reuses it.
        ModelAlgo_SceneGraphConverter::CreatePolyForBRep (
            myPart, false, ModelAlgo_BRepMesherParameters (ModelAlgo_BRepMesherParameters::Fine, true), Base_UTF16String());
        if (const auto* aSelector = dynamic_cast<const ModelData_RepresentationMaskSelector*> (aParameters.myRepresentationSelector.get())) {
            aMask |= aSelector->Mask();
        }
    }

    L::RepresentationCounter aCounter;
    // Uses the same mask as the converting pass below, so the range equals the number of
    // representations to come: one B-rep and one mesh let through give 0 to 2. Change both calls
    // together.
    myPart.Accept (aCounter, aMask);
    Base_ProgressScope aScope (myStatus, -1.f);
    aScope.SetRange (0.f, static_cast<float> (aCounter.Count));

    // Has to be set before the visit: a triangle set without an appearance of its own takes
    // PartSurfaceStyle, and so does the empty shape. In a new context the style stays null when
    // the part has no appearance, and neither of them is then styled.
    myContext->PartAppearance = myPart.Appearance();
    if (!myContext->PartAppearance.IsNull()) {
        myContext->PartSurfaceStyle = STEPWG_AppearanceHelper::CreateSurfaceStyle (myContext->PartAppearance);
    }
    // The layers are appended to whatever the context holds, so a context serves a single Convert;
    // a second one would list them twice.
    for (ModelData_SceneGraphElement::LayerIterator anIt (myPart); anIt.HasNext();) {
        myContext->PartLayers.push_back (anIt.Next());
    }

    L::RepresentationConverter aVisitor (*this, myStatus);
    myPart.Accept (aVisitor, aMask);

    // Reached also when a cancel came before the first representation, or when the converters
    // returned null for each one. The part still ends up with one shape representation.
    if (myShapeRepresentations.empty()) {
        AddEmptyShape();
    }
    AddDesignRepresentation();
    AddLayerAssignments();
}

void STEPModelWG_PartConverter::ConvertBRep (const ModelData_BRepRepresentation& theRepresentation)
{
    STEPModelWG_BRepRepresentationConverter aConverter (myStatus, myContext);
    boost::intrusive_ptr<STEPSchema_ShapeRepresentation> aRep = aConverter (theRepresentation);
    if (aRep) {
        myShapeRepresentations.push_back (aRep);
    }
    // The relationships are kept even when the converter returned no representation. They are
    // moved out of its list, which is fine as the converter ends with this method.
    myRelationships.reserve (myRelationships.size() + aConverter.Relationships().size());
    std::move (aConverter.Relationships().begin(), aConverter.Relationships().end(), std::back_inserter (myRelationships));
}

void STEPModelWG_PartConverter::ConvertPoly (const ModelData_PolyRepresentation& theRepresentation)
{
    const STEPModelWG_PolyRepresentationConverter aConverter (myStatus, myContext);
    boost::intrusive_ptr<STEPSchema_ShapeRepresentation> aRep = aConverter (theRepresentation);
    // Null means that the representation was null or empty, or that none of its shapes gave an
    // item; nulls must not enter the list, since the later passes dereference its entries
    // unchecked.
    if (aRep) {
        myShapeRepresentations.push_back (aRep);
    }
}

// =======================================================================
void STEPModelWG_PartConverter::AddEmptyShape()
{
    boost::intrusive_ptr<STEPSchema_ShapeRepresentation> aRep =
        STEPModelWG_Helper::CreateSimpleRepresentation (myContext->RepresentationContext);
    // The empty representation has no body or face to carry the part's style, so a mapped item
    // that refers to the whole representation carries it. This style never goes through
    // ItemStyles, so AddDesignRepresentation does not see it and the presentation is made here.
    if (myContext->PartSurfaceStyle) {
        boost::intrusive_ptr<STEPSchema_RepresentationMap> aMap = make_intrusive<STEPSchema_RepresentationMap>();
        aMap->mapping_origin        = STEPWGGeom_Helper::DefaultAxis (false);
        aMap->mapped_representation = aRep;
        boost::intrusive_ptr<STEPSchema_MappedItem> aMapped = make_intrusive<STEPSchema_MappedItem>();
        aMapped->mapping_source = aMap;
        aMapped->mapping_target = STEPWGGeom_Helper::DefaultAxis (true);
        boost::intrusive_ptr<STEPSchema_StyledItem> aStyled = make_intrusive<STEPSchema_StyledItem>();
        aStyled->styles.push_back (myContext->PartSurfaceStyle);
        aStyled->item.myEntity = aMapped;
        boost::intrusive_ptr<STEPSchema_MechanicalDesignGeometricPresentationRepresentation> aPresentation =
            make_intrusive<STEPSchema_MechanicalDesignGeometricPresentationRepresentation>();
        aPresentation->items.push_back (aStyled);
        // The mapped item belongs to the presentation only; adding it to aRep would make that
        // representation contain a mapping of itself.
        aPresentation->items.push_back (aMapped);
        aPresentation->context_of_items = myContext->RepresentationContext;
        myPresentationEntities.push_back (aPresentation);
    }
    myShapeRepresentations.push_back (aRep);
}

void STEPModelWG_PartConverter::AddDesignRepresentation()
{
    if (myContext->ItemStyles.empty()) {
        return;
    }
    // The walk starts from the representations' items instead of looping over ItemStyles, because
    // that is a hash map without a defined order.
    STEPWG_StyledItemsCreator aCreator (myContext->ItemStyles);
    for (const auto& aRep : myShapeRepresentations) {
        for (const auto& anItem : aRep->items) {
            aCreator.Walk (anItem);
        }
    }
    // Shapes tied in by a relationship are not in myShapeRepresentations, so styles on the items
    // of its second representation would be missed without this pass. A relationship whose rep_2
    // is not set is skipped.
    for (const auto& aRelationship : myRelationships) {
        if (aRelationship->rep_2) {
            for (const auto& anItem : aRelationship->rep_2->items) {
                aCreator.Walk (anItem);
            }
        }
    }
    // Styles may be recorded for items that the walk did not turn into styled items; a
    // presentation without items is not written.
    if (aCreator.StyledItems().empty()) {
        return;
    }
    boost::intrusive_ptr<STEPSchema_MechanicalDesignGeometricPresentationRepresentation> aPresentation =
        make_intrusive<STEPSchema_MechanicalDesignGeometricPresentationRepresentation>();
    aPresentation->items.assign (aCreator.StyledItems().begin(), aCreator.StyledItems().end());
    aPresentation->context_of_items = myContext->RepresentationContext;
    myPresentationEntities.push_back (aPresentation);
}

void STEPModelWG_PartConverter::AddLayerAssignments()
{
    // Every layer gets its own assignment, also when another layer bears the
    // same name: merging them by name would lose the other layers' items.
    std::vector<ModelData_Layer> aLayers = myContext->Layers();
    // Sorts a copy, so the context keeps its own order. Layers that compare equal stay in the
    // order in which Layers() gives them.
    std::stable_sort (aLayers.begin(), aLayers.end(), [] (const ModelData_Layer& theLeft, const ModelData_Layer& theRight) {
        return ModelData_LayerNameComparator() (theLeft, theRight);
    });
    if (aLayers.empty()) {
        return;
    }
    // Bodies and sub-shapes append to a layer from several threads: the
    // items are put in the order of the part's entities, which the threads
    // do not change, so that the file does not follow their timing.
    STEPWG_ModelBuilder anOrder (Base_UTF16String ("order"));
    // The model built from these roots is used only for its entity numbers. The roots must be the
    // finished lists, relationships included, so that items reached only through a relationship
    // are numbered too.
    anOrder.RootEntities().assign (myShapeRepresentations.begin(), myShapeRepresentations.end());
    for (const auto& aRelationship : myRelationships) {
        anOrder.RootEntities().push_back (aRelationship);
    }
    const std::shared_ptr<STEPBase_Model> aNumbers = anOrder.Build();
    // Compares by entity number: items recorded as 42, 17, 30 are written as 17, 30, 42. Items
    // with equal numbers keep their recorded order, as the sort is stable.
    auto anEarlier = [&aNumbers] (const STEPModelWG_PartConverterContext::ItemPtr& theLeft,
                                  const STEPModelWG_PartConverterContext::ItemPtr& theRight) {
        return aNumbers->FindNumber (theLeft.get()) < aNumbers->FindNumber (theRight.get());
    };
    STEPSchema_List<boost::intrusive_ptr<STEPSchema_BaseEntity>> anInvisible;
    for (const ModelData_Layer& aLayer : aLayers) {
        // Looks the layer up with find because operator[] would add an empty list for a missing
        // one, and an assignment without items would follow.
        const auto anEntry = myContext->LayerItems.find (aLayer);
        if (anEntry == myContext->LayerItems.end()) {
            continue;
        }
        STEPModelWG_PartConverterContext::ItemList anItems = anEntry->second;
        std::stable_sort (anItems.begin(), anItems.end(), anEarlier);
        boost::intrusive_ptr<STEPSchema_PresentationLayerAssignment> anAssignment = make_intrusive<STEPSchema_PresentationLayerAssignment>();
        anAssignment->name        = STEPWG_Helper::UTF16ToString (aLayer.Name());
        anAssignment->description = STEPSchema_String ("");
        for (const auto& anItem : anItems) {
            anAssignment->assigned_items.emplace_back();
            anAssignment->assigned_items.back().myEntity = anItem;
        }
        // A hidden layer's assignment is not listed on its own; it is reached through the one
        // invisibility entity made below, which must therefore be added whenever anInvisible has
        // entries.
        if (aLayer.IsVisible()) {
            myPresentationEntities.push_back (anAssignment);
        } else {
            anInvisible.push_back (anAssignment);
        }
    }
    // Skipped when all layers are visible, since the schema wants at least one item in an
    // invisibility.
    if (!anInvisible.empty()) {
        boost::intrusive_ptr<STEPSchema_Invisibility> anInvisibility = make_intrusive<STEPSchema_Invisibility>();
        for (const auto& anAssignment : anInvisible) {
            anInvisibility->invisible_items.emplace_back();
            anInvisibility->invisible_items.back().myEntity = anAssignment;
        }
        myPresentationEntities.push_back (anInvisibility);
    }
}

} // namespace internal
} // namespace velto
