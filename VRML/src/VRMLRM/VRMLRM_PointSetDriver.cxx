/*
 * Reads a PointSet body into a new X3DRendering_PointSet. ReadHeads passes the heads it reads to
 * the lambda, which acts on a coord field or a bare Coordinate node and ignores other type names.
 */
#include <VRMLRM_PointSetDriver.hxx>

#include <VRMLRM_Helper.hxx>
#include <X3DBase_MFVec3d.hxx>
#include <X3DRendering_PointSet.hxx>

namespace velto {
namespace internal {

void VRMLRM_PointSetDriver::Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const
{
    const opencascade::handle<X3DRendering_PointSet> aSet  = new X3DRendering_PointSet();
    // The setter captures this plain pointer, which owns nothing; aSet goes along with it as the
    // owning handle.
    X3DRendering_PointSet* const                      aSlot = aSet.get();
    VRMLRM_Helper::ReadHeads (theView, theContext, [&] (const VRMLRM_EntitySignature& theSignature) {
        const VRMLRM_Helper::StringType& aType = theSignature.TypeName();
        if (aType == "coord" || aType == "Coordinate") {
            VRMLRM_Helper::ReadSharedArray<X3DBase_MFVec3d> (theSignature, theView, theContext, aSet, aSet->Coord(),
                                                             [aSlot] (const opencascade::handle<X3DBase_MFVec3d>& theArray) { aSlot->SetCoord (theArray); });
        }
    });
    theNode = aSet;
}

} // namespace internal
} // namespace velto
