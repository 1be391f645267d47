/*
 * Writes the body fields of a face set as VRML text: first the boolean flags, then coordinates,
 * colours, normals and texture coordinates. Only fields come out here, not the name or braces of
 * the face set itself. Coordinates and colours go through VRMLWM_X3DGeometryNodeDriverHelper,
 * which does its own null checks, while normals and texture coordinates are checked and written in
 * place. Every text goes to the one formatter passed in, so the order of the calls is the order in
 * the file.
 */
#include <VRMLWM_X3DComposedGeometryNodeDriver.hxx>

#include <VRMLBase_Formatter.hxx>
#include <X3DRendering_X3DComposedGeometryNode.hxx>
#include <X3DRendering_Normal.hxx>
#include <X3DRendering_TextureCoordinate.hxx>
#include <VRMLWM_X3DGeometryNodeDriverHelper.hxx>

#include <string>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::VRMLWM_X3DComposedGeometryNodeDriver, velto::internal::VRMLWM_X3DGeometryNodeDriver)

namespace velto {
namespace internal {

void VRMLWM_X3DComposedGeometryNodeDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                                    VRMLBase_Formatter&                         theFormatter,
                                                    const std::string&                          theLine) const
{
    // theNode has to be an X3DRendering_X3DComposedGeometryNode: DownCast gives a null handle for
    // other types, and the lines below dereference it.
    const auto aSet = opencascade::handle<X3DRendering_X3DComposedGeometryNode>::DownCast (theNode);
    // All four flags default to TRUE in VRML, so only FALSE is written; a set with just Solid()
    // false yields the single line "solid FALSE".
    if (!aSet->Ccw()) {
        theFormatter.FormatString ("ccw FALSE", nullptr, nullptr, 0);
    }
    if (!aSet->Solid()) {
        theFormatter.FormatString ("solid FALSE", nullptr, nullptr, 0);
    }
    if (!aSet->ColorPerVertex()) {
        theFormatter.FormatString ("colorPerVertex FALSE", nullptr, nullptr, 0);
    }
    if (!aSet->NormalPerVertex()) {
        theFormatter.FormatString ("normalPerVertex FALSE", nullptr, nullptr, 0);
    }
    VRMLWM_X3DGeometryNodeDriverHelper::Paste (aSet->Coord(), theFormatter);
    VRMLWM_X3DGeometryNodeDriverHelper::Paste (aSet->ColorNode(), theFormatter);
    // Both the node and its field must exist, or no "normal" text appears at all. The 1 on the
    // opening line and the -1 on the closing one have to stay paired.
    if (!aSet->NormalNode().IsNull() && !aSet->NormalNode()->Field().IsNull()) {
        theFormatter.FormatString ("normal Normal {", nullptr, nullptr, 1);
        VRMLBase_WMDriver::Paste (aSet->NormalNode()->Field(), theFormatter, "vector");
        theFormatter.FormatString ("}", nullptr, nullptr, -1);
    }
    // Texture coordinates also depend on the formatter's WriteTextures switch; with it off they
    // are dropped even when present.
    if (theFormatter.WriteTextures && !aSet->TexCoordNode().IsNull() && !aSet->TexCoordNode()->Field().IsNull()) {
        theFormatter.FormatString ("texCoord TextureCoordinate {", nullptr, nullptr, 1);
        VRMLBase_WMDriver::Paste (aSet->TexCoordNode()->Field(), theFormatter, "point");
        theFormatter.FormatString ("}", nullptr, nullptr, -1);
    }
    (void) theLine;
}

} // namespace internal
} // namespace velto
