#ifndef _GLTFModelWG_Helper_HeaderFile
#define _GLTFModelWG_Helper_HeaderFile

#include <Base_ProgressStatus.hxx>
#include <ModelG_WriterHelper.hxx>

namespace velto {

class GLTF_WriterParameters;
class ModelData_Model;

namespace internal {

class ModelData_SceneGraphElementFilter;

//! Model preparation before the conversion.
class VELTO_EXPORT GLTFModelWG_Helper
{
public:
    typedef ModelG_WriterHelper::NamedPartList PartList;

    //! Meshes accepted B-rep-only parts with the fine preset, loads the
    //! representations the parameters select (in parallel when allowed) and
    //! gives each accepted part once, with its name.
    static PartList PrepareParts (const ModelData_Model&                   theModel,
                                  const GLTF_WriterParameters&             theParameters,
                                  const ModelData_SceneGraphElementFilter& theFilter,
                                  const Base_ProgressStatus&               theStatus);
};

} // namespace internal
} // namespace velto

#endif
