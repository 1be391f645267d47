/*
 * Prepares a model's parts for conversion by running the shared writer helper's meshing step, then
 * its two reports, and returns the part list unchanged.
 */
#include <GLTFModelWG_Helper.hxx>

#include <GLTF_WriterParameters.hxx>
#include <ModelAlgo_NamedFaceLosses.hxx>
#include <ModelData_Model.hxx>

namespace velto {
namespace internal {

GLTFModelWG_Helper::PartList GLTFModelWG_Helper::PrepareParts (const ModelData_Model&                   theModel,
                                                               const GLTF_WriterParameters&             theParameters,
                                                               const ModelData_SceneGraphElementFilter& theFilter,
                                                               const Base_ProgressStatus&               theStatus)
{
    // The faces the mesher leaves out are named below, each once.
    const ModelAlgo_NamedFaceLosses aNamed (theModel, theFilter);
    // aNamed is a named local, so it lives through the meshing and both reports until the return;
    // a temporary would end at once. The reports take the model, not aParts, and must follow the
    // meshing to see its outcome.
    PartList aParts = ModelG_WriterHelper::PrepareMeshedParts (theModel, theParameters, theFilter, theStatus);
    ModelG_WriterHelper::ReportUnmeshedFaces (theModel, theFilter, "glTF");
    ModelG_WriterHelper::ReportUnwrittenSets (theModel, theFilter, "glTF", false);
    return aParts;
}

} // namespace internal
} // namespace velto
