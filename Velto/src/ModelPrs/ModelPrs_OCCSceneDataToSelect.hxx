#ifndef _ModelPrs_OCCSceneDataToSelect_HeaderFile
#define _ModelPrs_OCCSceneDataToSelect_HeaderFile

#include <ModelPrs_OCCSceneData.hxx>

#include <ModelData_Shape.hxx>

namespace velto {
namespace internal {

//! The sub-shapes to (de)select in a node's object; none means the whole object.
class ModelPrs_OCCSceneDataToSelect : public ModelPrs_OCCSceneData
{
public:
    typedef std::list<ModelData_Shape, Base_Allocator<ModelData_Shape> > ShapeList;

    //! The list belongs to the caller and must outlive the record.
    ModelPrs_OCCSceneDataToSelect (const std::shared_ptr<ModelPrs_SceneNodeData>& theData, const ShapeList& theShapes)
        : ModelPrs_OCCSceneData (theData), myShapes (&theShapes)
    {}

    const ShapeList& Shapes() const { return *myShapes; }

private:
    const ShapeList* myShapes;
};

} // namespace internal
} // namespace velto

#endif
