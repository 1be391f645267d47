#ifndef _ModelProjector_ProjectionGenerator_HeaderFile
#define _ModelProjector_ProjectionGenerator_HeaderFile

#include <ModelAlgo_ProjectionGeneratorParameters.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Plane.hxx>
#include <ModelData_ProjectedModel.hxx>

namespace velto {
namespace internal {

//! A projection engine: loads a model once (everything that does not depend
//! on the view direction), then projects it onto any number of planes.
class VELTO_EXPORT ModelProjector_ProjectionGenerator
{
public:
    virtual ~ModelProjector_ProjectionGenerator();

    virtual void LoadModel (const ModelData_Model& theModel) = 0;

    //! LoadModel, then Perform (thePlane).
    virtual void Perform (const ModelData_Model& theModel, const ModelData_Plane& thePlane) = 0;

    //! Stores the plane; when loaded, projects onto it, replacing the curves
    //! of the previous projection.
    virtual void Perform (const ModelData_Plane& thePlane) = 0;

    //! A new result from the last projection, on the stored plane.
    virtual ModelData_ProjectedModel GenerateProjectedModel() = 0;

    const ModelAlgo_ProjectionGeneratorParameters& Parameters() const { return myParameters; }

    //! Shares the caller's record.
    void SetParameters (const ModelAlgo_ProjectionGeneratorParameters& theParameters) { myParameters = theParameters; }

    bool IsLoaded() const { return myIsLoaded; }

protected:
    ModelAlgo_ProjectionGeneratorParameters myParameters;
    bool                                    myIsLoaded = false;
};

} // namespace internal
} // namespace velto

#endif
