#include <X3DNavigation_X3DViewpointNode.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DNavigation_X3DViewpointNode, X3DCore_X3DBindableNode)

// The position defaults to the origin (not X3D's 0 0 10): writers always set
// it from the model they place the camera at.
X3DNavigation_X3DViewpointNode::X3DNavigation_X3DViewpointNode()
: myCenterOfRotation { 0.f, 0.f, 0.f },
  myOrientation { 0., 0., 1., 0. },
  myPosition { 0., 0., 0. }
{
}

void X3DNavigation_X3DViewpointNode::SetCenterOfRotation (float theX, float theY, float theZ)
{
    myCenterOfRotation[0] = theX; myCenterOfRotation[1] = theY; myCenterOfRotation[2] = theZ;
}

void X3DNavigation_X3DViewpointNode::SetOrientation (double theX, double theY, double theZ, double theAngle)
{
    myOrientation[0] = theX; myOrientation[1] = theY; myOrientation[2] = theZ; myOrientation[3] = theAngle;
}

void X3DNavigation_X3DViewpointNode::SetPosition (double theX, double theY, double theZ)
{
    myPosition[0] = theX; myPosition[1] = theY; myPosition[2] = theZ;
}

} // namespace internal
} // namespace velto
