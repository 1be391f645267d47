#ifndef _ParaModelXDEWG_SceneGraphConverterHelper_HeaderFile
#define _ParaModelXDEWG_SceneGraphConverterHelper_HeaderFile

#include <ParaBase_Entity.hxx>

namespace velto {
namespace internal {

class ASSEMBLY;
class INSTANCE;

//! Assemblies made by the writer and the links of instances.
class VELTO_EXPORT ParaModelXDEWG_SceneGraphConverterHelper
{
public:
    //! An empty assembly: resolution 1000 and 1e-8, state 1, type 1.
    static opencascade::handle<ASSEMBLY> CreateAssembly();

    //! A new instance without transform in theAssembly, placing theNode
    //! (an assembly or a body; others are not placed).
    static void AppendToAssembly (const opencascade::handle<ASSEMBLY>& theAssembly, const opencascade::handle<ParaBase_Entity>& theNode);

    //! theInstance places theNode (an assembly or a body): it joins the end
    //! of the node's chain of placing instances.
    static void LinkInstanceToPart (const opencascade::handle<ParaBase_Entity>& theNode, const opencascade::handle<INSTANCE>& theInstance);

    //! theInstance joins the end of theAssembly's chain of instances.
    static void LinkInstanceToAssembly (const opencascade::handle<ASSEMBLY>& theAssembly, const opencascade::handle<INSTANCE>& theInstance);
};

} // namespace internal
} // namespace velto

#endif
