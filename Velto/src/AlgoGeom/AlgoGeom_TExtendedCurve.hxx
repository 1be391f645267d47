#ifndef _AlgoGeom_TExtendedCurve_HeaderFile
#define _AlgoGeom_TExtendedCurve_HeaderFile

#include <AlgoGeom_CurveTypes.hxx>
#include <AlgoGeom_EvaluationHelper.hxx>
#include <Base_IntrusiveTransient.hxx>

#include <Standard_NullObject.hxx>

#include <array>
#include <cmath>

namespace velto {
namespace internal {

//! The common body of AlgoGeom_ExtendedCurve (3D) and AlgoGeom_ExtendedCurve2d:
//! a basis curve continued past both ends along its end tangents. Inside the
//! basis domain it is the basis; outside it is the tangent line at the
//! nearer end, so value and first derivative are continuous at the junction.
//! The range grows at each end by the basis span times the factor.
//! BasisAdaptor is the kit's curve adaptor of the dimension, through which
//! the basis's intervals and resolution are read.
template <typename Types, typename BasisAdaptor>
class AlgoGeom_TExtendedCurve : public Types::UserDefinedCurve
{
public:
    typedef typename Types::Curve Curve;
    typedef typename Types::Pnt Pnt;
    typedef typename Types::Vec Vec;

    typedef typename Types::UserDefinedCurve base_type;
    static const char* get_type_name() { return "AlgoGeom_TExtendedCurve"; }

    //! The kernel's parametric confusion, 1e-7 / 100.
    static constexpr double THE_PARAM_TOL = 1e-7 / 100.;

    //! A trimmed curve is replaced by its basis (one level; its bounds are
    //! dropped). A negative or undefined factor becomes the default 11.
    //! Raises Standard_NullObject for a null curve.
    AlgoGeom_TExtendedCurve (const boost::intrusive_ptr<Curve>& theCurve, double theFactor)
    {
        if (!theCurve) {
            throw Standard_NullObject ("extended curve: null curve");
        }
        const typename Types::TrimmedCurve* aTrimmed = dynamic_cast<const typename Types::TrimmedCurve*> (theCurve.get());
        myBasis = aTrimmed ? boost::intrusive_ptr<Curve> (aTrimmed->BasisCurve().get()) : theCurve;
        myFirst = myBasis->FirstParameter();
        myLast = myBasis->LastParameter();
        myIsPeriodic = myBasis->IsPeriodic();
        myFactor = theFactor >= 0. ? theFactor : 11.;
    }

    const boost::intrusive_ptr<Curve>& BasisCurve() const { return myBasis; }
    double Factor() const { return myFactor; }

    //! How far any kernel or own curve may be continued at its start and its
    //! end: the default factor at each finite end of a non-periodic kernel
    //! curve, what an own curve says of itself, the basis's answer for
    //! offset and trimmed curves, 0 elsewhere. The values are flags (or the
    //! U extension of a linear extrusion), not lengths.
    static void DomainExtension (const Curve& theCurve, std::array<double, 2>& theExt)
    {
        theExt = { 0., 0. };
        if (theCurve.IsPeriodic()) {
            return;
        }
        const bool isFirstFinite = std::abs (theCurve.FirstParameter()) < 1e100;
        const bool isLastFinite = std::abs (theCurve.LastParameter()) < 1e100;
        if (!isFirstFinite && !isLastFinite) {
            return;
        }
        if (const typename Types::UserDefinedCurve* anOwn = dynamic_cast<const typename Types::UserDefinedCurve*> (&theCurve)) {
            anOwn->DomainExtension (theExt);
        } else if (const typename Types::OffsetCurve* anOffset = dynamic_cast<const typename Types::OffsetCurve*> (&theCurve)) {
            DomainExtension (*anOffset->BasisCurve(), theExt);
        } else if (const typename Types::TrimmedCurve* aTrimmed = dynamic_cast<const typename Types::TrimmedCurve*> (&theCurve)) {
            DomainExtension (*aTrimmed->BasisCurve(), theExt);
        } else {
            theExt[0] = isFirstFinite ? 11. : 0.;
            theExt[1] = isLastFinite ? 11. : 0.;
        }
    }

    //! The tangent line of theCurve at theBound, evaluated at theU: the point
    //! and, for theN >= 1, the first derivative, higher ones null. Always true.
    static bool DefaultDNOnExtension (const Curve& theCurve, double theU, double theBound, int theN, Pnt& theP, Vec* theV)
    {
        for (int i = 0; i < theN; ++i) {
            theV[i] = Vec();
        }
        Vec aD;
        theCurve.D1 (theBound, theP, aD);
        theP.Translate (aD * (theU - theBound));
        if (theN >= 1) {
            theV[0] = aD;
        }
        return true;
    }

    //! Whether the range is really extended.
    bool IsExtensible() const
    {
        if (myIsPeriodic || std::abs (myFirst) >= 1e100 || std::abs (myLast) >= 1e100 || !(myFactor > THE_PARAM_TOL)) {
            return false;
        }
        std::array<double, 2> anExt;
        DomainExtension (*myBasis, anExt);
        return anExt[0] > THE_PARAM_TOL || anExt[1] > THE_PARAM_TOL;
    }

    //! theU clamped to the basis domain (unchanged on a periodic basis);
    //! theIsOutside tells whether it was clamped.
    double FindEvaluationParameter (double theU, bool& theIsOutside) const
    {
        theIsOutside = false;
        if (myIsPeriodic) {
            return theU;
        }
        if (theU < myFirst) {
            theIsOutside = true;
            return myFirst;
        }
        if (theU > myLast) {
            theIsOutside = true;
            return myLast;
        }
        return theU;
    }

    Standard_Real FirstParameter() const override { return IsExtensible() ? myFirst - (myLast - myFirst) * myFactor : myFirst; }
    Standard_Real LastParameter() const override { return IsExtensible() ? myLast + (myLast - myFirst) * myFactor : myLast; }
    Standard_Boolean IsClosed() const override { return myBasis->IsClosed(); }
    Standard_Boolean IsPeriodic() const override { return myBasis->IsPeriodic(); }
    Standard_Real Period() const override { return myBasis->Period(); }

    //! Applied to the basis object itself; the stored domain is not refreshed.
    void Transform (const typename Types::Trsf& theTrsf) override { myBasis->Transform (theTrsf); }
    void Reverse() override { myBasis->Reverse(); }

    Standard_Real ReversedParameter (const Standard_Real theU) const override { return myBasis->ReversedParameter (theU); }

    Standard_Real TransformedParameter (const Standard_Real theU, const typename Types::Trsf& theTrsf) const override
    {
        return myBasis->TransformedParameter (theU, theTrsf);
    }

    Standard_Real ParametricTransformation (const typename Types::Trsf& theTrsf) const override
    {
        return myBasis->ParametricTransformation (theTrsf);
    }

    bool DN (double theU, int theN, Pnt& theP, Vec* theV) const override
    {
        bool isOutside = false;
        const double aT = FindEvaluationParameter (theU, isOutside);
        return isOutside ? DefaultDNOnExtension (*myBasis, theU, aT, theN, theP, theV)
                         : AlgoGeom_EvaluationHelper::DN (*myBasis, theU, theN, theP, theV);
    }

    //! Inside, the basis's DN; outside, the end tangent for orders up to 1
    //! and the null vector above.
    Vec DN (const Standard_Real theU, const Standard_Integer theN) const override
    {
        bool isOutside = false;
        const double aT = FindEvaluationParameter (theU, isOutside);
        if (isOutside) {
            return theN <= 1 ? myBasis->DN (aT, 1) : Vec();
        }
        return myBasis->DN (theU, theN);
    }

    double Resolution (double theTolerance3d) const override
    {
        return this->basisAdaptor().Resolution (theTolerance3d);
    }

    //! An extended curve is not extended again.
    void DomainExtension (std::array<double, 2>& theExtension) const override { theExtension = { 0., 0. }; }

protected:
    BasisAdaptor basisAdaptor() const { return BasisAdaptor (myBasis); }

    boost::intrusive_ptr<Curve> myBasis;
    double myFirst;
    double myLast;
    bool myIsPeriodic;
    double myFactor;
};

} // namespace internal
} // namespace velto

#endif
