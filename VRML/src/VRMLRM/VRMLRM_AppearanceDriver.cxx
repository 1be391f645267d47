/*
 * Builds an X3DShape_Appearance from the node's body, handling each head that ReadHeads reports in
 * turn. A material or texture node read in place goes straight into its slot, told apart by its
 * class and not by the field it stood in. A USE that yields no such node waits in the context's
 * DEF container, and its slot is filled when the name is resolved.
 */
#include <VRMLRM_AppearanceDriver.hxx>

#include <VRMLRM_DEFContainer.hxx>
#include <VRMLRM_Helper.hxx>
#include <VRMLRM_ParserContext.hxx>
#include <X3DShape_Appearance.hxx>
#include <X3DShape_X3DMaterialNode.hxx>
#include <X3DTexturing_X3DTextureNode.hxx>

namespace velto {
namespace internal {

void VRMLRM_AppearanceDriver::Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const
{
    const opencascade::handle<X3DShape_Appearance> anAppearance = new X3DShape_Appearance();
    // The waiting appliers write through this raw pointer. It stays valid because each applier is
    // also given the handle as owner and keeps the appearance alive until it has run.
    X3DShape_Appearance* const                      aSlot        = anAppearance.get();
    VRMLRM_Helper::ReadHeads (theView, theContext, [&] (const VRMLRM_EntitySignature& theSignature) {
        NodeType aNode;
        VRMLRM_Helper::ParseEntity (theSignature, theView, theContext, aNode);
        const bool isUse = theSignature.Keyword() == "USE" && !theSignature.Name().empty();
        const opencascade::handle<X3DShape_X3DMaterialNode>    aMaterial = opencascade::handle<X3DShape_X3DMaterialNode>::DownCast (aNode);
        const opencascade::handle<X3DTexturing_X3DTextureNode> aTexture  = opencascade::handle<X3DTexturing_X3DTextureNode>::DownCast (aNode);
        if (!aMaterial.IsNull()) {
            anAppearance->SetMaterial (aMaterial);
        } else if (!aTexture.IsNull()) {
            anAppearance->SetTexture (aTexture);
        } else if (isUse && theSignature.TypeName() == "material") {
            // With no node to inspect, the field name alone picks the slot's kind.
            theContext.Definitions().AddPending (
                theSignature.Name(),
                std::make_shared<VRMLRM_DEFContainer::ConcreteApplier<X3DShape_X3DMaterialNode>> (
                    anAppearance, [aSlot] (const opencascade::handle<X3DShape_X3DMaterialNode>& theValue) { aSlot->SetMaterial (theValue); }),
                theSignature.At());
        } else if (isUse && theSignature.TypeName() == "texture") {
            theContext.Definitions().AddPending (
                theSignature.Name(),
                std::make_shared<VRMLRM_DEFContainer::ConcreteApplier<X3DTexturing_X3DTextureNode>> (
                    anAppearance, [aSlot] (const opencascade::handle<X3DTexturing_X3DTextureNode>& theValue) { aSlot->SetTexture (theValue); }),
                theSignature.At());
        }
    });
    theNode = anAppearance;
}

} // namespace internal
} // namespace velto
