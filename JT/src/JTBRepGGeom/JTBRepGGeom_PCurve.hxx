#ifndef _JTBRepGGeom_PCurve_HeaderFile
#define _JTBRepGGeom_PCurve_HeaderFile

#include <BaseGGeom_UseCounter.hxx>

namespace velto {
namespace internal {

//! A parameter-space curve of a JT B-rep; a normalised one is given in the
//! unit square and is mapped onto its surface's parameter range by the
//! coedge that uses it.
class VELTO_EXPORT JTBRepGGeom_PCurve : public BaseGGeom_UseCounter
{
public:
    JTBRepGGeom_PCurve (const opencascade::handle<Standard_Transient>& theCurve, bool theIsNormalised)
        : BaseGGeom_UseCounter (theCurve), myIsNormalised (theIsNormalised) {}

    bool IsNormalised() const { return myIsNormalised; }

    DEFINE_STANDARD_RTTIEXT (JTBRepGGeom_PCurve, BaseGGeom_UseCounter)

private:
    bool myIsNormalised;
};

} // namespace internal
} // namespace velto

#endif
