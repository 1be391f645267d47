/*
 * Tells the generic sibling walk how to move through XT chains and which nodes to pass over. The
 * two providers follow the next link of sibling entities and the forward link of halfedges, and
 * PasteSiblings joins the first of them with a skip rule to add a whole chain to a target shape.
 */
#include <GTopo_TopoEntityDriverHelper.hxx>

#include <ParaSchema_HALFEDGE.hxx>
#include <ParaSchema_REGION.hxx>
#include <ParaSchema_SiblingEntity.hxx>

namespace velto {
namespace internal {

const ParaBase_Entity* GTopo_TopoEntityDriverHelper::NextTopoEntityProvider::Next (const opencascade::handle<Standard_Transient>& theNode)
{
    // A node that is no SiblingEntity gives null, the same answer as the end of a chain.
    const SiblingEntity* aNode = dynamic_cast<const SiblingEntity*> (theNode.get());
    return aNode ? aNode->next.get() : nullptr;
}

opencascade::handle<Standard_Transient> GTopo_TopoEntityDriverHelper::NextTopoEntityProvider::operator() (
    const opencascade::handle<Standard_Transient>& theNode) const
{
    return opencascade::handle<Standard_Transient> (const_cast<ParaBase_Entity*> (Next (theNode)));
}

const ParaBase_Entity* GTopo_TopoEntityDriverHelper::NextHalfEdgeProvider::Next (const opencascade::handle<Standard_Transient>& theNode)
{
    // In a closed ring the forward link leads back to the first fin and not to null, so the code
    // that walks it has to notice the return.
    const HALFEDGE* aNode = dynamic_cast<const HALFEDGE*> (theNode.get());
    return aNode ? aNode->forward.get() : nullptr;
}

opencascade::handle<Standard_Transient> GTopo_TopoEntityDriverHelper::NextHalfEdgeProvider::operator() (
    const opencascade::handle<Standard_Transient>& theNode) const
{
    return opencascade::handle<Standard_Transient> (const_cast<ParaBase_Entity*> (Next (theNode)));
}

bool GTopo_TopoEntityDriverHelper::SkipVoidInSolid::operator() (const opencascade::handle<Standard_Transient>& theNode) const
{
    // A region of type 'V' is skipped when myIsSolid is set; with it unset, or for a node that is
    // not a REGION, nothing is skipped.
    const REGION* aRegion = dynamic_cast<const REGION*> (theNode.get());
    return myIsSolid && aRegion && aRegion->type == 'V';
}

bool GTopo_TopoEntityDriverHelper::PasteSiblings (const ParaBase_Entity*                         theFirst,
                                                  TopoDS_Shape&                                  theTarget,
                                                  Base_GeneratorV2*                              theGenerator,
                                                  const Base_GeneratorHelper::SkipEntityFunctor& theSkip)
{
    // Callers may pass an empty link directly: it adds nothing and gives false, and theTarget is
    // unchanged.
    if (!theFirst) {
        return false;
    }
    const NextTopoEntityProvider aNext;
    return Base_GeneratorHelper::PasteAndAddSiblings (aNext, theSkip,
                                                      opencascade::handle<Standard_Transient> (const_cast<ParaBase_Entity*> (theFirst)),
                                                      theTarget, theGenerator);
}

} // namespace internal
} // namespace velto
