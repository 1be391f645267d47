#include <JTBRepGGeom_GeomEntityDriverHelper.hxx>

namespace velto {
namespace internal {

void JTBRepGGeom_GeomEntityDriverHelper::FillTrivialKnots (int theDegree, int theKnotCount, std::vector<double>& theKnots, std::vector<int>& theMultiplicities)
{
    theKnots.clear();
    theMultiplicities.clear();
    const int p = theDegree < 1 ? 1 : theDegree;
    const int d = theKnotCount - 2 * (p + 1) >= 0 ? (theKnotCount - 2 * (p + 1)) / p : 0;
    double    s = 2.0 / static_cast<double> (theKnotCount - 2 * p);
    if (p == 1 && d >= 2) {
        s = 1.0 / static_cast<double> (d + 1);
    }
    theKnots.resize (static_cast<size_t> (d + 2));
    theMultiplicities.assign (static_cast<size_t> (d + 2), p);
    theKnots.front()          = 0.0;
    theMultiplicities.front() = p + 1;
    for (int k = 1; k <= d; ++k) {
        theKnots[static_cast<size_t> (k)] = theKnots[static_cast<size_t> (k - 1)] + s;
    }
    theKnots.back()          = 1.0;
    theMultiplicities.back() = p + 1;
}

void JTBRepGGeom_GeomEntityDriverHelper::FillTrivialKnots (int                                            theDegree,
                                                           int                                            theKnotCount,
                                                           opencascade::handle<TColStd_HArray1OfReal>&    theKnots,
                                                           opencascade::handle<TColStd_HArray1OfInteger>& theMultiplicities)
{
    std::vector<double> aKnots;
    std::vector<int>    aMults;
    FillTrivialKnots (theDegree, theKnotCount, aKnots, aMults);
    const int e       = static_cast<int> (aKnots.size());
    theKnots          = new TColStd_HArray1OfReal (1, e);
    theMultiplicities = new TColStd_HArray1OfInteger (1, e);
    for (int i = 1; i <= e; ++i) {
        theKnots->SetValue (i, aKnots[static_cast<size_t> (i - 1)]);
        theMultiplicities->SetValue (i, aMults[static_cast<size_t> (i - 1)]);
    }
}

} // namespace internal
} // namespace velto
