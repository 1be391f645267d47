/*
 * Forwards every setter and getter to one heap record held by shared pointer. Copying the object
 * copies only the pointer, so a value set through one copy is read through the others.
 */
#include <ModelAlgo_ProjectionGeneratorParameters.hxx>
#include <ModelAlgo_ProjectionGeneratorParametersImpl.hxx>

namespace velto {

// Each default-constructed object gets a record of its own; sharing begins with a copy or an
// assignment.
ModelAlgo_ProjectionGeneratorParameters::ModelAlgo_ProjectionGeneratorParameters()
    : myImpl (std::make_shared<internal::ModelAlgo_ProjectionGeneratorParametersImpl>())
{
}

void ModelAlgo_ProjectionGeneratorParameters::SetProcessImplicitIntersections (bool theValue) { myImpl->myProcessImplicitIntersections = theValue; }
bool ModelAlgo_ProjectionGeneratorParameters::ProcessImplicitIntersections() const { return myImpl->myProcessImplicitIntersections; }

void ModelAlgo_ProjectionGeneratorParameters::SetDiscardSmoothEdges (bool theValue) { myImpl->myDiscardSmoothEdges = theValue; }
bool ModelAlgo_ProjectionGeneratorParameters::DiscardSmoothEdges() const { return myImpl->myDiscardSmoothEdges; }

// The projection front reads the mode while choosing a tool, so a change takes effect at the next
// LoadModel or Perform with a model, not on a tool already created.
void ModelAlgo_ProjectionGeneratorParameters::SetMode (ModeType theValue) { myImpl->myMode = theValue; }
ModelAlgo_ProjectionGeneratorParameters::ModeType ModelAlgo_ProjectionGeneratorParameters::Mode() const { return myImpl->myMode; }

void ModelAlgo_ProjectionGeneratorParameters::SetAllowConcurrency (bool theValue) { myImpl->myAllowConcurrency = theValue; }
bool ModelAlgo_ProjectionGeneratorParameters::AllowConcurrency() const { return myImpl->myAllowConcurrency; }

void   ModelAlgo_ProjectionGeneratorParameters::SetSmoothEdgeAngle (double theValue) { myImpl->mySmoothEdgeAngle = theValue; }
double ModelAlgo_ProjectionGeneratorParameters::SmoothEdgeAngle() const { return myImpl->mySmoothEdgeAngle; }

} // namespace velto
