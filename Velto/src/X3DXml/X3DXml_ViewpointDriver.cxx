/*
 * Writes a viewpoint node as XML attributes, testing each field first and skipping those that
 * equal or lie close to a fixed value. Position and centre of rotation are divided by the mapper's
 * unit coefficient before they are tested and written, while the orientation and field of view are
 * written as stored.
 */
#include <X3DXml_ViewpointDriver.hxx>

#include <X3DNavigation_Viewpoint.hxx>
#include <X3DXml_WMapper.hxx>
#include <cmath>

#include <LDOM_Document.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_ViewpointDriver, X3DXml_WMDriver)

const opencascade::handle<Standard_Type>& X3DXml_ViewpointDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DNavigation_Viewpoint);
}

void X3DXml_ViewpointDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                              X3DXml_Persistent&                         theOut,
                              X3DXml_WMapper*                            theMapper) const
{
    X3DXml_WMDriver::Paste (theNode, theOut, theMapper);
    const X3DNavigation_Viewpoint& aNode = static_cast<const X3DNavigation_Viewpoint&> (*theNode);
    LDOM_Element& anElement = theOut.Element();
    static const double THE_ZERO[3] = { 0.0, 0.0, 0.0 };
    const double        aCoef       = theMapper->UnitCoef;
    const double aPosition[3] = { aNode.Position()[0] / aCoef, aNode.Position()[1] / aCoef, aNode.Position()[2] / aCoef };
    // The division is done before narrowing to float; the squares below are then computed from
    // these narrowed values.
    const float  aCenter[3]   = { static_cast<float> (aNode.CenterOfRotation()[0] / aCoef),
                                  static_cast<float> (aNode.CenterOfRotation()[1] / aCoef),
                                  static_cast<float> (aNode.CenterOfRotation()[2] / aCoef) };
    if (!aNode.Description().IsEmpty()) {
        PasteText (anElement, "description", aNode.Description());
    }
    if (!IsNear (aPosition, THE_ZERO, 3, 1e-7)) {
        PasteVector (anElement, "position", aPosition[0], aPosition[1], aPosition[2]);
    }
    // Comparing the squared length with 1e-14 amounts to testing the length against 1e-7 without a
    // square root. A centre of 0, 0, 2e-7 gives about 4e-14 and is written; 0, 0, 5e-8 gives about
    // 2.5e-15 and is skipped.
    const float aCenterSquare = aCenter[0] * aCenter[0] + aCenter[1] * aCenter[1] + aCenter[2] * aCenter[2];
    if (aCenterSquare > 1e-14f) {
        PasteVector (anElement, "centerOfRotation", aCenter[0], aCenter[1], aCenter[2]);
    }
    if (!IsDefaultRotation (aNode.Orientation())) {
        PasteRotation (anElement, "orientation", aNode.Orientation());
    }
    // The cast rounds the constant to float; compared as a double, it would differ from a field
    // holding the float nearest to a quarter of pi.
    if (aNode.FieldOfView() != static_cast<float> (M_PI / 4.0)) {
        PasteScalar (anElement, "fieldOfView", aNode.FieldOfView());
    }
}

} // namespace internal
} // namespace velto
