#ifndef _BaseGGeom_PCurveCopy_HeaderFile
#define _BaseGGeom_PCurveCopy_HeaderFile

#include <BaseGGeom_PCurve.hxx>

namespace velto {
namespace internal {

//! Copy policy of 2D curve wrappers: the 2D curve is duplicated, the surface
//! shared. Null gives null.
struct VELTO_EXPORT BaseGGeom_PCurveCopy
{
    opencascade::handle<Standard_Transient> operator() (const opencascade::handle<Standard_Transient>& theResult) const;

    static opencascade::handle<BaseGGeom_PCurve> Copy (const BaseGGeom_PCurve& thePCurve);
};

}
}

#endif
