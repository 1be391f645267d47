/*
 * Finishes an import by forcing lazily provided data to load, and copies attributes of source
 * entities onto the shapes converted from them. Both ways of copying find their targets through
 * Base_GeneratorHelper::ResultingShapes: SetSubshapeAttributes sets everything in one call and
 * locks around layer additions, while ModelG_SubshapeModifier sets one attribute per call and
 * takes no lock. The modifier needs SetSource before its setters, which then share one cached list
 * of shapes until the next source is set. Finalizing loads representations first and property
 * tables second.
 */
#include <ModelG_ReaderHelper.hxx>

#include <Base_GeneratorHelper.hxx>
#include <Base_GeneratorV2.hxx>
#include <Base_IntrusiveTransient.hxx>
#include <Base_ReaderParameters.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_AppearanceRepository.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_PMIData.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_PropertyTableImpl.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>
#include <ModelData_RepresentationTouchVisitor.hxx>
#include <ModelData_RepresentationVisitorApplier.hxx>
#include <ModelData_SceneGraphElement.hxx>
#include <ModelData_SceneGraphElementAnyFilter.hxx>
#include <ModelData_SceneGraphElementUniqueVisitor.hxx>

#include <BRepTools_ReShape.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TopoDS_Iterator.hxx>

#include <oneapi/tbb/spin_mutex.h>

#include <memory>

namespace velto {
namespace internal {

namespace {

//! Layers are shared by every part of a model while parts convert on
//! several threads, so each addition of a subshape to a layer is made under
//! this one lock.
tbb::spin_mutex ModelG_ReaderHelper_LayerLock;

//! Runs the lazy providers of each element's property table; always
//! descends, so the whole scope is reached.
class ModelData_PropertyProviderFlusher : public ModelData_Model::CombinedElementVisitor
{
public:
    bool VisitEnter (const ModelData_SceneGraphElement& theElement) override
    {
        // An element may have no table at all, and Impl() is reached only once that is ruled out.
        const ModelData_PropertyTable aTable = theElement.Properties();
        if (!aTable.IsNull()) {
            aTable.Impl()->FlushProviders();
        }
        return true;
    }
};

std::shared_ptr<ModelData_RepresentationSelector> ModelG_ReaderHelper_AnySelector()
{
    return std::make_shared<ModelData_RepresentationMaskSelector> (ModelData_RM_Any);
}

// Shared by both FinalizeImport overloads: a model and a single element are each walked through
// the same Accept and Apply calls, so the order of the two passes is kept in one place.
template <typename Scope>
void ModelG_ReaderHelper_Finalize (const Scope& theScope,
                                   const Base_ReaderParametersImpl& theParameters,
                                   const velto::Base_ProgressStatus& theStatus)
{
    if (theParameters.myDelayedConversion) {
        return;
    }
    ModelData_RepresentationTouchVisitor aTouch;
    ModelData_RepresentationVisitorApplier::Apply (theScope, ModelData_SceneGraphElementAnyFilter(), aTouch,
                                                   ModelG_ReaderHelper_AnySelector(),
                                                   theParameters.myConcurrency, theStatus);

    // Property providers may read representations (derived properties), so
    // they run after every representation is loaded.
    ModelData_PropertyProviderFlusher aFlusher;
    // An element can be reached through several instances; the unique visitor hands it to the
    // flusher once rather than once per use.
    ModelData_SceneGraphElementUniqueVisitor aUnique (aFlusher);
    theScope.Accept (aUnique);
}

} // namespace

void ModelG_ReaderHelper::FinalizeImport (const ModelData_Model& theModel,
                                          const Base_ReaderParametersImpl& theParameters,
                                          const velto::Base_ProgressStatus& theStatus)
{
    ModelG_ReaderHelper_Finalize (theModel, theParameters, theStatus);
}

void ModelG_ReaderHelper::FinalizeImport (const ModelData_SceneGraphElement& theElement,
                                          const Base_ReaderParametersImpl& theParameters,
                                          const velto::Base_ProgressStatus& theStatus)
{
    // A null element has nothing to walk, so the import ends here without touching the status.
    if (theElement.IsNull()) {
        return;
    }
    ModelG_ReaderHelper_Finalize (theElement, theParameters, theStatus);
}

// Works in three steps: leave early when there is nothing to set, find the target shapes, then
// write the attributes. Name, appearance and table go to theRep without a lock, so two threads
// must not pass the same representation at once.
void ModelG_ReaderHelper::SetSubshapeAttributes (const opencascade::handle<Standard_Transient>& theSource,
                                                 const Base_GeneratorV2& theGenerator,
                                                 const opencascade::handle<BRepTools_ReShape>& theReShape,
                                                 ModelData_BRepRepresentation& theRep,
                                                 const TCollection_ExtendedString& theName,
                                                 ModelData_AppearanceRepository& theRepository,
                                                 const ModelData_Color* theColor,
                                                 const ModelData_PropertyTable& theTable,
                                                 const std::vector<ModelData_Layer>* theLayers)
{
    const bool hasLayers = theLayers && !theLayers->empty();
    // Tested before the shapes are sought, so entities without attributes do not pay for the
    // search. An empty layer list counts the same as a null pointer.
    if (!theColor && theName.IsEmpty() && theTable.IsNull() && !hasLayers) {
        return;
    }
    // When healing split the entity's shape, the pieces carry what the entity
    // carried and the container does not.
    const Base_GeneratorHelper::ResultShapes aTargets =
        Base_GeneratorHelper::ResultingShapes (theSource, theGenerator, theReShape);
    // Leaving before the colour is inserted keeps the repository free of colours whose entity gave
    // no shape. ModelG_SubshapeModifier::SetColor differs here: it registers the colour in any
    // case.
    if (aTargets.empty()) {
        return;
    }

    const Base_UTF16String aName (theName);
    // Inserted once, before the loop, so that all the pieces of a split entity refer to the same
    // repository entry.
    const ModelData_Appearance* anAppearance = theColor ? &theRepository.Insert (*theColor) : nullptr;
    for (const TopoDS_Shape& aShape : aTargets) {
        if (!theName.IsEmpty()) {
            theRep.SetName (aShape, aName);
        }
        if (anAppearance) {
            theRep.SetAppearance (aShape, *anAppearance);
        }
        if (!theTable.IsNull()) {
            theRep.SetPropertyTable (aShape, theTable);
        }
    }
    if (hasLayers) {
        // Held across both loops, so the lock is taken once per entity rather than once per pair
        // of shape and layer: 3 pieces on 2 layers make 6 additions under one lock. Entities
        // without layers never wait for it.
        tbb::spin_mutex::scoped_lock aLock (ModelG_ReaderHelper_LayerLock);
        for (const TopoDS_Shape& aShape : aTargets) {
            for (const ModelData_Layer& aLayer : *theLayers) {
                theRep.AddToLayer (aShape, aLayer);
            }
        }
    }
}

ModelG_SubshapeModifier::ShapesProvider::ShapesProvider (const Base_GeneratorV2* theGenerator,
                                                         const boost::intrusive_ptr<BRepTools_ReShape>& theReShape)
    : myGenerator (theGenerator), myReShape (theReShape), myIsFilled (false)
{}

ModelG_SubshapeModifier::ShapesProvider::~ShapesProvider() {}

void ModelG_SubshapeModifier::ShapesProvider::SetSource (const Base_HandledObject& theSource)
{
    // Holding the source changes its reference count, hence the const_cast. The reference is kept
    // until another source replaces it or the provider is destroyed, so a later Get() can still
    // use the object.
    mySource.reset (const_cast<Base_HandledObject*> (&theSource));
    myShapes.clear();
    // Only marks the list as stale; the search waits for the first Get(), so a source whose
    // attributes are all empty costs no search.
    myIsFilled = false;
}

// Fills the mutable cache from a const method without a lock, so one provider serves one thread at
// a time. The returned reference stays tied to the current source: the next SetSource clears the
// list behind it.
const ModelG_SubshapeModifier::ShapesProvider::ShapeList& ModelG_SubshapeModifier::ShapesProvider::Get() const
{
    // A flag rather than a test for an empty list, because a source that was not converted has an
    // empty list as its valid answer and would otherwise be searched for again at each call.
    if (!myIsFilled) {
        myShapes.clear();
        // Without a generator or a source the list stays empty, and the setters then change no
        // shape.
        if (myGenerator && mySource) {
            const Base_GeneratorHelper::ResultShapes aShapes =
                Base_GeneratorHelper::ResultingShapes (mySource, *myGenerator, myReShape);
            myShapes.assign (aShapes.begin(), aShapes.end());
        }
        myIsFilled = true;
    }
    return myShapes;
}

// Keeps a reference to theRep and the bare generator pointer, so both must outlive the modifier.
ModelG_SubshapeModifier::ModelG_SubshapeModifier (ModelData_BRepRepresentation& theRep,
                                                  const Base_GeneratorV2* theGenerator,
                                                  const boost::intrusive_ptr<BRepTools_ReShape>& theReShape)
    : myRep (theRep), myShapes (theGenerator, theReShape)
{}

const ModelG_SubshapeModifier& ModelG_SubshapeModifier::SetSource (const Base_HandledObject& theSource) const
{
    myShapes.SetSource (theSource);
    return *this;
}

const ModelG_SubshapeModifier& ModelG_SubshapeModifier::SetName (const String& theName) const
{
    // An empty name leaves a name already on the shapes as it is, and returns before the shapes
    // are computed.
    if (theName.empty()) {
        return *this;
    }
    const Base_UTF16String aName (theName);
    for (const TopoDS_Shape& aShape : myShapes.Get()) {
        myRep.SetName (aShape, aName);
    }
    return *this;
}

const ModelG_SubshapeModifier& ModelG_SubshapeModifier::SetColor (const ModelData_Color& theColor,
                                                                  ModelData_AppearanceRepository& theRepository) const
{
    // Registered even when nothing receives it: writers list the
    // repository's appearances.
    const ModelData_Appearance& anAppearance = theRepository.Insert (theColor);
    for (const TopoDS_Shape& aShape : myShapes.Get()) {
        myRep.SetAppearance (aShape, anAppearance);
    }
    return *this;
}

const ModelG_SubshapeModifier& ModelG_SubshapeModifier::SetPMIData (const ModelData_PMIData& theData) const
{
    if (theData.IsNull()) {
        return *this;
    }
    for (const TopoDS_Shape& aShape : myShapes.Get()) {
        // Added, where the name, appearance and table are set: several calls for one source each
        // pass their data on to the same shapes.
        myRep.AddPMIData (aShape, theData);
    }
    return *this;
}

const ModelG_SubshapeModifier& ModelG_SubshapeModifier::SetPropertyTable (const ModelData_PropertyTable& theTable) const
{
    if (theTable.IsNull()) {
        return *this;
    }
    for (const TopoDS_Shape& aShape : myShapes.Get()) {
        myRep.SetPropertyTable (aShape, theTable);
    }
    return *this;
}

const ModelG_SubshapeModifier& ModelG_SubshapeModifier::SetLayers (const std::vector<ModelData_Layer>& theLayers) const
{
    for (const ModelData_Layer& aLayer : theLayers) {
        // Asking for the shapes inside the layer loop is cheap, as only the first call computes
        // them; with no layers they are not computed at all.
        for (const TopoDS_Shape& aShape : myShapes.Get()) {
            myRep.AddToLayer (aShape, aLayer);
        }
    }
    return *this;
}

} // namespace internal
} // namespace velto
