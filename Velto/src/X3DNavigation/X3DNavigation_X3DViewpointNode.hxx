/*
 * Holds the state that camera nodes have in common: position, orientation, centre of rotation and
 * description. The setters store what they are given without checking it.
 */
#ifndef _X3DNavigation_X3DViewpointNode_HeaderFile
#define _X3DNavigation_X3DViewpointNode_HeaderFile

#include <X3DCore_X3DBindableNode.hxx>

namespace velto {
namespace internal {

//! Base of the camera nodes.
class VELTO_EXPORT X3DNavigation_X3DViewpointNode : public X3DCore_X3DBindableNode
{
public:
    X3DNavigation_X3DViewpointNode();

    // Points into the node, so it is valid only while the node lives, and a later
    // SetCenterOfRotation shows through it.
    const float* CenterOfRotation() const { return myCenterOfRotation; }
    void SetCenterOfRotation (float theX, float theY, float theZ);

    const Base_String& Description() const { return myDescription; }
    void SetDescription (const Base_String& theText) { myDescription = theText; }

    //! Axis x, y, z and angle.
    const double* Orientation() const { return myOrientation; }
    void SetOrientation (double theX, double theY, double theZ, double theAngle);

    const double* Position() const { return myPosition; }
    void SetPosition (double theX, double theY, double theZ);

    DEFINE_STANDARD_RTTIEXT (X3DNavigation_X3DViewpointNode, X3DCore_X3DBindableNode)

private:
    float       myCenterOfRotation[3];
    Base_String myDescription;
    // The axis is kept as given and is not brought to unit length.
    double      myOrientation[4];
    double      myPosition[3];
};

} // namespace internal
} // namespace velto

#endif
