#ifndef _IFCSchema_BaseEntity_HeaderFile
#define _IFCSchema_BaseEntity_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_String.hxx>
#include <P21RM_EntityDriver.hxx>
#include <P21Schema_LinkedEntity.hxx>
#include <P21Schema_ReferenceWalker.hxx>
#include <P21WM_EntityDriver.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <vector>

namespace velto {
namespace internal {

class IFCBase_EntityVisitor;

//! Text attributes hold the characters between the apostrophes as the file
//! writes them.
typedef Base_String::StringType IFCSchema_String;

//! LIST, SET and BAG attributes, in file order, without bounds.
template <typename T>
using IFCSchema_List = std::vector<T, Base_Allocator<T> >;

//! Root of every IFC2x3 entity and typed-value class. Entities are made
//! empty, filled once by their read driver and only read afterwards; they
//! own what they reference (released without recursion, see
//! P21Schema_LinkedEntity).
class VELTO_EXPORT IFCSchema_BaseEntity : public P21Schema_LinkedEntity
{
public:
    ~IFCSchema_BaseEntity() override;

    //! References and selects are visited through this entry: it hands the
    //! visitor on to the IFC2x3 Accept when it is an IFC2x3 visitor; a
    //! visitor of another schema sees nothing of an IFC2x3 entity.
    void Accept (P21Base_EntityVisitor& theVisitor, bool theWithSupertypes) const override;

    //! Calls the visitor's VisitEnter for the entity's class; when it answers
    //! true, goes on into the supertypes (with theWithSupertypes) and into
    //! every referenced entity; then calls VisitLeave.
    virtual void Accept (IFCBase_EntityVisitor& theVisitor, bool theWithSupertypes) const = 0;
};

} // namespace internal
} // namespace velto

#endif
