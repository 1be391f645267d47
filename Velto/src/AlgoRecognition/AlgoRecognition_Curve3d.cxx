/*
 * Recognises a 3D curve by reducing it to the 2D case. A curve already built on a line or conic is
 * returned as it is; any other must be planar within the tolerance, is carried into its plane,
 * recognised there, and the answer is carried back. The same plane serves both directions, which
 * is what puts the result in the curve's place.
 */
#include <AlgoRecognition_Curve3d.hxx>

#include <AlgoRecognition_Curve2d.hxx>

#include <ElSLib.hxx>
#include <GeomAPI.hxx>
#include <Geom_Conic.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ShapeAnalysis_Curve.hxx>
#include <gp_Pln.hxx>

namespace velto {
namespace internal {

namespace {

bool AlgoRecognition_IsAnalytic (const Geom_Curve* theCurve)
{
    if (dynamic_cast<const Geom_Line*> (theCurve) || dynamic_cast<const Geom_Conic*> (theCurve)) {
        return true;
    }
    if (const Geom_TrimmedCurve* aTrim = dynamic_cast<const Geom_TrimmedCurve*> (theCurve)) {
        // Trims and offsets can be nested, so the search goes down through the basis curves until
        // it meets a line, a conic or some other kind.
        return AlgoRecognition_IsAnalytic (aTrim->BasisCurve().get());
    }
    if (const Geom_OffsetCurve* anOffset = dynamic_cast<const Geom_OffsetCurve*> (theCurve)) {
        return AlgoRecognition_IsAnalytic (anOffset->BasisCurve().get());
    }
    return false;
}

} // namespace

AlgoRecognition_Curve3d::AlgoRecognition_Curve3d (const boost::intrusive_ptr<Geom_Curve>& theCurve,
                                                  const std::array<double, 2>&            theRange)
    : myRange { { 0., 0. } }, myStatus (0), myTolerance (0.1), myResultRange { { 0., 0. } }, myMaxDeviation (0.)
{
    Init (theCurve, theRange);
}

// With a null curve the range is 0 to 0, and Perform then returns false.
AlgoRecognition_Curve3d::AlgoRecognition_Curve3d (const boost::intrusive_ptr<Geom_Curve>& theCurve)
    : AlgoRecognition_Curve3d (theCurve, { { theCurve ? theCurve->FirstParameter() : 0., theCurve ? theCurve->LastParameter() : 0. } })
{
}

AlgoRecognition_Curve3d::~AlgoRecognition_Curve3d() = default;

void AlgoRecognition_Curve3d::Init (const boost::intrusive_ptr<Geom_Curve>& theCurve, const std::array<double, 2>& theRange)
{
    myCurve = theCurve;
    myRange = theRange;
}

bool AlgoRecognition_Curve3d::Perform()
{
    myResult.reset();
    myResultRange = { { 0., 0. } };
    myStatus      = 0;
    if (!myCurve) {
        return false;
    }
    if (AlgoRecognition_IsAnalytic (myCurve.get())) {
        myStatus       = 3;
        // The result shares the input object, wrapper included, and keeps the input range; neither
        // sampling nor the tolerance plays a part.
        myResult       = myCurve;
        myResultRange  = myRange;
        myMaxDeviation = 0.;
        return true;
    }
    // A zero normal asks IsPlanar to find the plane itself; a non-zero one would be taken as a
    // normal to test against.
    gp_XYZ aNormal (0., 0., 0.);
    const opencascade::handle<Geom_Curve> aCurve (myCurve.get());
    if (!ShapeAnalysis_Curve::IsPlanar (aCurve, aNormal, myTolerance)) {
        return false;
    }
    // The origin of the plane is the curve's point at the start of the range, so 2D coordinates
    // are measured from there.
    const gp_Pln aPlane (aCurve->Value (myRange[0]), gp_Dir (aNormal));
    // The handle returned by To2d is temporary; the recogniser's own pointer keeps the 2D curve
    // alive until Perform.
    AlgoRecognition_Curve2d aRecognition (GeomAPI::To2d (aCurve, aPlane).get(), myRange);
    // Without this the 2D recognition would use its own default of 0.1.
    aRecognition.SetTolerance (myTolerance);
    const bool aDone = aRecognition.Perform();
    if (!aDone) {
        return false;
    }
    // This deviation is measured within the plane, so it leaves out how far the curve departs from
    // the plane.
    myMaxDeviation = aRecognition.MaxDeviation();
    // The 2D parameters hold for the 3D result too, as To3d only places the same line or conic in
    // space.
    aRecognition.ResultRange (myResultRange);
    myStatus = aRecognition.Status();
    if (myStatus == 3) {
        myResult = GeomAPI::To3d (aRecognition.Result().get(), aPlane).get();
    } else if (myStatus == 1) {
        // For a point, myResult stays null and the 2D coordinates are mapped back through the axes
        // of the plane.
        myResultPoint = ElSLib::PlaneValue (aRecognition.ResultPoint().X(), aRecognition.ResultPoint().Y(), aPlane.Position());
    }
    return aDone;
}

} // namespace internal
} // namespace velto
