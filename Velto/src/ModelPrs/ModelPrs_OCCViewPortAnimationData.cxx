/*
 * Turns queued camera moves into animations at the moment they are to play. Each Create saves the
 * camera, puts the view into its target state to read the end values, restores the start values
 * and hands start plus delta to an animation. Fits share one Create and differ only in Apply; the
 * two orientation moves meet in CreateRotation, which works in spherical coordinates around the
 * start centre. Because the target is computed late, a move queued behind another starts from
 * where that one ended.
 */
#include <ModelPrs_OCCViewPortAnimationData.hxx>

#include <Bnd_Box.hxx>
#include <ElSLib.hxx>
#include <Graphic3d_Camera.hxx>

#include <cmath>

namespace velto {
namespace internal {

ModelPrs_OCCViewPortAnimationData::~ModelPrs_OCCViewPortAnimationData() = default;

// The points are copied before Apply, which moves the same camera object. Only centre, eye and
// scale are saved, so an Apply must leave the up vector as it is.
std::shared_ptr<ModelPrs_OCCViewPortAnimation> ModelPrs_OCCViewPortFitAnimationData::Create (const Handle(V3d_View)& theView)
{
    const Handle(Graphic3d_Camera)& aCamera = theView->Camera();
    const gp_Pnt aC0 = aCamera->Center(), anE0 = aCamera->Eye();
    const double aS0 = aCamera->Scale();
    Apply (theView);
    const gp_Pnt aC1 = aCamera->Center(), anE1 = aCamera->Eye();
    const double aS1 = aCamera->Scale();
    // Put back before returning, so the first animated frame starts from the old picture and the
    // target does not flash up.
    aCamera->SetCenter (aC0);
    aCamera->SetEye (anE0);
    aCamera->SetScale (aS0);
    // A fit that changes nothing gives no animation, and the caller can go on to the next queued
    // move.
    if (aC1.Distance (aC0) < 1e-7 && anE1.Distance (anE0) < 1e-7 && std::abs (aS1 - aS0) < 1e-7) {
        return nullptr;
    }
    return std::make_shared<ModelPrs_OCCViewPortFitAllAnimation> (
        theView, ModelPrs_ValueWithDelta<gp_XYZ> (anE0.XYZ(), anE1.XYZ() - anE0.XYZ()),
        ModelPrs_ValueWithDelta<double> (aS0, aS1 - aS0), ModelPrs_ValueWithDelta<gp_XYZ> (aC0.XYZ(), aC1.XYZ() - aC0.XYZ()));
}

void ModelPrs_OCCViewPortFitAllAnimationData::Apply (const Handle(V3d_View)& theView)
{
    theView->FitAll (0.01, false);
}

// Static, so that the viewport's fit without animation and Apply run the same code.
void ModelPrs_OCCViewPortFitBoxAnimationData::FitBox (const Handle(V3d_View)& theView, const ModelData_Box& theBox)
{
    const Bnd_Box aBox (gp_Pnt (theBox.MinCorner().X(), theBox.MinCorner().Y(), theBox.MinCorner().Z()),
                        gp_Pnt (theBox.MaxCorner().X(), theBox.MaxCorner().Y(), theBox.MaxCorner().Z()));
    theView->FitMinMax (theView->Camera(), aBox, 0.01, 1e-6, true);
}

void ModelPrs_OCCViewPortFitBoxAnimationData::Apply (const Handle(V3d_View)& theView)
{
    FitBox (theView, myBox);
}

void ModelPrs_OCCViewPortFitAreaAnimationData::Apply (const Handle(V3d_View)& theView)
{
    // The corners are kept unscaled and turned into device pixels only here, cut towards zero:
    // 10.5 at scale 1.5 is 15.75 and becomes 15.
    theView->WindowFitAll (static_cast<int> (myScale * myFirst.X()), static_cast<int> (myScale * myFirst.Y()),
                           static_cast<int> (myScale * mySecond.X()), static_cast<int> (myScale * mySecond.Y()));
}

std::shared_ptr<ModelPrs_OCCViewPortAnimation> ModelPrs_OCCViewPortRotationAnimationData::Create (const Handle(V3d_View)& theView)
{
    const Handle(Graphic3d_Camera)& aCamera = theView->Camera();
    const gp_Pnt aC0 = aCamera->Center(), anE0 = aCamera->Eye();
    const gp_Dir anU0 = aCamera->Up();
    const double aS0 = aCamera->Scale();
    // The target is found by really turning and fitting the view; CreateRotation puts the saved
    // camera back.
    theView->SetProj (myOrientation);
    theView->FitAll (0.01, false);
    const gp_Pnt anE1 = aCamera->Eye(), aC1 = aCamera->Center();
    gp_Dir       anU1 = aCamera->Up();
    const double aS1 = aCamera->Scale();

    // Seen from above or below the up direction is free: take the one that
    // keeps the picture turning the least, from the old eye towards the new.
    if (anE1.Distance (anE0) > 1e-5 && (myOrientation == V3d_Zpos || myOrientation == V3d_Zneg)) {
        // Seen from above, up is the eye's travel; from below, its reverse. When both x and y of
        // it are non-zero only y is kept: from (10,-5,5) to (0,0,20) the travel is (-10,5,15),
        // which becomes (0,5,0), so up is +Y.
        gp_XYZ anUp = myOrientation == V3d_Zpos ? anE1.XYZ() - anE0.XYZ() : anE0.XYZ() - anE1.XYZ();
        if (std::abs (anUp.X()) > 1e-9 && std::abs (anUp.Y()) > 1e-9) {
            anUp.SetX (0.);
            anUp.SetZ (0.);
        }
        if (anUp.Modulus() > 0.) {
            anU1 = gp_Dir (anUp);
        }
    }
    return CreateRotation (theView, anE0, anU0, aC0, aS0, anE1, anU1, aC1, aS1);
}

// Expects the start camera as arguments, since the view's camera may already stand at the target;
// restoring it comes first and so also happens when no animation is returned.
std::shared_ptr<ModelPrs_OCCViewPortAnimation> ModelPrs_OCCViewPortRotationAnimationData::CreateRotation (
    const Handle(V3d_View)& theView, const gp_Pnt& theE0, const gp_Dir& theU0, const gp_Pnt& theC0, double theS0,
    const gp_Pnt& theE1, const gp_Dir& theU1, const gp_Pnt& theC1, double theS1)
{
    const Handle(Graphic3d_Camera)& aCamera = theView->Camera();
    aCamera->SetCenter (theC0);
    aCamera->SetEye (theE0);
    aCamera->SetUp (theU0);
    aCamera->SetScale (theS0);

    ModelPrs_EyeWithDirection<gp_Ax3> aFrames;
    // The eye's sphere sits at the start centre, the up vector's at the origin, both with Z as
    // pole. DoStep must use these same frames to turn the angles back into points.
    aFrames.Eye       = gp_Ax3 (theC0, gp_Dir (0, 0, 1), gp_Dir (1, 0, 0));
    aFrames.Direction = gp_Ax3 (gp_Pnt (0, 0, 0), gp_Dir (0, 0, 1), gp_Dir (1, 0, 0));

    double anEyeU0 = 0., anEyeV0 = 0., anEyeU1 = 0., anEyeV1 = 0., anUpU0 = 0., anUpV0 = 0., anUpU1 = 0., anUpV1 = 0.;
    // The end radius too is measured from the start centre, not from the new one. That way the eye
    // arrives exactly at theE1 although the centre moves as well.
    const double aR0 = theE0.Distance (theC0), aR1 = theE1.Distance (theC0);
    ElSLib::SphereParameters (aFrames.Eye, aR0, theE0, anEyeU0, anEyeV0);
    ElSLib::SphereParameters (aFrames.Eye, aR1, theE1, anEyeU1, anEyeV1);
    ElSLib::SphereParameters (aFrames.Direction, 1., gp_Pnt (theU0.XYZ()), anUpU0, anUpV0);
    ElSLib::SphereParameters (aFrames.Direction, 1., gp_Pnt (theU1.XYZ()), anUpU1, anUpV1);

    gp_XYZ anEyeDelta (aR1 - aR0, anEyeU1 - anEyeU0, anEyeV1 - anEyeV0);
    gp_XYZ anUpDelta (0., anUpU1 - anUpU0, anUpV1 - anUpV0);
    if (anEyeDelta.Modulus() < 1e-7 && anUpDelta.Modulus() < 1e-7) {
        return nullptr;
    }
    // Takes the short way round in longitude: from 10 to 350 degrees the raw delta of 340 becomes
    // -20. A half turn comes out as +pi whichever sign it had, which the test for anUpArc relies
    // on.
    auto aWrap = [] (double theDelta) {
        if (theDelta - M_PI >= 1e-7) {
            return theDelta - 2. * M_PI;
        }
        if (theDelta + M_PI <= 1e-7) {
            return theDelta + 2. * M_PI;
        }
        return theDelta;
    };
    // Only the longitudes are wrapped; latitudes lie within -pi/2..pi/2 and have no second way
    // round.
    anEyeDelta.SetY (aWrap (anEyeDelta.Y()));
    anUpDelta.SetY (aWrap (anUpDelta.Y()));
    const bool anUpArc = std::abs (anUpDelta.Y() - M_PI) < 1e-7 || std::abs (anUpU1 - anUpV0) < 1e-7
                      || std::abs (anUpV1 - anUpU0) < 1e-7;

    ModelPrs_EyeWithDirection<ModelPrs_ValueWithDelta<gp_XYZ>> aSpherical;
    aSpherical.Eye       = ModelPrs_ValueWithDelta<gp_XYZ> (gp_XYZ (aR0, anEyeU0, anEyeV0), anEyeDelta);
    aSpherical.Direction = ModelPrs_ValueWithDelta<gp_XYZ> (gp_XYZ (1., anUpU0, anUpV0), anUpDelta);
    return std::make_shared<ModelPrs_OCCViewPortRotateAnimation> (
        anUpArc, theView, ModelPrs_ValueWithDelta<double> (theS0, theS1 - theS0),
        ModelPrs_ValueWithDelta<gp_XYZ> (theC0.XYZ(), theC1.XYZ() - theC0.XYZ()), aSpherical, aFrames);
}

// Unlike the orientation change this runs no fit: eye, centre and up are taken as given.
std::shared_ptr<ModelPrs_OCCViewPortAnimation> ModelPrs_OCCViewPortChangeCameraAnimationData::Create (const Handle(V3d_View)& theView)
{
    const Handle(Graphic3d_Camera)& aCamera = theView->Camera();
    const gp_Pnt aC0 = aCamera->Center(), anE0 = aCamera->Eye();
    const gp_Dir anU0 = aCamera->Up();
    const double aS0 = aCamera->Scale();
    theView->SetFront();
    aCamera->SetEye (myEye);
    aCamera->SetCenter (myCentre);
    // Read once the target eye and centre are in place, so the end scale is the one the camera
    // reports for that pose.
    const double aS1 = aCamera->Scale();
    return ModelPrs_OCCViewPortRotationAnimationData::CreateRotation (theView, anE0, anU0, aC0, aS0, myEye, myUp, myCentre, aS1);
}

} // namespace internal
} // namespace velto
