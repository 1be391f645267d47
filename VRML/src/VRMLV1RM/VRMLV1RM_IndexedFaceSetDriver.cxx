/*
 * Reads an IndexedFaceSet body into a new node through the shared reader of the four index lists;
 * lists absent from the file stay null.
 */
#include <VRMLV1RM_IndexedFaceSetDriver.hxx>

#include <VRMLV1RM_Helper.hxx>
#include <VRMLV1Schema_IndexedFaceSet.hxx>

namespace velto {
namespace internal {

void VRMLV1RM_IndexedFaceSetDriver::Paste (ViewType& theView, VRMLV1RM_ParserContext& theContext, EntityPtr& theEntity) const
{
    const boost::intrusive_ptr<VRMLV1Schema_IndexedFaceSet> aNode = make_intrusive<VRMLV1Schema_IndexedFaceSet>();
    VRMLV1RM_Helper::ReadIndexedSet (theView, theContext, *aNode);
    theEntity = aNode;
}

} // namespace internal
} // namespace velto
