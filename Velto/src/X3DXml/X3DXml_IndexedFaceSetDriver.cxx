/*
 * Writes an indexed face set onto the output element: the base class part first, then the index
 * lists as attributes. When the mapper asks for shared points, a node made by the point sharer may
 * stand in for the given one, and the whole output then comes from that node.
 */
#include <X3DXml_IndexedFaceSetDriver.hxx>

#include <X3DBase_MFInt32.hxx>
#include <X3DExp_PointSharer.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>
#include <X3DXml_WMapper.hxx>

#include <LDOM_Document.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_IndexedFaceSetDriver, X3DXml_X3DComposedGeometryNodeDriver)

const opencascade::handle<Standard_Type>& X3DXml_IndexedFaceSetDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DGeometry3D_IndexedFaceSet);
}

void X3DXml_IndexedFaceSetDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                   X3DXml_Persistent&                         theOut,
                                   X3DXml_WMapper*                            theMapper) const
{
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> aShared;
    if (theMapper->SharePoints) {
        aShared = X3DExp_PointSharer::Share (static_cast<const X3DGeometry3D_IndexedFaceSet&> (*theNode));
    }
    // aShared is null when sharing is off or when Share returns nothing; the given node is then
    // written as it is.
    const opencascade::handle<X3DCore_X3DNode> aWritten = aShared.IsNull() ? theNode : opencascade::handle<X3DCore_X3DNode> (aShared);
    // The base class gets the same node as the index lists below. Passing theNode here would pair
    // its content with indices taken from the shared one.
    X3DXml_X3DComposedGeometryNodeDriver::Paste (aWritten, theOut, theMapper);
    const X3DGeometry3D_IndexedFaceSet& aNode = static_cast<const X3DGeometry3D_IndexedFaceSet&> (*aWritten);
    LDOM_Element& anElement = theOut.Element();
    PasteWithSeparator (aNode.CoordIndex(), anElement, "coordIndex");
    // Colours per vertex have an entry for each corner, so the list is split like coordIndex: two
    // triangles give 0 1 2 -1 2 1 3 -1. Colours per face have one entry per triangle, such as 4 5,
    // and take no end marks. Normals follow the same rule.
    if (aNode.ColorPerVertex()) {
        PasteWithSeparator (aNode.ColorIndex(), anElement, "colorIndex");
    } else {
        X3DXml_WMDriver::Paste (aNode.ColorIndex(), anElement, "colorIndex");
    }
    if (aNode.NormalPerVertex()) {
        PasteWithSeparator (aNode.NormalIndex(), anElement, "normalIndex");
    } else {
        X3DXml_WMDriver::Paste (aNode.NormalIndex(), anElement, "normalIndex");
    }
    if (theMapper->WriteTextures) {
        PasteWithSeparator (aNode.TexCoordIndex(), anElement, "texCoordIndex");
    }
}

} // namespace internal
} // namespace velto
