#ifndef _JTBRepGGeom_GeomEntityDriverHelper_HeaderFile
#define _JTBRepGGeom_GeomEntityDriverHelper_HeaderFile

#include <Base_Macro.hxx>

#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>

#include <vector>

namespace velto {
namespace internal {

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
};

} // namespace internal
} // namespace velto

#endif
