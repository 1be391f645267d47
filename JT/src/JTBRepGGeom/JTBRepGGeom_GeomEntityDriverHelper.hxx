#ifndef _JTBRepGGeom_GeomEntityDriverHelper_HeaderFile
#define _JTBRepGGeom_GeomEntityDriverHelper_HeaderFile

#include <Base_Macro.hxx>

#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_HArray1OfReal.hxx>

#include <cstdint>
#include <vector>

namespace velto {
namespace internal {

class JTCodec_CompressedControlPointWeightsData;
class JTCodec_CompressedEntityListForNonTrivialKnotVector;

//! Shared steps of the JT B-rep geometry drivers.
class VELTO_EXPORT JTBRepGGeom_GeomEntityDriverHelper
{
public:
    //! The distinct knots (from 0 to 1) and multiplicities of a clamped knot
    //! vector of theDegree and theKnotCount knots counted with multiplicity:
    //! ends of multiplicity degree + 1, interior knots of multiplicity degree
    //! spaced 2 / (count - 2 degree) apart, as files expect. Degree 1 with
    //! two or more interior knots would not increase at that spacing and is
    //! spaced uniformly instead. Arrays run from 1.
    static void FillTrivialKnots (int                                        theDegree,
                                  int                                        theKnotCount,
                                  opencascade::handle<TColStd_HArray1OfReal>&    theKnots,
                                  opencascade::handle<TColStd_HArray1OfInteger>& theMultiplicities);

    //! The same into vectors from 0.
    static void FillTrivialKnots (int theDegree, int theKnotCount, std::vector<double>& theKnots, std::vector<int>& theMultiplicities);

    //! Where the reading of one table's knot lists and values stands: each
    //! sub-list and the values are read front to back, entity after entity.
    struct KnotCursor
    {
        size_t SubList[4] = {0, 0, 0, 0};
        size_t Value      = 0;
    };

    //! The knot vector of entity theIndex of degree theDegree with
    //! theNbPoles poles: trivial when no sub-list names it, else from the
    //! stored values by the sub-list's kind. False when the values run out
    //! (the cursor is then at their end).
    static bool Knots (const JTCodec_CompressedEntityListForNonTrivialKnotVector& theList,
                       const std::vector<double>&                                 theValues,
                       KnotCursor&                                                theCursor,
                       int                                                        theIndex,
                       int                                                        theDegree,
                       int                                                        theNbPoles,
                       std::vector<double>&                                       theKnots,
                       std::vector<int>&                                          theMultiplicities);

    //! The running index of rational control points and the position in the
    //! stored weights.
    struct WeightCursor
    {
        int64_t Point = 0;
        size_t  Entry = 0;
    };

    //! The weight of the next rational control point (1 unless stored).
    static double NextWeight (const JTCodec_CompressedControlPointWeightsData& theWeights, WeightCursor& theCursor);

    //! Moves past theCount rational control points without reading them.
    static void SkipWeights (const JTCodec_CompressedControlPointWeightsData& theWeights, WeightCursor& theCursor, int64_t theCount);

    //! True when the kernel would take the knot vector for a B-spline of the
    //! degree and pole count: degree 1 to 25, increasing finite knots, end
    //! multiplicities of at most degree + 1, interior ones of at most the
    //! degree, and multiplicities summing to poles + degree + 1.
    //! The kernel arrays (from 1) of knots and multiplicities.
    static TColStd_Array1OfReal    ToArray (const std::vector<double>& theValues);
    static TColStd_Array1OfInteger ToArray (const std::vector<int>& theValues);

    static bool IsValidKnotVector (int theDegree, int theNbPoles, const std::vector<double>& theKnots, const std::vector<int>& theMultiplicities);
};

} // namespace internal
} // namespace velto

#endif
