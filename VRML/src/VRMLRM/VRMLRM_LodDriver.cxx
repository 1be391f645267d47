/*
 * Reads a level of detail node, collecting its range values in one array and appending what its
 * level field holds to the node as children, in reading order.
 */
#include <VRMLRM_LodDriver.hxx>

#include <VRMLRM_Helper.hxx>
#include <VRMLRM_ParserHelper.hxx>
#include <X3DBase_MFFloat.hxx>
#include <X3DNavigation_LOD.hxx>

namespace velto {
namespace internal {

void VRMLRM_LodDriver::Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const
{
    const opencascade::handle<X3DNavigation_LOD> aLod = new X3DNavigation_LOD();
    VRMLRM_Helper::ReadFields (theView, theContext, [&] (const VRMLRM_Helper::StringType& theName) {
        if (theName == "range") {
            // Created on the first range field only, since Parse needs an existing array to fill.
            if (aLod->Range().IsNull()) {
                aLod->SetRange (new X3DBase_MFFloat());
            }
            VRMLRM_ParserHelper::Parse (theView, *aLod->Range());
        } else if (theName == "level") {
            VRMLRM_Helper::ParseChildEntity (theView, theContext, aLod);
        }
    });
    theNode = aLod;
}

} // namespace internal
} // namespace velto
