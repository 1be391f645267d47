#include <VRMLV1RM_MaterialDriver.hxx>

#include <Base_Logger.hxx>
#include <VRMLRM_Helper.hxx>
#include <VRMLV1RM_ParserContext.hxx>
#include <VRMLV1Schema_Material.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

namespace {

bool VRMLV1RM_MaterialDriver_IsFinite (const ModelData_Color& theColor)
{
    return std::isfinite (theColor.R()) && std::isfinite (theColor.G()) && std::isfinite (theColor.B());
}

bool VRMLV1RM_MaterialDriver_IsFinite (float theValue)
{
    return std::isfinite (theValue);
}

//! Reads the values of one field onto theField. Values that hold a number
//! that is not finite are left out, as a version 2 Material does: the number
//! reader takes "nan" and "inf" so that geometry can leave out what uses
//! them, and a colour of them would be written as black or white.
template <typename FieldType>
void VRMLV1RM_MaterialDriver_Read (VRMLV1RM_MaterialDriver::ViewType& theView, const VRMLRM_Helper::StringType& theName, FieldType& theField)
{
    FieldType aRead;
    VRMLRM_ParserHelper::Parse (theView, aRead);
    const auto& aValues = aRead.Array();
    if (std::all_of (aValues.begin(), aValues.end(), [] (const auto& theValue) { return VRMLV1RM_MaterialDriver_IsFinite (theValue); })) {
        theField.Append (aRead.data(), aRead.size()); // a field given twice is read twice
        return;
    }
    VELTO_LOG_WARNING ("VRML: a Material's " << theName.c_str() << " holds a number that is not finite; the field keeps its default");
}

} // namespace

void VRMLV1RM_MaterialDriver::Paste (ViewType& theView, VRMLV1RM_ParserContext& theContext, EntityPtr& theEntity) const
{
    const boost::intrusive_ptr<VRMLV1Schema_Material> aNode = make_intrusive<VRMLV1Schema_Material>();
    VRMLRM_Helper::ReadFields (theView, theContext, [&] (const VRMLRM_Helper::StringType& theName) {
        if (theName == "ambientColor") {
            VRMLV1RM_MaterialDriver_Read (theView, theName, aNode->ambientColor);
        } else if (theName == "diffuseColor") {
            VRMLV1RM_MaterialDriver_Read (theView, theName, aNode->diffuseColor);
        } else if (theName == "specularColor") {
            VRMLV1RM_MaterialDriver_Read (theView, theName, aNode->specularColor);
        } else if (theName == "emissiveColor") {
            VRMLV1RM_MaterialDriver_Read (theView, theName, aNode->emissiveColor);
        } else if (theName == "shininess") {
            VRMLV1RM_MaterialDriver_Read (theView, theName, aNode->shininess);
        } else if (theName == "transparency") {
            VRMLV1RM_MaterialDriver_Read (theView, theName, aNode->transparency);
        }
    });
    theEntity = aNode;
}

} // namespace internal
} // namespace velto
