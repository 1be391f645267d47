#ifndef _ACISGGeom_PasteBs_HeaderFile
#define _ACISGGeom_PasteBs_HeaderFile

#include <Algo_MakeBSplineHelper.hxx>
#include <Base_GeneratorV2.hxx>
#include <Base_Logger.hxx>
#include <Base_ModelSize.hxx>

#include <ACISBase_ACISObject.hxx>
#include <ACISGTopo_GeneratorContext.hxx>
#include <ACISGeom.hxx>

#include <BSplCLib.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>

#include <cmath>
#include <string>

#include <type_traits>
#include <vector>

namespace velto {
namespace acis {

//! A 3D pole as a position; a 2D one is a parameter and has none.
inline bool PolePosition (const gp_Pnt& thePole, gp_XYZ& thePosition)
{
    thePosition = thePole.XYZ();
    return true;
}

inline bool PolePosition (const gp_Pnt2d&, gp_XYZ&)
{
    return false;
}

//! Whether the stored poles (3D ones; 2D ones are parameters) lie within
//! what the file's vertices reach and the knots within what its parameters
//! can; false with a WARNING naming the object and the value otherwise.
template <typename Def>
bool IsWithinReach (const Def& theDef, const opencascade::handle<Standard_Transient>& theSource, internal::Base_GeneratorV2* theGenerator)
{
    const internal::ACISGTopo_GeneratorContext* aContext =
        theGenerator ? dynamic_cast<const internal::ACISGTopo_GeneratorContext*> (theGenerator->Context().get()) : nullptr;
    if (!aContext) {
        return true;
    }
    const internal::ACISBase_ACISObject* anObject = dynamic_cast<const internal::ACISBase_ACISObject*> (theSource.get());
    const std::string                    aName    = anObject ? anObject->SaveType() : std::string ("B-spline");
    std::vector<gp_XYZ> aPoles;
    for (int i = theDef.controlPoints->Lower(); i <= theDef.controlPoints->Upper(); ++i) {
        gp_XYZ aPole;
        if (!PolePosition (theDef.controlPoints->Value (i), aPole)) {
            break;
        }
        aPoles.push_back (aPole);
    }
    size_t aFar   = 0;
    double aReach = 0.0;
    if (!aContext->ArePolesWithinReach (aPoles, aFar, aReach)) {
        const gp_XYZ& aPole = aPoles[aFar];
        VELTO_LOG_WARNING ("The ACIS " << aName << " has its control point " << aFar + 1 << " at (" << aPole.X() << ", " << aPole.Y() << ", "
                                       << aPole.Z() << "), beyond " << aReach
                                       << " where the file's vertices would let it lie; the curve is not used");
        return false;
    }
    for (int i = theDef.knots->Lower(); i <= theDef.knots->Upper(); ++i) {
        if (!(std::fabs (theDef.knots->Value (i)) <= aContext->KnotReach())) {
            VELTO_LOG_WARNING ("The ACIS " << aName << " has its knot " << i - theDef.knots->Lower() + 1 << " at " << theDef.knots->Value (i)
                                           << ", beyond " << aContext->KnotReach() << " where a parameter of the file could lie; the curve is not used");
            return false;
        }
    }
    return true;
}

//! Empty when the stored weights and knots can make the curve; else the
//! error that refuses it, naming the object: a weight beyond any model's
//! size (a value of no unit, as it is) leaves the curve changed past any
//! use, and knots that decrease would only be forced into order, another
//! curve than the one written (Algo_MakeBSplineHelper::IsDecreasing).
template <typename Def>
std::string RefusedParameters (const Def& theDef, const opencascade::handle<Standard_Transient>& theSource)
{
    const internal::ACISBase_ACISObject* anObject = dynamic_cast<const internal::ACISBase_ACISObject*> (theSource.get());
    const std::string                    aName    = "The ACIS " + (anObject ? anObject->SaveType() : std::string ("B-spline"));
    if (!theDef.weights.IsNull()) {
        for (int i = theDef.weights->Lower(); i <= theDef.weights->Upper(); ++i) {
            if (internal::Base_ModelSize::IsParameterBeyond (theDef.weights->Value (i))) {
                return internal::Base_ModelSize::Beyond (aName, "weight", theDef.weights->Value (i));
            }
        }
    }
    std::string aDecrease;
    if (theDef.knots->Length() > 1
        && internal::Algo_MakeBSplineHelper::IsDecreasing (&theDef.knots->First(), static_cast<size_t> (theDef.knots->Length()), &aDecrease)) {
        return aName + ": " + aDecrease + ": the edges and faces on it are lost";
    }
    return std::string();
}

//! The stored B-spline as a kernel B-spline: the ACIS end multiplicity
//! (the degree) raised by one, the poles times theScale; nothing for a
//! "nullbs" record. The record itself is left as it was: it may be shared by
//! conversions on other threads.
template <typename Curve, typename Def>
void PasteBs (const opencascade::handle<Def>&                theDef,
              const opencascade::handle<Standard_Transient>& theSource,
              opencascade::handle<Curve>&                    theResult,
              internal::Base_GeneratorV2*                    theGenerator,
              double                                         theTolerance,
              double                                         theScale)
{
    if (theDef.IsNull() || theDef->kind == internal::ACISGeom::Spline_Nullbs) {
        return;
    }
    opencascade::handle<Curve> aCurve;
    const bool isData = !theDef->controlPoints.IsNull() && !theDef->multiplicities.IsNull() && !theDef->knots.IsNull()
                     && theDef->multiplicities->Length() > 0;
    const std::string aRefused = isData ? RefusedParameters (*theDef, theSource) : std::string();
    if (isData && !IsWithinReach (*theDef, theSource, theGenerator)) {
        if (theGenerator) {
            theGenerator->AddFail (theSource, "A control point or knot lies far outside the model");
        }
    } else if (!aRefused.empty()) {
        if (theGenerator) {
            theGenerator->AddFail (theSource, aRefused.c_str());
        }
    } else if (!theDef->controlPoints.IsNull() && !theDef->multiplicities.IsNull() && !theDef->knots.IsNull()
               && theDef->multiplicities->Length() > 0) {
        typedef typename std::remove_reference<decltype (*theDef->controlPoints)>::type PoleArray;
        const opencascade::handle<PoleArray> aPoles = new PoleArray (theDef->controlPoints->Lower(), theDef->controlPoints->Upper());
        for (int i = aPoles->Lower(); i <= aPoles->Upper(); ++i) {
            typedef typename std::decay<decltype (theDef->controlPoints->Value (i))>::type Pole;
            aPoles->SetValue (i, theDef->controlPoints->Value (i).Scaled (Pole(), theScale));
        }
        const opencascade::handle<TColStd_HArray1OfInteger> aMults = new TColStd_HArray1OfInteger (theDef->multiplicities->Array1());
        aMults->ChangeValue (aMults->Lower()) += 1;
        aMults->ChangeValue (aMults->Upper()) += 1;
        const opencascade::handle<TColStd_HArray1OfReal> aKnots = new TColStd_HArray1OfReal (theDef->knots->Array1());
        const opencascade::handle<TColStd_HArray1OfReal> aWeights =
            theDef->weights.IsNull() ? opencascade::handle<TColStd_HArray1OfReal>() : new TColStd_HArray1OfReal (theDef->weights->Array1());
        aCurve = internal::Algo_MakeBSplineHelper::MakeBSpline (theDef->degree, aPoles, aWeights, aKnots, aMults, theGenerator,
                                                               theSource, theTolerance);
    } else if (theGenerator) {
        theGenerator->AddFail (theSource, "Invalid B-spline data");
    }
    if (!aCurve.IsNull() && theDef->closure == internal::ACISGeom::Closure_Open && aCurve->IsPeriodic() && theGenerator) {
        theGenerator->AddWarning (theSource, "Incorrect periodicity flag: the curve is closed (periodic) although the flag is open");
    }
    theResult = aCurve;
}

} // namespace acis

namespace internal {

//! Knots k1 ... kn become -kn ... -k1, so that parameter t of a curve just
//! reversed denotes the point of parameter -t before; false for no curve.
template <typename Curve>
bool InverseParametrization (const opencascade::handle<Curve>& theCurve)
{
    if (theCurve.IsNull()) {
        return false;
    }
    TColStd_Array1OfReal aKnots (1, theCurve->NbKnots());
    theCurve->Knots (aKnots);
    BSplCLib::Reparametrize (-aKnots (aKnots.Upper()), -aKnots (aKnots.Lower()), aKnots);
    theCurve->SetKnots (aKnots);
    return true;
}

} // namespace internal
} // namespace velto

#endif
