#ifndef _ParaWGTopo_BodyConnector_HeaderFile
#define _ParaWGTopo_BodyConnector_HeaderFile

#include <ParaBase_CombinedEntityVisitor.hxx>

#include <Standard_Handle.hxx>

namespace velto {
namespace internal {

class BODY;

//! Completes a body after its topology is linked: every curve, surface,
//! point, vertex and (optionally) edge without an owner gets the body, and
//! the body's chains of them are built in walk order (optionally only their
//! heads).
class VELTO_EXPORT ParaWGTopo_BodyConnector : public ParaBase_CombinedEntityVisitor
{
public:
    ParaWGTopo_BodyConnector (bool theConnectEdges, bool theBuildChains);

    using ParaBase_CombinedEntityVisitor::DoVisit;
    using ParaBase_CombinedEntityVisitor::VisitEnter;
    using ParaBase_CombinedEntityVisitor::operator();

    bool VisitEnter (const BODY& theNode) override;
    bool VisitEnter (const EDGE& theNode) override;
    bool VisitEnter (const VERTEX& theNode) override;
    bool VisitEnter (const SP_CURVE& theNode) override;
    void operator() (const POINT& theNode) override;
    bool DoVisit (const Curve& theNode) override;
    bool DoVisit (const Surface& theNode) override;

private:
    //! One chain of the body: started once its head is known.
    struct Chain
    {
        bool                                 IsStarted = false;
        opencascade::handle<ParaBase_Entity> Last;
    };

    enum ChainKind
    {
        Chain_Curve,
        Chain_Surface,
        Chain_Point,
        Chain_Vertex,
        Chain_Edge,
        Chain_NbKinds
    };

    void Add (ParaBase_Entity& theNode, ChainKind theKind);

    BODY* myBody;
    Chain myChains[Chain_NbKinds];
    bool  myConnectEdges;
    bool  myBuildChains;
};

} // namespace internal
} // namespace velto

#endif
