/*
 * Gives surface nodes their traversal, creation and cloning. A visit follows the sibling chain
 * that starts at geometric_owner, while CopyFrom leaves the references to GeomEntity and copies
 * only the plain values use_count and sense itself.
 */
#include <ParaSchema_Surface.hxx>

#include <ParaBase_EntityVisitorHelper.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (Surface, GeomEntity)

void Surface::Accept (ParaBase_EntityVisitor& theVisitor) const
{
    ParaBase_EntityVisitorHelper::VisitSiblings (geometric_owner, theVisitor);
}

opencascade::handle<ParaBase_Entity> Surface::NewEmpty() const
{
    return new Surface();
}

void Surface::CopyFrom (const ParaBase_Entity& theSource, ParaBase_CloneMap& theMap, ParaBase_CloneList& theList)
{
    GeomEntity::CopyFrom (theSource, theMap, theList);
    const Surface& aSource = static_cast<const Surface&> (theSource);
    use_count              = aSource.use_count;
    sense                  = aSource.sense;
}

} // namespace internal
} // namespace velto
