/*
 * Writes a grouping transform as XML. The grouping base driver runs first, then the transform
 * fields are added as attributes of the same element, skipping those close to the identity. Centre
 * and translation are lengths and are divided by the mapper's unit coefficient; scale and the two
 * rotations carry no unit and go out as stored.
 */
#include <X3DXml_TransformDriver.hxx>

#include <X3DGrouping_Transform.hxx>
#include <X3DXml_WMapper.hxx>

#include <LDOM_Document.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_TransformDriver, X3DXml_X3DGroupingNodeDriver)

const opencascade::handle<Standard_Type>& X3DXml_TransformDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DGrouping_Transform);
}

void X3DXml_TransformDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                              X3DXml_Persistent&                         theOut,
                              X3DXml_WMapper*                            theMapper) const
{
    X3DXml_X3DGroupingNodeDriver::Paste (theNode, theOut, theMapper);
    const X3DGrouping_Transform& aNode = static_cast<const X3DGrouping_Transform&> (*theNode);
    LDOM_Element& anElement = theOut.Element();
    static const double THE_ZERO[3] = { 0.0, 0.0, 0.0 };
    static const double THE_ONE[3]  = { 1.0, 1.0, 1.0 };
    // Used as a divisor, so it must not be zero. With a coefficient of 1000, a stored centre of
    // 5000 is written as 5.
    const double        aCoef       = theMapper->UnitCoef;
    const double aCenter[3] = { aNode.Center()[0] / aCoef, aNode.Center()[1] / aCoef, aNode.Center()[2] / aCoef };
    // The test uses the divided values, so the 1e-7 tolerance is in the units of the written file,
    // not of the stored node.
    if (!IsNear (aCenter, THE_ZERO, 3, 1e-7)) {
        PasteVector (anElement, "center", aCenter[0], aCenter[1], aCenter[2]);
    }
    // Rotations have their own default test, because an axis and angle cannot be compared
    // component by component with zero.
    if (!IsDefaultRotation (aNode.Rotation())) {
        PasteRotation (anElement, "rotation", aNode.Rotation());
    }
    if (!IsNear (aNode.Scale(), THE_ONE, 3, 1e-7)) {
        PasteVector (anElement, "scale", aNode.Scale()[0], aNode.Scale()[1], aNode.Scale()[2]);
    }
    if (!IsDefaultRotation (aNode.ScaleOrientation())) {
        PasteRotation (anElement, "scaleOrientation", aNode.ScaleOrientation());
    }
    const double aTranslation[3] = { aNode.Translation()[0] / aCoef, aNode.Translation()[1] / aCoef,
                                     aNode.Translation()[2] / aCoef };
    if (!IsNear (aTranslation, THE_ZERO, 3, 1e-7)) {
        PasteVector (anElement, "translation", aTranslation[0], aTranslation[1], aTranslation[2]);
    }
}

} // namespace internal
} // namespace velto
