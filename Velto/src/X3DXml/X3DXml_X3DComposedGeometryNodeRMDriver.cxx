/*
 * Fills a composed geometry node from its XML element, as the counterpart of the writer for the
 * same sets. The base driver reads first, then each flag goes through a shared local variable and
 * back into the node. Coordinates and colours come from the static helper, normals and texture
 * coordinates are parsed here from the first child of each name. Children are looked up by name,
 * so their order in the file does not matter.
 */
#include <X3DXml_X3DComposedGeometryNodeRMDriver.hxx>

#include <X3DBase_MFVec2f.hxx>
#include <X3DBase_MFVec3d.hxx>
#include <X3DBase_MFVec3f.hxx>
#include <X3DRendering_Color.hxx>
#include <X3DRendering_Normal.hxx>
#include <X3DRendering_TextureCoordinate.hxx>
#include <X3DRendering_X3DComposedGeometryNode.hxx>
#include <X3DXml_RMapper.hxx>
#include <X3DXml_X3DGeometryNodeRMDriverHelper.hxx>

#include <LDOM_Element.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_X3DComposedGeometryNodeRMDriver, X3DXml_X3DGeometryNodeRMDriver)

void X3DXml_X3DComposedGeometryNodeRMDriver::Paste (const LDOM_Element&                   theElement,
                                              opencascade::handle<X3DCore_X3DNode>& theNode,
                                              X3DXml_RMapper*                       theMapper) const
{
    X3DXml_X3DGeometryNodeRMDriver::Paste (theElement, theNode, theMapper);
    // The node must already exist with the right type, since the cast does not check it.
    X3DRendering_X3DComposedGeometryNode& aNode = static_cast<X3DRendering_X3DComposedGeometryNode&> (*theNode);
    // The node's current value is loaded before parsing, so it is what gets set again when the
    // attribute is absent. The variable is reloaded before each flag, otherwise one flag's result
    // would leak into the next.
    X3DBase_SFBool aFlag = aNode.Ccw();
    Parse (theElement, "ccw", aFlag);
    aNode.SetCcw (aFlag);
    // The writer leaves "solid" out when it is true, the X3D default; the
    // node's own default (false) would turn every solid set into a non-solid
    // one on the way back.
    aFlag = true;
    Parse (theElement, "solid", aFlag);
    aNode.SetSolid (aFlag);
    aFlag = aNode.ColorPerVertex();
    Parse (theElement, "colorPerVertex", aFlag);
    aNode.SetColorPerVertex (aFlag);
    aFlag = aNode.NormalPerVertex();
    Parse (theElement, "normalPerVertex", aFlag);
    aNode.SetNormalPerVertex (aFlag);

    // The current list goes in and comes back unchanged when there is no "Coordinate" child, so
    // setting it again is harmless.
    opencascade::handle<X3DBase_MFVec3d> aCoord = aNode.Coord();
    X3DXml_X3DGeometryNodeRMDriverHelper::Paste (theElement, theMapper, aCoord);
    aNode.SetCoord (aCoord);
    opencascade::handle<X3DRendering_X3DColorNode> aColor (aNode.ColorNode());
    X3DXml_X3DGeometryNodeRMDriverHelper::Paste (theElement, theMapper, aColor);
    // The helper creates only X3DRendering_Color nodes, so the downcast keeps whatever it has
    // read; a null handle stays null.
    aNode.SetColorNode (opencascade::handle<X3DRendering_Color>::DownCast (aColor));

    const LDOM_Element aNormalElement = theElement.GetChildByTagName ("Normal");
    // Without this child the node keeps the normals it had.
    if (!aNormalElement.isNull()) {
        opencascade::handle<X3DBase_MFVec3f> aVectors;
        Parse (aNormalElement, "vector", aVectors);
        aNode.SetNormalNode (new X3DRendering_Normal (aVectors));
    }
    const LDOM_Element aTexCoordElement = theElement.GetChildByTagName ("TextureCoordinate");
    if (!aTexCoordElement.isNull()) {
        opencascade::handle<X3DBase_MFVec2f> aPoints;
        Parse (aTexCoordElement, "point", aPoints);
        aNode.SetTexCoordNode (new X3DRendering_TextureCoordinate (aPoints));
    }
}

} // namespace internal
} // namespace velto
