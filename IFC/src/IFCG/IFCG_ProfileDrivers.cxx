// Profile drivers: IFC profile definitions into converted profiles, in
// model lengths, placed at their Position.

#include <IFCG_Driver.hxx>

#include <IFCGGeom_Helper.hxx>
#include <IFCGGeom_ProfileHelper.hxx>

#include <Base_GeneratorV2.hxx>
#include <IFCSchema_IfcArbitraryProfileDefWithVoids.hxx>
#include <IFCSchema_IfcAxis2Placement2D.hxx>
#include <IFCSchema_IfcCircleHollowProfileDef.hxx>
#include <IFCSchema_IfcCurve.hxx>
#include <IFCSchema_IfcRectangleHollowProfileDef.hxx>

#include <Geom_Circle.hxx>
#include <gp.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace IFCG_ProfileDriversLocal {

//! Whether every value is finite; the kernel's constructors must never see
//! any other.
bool AllFinite (std::initializer_list<double> theValues)
{
    for (double aValue : theValues) {
        if (!std::isfinite (aValue)) {
            return false;
        }
    }
    return true;
}

//! The axis-parallel rectangle between the corners, with quarter-circle
//! corners of radius theRadius when it is positive; clockwise from the top.
IFCGGeom_Profile::Contour RoundedRectangleContour (double theX0, double theY0, double theX1, double theY1, double theRadius)
{
    typedef IFCGGeom_ProfileHelper H;
    const double r = theRadius;
    IFCGGeom_Profile::Contour aContour;
    aContour.push_back (H::LineSegment (theX0 + r, theY1, theX1 - r, theY1));
    if (r > 0.) {
        aContour.push_back (H::CircleArc (theX1 - r, theY1 - r, r, M_PI / 2., -M_PI / 2.));
    }
    aContour.push_back (H::LineSegment (theX1, theY1 - r, theX1, theY0 + r));
    if (r > 0.) {
        aContour.push_back (H::CircleArc (theX1 - r, theY0 + r, r, 0., -M_PI / 2.));
    }
    aContour.push_back (H::LineSegment (theX1 - r, theY0, theX0 + r, theY0));
    if (r > 0.) {
        aContour.push_back (H::CircleArc (theX0 + r, theY0 + r, r, -M_PI / 2., -M_PI / 2.));
    }
    aContour.push_back (H::LineSegment (theX0, theY0 + r, theX0, theY1 - r));
    if (r > 0.) {
        aContour.push_back (H::CircleArc (theX0 + r, theY1 - r, r, M_PI, -M_PI / 2.));
    }
    return aContour;
}

//! The axis system of a circle or an ellipse: the profile's Position in
//! the XY plane.
gp_Ax2 ProfileAxis (const IFCSchema_IfcParameterizedProfileDef& theProfile, double theCoef, const IFCGGeom_Reporter& theReporter)
{
    gp_Ax22d aPlacement;
    if (theProfile.Position) {
        aPlacement = IFCGGeom_Helper::Convert2DPlacement (*theProfile.Position, theCoef, theReporter);
    }
    const gp_Pnt2d aLocation = aPlacement.Location();
    const gp_Dir2d aX = aPlacement.XDirection();
    return gp_Ax2 (gp_Pnt (aLocation.X(), aLocation.Y(), 0.), gp::DZ(), gp_Dir (aX.X(), aX.Y(), 0.));
}

} // namespace IFCG_ProfileDriversLocal

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcCircleProfileDef>::Paste (const boost::intrusive_ptr<IFCSchema_IfcCircleProfileDef>& theEntity,
                                                        opencascade::handle<Standard_Transient>& theResult,
                                                        Base_GDriverContext&                     theContext)
{
    Base_GeneratorV2& aGenerator = *theContext.Generator();
    const double      c = aGenerator.UnitCoef();
    const IFCSchema_IfcCircleHollowProfileDef* aHollow = dynamic_cast<const IFCSchema_IfcCircleHollowProfileDef*> (theEntity.get());
    const double aRadius = theEntity->Radius * c;
    const double anInner = aHollow ? (theEntity->Radius - aHollow->WallThickness) * c : 0.;
    if (!IFCG_ProfileDriversLocal::AllFinite ({aRadius, anInner})) {
        aGenerator.AddFail (theEntity, "Profile has a non-finite dimension");
        return;
    }
    const gp_Ax2 anAxis =
        IFCG_ProfileDriversLocal::ProfileAxis (*theEntity, c, IFCGGeom_Reporter (&aGenerator, theEntity.get()));
    const IFCGGeom_Profile::Contour anOuter (1, new Geom_Circle (anAxis, aRadius));
    std::vector<IFCGGeom_Profile::Contour> anInners;
    if (aHollow) {
        anInners.push_back (IFCGGeom_Profile::Contour (1, new Geom_Circle (anAxis, anInner)));
    }
    theResult = new IFCGGeom_Profile (anOuter, anInners);
}

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcRectangleProfileDef>::Paste (
    const boost::intrusive_ptr<IFCSchema_IfcRectangleProfileDef>& theEntity,
    opencascade::handle<Standard_Transient>&                     theResult,
    Base_GDriverContext&                                         theContext)
{
    Base_GeneratorV2& aGenerator = *theContext.Generator();
    const double      c = aGenerator.UnitCoef();
    const double      X = theEntity->XDim * c;
    const double      Y = theEntity->YDim * c;
    const IFCSchema_IfcRectangleHollowProfileDef* aHollow =
        dynamic_cast<const IFCSchema_IfcRectangleHollowProfileDef*> (theEntity.get());
    const double t = aHollow ? aHollow->WallThickness * c : 0.;
    const double ro = aHollow && aHollow->OuterFilletRadius ? *aHollow->OuterFilletRadius * c : 0.;
    const double ri = aHollow && aHollow->InnerFilletRadius ? *aHollow->InnerFilletRadius * c : 0.;
    if (!IFCG_ProfileDriversLocal::AllFinite ({X, Y, t, ro, ri})) {
        aGenerator.AddFail (theEntity, "Profile has a non-finite dimension");
        return;
    }
    std::vector<IFCGGeom_Profile::Contour> anInners;
    if (aHollow) {
        anInners.push_back (IFCG_ProfileDriversLocal::RoundedRectangleContour (-X / 2. + t, -Y / 2. + t, X / 2. - t, Y / 2. - t, ri));
    }
    const opencascade::handle<IFCGGeom_Profile> aProfile =
        new IFCGGeom_Profile (IFCG_ProfileDriversLocal::RoundedRectangleContour (-X / 2., -Y / 2., X / 2., Y / 2., ro), anInners);
    aProfile->Transform (IFCGGeom_ProfileHelper::GetTrsfToProfilePosition (*theEntity, c));
    theResult = aProfile;
}

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcArbitraryClosedProfileDef>::Paste (
    const boost::intrusive_ptr<IFCSchema_IfcArbitraryClosedProfileDef>& theEntity,
    opencascade::handle<Standard_Transient>&                           theResult,
    Base_GDriverContext&                                               theContext)
{
    Base_GeneratorV2& aGenerator = *theContext.Generator();
    const double      c = aGenerator.UnitCoef();
    auto aConvert = [&] (const boost::intrusive_ptr<IFCSchema_IfcCurve>& theCurve, IFCGGeom_Profile::Contour& theContour) {
        if (!theCurve) {
            return false;
        }
        opencascade::handle<Standard_Transient> aCurve;
        boost::intrusive_ptr<Base_Binder>       aBinder;
        if (!aGenerator.Impl().Paste (boost::intrusive_ptr<Base_HandledObject> (theCurve.get()), aCurve, aBinder, theContext, true)) {
            return false;
        }
        theContour = IFCGGeom_ProfileHelper::WrapConvertedCurveInContour (aCurve, c);
        return true;
    };
    IFCGGeom_Profile::Contour anOuter;
    if (!aConvert (theEntity->OuterCurve, anOuter)) {
        aGenerator.AddFail (theEntity, "Failed to convert outer contour for arbitrary closed profile");
        return;
    }
    std::vector<IFCGGeom_Profile::Contour> anInners;
    if (const IFCSchema_IfcArbitraryProfileDefWithVoids* aVoids =
            dynamic_cast<const IFCSchema_IfcArbitraryProfileDefWithVoids*> (theEntity.get())) {
        for (size_t i = 0; i < aVoids->InnerCurves.size(); ++i) {
            IFCGGeom_Profile::Contour anInner;
            if (!aConvert (aVoids->InnerCurves[i], anInner)) {
                aGenerator.AddFail (theEntity, "Failed to convert inner contour for arbitrary closed profile");
                return;
            }
            anInners.push_back (anInner);
        }
    }
    // A contour without curves can bound no area: the sweeps would get a
    // face without a wire.
    bool hasEmpty = anOuter.empty();
    for (const IFCGGeom_Profile::Contour& anInner : anInners) {
        hasEmpty = hasEmpty || anInner.empty();
    }
    if (hasEmpty) {
        aGenerator.AddFail (theEntity, "Profile has no curves");
        return;
    }
    theResult = new IFCGGeom_Profile (anOuter, anInners);
}

} // namespace internal
} // namespace velto
