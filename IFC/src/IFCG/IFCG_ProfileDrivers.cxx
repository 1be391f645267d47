// Profile drivers: IFC profile definitions into converted profiles, in
// model lengths, placed at their Position.

#include <IFCG_Driver.hxx>

#include <IFCGGeom_Helper.hxx>
#include <IFCGGeom_ProfileHelper.hxx>
#include <IFCGGeom_ProfileLoops.hxx>
#include <IFCG_GeneratorContext.hxx>

#include <Base_GeneratorV2.hxx>
#include <IFCSchema_IfcArbitraryProfileDefWithVoids.hxx>
#include <IFCSchema_IfcAxis2Placement2D.hxx>
#include <IFCSchema_IfcCircleHollowProfileDef.hxx>
#include <IFCSchema_IfcCurve.hxx>
#include <IFCSchema_IfcRectangleHollowProfileDef.hxx>
#include <IFCSchema_IfcAsymmetricIShapeProfileDef.hxx>
#include <IFCSchema_IfcEllipseProfileDef.hxx>
#include <IFCSchema_IfcLShapeProfileDef.hxx>
#include <IFCSchema_IfcTShapeProfileDef.hxx>
#include <IFCSchema_IfcUShapeProfileDef.hxx>
#include <IFCSchema_IfcArbitraryOpenProfileDef.hxx>
#include <IFCSchema_IfcBoundedCurve.hxx>
#include <IFCSchema_IfcCartesianTransformationOperator2D.hxx>
#include <IFCSchema_IfcCenterLineProfileDef.hxx>
#include <IFCSchema_IfcDerivedProfileDef.hxx>
#include <IFCGTopo_Helper.hxx>

#include <BRepOffsetAPI_MakeOffset.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp.hxx>

#include <BRepTools_WireExplorer.hxx>
#include <TopExp_Explorer.hxx>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace velto {
namespace internal {

namespace IFCG_ProfileDriversLocal {

//! The axis-parallel rectangle between the corners, with quarter-circle
//! corners of radius theRadius when it is positive; clockwise from the top.
IFCGGeom_Profile::Contour RoundedRectangleContour (double theX0, double theY0, double theX1, double theY1, double theRadius)
{
    typedef IFCGGeom_ProfileHelper H;
    // The walk runs top, right, bottom, left, and each piece begins where the one before it ends.
    // For a 100 by 60 rectangle about the origin with radius 10, the top side runs from (-40, 30)
    // to (40, 30), and the first corner arc, centred on (40, 20), leads on to (50, 20). The radius
    // shortens the sides at both ends, so sides and arcs must use the same value.
    const double r = theRadius;
    IFCGGeom_Profile::Contour aContour;
    aContour.push_back (H::LineSegment (theX0 + r, theY1, theX1 - r, theY1));
    // Without a radius the sides already meet in sharp corners, and an arc here would have no
    // extent.
    if (r > 0.) {
        // The sweep is negative because the outline runs clockwise: from 90 degrees, the topmost
        // point of the corner circle, down to 0 degrees, its rightmost.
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
    // Default constructed, this is the origin with the usual X and Y axes, which is what a profile
    // without a Position gets.
    gp_Ax22d aPlacement;
    if (theProfile.Position) {
        aPlacement = IFCGGeom_Helper::Convert2DPlacement (*theProfile.Position, theCoef, theReporter);
    }
    const gp_Pnt2d aLocation = aPlacement.Location();
    const gp_Dir2d aX = aPlacement.XDirection();
    // Only the location and the X direction are taken over. The normal is fixed to +Z, so the Y
    // direction follows from these two and the curves built on the axis run counter-clockwise seen
    // from above.
    return gp_Ax2 (gp_Pnt (aLocation.X(), aLocation.Y(), 0.), gp::DZ(), gp_Dir (aX.X(), aX.Y(), 0.));
}


//! An outline built curve by curve around the origin; angles in radians.
class Outline
{
public:
    // Nothing here checks that a piece starts where the last one ended. The caller must pass the
    // pieces in order, with matching end points.
    void S (double theX1, double theY1, double theX2, double theY2)
    {
        myContour.push_back (IFCGGeom_ProfileHelper::LineSegment (theX1, theY1, theX2, theY2));
    }
    // The sweep is signed: positive turns counter-clockwise. In the clockwise outlines of the
    // drivers below, rounded outer edges therefore have a negative sweep and root fillets a
    // positive one.
    void A (double theCX, double theCY, double theRadius, double theStart, double theSweep)
    {
        myContour.push_back (IFCGGeom_ProfileHelper::CircleArc (theCX, theCY, theRadius, theStart, theSweep));
    }

    //! The profile of the outline placed at the entity's Position.
    opencascade::handle<IFCGGeom_Profile> Placed (const IFCSchema_IfcParameterizedProfileDef& theEntity, double theCoef) const
    {
        // The contour holds handles, so the profile is given the outline's curves themselves and
        // not copies made here. The drivers call this once, as their last step, when the outline
        // is complete.
        const opencascade::handle<IFCGGeom_Profile> aProfile = new IFCGGeom_Profile (myContour);
        aProfile->Transform (IFCGGeom_ProfileHelper::GetTrsfToProfilePosition (theEntity, theCoef));
        return aProfile;
    }

private:
    IFCGGeom_Profile::Contour myContour;
};

//! Converts a curve of a profile through the generator and lifts it into a
//! contour; false when the curve gives no result.
bool ConvertContour (const boost::intrusive_ptr<IFCSchema_IfcCurve>& theCurve,
                     Base_GDriverContext&                           theContext,
                     IFCGGeom_Profile::Contour&                     theContour)
{
    // A missing curve is answered here because the code below takes its pointer and hands it to
    // the generator. theContour is left as it was whenever the answer is false.
    if (!theCurve) {
        return false;
    }
    Base_GeneratorV2&                       aGenerator = *theContext.Generator();
    opencascade::handle<Standard_Transient> aCurve;
    boost::intrusive_ptr<Base_Binder>       aBinder;
    if (!aGenerator.Impl().Paste (boost::intrusive_ptr<Base_HandledObject> (theCurve.get()), aCurve, aBinder, theContext, true)
        || aCurve.IsNull()) {
        return false;
    }
    // True does not promise any curves: the contour may still be empty, so the callers test for
    // that before they use its first or last curve.
    theContour = IFCGGeom_ProfileHelper::WrapConvertedCurveInContour (aCurve, aGenerator.UnitCoef());
    return true;
}

//! The curve of an open or centre-line profile as a contour; false, with
//! the failure recorded on the profile, when there is none to use.
bool ConvertOpenContour (const boost::intrusive_ptr<IFCSchema_IfcArbitraryOpenProfileDef>& theEntity,
                         Base_GDriverContext&                                              theContext,
                         IFCGGeom_Profile::Contour&                                        theContour)
{
    Base_GeneratorV2& aGenerator = *theContext.Generator();
    // The two ways to fail are kept apart in the message: a curve that gave no result, and one
    // that converted to nothing. After true, callers may rely on front() and back() of the
    // contour.
    if (!ConvertContour (theEntity->Curve, theContext, theContour)) {
        aGenerator.AddFail (theEntity, "Failed to convert the curve for a profile");
        return false;
    }
    if (theContour.empty()) {
        aGenerator.AddFail (theEntity, "Profile has no curves");
        return false;
    }
    return true;
}

//! The point of a curve at its first (last) parameter.
gp_Pnt StartPoint (const opencascade::handle<Geom_Curve>& theCurve) { return theCurve->Value (theCurve->FirstParameter()); }
// Both functions need a bounded curve. An untrimmed Geom_Line has first and last parameters of
// about -2e100 and 2e100, and a point there is of no use.
gp_Pnt EndPoint (const opencascade::handle<Geom_Curve>& theCurve) { return theCurve->Value (theCurve->LastParameter()); }

//! The segment from theFrom to theTo; the kernel refuses coincident points.
opencascade::handle<Geom_Curve> Cap (const gp_Pnt& theFrom, const gp_Pnt& theTo)
{
    const gp_Vec aVec (theFrom, theTo);
    // The line has a unit direction, so its parameter is the distance from theFrom, and trimming
    // at the vector's length ends on theTo. From (0, 0) to (3, 4) the range is 0 to 5.
    return new Geom_TrimmedCurve (new Geom_Line (theFrom, gp_Dir (aVec)), 0., aVec.Magnitude());
}

//! theContour, of a closed profile, closed by a side from its last end back
//! to its first start where they lie farther apart than the confusion
//! distance: a polyline that does not repeat its first point at its end
//! stands for the polygon it outlines. Left open, the sweep made a shell
//! without that side and no solid, with "Done.".
void CloseContour (IFCGGeom_Profile::Contour& theContour)
{
    // The ends are evaluated below, so they must exist and be finite. A contour that is empty, or
    // starts or ends at infinity, is left as it is.
    if (theContour.empty() || theContour.front().IsNull() || theContour.back().IsNull()
        || Precision::IsInfinite (theContour.front()->FirstParameter()) || Precision::IsInfinite (theContour.back()->LastParameter())) {
        return;
    }
    const gp_Pnt aStart = StartPoint (theContour.front()), anEnd = EndPoint (theContour.back());
    // A polyline (0, 0), (10, 0), (10, 10), (0, 10) ends 10 away from its start and gets a side of
    // that length. A full circle ends where it starts and gets none. The test also keeps
    // coincident points away from Cap, which cannot make a direction from them.
    if (anEnd.Distance (aStart) > Precision::Confusion()) {
        theContour.push_back (Cap (anEnd, aStart));
    }
}

//! Whether every joint of the chain continues the previous curve's tangent.
bool IsSmooth (const IFCGGeom_Profile::Contour& theCurves)
{
    // Written as i + 1 < size, the test does not wrap round for an empty chain. A chain of one
    // curve has no joint and counts as smooth. The joint from the last curve back to the first is
    // not looked at.
    for (size_t i = 0; i + 1 < theCurves.size(); ++i) {
        gp_Pnt aP;
        gp_Vec anOut, anIn;
        theCurves[i]->D1 (theCurves[i]->LastParameter(), aP, anOut);
        theCurves[i + 1]->D1 (theCurves[i + 1]->FirstParameter(), aP, anIn);
        // A vanishing tangent counts as a corner, and must be tested first since gp_Dir refuses a
        // vector of zero length. The angle lies between 0 and pi, so a curve that doubles back
        // gives pi and is a corner too. The limit is tight: a bend of 1e-6 radians is already a
        // corner.
        if (anOut.Magnitude() <= gp::Resolution() || anIn.Magnitude() <= gp::Resolution()
            || gp_Dir (anOut).Angle (gp_Dir (anIn)) > 1e-12) {
            return false;
        }
    }
    return true;
}

//! The edges of an offset as trimmed curves in wire order and the sense of
//! their edges, the chain turned so that it starts next to theStart.
IFCGGeom_Profile::Contour OffsetChain (const TopoDS_Shape& theOffset, const gp_Pnt& theStart)
{
    IFCGGeom_Profile::Contour aChain;
    for (TopExp_Explorer aWires (theOffset, TopAbs_WIRE); aWires.More(); aWires.Next()) {
        // The wire explorer goes from edge to edge by their shared vertices. A plain shape
        // explorer would give them in storage order, which need not be a connected chain.
        for (BRepTools_WireExplorer anEdges (TopoDS::Wire (aWires.Current())); anEdges.More(); anEdges.Next()) {
            const TopoDS_Edge& anEdge = anEdges.Current();
            double f = 0., l = 0.;
            const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (anEdge, f, l);
            if (aCurve.IsNull()) {
                continue;
            }
            // The trimmed curve keeps its own copy of the basis curve, so the reversals here and
            // below do not reach the geometry of the offset shape.
            opencascade::handle<Geom_Curve> aTrimmed = new Geom_TrimmedCurve (aCurve, f, l);
            // A reversed edge is run through against the parameter of its curve. Turning the curve
            // makes its first parameter the point where the wire enters the edge.
            if (anEdge.Orientation() == TopAbs_REVERSED) {
                aTrimmed->Reverse();
            }
            aChain.push_back (aTrimmed);
        }
    }
    // Comparing squared distances is enough to see which end is nearer. Turning the chain takes
    // both steps: pieces a, b, c become c, b, a, and each one is reversed, or the pieces would no
    // longer join end to start.
    if (!aChain.empty() && EndPoint (aChain.back()).SquareDistance (theStart) < StartPoint (aChain.front()).SquareDistance (theStart)) {
        std::reverse (aChain.begin(), aChain.end());
        for (opencascade::handle<Geom_Curve>& aCurve : aChain) {
            aCurve->Reverse();
        }
    }
    return aChain;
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
    // Solid and hollow circles share this driver, and the cast tells them apart. The rectangle
    // driver below does the same.
    const IFCSchema_IfcCircleHollowProfileDef* aHollow = dynamic_cast<const IFCSchema_IfcCircleHollowProfileDef*> (theEntity.get());
    const double aRadius = theEntity->Radius * c;
    // The inner radius is derived, not read: radius 50 with a wall of 5 gives 45. It is 0 for a
    // solid circle, where no inner contour is made from it.
    const double anInner = aHollow ? (theEntity->Radius - aHollow->WallThickness) * c : 0.;
    // The lengths are checked before any geometry is built from them. When the check fails the
    // driver leaves theResult unset.
    if (!IFCGGeom_Helper::CheckLengths (aGenerator, theEntity.get(), "Profile", {aRadius, anInner})) {
        return;
    }
    // The circles are built right on the placed axis. No Transform follows, unlike for the
    // rectangle, as it would apply the Position a second time.
    const gp_Ax2 anAxis =
        IFCG_ProfileDriversLocal::ProfileAxis (*theEntity, c, IFCGGeom_Reporter (&aGenerator, theEntity.get()));
    const IFCGGeom_Profile::Contour anOuter (1, new Geom_Circle (anAxis, aRadius));
    std::vector<IFCGGeom_Profile::Contour> anInners;
    if (aHollow) {
        // Sharing the axis makes the hole concentric with the outer circle, and both run in the
        // same sense.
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
    // For a plain rectangle the wall and both radii are 0, so one list of lengths serves both
    // kinds, and the outer contour comes out with sharp corners. A hollow one without a given
    // radius is sharp in the same way.
    const double t = aHollow ? aHollow->WallThickness * c : 0.;
    const double ro = aHollow && aHollow->OuterFilletRadius ? *aHollow->OuterFilletRadius * c : 0.;
    const double ri = aHollow && aHollow->InnerFilletRadius ? *aHollow->InnerFilletRadius * c : 0.;
    if (!IFCGGeom_Helper::CheckLengths (aGenerator, theEntity.get(), "Profile", {X, Y, t, ro, ri})) {
        return;
    }
    std::vector<IFCGGeom_Profile::Contour> anInners;
    if (aHollow) {
        // The wall is taken off on each side: 100 by 60 with a wall of 5 leaves a hole from (-45,
        // -25) to (45, 25), 90 by 50. The inner radius is given on its own and is not derived from
        // the outer one.
        anInners.push_back (IFCG_ProfileDriversLocal::RoundedRectangleContour (-X / 2. + t, -Y / 2. + t, X / 2. - t, Y / 2. - t, ri));
    }
    const opencascade::handle<IFCGGeom_Profile> aProfile =
        new IFCGGeom_Profile (IFCG_ProfileDriversLocal::RoundedRectangleContour (-X / 2., -Y / 2., X / 2., Y / 2., ro), anInners);
    // Up to here the rectangle is centred on the origin, hole included, and it is moved to its
    // Position just once.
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
    IFCGGeom_Profile::Contour anOuter;
    // theContext goes on to the curves as it came, whereas the derived profile below converts its
    // parent in a fresh one.
    if (!IFCG_ProfileDriversLocal::ConvertContour (theEntity->OuterCurve, theContext, anOuter)) {
        aGenerator.AddFail (theEntity, "Failed to convert outer contour for arbitrary closed profile");
        return;
    }
    std::vector<IFCGGeom_Profile::Contour> anInners;
    if (const IFCSchema_IfcArbitraryProfileDefWithVoids* aVoids =
            dynamic_cast<const IFCSchema_IfcArbitraryProfileDefWithVoids*> (theEntity.get())) {
        for (size_t i = 0; i < aVoids->InnerCurves.size(); ++i) {
            IFCGGeom_Profile::Contour anInner;
            // One hole that cannot be converted fails the whole profile. Leaving it out would turn
            // the hole into material.
            if (!IFCG_ProfileDriversLocal::ConvertContour (aVoids->InnerCurves[i], theContext, anInner)) {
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
    // Closing comes after the test for empty contours and before the search for crossings, so that
    // Untangle gets the outline with its last side in place.
    IFCG_ProfileDriversLocal::CloseContour (anOuter);
    for (IFCGGeom_Profile::Contour& anInner : anInners) {
        IFCG_ProfileDriversLocal::CloseContour (anInner);
    }
    // An outline that crosses itself bounds no face: its sweeps are no
    // valid solids, and each boolean of them failed, its cut kept uncut.
    double aLeftOut = 0.;
    // Only the outer contour is untangled; the inner ones go into the profile as converted and
    // closed. A crossing is reported as a warning, not a failure, and the profile is still made.
    if (IFCGGeom_ProfileLoops::Untangle (anOuter, aLeftOut)) {
        // The entity's number is known only to a context of the IFC reader's own type. With any
        // other the message says #0.
        const auto*        aNumbers = dynamic_cast<const IFCG_GeneratorContext*> (aGenerator.Context().get());
        std::ostringstream aText;
        aText << "The outer curve of the profile #" << (aNumbers ? aNumbers->Number (theEntity.get()) : 0)
              << " crosses itself: the loops turning against it, of " << aLeftOut << " mm2, are left out";
        aGenerator.AddWarning (theEntity, aText.str().c_str());
    }
    theResult = new IFCGGeom_Profile (anOuter, anInners);
}

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcEllipseProfileDef>::Paste (const boost::intrusive_ptr<IFCSchema_IfcEllipseProfileDef>& theEntity,
                                                         opencascade::handle<Standard_Transient>& theResult,
                                                         Base_GDriverContext&                     theContext)
{
    Base_GeneratorV2& aGenerator = *theContext.Generator();
    const double      c = aGenerator.UnitCoef();
    const double      a1 = theEntity->SemiAxis1 * c;
    const double      a2 = theEntity->SemiAxis2 * c;
    if (!IFCGGeom_Helper::CheckLengths (aGenerator, theEntity.get(), "Profile", {a1, a2})) {
        return;
    }
    gp_Ax2 anAxis = IFCG_ProfileDriversLocal::ProfileAxis (*theEntity, c, IFCGGeom_Reporter (&aGenerator, theEntity.get()));
    // The kernel's major axis is its X axis: SemiAxis1 stays on the
    // Position's X axis even when it is the shorter one.
    if (a1 < a2) {
        // Geom_Ellipse refuses a major radius smaller than the minor one. With semi axes 20 and 50
        // the ellipse's X axis is turned to the Position's Y axis and gets 50, and the 20 falls
        // along the Position's X axis, where SemiAxis1 belongs.
        anAxis.SetXDirection (anAxis.YDirection());
    }
    theResult = new IFCGGeom_Profile (IFCGGeom_Profile::Contour (1, new Geom_Ellipse (anAxis, std::max (a1, a2), std::min (a1, a2))));
}

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcIShapeProfileDef>::Paste (const boost::intrusive_ptr<IFCSchema_IfcIShapeProfileDef>& theEntity,
                                                        opencascade::handle<Standard_Transient>& theResult,
                                                        Base_GDriverContext&                     theContext)
{
    Base_GeneratorV2& aGenerator = *theContext.Generator();
    const double      c = aGenerator.UnitCoef();
    const double      W = theEntity->OverallWidth * c;
    const double      D = theEntity->OverallDepth * c;
    const double      tw = theEntity->WebThickness * c;
    const double      tf = theEntity->FlangeThickness * c;
    const double      r = theEntity->FilletRadius.value_or (0.) * c;
    // The top flange starts out with the values of the bottom one, which gives the symmetric
    // shape. For an asymmetric shape the overall values describe the bottom flange, and an omitted
    // top thickness or fillet radius keeps the bottom value.
    double            Wt = W, tt = tf, rt = r;
    if (const IFCSchema_IfcAsymmetricIShapeProfileDef* anAsymmetric =
            dynamic_cast<const IFCSchema_IfcAsymmetricIShapeProfileDef*> (theEntity.get())) {
        Wt = anAsymmetric->TopFlangeWidth * c;
        tt = anAsymmetric->TopFlangeThickness ? *anAsymmetric->TopFlangeThickness * c : tf;
        rt = anAsymmetric->TopFlangeFilletRadius ? *anAsymmetric->TopFlangeFilletRadius * c : r;
    }
    if (!IFCGGeom_Helper::CheckLengths (aGenerator, theEntity.get(), "Profile", {W, D, tw, tf, r, Wt, tt, rt})) {
        return;
    }
    // The heights are measured from mid depth: yt is the underside of the top flange and yb the
    // upper face of the bottom one. A depth of 200 with flanges of 15 above and 10 below gives h =
    // 100, yt = 85 and yb = -90.
    const double h = D / 2., yt = h - tt, yb = -h + tf, w = tw / 2.;
    IFCG_ProfileDriversLocal::Outline o;
    // The outline runs clockwise from the top left corner: down the right side, back along the
    // bottom and up the left side.
    o.S (-Wt / 2., h, Wt / 2., h);
    o.S (Wt / 2., h, Wt / 2., yt);
    o.S (Wt / 2., yt, w + rt, yt);
    if (rt > 0.) {
        // The fillet turns against the outline because its corner is concave. With w = 4, rt = 12
        // and yt = 85 the centre is (16, 73), and the arc runs from (16, 85) to (4, 73), where the
        // web side starts. Without a radius the two sides meet at (w, yt).
        o.A (w + rt, yt - rt, rt, M_PI / 2., M_PI / 2.);
    }
    o.S (w, yt - rt, w, yb + r);
    if (r > 0.) {
        o.A (w + r, yb + r, r, M_PI, M_PI / 2.);
    }
    o.S (w + r, yb, W / 2., yb);
    o.S (W / 2., yb, W / 2., -h);
    o.S (W / 2., -h, -W / 2., -h);
    o.S (-W / 2., -h, -W / 2., yb);
    o.S (-W / 2., yb, -w - r, yb);
    if (r > 0.) {
        // The left side is met from below, so the bottom fillet comes first. It runs from 270 to
        // 360 degrees, from the flange into the web, and the top one then from 0 to 90 degrees,
        // from the web into the flange.
        o.A (-w - r, yb + r, r, 1.5 * M_PI, M_PI / 2.);
    }
    o.S (-w, yb + r, -w, yt - rt);
    if (rt > 0.) {
        o.A (-w - rt, yt - rt, rt, 0., M_PI / 2.);
    }
    o.S (-w - rt, yt, -Wt / 2., yt);
    o.S (-Wt / 2., yt, -Wt / 2., h);
    theResult = o.Placed (*theEntity, c);
}

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcTShapeProfileDef>::Paste (const boost::intrusive_ptr<IFCSchema_IfcTShapeProfileDef>& theEntity,
                                                        opencascade::handle<Standard_Transient>& theResult,
                                                        Base_GDriverContext&                     theContext)
{
    Base_GeneratorV2& aGenerator = *theContext.Generator();
    const double      c = aGenerator.UnitCoef();
    const double      D = theEntity->Depth * c;
    const double      B = theEntity->FlangeWidth * c;
    const double      tw = theEntity->WebThickness * c;
    const double      tf = theEntity->FlangeThickness * c;
    if (!IFCGGeom_Helper::CheckLengths (aGenerator, theEntity.get(), "Profile", {D, B, tw, tf})) {
        return;
    }
    // The origin is the middle of the enclosing rectangle, not the centroid. The flange lies at
    // the top: for a depth of 100 and a flange of 10 it spans y = 50 to 40, and the web reaches
    // down to -50.
    const double h = D / 2., w = tw / 2., b = B / 2.;
    IFCG_ProfileDriversLocal::Outline o;
    o.S (-b, h, b, h);
    o.S (b, h, b, h - tf);
    o.S (b, h - tf, w, h - tf);
    o.S (w, h - tf, w, -h);
    o.S (w, -h, -w, -h);
    o.S (-w, -h, -w, h - tf);
    o.S (-w, h - tf, -b, h - tf);
    o.S (-b, h - tf, -b, h);
    theResult = o.Placed (*theEntity, c);
}

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcLShapeProfileDef>::Paste (const boost::intrusive_ptr<IFCSchema_IfcLShapeProfileDef>& theEntity,
                                                        opencascade::handle<Standard_Transient>& theResult,
                                                        Base_GDriverContext&                     theContext)
{
    Base_GeneratorV2& aGenerator = *theContext.Generator();
    const double      c = aGenerator.UnitCoef();
    const double      D = theEntity->Depth * c;
    // An omitted width means equal legs, so the depth is used for both.
    const double      W = theEntity->Width ? *theEntity->Width * c : D;
    const double      t = theEntity->Thickness * c;
    const double      rf = theEntity->FilletRadius.value_or (0.) * c;
    const double      re = theEntity->EdgeRadius.value_or (0.) * c;
    // The slope is an angle and takes the angle coefficient to become radians, not the length
    // coefficient of the other values.
    const double      s = theEntity->LegSlope.value_or (0.) * aGenerator.AngleCoef();
    if (!IFCGGeom_Helper::CheckLengths (aGenerator, theEntity.get(), "Profile", {D, W, t, rf, re, s})) {
        return;
    }
    const double sn = std::sin (s), cs = std::cos (s);
    // P ends the vertical leg's edge arc, Q starts the horizontal one's;
    // the inner faces run from P and into Q and meet where the root fillet sits.
    const double xA = -W / 2. + t, yA = D / 2. - (1. - sn) * re;
    const double xB = W / 2. - (1. - sn) * re, yB = -D / 2. + t;
    // The inner faces leave P along (sn, -cs) and Q along (-cs, sn). Setting P + s1 (sn, -cs)
    // equal to Q + s2 (-cs, sn) gives two equations with the determinant k = cos 2s. s1 and s2 are
    // thus the distances from P and Q to the corner where the faces meet. The solution is for
    // slopes below 45 degrees.
    const double dx = xB - xA, dy = yB - yA, k = std::cos (2. * s);
    const double s1 = (-sn * dx - cs * dy) / k;
    const double s2 = (sn * dy + cs * dx) / k;
    // z is how far the fillet's tangent points lie from that corner, and e the offset of its
    // centre from the corner in both x and y, along the bisector. Without a slope both are just
    // rf.
    const double z = rf * std::tan (M_PI / 4. - s);
    const double e = rf / std::cos (M_PI / 4. - s) / std::sqrt (2.);
    IFCG_ProfileDriversLocal::Outline o;
    // Clockwise again, but from the bottom right corner. Take W = 80, D = 100, t = 10, re = 5, rf
    // = 8 and no slope: P is (-30, 45), Q is (35, -40), s1 = 85 and s2 = 65, which puts the corner
    // of the inner faces at (-30, -40).
    o.S (W / 2., -D / 2., -W / 2., -D / 2.);
    o.S (-W / 2., -D / 2., -W / 2., D / 2.);
    if (re > 0.) {
        // With an edge radius as large as the thickness, and no slope, the arc takes up the whole
        // end of the leg. The flat part would have no length, and is left out.
        if (t > re) {
            o.S (-W / 2., D / 2., xA - re * cs, D / 2.);
        }
        // The arc stops at angle s instead of 0, where its tangent has the direction of the sloped
        // inner face, so it runs into that face at P without a kink.
        o.A (xA - re * cs, D / 2. - re, re, M_PI / 2., s - M_PI / 2.);
    } else {
        o.S (-W / 2., D / 2., -W / 2. + t, D / 2.);
    }
    // Stopping z short of the corner leaves room for the fillet. In the numbers above the face
    // ends at (-30, -32) and the fillet, centred on (-22, -32), leads to (-22, -40).
    o.S (xA, yA, xA + (s1 - z) * sn, yA - (s1 - z) * cs);
    if (rf > 0.) {
        o.A (xA + s1 * sn + e, yA - s1 * cs + e, rf, M_PI + s, M_PI / 2. - 2. * s);
    }
    o.S (xB - (s2 - z) * cs, yB + (s2 - z) * sn, xB, yB);
    if (re > 0.) {
        // The counterpart of the arc at P: it leaves Q in the direction of the horizontal leg's
        // face and ends at angle 0, on the right side x = W / 2.
        o.A (W / 2. - re, yB - re * cs, re, M_PI / 2. - s, s - M_PI / 2.);
        if (t > re) {
            o.S (W / 2., yB - re * cs, W / 2., -D / 2.);
        }
    } else {
        o.S (W / 2., yB, W / 2., -D / 2.);
    }
    theResult = o.Placed (*theEntity, c);
}

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcUShapeProfileDef>::Paste (const boost::intrusive_ptr<IFCSchema_IfcUShapeProfileDef>& theEntity,
                                                        opencascade::handle<Standard_Transient>& theResult,
                                                        Base_GDriverContext&                     theContext)
{
    Base_GeneratorV2& aGenerator = *theContext.Generator();
    const double      c = aGenerator.UnitCoef();
    const double      D = theEntity->Depth * c;
    const double      B = theEntity->FlangeWidth * c;
    const double      tw = theEntity->WebThickness * c;
    const double      tf = theEntity->FlangeThickness * c;
    const double      rf = theEntity->FilletRadius.value_or (0.) * c;
    const double      re = theEntity->EdgeRadius.value_or (0.) * c;
    const double      s = theEntity->FlangeSlope.value_or (0.) * aGenerator.AngleCoef();
    if (!IFCGGeom_Helper::CheckLengths (aGenerator, theEntity.get(), "Profile", {D, B, tw, tf, rf, re, s})) {
        return;
    }
    const double sn = std::sin (s), cs = std::cos (s), h = D / 2.;
    // J is the web's inner face; the sloped flange face runs from x = O
    // (edge arc) to x = N (root fillet), P thick at O.
    const double J = -B / 2. + tw;
    const double N = J + (1. - sn) * rf;
    // With B = 80, tw = 8, tf = 12, rf = 10, re = 4 and no slope, J = -32, N = -22, O = 36, P = 12
    // and Q = 4. Without radii N falls on J and O on B / 2, so the flange face spans the full way
    // from web to tip.
    const double O = B / 2. - (1. - sn) * re;
    const double P = tf - sn * (O - N);
    const double Q = re * cs;
    IFCG_ProfileDriversLocal::Outline o;
    // Clockwise from the bottom right corner: the bottom, the back of the web, the top, then the
    // inner side from the upper flange's tip to the lower one's.
    o.S (B / 2., -h, -B / 2., -h);
    o.S (-B / 2., -h, -B / 2., h);
    o.S (-B / 2., h, B / 2., h);
    // P - Q is the flat height left at the flange tip above the edge arc. Where nothing is left
    // the side is skipped, here and at the lower flange.
    if (P > Q) {
        o.S (B / 2., h, B / 2., h - P + Q);
    }
    if (re > 0.) {
        // In the numbers above, with D = 200, the arc is centred on (36 - 0, 92), starts at (40,
        // 92) and ends at (36, 88), the start of the flange face.
        o.A (O - re * sn, h - P + Q, re, 0., s - M_PI / 2.);
    }
    o.S (O, h - P, N, h - tf);
    if (rf > 0.) {
        o.A (N + rf * sn, h - tf - rf * cs, rf, M_PI / 2. + s, M_PI / 2. - s);
    }
    o.S (J, h - tf - rf * cs, J, -h + tf + rf * cs);
    if (rf > 0.) {
        // The lower half mirrors the upper one in y but is walked from the web outwards. The start
        // angle therefore is the one at the web, pi, and the sweep ends at the flange face.
        o.A (N + rf * sn, -h + tf + rf * cs, rf, M_PI, M_PI / 2. - s);
    }
    o.S (N, -h + tf, O, -h + P);
    if (re > 0.) {
        o.A (O - re * sn, -h + P - Q, re, M_PI / 2. - s, s - M_PI / 2.);
    }
    if (P > Q) {
        o.S (B / 2., -h + P - Q, B / 2., -h);
    }
    theResult = o.Placed (*theEntity, c);
}

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcArbitraryOpenProfileDef>::Paste (
    const boost::intrusive_ptr<IFCSchema_IfcArbitraryOpenProfileDef>& theEntity,
    opencascade::handle<Standard_Transient>&                         theResult,
    Base_GDriverContext&                                             theContext)
{
    IFCGGeom_Profile::Contour aContour;
    // Failures were recorded by ConvertOpenContour already. The contour is deliberately not passed
    // to CloseContour: an open profile stays open.
    if (IFCG_ProfileDriversLocal::ConvertOpenContour (theEntity, theContext, aContour)) {
        theResult = new IFCGGeom_Profile (aContour);
    }
}

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcCenterLineProfileDef>::Paste (
    const boost::intrusive_ptr<IFCSchema_IfcCenterLineProfileDef>& theEntity,
    opencascade::handle<Standard_Transient>&                      theResult,
    Base_GDriverContext&                                          theContext)
{
    Base_GeneratorV2& aGenerator = *theContext.Generator();
    // Half the thickness, since the band extends by h to each side of the line. A thickness of 10
    // gives offsets of 5.
    const double      h = theEntity->Thickness * aGenerator.UnitCoef() / 2.;
    if (!IFCGGeom_Helper::CheckLengths (aGenerator, theEntity.get(), "Profile", {h})) {
        return;
    }
    IFCGGeom_Profile::Contour aLine;
    if (!IFCG_ProfileDriversLocal::ConvertOpenContour (theEntity, theContext, aLine)) {
        return;
    }
    IFCGGeom_Profile::Contour aSideOne, aSideTwo;
    // Offsets of single curves still join end to end when the tangents agree at the joints. At a
    // corner they would gap on one side and overlap on the other, hence the second way below.
    if (IFCG_ProfileDriversLocal::IsSmooth (aLine)) {
        for (const opencascade::handle<Geom_Curve>& aCurve : aLine) {
            // An offset curve moves towards its tangent crossed with the given direction. With +Z
            // that is the right side: a line along X gets its first side at y = -h.
            aSideOne.push_back (new Geom_OffsetCurve (aCurve, h, gp::DZ()));
        }
        // The second side is built on the way back: the curves are taken last to first and each is
        // reversed, so that both sides together can form one loop. The opposite direction, -Z,
        // puts it on the left.
        for (auto aCurve = aLine.rbegin(); aCurve != aLine.rend(); ++aCurve) {
            opencascade::handle<Geom_Curve> aLeft = new Geom_OffsetCurve (*aCurve, h, -gp::DZ());
            aLeft->Reverse();
            aSideTwo.push_back (aLeft);
        }
    } else {
        // At a corner the sides are the kernel's open offsets, extended to
        // meet instead of rounded.
        const TopoDS_Wire aWire = IFCGTopo_Helper::MakeWireFromCompositeCurve (aLine);
        // The ends of the centre line are kept because the kernel's offsets may come back running
        // either way.
        const gp_Pnt      aStart = IFCG_ProfileDriversLocal::StartPoint (aLine.front());
        const gp_Pnt      anEnd = IFCG_ProfileDriversLocal::EndPoint (aLine.back());
        BRepOffsetAPI_MakeOffset aRight (aWire, GeomAbs_Intersection, true);
        aRight.Perform (-h, 0.);
        BRepOffsetAPI_MakeOffset aLeft (aWire, GeomAbs_Intersection, true);
        aLeft.Perform (h, 0.);
        if (!aRight.IsDone() || !aLeft.IsDone()) {
            aGenerator.AddFail (theEntity, "Failed to offset the centre line of a profile");
            return;
        }
        // One chain is turned to start next to the line's start and the other next to its end,
        // which is the order the smooth case gives. The band below relies on it in both cases.
        aSideOne = IFCG_ProfileDriversLocal::OffsetChain (aRight.Shape(), aStart);
        aSideTwo = IFCG_ProfileDriversLocal::OffsetChain (aLeft.Shape(), anEnd);
        if (aSideOne.empty() || aSideTwo.empty()) {
            aGenerator.AddFail (theEntity, "Failed to offset the centre line of a profile");
            return;
        }
    }
    // The loop is side one, a cap, side two, a cap. For a line from (0, 0) to (100, 0) of
    // thickness 10 it goes (0, -5), (100, -5), (100, 5), (0, 5) and back to (0, -5).
    IFCGGeom_Profile::Contour aBand (aSideOne);
    aBand.push_back (IFCG_ProfileDriversLocal::Cap (IFCG_ProfileDriversLocal::EndPoint (aSideOne.back()),
                                                    IFCG_ProfileDriversLocal::StartPoint (aSideTwo.front())));
    aBand.insert (aBand.end(), aSideTwo.begin(), aSideTwo.end());
    // aBand.back() is the last curve of side two only because that side has just been inserted, so
    // this cap must come after it.
    aBand.push_back (IFCG_ProfileDriversLocal::Cap (IFCG_ProfileDriversLocal::EndPoint (aBand.back()),
                                                    IFCG_ProfileDriversLocal::StartPoint (aSideOne.front())));
    theResult = new IFCGGeom_Profile (aBand);
}

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcDerivedProfileDef>::Paste (const boost::intrusive_ptr<IFCSchema_IfcDerivedProfileDef>& theEntity,
                                                         opencascade::handle<Standard_Transient>& theResult,
                                                         Base_GDriverContext&                     theContext)
{
    Base_GeneratorV2& aGenerator = *theContext.Generator();
    // The parent is converted free of whatever context reached this profile.
    Base_GDriverContext                     aPlain (&aGenerator);
    opencascade::handle<Standard_Transient> aConverted;
    boost::intrusive_ptr<Base_Binder>       aBinder;
    // A missing parent, one that fails to convert and a result that is no profile all give a null
    // handle here, and so end in the same failure below.
    const opencascade::handle<IFCGGeom_Profile> aParent =
        theEntity->ParentProfile
                && aGenerator.Impl().Paste (boost::intrusive_ptr<Base_HandledObject> (theEntity->ParentProfile.get()), aConverted,
                                            aBinder, aPlain, true)
            ? opencascade::handle<IFCGGeom_Profile>::DownCast (aConverted)
            : opencascade::handle<IFCGGeom_Profile>();
    if (aParent.IsNull()) {
        aGenerator.AddFail (theEntity, "Failed to convert the parent profile");
        return;
    }
    // Default constructed, this is the identity: without an operator the result is an unmoved copy
    // of the parent.
    gp_Trsf aTrsf;
    if (theEntity->Operator) {
        aTrsf = gp_Trsf (IFCGGeom_Helper::Convert2DTransformation (*theEntity->Operator, aGenerator.UnitCoef(),
                                                                   IFCGGeom_Reporter (&aGenerator, theEntity.get())));
    }
    // The parent's profile is shared with its other users: move copies.
    auto aCopy = [] (const IFCGGeom_Profile::Contour& theContour) {
        // Copying the vector alone would copy just the handles, and the transformation would then
        // move the curves of the parent. Each curve is therefore duplicated.
        IFCGGeom_Profile::Contour aResult;
        for (const opencascade::handle<Geom_Curve>& aCurve : theContour) {
            aResult.push_back (opencascade::handle<Geom_Curve>::DownCast (aCurve->Copy()));
        }
        return aResult;
    };
    std::vector<IFCGGeom_Profile::Contour> anInners;
    // The holes are copied along with the outer contour, so a hollow parent gives a hollow derived
    // profile.
    for (const IFCGGeom_Profile::Contour& anInner : aParent->InnerContours()) {
        anInners.push_back (aCopy (anInner));
    }
    const opencascade::handle<IFCGGeom_Profile> aProfile = new IFCGGeom_Profile (aCopy (aParent->OuterContour()), anInners);
    aProfile->Transform (aTrsf);
    theResult = aProfile;
}

} // namespace internal
} // namespace velto
