#ifndef _ModelPrs_OCCSceneData_HeaderFile
#define _ModelPrs_OCCSceneData_HeaderFile

#include <ModelPrs_SceneNodeData.hxx>

#include <Base_Allocator.hxx>

#include <list>
#include <memory>

namespace velto {
namespace internal {

//! A change of one node's presentation, applied by the kernel scene back-end.
class VELTO_EXPORT ModelPrs_OCCSceneData
{
public:
    ModelPrs_OCCSceneData() {}
    explicit ModelPrs_OCCSceneData (const std::shared_ptr<ModelPrs_SceneNodeData>& theData) : myData (theData) {}

    const std::shared_ptr<ModelPrs_SceneNodeData>& Data() const { return myData; }

    bool IsNull() const { return !myData || myData->IsNull(); }

private:
    std::shared_ptr<ModelPrs_SceneNodeData> myData;
};

template <typename T>
using ModelPrs_OCCSceneDataList = std::list<T, Base_Allocator<T> >;

} // namespace internal
} // namespace velto

#endif
