/*
 * Cuts the converted basis curve down to the piece between the node's two end points, in 3D or,
 * for an SP_CURVE basis, in the parameters of its surface. The wrapper type of the basis picks the
 * branch. Both branches propose a parameter range, let Algo_Edge::ComputeCurveRange settle it
 * against the points, and put the cut curve into a copy of the wrapper. Where no range is found or
 * no cut is needed, the basis's result is handed on whole. GGeom_CurveDriver::Paste comes last on
 * each return path.
 */
#include <GGeom_TRIMMEDCURVEDriver.hxx>

#include <GTopo_TopoEntityDriver.hxx>
#include <ParaGGeom_INTERSECTIONExtraData.hxx>
#include <ParaSchema_INTERSECTION.hxx>
#include <ParaSchema_LIMIT.hxx>
#include <ParaSchema_SP_CURVE.hxx>
#include <ParaSchema_TRIMMED_CURVE.hxx>

#include <Algo_Edge.hxx>
#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Curve.hxx>
#include <BaseGGeom_PCurve.hxx>
#include <BaseGGeom_Surface.hxx>

#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>

#include <cmath>
#include <utility>

namespace velto {
namespace internal {

namespace {

bool GGeom_TRIMMEDCURVEDriver_IsNull (double theValue)
{
    return !std::isfinite (theValue) || std::fabs (theValue - ParaBase::THE_NULL_REAL) < 1.0;
}

//! A copy of a 3D wrapper with a copy of its own of the intersection's extra
//! data, so that reversing the copy leaves the basis as it is.
opencascade::handle<BaseGGeom_Curve> GGeom_TRIMMEDCURVEDriver_Copy (const BaseGGeom_Curve& theBasis)
{
    opencascade::handle<BaseGGeom_Curve> aCopy = new BaseGGeom_Curve (theBasis);
    const opencascade::handle<ParaGGeom_INTERSECTIONExtraData> anExtra =
        opencascade::handle<ParaGGeom_INTERSECTIONExtraData>::DownCast (theBasis.ExtraData());
    if (!anExtra.IsNull()) {
        // A null curve is passed through as it is, since Copy cannot be called on it.
        aCopy->SetExtraData (new ParaGGeom_INTERSECTIONExtraData (
            anExtra->myCurve.IsNull() ? anExtra->myCurve : opencascade::handle<Geom2d_Curve>::DownCast (anExtra->myCurve->Copy()),
            anExtra->myIsSameParameter));
    }
    return aCopy;
}

} // namespace

const opencascade::handle<Standard_Type>& GGeom_TRIMMEDCURVEDriver::GetSourceType()
{
    return STANDARD_TYPE (TRIMMED_CURVE);
}

void GGeom_TRIMMEDCURVEDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                      opencascade::handle<Standard_Transient>&       theResult,
                                      Base_GeneratorV2*                              theGenerator) const
{
    const TRIMMED_CURVE&                    aTrimmed = static_cast<const TRIMMED_CURVE&> (*theSource);
    const ParaBase_Entity*                  aBasisNode = aTrimmed.basis_curve.get();
    opencascade::handle<Standard_Transient> aBasis;
    if (!GTopo_TopoEntityDriver::PasteNode (aBasisNode, aBasis, theGenerator, false)) {
        theGenerator->AddFail (theSource, "Failed to translate basis curve");
        GGeom_CurveDriver::Paste (theSource, theResult, theGenerator);
        return;
    }
    const BaseGGeom_Curve*  a3d   = dynamic_cast<const BaseGGeom_Curve*> (aBasis.get());
    const BaseGGeom_PCurve* a2d   = dynamic_cast<const BaseGGeom_PCurve*> (aBasis.get());
    const Curve*            aNode = dynamic_cast<const Curve*> (aBasisNode);
    // A basis that converts to neither kind of curve is passed on without a failure message. The
    // node is required as well, because its sense is needed to read the trimming parameters.
    if ((!a3d && !a2d) || !aNode) {
        GGeom_CurveDriver::Paste (theSource, theResult, theGenerator);
        return;
    }
    const bool   isReversedSelf = aTrimmed.sense == '-';
    const double aCoef          = theGenerator->UnitCoef();
    const gp_Pnt aP1            = GGeom_GeomEntityDriver::Point (aTrimmed.point_1, aCoef);
    const gp_Pnt aP2            = GGeom_GeomEntityDriver::Point (aTrimmed.point_2, aCoef);
    // The tolerance is 1e-8 in file units, so a coefficient of 1000 makes it 1e-5 in target units.
    const double aTolerance     = aCoef * 1e-8;
    // Hands on the basis's result, as a copy when this node's own sense will
    // reverse it.
    auto aHandOn = [&]() {
        if (!isReversedSelf) {
            theResult = aBasis;
        } else if (a3d) {
            theResult = GGeom_TRIMMEDCURVEDriver_Copy (*a3d);
        } else {
            opencascade::handle<BaseGGeom_PCurve> aCopy = new BaseGGeom_PCurve (*a2d);
            aCopy->SetCurve (opencascade::handle<Geom2d_Curve>::DownCast (a2d->Curve()->Copy()));
            theResult = aCopy;
        }
        GGeom_CurveDriver::Paste (theSource, theResult, theGenerator);
    };

    // When the trimming points are the intersection's own limits, the whole curve is wanted and
    // the range search is skipped. The limits are swapped for a '-' sense so that each is compared
    // with the point at the same end.
    if (const INTERSECTION* anIntersection = dynamic_cast<const INTERSECTION*> (aBasisNode)) {
        const LIMIT* aStart = dynamic_cast<const LIMIT*> (anIntersection->start.get());
        const LIMIT* anEnd  = dynamic_cast<const LIMIT*> (anIntersection->end.get());
        if (aStart && anEnd && !aStart->hvec.empty() && !anEnd->hvec.empty()) {
            gp_Pnt aL1 = GGeom_GeomEntityDriver::Point (aStart->hvec.front(), aCoef);
            gp_Pnt aL2 = GGeom_GeomEntityDriver::Point (anEnd->hvec.front(), aCoef);
            if (anIntersection->sense == '-') {
                std::swap (aL1, aL2);
            }
            // Squared distances are compared with the squared tolerance, and the larger one
            // decides, so both ends must match.
            if (std::max (aP1.SquareDistance (aL1), aP2.SquareDistance (aL2)) < aTolerance * aTolerance) {
                aHandOn();
                return;
            }
        }
    }

    double aFirst = 0., aLast = 0.;
    if (a3d) {
        if (a3d->Curve().IsNull()) {
            aHandOn();
            return;
        }
        aFirst = a3d->Curve()->FirstParameter();
        aLast  = a3d->Curve()->LastParameter();
    } else {
        if (a2d->Curve().IsNull()) {
            aHandOn();
            return;
        }
        aFirst = a2d->Curve()->FirstParameter();
        aLast  = a2d->Curve()->LastParameter();
    }
    // The full range of the curve stands as the proposal unless both parameters are set and still
    // fit the converted curve. One unset parameter is enough to keep it.
    Algo_Edge::Range aProposed = {{aFirst, aLast}};
    if (!GGeom_TRIMMEDCURVEDriver_IsNull (aTrimmed.parm_1) && !GGeom_TRIMMEDCURVEDriver_IsNull (aTrimmed.parm_2)
        && !(a3d && a3d->IsParameterisationChanged())) {
        // Parameters of a 3D curve may be lengths and get the unit coefficient; those of a 2D
        // curve are converted with a factor of 1.
        const double aScale = a3d ? aCoef : 1.0;
        aProposed           = {{aTrimmed.ConvertedParameter (aTrimmed.parm_1, aScale), aTrimmed.ConvertedParameter (aTrimmed.parm_2, aScale)}};
        // The kernel curve of a '-' basis already runs backwards, so the file's parameters are
        // mirrored to follow it. On a B-spline over 0 to 10, the pair 2 and 5 becomes 8 and 5.
        if (aNode->sense == '-') {
            for (double& aParameter : aProposed) {
                aParameter = a3d ? a3d->Curve()->ReversedParameter (aParameter) : a2d->Curve()->ReversedParameter (aParameter);
            }
        }
    }
    Algo_Edge::Range aRange = {{0., 0.}}, aDeviations = {{0., 0.}};
    if (a3d) {
        opencascade::handle<Geom_Curve> aResulting;
        // A failed search records nothing: the untrimmed basis is used instead.
        if (!Algo_Edge::ComputeCurveRange ({{aP1, aP2}}, a3d->Curve(), aProposed, aTolerance, aRange, aDeviations, aResulting)
            || aResulting.IsNull()) {
            aHandOn();
            return;
        }
        // A falling range on a periodic curve is kept, because the kernel reads it as passing
        // through the seam: 5 to 1 on a circle ends at 1 + 2 pi.
        if (aRange[0] > aRange[1] && !aResulting->IsPeriodic()) {
            // The points run against the kernel curve (a trimmed piece of a
            // reversed basis): the kernel trims increasing ranges only.
            std::swap (aRange[0], aRange[1]);
        }
        const bool isWhole = std::fabs (aRange[0] - aResulting->FirstParameter()) <= 1e-9
                          && std::fabs (aRange[1] - aResulting->LastParameter()) <= 1e-9;
        // The search may return a curve other than the one it was given, so a full range alone
        // does not prove that the basis can be reused.
        if (isWhole && aResulting == a3d->Curve()) {
            aHandOn();
            return;
        }
        opencascade::handle<BaseGGeom_Curve> aCopy = GGeom_TRIMMEDCURVEDriver_Copy (*a3d);
        aCopy->SetGeometry (isWhole ? aResulting : opencascade::handle<Geom_Curve> (new Geom_TrimmedCurve (aResulting, aRange[0], aRange[1], true, true)));
        theResult = aCopy;
        GGeom_CurveDriver::Paste (theSource, theResult, theGenerator);
        return;
    }
    // The end points are 3D, so a 2D curve can be matched with them only through its surface.
    const SP_CURVE* aSPCurve = dynamic_cast<const SP_CURVE*> (aBasisNode);
    if (!aSPCurve || a2d->Surface().IsNull()) {
        aHandOn();
        return;
    }
    // The curve's wrapper holds just the kernel surface. The surface node's own wrapper is needed
    // for the mapping between XT and kernel parameters.
    opencascade::handle<Standard_Transient> aSurfaceResult;
    GTopo_TopoEntityDriver::PasteNode (aSPCurve->surface.get(), aSurfaceResult, theGenerator, false);
    const BaseGGeom_Surface* aWrapper = dynamic_cast<const BaseGGeom_Surface*> (aSurfaceResult.get());
    if (!aWrapper) {
        aHandOn();
        return;
    }
    // The mapping works on a copy, so the basis's curve stays in XT parameters.
    opencascade::handle<Geom2d_Curve> aMapped = opencascade::handle<Geom2d_Curve>::DownCast (a2d->Curve()->Copy());
    aWrapper->TransformPCurve (aMapped);
    opencascade::handle<Geom2d_Curve> aResulting;
    if (!Algo_Edge::ComputeCurveRange ({{aP1, aP2}}, aMapped, a2d->Surface(), aProposed, aTolerance, aRange, aDeviations, aResulting)
        || aResulting.IsNull()) {
        aHandOn();
        return;
    }
    // The search ran in kernel parameters. The curve goes back to XT parameters here, the space in
    // which GGeom_SPCURVEDriver delivers its curves.
    aWrapper->InvertTransformPCurve (aResulting);
    if (aRange[0] > aRange[1] && !aResulting->IsPeriodic()) {
        std::swap (aRange[0], aRange[1]);
    }
    const bool isWhole = std::fabs (aRange[0] - aResulting->FirstParameter()) <= 1e-9
                      && std::fabs (aRange[1] - aResulting->LastParameter()) <= 1e-9;
    opencascade::handle<BaseGGeom_PCurve> aCopy = new BaseGGeom_PCurve (*a2d);
    aCopy->SetCurve (isWhole ? aResulting : opencascade::handle<Geom2d_Curve> (new Geom2d_TrimmedCurve (aResulting, aRange[0], aRange[1], true, true)));
    theResult = aCopy;
    GGeom_CurveDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
