#ifndef _ModelData_SceneGraphSplitter_HeaderFile
#define _ModelData_SceneGraphSplitter_HeaderFile

#include <Base_Macro.hxx>

namespace velto {

class ModelData_Assembly;
class ModelData_Part;

namespace internal {

//! The policy of writers that split a model into several files: whether an
//! element goes into a file of its own.
class VELTO_EXPORT ModelData_SceneGraphSplitter
{
public:
    virtual ~ModelData_SceneGraphSplitter();
    virtual bool ToPartition (const ModelData_Part& thePart) const = 0;
    virtual bool ToPartition (const ModelData_Assembly& theAssembly) const = 0;
};

} // namespace internal
} // namespace velto

#endif
