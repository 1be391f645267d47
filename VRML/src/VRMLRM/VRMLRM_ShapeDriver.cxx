/*
 * Reads a Shape body into a new X3DShape_Shape: every nested entity is parsed through the helper,
 * then sorted into the appearance or the geometry slot. The type of the parsed node and the field
 * name are both accepted as evidence, with appearance tested first. A named USE is also queued
 * with the context's definitions, together with a typed applier that can fill the same slot later.
 */
#include <VRMLRM_ShapeDriver.hxx>

#include <VRMLRM_DEFContainer.hxx>
#include <VRMLRM_Helper.hxx>
#include <VRMLRM_ParserContext.hxx>
#include <X3DRendering_X3DGeometryNode.hxx>
#include <X3DShape_Shape.hxx>
#include <X3DShape_X3DAppearanceNode.hxx>

namespace velto {
namespace internal {

void VRMLRM_ShapeDriver::Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const
{
    const opencascade::handle<X3DShape_Shape> aShape = new X3DShape_Shape();
    // The queued lambdas capture this raw pointer and hold no reference of their own, so they may
    // run only while the shape is alive.
    X3DShape_Shape* const                      aSlot  = aShape.get();
    VRMLRM_Helper::ReadHeads (theView, theContext, [&] (const VRMLRM_EntitySignature& theSignature) {
        NodeType aNode;
        VRMLRM_Helper::ParseEntity (theSignature, theView, theContext, aNode);
        const bool isUse = theSignature.Keyword() == "USE";
        const opencascade::handle<X3DShape_X3DAppearanceNode>   anAppearance = opencascade::handle<X3DShape_X3DAppearanceNode>::DownCast (aNode);
        const opencascade::handle<X3DRendering_X3DGeometryNode> aGeometry    = opencascade::handle<X3DRendering_X3DGeometryNode>::DownCast (aNode);
        // A null node from a USE must go on, because its slot can still be queued under the name.
        if (aNode.IsNull() && !isUse) {
            return;
        }
        // A node is placed by its kind, a USE by the field it stands in.
        if (!anAppearance.IsNull() || theSignature.TypeName() == "appearance") {
            if (!anAppearance.IsNull()) {
                aShape->SetAppearance (anAppearance);
            }
            if (isUse && !theSignature.Name().empty()) {
                theContext.Definitions().AddPending (
                    theSignature.Name(),
                    std::make_shared<VRMLRM_DEFContainer::ConcreteApplier<X3DShape_X3DAppearanceNode>> (
                        aShape, [aSlot] (const opencascade::handle<X3DShape_X3DAppearanceNode>& theValue) { aSlot->SetAppearance (theValue); }),
                    theSignature.At());
            }
        } else if (!aGeometry.IsNull() || theSignature.TypeName() == "geometry") {
            if (!aGeometry.IsNull()) {
                aShape->SetGeometry (aGeometry);
            }
            // With "geometry USE Ball" and no node found for Ball, both casts give null; the field
            // name alone leads here, and the applier sets the geometry later.
            if (isUse && !theSignature.Name().empty()) {
                theContext.Definitions().AddPending (
                    theSignature.Name(),
                    std::make_shared<VRMLRM_DEFContainer::ConcreteApplier<X3DRendering_X3DGeometryNode>> (
                        aShape, [aSlot] (const opencascade::handle<X3DRendering_X3DGeometryNode>& theValue) { aSlot->SetGeometry (theValue); }),
                    theSignature.At());
            }
        }
    });
    theNode = aShape;
}

} // namespace internal
} // namespace velto
