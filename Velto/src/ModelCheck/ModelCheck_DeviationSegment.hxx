#ifndef _ModelCheck_DeviationSegment_HeaderFile
#define _ModelCheck_DeviationSegment_HeaderFile

#include <Base_Macro.hxx>

#include <memory>
#include <utility>

namespace velto {

namespace internal {
class ModelCheck_DeviationSegmentImpl;
}

//! A pair of parameter ranges on two curves with the largest (or smallest)
//! distance met between them. Copies share one state.
class VELTO_EXPORT ModelCheck_DeviationSegment
{
public:
    typedef std::pair<double, double> Range;

    //! Every value -1: empty.
    ModelCheck_DeviationSegment();

    //! The range on the first curve is still (-1, -1).
    bool IsEmpty() const;

    Range&       Curve1Params();
    const Range& Curve1Params() const;
    Range&       Curve2Params();
    const Range& Curve2Params() const;
    double&      Distance();
    double       Distance() const;

private:
    std::shared_ptr<internal::ModelCheck_DeviationSegmentImpl> myImpl;
};

} // namespace velto

#endif
