/*
 * Keeps an ordered list of metadata members and walks them for a visitor.
 */
#include <X3DCore_MetadataSet.hxx>

#include <X3DBase_NodeVisitor.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DCore_MetadataSet, X3DCore_MetadataObjectNode)

X3DCore_MetadataSet::X3DCore_MetadataSet (const Base_String& theName, const MemberType& theFirst)
: X3DCore_MetadataObjectNode (theName)
{
    Add (theFirst);
}

void X3DCore_MetadataSet::Add (const MemberType& theMember)
{
    if (theMember) {
        myValue.push_back (theMember);
    }
}

void X3DCore_MetadataSet::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    DoAccept (theVisitor);
    if (theVisitor.VisitEnter (*this)) {
        // Members need no null test because Add, the only writer of myValue, drops null pointers.
        for (const MemberType& aMember : myValue) {
            aMember->Accept (theVisitor);
        }
    }
    // Outside the if, so it also runs when VisitEnter refused the members.
    theVisitor.VisitLeave (*this);
}

} // namespace internal
} // namespace velto
