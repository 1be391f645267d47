/*
 * Writes the part of an X3D element that the composed geometry sets share. The base driver runs
 * first, then the flags become attributes, and the coordinate, colour, normal and texture
 * coordinate data become child elements, in that order. The first two children go through the
 * static helper, while the last two are built here. Everything lands on the one element held by
 * the output object.
 */
#include <X3DXml_X3DComposedGeometryNodeDriver.hxx>

#include <X3DBase_MFVec2f.hxx>
#include <X3DBase_MFVec3f.hxx>
#include <X3DRendering_Normal.hxx>
#include <X3DRendering_TextureCoordinate.hxx>
#include <X3DRendering_X3DComposedGeometryNode.hxx>
#include <X3DXml_WMapper.hxx>
#include <X3DXml_X3DGeometryNodeDriverHelper.hxx>

#include <LDOM_Document.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_X3DComposedGeometryNodeDriver, X3DXml_X3DGeometryNodeDriver)

void X3DXml_X3DComposedGeometryNodeDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                            X3DXml_Persistent&                         theOut,
                                            X3DXml_WMapper*                            theMapper) const
{
    X3DXml_X3DGeometryNodeDriver::Paste (theNode, theOut, theMapper);
    // The cast is unchecked, so the caller must pass a non-null node of this type or a derived
    // one.
    const X3DRendering_X3DComposedGeometryNode& aNode = static_cast<const X3DRendering_X3DComposedGeometryNode&> (*theNode);
    LDOM_Element& anElement = theOut.Element();
    // A flag is written only when false, so an element without the attribute means true; the
    // reader has to start from the same value.
    if (!aNode.Ccw()) {
        PasteBool (anElement, "ccw", false);
    }
    if (!aNode.Solid()) {
        PasteBool (anElement, "solid", false);
    }
    if (!aNode.ColorPerVertex()) {
        PasteBool (anElement, "colorPerVertex", false);
    }
    if (!aNode.NormalPerVertex()) {
        PasteBool (anElement, "normalPerVertex", false);
    }
    X3DXml_X3DGeometryNodeDriverHelper::Paste (aNode.Coord(), theOut, theMapper);
    X3DXml_X3DGeometryNodeDriverHelper::Paste (aNode.ColorNode(), theOut, theMapper);
    LDOM_Document aDocument (anElement.getOwnerDocument());
    if (!aNode.NormalNode().IsNull()) {
        LDOM_Element aNormal = aDocument.createElement ("Normal");
        anElement.appendChild (aNormal);
        X3DXml_WMDriver::Paste (aNode.NormalNode()->Field(), aNormal, "vector");
    }
    // The mapper is dereferenced only when the node has texture coordinates, and its switch can
    // leave them out of the file.
    if (!aNode.TexCoordNode().IsNull() && theMapper->WriteTextures) {
        LDOM_Element aTexCoord = aDocument.createElement ("TextureCoordinate");
        anElement.appendChild (aTexCoord);
        X3DXml_WMDriver::Paste (aNode.TexCoordNode()->Field(), aTexCoord, "point");
    }
}

} // namespace internal
} // namespace velto
