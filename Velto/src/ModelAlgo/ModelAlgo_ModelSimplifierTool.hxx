#ifndef _ModelAlgo_ModelSimplifierTool_HeaderFile
#define _ModelAlgo_ModelSimplifierTool_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Model.hxx>

namespace velto {

//! One step of a model simplification: takes a model and returns a model.
//! Kit clients may derive their own tools.
class VELTO_EXPORT ModelAlgo_ModelSimplifierTool
{
public:
    virtual ~ModelAlgo_ModelSimplifierTool();
    virtual ModelData_Model Perform (const ModelData_Model& theModel) const = 0;
};

} // namespace velto

#endif
