#include <AlgoBlend_PointData.hxx>

#include <cfloat>

namespace velto {
namespace internal {

AlgoBlend_PointData::AlgoBlend_PointData()
    : Parameter (0.), IsTangency (0), XOrder (0), TOrder (0), Kind (0)
{
    for (SupportData& aSupport : Supports) {
        aSupport.IsValid = 0;
    }
    Init (DBL_MAX);
}

void AlgoBlend_PointData::Init (double theT)
{
    Parameter  = theT;
    IsTangency = 0;
    XOrder     = -1;
    TOrder     = -1;
    Kind       = 0;
}

} // namespace internal
} // namespace velto
