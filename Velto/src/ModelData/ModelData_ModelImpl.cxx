/*
 * Holds a document's ordered roots and layers and runs whole-document passes over the roots.
 * Flushing providers, looking for a B-rep and giving out GUIDs each build a small visitor and send
 * it through the element overload of Accept, which walks the roots in list order. The B-rep search
 * and the GUID pass first wrap their visitor in ModelData_SceneGraphElementUniqueVisitor. Layers
 * take no part in these passes.
 */
#include <ModelData_ModelImpl.hxx>

#include <Base_Helper.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_ProviderFlusher.hxx>
#include <ModelData_SceneGraphElementUniqueVisitor.hxx>

namespace velto {
namespace internal {

namespace {

//! Stops descending once a B-rep representation is found.
class ModelData_ModelImpl_BRepFinder : public ModelData_Model::CombinedElementVisitor
{
public:
    ModelData_ModelImpl_BRepFinder() : myFound (false) {}

    void operator() (const ModelData_Part& thePart) override
    {
        if (!thePart.BRepRepresentation().IsNull()) {
            myFound = true;
        }
    }
    // Once the flag is set, no further assembly or instance is entered. A part may still be
    // visited after that, which is harmless because the flag only ever goes from false to true.
    bool VisitEnter (const ModelData_SceneGraphElement&) override { return !myFound; }
    using ModelData_Model::CombinedElementVisitor::VisitEnter;

    bool myFound;
};

//! Gives a GUID to each object that has none.
void ModelData_ModelImpl_AddGuid (const ModelData_BaseObject& theObject)
{
    // Null objects are skipped and an existing GUID is kept, so repeating the pass changes
    // nothing.
    ModelData_BaseObjectImpl* anImpl = theObject.Impl();
    if (anImpl && anImpl->Guid().is_nil()) {
        anImpl->AddGuid();
    }
}

class ModelData_ModelImpl_GuidRepresentationVisitor : public ModelData_Part::CombinedRepresentationVisitor
{
public:
    void Visit (const ModelData_Representation& theRep) override { ModelData_ModelImpl_AddGuid (theRep); }
};

class ModelData_ModelImpl_GuidGiver : public ModelData_Model::CombinedElementVisitor
{
public:
    // Replaces the base class's routing of parts through VisitEnter, so the part's own GUID has to
    // be given here along with those of its representations.
    void operator() (const ModelData_Part& thePart) override
    {
        ModelData_ModelImpl_AddGuid (thePart);
        ModelData_ModelImpl_GuidRepresentationVisitor aVisitor;
        thePart.Accept (aVisitor);
    }
    bool VisitEnter (const ModelData_SceneGraphElement& theElement) override
    {
        ModelData_ModelImpl_AddGuid (theElement);
        return true;
    }
    using ModelData_Model::CombinedElementVisitor::VisitEnter;
};

} // namespace

ModelData_ModelImpl::ModelData_ModelImpl()
{
    // The kit's process-wide constants must exist before readers fill the
    // model from several threads.
    Base_Helper::InitStatic();
}

const ModelData_SceneGraphElement& ModelData_ModelImpl::AddRoot (const ModelData_SceneGraphElement& theElement)
{
    if (!theElement.IsNull() && theElement.TypeId() == ModelData_Instance::GetTypeId()) {
        // The extra parentheses keep this line from being parsed as a function declaration.
        ModelData_Assembly anAssembly ((ModelData_BaseObject::initialized()));
        anAssembly.AddInstance (theElement, Base_UTF16String());
        myRoots.push_back (anAssembly);
    } else {
        myRoots.push_back (theElement);
    }
    // For an instance this is the new wrapping assembly, not the element passed in.
    return myRoots.back();
}

void ModelData_ModelImpl::AddLayer (const ModelData_Layer& theLayer)
{
    if (!theLayer.IsNull()) {
        myLayers.push_back (theLayer);
    }
}

// Keeps the first entries of each list and drops the rest: with five roots, a count of 3 erases
// indexes 3 and 4. A count at or above the current size leaves that list alone.
void ModelData_ModelImpl::Truncate (size_t theNbRoots, size_t theNbLayers)
{
    if (theNbRoots < myRoots.size()) {
        myRoots.erase (myRoots.begin() + static_cast<std::ptrdiff_t> (theNbRoots), myRoots.end());
    }
    if (theNbLayers < myLayers.size()) {
        myLayers.erase (myLayers.begin() + static_cast<std::ptrdiff_t> (theNbLayers), myLayers.end());
    }
}

void ModelData_ModelImpl::Accept (ModelData_Model::ElementVisitor& theVisitor) const
{
    // By index and by copy: feeding a root's provider may not touch the list,
    // but a visitor might.
    for (size_t i = 0; i < myRoots.size(); ++i) {
        const ModelData_SceneGraphElement aRoot = myRoots[i];
        aRoot.Accept (theVisitor);
    }
}

void ModelData_ModelImpl::FlushProviders (int theMask) const
{
    ModelData_ProviderFlusher aFlusher (theMask);
    Accept (aFlusher);
}

bool ModelData_ModelImpl::HasBRep() const
{
    ModelData_ModelImpl_BRepFinder           aFinder;
    ModelData_SceneGraphElementUniqueVisitor aVisitor (aFinder);
    Accept (aVisitor);
    return aFinder.myFound;
}

void ModelData_ModelImpl::AddGuids() const
{
    ModelData_ModelImpl_GuidGiver            aGiver;
    ModelData_SceneGraphElementUniqueVisitor aVisitor (aGiver);
    Accept (aVisitor);
}

} // namespace internal
} // namespace velto
