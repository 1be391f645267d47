/*
 * Lengthens a B-spline curve, in 3D or 2D, so that its parameter range also covers two given
 * parameters, passing through a given point at each one that lies outside. The non-template
 * overloads pick the dimension and forward to the template, which lists the connecting pieces and
 * the curve in rising parameter order. It then folds that list from left to right, two neighbours
 * at a time, into one spline. The order matters because each join takes the end of the left piece
 * as the start of the right one.
 */
#include <Algo_Curve.hxx>

#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>

#include <vector>

namespace velto {
namespace internal {

// Expects theB to start where theA ends, in both point and parameter, and both to have end knots
// of multiplicity degree + 1; none of this is checked here.
template <int N>
typename ModelData_CurveTraits<N>::HBSplineType Append (const typename ModelData_CurveTraits<N>::HBSplineType& theA,
                                                        const typename ModelData_CurveTraits<N>::HBSplineType& theB)
{
    typedef typename ModelData_gpTraits<N>::PointType  PointType;
    typedef typename ModelData_CurveTraits<N>::HBSplineType HType;
    typedef typename HType::element_type               CurveType;

    // Both halves must share one degree before their knot vectors can be
    // concatenated; the caller's curve is raised in place.
    const int aDegree = std::max (theA->Degree(), theB->Degree());
    if (theA->Degree() < aDegree) {
        theA->IncreaseDegree (aDegree);
    }
    if (theB->Degree() < aDegree) {
        theB->IncreaseDegree (aDegree);
    }

    // Read only after the degrees agree, since raising a degree adds poles.
    const int aNA = theA->NbPoles(), aNB = theB->NbPoles();
    const int aKA = theA->NbKnots(), aKB = theB->NbKnots();

    NCollection_Array1<PointType> aPoles (1, aNA + aNB - 1);
    TColStd_Array1OfReal          aWeights (1, aNA + aNB - 1);
    TColStd_Array1OfReal          aKnots (1, aKA + aKB - 1);
    // The shared knot and pole count once. Two cubics of 4 poles and knot multiplicities 4, 4 give
    // 7 poles and multiplicities 4, 3, 4: the sum 11 equals 7 + 3 + 1, as a cubic needs.
    TColStd_Array1OfInteger       aMults (1, aKA + aKB - 1);

    int aK = 1;
    for (int i = 1; i < aKA; ++i, ++aK) {
        aKnots (aK) = theA->Knot (i);
        aMults (aK) = theA->Multiplicity (i);
    }
    // The joint keeps multiplicity p: a C0 junction.
    aKnots (aK) = theA->LastParameter();
    aMults (aK) = aDegree;
    ++aK;
    for (int i = 2; i <= aKB; ++i, ++aK) {
        aKnots (aK) = theB->Knot (i);
        aMults (aK) = theB->Multiplicity (i);
    }

    int aP = 1;
    // Stops before theA's last pole; theB's first pole fills that place.
    for (int i = 1; i < aNA; ++i, ++aP) {
        aPoles (aP)   = theA->Pole (i);
        aWeights (aP) = theA->Weight (i);
    }
    // b's weights are scaled so that the shared pole keeps a's weight: the
    // curve b describes does not change under a common factor.
    const double aFactor = theA->Weight (aNA) / theB->Weight (1);
    for (int i = 1; i <= aNB; ++i, ++aP) {
        aPoles (aP)   = theB->Pole (i);
        // With end weight 2 in theA and start weight 0.5 in theB the factor is 4, so theB's
        // weights 0.5, 1 become 2, 4.
        aWeights (aP) = theB->Weight (i) * aFactor;
    }
    return new CurveType (aPoles, aWeights, aKnots, aMults, aDegree, false);
}

// Expects theT1 < theT2. A parameter inside the curve's range adds nothing and its point is
// ignored.
template <int N>
typename ModelData_CurveTraits<N>::HBSplineType ExtendBSplineCurve (
    const typename ModelData_CurveTraits<N>::HBSplineType& theCurve,
    const typename ModelData_gpTraits<N>::PointType&       theP1,
    const typename ModelData_gpTraits<N>::PointType&       theP2,
    double                                                 theT1,
    double                                                 theT2)
{
    typedef typename ModelData_CurveTraits<N>::HBSplineType HType;

    const double aF = theCurve->FirstParameter();
    const double aL = theCurve->LastParameter();

    std::vector<HType> aChain;
    if (aF > theT1) {
        // For a curve on [0, 1], parameters -2 and -1 give pieces on [-2, -1] and [-1, 0]; -1 and
        // 2 give one piece on each side.
        if (aF > theT2) {
            aChain.push_back (MakeCurve (theP1, theP2, theT1, theT2));
            aChain.push_back (MakeCurve (theP2, theCurve->Value (aF), theT2, aF));
        } else {
            aChain.push_back (MakeCurve (theP1, theCurve->Value (aF), theT1, aF));
        }
    }
    aChain.push_back (theCurve);
    if (theT2 > aL) {
        if (aL < theT1) {
            aChain.push_back (MakeCurve (theCurve->Value (aL), theP1, aL, theT1));
            aChain.push_back (MakeCurve (theP1, theP2, theT1, theT2));
        } else {
            aChain.push_back (MakeCurve (theCurve->Value (aL), theP2, aL, theT2));
        }
    }

    // With nothing to add, the caller's own handle is returned, not a copy.
    HType aResult = aChain.front();
    for (size_t i = 1; i < aChain.size(); ++i) {
        aResult = Append<N> (aResult, aChain[i]);
    }
    return aResult;
}

// The template bodies live in this source file, so other units can link only to the dimensions
// instantiated here.
template VELTO_EXPORT ModelData_CurveTraits<3>::HBSplineType Append<3> (const ModelData_CurveTraits<3>::HBSplineType&,
                                                                        const ModelData_CurveTraits<3>::HBSplineType&);
template VELTO_EXPORT ModelData_CurveTraits<2>::HBSplineType Append<2> (const ModelData_CurveTraits<2>::HBSplineType&,
                                                                        const ModelData_CurveTraits<2>::HBSplineType&);
template VELTO_EXPORT ModelData_CurveTraits<3>::HBSplineType ExtendBSplineCurve<3> (
    const ModelData_CurveTraits<3>::HBSplineType&, const gp_Pnt&, const gp_Pnt&, double, double);
template VELTO_EXPORT ModelData_CurveTraits<2>::HBSplineType ExtendBSplineCurve<2> (
    const ModelData_CurveTraits<2>::HBSplineType&, const gp_Pnt2d&, const gp_Pnt2d&, double, double);

opencascade::handle<Geom_BSplineCurve> ExtendBSplineCurve (const opencascade::handle<Geom_BSplineCurve>& theCurve,
                                                           const gp_Pnt& theP1, const gp_Pnt& theP2,
                                                           double theT1, double theT2)
{
    // The dimension is spelled out because N cannot be deduced from a nested traits type.
    return ExtendBSplineCurve<3> (theCurve, theP1, theP2, theT1, theT2);
}

opencascade::handle<Geom2d_BSplineCurve> ExtendBSplineCurve (const opencascade::handle<Geom2d_BSplineCurve>& theCurve,
                                                             const gp_Pnt2d& theP1, const gp_Pnt2d& theP2,
                                                             double theT1, double theT2)
{
    return ExtendBSplineCurve<2> (theCurve, theP1, theP2, theT1, theT2);
}

} // namespace internal
} // namespace velto
