#include <X3DXml_IndexedFaceSetRMDriver.hxx>

#include <X3DBase_MFInt32.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>
#include <X3DXml_RMapper.hxx>

#include <LDOM_Element.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_IndexedFaceSetRMDriver, X3DXml_X3DComposedGeometryNodeRMDriver)

const opencascade::handle<Standard_Type>& X3DXml_IndexedFaceSetRMDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DGeometry3D_IndexedFaceSet);
}

const LDOMString& X3DXml_IndexedFaceSetRMDriver::GetSourceXmlType()
{
    static const LDOMString THE_NAME ("IndexedFaceSet");
    return THE_NAME;
}

opencascade::handle<X3DCore_X3DNode> X3DXml_IndexedFaceSetRMDriver::NewEmpty() const
{
    return new X3DGeometry3D_IndexedFaceSet();
}

void X3DXml_IndexedFaceSetRMDriver::Paste (const LDOM_Element&                   theElement,
                                     opencascade::handle<X3DCore_X3DNode>& theNode,
                                     X3DXml_RMapper*                       theMapper) const
{
    X3DXml_X3DComposedGeometryNodeRMDriver::Paste (theElement, theNode, theMapper);
    X3DGeometry3D_IndexedFaceSet& aNode = static_cast<X3DGeometry3D_IndexedFaceSet&> (*theNode);
    X3DGeometry3D_IndexedFaceSet::IndexList aList = aNode.CoordIndex();
    ParseWithSeparator (theElement, "coordIndex", aList);
    aNode.SetCoordIndex (aList);
    aList = aNode.ColorIndex();
    if (aNode.ColorPerVertex()) {
        ParseWithSeparator (theElement, "colorIndex", aList);
    } else {
        Parse (theElement, "colorIndex", aList);
    }
    aNode.SetColorIndex (aList);
    aList = aNode.NormalIndex();
    if (aNode.NormalPerVertex()) {
        ParseWithSeparator (theElement, "normalIndex", aList);
    } else {
        Parse (theElement, "normalIndex", aList);
    }
    aNode.SetNormalIndex (aList);
    aList = aNode.TexCoordIndex();
    ParseWithSeparator (theElement, "texCoordIndex", aList);
    aNode.SetTexCoordIndex (aList);
}

} // namespace internal
} // namespace velto
