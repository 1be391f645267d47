#ifndef _STEPSchema_BaseEntity_HeaderFile
#define _STEPSchema_BaseEntity_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_String.hxx>
#include <P21RM_EntityDriver.hxx>
#include <P21Schema_LinkedEntity.hxx>
#include <P21WM_EntityDriver.hxx>
#include <STEPSchema_ReferenceWalker.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <vector>

namespace velto {
namespace internal {

class STEPBase_EntityVisitor;

//! Text attributes hold the characters between the apostrophes as the file
//! writes them.
typedef Base_String::StringType STEPSchema_String;

//! LIST, SET and BAG attributes, in file order.
template <typename T>
using STEPSchema_List = std::vector<T, Base_Allocator<T> >;

//! Root of every STEP entity class. Entities are made empty, filled once by
//! their read driver and only read afterwards; they own what they reference
//! (released without recursion, see P21Schema_LinkedEntity).
class VELTO_EXPORT STEPSchema_BaseEntity : public P21Schema_LinkedEntity
{
public:
    ~STEPSchema_BaseEntity() override;

    //! Generic walks reach the STEP walk; a visitor of another schema sees
    //! nothing of a STEP entity.
    void Accept (P21Base_EntityVisitor& theVisitor, bool theWithSupertypes) const override;

    //! Calls the visitor's VisitEnter for the entity's class; when it answers
    //! true, goes on into the supertypes (with theWithSupertypes) and into
    //! every referenced entity; then calls VisitLeave.
    virtual void Accept (STEPBase_EntityVisitor& theVisitor, bool theWithSupertypes) const = 0;
};

} // namespace internal
} // namespace velto

#endif
