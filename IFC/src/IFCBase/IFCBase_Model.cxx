/*
 * Picks out B-rep roots by run-time type, so classes derived from the connected face set pass too
 * and other entities give false.
 */
#include <IFCBase_Model.hxx>

#include <IFCSchema_IfcConnectedFaceSet.hxx>

namespace velto {
namespace internal {

// =======================================================================
bool IFCBase_Model::IsRoot (const P21Schema_BaseEntity& theEntity) const
{
    return dynamic_cast<const IFCSchema_IfcConnectedFaceSet*> (&theEntity) != nullptr;
}

} // namespace internal
} // namespace velto
