/*
 * Continues a surface past the ends of its parameter domain and answers the kernel's surface
 * queries over the widened range. Construction peels the argument down to a basis, and init caches
 * the basis's bounds, periodicity, extension lengths and, where one exists, a substitute surface
 * that can be evaluated directly. Evaluation goes to the substitute first; without one, the point
 * is clamped by FindEvaluationPoint and the basis is continued linearly from there. Isos,
 * intervals and continuity start from the basis and are adjusted for the extended ends. The caches
 * are valid only while the basis is unchanged, so the methods that modify it call init again.
 */
#include <AlgoGeom_ExtendedSurface.hxx>

#include <AlgoGeom_EvaluationHelper.hxx>
#include <AlgoGeom_ExtendedCurve.hxx>
#include <AlgoGeom_IsoCurve.hxx>
#include <AlgoGeom_OffsetSurface.hxx>
#include <AlgoGeom_OffsetSurfaceHelper.hxx>
#include <AlgoGeom_SurfaceAdaptor.hxx>

#include <Extrema_ExtElC.hxx>
#include <Extrema_POnCurv.hxx>
#include <Geom_ElementarySurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Standard_NullObject.hxx>
#include <gp_Lin.hxx>
#include <gp_Pnt2d.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (AlgoGeom_ExtendedSurface, AlgoGeom_UserDefinedSurface)

namespace {

// This is 1e-9 in parameter units; an extension no longer than this counts as none.
const double THE_EXTSURF_PARAM_TOL = 1e-7 / 100.;

// The one-order derivative of any surface. The kernel offset surface's own
// DN disagrees with its D1 to D3 in this kernel; the offset helper does not.
gp_Vec AlgoGeom_ExtendedSurface_DN (const Geom_Surface& theS, double theU, double theV, int theNu, int theNv)
{
    if (const Geom_OffsetSurface* anOffset = dynamic_cast<const Geom_OffsetSurface*> (&theS)) {
        return AlgoGeom_OffsetSurfaceHelper::DN (*anOffset, theU, theV, theNu, theNv);
    }
    return theS.DN (theU, theV, theNu, theNv);
}

// The limit on the V extension of a surface of revolution (or of an offset
// of one) at the bound theV: the distance along the outward meridian tangent
// to its closest approach to the axis, when the tangent passes the axis at a
// distance; otherwise theDefault.
double AlgoGeom_ExtendedSurface_RevolutionLimit (const Geom_Surface& theS, const gp_Ax1& theAxis, double theV, bool theIsFirst,
                                                 double theDefault)
{
    gp_Pnt aP;
    gp_Vec aDU, aDV;
    // One meridian, at U = 0, stands for all of them, because rotation leaves the distance to the
    // axis unchanged.
    theS.D1 (0., theV, aP, aDU, aDV);
    if (theIsFirst) {
        aDV.Reverse();
    }
    // A vanishing tangent has no direction, and gp_Dir would throw on a zero vector.
    if (aDV.SquareMagnitude() < 1e-12) {
        return theDefault;
    }
    const Extrema_ExtElC anExt (gp_Lin (theAxis), gp_Lin (aP, gp_Dir (aDV)), 1e-12);
    if (!anExt.IsDone() || anExt.IsParallel()) {
        return theDefault;
    }
    for (int i = 1; i <= anExt.NbExt(); ++i) {
        Extrema_POnCurv anOnAxis, anOnTangent;
        anExt.Points (i, anOnAxis, anOnTangent);
        // A tangent passing within 1e-5 of the axis is treated as meeting it and sets no limit,
        // and a parameter not above zero lies behind the bound. For the Z axis, a point (5, 1, 0)
        // and an outward direction (-1, 0, 0), the closest approach is at distance 1 and the limit
        // is 5.
        if (anExt.SquareDistance (i) > 1e-10 && anOnTangent.Parameter() > 0.) {
            return anOnTangent.Parameter();
        }
    }
    return theDefault;
}

// Rule for surfaces without a rule of their own: the factor times the span
// at each finite, non-degenerate end of a non-periodic direction.
void AlgoGeom_ExtendedSurface_SampledExtension (const Geom_Surface& theS, std::array<std::array<double, 2>, 2>& theExt)
{
    double aBounds[2][2];
    theS.Bounds (aBounds[0][0], aBounds[0][1], aBounds[1][0], aBounds[1][1]);
    const bool isPeriodic[2] = { bool (theS.IsUPeriodic()), bool (theS.IsVPeriodic()) };
    const Geom_SurfaceOfRevolution* aRevolution = dynamic_cast<const Geom_SurfaceOfRevolution*> (&theS);
    // An offset of a surface of revolution keeps its axis, so the limit applies there too.
    if (const Geom_OffsetSurface* anOffset = dynamic_cast<const Geom_OffsetSurface*> (&theS)) {
        aRevolution = dynamic_cast<const Geom_SurfaceOfRevolution*> (anOffset->BasisSurface().get());
    }
    for (int d = 0; d < 2; ++d) {
        // A periodic direction has no end to continue and keeps its zero extension.
        if (isPeriodic[d]) {
            continue;
        }
        const int o = 1 - d;
        const double anOther[3] = { aBounds[o][0], 0.5 * (aBounds[o][0] + aBounds[o][1]), aBounds[o][1] };
        for (int anEnd = 0; anEnd < 2; ++anEnd) {
            const double aBound = aBounds[d][anEnd];
            // Bounds of 1e100 or more in size count as infinite and stay unextended.
            if (std::abs (aBound) >= 1e100) {
                continue;
            }
            gp_Pnt aP[3];
            for (int k = 0; k < 3; ++k) {
                aP[k] = d == 0 ? theS.Value (aBound, anOther[k]) : theS.Value (anOther[k], aBound);
            }
            // The middle sample matters on a closed boundary: both ends coincide there, and only
            // the middle tells a circle from a pole. Points closer than 1e-5 count as one.
            if (aP[1].SquareDistance (aP[0]) < 1e-10 && aP[2].SquareDistance (aP[0]) < 1e-10) {
                continue;   // a pole: the boundary is a point
            }
            double aLength = AlgoGeom_ExtendedSurface::DefaultExtFactor() * (aBounds[d][1] - aBounds[d][0]);
            // V runs along the meridian, so the axis limit can replace the default length in that
            // direction alone.
            if (d == 1 && aRevolution) {
                aLength = AlgoGeom_ExtendedSurface_RevolutionLimit (theS, aRevolution->Axis(), aBound, anEnd == 0, aLength);
            }
            theExt[d][anEnd] = aLength;
        }
    }
}

} // namespace

// The first matching case wins. Wrappers pass the question to the surface beneath, and that call
// clears theExt again before filling it. An extrusion takes its U lengths from the profile curve
// and leaves V at zero, as V is already infinite. Elementary surfaces stay unextended, and what
// remains is sampled.
void AlgoGeom_ExtendedSurface::DomainExtension (const Geom_Surface& theSurface, std::array<std::array<double, 2>, 2>& theExt)
{
    theExt = { { { 0., 0. }, { 0., 0. } } };
    if (const AlgoGeom_OffsetSurface* anOwnOffset = dynamic_cast<const AlgoGeom_OffsetSurface*> (&theSurface)) {
        DomainExtension (*anOwnOffset->BasisSurface(), theExt);
    } else if (const AlgoGeom_UserDefinedSurface* anOwn = dynamic_cast<const AlgoGeom_UserDefinedSurface*> (&theSurface)) {
        anOwn->DomainExtension (theExt);
    } else if (const Geom_RectangularTrimmedSurface* aTrimmed = dynamic_cast<const Geom_RectangularTrimmedSurface*> (&theSurface)) {
        DomainExtension (*aTrimmed->BasisSurface(), theExt);
    } else if (const Geom_SurfaceOfLinearExtrusion* anExtrusion = dynamic_cast<const Geom_SurfaceOfLinearExtrusion*> (&theSurface)) {
        AlgoGeom_ExtendedCurve::DomainExtension (*anExtrusion->BasisCurve(), theExt[0]);
    } else if (!theSurface.IsKind (STANDARD_TYPE (Geom_ElementarySurface))) {
        AlgoGeom_ExtendedSurface_SampledExtension (theSurface, theExt);
    }
}

AlgoGeom_ExtendedSurface::AlgoGeom_ExtendedSurface (const boost::intrusive_ptr<Geom_Surface>& theSurface, double theFactor)
    : myU1 (0.), myU2 (0.), myV1 (0.), myV2 (0.), myIsUPeriodic (false), myIsVPeriodic (false), myFactor (theFactor)
{
    if (!theSurface) {
        throw Standard_NullObject ("AlgoGeom_ExtendedSurface: null surface");
    }
    myBasis = theSurface;
    // Peels trimmed and extended wrappers, however nested, until neither is left. The basis is
    // thus untrimmed, and the trimming bounds of the argument do not limit this surface.
    for (;;) {
        if (const Geom_RectangularTrimmedSurface* aTrimmed = dynamic_cast<const Geom_RectangularTrimmedSurface*> (myBasis.get())) {
            myBasis = aTrimmed->BasisSurface().get();
        } else if (const AlgoGeom_ExtendedSurface* anExtended = dynamic_cast<const AlgoGeom_ExtendedSurface*> (myBasis.get())) {
            myBasis = anExtended->myBasis;
        } else {
            break;
        }
    }
    // The argument is passed as given, not the peeled basis, so that an extended surface can hand
    // over its own substitute.
    init (theSurface);
}

// Rebuilds what is derived from myBasis, and has to run after each change made to it here.
// myExtension must be filled before IsExtensible is asked. A null result from substituteOf is a
// valid state: it sends evaluation to the linear continuation.
void AlgoGeom_ExtendedSurface::init (const boost::intrusive_ptr<Geom_Surface>& theSurface)
{
    myBasis->Bounds (myU1, myU2, myV1, myV2);
    myIsUPeriodic = myBasis->IsUPeriodic();
    myIsVPeriodic = myBasis->IsVPeriodic();
    DomainExtension (*myBasis, myExtension);
    // A surface that is not extended is evaluated directly.
    mySubstitute = IsExtensible (0) || IsExtensible (1) ? substituteOf (*theSurface) : myBasis;
}

// Looks for a surface that can be evaluated directly beyond the basis bounds. Null means there is
// none, as for a B-spline surface, and continuedDN and DN then work from the basis.
boost::intrusive_ptr<Geom_Surface> AlgoGeom_ExtendedSurface::substituteOf (const Geom_Surface& theSurface) const
{
    if (const Geom_RectangularTrimmedSurface* aTrimmed = dynamic_cast<const Geom_RectangularTrimmedSurface*> (&theSurface)) {
        return substituteOf (*aTrimmed->BasisSurface());
    }
    // V is the parameter of the profile, so extending the profile extends the surface in V; the
    // axis is kept.
    if (const Geom_SurfaceOfRevolution* aRevolution = dynamic_cast<const Geom_SurfaceOfRevolution*> (&theSurface)) {
        const opencascade::handle<Geom_Curve> aProfile =
            new AlgoGeom_ExtendedCurve (boost::intrusive_ptr<Geom_Curve> (aRevolution->BasisCurve().get()), myFactor);
        return new Geom_SurfaceOfRevolution (aProfile, aRevolution->Axis());
    }
    // Here the profile runs along U, and the direction of extrusion is kept.
    if (const Geom_SurfaceOfLinearExtrusion* anExtrusion = dynamic_cast<const Geom_SurfaceOfLinearExtrusion*> (&theSurface)) {
        const opencascade::handle<Geom_Curve> aProfile =
            new AlgoGeom_ExtendedCurve (boost::intrusive_ptr<Geom_Curve> (anExtrusion->BasisCurve().get()), myFactor);
        return new Geom_SurfaceOfLinearExtrusion (aProfile, anExtrusion->Direction());
    }
    if (const AlgoGeom_OffsetSurface* anOwnOffset = dynamic_cast<const AlgoGeom_OffsetSurface*> (&theSurface)) {
        return substituteOf (*anOwnOffset->OffsetSurface());
    }
    // The substitute comes with the factor it was built with, whatever myFactor is here, and it
    // may be null.
    if (const AlgoGeom_ExtendedSurface* anExtended = dynamic_cast<const AlgoGeom_ExtendedSurface*> (&theSurface)) {
        return anExtended->mySubstitute;
    }
    // The surface itself is shared, not copied; the cast is needed because the pointer type holds
    // a non-const surface.
    if (theSurface.IsKind (STANDARD_TYPE (AlgoGeom_UserDefinedSurface))) {
        return const_cast<Geom_Surface*> (&theSurface);
    }
    // Among kernel offset surfaces, those directly over an extrusion get a substitute: the
    // extrusion is extended first and then offset by the same distance. Others fall through to
    // null.
    if (const Geom_OffsetSurface* anOffset = dynamic_cast<const Geom_OffsetSurface*> (&theSurface)) {
        if (anOffset->BasisSurface()->IsKind (STANDARD_TYPE (Geom_SurfaceOfLinearExtrusion))) {
            const opencascade::handle<Geom_Surface> anExtended =
                new AlgoGeom_ExtendedSurface (boost::intrusive_ptr<Geom_Surface> (anOffset->BasisSurface().get()), myFactor);
            return new Geom_OffsetSurface (anExtended, anOffset->Offset());
        }
    }
    return boost::intrusive_ptr<Geom_Surface>();
}

bool AlgoGeom_ExtendedSurface::IsExtensible (int theDirection) const
{
    // One extended end is enough to make the direction extensible.
    return myExtension[theDirection][0] > THE_EXTSURF_PARAM_TOL || myExtension[theDirection][1] > THE_EXTSURF_PARAM_TOL;
}

bool AlgoGeom_ExtendedSurface::IsInsideBasisDomain (const gp_Pnt2d& theUV) const
{
    const bool isUInside = myIsUPeriodic || (theUV.X() >= myU1 - THE_EXTSURF_PARAM_TOL && theUV.X() <= myU2 + THE_EXTSURF_PARAM_TOL);
    const bool isVInside = myIsVPeriodic || (theUV.Y() >= myV1 - THE_EXTSURF_PARAM_TOL && theUV.Y() <= myV2 + THE_EXTSURF_PARAM_TOL);
    return isUInside && isVInside;
}

// Clamps the point to the basis domain and flags the directions it clamped; callers use the
// distance left over as the linear step. Clamping starts 1e-7 inside each bound, so a point on the
// bound itself is flagged with step zero. For U bounds 0 and 1, theU = 1.2 gives 1, a flag and a
// step of 0.2, while 0.5 passes unchanged.
gp_Pnt2d AlgoGeom_ExtendedSurface::FindEvaluationPoint (double theU, double theV, bool theFlags[2]) const
{
    theFlags[0] = theFlags[1] = false;
    if (!myIsUPeriodic) {
        if (theU < myU1 + 1e-7) {
            theU = myU1;
            theFlags[0] = true;
        } else if (theU > myU2 - 1e-7) {
            theU = myU2;
            theFlags[0] = true;
        }
    }
    if (!myIsVPeriodic) {
        if (theV < myV1 + 1e-7) {
            theV = myV1;
            theFlags[1] = true;
        } else if (theV > myV2 - 1e-7) {
            theV = myV2;
            theFlags[1] = true;
        }
    }
    return gp_Pnt2d (theU, theV);
}

// The basis is changed in place, so other holders of the same surface see the change too.
void AlgoGeom_ExtendedSurface::Transform (const gp_Trsf& theTrsf)
{
    myBasis->Transform (theTrsf);
    init (myBasis);
}

// Reversal swaps the two ends and can move the bounds, so the cached values are refreshed here as
// well.
void AlgoGeom_ExtendedSurface::UReverse()
{
    myBasis->UReverse();
    init (myBasis);
}

void AlgoGeom_ExtendedSurface::VReverse()
{
    myBasis->VReverse();
    init (myBasis);
}

// The copy starts from the peeled basis, so its substitute is derived afresh with myFactor.
opencascade::handle<Geom_Geometry> AlgoGeom_ExtendedSurface::Copy() const
{
    const opencascade::handle<Geom_Geometry> aBasis = myBasis->Copy();
    return new AlgoGeom_ExtendedSurface (boost::intrusive_ptr<Geom_Surface> (static_cast<Geom_Surface*> (aBasis.get())), myFactor);
}

// The basis's formula is applied without clamping, to parameters in the continuations too.
Standard_Real AlgoGeom_ExtendedSurface::UReversedParameter (const Standard_Real theU) const { return myBasis->UReversedParameter (theU); }
Standard_Real AlgoGeom_ExtendedSurface::VReversedParameter (const Standard_Real theV) const { return myBasis->VReversedParameter (theV); }

// Extensions are lengths, not coordinates: basis bounds 0 and 10 with extensions 1 and 2 give -1
// and 12.
double AlgoGeom_ExtendedSurface::bound (int theDirection, int theEnd) const
{
    const double aBasis[2][2] = { { myU1, myU2 }, { myV1, myV2 } };
    const double anExt = myExtension[theDirection][theEnd];
    return theEnd == 0 ? aBasis[theDirection][0] - anExt : aBasis[theDirection][1] + anExt;
}

void AlgoGeom_ExtendedSurface::Bounds (Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1, Standard_Real& theV2) const
{
    theU1 = bound (0, 0);
    theU2 = bound (0, 1);
    theV1 = bound (1, 0);
    theV2 = bound (1, 1);
}

Standard_Boolean AlgoGeom_ExtendedSurface::IsUClosed() const { return myBasis->IsUClosed(); }
Standard_Boolean AlgoGeom_ExtendedSurface::IsVClosed() const { return myBasis->IsVClosed(); }
Standard_Boolean AlgoGeom_ExtendedSurface::IsUPeriodic() const { return myBasis->IsUPeriodic(); }
Standard_Boolean AlgoGeom_ExtendedSurface::IsVPeriodic() const { return myBasis->IsVPeriodic(); }

opencascade::handle<Geom_Curve> AlgoGeom_ExtendedSurface::iso (int theDirection, double theValue) const
{
    const bool isPeriodic = theDirection == 0 ? myIsUPeriodic : myIsVPeriodic;
    const double aFirst = theDirection == 0 ? myU1 : myV1;
    const double aLast = theDirection == 0 ? myU2 : myV2;
    // Past a bound the basis's own iso would not follow the continuation, so the base class
    // supplies the curve.
    if (!isPeriodic && (theValue <= aFirst - THE_EXTSURF_PARAM_TOL || theValue >= aLast + THE_EXTSURF_PARAM_TOL)) {
        return theDirection == 0 ? AlgoGeom_UserDefinedSurface::UIso (theValue) : AlgoGeom_UserDefinedSurface::VIso (theValue);
    }
    const opencascade::handle<Geom_Curve> aBasisIso = theDirection == 0 ? myBasis->UIso (theValue) : myBasis->VIso (theValue);
    // A U iso runs along V and a V iso along U, so the other direction decides whether the curve
    // itself must be extended.
    if (!IsExtensible (1 - theDirection)) {
        return aBasisIso;
    }
    return new AlgoGeom_ExtendedCurve (boost::intrusive_ptr<Geom_Curve> (aBasisIso.get()), myFactor);
}

opencascade::handle<Geom_Curve> AlgoGeom_ExtendedSurface::UIso (const Standard_Real theU) const { return iso (0, theU); }
opencascade::handle<Geom_Curve> AlgoGeom_ExtendedSurface::VIso (const Standard_Real theV) const { return iso (1, theV); }

bool AlgoGeom_ExtendedSurface::DN (double theU, double theV, int theN, gp_Pnt& theP, gp_Vec* theD) const
{
    // The substitute, when set, is asked with the original parameters; no clamping comes first.
    if (mySubstitute) {
        return AlgoGeom_EvaluationHelper::DN (*mySubstitute, gp_Pnt2d (theU, theV), theN, theP, theD);
    }
    return continuedDN (theU, theV, theN, theP, theD);
}

// Past a U bound the surface is B + Bu du, with B and Bu taken at the bound, and past a V bound B
// + Bv dv. Past both, the term Buv du dv is added, which makes the corner patch meet its two
// neighbours without a gap. Inside the domain the basis is evaluated as it is.
bool AlgoGeom_ExtendedSurface::continuedDN (double theU, double theV, int theN, gp_Pnt& theP, gp_Vec* theD) const
{
    bool aFlags[2];
    const gp_Pnt2d anAt = FindEvaluationPoint (theU, theV, aFlags);
    if (!aFlags[0] && !aFlags[1]) {
        return AlgoGeom_EvaluationHelper::DN (*myBasis, gp_Pnt2d (theU, theV), theN, theP, theD);
    }
    // The slots are cleared first because the branches below write only derivatives that can be
    // non-zero; those of order two or more in a clamped direction stay zero.
    const size_t aSize = AlgoGeom_EvaluationHelper::SurfaceDSize (theN);
    for (size_t i = 0; i < aSize; ++i) {
        theD[i] = gp_Vec();
    }
    const double du = theU - anAt.X(), dv = theV - anAt.Y();
    gp_Pnt aS;
    gp_Vec aB[9];   // Su, Sv, Suu, Svv, Suv, Suuu, Svvv, Suuv, Suvv at the clamped point
    if (aFlags[0] && aFlags[1]) {
        // Order 2 is read even when just the point is asked, since Suv enters the position. With
        // du = 0.2 and dv = 0.1 its weight is 0.02.
        AlgoGeom_EvaluationHelper::DN (*myBasis, anAt, 2, aS, aB);
        theP = aS.Translated (aB[0] * du + aB[1] * dv + aB[4] * (du * dv));
        if (theN >= 1) {
            theD[0] = aB[0] + aB[4] * dv;
            theD[1] = aB[1] + aB[4] * du;
        }
        if (theN >= 2) {
            theD[4] = aB[4];
        }
        return true;
    }
    // One order more than asked is needed, because differentiating Bu du along the boundary brings
    // in mixed derivatives. The array form ends at order 3, so for theN = 3 the fourth-order term
    // is fetched separately below.
    AlgoGeom_EvaluationHelper::DN (*myBasis, anAt, std::min (theN + 1, 3), aS, aB);
    if (aFlags[0]) {
        theP = aS.Translated (aB[0] * du);
        if (theN >= 1) {
            theD[0] = aB[0];
            theD[1] = aB[1] + aB[4] * du;
        }
        if (theN >= 2) {
            // Svv changes with the step through Suvv, while Suv is constant along it.
            theD[3] = aB[3] + aB[8] * du;
            theD[4] = aB[4];
        }
        if (theN >= 3) {
            // The derivative of order 1 in U and 3 in V has no slot in aB, hence the
            // single-derivative call.
            theD[6] = aB[6] + AlgoGeom_ExtendedSurface_DN (*myBasis, anAt.X(), anAt.Y(), 1, 3) * du;
            theD[8] = aB[8];
        }
    } else {
        // Mirrors the branch above with U and V exchanged: Suu now changes with dv through Suuv,
        // and Svv, Svvv and Suvv stay zero.
        theP = aS.Translated (aB[1] * dv);
        if (theN >= 1) {
            theD[1] = aB[1];
            theD[0] = aB[0] + aB[4] * dv;
        }
        if (theN >= 2) {
            theD[2] = aB[2] + aB[7] * dv;
            theD[4] = aB[4];
        }
        if (theN >= 3) {
            theD[5] = aB[5] + AlgoGeom_ExtendedSurface_DN (*myBasis, anAt.X(), anAt.Y(), 3, 1) * dv;
            theD[7] = aB[7];
        }
    }
    return true;
}

// Gives one derivative at a time, with the same clamping and the same linear forms as continuedDN.
gp_Vec AlgoGeom_ExtendedSurface::DN (const Standard_Real theU, const Standard_Real theV, const Standard_Integer theNu,
                                     const Standard_Integer theNv) const
{
    if (mySubstitute) {
        return AlgoGeom_ExtendedSurface_DN (*mySubstitute, theU, theV, theNu, theNv);
    }
    bool aFlags[2];
    const gp_Pnt2d anAt = FindEvaluationPoint (theU, theV, aFlags);
    const double u = anAt.X(), v = anAt.Y();
    if (!aFlags[0] && !aFlags[1]) {
        return AlgoGeom_ExtendedSurface_DN (*myBasis, theU, theV, theNu, theNv);
    }
    const double du = theU - u, dv = theV - v;
    // In the corner the surface is bilinear in du and dv, so only Su, Sv and Suv can be non-zero.
    if (aFlags[0] && aFlags[1]) {
        if (theNu == 1 && theNv == 0) {
            return AlgoGeom_ExtendedSurface_DN (*myBasis, u, v, 1, 0) + AlgoGeom_ExtendedSurface_DN (*myBasis, u, v, 1, 1) * dv;
        }
        if (theNu == 0 && theNv == 1) {
            return AlgoGeom_ExtendedSurface_DN (*myBasis, u, v, 0, 1) + AlgoGeom_ExtendedSurface_DN (*myBasis, u, v, 1, 1) * du;
        }
        return theNu == 1 && theNv == 1 ? AlgoGeom_ExtendedSurface_DN (*myBasis, u, v, 1, 1) : gp_Vec();
    }
    // Outside in one direction only: linear in that direction.
    const int aClampedOrder = aFlags[0] ? theNu : theNv;
    const double aStep = aFlags[0] ? du : dv;
    // A linear function has no second or higher derivative in the clamped direction, whatever
    // order is asked in the other.
    if (aClampedOrder >= 2) {
        return gp_Vec();
    }
    // The coefficient of the step is the derivative with the clamped order set to 1. With U
    // clamped, theNu = 0 and theNv = 2 give Svv + Suvv du, and theNu = 1 gives Suvv alone.
    const int aNu1 = aFlags[0] ? 1 : theNu, aNv1 = aFlags[0] ? theNv : 1;
    const gp_Vec aD1 = AlgoGeom_ExtendedSurface_DN (*myBasis, u, v, aNu1, aNv1);
    if (aClampedOrder == 1) {
        return aD1;
    }
    return AlgoGeom_ExtendedSurface_DN (*myBasis, u, v, theNu, theNv) + aD1 * aStep;
}

void AlgoGeom_ExtendedSurface::DomainExtension (std::array<std::array<double, 2>, 2>& theExtension) const
{
    // The static overload arrives here for a surface that is already extended, and the zeros keep
    // it from growing a second time.
    theExtension = { { { 0., 0. }, { 0., 0. } } };
}

GeomAbs_Shape AlgoGeom_ExtendedSurface::UContinuity() const
{
    const GeomAbs_Shape aBasis = AlgoGeom_SurfaceAdaptor (myBasis).UContinuity();
    // The linear continuation joins with C1 only, so a C2 basis reports C1 once U is extended.
    return IsExtensible (0) ? std::min (aBasis, GeomAbs_C1) : aBasis;
}

GeomAbs_Shape AlgoGeom_ExtendedSurface::VContinuity() const
{
    const GeomAbs_Shape aBasis = AlgoGeom_SurfaceAdaptor (myBasis).VContinuity();
    return IsExtensible (1) ? std::min (aBasis, GeomAbs_C1) : aBasis;
}

// G1 is counted as C1, where the junctions add no break. A basis with three C2 intervals gives
// five on an extended direction and three otherwise.
int AlgoGeom_ExtendedSurface::nbIntervals (int theDirection, GeomAbs_Shape theContinuity) const
{
    if (theContinuity == GeomAbs_C0) {
        return 1;
    }
    const bool isAboveC1 = theContinuity > GeomAbs_C1;
    const GeomAbs_Shape aBasisOrder = isAboveC1 ? theContinuity : GeomAbs_C1;
    const AlgoGeom_SurfaceAdaptor anAdaptor (myBasis);
    const int aCount = theDirection == 0 ? anAdaptor.NbUIntervals (aBasisOrder) : anAdaptor.NbVIntervals (aBasisOrder);
    return isAboveC1 && IsExtensible (theDirection) ? aCount + 2 : aCount;
}

// theParams needs one slot more than nbIntervals returns for the same direction and order.
void AlgoGeom_ExtendedSurface::intervals (int theDirection, NCollection_Array1<double>& theParams, GeomAbs_Shape theContinuity) const
{
    const int aLower = theParams.Lower(), anUpper = theParams.Upper();
    if (theContinuity != GeomAbs_C0) {
        const AlgoGeom_SurfaceAdaptor anAdaptor (myBasis);
        const bool isAboveC1 = theContinuity > GeomAbs_C1;
        const GeomAbs_Shape aBasisOrder = isAboveC1 ? theContinuity : GeomAbs_C1;
        const bool isInner = isAboveC1 && IsExtensible (theDirection);
        // This is a view into the caller's array, not a copy, renumbered from 1. For three basis
        // intervals on an extended direction and slots 1 to 6, it covers slots 2 to 5, and the
        // outer two take the extended bounds.
        NCollection_Array1<double> anInner (theParams.ChangeValue (isInner ? aLower + 1 : aLower), 1,
                                            isInner ? anUpper - aLower - 1 : anUpper - aLower + 1);
        if (theDirection == 0) {
            anAdaptor.UIntervals (anInner, aBasisOrder);
        } else {
            anAdaptor.VIntervals (anInner, aBasisOrder);
        }
        // Without an extension the basis has already filled the whole array, ends included.
        if (isAboveC1 && !isInner) {
            return;
        }
    }
    // Up to C1 this overwrites the ends written by the basis; for C0 these two are the only values
    // set.
    theParams.SetValue (aLower, bound (theDirection, 0));
    theParams.SetValue (anUpper, bound (theDirection, 1));
}

int AlgoGeom_ExtendedSurface::NbUIntervals (GeomAbs_Shape theContinuity) const { return nbIntervals (0, theContinuity); }
int AlgoGeom_ExtendedSurface::NbVIntervals (GeomAbs_Shape theContinuity) const { return nbIntervals (1, theContinuity); }

void AlgoGeom_ExtendedSurface::UIntervals (NCollection_Array1<double>& theParams, GeomAbs_Shape theContinuity) const
{
    intervals (0, theParams, theContinuity);
}

void AlgoGeom_ExtendedSurface::VIntervals (NCollection_Array1<double>& theParams, GeomAbs_Shape theContinuity) const
{
    intervals (1, theParams, theContinuity);
}

// The basis alone sets the resolution; the continuations are not examined.
double AlgoGeom_ExtendedSurface::UResolution (double theTolerance3d) const
{
    return AlgoGeom_SurfaceAdaptor (myBasis).UResolution (theTolerance3d);
}

double AlgoGeom_ExtendedSurface::VResolution (double theTolerance3d) const
{
    return AlgoGeom_SurfaceAdaptor (myBasis).VResolution (theTolerance3d);
}

} // namespace internal
} // namespace velto
