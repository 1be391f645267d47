#ifndef _IFCGGeom_PCurveContext_HeaderFile
#define _IFCGGeom_PCurveContext_HeaderFile

#include <Base_GDriverContext.hxx>

namespace velto {
namespace internal {

//! The context in which a curve is wanted in the parameter space of a
//! reference surface: the surface's U and V parameter scales turn the
//! file's parameters into the kernel surface's.
class VELTO_EXPORT IFCGGeom_PCurveContext : public Base_GDriverContext
{
public:
    IFCGGeom_PCurveContext (Base_GeneratorV2* theGenerator, double theUScale, double theVScale)
        : Base_GDriverContext (theGenerator), myUScale (theUScale), myVScale (theVScale) {}

    double UScale() const { return myUScale; }
    double VScale() const { return myVScale; }

private:
    double myUScale;
    double myVScale;
};

} // namespace internal
} // namespace velto

#endif
