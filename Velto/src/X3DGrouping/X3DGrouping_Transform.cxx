/*
 * Moves a placement between the X3D transform fields and the kernel's gp_Trsf. Set spreads a
 * transformation over the fields, and the gp_Trsf form of Convert multiplies the fields together
 * again. The other two Convert forms go through that one, so the order of composition and the
 * snapping to identity are settled in one place. Set divides lengths by the unit factor, while
 * Convert leaves them in the node's own units.
 */
#include <X3DGrouping_Transform.hxx>

#include <ModelData_Transformation.hxx>
#include <X3DBase_NodeVisitor.hxx>
#include <X3DBase_SceneGraph.hxx>

#include <gp_Ax1.hxx>
#include <gp_Dir.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <cmath>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DGrouping_Transform, X3DGrouping_X3DGroupingNode)

X3DGrouping_Transform::X3DGrouping_Transform()
: myCenter { 0., 0., 0. },
  myRotation { 0., 0., 1., 0. },
  myScale { 1., 1., 1. },
  myScaleOrientation { 0., 0., 1., 0. },
  myTranslation { 0., 0., 0. }
{
}

opencascade::handle<X3DGrouping_Transform> X3DGrouping_Transform::Create()
{
    return new X3DGrouping_Transform();
}

void X3DGrouping_Transform::SetCenter (double theX, double theY, double theZ)
{
    myCenter[0] = theX; myCenter[1] = theY; myCenter[2] = theZ;
}

void X3DGrouping_Transform::SetRotation (double theX, double theY, double theZ, double theAngle)
{
    myRotation[0] = theX; myRotation[1] = theY; myRotation[2] = theZ; myRotation[3] = theAngle;
}

void X3DGrouping_Transform::SetScale (double theX, double theY, double theZ)
{
    myScale[0] = theX; myScale[1] = theY; myScale[2] = theZ;
}

void X3DGrouping_Transform::SetScaleOrientation (double theX, double theY, double theZ, double theAngle)
{
    myScaleOrientation[0] = theX; myScaleOrientation[1] = theY;
    myScaleOrientation[2] = theZ; myScaleOrientation[3] = theAngle;
}

void X3DGrouping_Transform::SetTranslation (double theX, double theY, double theZ)
{
    myTranslation[0] = theX; myTranslation[1] = theY; myTranslation[2] = theZ;
}

void X3DGrouping_Transform::Set (const ModelData_Transformation& theTrsf, double theUnitFactor)
{
    const gp_Trsf& aTrsf = theTrsf;
    // A kernel transformation has no centre of its own; its translation part already contains the
    // effect. A half turn about the z direction through (1, 0, 0) arrives here as a translation of
    // (2, 0, 0) with the centre at the origin.
    SetCenter (0., 0., 0.);
    SetScaleOrientation (0., 0., 1., 0.);
    gp_XYZ anAxis;
    double anAngle = 0.;
    // The kernel reports a zero angle as a rotation too: only a real one
    // replaces the node's rotation. Its angle may come out negative (near a
    // half turn), and that is a rotation all the same.
    if (aTrsf.GetRotation (anAxis, anAngle) && anAngle != 0.) {
        SetRotation (anAxis.X(), anAxis.Y(), anAxis.Z(), anAngle);
    }
    const gp_XYZ& aTransl = aTrsf.TranslationPart();
    // Only the translation is a length, so only it is divided: with a factor of 1000, 2500 becomes
    // 2.5. The factor must not be zero.
    SetTranslation (aTransl.X() / theUnitFactor, aTransl.Y() / theUnitFactor, aTransl.Z() / theUnitFactor);
    // One factor goes to all three axes, so Convert, which reads only x, gets the same scale back.
    const double aScale = aTrsf.ScaleFactor();
    SetScale (aScale, aScale, aScale);
}

// Guards the construction of gp_Dir, which raises an exception for a vector without length. An
// axis of 0 0 0 gives false whatever the angle; the axis need not have unit length.
bool X3DGrouping_Transform::IsRotation (const double theRotation[4])
{
    const double aLength = std::sqrt (theRotation[0] * theRotation[0] + theRotation[1] * theRotation[1]
                                      + theRotation[2] * theRotation[2]);
    return std::abs (theRotation[3]) > 1e-12 && aLength > 1e-7;
}

namespace {

// Call it only after IsRotation has accepted the axis. The angle is passed apart from the axis so
// that the same axis can also give the inverse turn.
gp_Trsf X3DGrouping_TransformRotation (const double theAxis[4], double theAngle)
{
    gp_Trsf aRot;
    aRot.SetRotation (gp_Ax1 (gp::Origin(), gp_Dir (theAxis[0], theAxis[1], theAxis[2])), theAngle);
    return aRot;
}

} // namespace

void X3DGrouping_Transform::Convert (const X3DGrouping_Transform& theNode, gp_Trsf& theTrsf)
{
    // Each gp_Trsf starts as the identity, so a part that is not set below drops out of the
    // product.
    gp_Trsf aT, aC, aR, aSR, aSRInv, aS, aCInv;
    aT.SetTranslation (gp_Vec (theNode.myTranslation[0], theNode.myTranslation[1], theNode.myTranslation[2]));
    aC.SetTranslation (gp_Vec (theNode.myCenter[0], theNode.myCenter[1], theNode.myCenter[2]));
    aCInv.SetTranslation (gp_Vec (-theNode.myCenter[0], -theNode.myCenter[1], -theNode.myCenter[2]));
    // The scale orientation is built only where the rotation is; an unusable
    // axis of its own is skipped (with one scale factor it cancels out).
    if (X3DGrouping_Transform::IsRotation (theNode.myRotation)) {
        aR = X3DGrouping_TransformRotation (theNode.myRotation, theNode.myRotation[3]);
        if (X3DGrouping_Transform::IsRotation (theNode.myScaleOrientation)) {
            aSR    = X3DGrouping_TransformRotation (theNode.myScaleOrientation, theNode.myScaleOrientation[3]);
            aSRInv = X3DGrouping_TransformRotation (theNode.myScaleOrientation, -theNode.myScaleOrientation[3]);
        }
    }
    // The kernel transformation carries a single scale factor: X3D's
    // non-uniform scales are reduced to their x component.
    if (theNode.myScale[0] != 1.) {
        aS.SetScale (gp::Origin(), theNode.myScale[0]);
    }

    // Multiply appends on the right, so a point meets the last factor first: it is moved by minus
    // the centre, scaled, rotated, moved back and then translated. With centre (1, 0, 0) and a
    // quarter turn about z, the point (2, 0, 0) goes to (1, 0, 0), (0, 1, 0) and finally (1, 1,
    // 0).
    gp_Trsf aRes = aT;
    aRes.Multiply (aC);
    aRes.Multiply (aR);
    aRes.Multiply (aSR);
    aRes.Multiply (aS);
    aRes.Multiply (aSRInv);
    aRes.Multiply (aCInv);

    // Snap near-identities to the exact identity so that round trips through
    // files do not leave 1e-17 translations that defeat identity tests.
    const double aTol = 1e-7 / X3DBase_SceneGraph::UnitCoef();
    const gp_XYZ& aTransl = aRes.TranslationPart();
    // This matrix does not contain the scale factor, which is why the factor is tested on its own:
    // a pure scale by 2 has an identity matrix here and must not be snapped.
    const gp_Mat& aMat = aRes.HVectorialPart();
    bool isIdentity = std::abs (aTransl.X()) < aTol && std::abs (aTransl.Y()) < aTol
                   && std::abs (aTransl.Z()) < aTol && std::abs (aRes.ScaleFactor() - 1.) < aTol;
    for (int i = 1; i <= 3 && isIdentity; ++i) {
        for (int j = 1; j <= 3 && isIdentity; ++j) {
            const double aExpected = (i == j) ? 1. : 0.;
            isIdentity = std::abs (aMat (i, j) - aExpected) < aTol;
        }
    }
    theTrsf = isIdentity ? gp_Trsf() : aRes;
}

void X3DGrouping_Transform::Convert (const X3DGrouping_Transform& theNode, ModelData_Transformation& theTrsf)
{
    // The reference reaches into theTrsf, so the call below fills it directly.
    gp_Trsf& aTrsf = theTrsf;
    Convert (theNode, aTrsf);
}

void X3DGrouping_Transform::Convert (const X3DGrouping_Transform& theNode, double theMatrix[16])
{
    gp_Trsf aTrsf;
    Convert (theNode, aTrsf);
    const gp_Mat& aMat = aTrsf.HVectorialPart();
    const gp_XYZ& aTransl = aTrsf.TranslationPart();
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // The kernel counts rows and columns from 1, the array from 0.
            theMatrix[4 * i + j] = aMat (i + 1, j + 1);
        }
        theMatrix[4 * i + 3] = aTransl.Coord (i + 1);
    }
    theMatrix[12] = theMatrix[13] = theMatrix[14] = 1.;
    // The scale is not multiplied into the rotation entries: a pure scale by 2 leaves 1 in entries
    // 0, 5 and 10 and puts 2 here.
    theMatrix[15] = aTrsf.ScaleFactor();
}

void X3DGrouping_Transform::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    // A visitor that refuses the node skips its content and children but still gets VisitLeave.
    if (theVisitor.VisitEnter (*this)) {
        DoAccept (theVisitor);
        AcceptChildVisitor (theVisitor);
    }
    theVisitor.VisitLeave (*this);
}

} // namespace internal
} // namespace velto
