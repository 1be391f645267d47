/*
 * Reads a Cone body field by field into an X3DGeometry3D_Cone, so a field the text leaves out
 * keeps the value the new node was built with.
 */
#include <VRMLRM_ConeDriver.hxx>

#include <VRMLRM_Helper.hxx>
#include <VRMLRM_ParserHelper.hxx>
#include <X3DGeometry3D_Cone.hxx>

namespace velto {
namespace internal {

void VRMLRM_ConeDriver::Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const
{
    const opencascade::handle<X3DGeometry3D_Cone> aCone = new X3DGeometry3D_Cone();
    VRMLRM_Helper::ReadFields (theView, theContext, [&] (const VRMLRM_Helper::StringType& theName) {
        float          aValue = 0.f;
        X3DBase_SFBool aFlag  = true;
        // When the value is not accepted the test fails and no later branch matches this name, so
        // the cone keeps its height.
        if (theName == "height" && VRMLRM_Helper::ParseGeometryValue (theView, theContext, "Cone", theName, aValue)) {
            aCone->SetHeight (aValue);
        } else if (theName == "bottomRadius" && VRMLRM_Helper::ParseGeometryValue (theView, theContext, "Cone", theName, aValue)) {
            aCone->SetBottomRadius (aValue);
        } else if (theName == "side") {
            // Loaded with the current setting first, so a Parse that stores nothing leaves the
            // side as it was.
            aFlag = aCone->Side();
            VRMLRM_ParserHelper::Parse (theView, aFlag);
            aCone->SetSide (aFlag);
        } else if (theName == "bottom") {
            aFlag = aCone->Bottom();
            VRMLRM_ParserHelper::Parse (theView, aFlag);
            aCone->SetBottom (aFlag);
        }
    });
    theNode = aCone;
}

} // namespace internal
} // namespace velto
