/*
 * Forwards loading, projection and parameter access to one implementation object held by a shared
 * pointer, so copies of a generator share the same parameters and loaded model.
 */
#include <ModelAlgo_ProjectionGenerator.hxx>
#include <ModelAlgo_ProjectionGeneratorImpl.hxx>

namespace velto {

ModelAlgo_ProjectionGenerator::ModelAlgo_ProjectionGenerator()
    : myImpl (std::make_shared<internal::ModelAlgo_ProjectionGeneratorImpl>())
{
    ModelAlgo_ProjectionGeneratorParameters aParameters;
    // Both options are switched off explicitly for a caller who sets no parameters; SetParameters
    // later replaces the whole record, these two values included.
    aParameters.SetProcessImplicitIntersections (false);
    aParameters.SetDiscardSmoothEdges (false);
    myImpl->myParameters = aParameters;
}

void ModelAlgo_ProjectionGenerator::SetParameters (const ModelAlgo_ProjectionGeneratorParameters& theParameters)
{
    myImpl->myParameters = theParameters;
}

const ModelAlgo_ProjectionGeneratorParameters& ModelAlgo_ProjectionGenerator::Parameters() const
{
    return myImpl->myParameters;
}

void ModelAlgo_ProjectionGenerator::LoadModel (const ModelData_Model& theModel)
{
    myImpl->LoadModel (theModel);
}

ModelData_ProjectedModel ModelAlgo_ProjectionGenerator::Perform (const ModelData_Plane& thePlane)
{
    return myImpl->Perform (thePlane);
}

} // namespace velto
