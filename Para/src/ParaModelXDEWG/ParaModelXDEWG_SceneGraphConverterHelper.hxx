#ifndef _ParaModelXDEWG_SceneGraphConverterHelper_HeaderFile
#define _ParaModelXDEWG_SceneGraphConverterHelper_HeaderFile

#include <ParaBase_Entity.hxx>

#include <unordered_map>

namespace velto {
namespace internal {

class ASSEMBLY;
class INSTANCE;

//! Assemblies made by the writer and the links of instances.
class VELTO_EXPORT ParaModelXDEWG_SceneGraphConverterHelper
{
public:
    //! The last instance of each chain an owner of it has appended to, by
    //! the chain's head: the next one joins there instead of at the end of a
    //! walk from the head, which made the chains of a part placed thousands
    //! of times, or of an assembly of thousands of instances, cost the
    //! square of their length (5,000 placements: minutes). The chains'
    //! nodes must outlive it; a chain changed otherwise is walked from the
    //! instance known.
    typedef std::unordered_map<const ParaBase_EntityRef*, INSTANCE*> ChainEnds;

    //! An empty assembly: resolution 1000 and 1e-8, state 1, type 1.
    static opencascade::handle<ASSEMBLY> CreateAssembly();

    //! A new instance without transform in theAssembly, placing theNode
    //! (an assembly or a body; others are not placed).
    static void AppendToAssembly (const opencascade::handle<ASSEMBLY>&        theAssembly,
                                  const opencascade::handle<ParaBase_Entity>& theNode,
                                  ChainEnds*                                  theEnds = nullptr);

    //! theInstance places theNode (an assembly or a body): it joins the end
    //! of the node's chain of placing instances.
    static void LinkInstanceToPart (const opencascade::handle<ParaBase_Entity>& theNode,
                                    const opencascade::handle<INSTANCE>&        theInstance,
                                    ChainEnds*                                  theEnds = nullptr);

    //! theInstance joins the end of theAssembly's chain of instances.
    static void LinkInstanceToAssembly (const opencascade::handle<ASSEMBLY>& theAssembly,
                                        const opencascade::handle<INSTANCE>& theInstance,
                                        ChainEnds*                           theEnds = nullptr);
};

} // namespace internal
} // namespace velto

#endif
