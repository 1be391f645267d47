/*
 * Chooses a projection tool by the representations a model holds and the mode set, then hands
 * loading and projecting over to it. DefineTool searches the scene graph with a visitor,
 * CreateTool builds the matching generator, and the result is read back with
 * GenerateProjectedModel. A model can be loaded first and projected onto several planes, or passed
 * together with a plane in one call. When there is nothing to project, the answer is a projected
 * model without curves, not an error.
 */
#include <ModelAlgo_ProjectionGeneratorImpl.hxx>

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_ProjectedModelImpl.hxx>
#include <ModelProjector_BRepPolyProjectionGenerator.hxx>
#include <ModelProjector_BRepProjectionGenerator.hxx>
#include <ModelProjector_PolyProjectionGenerator.hxx>

#include <Geom_Plane.hxx>

namespace velto {
namespace internal {

namespace {

//! Stops descending once a part with the wanted representation was found.
class ModelAlgo_RepFinder : public ModelData_Model::VoidElementVisitor
{
public:
    explicit ModelAlgo_RepFinder (bool thePoly) : myPoly (thePoly) {}

    void operator() (const ModelData_Part& thePart) override
    {
        // Without this guard a later part lacking the representation would turn a true answer back
        // to false.
        if (myFound) {
            return;
        }
        myFound = myPoly ? !thePart.PolyRepresentation (ModelData_RM_Any).IsNull() : !thePart.BRepRepresentation().IsNull();
    }

    // Refusing to enter skips whole subtrees after a hit; parts still delivered to the visitor are
    // stopped by the guard above.
    bool VisitEnter (const ModelData_Assembly&) override { return !myFound; }
    bool VisitEnter (const ModelData_Instance&) override { return !myFound; }

    bool myPoly;
    bool myFound = false;
};

} // namespace

// The plane starts from a null Geom_Plane handle and is replaced by the Perform that takes a
// model.
ModelAlgo_ProjectionGeneratorImpl::ModelAlgo_ProjectionGeneratorImpl() : myPlane (opencascade::handle<Geom_Plane>())
{
}

bool ModelAlgo_ProjectionGeneratorImpl::HasPolyRepresentation (const ModelData_Model& theModel)
{
    ModelAlgo_RepFinder aFinder (true);
    theModel.Accept (aFinder);
    return aFinder.myFound;
}

bool ModelAlgo_ProjectionGeneratorImpl::HasBRepRepresentation (const ModelData_Model& theModel)
{
    ModelAlgo_RepFinder aFinder (false);
    theModel.Accept (aFinder);
    return aFinder.myFound;
}

// The preferred kind wins if at least one part has it, and the other kind is the fallback. With
// PreferPoly, a model with one meshed part and nine B-rep parts gives Poly for the whole model.
// BRepPoly is not chosen here.
ModelAlgo_ProjectionGeneratorImpl::ToolType ModelAlgo_ProjectionGeneratorImpl::DefineTool (const ModelData_Model& theModel) const
{
    if (myParameters.Mode() == ModelAlgo_ProjectionGeneratorParameters::PreferPoly) {
        if (HasPolyRepresentation (theModel)) {
            return Poly;
        }
        return HasBRepRepresentation (theModel) ? BRep : NoTool;
    }
    if (HasBRepRepresentation (theModel)) {
        return BRep;
    }
    return HasPolyRepresentation (theModel) ? Poly : NoTool;
}

std::shared_ptr<ModelProjector_ProjectionGenerator> ModelAlgo_ProjectionGeneratorImpl::CreateTool (ToolType theType)
{
    switch (theType) {
        case BRep: return std::make_shared<ModelProjector_BRepProjectionGenerator>();
        case BRepPoly: return std::make_shared<ModelProjector_BRepPolyProjectionGenerator>();
        case Poly: return std::make_shared<ModelProjector_PolyProjectionGenerator>();
        // NoTool ends up here and gives a null pointer, so callers test the type before they use
        // the tool.
        default: return std::shared_ptr<ModelProjector_ProjectionGenerator>();
    }
}

void ModelAlgo_ProjectionGeneratorImpl::LoadModel (const ModelData_Model& theModel)
{
    const ToolType aType = DefineTool (theModel);
    if (aType == NoTool) {
        return;
    }
    myModel = theModel;
    myTool  = CreateTool (aType);
    // The parameters go in before the model, so that they are in place when loading starts.
    myTool->SetParameters (myParameters);
    myTool->LoadModel (theModel);
}

ModelData_ProjectedModel ModelAlgo_ProjectionGeneratorImpl::Perform (const ModelData_Plane& thePlane)
{
    // Needs an earlier successful load; without a tool, or with one that is not loaded, the result
    // is empty.
    if (myTool && myTool->IsLoaded()) {
        myTool->Perform (thePlane);
        return myTool->GenerateProjectedModel();
    }
    return EmptyProjectedModel();
}

ModelData_ProjectedModel ModelAlgo_ProjectionGeneratorImpl::Perform (const ModelData_Model& theModel, const ModelData_Plane& thePlane)
{
    myModel = theModel;
    // Stored before the tool is chosen, because EmptyProjectedModel takes its plane from this
    // field.
    myPlane = thePlane;
    const ToolType aType = DefineTool (theModel);
    if (aType == NoTool) {
        return EmptyProjectedModel();
    }
    myTool = CreateTool (aType);
    myTool->SetParameters (myParameters);
    myTool->Perform (theModel, thePlane);
    return myTool->GenerateProjectedModel();
}

ModelData_ProjectedModel ModelAlgo_ProjectionGeneratorImpl::EmptyProjectedModel() const
{
    return ModelData_ProjectedModel (std::make_shared<ModelData_ProjectedModelImpl> (ModelData_Curve2dVector(), myPlane));
}

} // namespace internal
} // namespace velto
