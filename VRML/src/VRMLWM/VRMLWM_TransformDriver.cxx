/*
 * Writes the placement of a transform, then its group content through the base class. Placement
 * fields that equal the identity are left out, so an unmoved transform writes none of them.
 */
#include <VRMLWM_TransformDriver.hxx>

#include <VRMLBase_Formatter.hxx>
#include <X3DGrouping_Transform.hxx>

#include <string>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::VRMLWM_TransformDriver, velto::internal::VRMLWM_X3DGroupingNodeDriver)

namespace velto {
namespace internal {

opencascade::handle<Standard_Type> VRMLWM_TransformDriver::SourceType() const
{
    return STANDARD_TYPE (X3DGrouping_Transform);
}

const char* VRMLWM_TransformDriver::SaveType() const
{
    return "Transform";
}

void VRMLWM_TransformDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                      VRMLBase_Formatter&                         theFormatter,
                                      const std::string&                          theLine) const
{
    const auto   aTransform = opencascade::handle<X3DGrouping_Transform>::DownCast (theNode);
    // Lengths are divided by this coefficient, which must not be zero: with 1000, a translation of
    // 2500 is written as 2.5. Scale and rotations have no length unit and are written as they are.
    const double k          = theFormatter.UnitCoef;
    const double* c         = aTransform->Center();
    const double* t         = aTransform->Translation();
    const double* s         = aTransform->Scale();
    // The test uses the divided values, the same ones that would be written.
    if (IsDifferent (c[0] / k, c[1] / k, c[2] / k, 0., 0., 0.)) {
        PasteVector (theFormatter, "center", c[0] / k, c[1] / k, c[2] / k);
    }
    if (IsRotated (aTransform->Rotation())) {
        PasteRotation (theFormatter, "rotation", aTransform->Rotation());
    }
    if (IsDifferent (s[0], s[1], s[2], 1., 1., 1.)) {
        PasteVector (theFormatter, "scale", s[0], s[1], s[2]);
    }
    if (IsRotated (aTransform->ScaleOrientation())) {
        PasteRotation (theFormatter, "scaleOrientation", aTransform->ScaleOrientation());
    }
    if (IsDifferent (t[0] / k, t[1] / k, t[2] / k, 0., 0., 0.)) {
        PasteVector (theFormatter, "translation", t[0] / k, t[1] / k, t[2] / k);
    }
    // The base is called explicitly, as this override would otherwise lose what the grouping base
    // writes.
    VRMLWM_X3DGroupingNodeDriver::Paste (theNode, theFormatter, theLine);
}

} // namespace internal
} // namespace velto
