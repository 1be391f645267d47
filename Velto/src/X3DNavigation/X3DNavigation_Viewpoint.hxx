#ifndef _X3DNavigation_Viewpoint_HeaderFile
#define _X3DNavigation_Viewpoint_HeaderFile

#include <X3DNavigation_X3DViewpointNode.hxx>

namespace velto {
class ModelData_Model;

namespace internal {

//! The X3D Viewpoint node: the camera that writers put into a scene.
class VELTO_EXPORT X3DNavigation_Viewpoint : public X3DNavigation_X3DViewpointNode
{
public:
    X3DNavigation_Viewpoint();

    float FieldOfView() const { return myFieldOfView; }
    void SetFieldOfView (float theValue) { myFieldOfView = theValue; }

    //! Points the camera at the model; false (and no change) for an empty model.
    bool SetDefaultSettings (const ModelData_Model& theModel);

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (X3DNavigation_Viewpoint, X3DNavigation_X3DViewpointNode)

private:
    float myFieldOfView;
};

} // namespace internal
} // namespace velto

#endif
