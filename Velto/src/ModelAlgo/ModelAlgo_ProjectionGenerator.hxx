#ifndef _ModelAlgo_ProjectionGenerator_HeaderFile
#define _ModelAlgo_ProjectionGenerator_HeaderFile

#include <ModelAlgo_ProjectionGeneratorParameters.hxx>
#include <ModelData_ProjectedModel.hxx>

#include <memory>

namespace velto {

class ModelData_Model;
class ModelData_Plane;

namespace internal {
class ModelAlgo_ProjectionGeneratorImpl;
}

//! Projects a model onto planes with hidden lines removed. The generator is
//! chosen from the model's representations and the parameters' mode (exact
//! on B-rep, or on meshes); one load serves many planes. A model with
//! nothing to project gives an empty result.
class VELTO_EXPORT ModelAlgo_ProjectionGenerator
{
public:
    ModelAlgo_ProjectionGenerator();

    //! Shares the caller's record. A generator already loaded keeps the
    //! record it had at its load until the next load.
    void SetParameters (const ModelAlgo_ProjectionGeneratorParameters& theParameters);
    const ModelAlgo_ProjectionGeneratorParameters& Parameters() const;

    //! A model without a B-rep or polygonal part changes nothing.
    void LoadModel (const ModelData_Model& theModel);

    ModelData_ProjectedModel Perform (const ModelData_Plane& thePlane);

private:
    std::shared_ptr<internal::ModelAlgo_ProjectionGeneratorImpl> myImpl;
};

} // namespace velto

#endif
