#ifndef _AlgoGeom_DeflectionCurveSplitter_HeaderFile
#define _AlgoGeom_DeflectionCurveSplitter_HeaderFile

#include <AlgoGeom_CurveSplitHelper.hxx>
#include <AlgoGeom_CurveVisitor.hxx>
#include <Base_NoAssignment.hxx>

namespace velto {
namespace internal {

//! Fills a parameter list for one curve, kind by kind: the ends of a line,
//! a uniform subdivision of a circle, knot spans split by dichotomy on a
//! B-spline, dichotomy on the other kinds. A trimmed, offset or extended
//! curve adds the domain's ends around its basis's values: the basis decides
//! the subdivision. Values enter by the append rule
//! (AlgoGeom_CurveSplitHelper::DoPushBack), so the list stays strictly
//! increasing whatever the operations append.
class VELTO_EXPORT AlgoGeom_DeflectionCurveSplitter : public AlgoGeom_CurveVisitor, public Base_NoAssignment
{
public:
    AlgoGeom_DeflectionCurveSplitter (AlgoGeom_CurveSplitHelper::ParameterList& theOutput, const std::array<double, 2>& theDomain,
                                      double theChordal, double theAngular, AlgoGeom_CurveSplitHelper::Cache& theCache);

    //! Appends by the append rule against the domain.
    void PushBack (double theValue);

    void operator() (const Geom_Line& theCurve) override;
    void operator() (const Geom_Circle& theCurve) override;
    void operator() (const Geom_Ellipse& theCurve) override;
    void operator() (const Geom_Parabola& theCurve) override;
    void operator() (const Geom_Hyperbola& theCurve) override;
    void operator() (const Geom_BezierCurve& theCurve) override;
    void operator() (const Geom_BSplineCurve& theCurve) override;
    bool VisitEnter (const Geom_TrimmedCurve& theCurve) override;
    void VisitLeave (const Geom_TrimmedCurve& theCurve) override;
    bool VisitEnter (const Geom_OffsetCurve& theCurve) override;
    void VisitLeave (const Geom_OffsetCurve& theCurve) override;
    bool VisitEnter (const AlgoGeom_ExtendedCurve& theCurve) override;
    void VisitLeave (const AlgoGeom_ExtendedCurve& theCurve) override;

    //! Its approximation, once computed, is split as a B-spline; otherwise
    //! the exact curve by dichotomy, which replaces the list's content.
    void operator() (const AlgoGeom_IntersectionCurve& theCurve) override;

    //! Dichotomy, which replaces the list's content.
    void operator() (const AlgoGeom_CurveOnSurface& theCurve) override;

private:
    void splitByDichotomy (const Geom_Curve& theCurve, AlgoGeom_CurveSplitHelper::Cache& theCache);

    //! The pieces between the knots of [theA, theB] that break C2 (or all
    //! of it on a C2 curve), each split by dichotomy and appended moved by
    //! theShift.
    void walkSpans (const Geom_BSplineCurve& theCurve, double theA, double theB, double theShift);

    AlgoGeom_CurveSplitHelper::ParameterList& myOutput;
    std::array<double, 2> myDomain;
    double myChordal;
    double myAngular;
    AlgoGeom_CurveSplitHelper::Cache& myCache;
};

} // namespace internal
} // namespace velto

#endif
