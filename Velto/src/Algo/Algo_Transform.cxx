/*
 * Classifies kernel transformations, builds them from raw matrix values, and rebuilds a shape's
 * geometry through one. The predicates share no state: the rigid test builds on the determinant
 * test, and the conversion ends with the identity test. Conversion does not ask whether the matrix
 * is a similarity, so a caller that must not lose a shear has to ask first. Rebuilding runs the
 * kernel's modifier, which calls back into NewCurve2d for the pcurves.
 */
#include <Algo_Transform.hxx>

#include <Algo_Edge.hxx>

#include <Geom2d_TrimmedCurve.hxx>

#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <gp.hxx>
#include <gp_Mat.hxx>
#include <gp_Trsf.hxx>
#include <gp_Trsf2d.hxx>
#include <gp_XYZ.hxx>

#include <cmath>

namespace velto {
namespace internal {

bool Algo_Transform::IsIdentity (const gp_Trsf& theTrsf)
{
    if (theTrsf.Form() == gp_Identity) {
        return true;
    }
    // Computed as the kernel confusion / 100 so that the tolerance is the
    // double just below 1e-9: a difference of exactly 1e-9 is not identity.
    const double aTol = Precision::Confusion() / 100.;
    if (std::abs (theTrsf.ScaleFactor() - 1.) > aTol) {
        return false;
    }
    // Column 4 is the translation, whose expected value is 0 in each row, so a shift of 1e-6 along
    // one axis already makes the answer false.
    for (int aRow = 1; aRow <= 3; ++aRow) {
        for (int aCol = 1; aCol <= 4; ++aCol) {
            const double anExpected = (aRow == aCol) ? 1. : 0.;
            if (std::abs (theTrsf.Value (aRow, aCol) - anExpected) > aTol) {
                return false;
            }
        }
    }
    return true;
}

bool Algo_Transform::IsIdentity (const gp_Trsf2d& theTrsf)
{
    return theTrsf.Form() == gp_Identity;
}

bool Algo_Transform::IsInversion (const gp_Trsf& theTrsf)
{
    // The vectorial part includes the scale factor, so a negative scale on a plain rotation counts
    // too: a scale of -1 gives a determinant of -1.
    const gp_Mat aM = theTrsf.VectorialPart();
    const double aDet = aM (1, 1) * (aM (2, 2) * aM (3, 3) - aM (2, 3) * aM (3, 2))
                      - aM (1, 2) * (aM (2, 1) * aM (3, 3) - aM (2, 3) * aM (3, 1))
                      + aM (1, 3) * (aM (2, 1) * aM (3, 2) - aM (2, 2) * aM (3, 1));
    return aDet <= 0.;
}

bool Algo_Transform::IsSimple (const gp_Trsf& theTrsf)
{
    // The determinant has already settled the sign, so only the size of the scale is compared with
    // 1.
    return !IsInversion (theTrsf) && std::abs (std::abs (theTrsf.ScaleFactor()) - 1.) <= Precision::Confusion();
}

bool Algo_Transform::IsSimilarity (const gp_Mat& theMatrix, double theTolerance)
{
    const gp_XYZ aColumns[3] = { theMatrix.Column (1), theMatrix.Column (2), theMatrix.Column (3) };
    const double aSquare     = aColumns[0].SquareModulus();
    if (!std::isfinite (aSquare) || aSquare <= gp::Resolution() * gp::Resolution()) {
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        const double aLength = aColumns[i].SquareModulus();
        // Squared lengths are compared, hence the factor 2: (1 + t)^2 is about 1 + 2t. With 1e-6,
        // lengths 1 and 1.000002 differ by 4e-6 in the square and fail.
        if (!std::isfinite (aLength) || std::abs (aLength - aSquare) > 2.0 * theTolerance * aSquare) {
            return false;
        }
        for (int j = i + 1; j < 3; ++j) {
            // The dot product over the squared length is about the cosine of the angle between the
            // columns. The negated comparison also rejects a NaN.
            if (!(std::abs (aColumns[i].Dot (aColumns[j])) <= theTolerance * aSquare)) {
                return false;
            }
        }
    }
    return true;
}

bool Algo_Transform::Convert (const gp_Mat& theRotation, const gp_XYZ& theTranslation, double theScale,
                              double theFactor, gp_Trsf& theResult, bool theApplyScale)
{
    // Only the translation takes theFactor, and it is scaled before the finite checks so that an
    // overflow in the product is caught as well.
    const gp_XYZ aTranslation = theTranslation * theFactor;
    for (int aRow = 1; aRow <= 3; ++aRow) {
        for (int aCol = 1; aCol <= 3; ++aCol) {
            if (!std::isfinite (theRotation.Value (aRow, aCol))) {
                return false;
            }
        }
    }
    if (!std::isfinite (aTranslation.X()) || !std::isfinite (aTranslation.Y()) || !std::isfinite (aTranslation.Z())
        || (theApplyScale && (!std::isfinite (theScale) || std::abs (theScale) <= gp::Resolution()))) {
        return false;
    }
    gp_Trsf aTrsf;
    try {
        // The kernel normalises the matrix and keeps the scale it implies.
        aTrsf.SetValues (theRotation.Value (1, 1), theRotation.Value (1, 2), theRotation.Value (1, 3), aTranslation.X(),
                         theRotation.Value (2, 1), theRotation.Value (2, 2), theRotation.Value (2, 3), aTranslation.Y(),
                         theRotation.Value (3, 1), theRotation.Value (3, 2), theRotation.Value (3, 3), aTranslation.Z());
        if (theApplyScale) {
            // SetValues gives a mirroring matrix a negative scale. For diag(1, 1, -1) it is -1, so
            // a theScale of 2 becomes -2 and the mirror survives.
            const double aSign = aTrsf.ScaleFactor() < 0. ? -1. : 1.;
            aTrsf.SetScaleFactor (aSign * theScale);
        }
    } catch (const Standard_Failure&) {
        return false;
    }
    // SetValues leaves a general form even for identity values, so a default gp_Trsf replaces them
    // and later tests on the form succeed.
    theResult = IsIdentity (aTrsf) ? gp_Trsf() : aTrsf;
    return true;
}

IMPLEMENT_STANDARD_RTTIEXT (TrsfModification, BRepTools_TrsfModification)

Standard_Boolean TrsfModification::NewCurve2d (const TopoDS_Edge&                 theEdge,
                                               const TopoDS_Face&                 theFace,
                                               const TopoDS_Edge&                 theNewEdge,
                                               const TopoDS_Face&                 theNewFace,
                                               opencascade::handle<Geom2d_Curve>& theCurve,
                                               Standard_Real&                     theTolerance)
{
    double aFirst = 0., aLast = 0.;
    // Asked before the kernel's version runs, so that an edge without a stored pcurve does not
    // receive one. The range is not used further.
    if (!HasPCurve (theEdge, theFace, theCurve, aFirst, aLast)) {
        return Standard_False;
    }
    if (!BRepTools_TrsfModification::NewCurve2d (theEdge, theFace, theNewEdge, theNewFace, theCurve, theTolerance)) {
        return Standard_False;
    }
    // One step is enough, because a trimmed curve built on another trimmed curve takes that one's
    // basis.
    if (const Geom2d_TrimmedCurve* aTrimmed = dynamic_cast<const Geom2d_TrimmedCurve*> (theCurve.get())) {
        theCurve = aTrimmed->BasisCurve();
    }
    return Standard_True;
}

Transform::Transform (const TopoDS_Shape& theShape, const gp_Trsf& theTrsf)
{
    // The whole rebuild runs inside the constructor, so IsDone has to be checked before Shape is
    // read.
    myModification = new TrsfModification (theTrsf);
    DoModif (theShape, myModification);
}

} // namespace internal
} // namespace velto
