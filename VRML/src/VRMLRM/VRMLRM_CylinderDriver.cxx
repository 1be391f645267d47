/*
 * Reads a Cylinder body into an X3DGeometry3D_Cylinder that starts with its constructor's values,
 * each field found in the text replacing one of them.
 */
#include <VRMLRM_CylinderDriver.hxx>

#include <VRMLRM_Helper.hxx>
#include <VRMLRM_ParserHelper.hxx>
#include <X3DGeometry3D_Cylinder.hxx>

namespace velto {
namespace internal {

void VRMLRM_CylinderDriver::Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const
{
    const opencascade::handle<X3DGeometry3D_Cylinder> aCylinder = new X3DGeometry3D_Cylinder();
    VRMLRM_Helper::ReadFields (theView, theContext, [&] (const VRMLRM_Helper::StringType& theName) {
        float          aValue = 0.f;
        X3DBase_SFBool aFlag  = true;
        // The setter is reached only if ParseGeometryValue returns true; a refused height or
        // radius leaves the node's own value in place.
        if (theName == "height" && VRMLRM_Helper::ParseGeometryValue (theView, theContext, "Cylinder", theName, aValue)) {
            aCylinder->SetHeight (aValue);
        } else if (theName == "radius" && VRMLRM_Helper::ParseGeometryValue (theView, theContext, "Cylinder", theName, aValue)) {
            aCylinder->SetRadius (aValue);
        } else if (theName == "side") {
            // The flag takes the node's setting before parsing, here and for top and bottom, since
            // the setter is called whether or not Parse stored a value.
            aFlag = aCylinder->Side();
            VRMLRM_ParserHelper::Parse (theView, aFlag);
            aCylinder->SetSide (aFlag);
        } else if (theName == "top") {
            aFlag = aCylinder->Top();
            VRMLRM_ParserHelper::Parse (theView, aFlag);
            aCylinder->SetTop (aFlag);
        } else if (theName == "bottom") {
            aFlag = aCylinder->Bottom();
            VRMLRM_ParserHelper::Parse (theView, aFlag);
            aCylinder->SetBottom (aFlag);
        }
    });
    theNode = aCylinder;
}

} // namespace internal
} // namespace velto
