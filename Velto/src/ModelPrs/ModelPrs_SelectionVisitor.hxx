#ifndef _ModelPrs_SelectionVisitor_HeaderFile
#define _ModelPrs_SelectionVisitor_HeaderFile

#include <Base_Macro.hxx>

#include <vector>

namespace velto {

class ModelData_Shape;
class ModelPrs_SceneNode;

class VELTO_EXPORT ModelPrs_SelectionVisitor
{
public:
    virtual ~ModelPrs_SelectionVisitor() {}

    //! A node picked as a whole.
    virtual void operator() (const ModelPrs_SceneNode& theNode) = 0;

    //! A node and the sub-shapes picked in it.
    virtual void operator() (const ModelPrs_SceneNode& theNode, const std::vector<ModelData_Shape>& theShapes) = 0;
};

} // namespace velto

#endif
