/*
 * Builds a line set from coordinates, which may be shared by DEF and USE, and from an index list,
 * while colours are only counted in the context and never stored in the node.
 */
#include <VRMLRM_IndexedLineSetDriver.hxx>

#include <VRMLRM_Helper.hxx>
#include <X3DBase_MFInt32.hxx>
#include <X3DBase_MFVec3d.hxx>
#include <X3DRendering_IndexedLineSet.hxx>

namespace velto {
namespace internal {

void VRMLRM_IndexedLineSetDriver::Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const
{
    const opencascade::handle<X3DRendering_IndexedLineSet> aSet  = new X3DRendering_IndexedLineSet();
    X3DRendering_IndexedLineSet* const                      aSlot = aSet.get();
    VRMLRM_Helper::ReadHeads (theView, theContext, [&] (const VRMLRM_EntitySignature& theSignature) {
        const VRMLRM_Helper::StringType& aType = theSignature.TypeName();
        if (aType == "coord" || aType == "Coordinate") {
            VRMLRM_Helper::ReadSharedArray<X3DBase_MFVec3d> (theSignature, theView, theContext, aSet, aSet->Coord(),
                                                             [aSlot] (const opencascade::handle<X3DBase_MFVec3d>& theArray) { aSlot->SetCoord (theArray); });
        } else if (aType == "coordIndex") {
            // Parse fills a list in place, so one must exist first; a repeated field reuses it.
            if (aSet->CoordIndex().IsNull()) {
                aSet->SetCoordIndex (new X3DBase_MFInt32());
            }
            VRMLRM_ParserHelper::Parse (theView, *aSet->CoordIndex());
        } else if (aType == "color" || aType == "Color") {
            // A Color node holds colours, not nodes: its body is passed over
            // with a word, the lines keep their material's colour.
            if (theSignature.Keyword() != "USE") {
                // The view advances by exactly the length of the skipped value, so the next header
                // is read right after it. A USE has no body: skipping here would swallow the field
                // that follows it.
                theView.remove_prefix (VRMLRM_ParserHelper::PassedOverValue (theView).size());
            }
            theContext.CountLineSetColours();
        }
    });
    theNode = aSet;
}

} // namespace internal
} // namespace velto
