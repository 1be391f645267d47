#ifndef _ModelPrs_OCCSceneNodeDataFactory_HeaderFile
#define _ModelPrs_OCCSceneNodeDataFactory_HeaderFile

#include <ModelPrs_SceneNodeData.hxx>

#include <memory>

namespace velto {
namespace internal {

//! Builds the master node data of a geometry and an appearance, with the
//! kernel object of the geometry's kind.
class VELTO_EXPORT ModelPrs_OCCSceneNodeDataFactory
{
public:
    //! The geometry must not be null.
    std::shared_ptr<ModelPrs_SceneNodeData> Create (const ModelPrs_Geometry& theGeometry,
                                                    const ModelData_Appearance& theAppearance) const;
};

} // namespace internal
} // namespace velto

#endif
