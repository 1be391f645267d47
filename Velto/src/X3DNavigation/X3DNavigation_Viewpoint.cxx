#include <X3DNavigation_Viewpoint.hxx>

#include <ModelAlgo_Viewpoint.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_Vector.hxx>
#include <X3DBase_NodeVisitor.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DNavigation_Viewpoint, X3DNavigation_X3DViewpointNode)

X3DNavigation_Viewpoint::X3DNavigation_Viewpoint()
: myFieldOfView (static_cast<float> (0.78539816339744831)) // pi/4, so that writers can tell the default exactly
{
}

bool X3DNavigation_Viewpoint::SetDefaultSettings (const ModelData_Model& theModel)
{
    if (theModel.IsEmpty()) {
        return false;
    }
    ModelData_Point anEye;
    ModelData_Vector aDirection;
    ModelAlgo_Viewpoint::Compute (theModel, anEye, aDirection);
    SetPosition (anEye.X(), anEye.Y(), anEye.Z());
    // The view direction is not used: the camera keeps one fixed isometric
    // orientation, whatever the model.
    SetDescription ("Custom Camera");
    SetOrientation (0.678598, 0.281085, 0.678598, 1.096057);
    return true;
}

void X3DNavigation_Viewpoint::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    DoAccept (theVisitor);
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
