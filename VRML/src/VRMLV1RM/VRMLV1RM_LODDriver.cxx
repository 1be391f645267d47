/*
 * Reads an LOD or LevelOfDetail body: the lambda takes the fields of the node, and the remaining
 * heads become its levels in file order.
 */
#include <VRMLV1RM_LODDriver.hxx>

#include <VRMLRM_ParserHelper.hxx>
#include <VRMLV1RM_Helper.hxx>
#include <VRMLV1RM_ParserContext.hxx>
#include <VRMLV1RM_SFEnumRecognizer.hxx>
#include <VRMLV1Schema_LOD.hxx>

namespace velto {
namespace internal {

void VRMLV1RM_LODDriver::Paste (ViewType& theView, VRMLV1RM_ParserContext& theContext, EntityPtr& theEntity) const
{
    const boost::intrusive_ptr<VRMLV1Schema_LOD> aNode = make_intrusive<VRMLV1Schema_LOD>();
    VRMLV1RM_Helper::ReadChildren (theView, theContext, aNode, [&] (const VRMLRM_EntitySignature& theHead) {
        // A field name arrives as the type word of a head. Returning true keeps it from being read
        // as a child.
        if (theHead.TypeName() == "range") {
            if (aNode->range.IsNull()) {
                aNode->range = new X3DBase_MFFloat();
            }
            VRMLRM_ParserHelper::Parse (theView, *aNode->range);
            return true;
        }
        if (theHead.TypeName() == "center") {
            VRMLRM_ParserHelper::Parse (theView, aNode->center);
            return true;
        }
        if (theHead.TypeName() == "screenArea") {
            // LevelOfDetail's choice by the area on screen: a viewer's
            // matter; the node is read as an LOD of its children.
            X3DBase_MFFloat anAreas;
            // The numbers are read only to move the view past them; the array is dropped.
            VRMLRM_ParserHelper::Parse (theView, anAreas);
            return true;
        }
        // Nothing has been read from the view here, so ParseChild starts at the body of the level.
        return false;
    });
    theEntity = aNode;
}

} // namespace internal
} // namespace velto
