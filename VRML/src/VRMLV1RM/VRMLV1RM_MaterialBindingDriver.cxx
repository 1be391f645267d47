/*
 * Reads a MaterialBinding body into a new node; without a "value" field the binding keeps what the
 * node's constructor gave it.
 */
#include <VRMLV1RM_MaterialBindingDriver.hxx>

#include <VRMLV1RM_Helper.hxx>
#include <VRMLV1Schema_MaterialBinding.hxx>

namespace velto {
namespace internal {

void VRMLV1RM_MaterialBindingDriver::Paste (ViewType& theView, VRMLV1RM_ParserContext& theContext, EntityPtr& theEntity) const
{
    const boost::intrusive_ptr<VRMLV1Schema_MaterialBinding> aNode = make_intrusive<VRMLV1Schema_MaterialBinding>();
    VRMLV1RM_Helper::ReadBinding (theView, theContext, aNode->value);
    theEntity = aNode;
}

} // namespace internal
} // namespace velto
