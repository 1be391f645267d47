#ifndef _FBXBase_AxisSystem_HeaderFile
#define _FBXBase_AxisSystem_HeaderFile

#include <FBXBase_Matrix.hxx>

namespace velto {
namespace internal {

class FBXBase_Model;

//! The axis system of a scene as the global settings give it: which axis
//! (0 X, 1 Y, 2 Z) and sign point up, to the front and along the coordinate
//! (right) direction. Y up, front Z (parity odd) and X right is the
//! right-handed system most files are in; the model is Z up, front -Y and
//! X right, right-handed, which the readers convert to.
class VELTO_EXPORT FBXBase_AxisSystem
{
public:
    //! Y up, front +Z, right +X: right-handed.
    FBXBase_AxisSystem();
    FBXBase_AxisSystem (int theUpAxis, int theUpSign, int theFrontAxis, int theFrontSign, int theCoordAxis, int theCoordSign);

    static FBXBase_AxisSystem YUpRightHanded() { return FBXBase_AxisSystem(); }

    //! Z up, front -Y, right +X: right-handed, the model's own axes (and
    //! those of a Collada file's Z_UP).
    static FBXBase_AxisSystem ZUpRightHanded() { return FBXBase_AxisSystem (2, 1, 1, -1, 0, 1); }

    int UpAxis() const { return myUpAxis; }
    int UpSign() const { return myUpSign; }
    int FrontAxis() const { return myFrontAxis; }
    int FrontSign() const { return myFrontSign; }
    int CoordAxis() const { return myCoordAxis; }
    int CoordSign() const { return myCoordSign; }

    //! Three different axes, signs of +1 or -1.
    bool IsValid() const;
    bool IsRightHanded() const;

    bool operator== (const FBXBase_AxisSystem& theOther) const;
    bool operator!= (const FBXBase_AxisSystem& theOther) const { return !(*this == theOther); }

    //! The linear map that takes coordinates of this system into theTarget's
    //! (a signed permutation; a mirror when the handedness differs).
    FBXBase_Matrix ConversionTo (const FBXBase_AxisSystem& theTarget) const;

    //! Converts theModel into this axis system with one matrix for the
    //! whole scene, put on the root node (its translation, rotation offset
    //! and pre-rotation), so that every world transformation becomes the
    //! conversion times the old one. A change of handedness (a conversion of
    //! negative determinant, C = Q D with D the mirror of X) first sees every
    //! node's placement through D and returns true: the caller then mirrors
    //! the vertices in x and turns the faces (vertex data stay as they are
    //! here). The scene's global settings then name this system. Nothing
    //! happens (false) when the scene already is in it or either system is
    //! invalid.
    bool ConvertScene (FBXBase_Model& theModel) const;

private:
    int myUpAxis;
    int myUpSign;
    int myFrontAxis;
    int myFrontSign;
    int myCoordAxis;
    int myCoordSign;
};

} // namespace internal
} // namespace velto

#endif
