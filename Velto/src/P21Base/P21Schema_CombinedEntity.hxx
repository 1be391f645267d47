#ifndef _P21Schema_CombinedEntity_HeaderFile
#define _P21Schema_CombinedEntity_HeaderFile

#include <Base_Allocator.hxx>
#include <P21Schema_BaseEntity.hxx>

#include <vector>

namespace velto {
namespace internal {

//! Mixin of a complex-instance class: the parts of the instance that are
//! not base classes of the combined class, in file order. The parts that
//! are bases live in the combined object itself.
class VELTO_EXPORT P21Schema_CombinedEntity
{
public:
    typedef std::vector<P21Schema_EntityPtr, Base_Allocator<P21Schema_EntityPtr> > PartList;

    const PartList& Parts() const { return myParts; }
    PartList&       Parts()       { return myParts; }

    //! Visits each part in order, without its supertypes' attributes.
    void Accept (P21Base_EntityVisitor& theVisitor) const;

public:
    PartList myParts;
};

} // namespace internal
} // namespace velto

#endif
