/*
 * Reads the four index lists of an IndexedLineSet body into a new node. It handles the fields
 * itself, whereas the face set goes through VRMLV1RM_Helper::ReadIndexedSet.
 */
#include <VRMLV1RM_IndexedLineSetDriver.hxx>

#include <VRMLRM_Helper.hxx>
#include <VRMLV1RM_ParserContext.hxx>
#include <VRMLV1Schema_IndexedLineSet.hxx>

namespace velto {
namespace internal {

void VRMLV1RM_IndexedLineSetDriver::Paste (ViewType& theView, VRMLV1RM_ParserContext& theContext, EntityPtr& theEntity) const
{
    const boost::intrusive_ptr<VRMLV1Schema_IndexedLineSet> aNode = make_intrusive<VRMLV1Schema_IndexedLineSet>();
    VRMLRM_Helper::ReadFields (theView, theContext, [&] (const VRMLRM_Helper::StringType& theName) {
        if (theName == "coordIndex") {
            // Created only when the field is met, so that a null handle tells an absent list from
            // an empty one. The test keeps the array already there when the field is given twice;
            // the other three lists follow the same rule.
            if (aNode->coordIndex.IsNull()) {
                aNode->coordIndex = new X3DBase_MFInt32();
            }
            VRMLRM_ParserHelper::Parse (theView, *aNode->coordIndex);
        } else if (theName == "materialIndex") {
            if (aNode->materialIndex.IsNull()) {
                aNode->materialIndex = new X3DBase_MFInt32();
            }
            VRMLRM_ParserHelper::Parse (theView, *aNode->materialIndex);
        } else if (theName == "normalIndex") {
            if (aNode->normalIndex.IsNull()) {
                aNode->normalIndex = new X3DBase_MFInt32();
            }
            VRMLRM_ParserHelper::Parse (theView, *aNode->normalIndex);
        } else if (theName == "textureCoordIndex") {
            if (aNode->textureCoordIndex.IsNull()) {
                aNode->textureCoordIndex = new X3DBase_MFInt32();
            }
            VRMLRM_ParserHelper::Parse (theView, *aNode->textureCoordIndex);
        }
    });
    // Handed over even when no field was found; its lists are then null.
    theEntity = aNode;
}

} // namespace internal
} // namespace velto
