#ifndef _ParaWGTopo_ProductStructureProcessor_HeaderFile
#define _ParaWGTopo_ProductStructureProcessor_HeaderFile

#include <ParaBase_CombinedEntityVisitor.hxx>

namespace velto {
namespace internal {

//! Walks the product structure (assemblies, instances, bodies, the root
//! list) and finishes each assembly and body: node identifiers (optional),
//! then the attribute chains.
class VELTO_EXPORT ParaWGTopo_ProductStructureProcessor : public ParaBase_CombinedEntityVisitor
{
public:
    explicit ParaWGTopo_ProductStructureProcessor (bool theAssignIds) : myAssignIds (theAssignIds) {}

    using ParaBase_CombinedEntityVisitor::DoVisit;
    using ParaBase_CombinedEntityVisitor::VisitEnter;

    bool VisitEnter (const ASSEMBLY& theNode) override;
    bool VisitEnter (const BODY& theNode) override;
    bool VisitEnter (const INSTANCE& theNode) override;
    bool VisitEnter (const POINTER_LIS_BLOCK& theNode) override;
    bool DoVisit (const ParaBase_Entity& theNode) override;

private:
    bool myAssignIds;
};

} // namespace internal
} // namespace velto

#endif
