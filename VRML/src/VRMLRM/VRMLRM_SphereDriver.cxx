/*
 * Builds an X3DGeometry3D_Sphere from the fields of a Sphere body and replaces the default radius
 * only after a successful parse.
 */
#include <VRMLRM_SphereDriver.hxx>

#include <VRMLRM_Helper.hxx>
#include <VRMLRM_ParserHelper.hxx>
#include <X3DGeometry3D_Sphere.hxx>

namespace velto {
namespace internal {

void VRMLRM_SphereDriver::Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const
{
    const opencascade::handle<X3DGeometry3D_Sphere> aSphere = new X3DGeometry3D_Sphere();
    // Stays in force when the body has no radius or its value is refused.
    aSphere->SetRadius (1.f);
    VRMLRM_Helper::ReadFields (theView, theContext, [&] (const VRMLRM_Helper::StringType& theName) {
        float aValue = 0.f;
        if (theName == "radius" && VRMLRM_Helper::ParseGeometryValue (theView, theContext, "Sphere", theName, aValue)) {
            aSphere->SetRadius (aValue);
        }
    });
    theNode = aSphere;
}

} // namespace internal
} // namespace velto
