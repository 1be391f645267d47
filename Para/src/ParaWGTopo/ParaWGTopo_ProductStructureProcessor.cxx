/*
 * Finishes each assembly and body as the walk enters it, then returns true so that the walk goes
 * on to the parts below. Instances and pointer blocks are only passed through, and other nodes end
 * the descent.
 */
#include <ParaWGTopo_ProductStructureProcessor.hxx>

#include <ParaBase_AttributeHelper.hxx>
#include <ParaSchema_ASSEMBLY.hxx>
#include <ParaSchema_BODY.hxx>
#include <ParaWGTopo_ShapeDriverHelper.hxx>

namespace velto {
namespace internal {

namespace ParaWGTopo_ProductStructureProcessorLocal {

template <typename T>
void Finish (const T& theNode, bool theAssignIds)
{
    // The handle shares ownership of the visited node, which must therefore live on the heap.
    const opencascade::handle<ParaBase_Entity> aNode (const_cast<T*> (&theNode));
    if (theAssignIds) {
        // Each part stores the last number of its own walk, not one total for the whole structure.
        const_cast<T&> (theNode).highest_node_id = ParaWGTopo_ShapeDriverHelper::AssignNodeIds (aNode);
    }
    ParaBase_AttributeHelper::ConnectAttributes (aNode);
}

} // namespace ParaWGTopo_ProductStructureProcessorLocal

bool ParaWGTopo_ProductStructureProcessor::VisitEnter (const ASSEMBLY& theNode)
{
    ParaWGTopo_ProductStructureProcessorLocal::Finish (theNode, myAssignIds);
    return true;
}

bool ParaWGTopo_ProductStructureProcessor::VisitEnter (const BODY& theNode)
{
    ParaWGTopo_ProductStructureProcessorLocal::Finish (theNode, myAssignIds);
    return true;
}

bool ParaWGTopo_ProductStructureProcessor::VisitEnter (const INSTANCE&)
{
    return true;
}

bool ParaWGTopo_ProductStructureProcessor::VisitEnter (const POINTER_LIS_BLOCK&)
{
    return true;
}

bool ParaWGTopo_ProductStructureProcessor::DoVisit (const ParaBase_Entity&)
{
    return false;
}

} // namespace internal
} // namespace velto
