/*
 * Builds a shape node from an XML element. NewEmpty makes the blank node, and Paste fills it by
 * handing each child of the element to the mapper and sorting the resulting nodes by kind into
 * appearance, geometry or metadata.
 */
#include <X3DXml_ShapeRMDriver.hxx>

#include <X3DRendering_X3DGeometryNode.hxx>
#include <X3DShape_Shape.hxx>
#include <X3DShape_X3DAppearanceNode.hxx>
#include <X3DXml_RMapper.hxx>

#include <LDOM_Element.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_ShapeRMDriver, X3DXml_RMDriver)

const opencascade::handle<Standard_Type>& X3DXml_ShapeRMDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DShape_Shape);
}

const LDOMString& X3DXml_ShapeRMDriver::GetSourceXmlType()
{
    static const LDOMString THE_NAME ("Shape");
    return THE_NAME;
}

opencascade::handle<X3DCore_X3DNode> X3DXml_ShapeRMDriver::NewEmpty() const
{
    return new X3DShape_Shape();
}

void X3DXml_ShapeRMDriver::Paste (const LDOM_Element&                   theElement,
                            opencascade::handle<X3DCore_X3DNode>& theNode,
                            X3DXml_RMapper*                       theMapper) const
{
    X3DXml_RMDriver::Paste (theElement, theNode, theMapper);
    X3DShape_Shape& aNode = static_cast<X3DShape_Shape&> (*theNode);
    // Children are taken in document order and each match calls its setter, so with two geometry
    // children the later one is set last.
    for (LDOM_Node aChild = theElement.getFirstChild(); !aChild.isNull(); aChild = aChild.getNextSibling()) {
        opencascade::handle<X3DCore_X3DNode> aChildNode;
        theMapper->Paste (aChild, aChildNode);
        // The handle stays null when the mapper yields no node; skipping here keeps IsKind from
        // being called through it.
        if (aChildNode.IsNull()) {
            continue;
        }
        // IsKind also accepts derived types, so a concrete subclass matches and the DownCast below
        // succeeds.
        if (aChildNode->IsKind (STANDARD_TYPE (X3DShape_X3DAppearanceNode))) {
            aNode.SetAppearance (opencascade::handle<X3DShape_X3DAppearanceNode>::DownCast (aChildNode));
        } else if (aChildNode->IsKind (STANDARD_TYPE (X3DRendering_X3DGeometryNode))) {
            aNode.SetGeometry (opencascade::handle<X3DRendering_X3DGeometryNode>::DownCast (aChildNode));
        } else {
            RecognizeMetadata (theNode, aChildNode);
        }
    }
}

} // namespace internal
} // namespace velto
