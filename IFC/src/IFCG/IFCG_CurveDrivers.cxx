// Curve drivers: IFC curves into kernel curves. Three-dimensional curves
// are built in model lengths; two-dimensional ones stay in file lengths,
// their consumers scale them.

#include <IFCG_Driver.hxx>

#include <IFCGGeom_Helper.hxx>
#include <IFCGGeom_PCurveContext.hxx>

#include <Base_GeneratorV2.hxx>
#include <IFCG_Helper.hxx>

#include <BaseGGeom_Curve.hxx>
#include <BaseGGeom_PCurve.hxx>
#include <IFCSchema_IfcAxis2Placement.hxx>
#include <IFCSchema_IfcAxis2Placement2D.hxx>
#include <IFCSchema_IfcAxis2Placement3D.hxx>
#include <IFCSchema_IfcCartesianPoint.hxx>
#include <IFCSchema_IfcCircle.hxx>
#include <IFCSchema_IfcCompositeCurve.hxx>
#include <IFCSchema_IfcCompositeCurveSegment.hxx>
#include <IFCSchema_IfcDirection.hxx>
#include <IFCSchema_IfcEllipse.hxx>
#include <IFCSchema_IfcLine.hxx>
#include <IFCSchema_IfcParameterValueEntity.hxx>
#include <IFCSchema_IfcPolyline.hxx>
#include <IFCSchema_IfcTrimmedCurve.hxx>
#include <IFCSchema_IfcVector.hxx>

#include <Extrema_ExtPC.hxx>
#include <Extrema_ExtPC2d.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Line.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <TColGeom2d_HArray1OfCurve.hxx>
#include <TColGeom_HArray1OfCurve.hxx>

#include <cmath>
#include <vector>

namespace velto {
namespace internal {

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcPolyline>::Paste (const boost::intrusive_ptr<IFCSchema_IfcPolyline>& theEntity,
                                                opencascade::handle<Standard_Transient>&         theResult,
                                                Base_GDriverContext&                             theContext)
{
    // theResult becomes an array of trimmed lines, not one curve, so a consumer has to read a
    // list. The composite curve driver below takes both forms, while the trimmed curve driver
    // takes a single curve as its basis.
    Base_GeneratorV2& aGenerator = *theContext.Generator();
    const IFCSchema_List<boost::intrusive_ptr<IFCSchema_IfcCartesianPoint>>& aPoints = theEntity->Points;
    // The count is of points as listed: two equal points pass here, give no segment further down
    // and end as an empty array rather than a failure.
    if (aPoints.size() < 2) {
        aGenerator.AddFail (theEntity, "Less than 2 points in polyline");
        return;
    }
    // Every point is checked before the first one is converted, so the loops below dereference
    // them without a test, and a polyline with one bad point gives no partial result.
    for (size_t i = 0; i < aPoints.size(); ++i) {
        if (!aPoints[i] || !IFCGGeom_Helper::IsFinite (*aPoints[i])) {
            aGenerator.AddFail (theEntity, "Polyline has a missing or non-finite point");
            return;
        }
    }
    const IFCGGeom_Reporter aReporter (&aGenerator, theEntity.get());
    // The first point settles the dimension for the whole polyline: the later ones are converted
    // the same way whatever they hold themselves.
    if (IFCGGeom_Helper::Is2D (*aPoints[0])) {
        // In a surface's parameter space the points become kernel parameters.
        const IFCGGeom_PCurveContext* aPCurveContext = dynamic_cast<const IFCGGeom_PCurveContext*> (&theContext);
        // Outside a parameter space the coordinates pass unscaled, in file lengths. Inside one the
        // two axes may have different scales, so the scaling comes before any length or direction
        // is taken: with scales 2 and 1 the step (3, 4) becomes (6, 4), which is longer and points
        // elsewhere.
        auto aParameters = [&] (const IFCSchema_IfcCartesianPoint& thePoint) {
            const gp_Pnt2d aPoint = IFCGGeom_Helper::Convert2DPoint (thePoint, aReporter);
            return aPCurveContext ? gp_Pnt2d (aPoint.X() * aPCurveContext->UScale(), aPoint.Y() * aPCurveContext->VScale()) : aPoint;
        };
        std::vector<opencascade::handle<Geom2d_Curve>> aSegments;
        gp_Pnt2d aPrevious = aParameters (*aPoints[0]);
        for (size_t i = 1; i < aPoints.size(); ++i) {
            const gp_Pnt2d aNext = aParameters (*aPoints[i]);
            const double aLength = aPrevious.Distance (aNext);
            // A direction cannot be made from a null vector, the kernel raises an exception, so
            // steps within the tolerance give no segment. The points (0,0), (3,0), (3,0), (3,4)
            // have steps of 3, 0 and 4 and give two segments.
            if (aLength > Precision::PConfusion()) {
                const opencascade::handle<Geom2d_Line> aLine =
                    new Geom2d_Line (aPrevious, gp_Dir2d (gp_Vec2d (aPrevious, aNext)));
                // The line's direction is a unit vector, so its parameter is the distance from
                // aPrevious, and trimming from 0 to aLength ends at aNext.
                aSegments.push_back (new Geom2d_TrimmedCurve (aLine, 0., aLength, true, true));
            }
            // This runs for a skipped step too, so a length is always that between neighbours in
            // the file's list.
            aPrevious = aNext;
        }
        opencascade::handle<TColGeom2d_HArray1OfCurve> anArray =
            // The kernel's arrays have no empty bounds; the default one is empty.
        aSegments.empty() ? new TColGeom2d_HArray1OfCurve() : new TColGeom2d_HArray1OfCurve (1, static_cast<Standard_Integer> (aSegments.size()));
        // The vector counts from 0 and the kernel array from 1, hence the shift. With no segments
        // the loop does not run, and the default array is never written to.
        for (size_t i = 0; i < aSegments.size(); ++i) {
            anArray->SetValue (static_cast<Standard_Integer> (i + 1), aSegments[i]);
        }
        theResult = anArray;
        return;
    }
    // Points are scaled to model lengths before they are compared, so the tolerance below is in
    // model lengths as well. With a coefficient of 1000, a step of 0.002 in the file is 2 long
    // here and stays.
    const double aCoef = aGenerator.UnitCoef();
    std::vector<opencascade::handle<Geom_Curve>> aSegments;
    gp_Pnt aPrevious = IFCGGeom_Helper::Convert3DPoint (*aPoints[0], aCoef, aReporter);
    for (size_t i = 1; i < aPoints.size(); ++i) {
        const gp_Pnt aNext = IFCGGeom_Helper::Convert3DPoint (*aPoints[i], aCoef, aReporter);
        const double aLength = aPrevious.Distance (aNext);
        if (aLength > Precision::Confusion()) {
            const opencascade::handle<Geom_Line> aLine = new Geom_Line (aPrevious, gp_Dir (gp_Vec (aPrevious, aNext)));
            aSegments.push_back (new Geom_TrimmedCurve (aLine, 0., aLength, true, true));
        }
        aPrevious = aNext;
    }
    opencascade::handle<TColGeom_HArray1OfCurve> anArray =
        // The kernel's arrays have no empty bounds; the default one is empty.
        aSegments.empty() ? new TColGeom_HArray1OfCurve() : new TColGeom_HArray1OfCurve (1, static_cast<Standard_Integer> (aSegments.size()));
    for (size_t i = 0; i < aSegments.size(); ++i) {
        anArray->SetValue (static_cast<Standard_Integer> (i + 1), aSegments[i]);
    }
    theResult = anArray;
}

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcLine>::Paste (const boost::intrusive_ptr<IFCSchema_IfcLine>& theEntity,
                                            opencascade::handle<Standard_Transient>&     theResult,
                                            Base_GDriverContext&                         theContext)
{
    Base_GeneratorV2& aGenerator = *theContext.Generator();
    // The pointers are tested before the point is read, and the conversions below dereference all
    // three without a further check.
    if (!theEntity->Pnt || !theEntity->Dir || !theEntity->Dir->Orientation || !IFCGGeom_Helper::IsFinite (*theEntity->Pnt)) {
        aGenerator.AddFail (theEntity, "Invalid line");
        return;
    }
    const IFCGGeom_Reporter aReporter (&aGenerator, theEntity.get());
    // Of the vector, its orientation alone is read. The kernel line advances one length for one
    // unit of parameter, so a parameter counted in the file's own vector has to be scaled before
    // it is used on this curve, as the trimmed curve driver does with its factor f. A point of
    // neither dimension leaves theResult as it came.
    if (IFCGGeom_Helper::Is3D (*theEntity->Pnt)) {
        theResult = new BaseGGeom_Curve (new Geom_Line (
            IFCGGeom_Helper::Convert3DPoint (*theEntity->Pnt, aGenerator.UnitCoef(), aReporter),
            IFCGGeom_Helper::Convert3DDirection (*theEntity->Dir->Orientation, gp::DX(), aReporter)));
    } else if (IFCGGeom_Helper::Is2D (*theEntity->Pnt)) {
        // No unit coefficient here: a two-dimensional line stays in file lengths, and so must
        // anything that is projected onto it or measured along it.
        theResult = new BaseGGeom_PCurve (new Geom2d_Line (IFCGGeom_Helper::Convert2DPoint (*theEntity->Pnt, aReporter),
                                                           IFCGGeom_Helper::Convert2DDirection (*theEntity->Dir->Orientation, gp::DX2d(), aReporter)));
    }
}

namespace IFCG_CurveDriversLocal {

//! A circle (theB <= 0) or an ellipse on the conic's Position; the frame
//! turns by 90 degrees when the second semi-axis is the larger.
void MakeConic (const IFCSchema_IfcConic& theConic, double theA, double theB, bool isEllipse, Base_GeneratorV2& theGenerator,
                opencascade::handle<Standard_Transient>& theResult)
{
    // Both dimensions are tested for either kind of conic; a circle passes 0 as the second one,
    // which is finite. The const_cast is there because an intrusive pointer counts its references
    // in the object itself.
    if (!std::isfinite (theA) || !std::isfinite (theB)) {
        theGenerator.AddFail (boost::intrusive_ptr<Base_HandledObject> (const_cast<IFCSchema_IfcConic*> (&theConic)),
                              "Conic has a non-finite dimension");
        return;
    }
    const IFCGGeom_Reporter aReporter (&theGenerator, &theConic);
    // The kernel's ellipse wants its major radius first and along the frame's X axis. For
    // semi-axes 2 and 5 the radii become 5 and 2, with the new X along the old -Y and the new Y
    // along the old X. Parameters shift with the frame: the file's angle u is the kernel's u + 90
    // degrees, which the trimmed curve driver adds as o. The two places must change together.
    const bool isExchanged = isEllipse && theB > theA;
    if (const boost::intrusive_ptr<IFCSchema_IfcAxis2Placement2D> aPosition = theConic.Position.IfcAxis2Placement2D()) {
        gp_Ax22d aFrame = IFCGGeom_Helper::Convert2DPlacement (*aPosition, 1.0, aReporter);
        if (isExchanged) {
            // Both directions are given, so the frame keeps its sense of rotation, left-handed or
            // right-handed: (X, Y) and (-Y, X) turn the same way.
            aFrame = gp_Ax22d (aFrame.Location(), aFrame.YDirection().Reversed(), aFrame.XDirection());
        }
        if (isEllipse) {
            theResult = new BaseGGeom_PCurve (new Geom2d_Ellipse (aFrame, std::max (theA, theB), std::min (theA, theB)));
        } else {
            theResult = new BaseGGeom_PCurve (new Geom2d_Circle (aFrame, theA));
        }
    } else if (const boost::intrusive_ptr<IFCSchema_IfcAxis2Placement3D> aPosition3 = theConic.Position.IfcAxis2Placement3D()) {
        // The coefficient goes into the placement and into the radii alike; scaling one without
        // the other would move the conic or change its size against the rest of the model.
        const double c = theGenerator.UnitCoef();
        gp_Ax2 aFrame = IFCGGeom_Helper::Convert3DPlacement (*aPosition3, c, aReporter);
        if (isExchanged) {
            // Setting X is enough in space: the frame keeps its main direction and derives Y from
            // the two, and Z x (-Y) gives the old X, the same turn as in the plane.
            aFrame.SetXDirection (aFrame.YDirection().Reversed());
        }
        if (isEllipse) {
            theResult = new BaseGGeom_Curve (new Geom_Ellipse (aFrame, std::max (theA, theB) * c, std::min (theA, theB) * c));
        } else {
            theResult = new BaseGGeom_Curve (new Geom_Circle (aFrame, theA * c));
        }
    }
}

} // namespace IFCG_CurveDriversLocal

template <>
void IFCG_Driver<IFCSchema_IfcCircle>::Paste (const boost::intrusive_ptr<IFCSchema_IfcCircle>& theEntity,
                                              opencascade::handle<Standard_Transient>&       theResult,
                                              Base_GDriverContext&                           theContext)
{
    // The 0 fills the place of the second semi-axis; with isEllipse false it takes no part in the
    // shape.
    IFCG_CurveDriversLocal::MakeConic (*theEntity, theEntity->Radius, 0., false, *theContext.Generator(), theResult);
}

template <>
void IFCG_Driver<IFCSchema_IfcEllipse>::Paste (const boost::intrusive_ptr<IFCSchema_IfcEllipse>& theEntity,
                                               opencascade::handle<Standard_Transient>&        theResult,
                                               Base_GDriverContext&                            theContext)
{
    // The semi-axes go in the file's order, larger or not: MakeConic sorts them, and needs the
    // order to know whether to turn the frame.
    IFCG_CurveDriversLocal::MakeConic (*theEntity, theEntity->SemiAxis1, theEntity->SemiAxis2, true, *theContext.Generator(), theResult);
}

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcCompositeCurve>::Paste (const boost::intrusive_ptr<IFCSchema_IfcCompositeCurve>& theEntity,
                                                      opencascade::handle<Standard_Transient>&               theResult,
                                                      Base_GDriverContext&                                   theContext)
{
    Base_GeneratorV2& aGenerator = *theContext.Generator();
    // The first segment is needed before the loop, since its parent curve tells the dimension.
    // Later segments are tested one by one as they are reached.
    if (theEntity->Segments.empty() || !theEntity->Segments[0] || !theEntity->Segments[0]->ParentCurve) {
        aGenerator.AddFail (theEntity, "Composite curve has no segments");
        return;
    }
    // One dimension holds for the whole composite and picks the kind of array in theResult. Where
    // the parent curve is of neither, theResult stays as it came, with no message.
    const bool is2D = IFCGGeom_Helper::Is2D (*theEntity->Segments[0]->ParentCurve);
    if (!is2D && !IFCGGeom_Helper::Is3D (*theEntity->Segments[0]->ParentCurve)) {
        return;
    }
    std::vector<opencascade::handle<Geom2d_Curve>> aCurves2d;
    std::vector<opencascade::handle<Geom_Curve>>   aCurves;
    for (size_t i = 0; i < theEntity->Segments.size(); ++i) {
        const boost::intrusive_ptr<IFCSchema_IfcCompositeCurveSegment>& aSegment = theEntity->Segments[i];
        opencascade::handle<Standard_Transient> aResult;
        boost::intrusive_ptr<Base_Binder>       aBinder;
        // The null tests come first, as the call reads ParentCurve. The caller's own context is
        // handed on, not a plain one, because a polyline driver looks in it for the scales of a
        // parameter space.
        if (!aSegment || !aSegment->ParentCurve
            || !aGenerator.Impl().Paste (boost::intrusive_ptr<Base_HandledObject> (aSegment->ParentCurve.get()), aResult, aBinder,
                                         theContext, true)) {
            // A failed segment is reported against the composite and skipped; the segments after
            // it are still converted, so theResult may hold the curves of the others.
            aGenerator.AddFail (theEntity, "Failed to translate composite curve segment");
            continue;
        }
        const bool isReversed = !aSegment->SameSense;
        if (is2D) {
            std::vector<opencascade::handle<Geom2d_Curve>> aPiece;
            // A segment may itself be a list: a polyline or a nested composite gives an array, a
            // line, conic or trimmed curve gives a single curve. Both are brought to aPiece, so
            // nested lists end up flat in the one array.
            if (const TColGeom2d_HArray1OfCurve* anArray = dynamic_cast<const TColGeom2d_HArray1OfCurve*> (aResult.get())) {
                // By index: the iterators of an empty kernel array read past it.
                for (Standard_Integer k = anArray->Lower(); k <= anArray->Upper(); ++k) {
                    aPiece.push_back (anArray->Value (k));
                }
            } else if (const BaseGGeom_PCurve* aCurve = dynamic_cast<const BaseGGeom_PCurve*> (aResult.get())) {
                aPiece.push_back (aCurve->Curve());
            }
            for (const opencascade::handle<Geom2d_Curve>& aCurve : aPiece) {
                // Reversed() returns a new curve and leaves the converted one as it was, which
                // matters because the segment's result holds that same handle.
                aCurves2d.push_back (isReversed ? aCurve->Reversed() : aCurve);
            }
        } else {
            std::vector<opencascade::handle<Geom_Curve>> aPiece;
            if (const TColGeom_HArray1OfCurve* anArray = dynamic_cast<const TColGeom_HArray1OfCurve*> (aResult.get())) {
                for (Standard_Integer k = anArray->Lower(); k <= anArray->Upper(); ++k) {
                    aPiece.push_back (anArray->Value (k));
                }
            } else if (const BaseGGeom_Curve* aCurve = dynamic_cast<const BaseGGeom_Curve*> (aResult.get())) {
                aPiece.push_back (aCurve->Curve());
            }
            for (const opencascade::handle<Geom_Curve>& aCurve : aPiece) {
                aCurves.push_back (isReversed ? aCurve->Reversed() : aCurve);
            }
        }
    }
    // theResult is set on both branches even when no curve was gathered, so a consumer gets an
    // empty array here rather than a null handle.
    if (is2D) {
        opencascade::handle<TColGeom2d_HArray1OfCurve> anArray =
            aCurves2d.empty() ? new TColGeom2d_HArray1OfCurve() : new TColGeom2d_HArray1OfCurve (1, static_cast<Standard_Integer> (aCurves2d.size()));
        for (size_t i = 0; i < aCurves2d.size(); ++i) {
            anArray->SetValue (static_cast<Standard_Integer> (i + 1), aCurves2d[i]);
        }
        theResult = anArray;
    } else {
        opencascade::handle<TColGeom_HArray1OfCurve> anArray =
            aCurves.empty() ? new TColGeom_HArray1OfCurve() : new TColGeom_HArray1OfCurve (1, static_cast<Standard_Integer> (aCurves.size()));
        for (size_t i = 0; i < aCurves.size(); ++i) {
            anArray->SetValue (static_cast<Standard_Integer> (i + 1), aCurves[i]);
        }
        theResult = anArray;
    }
}

// =======================================================================
namespace IFCG_CurveDriversLocal {

//! The trimming item of the preferred kind, else the first; null for an
//! empty list.
const P21Schema_BaseEntity* ChooseTrim (const IFCSchema_List<IFCSchema_IfcTrimmingSelect>& theTrims, bool thePreferPoint)
{
    // Anything that is not a point counts as a parameter value. In a list of a point and a value
    // with thePreferPoint false, the point is passed over and the value returned; in a list of the
    // point alone, the loop finds nothing and the fallback returns the point. The pointer is
    // borrowed, so theTrims must outlive its use.
    for (const IFCSchema_IfcTrimmingSelect& aTrim : theTrims) {
        const bool isPoint = bool (aTrim.IfcCartesianPoint());
        if (isPoint == thePreferPoint && aTrim.Entity()) {
            return aTrim.Entity().get();
        }
    }
    return theTrims.empty() ? nullptr : theTrims.front().Entity().get();
}

} // namespace IFCG_CurveDriversLocal

template <>
void IFCG_Driver<IFCSchema_IfcTrimmedCurve>::Paste (const boost::intrusive_ptr<IFCSchema_IfcTrimmedCurve>& theEntity,
                                                    opencascade::handle<Standard_Transient>&             theResult,
                                                    Base_GDriverContext&                                 theContext)
{
    Base_GeneratorV2& aGenerator = *theContext.Generator();
    opencascade::handle<Standard_Transient> aBasis;
    if (theEntity->BasisCurve) {
        // The basis is converted in a plain context, without the caller's parameter scales: the
        // trims are given on the curve as the file describes it, so they must be found on the
        // unscaled one.
        Base_GDriverContext               aPlain (&aGenerator);
        boost::intrusive_ptr<Base_Binder> aBinder;
        aGenerator.Impl().Paste (boost::intrusive_ptr<Base_HandledObject> (theEntity->BasisCurve.get()), aBasis, aBinder, aPlain, true);
    }
    // A missing BasisCurve ends here as well, since aBasis is then never filled. Past this point
    // BasisCurve can be dereferenced.
    if (aBasis.IsNull()) {
        aGenerator.AddFail (theEntity, "Failed to convert the basis curve");
        return;
    }
    // The raw pointers live as long as aBasis, which holds the object. After the test below, a
    // null aCurve2d means that aCurve3d is set, and the rest of the method relies on that. A basis
    // that is an array matches neither.
    const BaseGGeom_PCurve* aCurve2d = dynamic_cast<const BaseGGeom_PCurve*> (aBasis.get());
    const BaseGGeom_Curve*  aCurve3d = dynamic_cast<const BaseGGeom_Curve*> (aBasis.get());
    if (!aCurve2d && !aCurve3d) {
        return;
    }
    // Whatever MasterRepresentation says other than the cartesian choice, the parameter value is
    // looked for first.
    const bool   isPointPreferred = theEntity->MasterRepresentation == IFCSchema_IfcTrimmingPreference_CARTESIAN;
    const double f = IFCGGeom_Helper::CurveParameterScale (*theEntity->BasisCurve, aGenerator);
    const IFCSchema_IfcEllipse* anEllipse = dynamic_cast<const IFCSchema_IfcEllipse*> (theEntity->BasisCurve.get());
    // This condition must match isExchanged in MakeConic. With semi-axes 2 and 5 the file's angle
    // 0 lies at the end of the short axis, which is the kernel's 90 degrees; without the offset
    // the arc would start a quarter turn off.
    const double o = anEllipse && anEllipse->SemiAxis2 > anEllipse->SemiAxis1 ? M_PI / 2. : 0.;
    auto aParameter = [&] (const P21Schema_BaseEntity* theTrim, double& theResultParameter) {
        if (!theTrim) {
            return false;
        }
        if (const P21Schema_ValueEntity<double>* aValue = dynamic_cast<const P21Schema_ValueEntity<double>*> (theTrim)) {
            // Scale first, then offset, as o is already in kernel radians. With f at pi/180 and an
            // exchanged ellipse, 30 becomes 0.5236 + 1.5708 = 2.0944. An overflow or a non-finite
            // value in the file is refused by the test that follows.
            theResultParameter = aValue->Value() * f + o;
            return std::isfinite (theResultParameter);
        }
        const IFCSchema_IfcCartesianPoint* aPoint = dynamic_cast<const IFCSchema_IfcCartesianPoint*> (theTrim);
        if (!aPoint || !IFCGGeom_Helper::IsFinite (*aPoint)) {
            return false;
        }
        double aBest = RealLast();
        bool   isFound = false;
        if (aCurve2d) {
            // The target has to be in the basis curve's units, here file lengths, so the
            // coefficient is 1. A spatial point given for a plane curve is taken by its X and Y.
            const gp_Pnt2d aTarget = IFCGGeom_Helper::Is2D (*aPoint) ? IFCGGeom_Helper::Convert2DPoint (*aPoint)
                                                                     : gp_Pnt2d (IFCGGeom_Helper::Convert3DPoint (*aPoint, 1.).X(),
                                                                                 IFCGGeom_Helper::Convert3DPoint (*aPoint, 1.).Y());
            Geom2dAdaptor_Curve anAdaptor (aCurve2d->Curve());
            Extrema_ExtPC2d     anExtrema (aTarget, anAdaptor, 1e-10);
            // The extrema are all places where the distance is stationary, the farthest included,
            // so the smallest has to be picked. On a circle of radius 5 about the origin, the
            // point (7, 0) gives squared distances 4 and 144, at parameters 0 and pi, and 0 is
            // kept. IsDone() is asked first, as NbExt() raises an exception on a search that
            // failed.
            for (int i = 1; anExtrema.IsDone() && i <= anExtrema.NbExt(); ++i) {
                if (anExtrema.SquareDistance (i) < aBest) {
                    aBest = anExtrema.SquareDistance (i);
                    theResultParameter = anExtrema.Point (i).Parameter();
                    isFound = true;
                }
            }
            // The distances are squared, so this limit is about 1e-9 in file lengths. A point
            // farther off brings a warning, but its nearest parameter is used all the same.
            if (isFound && !(aBest < 9.999999999999997e-19)) {
                aGenerator.AddWarning (theEntity, "The cartesian point trim is projected outside the parametric domain of the curve");
            }
        } else {
            // In space the basis curve was built in model lengths, so the point is scaled by the
            // same coefficient before it is projected.
            const gp_Pnt aTarget = IFCGGeom_Helper::Convert3DPoint (*aPoint, aGenerator.UnitCoef());
            const opencascade::handle<Geom_Curve> aBasisCurve = aCurve3d->Curve();
            GeomAdaptor_Curve anAdaptor (aBasisCurve, aBasisCurve->FirstParameter(), aBasisCurve->LastParameter());
            Extrema_ExtPC     anExtrema (aTarget, anAdaptor, 1e-10);
            for (int i = 1; anExtrema.IsDone() && i <= anExtrema.NbExt(); ++i) {
                if (anExtrema.SquareDistance (i) < aBest) {
                    aBest = anExtrema.SquareDistance (i);
                    theResultParameter = anExtrema.Point (i).Parameter();
                    isFound = true;
                }
            }
            // Squared again: about 1e-7 in model lengths, a wider limit than the one for plane
            // curves.
            if (isFound && !(aBest < 9.999999999999998e-15)) {
                aGenerator.AddWarning (theEntity, "The cartesian point trim is projected outside the parametric domain of the curve");
            }
        }
        return isFound;
    };
    double p1 = 0., p2 = 0.;
    // A trim that gives no parameter (an empty list, a projection that did
    // not run, an unreadable value) leaves nothing to trim at.
    if (!aParameter (IFCG_CurveDriversLocal::ChooseTrim (theEntity->Trim1, isPointPreferred), p1)
        || !aParameter (IFCG_CurveDriversLocal::ChooseTrim (theEntity->Trim2, isPointPreferred), p2)) {
        aGenerator.AddFail (theEntity, "Failed to find a trim parameter");
        return;
    }
    // The kernel refuses to trim between equal parameters. The values are compared as they are,
    // not modulo a period, so 0 and 2 pi on a circle count as different and pass.
    if (std::abs (p1 - p2) < 9.999999999999999e-10) {
        aGenerator.AddFail (theEntity, "Trim parameters are same");
        return;
    }
    // On a periodic curve the order of the trims chooses the arc. For trims 0 and pi/2 against the
    // curve's sense, the kernel gets pi/2 to 0: the three quarters from pi/2 up to 2 pi, which it
    // then reverses, so the arc starts at 0 and runs backwards to pi/2.
    if (!theEntity->SenseAgreement) {
        std::swap (p1, p2);
        // A curve that is not periodic cannot be run against its direction
        // from a lower Trim1 to a higher Trim2: writers that say so (a
        // profile's line back to its start, trimmed 0 to its length) mean
        // the stretch between the trims, taken backwards. With the trims in
        // this order the kernel took it forwards, and the profile's loop
        // broke at that segment.
        const bool isPeriodic = aCurve2d ? aCurve2d->Curve()->IsPeriodic() : aCurve3d->Curve()->IsPeriodic();
        // For a line trimmed 0 to 10 against its sense, the first swap gives 10 and 0 and this one
        // puts back 0 and 10; the false sense passed below then makes the curve run from 10 to 0.
        // Trims given as 10 and 0 are in order after the first swap and give the same curve.
        if (!isPeriodic && p1 > p2) {
            std::swap (p1, p2);
        }
    }
    if (aCurve2d) {
        // The sense goes in together with the ordered parameters. On a curve that is not periodic
        // the kernel sorts them and flips the sense if they came in descending order, so 10 and 0
        // with agreement also runs from 10 to 0. The last argument lets it shift the parameters of
        // a periodic curve into its period.
        theResult = new BaseGGeom_PCurve (new Geom2d_TrimmedCurve (aCurve2d->Curve(), p1, p2, theEntity->SenseAgreement, true));
    } else {
        theResult = new BaseGGeom_Curve (new Geom_TrimmedCurve (aCurve3d->Curve(), p1, p2, theEntity->SenseAgreement, true));
    }
}

} // namespace internal
} // namespace velto
