#ifndef _ModelPrs_SceneNodeVisitor_HeaderFile
#define _ModelPrs_SceneNodeVisitor_HeaderFile

#include <Base_Macro.hxx>

namespace velto {

class ModelPrs_SceneNode;

class VELTO_EXPORT ModelPrs_SceneNodeVisitor
{
public:
    virtual ~ModelPrs_SceneNodeVisitor() {}

    //! Whether to descend into the node's children.
    virtual bool VisitEnter (const ModelPrs_SceneNode& theNode) = 0;

    //! Called for every entered node, also when VisitEnter returned false.
    virtual void VisitLeave (const ModelPrs_SceneNode& theNode) = 0;
};

} // namespace velto

#endif
