#include <X3DNavigation_Viewpoint.hxx>

#include <X3DBase_NodeVisitor.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DNavigation_Viewpoint, X3DNavigation_X3DViewpointNode)

X3DNavigation_Viewpoint::X3DNavigation_Viewpoint()
: myFieldOfView (0.785398f)
{
}

bool X3DNavigation_Viewpoint::SetDefaultSettings (const ModelData_Model& theModel)
{
    (void)theModel;
    return false; // TODO: needs ModelData_Model and ModelAlgo_Viewpoint
}

void X3DNavigation_Viewpoint::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    DoAccept (theVisitor);
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
