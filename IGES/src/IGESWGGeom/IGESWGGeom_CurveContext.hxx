#ifndef _IGESWGGeom_CurveContext_HeaderFile
#define _IGESWGGeom_CurveContext_HeaderFile

#include <Base_GDriverContext.hxx>

namespace velto {
namespace internal {

//! What a curve driver writes of its curve: the range [First, Last] and
//! whether the curve lives in a surface's parameter plane (its lengths are
//! then not divided by the length unit coefficient).
class VELTO_EXPORT IGESWGGeom_CurveContext : public Base_GDriverContext
{
public:
    IGESWGGeom_CurveContext (Base_GeneratorV2* theGenerator, double theFirst, double theLast, bool theIsParametric)
        : Base_GDriverContext (theGenerator), First (theFirst), Last (theLast), IsParametric (theIsParametric) {}

    double First;
    double Last;
    bool   IsParametric;
};

} // namespace internal
} // namespace velto

#endif
