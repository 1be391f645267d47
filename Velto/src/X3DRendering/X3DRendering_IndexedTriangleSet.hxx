/*
 * Declares the triangle set that adds an index list to the composed geometry node it derives from.
 */
#ifndef _X3DRendering_IndexedTriangleSet_HeaderFile
#define _X3DRendering_IndexedTriangleSet_HeaderFile

#include <X3DBase_MFInt32.hxx>
#include <X3DRendering_X3DComposedGeometryNode.hxx>

namespace velto {
namespace internal {

//! The X3D IndexedTriangleSet node: three indices per triangle.
class VELTO_EXPORT X3DRendering_IndexedTriangleSet : public X3DRendering_X3DComposedGeometryNode
{
public:
    X3DRendering_IndexedTriangleSet() {}

    // Triangle t takes entries 3t to 3t + 2, so triangle 1 reads entries 3, 4 and 5. The handle is
    // null until SetIndex is called, and the list is shared, not copied.
    const opencascade::handle<X3DBase_MFInt32>& Index() const { return myIndex; }
    void SetIndex (const opencascade::handle<X3DBase_MFInt32>& theList) { myIndex = theList; }

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (X3DRendering_IndexedTriangleSet, X3DRendering_X3DComposedGeometryNode)

private:
    opencascade::handle<X3DBase_MFInt32> myIndex;
};

} // namespace internal
} // namespace velto

#endif
