#ifndef _FBXModelWG_AppearanceAccumulator_HeaderFile
#define _FBXModelWG_AppearanceAccumulator_HeaderFile

#include <ModelData_Appearance.hxx>

#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

class FBXBase_Model;
class FBXBase_SurfaceMaterial;

//! The appearances met on the way down the model (instances, parts,
//! polygonal sets; null ones too) and the Phong materials made for them:
//! the topmost appearance with Phong data applies, and equal appearances
//! share one material.
class VELTO_EXPORT FBXModelWG_AppearanceAccumulator
{
public:
    explicit FBXModelWG_AppearanceAccumulator (FBXBase_Model& theScene);

    void Push (const ModelData_Appearance& theAppearance);
    void Pop();

    //! The topmost appearance with Phong data, null when there is none.
    ModelData_Appearance FindLastUsefulAppearance() const;

    //! The material of the appearance that applies, made once per distinct
    //! appearance; null when none applies.
    FBXBase_SurfaceMaterial* GetCurentPhong();

private:
    FBXBase_Model*                                                                                  myScene;
    std::unordered_map<ModelData_Appearance, FBXBase_SurfaceMaterial*, ModelData_AppearanceHash> myMaterials;
    std::vector<ModelData_Appearance>                                                               myStack;
    ModelData_Appearance                                                                            myCurrent;
    bool                                                                                            myIsCurrentKnown;
};

} // namespace internal
} // namespace velto

#endif
