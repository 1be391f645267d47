#include <VRMLV1RM_MaterialDriver.hxx>

#include <VRMLRM_Helper.hxx>
#include <VRMLV1RM_ParserContext.hxx>
#include <VRMLV1Schema_Material.hxx>

namespace velto {
namespace internal {

void VRMLV1RM_MaterialDriver::Paste (ViewType& theView, VRMLV1RM_ParserContext& theContext, EntityPtr& theEntity) const
{
    const boost::intrusive_ptr<VRMLV1Schema_Material> aNode = make_intrusive<VRMLV1Schema_Material>();
    VRMLRM_Helper::ReadFields (theView, theContext, [&] (const VRMLRM_Helper::StringType& theName) {
        if (theName == "ambientColor") {
            VRMLRM_ParserHelper::Parse (theView, aNode->ambientColor);
        } else if (theName == "diffuseColor") {
            VRMLRM_ParserHelper::Parse (theView, aNode->diffuseColor);
        } else if (theName == "specularColor") {
            VRMLRM_ParserHelper::Parse (theView, aNode->specularColor);
        } else if (theName == "emissiveColor") {
            VRMLRM_ParserHelper::Parse (theView, aNode->emissiveColor);
        } else if (theName == "shininess") {
            VRMLRM_ParserHelper::Parse (theView, aNode->shininess);
        } else if (theName == "transparency") {
            VRMLRM_ParserHelper::Parse (theView, aNode->transparency);
        }
    });
    theEntity = aNode;
}

} // namespace internal
} // namespace velto
