#ifndef _ParaModelXDEWG_SceneGraphConverter_HeaderFile
#define _ParaModelXDEWG_SceneGraphConverter_HeaderFile

#include <ModelData_BaseObject.hxx>
#include <ModelData_Part.hxx>
#include <ParaBase_Entity.hxx>
#include <ParaModelXDEWG_SceneGraphConverterHelper.hxx>

#include <Standard_Transient.hxx>

#include <tbb/concurrent_unordered_map.h>

#include <deque>
#include <unordered_map>
#include <vector>

namespace velto {
class ModelData_Assembly;
class ModelData_Instance;
class ModelData_SceneGraphElement;

namespace internal {

class ASSEMBLY;
class BODY;
class INSTANCE;
class ParaWGTopo_SharedGeneratorContext;

//! The product structure of a model as XT nodes, once the parts' bodies are
//! converted: assemblies, instances with transforms, the bodies they place,
//! names and colours; collects the nodes at the top (the roots).
class VELTO_EXPORT ParaModelXDEWG_SceneGraphConverter
{
public:
    //! Part to its converted node: a BODY, an array of BODY nodes or null.
    typedef tbb::concurrent_unordered_map<ModelData_Part, opencascade::handle<Standard_Transient>, ModelData_BaseObjectHash> ResultMap;
    typedef std::vector<opencascade::handle<ParaBase_Entity>> RootList;

    ParaModelXDEWG_SceneGraphConverter (const ResultMap& theResults, const ParaWGTopo_SharedGeneratorContext& theShared);

    //! The node of an element, made once per element by the visitor.
    opencascade::handle<Standard_Transient> Map (const ModelData_Assembly& theAssembly);
    opencascade::handle<Standard_Transient> Map (const ModelData_Instance& theInstance);
    opencascade::handle<Standard_Transient> Map (const ModelData_Part& thePart);

    //! The part's converted node, null when it has none.
    opencascade::handle<Standard_Transient> Result (const ModelData_Part& thePart) const;

    void VisitEnter (const ModelData_Assembly& theAssembly, const opencascade::handle<Standard_Transient>& theNode, bool theIsFirst);
    void VisitEnter (const ModelData_Instance& theInstance, const opencascade::handle<Standard_Transient>& theNode, bool theIsFirst);
    void VisitLeave (const ModelData_Assembly& theAssembly, const opencascade::handle<Standard_Transient>& theNode);
    void VisitLeave (const ModelData_Instance& theInstance, const opencascade::handle<Standard_Transient>& theNode);
    void operator() (const ModelData_Part& thePart, const opencascade::handle<Standard_Transient>& theNode, bool theIsFirst);

    bool IsAtRoot() const { return myKinds.empty(); }

    //! The roots in the order they were connected.
    const RootList& Roots() const { return myRoots; }

private:
    void ConnectToModel (const opencascade::handle<ParaBase_Entity>& theNode);
    void ConnectToModel (const opencascade::handle<INSTANCE>& theInstance);
    void AddNameAttribute (const ModelData_BaseObject& theElement, const opencascade::handle<ParaBase_Entity>& theNode) const;
    void AddColorAttributes (const ModelData_SceneGraphElement& theElement, const opencascade::handle<ParaBase_Entity>& theNode) const;

    std::deque<ASSEMBLY*>                    myAssemblies;
    std::deque<INSTANCE*>                    myInstances;
    std::deque<bool>                         myKinds; //!< true: an assembly, false: an instance
    const ResultMap&                         myResults;
    const ParaWGTopo_SharedGeneratorContext& myShared;
    RootList                                 myRoots;
    //! The ends of the chains of instances made so far.
    ParaModelXDEWG_SceneGraphConverterHelper::ChainEnds myEnds;
    //! The assembly made of the bodies of each part of several, by the
    //! part's array of bodies.
    std::unordered_map<const Standard_Transient*, opencascade::handle<ASSEMBLY>> myPartAssemblies;
};

} // namespace internal
} // namespace velto

#endif
