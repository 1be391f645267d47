/*
 * Runs a list of simplification tools over a model as a chain, each tool working on the result of
 * the one before, so the order of the AddTool calls can change the outcome.
 */
#include <ModelAlgo_ModelSimplifier.hxx>

#include <Base_Allocator.hxx>
#include <Base_Logger.hxx>

#include <vector>

namespace velto {

namespace internal {

class ModelAlgo_ModelSimplifierImpl
{
public:
    // AddTool keeps nulls out, which lets Perform call the tools unchecked; a tool added twice
    // runs twice.
    std::vector<std::shared_ptr<ModelAlgo_ModelSimplifierTool> > myTools;
};

} // namespace internal

ModelAlgo_ModelSimplifier::ModelAlgo_ModelSimplifier()
    : myImpl (std::allocate_shared<internal::ModelAlgo_ModelSimplifierImpl> (Base_Allocator<internal::ModelAlgo_ModelSimplifierImpl>()))
{
}

ModelAlgo_ModelSimplifier& ModelAlgo_ModelSimplifier::AddTool (const std::shared_ptr<ModelAlgo_ModelSimplifierTool>& theTool)
{
    if (!theTool) {
        // Running it would dereference nothing.
        VELTO_LOG_WARNING ("Model simplifier: a null tool is ignored");
        return *this;
    }
    myImpl->myTools.push_back (theTool);
    return *this;
}

ModelData_Model ModelAlgo_ModelSimplifier::Perform (const ModelData_Model& theModel) const
{
    // Without tools the given model is the result.
    ModelData_Model aCurrent = theModel;
    for (const std::shared_ptr<ModelAlgo_ModelSimplifierTool>& aTool : myImpl->myTools) {
        aCurrent = aTool->Perform (aCurrent);
    }
    return aCurrent;
}

} // namespace velto
