#ifndef _ModelData_SceneGraphElementImpl_HeaderFile
#define _ModelData_SceneGraphElementImpl_HeaderFile

#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_LayersDatum.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_SceneGraphElement.hxx>

#include <oneapi/tbb/mutex.h>

#include <atomic>
#include <memory>
#include <vector>

namespace velto {
namespace internal {

class ModelData_LayerImpl;

//! Implementation base of parts, assemblies and instances.
//!
//! The lazy provider is fed once: the first thread that visits the element
//! feeds it while later threads wait (blocking, not spinning) and then see
//! the filled element. A provider that visits its own element again is not
//! fed twice (the feeding thread passes straight through).
class VELTO_EXPORT ModelData_SceneGraphElementImpl : public ModelData_BaseObjectImpl
{
public:
    //! Fills an element on first use (readers derive their providers).
    class VELTO_EXPORT Provider
    {
    public:
        virtual ~Provider();
        virtual void Feed (ModelData_SceneGraphElement& theElement) const = 0;
    };

    typedef ModelData_LayersDatum::LayerList LayerList;

public:
    //! True while the element has a pending provider and nothing yet that
    //! the provider would add (a part: no representation; an assembly: no
    //! instance; an instance: never).
    virtual bool HasProvider() const = 0;

    //! Visits this element (no feeding; see ModelData_SceneGraphElement::Accept).
    virtual void Accept (ModelData_Model::ElementVisitor& theVisitor) = 0;

    //! A new element of the same kind sharing the attribute datums and the
    //! children; an instance's transformation is copied.
    virtual ModelData_SceneGraphElement ShallowCopy() const = 0;

    //! The layers containing the element, or null when it has none.
    const LayerList* GetLayers() const;

    //! Lists the layer unless it is already listed (then false).
    bool AddToLayer (ModelData_LayerImpl* theLayer);

    //! Takes the layer out of the element's list.
    void RemoveFromLayer (ModelData_LayerImpl* theLayer);

    void RemoveAppearance();

    bool HasProviderDatum() const;

    //! Sets the provider (a null pointer removes it).
    void SetProvider (const std::shared_ptr<Provider>& theProvider);

    //! Removes the provider without running it.
    void DeleteProvider();

    //! Feeds the element's provider once; with theRecursive, then every
    //! element provider below it.
    //! When Feed throws, the element is restored to its state before
    //! feeding (no half-filled element), the failure is logged and the
    //! exception passes on; the provider is not run again.
    void FlushProvider (bool theRecursive);

protected:
    ModelData_SceneGraphElementImpl();
    ModelData_SceneGraphElementImpl (const ModelData_SceneGraphElementImpl& theOther);

    //! Number of children (representations or instances), for undoing a
    //! failed feed.
    virtual size_t NumberOfChildren() const = 0;

    //! Drops the children after the first theCount.
    virtual void TruncateChildren (size_t theCount) = 0;

private:
    enum ProviderState : unsigned char {
        NoProvider      = 0,
        ProviderPending = 1
    };

    std::atomic<unsigned char> myProviderState;
    tbb::mutex                 myFeedLock;
};

} // namespace internal
} // namespace velto

#endif
