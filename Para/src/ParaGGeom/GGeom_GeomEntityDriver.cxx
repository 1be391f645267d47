/*
 * Checks the numbers and directions read from XT nodes and turns them into kernel points,
 * directions and placements for the geometry drivers. The Check methods receive the node itself,
 * so they can name it in an error added to the generator; those for sizes, knots and weights then
 * throw, while CheckAxes only reports and lets the caller go on. Length, Point, Direction and the
 * two frame methods know no node: they throw without adding an error, so a driver that wants a
 * named one has to run the matching check first. No method here keeps state between calls.
 */
#include <GGeom_GeomEntityDriver.hxx>

#include <AlgoGeom_SurfaceHelper.hxx>
#include <AlgoGeom_UserDefinedSurface.hxx>
#include <Algo_MakeBSplineHelper.hxx>

#include <ParaBase_Entity.hxx>

#include <Base_GeneratorV2.hxx>
#include <Base_ModelSize.hxx>

#include <Standard_ConstructionError.hxx>

#include <cmath>
#include <cstdio>
#include <string>

namespace velto {
namespace internal {

// Leaves the result untouched, so calling it after a derived driver's own conversion changes
// nothing.
void GGeom_GeomEntityDriver::Paste (const opencascade::handle<Standard_Transient>&,
                                    opencascade::handle<Standard_Transient>&,
                                    Base_GeneratorV2*) const
{}

double GGeom_GeomEntityDriver::Length (double theValue, double theCoef)
{
    // The product is tested first, so that a NaN or an overflow is told as not finite; the size
    // bound is then applied to the value before scaling.
    const double aValue = theValue * theCoef;
    if (!std::isfinite (aValue)) {
        throw Standard_ConstructionError ("XT geometry: a length is not finite");
    }
    if (!Base_ModelSize::IsWithin (theValue)) {
        throw Standard_ConstructionError ("XT geometry: a length is beyond any model's size");
    }
    return aValue;
}

void GGeom_GeomEntityDriver::CheckSize (const opencascade::handle<Standard_Transient>& theSource, const char* theType, const char* theWhat,
                                        double theValue, Base_GeneratorV2* theGenerator)
{
    if (Base_ModelSize::IsWithin (theValue)) {
        return;
    }
    // A source that is no ParaBase_Entity gives null here, and the message then carries tag 0.
    const ParaBase_Entity* anEntity = dynamic_cast<const ParaBase_Entity*> (theSource.get());
    const std::string      aWho     = ParaBase_Entity::MessageName (anEntity ? anEntity->Tag() : 0, theType);
    // The error has to be added before the throw, as the exception's own text names neither the
    // node nor the field.
    theGenerator->AddFail (theSource, Base_ModelSize::Beyond (aWho, theWhat, theValue).c_str());
    throw Standard_ConstructionError ("XT geometry: a value is beyond any model's size");
}

void GGeom_GeomEntityDriver::CheckSize (const opencascade::handle<Standard_Transient>& theSource, const char* theType, const char* theWhat,
                                        const ParaBase::Vector& theValue, Base_GeneratorV2* theGenerator)
{
    // The scalar overload throws at the first coordinate beyond the bound, so one vector adds at
    // most one error.
    for (const double aValue : { theValue.X, theValue.Y, theValue.Z }) {
        CheckSize (theSource, theType, theWhat, aValue, theGenerator);
    }
}

void GGeom_GeomEntityDriver::CheckKnots (const opencascade::handle<Standard_Transient>& theSource, const char* theType,
                                         const TColStd_Array1OfReal& theKnots, Base_GeneratorV2* theGenerator)
{
    for (int i = theKnots.Lower(); i <= theKnots.Upper(); ++i) {
        CheckSize (theSource, theType, "knot", theKnots (i), theGenerator);
    }
    std::string aDecrease;
    // The knots are handed over as a plain array from the address of the first one, which relies
    // on their contiguous storage. The length test comes first because First() needs an element,
    // and a single knot cannot decrease.
    if (theKnots.Length() > 1 && Algo_MakeBSplineHelper::IsDecreasing (&theKnots.First(), static_cast<size_t> (theKnots.Length()), &aDecrease)) {
        const ParaBase_Entity* anEntity = dynamic_cast<const ParaBase_Entity*> (theSource.get());
        const std::string      aText    = ParaBase_Entity::MessageName (anEntity ? anEntity->Tag() : 0, theType) + ": " + aDecrease
                                 + ": the edges and faces on it are lost";
        theGenerator->AddFail (theSource, aText.c_str());
        throw Standard_ConstructionError ("XT geometry: knots decrease");
    }
}

void GGeom_GeomEntityDriver::CheckWeights (const opencascade::handle<Standard_Transient>& theSource, const char* theType,
                                           const double* theValues, size_t theCount, int theDim, bool theIsRational,
                                           Base_GeneratorV2* theGenerator)
{
    // Without weights the last value of a vertex is an ordinary coordinate. A dimension of 0 would
    // make the first index below 0 - 1, which wraps round to a huge size_t.
    if (!theIsRational || theDim < 1) {
        return;
    }
    for (size_t i = 0; i < theCount; ++i) {
        // With theDim 4 the indices read are 3, 7, 11 and so on, so theValues must hold theCount ×
        // theDim values.
        CheckSize (theSource, theType, "weight", theValues[(i + 1) * static_cast<size_t> (theDim) - 1], theGenerator);
    }
}

bool GGeom_GeomEntityDriver::CheckAxes (const opencascade::handle<Standard_Transient>& theSource, const char* theType, const char* theMainName,
                                        const ParaBase::Vector& theMain, const ParaBase::Vector* theXAxis, Base_GeneratorV2* theGenerator)
{
    // Directions of six or more digits, as every writer gives them, are
    // unit and square to well within this; a damaged one is off by far more.
    const double THE_TOLERANCE = 1e-6;
    const auto   aLength       = [] (const ParaBase::Vector& theVector) {
        return std::hypot (std::hypot (theVector.X, theVector.Y), theVector.Z); // no overflow for a damaged 1e300
    };
    // Returns false so that the tests below can return its result directly: the first defect found
    // ends the check, and one call adds at most one error.
    const auto aTell = [&] (const std::string& theWhat) {
        const ParaBase_Entity* anEntity = dynamic_cast<const ParaBase_Entity*> (theSource.get());
        const std::string      aText    = ParaBase_Entity::MessageName (anEntity ? anEntity->Tag() : 0, theType) + ": " + theWhat
                                 + ": the edges and faces on it may be misshapen";
        theGenerator->AddFail (theSource, aText.c_str());
        return false;
    };
    char         aValue[96];
    const double aMain = aLength (theMain);
    // A zero or infinite direction is refused where it is converted.
    if (std::isfinite (aMain) && aMain > 1e-7 && std::fabs (aMain - 1.) > THE_TOLERANCE) {
        // A length of 1.00001 is off by 1e-5 and is told; one of 1.0000005 is off by 5e-7 and
        // passes.
        std::snprintf (aValue, sizeof (aValue), " (%.6g %.6g %.6g)", theMain.X, theMain.Y, theMain.Z);
        return aTell (std::string ("its ") + theMainName + aValue + " is not of unit length");
    }
    // A zero or null vector is no reference direction, one a writer may
    // leave out.
    if (!theXAxis || theXAxis->X == ParaBase::THE_NULL_REAL) {
        return true;
    }
    const double anX = aLength (*theXAxis);
    if (std::isfinite (anX) && anX > 1e-7 && std::fabs (anX - 1.) > THE_TOLERANCE) {
        std::snprintf (aValue, sizeof (aValue), " (%.6g %.6g %.6g)", theXAxis->X, theXAxis->Y, theXAxis->Z);
        return aTell (std::string ("its x_axis") + aValue + " is not of unit length");
    }
    // An axis of 1e-7 or shorter got past the length test above without being told; it counts as
    // not given, so there is no angle to test.
    if (!HasXAxis (*theXAxis)) {
        return true;
    }
    // The dot product equals the cosine because both lengths are near 1 here, unless theMain is
    // one of the zero or infinite directions left to the conversion. An x_axis leaning 0.001
    // radians from square gives about 0.001 and is told.
    const double aCosine = theMain.X * theXAxis->X + theMain.Y * theXAxis->Y + theMain.Z * theXAxis->Z;
    if (std::isfinite (aCosine) && std::fabs (aCosine) > THE_TOLERANCE) {
        std::snprintf (aValue, sizeof (aValue), " (the cosine of their angle is %.3g)", aCosine);
        return aTell (std::string ("its x_axis is not square to its ") + theMainName + aValue);
    }
    return true;
}

gp_Pnt GGeom_GeomEntityDriver::Point (const ParaBase::Vector& theVector, double theCoef)
{
    return gp_Pnt (Length (theVector.X, theCoef), Length (theVector.Y, theCoef), Length (theVector.Z, theCoef));
}

gp_Dir GGeom_GeomEntityDriver::Direction (const ParaBase::Vector& theVector)
{
    const gp_XYZ aVector (theVector.X, theVector.Y, theVector.Z);
    const double aLength = aVector.Modulus();
    // A modulus that overflows becomes infinite and is refused together with NaN; the lower bound
    // keeps the division below away from zero. A direction (0 0 2) passes and becomes (0 0 1).
    if (!std::isfinite (aLength) || aLength <= gp::Resolution()) {
        throw Standard_ConstructionError ("XT geometry: a direction is of no length or not finite");
    }
    return gp_Dir (aVector / aLength);
}

opencascade::handle<Geom_Surface> GGeom_GeomEntityDriver::OwnSurface (const opencascade::handle<Geom_Surface>& theSurface)
{
    // The null test must come first, as IsKind is called through the handle; a null surface is
    // handed back as null.
    if (theSurface.IsNull() || !theSurface->IsKind (STANDARD_TYPE (AlgoGeom_UserDefinedSurface))) {
        return theSurface;
    }
    return opencascade::handle<Geom_Surface> (AlgoGeom_SurfaceHelper::Copy (*theSurface).get());
}

bool GGeom_GeomEntityDriver::HasXAxis (const ParaBase::Vector& theXAxis)
{
    // Squares are compared to spare a root: 1e-14 is the square of 1e-7. A NaN or overflowing
    // square counts as no axis, so the frame methods fall back to the default X direction instead
    // of throwing.
    const double aSquare = theXAxis.X * theXAxis.X + theXAxis.Y * theXAxis.Y + theXAxis.Z * theXAxis.Z;
    return std::isfinite (aSquare) && aSquare > 1e-14;
}

gp_Ax2 GGeom_GeomEntityDriver::CurveFrame (const ParaBase::Vector& theOrigin, const ParaBase::Vector& theMain,
                                           const ParaBase::Vector& theXAxis, double theCoef)
{
    const gp_Pnt anOrigin = Point (theOrigin, theCoef);
    const gp_Dir aMain    = Direction (theMain);
    // The kernel raises its construction error when the x_axis is parallel to the main direction,
    // as no perpendicular part is left; such an axis passes HasXAxis.
    return HasXAxis (theXAxis) ? gp_Ax2 (anOrigin, aMain, Direction (theXAxis)) : gp_Ax2 (anOrigin, aMain);
}

gp_Ax3 GGeom_GeomEntityDriver::SurfaceFrame (const ParaBase::Vector& theOrigin, const ParaBase::Vector& theMain,
                                             const ParaBase::Vector& theXAxis, double theCoef, bool& theIsDefault)
{
    const gp_Pnt anOrigin = Point (theOrigin, theCoef);
    const gp_Dir aMain    = Direction (theMain);
    // Set only once the origin and main direction are accepted, so the caller's flag is unchanged
    // when either of them throws.
    theIsDefault          = !HasXAxis (theXAxis);
    return theIsDefault ? gp_Ax3 (anOrigin, aMain) : gp_Ax3 (anOrigin, aMain, Direction (theXAxis));
}

} // namespace internal
} // namespace velto
