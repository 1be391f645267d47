#ifndef _STEPSchema_BaseEntity_HeaderFile
#define _STEPSchema_BaseEntity_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_String.hxx>
#include <P21RM_EntityDriver.hxx>
#include <P21Schema_BaseEntity.hxx>
#include <P21WM_EntityDriver.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <vector>

namespace velto {
namespace internal {

class STEPBase_EntityVisitor;
class STEPSchema_ReferenceWalker;

//! Text attributes hold the characters between the apostrophes as the file
//! writes them.
typedef Base_String::StringType STEPSchema_String;

//! LIST, SET and BAG attributes, in file order.
template <typename T>
using STEPSchema_List = std::vector<T, Base_Allocator<T> >;

//! Root of every STEP entity class. Entities are made empty, filled once by
//! their read driver and only read afterwards; they own what they reference.
class VELTO_EXPORT STEPSchema_BaseEntity : public P21Schema_BaseEntity
{
public:
    ~STEPSchema_BaseEntity() override;

    //! Destroys the entity. Entities release what they reference when they
    //! go; the releases that this sets off on the same thread are queued and
    //! done one after the other, so a chain of any length is freed without
    //! going deeper into the stack.
    void Delete() override;

    //! Generic walks reach the STEP walk; a visitor of another schema sees
    //! nothing of a STEP entity.
    void Accept (P21Base_EntityVisitor& theVisitor, bool theWithSupertypes) const override;

    //! Calls the visitor's VisitEnter for the entity's class; when it answers
    //! true, goes on into the supertypes (with theWithSupertypes) and into
    //! every referenced entity; then calls VisitLeave.
    virtual void Accept (STEPBase_EntityVisitor& theVisitor, bool theWithSupertypes) const = 0;

    //! Shows the walker every entity this one holds, one reference slot at a
    //! time (inherited slots included, each once), and drops the references
    //! it asks to cut.
    virtual void WalkReferences (STEPSchema_ReferenceWalker& theWalker) = 0;
};

} // namespace internal
} // namespace velto

#endif
