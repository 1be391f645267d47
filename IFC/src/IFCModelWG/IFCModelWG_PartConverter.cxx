/*
 * Converts one part to shape representations and to the styled items and layer assignments that go
 * with them. Convert chooses the representations by a mask, fills the shared context with the
 * part's appearance and layers, and lets a visitor run the converter that fits each
 * representation. The results gather in Representations, and the two closing passes add to
 * Entities. These lists are appended to and not cleared here, so a converter serves for one
 * Convert call.
 */
#include <IFCModelWG_PartConverter.hxx>

#include <Base_ProgressScope.hxx>
#include <IFC4Schema_IfcPresentationLayerWithStyle.hxx>
#include <IFC4Schema_IfcPresentationStyle.hxx>
#include <IFC4Schema_IfcRepresentationItem.hxx>
#include <IFC4Schema_IfcShapeRepresentation.hxx>
#include <IFC4Schema_IfcStyledItem.hxx>
#include <IFC4Schema_IfcSurfaceStyle.hxx>
#include <IFCModelWG_BRepRepresentationConverter.hxx>
#include <IFCModelWG_PartConverterContext.hxx>
#include <IFCModelWG_PolyRepresentationConverter.hxx>
#include <IFCWG_AppearanceHelper.hxx>
#include <IFCWG_Helper.hxx>
#include <IFCWG_StyledItemsCreator.hxx>
#include <IFC_WriterParameters.hxx>
#include <ModelAlgo_BRepMesherParameters.hxx>
#include <ModelAlgo_SceneGraphConverter.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_RepresentationMask.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>

#include <algorithm>
#include <map>

namespace velto {
namespace internal {

namespace {

// Joins the part's visitor interface to the IFC converters: each overload only picks the converter
// class, and Convert does the common work. It keeps references to the part converter and the
// progress scope, so it must not outlive either.
class IFCModelWG_RepresentationConverter : public ModelData_Part::RepresentationVisitor
{
public:
    IFCModelWG_RepresentationConverter (IFCModelWG_PartConverter&                               theConverter,
                                        const std::shared_ptr<IFCModelWG_PartConverterContext>& theContext,
                                        Base_ProgressScope&                                     theScope)
    : myConverter (theConverter), myContext (theContext), myScope (theScope)
    {}

    IFCModelWG_RepresentationConverter (const IFCModelWG_RepresentationConverter&) = delete;
    IFCModelWG_RepresentationConverter& operator= (const IFCModelWG_RepresentationConverter&) = delete;

    void operator() (const ModelData_BRepRepresentation& theRep) override
    {
        Convert<IFCModelWG_BRepRepresentationConverter> (theRep);
    }

    void operator() (const ModelData_PolyRepresentation& theRep) override
    {
        Convert<IFCModelWG_PolyRepresentationConverter> (theRep);
    }

private:
    template <typename C, typename R>
    void Convert (const R& theRep)
    {
        // Checked before each representation, so a cancel leaves the shapes already gathered in
        // place and adds no more.
        if (myConverter.ProgressStatus().WasCanceled()) {
            return;
        }
        Base_ProgressScope aScope (myScope, 1.f);
        const C aConverter (myConverter.ProgressStatus(), myContext);
        for (const auto& aShape : aConverter (theRep)) {
            myConverter.Representations.push_back (aShape);
        }
    }

    IFCModelWG_PartConverter&                        myConverter;
    std::shared_ptr<IFCModelWG_PartConverterContext> myContext;
    Base_ProgressScope&                              myScope;
};

} // namespace

IFCModelWG_PartConverter::IFCModelWG_PartConverter (ModelData_Part&                                         thePart,
                                                    const std::shared_ptr<IFCModelWG_PartConverterContext>& theContext)
: myPart (thePart),
  myContext (theContext)
{}

IFCModelWG_PartConverter::~IFCModelWG_PartConverter() = default;

void IFCModelWG_PartConverter::Convert()
{
    const IFC_WriterParametersImpl& aParameters = *myContext->Parameters;
    // The B-rep bit depends on the parameter alone; a mask of 0 is the starting point when B-rep
    // writing is off.
    const int aBRepMask = aParameters.myWriteBRepRepresentation ? ModelData_RM_BRep : 0;
    int       aMask = aBRepMask;
    // A part without a B-rep takes this path even when polygonal writing is off, so that the
    // selector's bits still join the mask. With a B-rep present and polygonal writing off, the
    // mask stays at the B-rep choice.
    if (myPart.BRepRepresentation().IsNull() || aParameters.myWritePolyRepresentation) {
        ModelAlgo_SceneGraphConverter::CreatePolyForBRep (
            myPart, false, ModelAlgo_BRepMesherParameters (ModelAlgo_BRepMesherParameters::Fine, true), Base_UTF16String());
        // A selector by name has no mask to add.
        if (const auto* aSelector = dynamic_cast<const ModelData_RepresentationMaskSelector*> (aParameters.myRepresentationSelector.get())) {
            aMask |= aSelector->Mask();
        }
    }
    Base_ProgressScope aScope (myStatus, -1.f);
    // The context is filled before the visit because the visitor hands this same context to the
    // representation converters.
    myContext->PartAppearance = myPart.Appearance();
    if (!myContext->PartAppearance.IsNull()) {
        // PartStyle is set only for a part that has an appearance.
        myContext->PartStyle = IFCWG_AppearanceHelper::CreateSurfaceStyle (myContext->PartAppearance);
    }
    for (ModelData_SceneGraphElement::LayerIterator anIt (myPart); anIt.HasNext();) {
        myContext->PartLayers.push_back (anIt.Next());
    }
    {
        IFCModelWG_RepresentationConverter aVisitor (*this, myContext, aScope);
        myPart.Accept (aVisitor, aMask);
    }
    // Both passes must follow the visit: the first walks Representations, which the visitor fills,
    // and the second reads the layer items gathered in the context.
    AddAppearance();
    AddLayerAssignments();
}

void IFCModelWG_PartConverter::AddAppearance()
{
    // One creator goes over all the shapes, so the styled items of the whole part are collected in
    // it before they are moved on to Entities.
    IFCWG_StyledItemsCreator aCreator (myContext->ItemStyles);
    for (const auto& aShape : Representations) {
        aShape->Accept (aCreator, true);
    }
    for (const auto& aStyledItem : aCreator.StyledItems()) {
        Entities.push_back (aStyledItem);
    }
}

void IFCModelWG_PartConverter::AddLayerAssignments()
{
    typedef boost::intrusive_ptr<IFC4Schema_IfcRepresentationItem> ItemPtr;
    struct NamedLayer
    {
        bool                 IsVisible = false;
        std::vector<ItemPtr> Items;
    };
    // Layers met in the part's order first, so that the items of two layers
    // of one name come in an order that does not depend on the hash map.
    std::vector<ModelData_Layer> aLayers;
    aLayers.reserve (myContext->LayerItems.size());
    for (const ModelData_Layer& aLayer : myContext->PartLayers) {
        // A layer of the part that has no entry in LayerItems is left out, and one listed twice is
        // taken once.
        if (myContext->LayerItems.count (aLayer) != 0 && std::find (aLayers.begin(), aLayers.end(), aLayer) == aLayers.end()) {
            aLayers.push_back (aLayer);
        }
    }
    // Layers that have items but are not among the part's own follow after these.
    for (const auto& anEntry : myContext->LayerItems) {
        if (std::find (aLayers.begin(), aLayers.end(), anEntry.first) == aLayers.end()) {
            aLayers.push_back (anEntry.first);
        }
    }
    // Readers know a layer by its name: layers of one name become one
    // assignment holding the items of all of them.
    std::map<Base_UTF16String, NamedLayer> aByName;
    // Each layer in aLayers is a key of LayerItems, so at() finds it. Two layers named "Walls", a
    // hidden one with 2 items and a visible one with 3, become one entry with 5 items that is
    // visible: one visible layer is enough.
    for (const ModelData_Layer& aLayer : aLayers) {
        NamedLayer&                 aNamed = aByName[aLayer.Name()];
        const std::vector<ItemPtr>& anItems = myContext->LayerItems.at (aLayer);
        aNamed.IsVisible = aNamed.IsVisible || aLayer.IsVisible();
        aNamed.Items.insert (aNamed.Items.end(), anItems.begin(), anItems.end());
    }
    // The map is sorted by name, so the assignments come out in name order, whatever the order of
    // the layers was.
    for (const auto& anEntry : aByName) {
        // An IFC layer assignment needs at least one item, so a name without items gets none.
        if (anEntry.second.Items.empty()) {
            continue;
        }
        boost::intrusive_ptr<IFC4Schema_IfcPresentationLayerWithStyle> anAssignment =
            make_intrusive<IFC4Schema_IfcPresentationLayerWithStyle>();
        anAssignment->Name = IFCWG_Helper::UTF16ToString (anEntry.first);
        for (const ItemPtr& anItem : anEntry.second.Items) {
            IFC4Schema_IfcLayeredItem aLayered;
            aLayered.myEntity = anItem;
            anAssignment->AssignedItems.push_back (aLayered);
        }
        // Visibility is carried by LayerOn alone; frozen and blocked are false for every layer
        // written.
        anAssignment->LayerOn = anEntry.second.IsVisible ? IFC4Schema_IfcLogical_T : IFC4Schema_IfcLogical_F;
        anAssignment->LayerFrozen = IFC4Schema_IfcLogical_F;
        anAssignment->LayerBlocked = IFC4Schema_IfcLogical_F;
        Entities.push_back (anAssignment);
    }
}

} // namespace internal
} // namespace velto
