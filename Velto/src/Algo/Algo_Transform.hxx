#ifndef _Algo_Transform_HeaderFile
#define _Algo_Transform_HeaderFile

#include <Base_Macro.hxx>

#include <BRepBuilderAPI_ModifyShape.hxx>
#include <BRepTools_TrsfModification.hxx>

class gp_Mat;
class gp_Trsf;
class gp_Trsf2d;
class gp_XYZ;

namespace velto {
namespace internal {

//! Questions every reader and writer asks of a kernel transformation.
class VELTO_EXPORT Algo_Transform
{
public:
    //! Identity within 1e-9 (the kernel confusion / 100): files store
    //! near-identity placements, and an instance needs no location for them.
    static bool IsIdentity (const gp_Trsf& theTrsf);

    //! In 2D only the identity form counts.
    static bool IsIdentity (const gp_Trsf2d& theTrsf);

    //! The linear part (scale included) does not keep the orientation: its
    //! determinant is not positive (a singular part counts as an inversion;
    //! a determinant that is not a number does not).
    static bool IsInversion (const gp_Trsf& theTrsf);

    //! A rigid motion: no inversion, and a scale of 1 within 1e-7.
    static bool IsSimple (const gp_Trsf& theTrsf);

    //! The matrix is a rotation or mirror times one scale: its columns are
    //! orthogonal and of one length, within theTolerance relative to it.
    //! A shear or a stretch is not, and a placement (a gp_Trsf) holds it only
    //! as the nearest rotation. False for a singular or not finite matrix.
    static bool IsSimilarity (const gp_Mat& theMatrix, double theTolerance = 1e-6);

    //! Sets theResult from the matrix and the translation multiplied by
    //! theFactor; with theApplyScale its scale factor becomes theScale, with
    //! the sign the matrix itself yields (a mirroring matrix turns it
    //! negative). A result equal to the identity is the exact identity.
    //! False, and theResult unchanged, when the values make no placement (a
    //! singular matrix, a zero scale, a value that is not finite).
    static bool Convert (const gp_Mat& theRotation, const gp_XYZ& theTranslation, double theScale,
                         double theFactor, gp_Trsf& theResult, bool theApplyScale);
};

//! The kernel's transformation of geometry, with pcurves handed out
//! untrimmed: the new edge carries the basis curve, as the reader built it.
class VELTO_EXPORT TrsfModification : public BRepTools_TrsfModification
{
public:
    explicit TrsfModification (const gp_Trsf& theTrsf) : BRepTools_TrsfModification (theTrsf) {}

    //! False when the edge has no stored pcurve on the face (a plane's are
    //! computed on demand and need none).
    Standard_Boolean NewCurve2d (const TopoDS_Edge&                 theEdge,
                                 const TopoDS_Face&                 theFace,
                                 const TopoDS_Edge&                 theNewEdge,
                                 const TopoDS_Face&                 theNewFace,
                                 opencascade::handle<Geom2d_Curve>& theCurve,
                                 Standard_Real&                     theTolerance) override;

    DEFINE_STANDARD_RTTIEXT (TrsfModification, BRepTools_TrsfModification)
};

//! Rebuilds every geometry of a shape through a TrsfModification, for
//! transformations a location can't carry (a mirror, a scale): the shape is
//! never merely relocated. Success through IsDone, the result through Shape.
class VELTO_EXPORT Transform : public BRepBuilderAPI_ModifyShape
{
public:
    Transform (const TopoDS_Shape& theShape, const gp_Trsf& theTrsf);
};

} // namespace internal
} // namespace velto

#endif
