#include <VRMLV1RM_MaterialBindingDriver.hxx>

#include <VRMLRM_Helper.hxx>
#include <VRMLV1RM_ParserContext.hxx>
#include <VRMLV1Schema_MaterialBinding.hxx>

namespace velto {
namespace internal {

void VRMLV1RM_MaterialBindingDriver::Paste (ViewType& theView, VRMLV1RM_ParserContext& theContext, EntityPtr& theEntity) const
{
    const boost::intrusive_ptr<VRMLV1Schema_MaterialBinding> aNode = make_intrusive<VRMLV1Schema_MaterialBinding>();
    VRMLRM_Helper::ReadFields (theView, theContext, [&] (const VRMLRM_Helper::StringType& theName) {
        if (theName == "value") {
            VRMLRM_ParserHelper::Parse (theView, aNode->value);
        }
    });
    theEntity = aNode;
}

} // namespace internal
} // namespace velto
