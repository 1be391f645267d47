/*
 * Stores how a texture is placed in UV space: a rotation, a center, a scale and a translation. The
 * values are held separately and never combined into a matrix here, so whoever applies them
 * decides the order. Nothing is checked on setting, a zero scale included.
 */
#ifndef _X3DTexturing_TextureTransform_HeaderFile
#define _X3DTexturing_TextureTransform_HeaderFile

#include <ModelData_Point2d.hxx>
#include <X3DTexturing_X3DTextureTransformNode.hxx>

namespace velto {
namespace internal {

//! The X3D TextureTransform node: placement of a texture in UV space.
class VELTO_EXPORT X3DTexturing_TextureTransform : public X3DTexturing_X3DTextureTransformNode
{
public:
    // The scale is set to 1 on both axes because that is the neutral factor. A scale of 0 would
    // collapse all coordinates into one point.
    X3DTexturing_TextureTransform() : myScale (1., 1.) {}

    float Rotation() const                    { return myRotation; }
    const ModelData_Point2d& Center() const      { return myCenter; }
    const ModelData_Point2d& Scale() const       { return myScale; }
    const ModelData_Point2d& Translation() const { return myTranslation; }

    void SetRotation (float theAngle)                     { myRotation = theAngle; }
    void SetCenter (const ModelData_Point2d& theValue)      { myCenter = theValue; }
    void SetScale (const ModelData_Point2d& theValue)       { myScale = theValue; }
    void SetTranslation (const ModelData_Point2d& theValue) { myTranslation = theValue; }

    //! Calls the visitor only: the node's metadata is not walked.
    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (X3DTexturing_TextureTransform, X3DTexturing_X3DTextureTransformNode)

private:
    float             myRotation = 0.f;
    ModelData_Point2d myCenter;
    ModelData_Point2d myScale;
    ModelData_Point2d myTranslation;
};

} // namespace internal
} // namespace velto

#endif
