#include <VRMLV1RM_AccumulatorTransform.hxx>

#include <VRMLV1Schema_MatrixTransform.hxx>
#include <VRMLV1Schema_Rotation.hxx>
#include <VRMLV1Schema_Scale.hxx>
#include <VRMLV1Schema_Transform.hxx>
#include <VRMLV1Schema_Translation.hxx>

#include <gp_Mat.hxx>
#include <gp_Quaternion.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace {

//! Axes compared as stored, within the square of the linear tolerance.
bool VRMLV1RM_AccumulatorTransform_SameAxis (const double* theA, const double* theB)
{
    const double anEps = 1e-7 * 1e-7;
    const double aDx = (theA[0] - theB[0]) * (theA[0] - theB[0]);
    const double aDy = (theA[1] - theB[1]) * (theA[1] - theB[1]);
    const double aDz = (theA[2] - theB[2]) * (theA[2] - theB[2]);
    return aDx <= anEps && aDy <= anEps && aDz <= anEps && aDx + aDy + aDz <= anEps;
}

bool VRMLV1RM_AccumulatorTransform_IsZero (const double* theV)
{
    return theV[0] == 0. && theV[1] == 0. && theV[2] == 0.;
}

bool VRMLV1RM_AccumulatorTransform_IsUniform (const double* theS)
{
    return theS[0] == theS[1] && theS[1] == theS[2];
}

} // namespace

ModelData_Point MultiplyScale (const ModelData_Point& theA, const ModelData_Point& theB)
{
    return ModelData_Point (theA.X() * theB.X(), theA.Y() * theB.Y(), theA.Z() * theB.Z());
}

VRMLV1RM_AccumulatorTransform::TransformType VRMLV1RM_AccumulatorTransform::Current()
{
    myLast   = myCurrent;
    myIsOpen = false;
    return myCurrent;
}

void VRMLV1RM_AccumulatorTransform::PrepareTransformNode (bool theNewNode)
{
    myIsOpen = true;
    if (myRoot.IsNull()) {
        myRoot    = new X3DGrouping_Transform();
        myCurrent = myRoot;
    } else if (theNewNode) {
        const TransformType aNew = new X3DGrouping_Transform();
        myCurrent->AddChildren (aNew);
        myCurrent = aNew;
    }
}

bool VRMLV1RM_AccumulatorTransform::IsPureTranslation() const
{
    const double* aScale = myCurrent->Scale();
    return myCurrent->Rotation()[3] == 0. && aScale[0] == 1. && aScale[1] == 1. && aScale[2] == 1.;
}

void VRMLV1RM_AccumulatorTransform::AddTransform (const boost::intrusive_ptr<VRMLV1Schema_Translation>& theNode)
{
    // T R S * t equals (T + t) R S only while R and S are the identity.
    PrepareTransformNode (!(CanMerge() && IsPureTranslation()));
    const double* aT = myCurrent->Translation();
    myCurrent->SetTranslation (aT[0] + theNode->translation.X(), aT[1] + theNode->translation.Y(), aT[2] + theNode->translation.Z());
}

void VRMLV1RM_AccumulatorTransform::AddTransform (const boost::intrusive_ptr<VRMLV1Schema_Rotation>& theNode)
{
    const X3DBase_SFRotation& aRotation = theNode->rotation;
    // Angles about one axis add; a centre or a non-uniform scale already
    // there would not commute with the new rotation.
    const bool toMerge = CanMerge() && VRMLV1RM_AccumulatorTransform_SameAxis (myCurrent->Rotation(), aRotation.Data())
                      && VRMLV1RM_AccumulatorTransform_IsZero (myCurrent->Center())
                      && VRMLV1RM_AccumulatorTransform_IsUniform (myCurrent->Scale());
    PrepareTransformNode (!toMerge);
    const double* aR = myCurrent->Rotation();
    if (toMerge) {
        myCurrent->SetRotation (aR[0], aR[1], aR[2], aR[3] + aRotation.Angle());
    } else {
        myCurrent->SetRotation (aRotation.X(), aRotation.Y(), aRotation.Z(), aRotation.Angle());
    }
}

void VRMLV1RM_AccumulatorTransform::AddTransform (const boost::intrusive_ptr<VRMLV1Schema_Scale>& theNode)
{
    const ModelData_Point& aFactor = theNode->scaleFactor;
    const double           aS[3]   = { aFactor.X(), aFactor.Y(), aFactor.Z() };
    // S * s is a scale in the same frame unless a scale orientation turns
    // the old one (a uniform factor commutes with it).
    const bool toMerge = CanMerge() && VRMLV1RM_AccumulatorTransform_IsZero (myCurrent->Center())
                      && (myCurrent->ScaleOrientation()[3] == 0. || VRMLV1RM_AccumulatorTransform_IsUniform (aS));
    PrepareTransformNode (!toMerge);
    const double* anOld = myCurrent->Scale();
    myCurrent->SetScale (anOld[0] * aS[0], anOld[1] * aS[1], anOld[2] * aS[2]);
}

void VRMLV1RM_AccumulatorTransform::AddTransform (const boost::intrusive_ptr<VRMLV1Schema_Transform>& theNode)
{
    // A whole transform follows a pure translation exactly; anything else
    // before it would have to be multiplied through and nests instead.
    const bool toMerge = CanMerge() && IsPureTranslation();
    PrepareTransformNode (!toMerge);
    const double* aT = myCurrent->Translation();
    myCurrent->SetTranslation (aT[0] + theNode->translation.X(), aT[1] + theNode->translation.Y(), aT[2] + theNode->translation.Z());
    const X3DBase_SFRotation& aR  = theNode->rotation;
    const X3DBase_SFRotation& aSR = theNode->scaleOrientation;
    myCurrent->SetRotation (aR.X(), aR.Y(), aR.Z(), aR.Angle());
    myCurrent->SetScale (theNode->scaleFactor.X(), theNode->scaleFactor.Y(), theNode->scaleFactor.Z());
    myCurrent->SetScaleOrientation (aSR.X(), aSR.Y(), aSR.Z(), aSR.Angle());
    myCurrent->SetCenter (theNode->center.X(), theNode->center.Y(), theNode->center.Z());
}

void VRMLV1RM_AccumulatorTransform::AddTransform (const boost::intrusive_ptr<VRMLV1Schema_MatrixTransform>& theNode)
{
    const X3DBase_MFFloat::ArrayType& aM = theNode->matrix.Array();
    if (aM.size() < 16) {
        return; // no whole matrix: nothing to apply
    }
    // VRML 1.0 matrices act on row vectors: the translation is the fourth
    // row, and row j of the block is the image of axis j, i.e. column j
    // of the usual matrix. Its length is the scale along that axis.
    double aScale[3];
    gp_Mat aBlock;
    for (int j = 0; j < 3; ++j) {
        const double aX = aM[4 * j], aY = aM[4 * j + 1], aZ = aM[4 * j + 2];
        aScale[j]       = std::sqrt (aX * aX + aY * aY + aZ * aZ);
        const double aD = aScale[j] > 0. ? aScale[j] : 1.;
        aBlock.SetValue (1, j + 1, aX / aD);
        aBlock.SetValue (2, j + 1, aY / aD);
        aBlock.SetValue (3, j + 1, aZ / aD);
    }
    double aRotation[4] = { 0., 0., 1., 0. };
    const double aDet = aBlock.Determinant();
    if (aScale[0] > 0. && aScale[1] > 0. && aScale[2] > 0. && std::abs (aDet) > 1e-12) {
        if (aDet < 0.) {
            // A mirror: one negative scale keeps the rest a rotation.
            aScale[0] = -aScale[0];
            aBlock.SetValue (1, 1, -aBlock.Value (1, 1));
            aBlock.SetValue (2, 1, -aBlock.Value (2, 1));
            aBlock.SetValue (3, 1, -aBlock.Value (3, 1));
        }
        gp_Vec aVec;
        gp_Quaternion (aBlock).GetVectorAndAngle (aVec, aRotation[3]);
        aRotation[0] = aVec.X();
        aRotation[1] = aVec.Y();
        aRotation[2] = aVec.Z();
    }
    const double aTranslation[3] = { aM[12], aM[13], aM[14] };
    SetTRS (aTranslation, aRotation, aScale);
}

void VRMLV1RM_AccumulatorTransform::SetTRS (const double theTranslation[3], const double theRotation[4], const double theScale[3])
{
    PrepareTransformNode (!(CanMerge() && IsPureTranslation()));
    const double* aT = myCurrent->Translation();
    myCurrent->SetTranslation (aT[0] + theTranslation[0], aT[1] + theTranslation[1], aT[2] + theTranslation[2]);
    myCurrent->SetRotation (theRotation[0], theRotation[1], theRotation[2], theRotation[3]);
    myCurrent->SetScale (theScale[0], theScale[1], theScale[2]);
    myCurrent->SetScaleOrientation (0., 0., 1., 0.);
    myCurrent->SetCenter (0., 0., 0.);
}

} // namespace internal
} // namespace velto
