#ifndef _ParaWGTopo_OwnerSetter_HeaderFile
#define _ParaWGTopo_OwnerSetter_HeaderFile

#include <ParaBase_CombinedEntityVisitor.hxx>
#include <ParaSchema_BODY.hxx>

namespace velto {
namespace internal {

//! Gives every edge and vertex it reaches the body as owner.
class VELTO_EXPORT ParaWGTopo_OwnerSetter : public ParaBase_CombinedEntityVisitor
{
public:
    explicit ParaWGTopo_OwnerSetter (const opencascade::handle<BODY>& theOwner) : myOwner (theOwner) {}

    using ParaBase_CombinedEntityVisitor::VisitEnter;

    bool VisitEnter (const EDGE& theNode) override;
    bool VisitEnter (const VERTEX& theNode) override;

private:
    opencascade::handle<BODY> myOwner;
};

} // namespace internal
} // namespace velto

#endif
