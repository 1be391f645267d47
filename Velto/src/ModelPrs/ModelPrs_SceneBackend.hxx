#ifndef _ModelPrs_SceneBackend_HeaderFile
#define _ModelPrs_SceneBackend_HeaderFile

#include <ModelPrs_Selection.hxx>
#include <ModelPrs_SelectionFilterType.hxx>

#include <boost/intrusive_ptr.hpp>

#include <memory>

namespace velto {

class Base_ProgressStatus;
class ModelPrs_SceneNode;

namespace internal {

class ModelPrs_InteractiveEventNotifyer;
class ModelPrs_InteractiveEventObserver;

//! What a scene needs of a visualisation service. Observers are told of
//! selection changes (kind 1, on the thread that picked) and scene changes
//! (kind 2, on the back-end's own thread).
class VELTO_EXPORT ModelPrs_SceneBackend
{
public:
    ModelPrs_SceneBackend();
    virtual ~ModelPrs_SceneBackend();

    virtual void Update (const ModelPrs_SceneNode& theRoot, Base_ProgressStatus& theStatus) = 0;
    virtual void Wait() = 0;
    virtual void SetFilter (ModelPrs_SelectionFilterType theFilter) = 0;

    //! Called by a viewport after the kernel's selection changed.
    virtual void OnSelectionChanged() = 0;

    //! Safe at any time, also while observers are being notified.
    void Register (const boost::intrusive_ptr<ModelPrs_InteractiveEventObserver>& theObserver);

    //! Once it returns, the observer is not called again (a notification
    //! running on another thread is waited for).
    void Unregister (const boost::intrusive_ptr<ModelPrs_InteractiveEventObserver>& theObserver);

    void SelectionChanged() const;
    void SceneChanged() const;

    const ModelPrs_Selection& Selection() const { return mySelection; }

private:
    ModelPrs_SceneBackend (const ModelPrs_SceneBackend&)            = delete;
    ModelPrs_SceneBackend& operator= (const ModelPrs_SceneBackend&) = delete;

protected:
    ModelPrs_Selection                                 mySelection;
    std::unique_ptr<ModelPrs_InteractiveEventNotifyer> myNotifyer;
};

} // namespace internal
} // namespace velto

#endif
