/*
 * Stores the option values that the parameters handle exposes and the scene node factory reads
 * directly.
 */
#ifndef _ModelPrs_SceneNodeFactoryParametersImpl_HeaderFile
#define _ModelPrs_SceneNodeFactoryParametersImpl_HeaderFile

#include <Base_HandledObject.hxx>
#include <Base_ProgressStatus.hxx>

#include <ModelAlgo_BRepMesherParameters.hxx>
#include <ModelData_RepresentationSelector.hxx>

#include <memory>

namespace velto {
namespace internal {

class ModelPrs_SceneNodeFactoryParametersImpl : public Base_HandledObject
{
public:
    ModelPrs_SceneNodeFactoryParametersImpl (const Base_ProgressStatus& theStatus,
                                             const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                                             bool theDecomposition,
                                             const ModelAlgo_BRepMesherParameters& theMesherParameters)
        : myDecomposition (theDecomposition), myMesherParameters (theMesherParameters), mySelector (theSelector)
    {
        // The status is default-constructed and then assigned, the same operation that
        // SetProgressStatus uses to replace it.
        myStatus = theStatus;
    }

    // The fields are public because the handle's accessors and the factory work on them without
    // further checks.
    bool                                              myDecomposition;
    Base_ProgressStatus                               myStatus;
    ModelAlgo_BRepMesherParameters                    myMesherParameters;
    // Shared with the caller, and may be null; the part pass takes its own copy of the pointer
    // while it runs.
    std::shared_ptr<ModelData_RepresentationSelector> mySelector;
};

} // namespace internal
} // namespace velto

#endif
