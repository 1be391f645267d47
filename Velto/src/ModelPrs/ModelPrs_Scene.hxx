#ifndef _ModelPrs_Scene_HeaderFile
#define _ModelPrs_Scene_HeaderFile

#include <ModelPrs_SelectionFilterType.hxx>

#include <Base_PublicObject.hxx>

namespace velto {

class ModelPrs_SceneNode;
class ModelPrs_SceneNodeVisitor;

namespace internal {
class ModelPrs_SceneImpl;
}

//! A tree of scene nodes shown through the kernel's visualisation services.
//! Changes of the nodes reach the screen at the next Update; Wait returns
//! once they have been applied. Viewports attach to a scene to show it.
class VELTO_EXPORT ModelPrs_Scene : public Base_PublicObject
{
public:
    //! Base of the public observers of a scene (see
    //! ModelPrs_SceneSelectionChangesObserver). The scene keeps the
    //! implementation object alive while it is registered, not the observer:
    //! unregister an observer before destroying it.
    class VELTO_EXPORT ChangesObserver : public Base_PublicObject
    {
    public:
        explicit ChangesObserver (const internal::Base_HandledObject* theImpl) : Base_PublicObject (theImpl) {}
        virtual ~ChangesObserver() {}
    };

    ModelPrs_Scene();

    explicit ModelPrs_Scene (const internal::ModelPrs_SceneImpl* theImpl);

    void AddRoot (ModelPrs_SceneNode& theNode);

    //! The node leaves the tree, and the screen, at the next Update.
    void RemoveRoot (ModelPrs_SceneNode& theNode);

    //! Removes every root at the next Update.
    void Clear();

    //! Brings the presentation up to date with the nodes. Returns before the
    //! changes are visible; Wait tells when they are. Before a viewport is
    //! attached nothing is shown and the changes stay pending.
    void Update();

    //! Returns when every change of earlier updates has been applied; at once
    //! when no viewport is attached.
    void Wait();

    void SetFilter (ModelPrs_SelectionFilterType theFilter);

    void Register (const ChangesObserver& theObserver);

    //! After it returns the observer is not called again.
    void Unregister (const ChangesObserver& theObserver);

    //! Visits the roots and their subtrees, skipping nodes marked for removal.
    void Accept (ModelPrs_SceneNodeVisitor& theVisitor);

    internal::ModelPrs_SceneImpl* SceneImpl() const;
};

} // namespace velto

#endif
