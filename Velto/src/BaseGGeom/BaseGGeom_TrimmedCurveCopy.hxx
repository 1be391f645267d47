#ifndef _BaseGGeom_TrimmedCurveCopy_HeaderFile
#define _BaseGGeom_TrimmedCurveCopy_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Transient.hxx>

namespace velto {
namespace internal {

//! Copy policy of trimmed-curve results, which may be a curve wrapper, a 2D
//! curve wrapper or something else: wrappers are copied by their own
//! policy, anything else is shared.
struct VELTO_EXPORT BaseGGeom_TrimmedCurveCopy
{
    opencascade::handle<Standard_Transient> operator() (const opencascade::handle<Standard_Transient>& theResult) const;
};

}
}

#endif
