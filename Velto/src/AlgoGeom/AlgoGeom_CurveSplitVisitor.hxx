#ifndef _AlgoGeom_CurveSplitVisitor_HeaderFile
#define _AlgoGeom_CurveSplitVisitor_HeaderFile

#include <AlgoGeom_CurveSplitHelper.hxx>
#include <AlgoGeom_CurveVisitor.hxx>

#include <GeomAdaptor_Curve.hxx>

namespace velto {
namespace internal {

//! Whether one parameter interval of a curve must be split: never on a
//! line, by the arc rule on a circle, by the local curvature at the
//! interval's start, middle and end on every other kind. An offset curve is
//! checked as itself, not through its basis.
class VELTO_EXPORT AlgoGeom_CurveSplitVisitor : public AlgoGeom_CurveVisitor
{
public:
    AlgoGeom_CurveSplitVisitor (double theChordal, double theAngular, AlgoGeom_CurveSplitHelper::Cache& theCache);

    //! The interval to test; clears the answer.
    void SetCurrentDomain (const std::array<double, 2>& theDomain);

    bool ToSplit() const { return myToSplit; }

    //! The cache of the next checks (the surface splitters give each curve
    //! check a fresh one).
    void SetCache (AlgoGeom_CurveSplitHelper::Cache& theCache) { myCache = &theCache; }

    void operator() (const Geom_Line& theCurve) override;
    void operator() (const Geom_Circle& theCurve) override;
    void operator() (const Geom_Ellipse& theCurve) override;
    void operator() (const Geom_Parabola& theCurve) override;
    void operator() (const Geom_Hyperbola& theCurve) override;
    void operator() (const Geom_BezierCurve& theCurve) override;
    void operator() (const Geom_BSplineCurve& theCurve) override;
    using AlgoGeom_CurveVisitor::VisitEnter;
    bool VisitEnter (const Geom_OffsetCurve& theCurve) override;
    void operator() (const AlgoGeom_IntersectionCurve& theCurve) override;
    void operator() (const AlgoGeom_CurveOnSurface& theCurve) override;

private:
    //! The curvature check at the interval's start, middle and end.
    void checkCurvature (const Geom_Curve& theCurve);

    //! The same evaluating a piecewise polynomial curve through a kernel
    //! adaptor, which keeps the polynomial of the current span: the
    //! dichotomy's points follow one another within a span.
    void checkPolynomial (const Geom_Curve& theCurve);

    GeomAdaptor_Curve myAdaptor;
    const Geom_Curve* myAdapted = nullptr;
    AlgoGeom_CurveSplitHelper::Cache* myCache;
    std::array<double, 2> myDomain;
    double myChordal;
    double myAngular;
    bool myToSplit;
};

} // namespace internal
} // namespace velto

#endif
