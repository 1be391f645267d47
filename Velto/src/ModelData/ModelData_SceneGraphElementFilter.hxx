#ifndef _ModelData_SceneGraphElementFilter_HeaderFile
#define _ModelData_SceneGraphElementFilter_HeaderFile

#include <Base_Macro.hxx>

namespace velto {

class ModelData_Assembly;
class ModelData_Instance;
class ModelData_Part;

namespace internal {

//! Accepts or rejects elements during a traversal (true: take it).
class VELTO_EXPORT ModelData_SceneGraphElementFilter
{
public:
    virtual ~ModelData_SceneGraphElementFilter();
    virtual bool operator() (const ModelData_Part& thePart) const = 0;
    virtual bool operator() (const ModelData_Assembly& theAssembly) const = 0;
    virtual bool operator() (const ModelData_Instance& theInstance) const = 0;
};

} // namespace internal
} // namespace velto

#endif
