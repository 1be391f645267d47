/*
 * Declares the shared object behind the scene handles, tying a tree of nodes to the back-end that
 * shows it. Node changes gather under the hidden root until Update passes that root to the
 * back-end; observers and the selection filter are handed on at once.
 */
#ifndef _ModelPrs_SceneImpl_HeaderFile
#define _ModelPrs_SceneImpl_HeaderFile

#include <ModelPrs_SceneNode.hxx>
#include <ModelPrs_SelectionFilterType.hxx>

#include <Base_HandledObject.hxx>

#include <boost/intrusive_ptr.hpp>

#include <memory>

namespace velto {

class Base_ProgressStatus;
class ModelPrs_SceneNodeVisitor;

namespace internal {

class ModelPrs_InteractiveEventObserver;
class ModelPrs_SceneBackend;

class VELTO_EXPORT ModelPrs_SceneImpl : public Base_HandledObject
{
public:
    ModelPrs_SceneImpl();
    ~ModelPrs_SceneImpl() override;

    void AddRoot (ModelPrs_SceneNode& theNode);
    void RemoveRoot (ModelPrs_SceneNode& theNode);
    void Clear();
    void Update (Base_ProgressStatus& theStatus);
    void Wait();
    void SetFilter (ModelPrs_SelectionFilterType theFilter);
    void Register (const boost::intrusive_ptr<ModelPrs_InteractiveEventObserver>& theObserver);
    void Unregister (const boost::intrusive_ptr<ModelPrs_InteractiveEventObserver>& theObserver);
    void Accept (ModelPrs_SceneNodeVisitor& theVisitor);

    void SetUpdateMode (int theMode) { myUpdateMode = theMode; }

    //! The hidden root; its own attributes are the defaults of every node.
    const ModelPrs_SceneNode& Root() const { return myRoot; }

    //! Viewports take their own share of it.
    const std::shared_ptr<ModelPrs_SceneBackend>& Backend() const { return myBackend; }

private:
    // Created with a real node in the constructor, so roots can be added at once.
    ModelPrs_SceneNode                     myRoot;
    int                                    myUpdateMode;
    // Shared because viewports may hold it longer than the scene lives. Declared last, so this
    // share is released before myRoot is destroyed.
    std::shared_ptr<ModelPrs_SceneBackend> myBackend;
};

} // namespace internal
} // namespace velto

#endif
