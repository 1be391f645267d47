#ifndef _X3DGrouping_Transform_HeaderFile
#define _X3DGrouping_Transform_HeaderFile

#include <X3DGrouping_X3DGroupingNode.hxx>

class gp_Trsf;

namespace velto {
class ModelData_Transformation;

namespace internal {

//! The X3D Transform node: places its children with the X3D transform fields
//! and converts to and from the kernel's transformation.
class VELTO_EXPORT X3DGrouping_Transform : public X3DGrouping_X3DGroupingNode
{
public:
    X3DGrouping_Transform();

    static opencascade::handle<X3DGrouping_Transform> Create();

    const double* Center() const           { return myCenter; }
    const double* Rotation() const         { return myRotation; }          //!< axis x, y, z, angle
    const double* Scale() const            { return myScale; }
    const double* ScaleOrientation() const { return myScaleOrientation; }  //!< axis x, y, z, angle
    const double* Translation() const      { return myTranslation; }

    void SetCenter (double theX, double theY, double theZ);
    void SetRotation (double theX, double theY, double theZ, double theAngle);
    void SetScale (double theX, double theY, double theZ);
    void SetScaleOrientation (double theX, double theY, double theZ, double theAngle);
    void SetTranslation (double theX, double theY, double theZ);

    //! Sets the fields from a model transformation; translations are divided
    //! by the unit factor (the scene graph's unit coefficient).
    void Set (const ModelData_Transformation& theTrsf, double theUnitFactor);

    //! Composes the fields into a kernel transformation.
    //! True when an axis and angle make a rotation: a turn that is not
    //! zero about an axis that has a length.
    static bool IsRotation (const double theRotation[4]);

    static void Convert (const X3DGrouping_Transform& theNode, gp_Trsf& theTrsf);
    static void Convert (const X3DGrouping_Transform& theNode, ModelData_Transformation& theTrsf);

    //! Rows of the rotation matrix in entries 0-2, 4-6, 8-10, the translation
    //! in 3, 7, 11, 1.0 in 12-14 and the scale factor in 15.
    static void Convert (const X3DGrouping_Transform& theNode, double theMatrix[16]);

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (X3DGrouping_Transform, X3DGrouping_X3DGroupingNode)

private:
    double myCenter[3];
    double myRotation[4];
    double myScale[3];
    double myScaleOrientation[4];
    double myTranslation[3];
};

} // namespace internal
} // namespace velto

#endif
