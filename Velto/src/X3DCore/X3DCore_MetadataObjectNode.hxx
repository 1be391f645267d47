/*
 * Stores the two texts shared by the metadata node classes, which add their values and their own
 * Accept.
 */
#ifndef _X3DCore_MetadataObjectNode_HeaderFile
#define _X3DCore_MetadataObjectNode_HeaderFile

#include <X3DCore_X3DNode.hxx>

namespace velto {
namespace internal {

//! Base of the metadata nodes: the X3D name and reference fields.
class VELTO_EXPORT X3DCore_MetadataObjectNode : public X3DCore_X3DNode
{
public:
    X3DCore_MetadataObjectNode() {}
    // Sets the name only; the reference keeps its default until SetReference is called. Being
    // explicit, it prevents a string from converting silently into a node.
    explicit X3DCore_MetadataObjectNode (const Base_String& theName) : myName (theName) {}

    const Base_String& Name() const { return myName; }
    void SetName (const Base_String& theName) { myName = theName; }

    const Base_String& Reference() const { return myReference; }
    void SetReference (const Base_String& theReference) { myReference = theReference; }

    DEFINE_STANDARD_RTTIEXT (X3DCore_MetadataObjectNode, X3DCore_X3DNode)

private:
    Base_String myName;
    Base_String myReference;
};

} // namespace internal
} // namespace velto

#endif
