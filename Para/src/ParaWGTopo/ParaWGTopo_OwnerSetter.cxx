/*
 * Writes the body given at construction into the owner of each edge and vertex entered, and
 * returns true to let the walk continue.
 */
#include <ParaWGTopo_OwnerSetter.hxx>

#include <ParaSchema_EDGE.hxx>
#include <ParaSchema_VERTEX.hxx>

namespace velto {
namespace internal {

bool ParaWGTopo_OwnerSetter::VisitEnter (const EDGE& theNode)
{
    const_cast<EDGE&> (theNode).owner.SetEntity (myOwner);
    // Replaces any key set before.
    const_cast<EDGE&> (theNode).owner.SetKey (0);
    return true;
}

bool ParaWGTopo_OwnerSetter::VisitEnter (const VERTEX& theNode)
{
    const_cast<VERTEX&> (theNode).owner.SetEntity (myOwner);
    const_cast<VERTEX&> (theNode).owner.SetKey (0);
    return true;
}

} // namespace internal
} // namespace velto
