/*
 * Keeps two parameter ranges and a distance in a shared implementation object, with -1 marking
 * values not yet set. The non-const accessors return references into that object, so a write
 * through one copy shows in the others.
 */
#include <ModelCheck_DeviationSegment.hxx>

#include <Base_Allocator.hxx>

namespace velto {

namespace internal {

class ModelCheck_DeviationSegmentImpl
{
public:
    ModelCheck_DeviationSegment::Range myCurve1 {-1., -1.};
    ModelCheck_DeviationSegment::Range myCurve2 {-1., -1.};
    double                             myDistance = -1.;
};

} // namespace internal

ModelCheck_DeviationSegment::ModelCheck_DeviationSegment()
    : myImpl (std::allocate_shared<internal::ModelCheck_DeviationSegmentImpl> (Base_Allocator<internal::ModelCheck_DeviationSegmentImpl>()))
{}

bool ModelCheck_DeviationSegment::IsEmpty() const
{
    // Exact comparison works because -1 is stored, not computed. Both ends must match, so (-1,
    // 0.5) is not empty; setting only the second range or the distance leaves the segment empty.
    return myImpl->myCurve1.first == -1. && myImpl->myCurve1.second == -1.;
}

// clang-format off
ModelCheck_DeviationSegment::Range& ModelCheck_DeviationSegment::Curve1Params() { return myImpl->myCurve1; }
const ModelCheck_DeviationSegment::Range& ModelCheck_DeviationSegment::Curve1Params() const { return myImpl->myCurve1; }
ModelCheck_DeviationSegment::Range& ModelCheck_DeviationSegment::Curve2Params() { return myImpl->myCurve2; }
const ModelCheck_DeviationSegment::Range& ModelCheck_DeviationSegment::Curve2Params() const { return myImpl->myCurve2; }
double& ModelCheck_DeviationSegment::Distance() { return myImpl->myDistance; }
double ModelCheck_DeviationSegment::Distance() const { return myImpl->myDistance; }
// clang-format on

} // namespace velto
