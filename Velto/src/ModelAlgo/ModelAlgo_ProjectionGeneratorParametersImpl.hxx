/*
 * Holds the option values and their defaults as plain data, without checks, for the parameter
 * objects that share it.
 */
#ifndef _ModelAlgo_ProjectionGeneratorParametersImpl_HeaderFile
#define _ModelAlgo_ProjectionGeneratorParametersImpl_HeaderFile

#include <ModelAlgo_ProjectionGeneratorParameters.hxx>

namespace velto {
namespace internal {

//! The record behind ModelAlgo_ProjectionGeneratorParameters.
class ModelAlgo_ProjectionGeneratorParametersImpl
{
public:
    bool                                              myProcessImplicitIntersections = false;
    bool                                              myDiscardSmoothEdges           = false;
    // With this default a part's mesh is used before its B-rep, and the B-rep serves only when no
    // part has a mesh.
    ModelAlgo_ProjectionGeneratorParameters::ModeType myMode = ModelAlgo_ProjectionGeneratorParameters::PreferPoly;
    bool                                              myAllowConcurrency = true;
    double                                            mySmoothEdgeAngle  = 0.5;
};

} // namespace internal
} // namespace velto

#endif
