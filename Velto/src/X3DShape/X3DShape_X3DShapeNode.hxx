/*
 * Stores the two parts of a shape by handle, so several shapes can share one appearance or
 * geometry node. The visitor walk belongs to the derived class, which reads both parts through the
 * getters here.
 */
#ifndef _X3DShape_X3DShapeNode_HeaderFile
#define _X3DShape_X3DShapeNode_HeaderFile

#include <X3DCore_X3DChildNode.hxx>
#include <X3DGrouping_X3DBoundedObject.hxx>
#include <X3DRendering_X3DGeometryNode.hxx>
#include <X3DShape_X3DAppearanceNode.hxx>

namespace velto {
namespace internal {

//! A child node pairing a geometry node with an appearance.
class VELTO_EXPORT X3DShape_X3DShapeNode : public X3DCore_X3DChildNode, public X3DGrouping_X3DBoundedObject
{
public:
    // Null until set; callers check before use.
    const opencascade::handle<X3DShape_X3DAppearanceNode>& Appearance() const { return myAppearance; }
    // Replaces the handle and releases the former node; passing null removes the appearance.
    void SetAppearance (const opencascade::handle<X3DShape_X3DAppearanceNode>& theNode) { myAppearance = theNode; }

    const opencascade::handle<X3DRendering_X3DGeometryNode>& Geometry() const { return myGeometry; }
    void SetGeometry (const opencascade::handle<X3DRendering_X3DGeometryNode>& theNode) { myGeometry = theNode; }

    DEFINE_STANDARD_RTTIEXT (X3DShape_X3DShapeNode, X3DCore_X3DChildNode)

private:
    opencascade::handle<X3DShape_X3DAppearanceNode>   myAppearance;
    opencascade::handle<X3DRendering_X3DGeometryNode> myGeometry;
};

} // namespace internal
} // namespace velto

#endif
