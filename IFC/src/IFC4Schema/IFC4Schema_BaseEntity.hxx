#ifndef _IFC4Schema_BaseEntity_HeaderFile
#define _IFC4Schema_BaseEntity_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_String.hxx>
#include <P21Schema_LinkedEntity.hxx>
#include <P21Schema_ReferenceWalker.hxx>
#include <P21WM_EntityDriver.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <vector>

namespace velto {
namespace internal {

class IFC4Base_EntityVisitor;

//! Text attributes hold the characters that go between the apostrophes of
//! the file: whoever fills them encodes them.
typedef Base_String::StringType IFC4Schema_String;

//! LIST, SET and BAG attributes, in the order they are filled, without
//! bounds.
template <typename T>
using IFC4Schema_List = std::vector<T, Base_Allocator<T> >;

//! Root of every IFC4 entity and typed-value class. The writer makes the
//! entities empty, sets their attributes and links them; its walks may
//! change them (Accept is not const), the formatter only reads them. They
//! own what they reference (released without recursion, see
//! P21Schema_LinkedEntity).
class VELTO_EXPORT IFC4Schema_BaseEntity : public P21Schema_LinkedEntity
{
public:
    ~IFC4Schema_BaseEntity() override;

    //! References and selects are visited through this entry: it hands the
    //! visitor on to the IFC4 Accept when it is an IFC4 visitor; a visitor
    //! of another schema sees nothing of an IFC4 entity.
    void Accept (P21Base_EntityVisitor& theVisitor, bool theWithSupertypes) const override;

    //! Calls the visitor's VisitEnter for the entity's class; when it answers
    //! true, goes on into the supertypes (with theWithSupertypes) and into
    //! every referenced entity; then calls VisitLeave.
    virtual void Accept (IFC4Base_EntityVisitor& theVisitor, bool theWithSupertypes) = 0;
};

} // namespace internal
} // namespace velto

#endif
