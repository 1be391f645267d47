#ifndef _VRMLV1Schema_BaseEntity_HeaderFile
#define _VRMLV1Schema_BaseEntity_HeaderFile

#include <Base_HandledObject.hxx>
#include <Base_Macro.hxx>
#include <Base_String.hxx>

namespace velto {
namespace internal {

class VRMLV1RM_EntityVisitor;

//! A node of a VRML 1.0 file as read: the values its text gave, defaults
//! elsewhere, nothing checked. Nodes are shared by reference count, so a
//! node used under several names sits in several groups.
class VELTO_EXPORT VRMLV1Schema_BaseEntity : public Base_HandledObject
{
public:
    typedef Base_String::StringType StringType;

    ~VRMLV1Schema_BaseEntity() override;

    //! Hands the node to theVisitor; a group also its children, as its kind says.
    virtual void Accept (VRMLV1RM_EntityVisitor& theVisitor) const;

    //! The DEF name; empty when the node has none.
    Base_String Name;
};

typedef boost::intrusive_ptr<VRMLV1Schema_BaseEntity> VRMLV1Schema_EntityPtr;

} // namespace internal
} // namespace velto

#endif
