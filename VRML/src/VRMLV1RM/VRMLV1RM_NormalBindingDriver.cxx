/*
 * Reads a NormalBinding body into a new node, through the same helper as the material binding,
 * since both hold one "value" keyword.
 */
#include <VRMLV1RM_NormalBindingDriver.hxx>

#include <VRMLV1RM_Helper.hxx>
#include <VRMLV1Schema_NormalBinding.hxx>

namespace velto {
namespace internal {

void VRMLV1RM_NormalBindingDriver::Paste (ViewType& theView, VRMLV1RM_ParserContext& theContext, EntityPtr& theEntity) const
{
    const boost::intrusive_ptr<VRMLV1Schema_NormalBinding> aNode = make_intrusive<VRMLV1Schema_NormalBinding>();
    VRMLV1RM_Helper::ReadBinding (theView, theContext, aNode->value);
    theEntity = aNode;
}

} // namespace internal
} // namespace velto
