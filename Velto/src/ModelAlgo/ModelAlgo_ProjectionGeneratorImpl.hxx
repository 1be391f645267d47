/*
 * Declares the state and steps of a projection: the parameters, the tool in use, and the model and
 * plane last given. The members are public, so the owner can set myParameters directly; they are
 * handed to a tool when LoadModel or the two-argument Perform creates it.
 */
#ifndef _ModelAlgo_ProjectionGeneratorImpl_HeaderFile
#define _ModelAlgo_ProjectionGeneratorImpl_HeaderFile

#include <ModelAlgo_ProjectionGeneratorParameters.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Plane.hxx>
#include <ModelData_ProjectedModel.hxx>

#include <memory>

namespace velto {
namespace internal {

// A forward declaration is enough, since shared_ptr can be declared for an incomplete type.
class ModelProjector_ProjectionGenerator;

//! The record behind ModelAlgo_ProjectionGenerator.
class VELTO_EXPORT ModelAlgo_ProjectionGeneratorImpl
{
public:
    enum ToolType
    {
        NoTool   = 0,
        BRep     = 1,
        BRepPoly = 2,
        Poly     = 3
    };

    ModelAlgo_ProjectionGeneratorImpl();

    void                     LoadModel (const ModelData_Model& theModel);
    ModelData_ProjectedModel Perform (const ModelData_Plane& thePlane);
    ModelData_ProjectedModel Perform (const ModelData_Model& theModel, const ModelData_Plane& thePlane);

    // Reads only the mode and the model; it neither creates nor replaces myTool.
    ToolType DefineTool (const ModelData_Model& theModel) const;

    static std::shared_ptr<ModelProjector_ProjectionGenerator> CreateTool (ToolType theType);

    static bool HasPolyRepresentation (const ModelData_Model& theModel);
    static bool HasBRepRepresentation (const ModelData_Model& theModel);

    ModelData_ProjectedModel EmptyProjectedModel() const;

    ModelAlgo_ProjectionGeneratorParameters            myParameters;
    // Null until a model with a usable representation has been given.
    std::shared_ptr<ModelProjector_ProjectionGenerator> myTool;
    ModelData_Model                                    myModel;
    ModelData_Plane                                    myPlane;
};

} // namespace internal
} // namespace velto

#endif
