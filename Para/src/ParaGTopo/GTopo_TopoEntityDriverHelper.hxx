#ifndef _GTopo_TopoEntityDriverHelper_HeaderFile
#define _GTopo_TopoEntityDriverHelper_HeaderFile

#include <Base_GeneratorHelper.hxx>

namespace velto {
namespace internal {

class ParaBase_Entity;

//! The walks of XT sibling chains and halfedge rings through the generator.
class VELTO_EXPORT GTopo_TopoEntityDriverHelper
{
public:
    //! The node after a sibling along "next"; null at the end or for a node
    //! without a sibling chain.
    class VELTO_EXPORT NextTopoEntityProvider : public Base_GeneratorHelper::NextEntityProvider
    {
    public:
        static const ParaBase_Entity* Next (const opencascade::handle<Standard_Transient>& theNode);
        opencascade::handle<Standard_Transient> operator() (const opencascade::handle<Standard_Transient>& theNode) const override;
    };

    //! The halfedge after a HALFEDGE along "forward"; null at the end.
    class VELTO_EXPORT NextHalfEdgeProvider : public Base_GeneratorHelper::NextEntityProvider
    {
    public:
        static const ParaBase_Entity* Next (const opencascade::handle<Standard_Transient>& theNode);
        opencascade::handle<Standard_Transient> operator() (const opencascade::handle<Standard_Transient>& theNode) const override;
    };

    //! Leaves out void regions of a solid body.
    class VELTO_EXPORT SkipVoidInSolid : public Base_GeneratorHelper::SkipEntityFunctor
    {
    public:
        explicit SkipVoidInSolid (bool theIsSolid) : myIsSolid (theIsSolid) {}
        bool operator() (const opencascade::handle<Standard_Transient>& theNode) const override;

    private:
        bool myIsSolid;
    };

    //! Pastes the chain from theFirst along "next" into theTarget; true when
    //! a shape was added.
    static bool PasteSiblings (const ParaBase_Entity*                    theFirst,
                               TopoDS_Shape&                             theTarget,
                               Base_GeneratorV2*                         theGenerator,
                               const Base_GeneratorHelper::SkipEntityFunctor& theSkip = Base_GeneratorHelper::VoidSkipEntityFunctor());
};

} // namespace internal
} // namespace velto

#endif
