/*
 * Turns an edge blend node into a surface by one of two routes. When the procedural geometry
 * parameter is on, Paste first tries a rolling-ball surface that keeps the spine, supports, limits
 * and radii as its definition. If that gives nothing or throws, or the parameter is off, the blend
 * is swept at once along its spine. Both routes convert the spine and support nodes through
 * GTopo_TopoEntityDriver, so one blend may convert others on the way. The common surface step of
 * GGeom_SurfaceDriver runs only after the sweep.
 */
#include <GGeom_BLENDEDEDGEDriver.hxx>

#include <GTopo_TopoEntityDriver.hxx>
#include <ParaAlgo_BlendedEdge.hxx>
#include <ParaGGeom_BLENDEDEDGEExtraData.hxx>
#include <ParaGGeom_LIMITDriverHelper.hxx>
#include <ParaGTopo_GeneratorContext.hxx>
#include <ParaSchema_BLENDED_EDGE.hxx>
#include <ParaSchema_Curve.hxx>
#include <ParaSchema_LIMIT.hxx>

#include <AlgoGeom_IntersectionCurve.hxx>
#include <AlgoGeom_RollingBallSurface.hxx>
#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Curve.hxx>
#include <BaseGGeom_Surface.hxx>

#include <cctype>
#include <cmath>

namespace velto {
namespace internal {

namespace {

//! The procedural rolling-ball surface of the blend; false leaves target as
//! it was.
bool GGeom_BLENDEDEDGEDriver_Procedural (const BLENDED_EDGE&                            theBlend,
                                         const opencascade::handle<Standard_Transient>& theSource,
                                         opencascade::handle<Standard_Transient>&       theResult,
                                         Base_GeneratorV2*                              theGenerator)
{
    const double                            aCoef = theGenerator->UnitCoef();
    opencascade::handle<Standard_Transient> aSpineResult;
    // Points into the wrapper that aSpineResult holds, so that handle has to outlive each use of
    // aSpine.
    const BaseGGeom_Curve*                  aSpine = nullptr;
    if (GTopo_TopoEntityDriver::PasteNode (theBlend.spine.get(), aSpineResult, theGenerator, false)) {
        aSpine = dynamic_cast<const BaseGGeom_Curve*> (aSpineResult.get());
    }
    // The node is needed beside its converted curve: the sense and the parameter scale are read
    // from it.
    const Curve* aSpineNode = dynamic_cast<const Curve*> (theBlend.spine.get());
    if (!aSpine || aSpine->Curve().IsNull() || !aSpineNode) {
        theGenerator->AddFail (theSource, "Failed to translate spine");
        return false;
    }
    AlgoGeom_IntersectionCurve::LimitArray aLimits;
    const ParaBase_Entity*                 aLimitNodes[2] = {theBlend.start.get(), theBlend.end.get()};
    for (int i = 0; i < 2; ++i) {
        // An end that is null or of another type leaves its element of aLimits as declared; this
        // is not a failure.
        if (const LIMIT* aLimit = dynamic_cast<const LIMIT*> (aLimitNodes[i])) {
            aLimits[i] = ParaGGeom_LIMITDriverHelper::Convert (*aLimit, aCoef);
        }
    }
    // Both ranges are passed on, one for each support, while the sweep below uses the absolute
    // value of the first alone.
    const std::array<double, 2> aRadii = {{GGeom_GeomEntityDriver::Length (theBlend.range[0], aCoef),
                                           GGeom_GeomEntityDriver::Length (theBlend.range[1], aCoef)}};
    AlgoGeom_RollingBallSurface::SurfaceArray aSupports;
    for (int i = 0; i < 2; ++i) {
        opencascade::handle<Standard_Transient> aSupport;
        // This route needs both supports. Without one it gives up with no message of its own,
        // since the sweep can still do with fewer.
        if (!GTopo_TopoEntityDriver::PasteNode (theBlend.surface[static_cast<size_t> (i)].get(), aSupport, theGenerator, false)) {
            return false;
        }
        const BaseGGeom_Surface* aWrapper = dynamic_cast<const BaseGGeom_Surface*> (aSupport.get());
        if (!aWrapper || aWrapper->Surface().IsNull()) {
            return false;
        }
        // The intrusive_ptr takes its own reference while the temporary handle returned by
        // OwnSurface is still alive; that handle is gone at the end of the statement. The normal
        // flag travels with the surface because the supports' own sides matter to the ball.
        aSupports[static_cast<size_t> (i)] = {boost::intrusive_ptr<Geom_Surface> (GGeom_GeomEntityDriver::OwnSurface (aWrapper->Surface()).get()),
                                              aWrapper->IsNormalReversed()};
    }
    // Either case of the letter selects type E, and other values fall to type R. The cast to
    // unsigned char is required because toupper is undefined for negative char values.
    const AlgoGeom_RollingBallSurface::BlendType aType = std::toupper (static_cast<unsigned char> (theBlend.blend_type)) == 'E'
                                                             ? AlgoGeom_RollingBallSurface::BlendTypeE
                                                             : AlgoGeom_RollingBallSurface::BlendTypeR;
    const boost::intrusive_ptr<AlgoGeom_RollingBallSurface> aSurface = AlgoGeom_RollingBallSurface::Build (
        boost::intrusive_ptr<Geom_Curve> (aSpine->Curve().get()), aLimits, aSupports, aRadii, aSpineNode->sense == '-', aType);
    if (!aSurface) {
        return false;
    }
    // The first parameter is scaled as the spine's own parameter is, the second is left unscaled.
    const opencascade::handle<BaseGGeom_Surface> aWrapper = new BaseGGeom_Surface (aSurface.get(), aSpineNode->ParamScale (aCoef), 1.0);
    // Once the spine's parameterisation has changed, 2D curves written for the file's surface no
    // longer match this one.
    aWrapper->SetPCurvesUnusable (aSpine->IsParameterisationChanged());
    aWrapper->SetNormalReversed (theBlend.sense == '-');
    // Assigned last, so that each earlier return leaves theResult untouched.
    theResult = aWrapper;
    return true;
}

//! The blend swept into a kernel surface at once; target stays empty on
//! failure.
void GGeom_BLENDEDEDGEDriver_Approximate (const BLENDED_EDGE&                            theBlend,
                                          const opencascade::handle<Standard_Transient>& theSource,
                                          opencascade::handle<Standard_Transient>&       theResult,
                                          Base_GeneratorV2*                              theGenerator)
{
    const double                            aCoef = theGenerator->UnitCoef();
    opencascade::handle<Standard_Transient> aSpineResult;
    // The returned flag is not needed: a failed conversion shows below as a null aSpine.
    GTopo_TopoEntityDriver::PasteNode (theBlend.spine.get(), aSpineResult, theGenerator, false);
    const BaseGGeom_Curve* aSpine     = dynamic_cast<const BaseGGeom_Curve*> (aSpineResult.get());
    const Curve*           aSpineNode = dynamic_cast<const Curve*> (theBlend.spine.get());
    if (!aSpine || aSpine->Curve().IsNull() || !aSpineNode) {
        theGenerator->AddFail (theSource, "Failed to translate spine");
        return;
    }
    opencascade::handle<Geom_Curve> aCurve = aSpine->Curve();
    // The sweep works on an approximation of an intersection curve, not on the procedural curve.
    // This comes before the parameter bounds are read, as they must belong to the curve that is
    // swept.
    if (const AlgoGeom_IntersectionCurve* anIntersection = dynamic_cast<const AlgoGeom_IntersectionCurve*> (aCurve.get())) {
        aCurve = anIntersection->ComputeApproximation();
        if (aCurve.IsNull()) {
            theGenerator->AddFail (theSource, "Failed to translate spine");
            return;
        }
    }
    const double aRadius = aCoef * std::fabs (theBlend.range[0]);
    // Written as a negated comparison so that a NaN radius is turned away too; infinity needs the
    // second test. With a coefficient of 1000, a range of 0.002 gives radius 2 and passes, while
    // 1e-11 gives 1e-8 and returns without a surface or a message.
    if (!(aRadius >= 1e-7) || !std::isfinite (aRadius)) {
        return;
    }
    const double         aFirst = aCurve->FirstParameter();
    const double         aLast  = aCurve->LastParameter();
    ParaAlgo_BlendedEdge aBlend (aCurve, aFirst, aLast, aSpineNode->sense == '-', aRadius);
    // The kernel gives an unbounded curve such as a line ends of about 2e100 in size. Such a spine
    // is swept without supports.
    if (std::fabs (aFirst) < 1e100 && std::fabs (aLast) < 1e100) {
        for (int i = 0; i < 2; ++i) {
            const ParaBase_Entity*            aSupportNode = theBlend.surface[static_cast<size_t> (i)].get();
            // Held as general geometry because a support may be a surface or, for a neighbour of
            // no radius, a curve.
            opencascade::handle<Geom_Geometry> aSupport;
            const BLENDED_EDGE*               aZero = dynamic_cast<const BLENDED_EDGE*> (aSupportNode);
            if (aZero && std::fabs (aZero->range[0]) < 1e-7) {
                // A blend of no radius touches its neighbour along its spine.
                opencascade::handle<Standard_Transient> aZeroSpine;
                GTopo_TopoEntityDriver::PasteNode (aZero->spine.get(), aZeroSpine, theGenerator, false);
                if (const BaseGGeom_Curve* aZeroCurve = dynamic_cast<const BaseGGeom_Curve*> (aZeroSpine.get())) {
                    aSupport = aZeroCurve->Curve();
                }
            } else {
                // Only the failure messages need this handle, and it wants a non-const pointer.
                // The blend keeps its own reference, so the node survives when the handle goes.
                const opencascade::handle<Standard_Transient> aSupportHandle (const_cast<ParaBase_Entity*> (aSupportNode));
                opencascade::handle<Standard_Transient>       aConverted;
                if (!GTopo_TopoEntityDriver::PasteNode (aSupportNode, aConverted, theGenerator, false)) {
                    // An absent support is no failure and is not reported; it only ends the loop
                    // below.
                    if (aSupportNode) {
                        theGenerator->AddFail (aSupportHandle, "Failed to translate blend support");
                    }
                } else if (const BaseGGeom_Surface* aWrapper = dynamic_cast<const BaseGGeom_Surface*> (aConverted.get())) {
                    aSupport = aWrapper->Surface();
                } else {
                    theGenerator->AddFail (aSupportHandle, "Failed to restore spring curve from the spine and blend support");
                }
            }
            // Supports are set in order without gaps: if the first is missing the second is not
            // tried, and if only the second is missing the first stays set.
            if (aSupport.IsNull()) {
                break;
            }
            aBlend.SetSupport (i, aSupport);
        }
    }
    // Has to follow the SetSupport calls; Result, FullTube and VReversed are read only after it
    // succeeds.
    if (!aBlend.Perform()) {
        theGenerator->AddFail (theSource, "Failed to convert a surface");
        return;
    }
    if (aBlend.FullTube) {
        theGenerator->AddWarning (theSource, "Support surfaces are ignored. Created a full tube surface");
    }
    const opencascade::handle<BaseGGeom_Surface> aWrapper = new BaseGGeom_Surface (aBlend.Result, aSpineNode->ParamScale (aCoef), 1.0);
    // A full tube ignores the supports, so 2D curves of the file's blend are not used on it.
    aWrapper->SetPCurvesUnusable (aBlend.FullTube || aSpine->IsParameterisationChanged());
    // Keeps the direction of V chosen by the sweep with the surface, for code that later has to
    // relate the two.
    aWrapper->SetExtraData (new ParaGGeom_BLENDEDEDGEExtraData (aBlend.VReversed));
    theResult = aWrapper;
}

} // namespace

const opencascade::handle<Standard_Type>& GGeom_BLENDEDEDGEDriver::GetSourceType()
{
    return STANDARD_TYPE (BLENDED_EDGE);
}

void GGeom_BLENDEDEDGEDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                     opencascade::handle<Standard_Transient>&       theResult,
                                     Base_GeneratorV2*                              theGenerator) const
{
    const BLENDED_EDGE& aBlend = static_cast<const BLENDED_EDGE&> (*theSource);
    if (ParaGTopo_GeneratorContext::Of (*theGenerator).myParameters.ParaImpl().myProceduralGeometry) {
        bool isDone = false;
        // A failure here must not end the translation, as the sweep is still to be tried. Kernel
        // failures and standard exceptions are caught separately and treated like a plain false.
        try {
            isDone = GGeom_BLENDEDEDGEDriver_Procedural (aBlend, theSource, theResult, theGenerator);
        } catch (const Standard_Failure&) {
            isDone = false;
        } catch (const std::exception&) {
            isDone = false;
        }
        if (isDone) {
            // Leaves without the base Paste; the procedural route has already set the reversed
            // normal from the blend's sense.
            return;
        }
        // Drops anything left by the failed try, so that the null test after the sweep speaks for
        // the sweep alone.
        theResult.Nullify();
    }
    GGeom_BLENDEDEDGEDriver_Approximate (aBlend, theSource, theResult, theGenerator);
    if (!theResult.IsNull()) {
        GGeom_SurfaceDriver::Paste (theSource, theResult, theGenerator);
    }
}

} // namespace internal
} // namespace velto
