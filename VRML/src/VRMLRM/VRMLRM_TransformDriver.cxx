/*
 * Fills an X3DGrouping_Transform from the fields of a Transform body. Children go to the helper
 * together with the transform, while points and rotations are parsed into a local value and then
 * copied by the setter that matches the field name. Fields may come in any order, and a repeated
 * point or rotation replaces the earlier one.
 */
#include <VRMLRM_TransformDriver.hxx>

#include <ModelData_Point.hxx>
#include <VRMLRM_Helper.hxx>
#include <VRMLRM_ParserHelper.hxx>
#include <X3DBase_SFRotation.hxx>
#include <X3DGrouping_Transform.hxx>

namespace velto {
namespace internal {

void VRMLRM_TransformDriver::Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const
{
    const opencascade::handle<X3DGrouping_Transform> aTransform = new X3DGrouping_Transform();
    VRMLRM_Helper::ReadFields (theView, theContext, [&] (const VRMLRM_Helper::StringType& theName) {
        if (theName == "children") {
            VRMLRM_Helper::ParseChildEntity (theView, theContext, aTransform);
            return;
        }
        const bool isPoint = theName == "center" || theName == "scale" || theName == "translation";
        if (isPoint) {
            // The start value is neutral for the field: (1, 1, 1) for scale, (0, 0, 0) for center
            // and translation. The parse result is not tested, so a scale the parser leaves
            // untouched keeps the size instead of collapsing it to zero.
            ModelData_Point aPoint (theName == "scale" ? 1. : 0., theName == "scale" ? 1. : 0., theName == "scale" ? 1. : 0.);
            VRMLRM_Helper::ParseGeometryValue (theView, theContext, "Transform", theName, aPoint);
            if (theName == "center") {
                aTransform->SetCenter (aPoint.X(), aPoint.Y(), aPoint.Z());
            } else if (theName == "scale") {
                aTransform->SetScale (aPoint.X(), aPoint.Y(), aPoint.Z());
            } else {
                aTransform->SetTranslation (aPoint.X(), aPoint.Y(), aPoint.Z());
            }
        } else if (theName == "rotation" || theName == "scaleOrientation") {
            // Angle 0 about the unit Z axis: no turn, yet still a valid direction.
            X3DBase_SFRotation aRotation (0., 0., 1., 0.);
            VRMLRM_Helper::ParseGeometryValue (theView, theContext, "Transform", theName, aRotation);
            if (theName == "rotation") {
                aTransform->SetRotation (aRotation.X(), aRotation.Y(), aRotation.Z(), aRotation.Angle());
            } else {
                aTransform->SetScaleOrientation (aRotation.X(), aRotation.Y(), aRotation.Z(), aRotation.Angle());
            }
        }
    });
    theNode = aTransform;
}

} // namespace internal
} // namespace velto
