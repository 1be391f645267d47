#ifndef _ModelPrs_SceneNodesCleaner_HeaderFile
#define _ModelPrs_SceneNodesCleaner_HeaderFile

#include <ModelPrs_SceneNodeVisitor.hxx>

namespace velto {
namespace internal {

//! Ends an update: nodes marked for removal leave the tree, every other
//! node's change marks are cleared. Walk it with the removed nodes included.
class VELTO_EXPORT ModelPrs_SceneNodesCleaner : public ModelPrs_SceneNodeVisitor
{
public:
    bool VisitEnter (const ModelPrs_SceneNode& theNode) override;
    void VisitLeave (const ModelPrs_SceneNode&) override {}
};

} // namespace internal
} // namespace velto

#endif
