/*
 * Sweeps a variable-radius blend section along a spine between two supports. The typed driver
 * converts the supports, the spine and the radius laws through the generator, configures an
 * Algo_VarBlendSweepFunction with exactly one section form, and lets MakeVarBlendSurface
 * approximate the result. Radius laws arrive unscaled from their own drivers and are brought to
 * model units here, so the scaling must be done once and only in this place. The public driver
 * passes the typed driver to the shared spline-surface helper.
 */
#include <ACISGGeom_VarBlendSplSurDriver.hxx>

#include <ACISGGeom_SplSurDriverHelper.hxx>
#include <ACISGeom_BlendSupport.hxx>
#include <ACISGeom_CurveDef.hxx>
#include <ACISGeom_VarBlendSplSur.hxx>
#include <ACISGeom_VarCrossSection.hxx>
#include <ACISGeom_VarRadRotEllipse.hxx>
#include <ACISGeom_VarRadius.hxx>

#include <Algo_Surface.hxx>
#include <Algo_VarBlendSweepFunction.hxx>
#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Surface.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <gp.hxx>

#include <cmath>

namespace velto {
namespace internal {

// Holds no state: what a conversion needs is passed in or read from the source, so a temporary
// instance is enough for the helper call.
class ACISGGeom_VarBlendSplSurTypedDriver : public ACISGGeom_SplSurTypedDriver
{
public:
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override
    {
        const ACISGeom_VarBlendSplSur&           aBlend = static_cast<const ACISGeom_VarBlendSplSur&> (*theSource);
        const double                             k      = theGenerator->UnitCoef();
        const opencascade::handle<Geom_Geometry> aLeft  = Support (aBlend.leftSupport, theGenerator);
        // The right support is converted only when the left one succeeded. A null left forces a
        // null right, so the single test below covers both sides, and that return adds no message
        // of its own.
        const opencascade::handle<Geom_Geometry> aRight = aLeft.IsNull() ? nullptr : Support (aBlend.rightSupport, theGenerator);
        if (aRight.IsNull()) {
            return;
        }
        const opencascade::handle<Geom_Curve> aSpine = ACISGGeom_SplSurDriverHelper::PasteCurve (aBlend.defCurve, theGenerator);
        // A blend without a cross-section object is treated as circular.
        const int  aForm     = aBlend.crossSection.IsNull() ? ACISGeom::CrossSectionFormType_Circular : aBlend.crossSection->form;
        // The left law is needed by all the accepted forms, so it is read before the form is
        // examined; a null law passes through Scaled unchanged and is caught by the check below.
        const opencascade::handle<Geom2d_BSplineCurve> aLeftLaw = Scaled (Law (aBlend.leftRadius, theGenerator), k);
        // The sweep function has no section of its own to fall back on: a
        // form it is not given one for (thumbweights, G2) cannot be swept.
        const bool hasSection = aForm == ACISGeom::CrossSectionFormType_Circular || aForm == ACISGeom::CrossSectionFormType_RotatedEllipse
                             || aForm == ACISGeom::CrossSectionFormType_RoundedChamfer || aForm == ACISGeom::CrossSectionFormType_Chamfer;
        if (aSpine.IsNull() || aLeftLaw.IsNull() || !hasSection) {
            theGenerator->AddFail (theSource, "Failed to approximate a surface");
            return;
        }
        // The adaptor limits the sweep path to the third range of the blend, whatever the full
        // extent of the spine curve is.
        const opencascade::handle<Adaptor3d_Curve> aPath = new GeomAdaptor_Curve (aSpine, aBlend.range3Start, aBlend.range3End);
        const opencascade::handle<Algo_VarBlendSweepFunction> aFunction = new Algo_VarBlendSweepFunction (aPath, aLeft, aRight);
        switch (aForm) {
            case ACISGeom::CrossSectionFormType_Circular:
                aFunction->SetCircular (aLeftLaw, aBlend.convex);
                break;
            case ACISGeom::CrossSectionFormType_RoundedChamfer:
            case ACISGeom::CrossSectionFormType_Chamfer: {
                // With a single radius both sides share one handle to the same law, already
                // scaled. With two radii the right law is read and scaled on its own, and can
                // therefore fail separately.
                const opencascade::handle<Geom2d_BSplineCurve> aRightLaw =
                    aBlend.radiusKind == ACISGeom::BlendRadiusType_TwoRadii ? Scaled (Law (aBlend.rightRadius, theGenerator), k) : aLeftLaw;
                if (aRightLaw.IsNull()) {
                    theGenerator->AddFail (theSource, "Failed to approximate a surface");
                    return;
                }
                aFunction->SetChamfer (aLeftLaw, aRightLaw);
                break;
            }
            case ACISGeom::CrossSectionFormType_RotatedEllipse: {
                // Scaled like the other sections: the law's radii are lengths.
                const opencascade::handle<ACISGeom_VarRadRotEllipse> anEllipse =
                    opencascade::handle<ACISGeom_VarRadRotEllipse>::DownCast (aBlend.leftRadius);
                aFunction->SetRotatedEllipse (aLeftLaw, !anEllipse.IsNull() && anEllipse->leftSide);
                break;
            }
            // Not reached while hasSection lists the same forms as the cases above. A form added
            // to one must be added to the other, or the blend ends here without a result or a
            // message.
            default:
                return;
        }
        // The first range of the blend bounds the surface, separately from the third range that
        // bounds the path.
        const opencascade::handle<Geom_Surface> aSurface = MakeVarBlendSurface (aFunction, aBlend.range1Start, aBlend.range1End);
        if (aSurface.IsNull()) {
            theGenerator->AddFail (theSource, "Failed to approximate a surface");
            return;
        }
        theResult = new BaseGGeom_Surface (aSurface, 1.0, 1.0);
    }

private:
    //! The surface of a support (reversed as its wrapper says) or its curve.
    static opencascade::handle<Geom_Geometry> Support (const opencascade::handle<ACISGeom_BlendSupport>& theSupport,
                                                       Base_GeneratorV2*                                 theGenerator)
    {
        // Stays null when the support is null or its conversion writes nothing, and both casts
        // below then give null too.
        opencascade::handle<Standard_Transient> aResult;
        if (!theSupport.IsNull()) {
            theGenerator->Paste (theSupport, aResult, true);
        }
        // A support may convert to a wrapped surface or to a bare curve. With no wrapper the
        // result is tried as a curve, and a result of another type becomes null.
        const opencascade::handle<BaseGGeom_Surface> aWrapper = opencascade::handle<BaseGGeom_Surface>::DownCast (aResult);
        if (aWrapper.IsNull()) {
            return opencascade::handle<Geom_Curve>::DownCast (aResult);
        }
        if (aWrapper->Surface().IsNull()) {
            return nullptr;
        }
        // The wrapper's surface may be shared: reverse a copy.
        return aWrapper->IsNormalReversed() ? aWrapper->Surface()->UReversed() : aWrapper->Surface();
    }

    // Converts a radius object through the generator. The result is null for a null radius, for a
    // radius whose driver writes no law, and for a result that is not a 2D B-spline; callers must
    // test for it.
    static opencascade::handle<Geom2d_BSplineCurve> Law (const opencascade::handle<ACISGeom_VarRadius>& theRadius,
                                                        Base_GeneratorV2*                              theGenerator)
    {
        opencascade::handle<Standard_Transient> aResult;
        if (!theRadius.IsNull()) {
            theGenerator->Paste (theRadius, aResult, true);
        }
        return opencascade::handle<Geom2d_BSplineCurve>::DownCast (aResult);
    }

    //! The law in model units; shared when no scaling is needed, else a scaled copy.
    static opencascade::handle<Geom2d_BSplineCurve> Scaled (const opencascade::handle<Geom2d_BSplineCurve>& theLaw, double theK)
    {
        // Coefficients within 1e-7 of one count as no scaling, which saves the copy.
        if (theLaw.IsNull() || std::fabs (theK - 1.0) < 1e-7) {
            return theLaw;
        }
        // The handle may be shared with other holders of the converted law, so scaling it in place
        // would change the law for them as well.
        const opencascade::handle<Geom2d_BSplineCurve> aCopy = opencascade::handle<Geom2d_BSplineCurve>::DownCast (theLaw->Copy());
        // Scaling about the origin multiplies both coordinates of the poles and leaves the knots
        // alone. This suits the rotated ellipse, whose law keeps its second radius in y: with a
        // coefficient of 10 the pole (2, 3) becomes (20, 30).
        aCopy->Scale (gp::Origin2d(), theK);
        return aCopy;
    }
};

const opencascade::handle<Standard_Type>& ACISGGeom_VarBlendSplSurDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_VarBlendSplSur);
}

void ACISGGeom_VarBlendSplSurDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                            opencascade::handle<Standard_Transient>&       theResult,
                                            Base_GeneratorV2*                              theGenerator) const
{
    ACISGGeom_SplSurDriverHelper::Paste (ACISGGeom_VarBlendSplSurTypedDriver(), theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
