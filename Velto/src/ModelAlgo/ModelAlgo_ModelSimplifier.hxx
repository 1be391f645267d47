#ifndef _ModelAlgo_ModelSimplifier_HeaderFile
#define _ModelAlgo_ModelSimplifier_HeaderFile

#include <Base_Macro.hxx>
#include <ModelAlgo_ModelSimplifierTool.hxx>

#include <memory>

namespace velto {

namespace internal {
class ModelAlgo_ModelSimplifierImpl;
}

//! Runs a chain of simplification tools over a model: each tool works on
//! what the previous one returned.
class VELTO_EXPORT ModelAlgo_ModelSimplifier
{
public:
    ModelAlgo_ModelSimplifier();

    //! Appends a tool (a tool added twice runs twice); a null tool is
    //! ignored with a warning.
    ModelAlgo_ModelSimplifier& AddTool (const std::shared_ptr<ModelAlgo_ModelSimplifierTool>& theTool);

    //! The model after every tool, in the order they were added; the given
    //! model itself when there is no tool.
    ModelData_Model Perform (const ModelData_Model& theModel) const;

private:
    std::shared_ptr<internal::ModelAlgo_ModelSimplifierImpl> myImpl;
};

} // namespace velto

#endif
