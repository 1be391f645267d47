/*
 * Implements the factory options as a handle over one implementation object that stores the
 * values. The default constructor and the one taking every value create that object, and the
 * remaining constructors delegate to the latter after filling in a status or wrapping a mask.
 * Getters return references into the object and setters assign to it, so whoever shares the object
 * sees a change at once.
 */
#include <ModelPrs_SceneNodeFactoryParameters.hxx>

#include <ModelPrs_SceneNodeFactoryParametersImpl.hxx>

#include <ModelData_RepresentationMaskSelector.hxx>

namespace velto {

using internal::ModelPrs_SceneNodeFactoryParametersImpl;

namespace {

// Takes an int so that both the plain number of the default constructor and the mask enumeration
// can be passed, and wraps it in a selector so that only selectors need to be stored.
std::shared_ptr<ModelData_RepresentationSelector> ModelPrs_SceneNodeFactoryParameters_Mask (int theMask)
{
    return std::make_shared<ModelData_RepresentationMaskSelector> (theMask);
}

}

// Starts with a fresh status, no decomposition and a mask selector, so a factory built without
// arguments has a selector to work with.
ModelPrs_SceneNodeFactoryParameters::ModelPrs_SceneNodeFactoryParameters()
    : Base_PublicObject (new ModelPrs_SceneNodeFactoryParametersImpl (
          Base_ProgressStatus(), ModelPrs_SceneNodeFactoryParameters_Mask (113), false,
          ModelAlgo_BRepMesherParameters (ModelAlgo_BRepMesherParameters::Fine, true)))
{}

ModelPrs_SceneNodeFactoryParameters::ModelPrs_SceneNodeFactoryParameters (
    const Base_ProgressStatus& theStatus,
    const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
    bool theDecomposition,
    const ModelAlgo_BRepMesherParameters& theMesherParameters)
    : Base_PublicObject (new ModelPrs_SceneNodeFactoryParametersImpl (theStatus, theSelector, theDecomposition,
                                                                      theMesherParameters))
{}

// Supplies a fresh status for callers that have none; SetProgressStatus can replace it later.
ModelPrs_SceneNodeFactoryParameters::ModelPrs_SceneNodeFactoryParameters (
    const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
    bool theDecomposition,
    const ModelAlgo_BRepMesherParameters& theMesherParameters)
    : ModelPrs_SceneNodeFactoryParameters (Base_ProgressStatus(), theSelector, theDecomposition, theMesherParameters)
{}

ModelPrs_SceneNodeFactoryParameters::ModelPrs_SceneNodeFactoryParameters (
    ModelData_RepresentationMask theMask,
    bool theDecomposition,
    const ModelAlgo_BRepMesherParameters& theMesherParameters)
    : ModelPrs_SceneNodeFactoryParameters (Base_ProgressStatus(), ModelPrs_SceneNodeFactoryParameters_Mask (theMask),
                                           theDecomposition, theMesherParameters)
{}

ModelPrs_SceneNodeFactoryParameters::ModelPrs_SceneNodeFactoryParameters (
    const Base_ProgressStatus& theStatus,
    ModelData_RepresentationMask theMask,
    bool theDecomposition,
    const ModelAlgo_BRepMesherParameters& theMesherParameters)
    : ModelPrs_SceneNodeFactoryParameters (theStatus, ModelPrs_SceneNodeFactoryParameters_Mask (theMask),
                                           theDecomposition, theMesherParameters)
{}

// The cast holds because each constructor ends up installing this implementation type.
ModelPrs_SceneNodeFactoryParametersImpl* ModelPrs_SceneNodeFactoryParameters::ParametersImpl() const
{
    return static_cast<ModelPrs_SceneNodeFactoryParametersImpl*> (Impl());
}

bool ModelPrs_SceneNodeFactoryParameters::Decomposition() const
{
    return ParametersImpl()->myDecomposition;
}

void ModelPrs_SceneNodeFactoryParameters::SetDecomposition (bool theValue)
{
    ParametersImpl()->myDecomposition = theValue;
}

// The reference points into the shared object, so it shows later changes and must not be kept
// beyond the life of that object.
const Base_ProgressStatus& ModelPrs_SceneNodeFactoryParameters::ProgressStatus() const
{
    return ParametersImpl()->myStatus;
}

void ModelPrs_SceneNodeFactoryParameters::SetProgressStatus (const Base_ProgressStatus& theStatus)
{
    // The sequential part loop reads the status anew before each part, unlike the selector, which
    // it copies once at the start.
    ParametersImpl()->myStatus = theStatus;
}

const ModelAlgo_BRepMesherParameters& ModelPrs_SceneNodeFactoryParameters::MesherParameters() const
{
    return ParametersImpl()->myMesherParameters;
}

void ModelPrs_SceneNodeFactoryParameters::SetMesherParameters (const ModelAlgo_BRepMesherParameters& theParameters)
{
    ParametersImpl()->myMesherParameters = theParameters;
}

const std::shared_ptr<ModelData_RepresentationSelector>& ModelPrs_SceneNodeFactoryParameters::RepresentationMode() const
{
    return ParametersImpl()->mySelector;
}

// A null selector is accepted and stored; model conversion then yields the structural nodes
// without any presentation below them.
void ModelPrs_SceneNodeFactoryParameters::SetRepresentationMode (
    const std::shared_ptr<ModelData_RepresentationSelector>& theSelector)
{
    ParametersImpl()->mySelector = theSelector;
}

} // namespace velto
