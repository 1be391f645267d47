#ifndef _VRMLV1Schema_Group_HeaderFile
#define _VRMLV1Schema_Group_HeaderFile

#include <VRMLV1Schema_BaseEntity.hxx>

#include <vector>

namespace velto {
namespace internal {

//! A VRML 1.0 group: its children in file order. An empty entry is a USE
//! whose name was never defined (or whose definition would hold the group
//! itself).
class VELTO_EXPORT VRMLV1Schema_Group : public VRMLV1Schema_BaseEntity
{
public:
    typedef VRMLV1Schema_EntityPtr EntityPtr;

    ~VRMLV1Schema_Group() override;

    void Accept (VRMLV1RM_EntityVisitor& theVisitor) const override;

    std::vector<EntityPtr> Children;

protected:
    //! Every present child, in order.
    void AcceptChildren (VRMLV1RM_EntityVisitor& theVisitor) const;
};

} // namespace internal
} // namespace velto

#endif
