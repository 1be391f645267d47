#ifndef _X3DCore_MetadataSet_HeaderFile
#define _X3DCore_MetadataSet_HeaderFile

#include <X3DCore_MetadataObjectNode.hxx>

#include <Base_Allocator.hxx>

#include <vector>

namespace velto {
namespace internal {

//! Metadata node grouping other metadata nodes.
class VELTO_EXPORT X3DCore_MetadataSet : public X3DCore_MetadataObjectNode
{
public:
    typedef boost::intrusive_ptr<X3DCore_MetadataObjectNode> MemberType;
    typedef std::vector<MemberType, Base_Allocator<MemberType>> ValueType;

    X3DCore_MetadataSet() {}

    //! A set with the given name holding the first member (nothing when null).
    X3DCore_MetadataSet (const Base_String& theName, const MemberType& theFirst);

    //! Appends a member; a null pointer is ignored.
    void Add (const MemberType& theMember);

    const ValueType& Value() const { return myValue; }

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (X3DCore_MetadataSet, X3DCore_MetadataObjectNode)

private:
    ValueType myValue;
};

} // namespace internal
} // namespace velto

#endif
