#include <ParaSchema_Curve.hxx>

#include <ParaBase_EntityVisitorHelper.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (Curve, GeomEntity)

void Curve::Accept (ParaBase_EntityVisitor& theVisitor) const
{
    ParaBase_EntityVisitorHelper::VisitSiblings (geometric_owner, theVisitor);
}

void Curve::CopyFrom (const ParaBase_Entity& theSource, ParaBase_CloneMap& theMap, ParaBase_CloneList& theList)
{
    GeomEntity::CopyFrom (theSource, theMap, theList);
    const Curve& aSource = static_cast<const Curve&> (theSource);
    use_count            = aSource.use_count;
    sense                = aSource.sense;
}

} // namespace internal
} // namespace velto
