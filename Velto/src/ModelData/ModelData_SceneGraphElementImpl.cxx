/*
 * Keeps an element's layers and lazy provider as datums in its attribute list and runs the
 * provider on demand. myProviderState tells FlushProvider without a lock whether there may be
 * something to feed; SetProvider and DeleteProvider change the datum first and the state after it.
 * A feed takes the datum out, calls Feed under myFeedLock and clears the state last, whether Feed
 * returns or throws.
 */
#include <ModelData_SceneGraphElementImpl.hxx>

#include <ModelData_AppearanceDatum.hxx>
#include <ModelData_FailureReport.hxx>
#include <ModelData_FeedApart.hxx>
#include <ModelData_FeedingScope.hxx>
#include <ModelData_ProviderFlusher.hxx>
#include <ModelData_SceneGraphElementProviderDatum.hxx>

#include <algorithm>

namespace velto {
namespace internal {


ModelData_SceneGraphElementImpl::Provider::~Provider() {}

ModelData_SceneGraphElementImpl::ModelData_SceneGraphElementImpl()
    : myProviderState (NoProvider)
{
}

// The state comes from the copied attributes, not from theOther's state, which still reads
// ProviderPending during a feed whose datum is already gone. The copy gets a feed lock of its own.
ModelData_SceneGraphElementImpl::ModelData_SceneGraphElementImpl (const ModelData_SceneGraphElementImpl& theOther)
    : ModelData_BaseObjectImpl (theOther),
      myProviderState (HasProviderDatum() ? ProviderPending : NoProvider)
{
}

const ModelData_SceneGraphElementImpl::LayerList* ModelData_SceneGraphElementImpl::GetLayers() const
{
    const ModelData_LayersDatum* aDatum = FindDatum<ModelData_LayersDatum>();
    return aDatum ? &aDatum->Value() : nullptr;
}

bool ModelData_SceneGraphElementImpl::AddToLayer (ModelData_LayerImpl* theLayer)
{
    if (ModelData_LayersDatum* aDatum = FindDatum<ModelData_LayersDatum>()) {
        LayerList& aList = aDatum->Value();
        if (std::find (aList.begin(), aList.end(), theLayer) != aList.end()) {
            return false;
        }
        aList.push_back (theLayer);
        return true;
    }
    if (theLayer) {
        // The datum is made with the first layer, so an element that never joined one carries none
        // and GetLayers() gives null for it.
        boost::intrusive_ptr<ModelData_LayersDatum> aDatum (new ModelData_LayersDatum());
        aDatum->Value().push_back (theLayer);
        myAttributes.push_back (aDatum);
    }
    return true;
}

void ModelData_SceneGraphElementImpl::RemoveFromLayer (ModelData_LayerImpl* theLayer)
{
    if (ModelData_LayersDatum* aDatum = FindDatum<ModelData_LayersDatum>()) {
        LayerList& aList = aDatum->Value();
        auto anIt        = std::find (aList.begin(), aList.end(), theLayer);
        if (anIt != aList.end()) {
            // An emptied list stays attached and is used again by the next AddToLayer().
            aList.erase (anIt);
        }
    }
}

void ModelData_SceneGraphElementImpl::RemoveAppearance()
{
    RemoveAttribute<ModelData_AppearanceDatum>();
}

bool ModelData_SceneGraphElementImpl::HasProviderDatum() const
{
    return FindDatum<ModelData_SceneGraphElementProviderDatum>() != nullptr;
}

void ModelData_SceneGraphElementImpl::SetProvider (const std::shared_ptr<Provider>& theProvider)
{
    if (ModelData_SceneGraphElementProviderDatum* aDatum = FindDatum<ModelData_SceneGraphElementProviderDatum>()) {
        if (!theProvider) {
            RemoveAttribute<ModelData_SceneGraphElementProviderDatum>();
        } else {
            aDatum->SetValue (theProvider);
        }
    } else if (theProvider) {
        myAttributes.push_back (DatumPtr (new ModelData_SceneGraphElementProviderDatum (theProvider)));
    }
    // The release store pairs with the acquire load in FlushProvider(): a thread that reads the
    // new state there also sees the attribute change made before it.
    myProviderState.store (HasProviderDatum() ? ProviderPending : NoProvider, std::memory_order_release);
}

void ModelData_SceneGraphElementImpl::DeleteProvider()
{
    RemoveAttribute<ModelData_SceneGraphElementProviderDatum>();
    myProviderState.store (NoProvider, std::memory_order_release);
}

void ModelData_SceneGraphElementImpl::FlushProvider (bool theRecursive)
{
    // The feeding thread must turn back here: it already holds myFeedLock, and tbb::mutex is not
    // recursive, so locking it again would block the thread on itself.
    if (myProviderState.load (std::memory_order_acquire) == NoProvider
        || ModelData_FeedingScope::IsFeeding (this)) {
        return;
    }

    {
        // Threads that meet the element while it is fed wait here, blocked,
        // and find it filled.
        tbb::mutex::scoped_lock aLock (myFeedLock);
        // Tested again because a thread that waited for the lock finds the state cleared by the
        // one that fed. A relaxed load is enough, as the lock already orders the two.
        // HasProvider() also turns away an element that has content of its own.
        if (myProviderState.load (std::memory_order_relaxed) == NoProvider || !HasProvider()) {
            return;
        }

        const ModelData_SceneGraphElementProviderDatum* aDatum =
            FindDatum<ModelData_SceneGraphElementProviderDatum>();
        // A copy of the shared pointer, not a reference into the datum: the datum goes away next,
        // and the provider must live until Feed returns.
        const std::shared_ptr<Provider> aProvider = aDatum ? aDatum->Value() : std::shared_ptr<Provider>();

        // Removed before feeding, so the provider runs once even when
        // feeding visits the element again.
        RemoveAttribute<ModelData_SceneGraphElementProviderDatum>();
        if (!aProvider) {
            myProviderState.store (NoProvider, std::memory_order_release);
            return;
        }

        // Saved after the provider datum was removed, so restoring the list does not bring the
        // provider back. If the element had 0 children and Feed throws after adding 3,
        // TruncateChildren (0) drops those 3.
        const AttributeList aSavedAttributes = myAttributes;
        const size_t        aSavedChildren   = NumberOfChildren();
        ModelData_SceneGraphElement anElement (this);
        try {
            ModelData_FeedingScope aScope (this);
            // Apart, so that while this thread holds the lock it only
            // takes up tasks of the provider's own parallel work, never an
            // outer task that could come back to this element.
            ModelData_FeedApart ([&] { aProvider->Feed (anElement); });
        } catch (...) {
            // A half-filled element would look complete to every later
            // reader: give it back its state from before the feed.
            TruncateChildren (aSavedChildren);
            myAttributes = aSavedAttributes;
            myProviderState.store (NoProvider, std::memory_order_release);
            ModelData_FailureReport::LogCurrent (Base_UTF16String ("Cannot load the content of element '")
                                                 + anElement.Name() + Base_UTF16String ("'"));
            throw;
        }
        // Cleared only after Feed has returned: until then other threads read ProviderPending and
        // wait at the lock, instead of passing the first test and reading a half-filled element.
        myProviderState.store (NoProvider, std::memory_order_release);
    }

    if (theRecursive) {
        // Done after the lock is released, so this element's lock is not held while the providers
        // of the elements below are run.
        ModelData_ProviderFlusher aFlusher (ModelData_PM_SceneGraphElement);
        Accept (aFlusher);
    }
}

} // namespace internal
} // namespace velto
