/*
 * Writes an indexed triangle set: the composed geometry base class writes its part, then the index
 * list is added to the same element as one attribute.
 */
#include <X3DXml_IndexedTriangleSetDriver.hxx>

#include <X3DBase_MFInt32.hxx>
#include <X3DRendering_IndexedTriangleSet.hxx>
#include <X3DXml_WMapper.hxx>

#include <LDOM_Document.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_IndexedTriangleSetDriver, X3DXml_X3DComposedGeometryNodeDriver)

const opencascade::handle<Standard_Type>& X3DXml_IndexedTriangleSetDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DRendering_IndexedTriangleSet);
}

void X3DXml_IndexedTriangleSetDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                       X3DXml_Persistent&                         theOut,
                                       X3DXml_WMapper*                            theMapper) const
{
    X3DXml_X3DComposedGeometryNodeDriver::Paste (theNode, theOut, theMapper);
    const X3DRendering_IndexedTriangleSet& aNode = static_cast<const X3DRendering_IndexedTriangleSet&> (*theNode);
    // Paste of this class hides the base overloads of that name, so the list overload has to be
    // called through X3DXml_WMDriver. No face end marks are asked for here.
    X3DXml_WMDriver::Paste (aNode.Index(), theOut.Element(), "index");
}

} // namespace internal
} // namespace velto
