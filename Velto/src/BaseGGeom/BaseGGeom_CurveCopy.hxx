#ifndef _BaseGGeom_CurveCopy_HeaderFile
#define _BaseGGeom_CurveCopy_HeaderFile

#include <BaseGGeom_Curve.hxx>

namespace velto {
namespace internal {

//! Copy policy of curve wrappers: the geometry is duplicated, the extra data
//! shared, the use count and flags copied. Null gives null.
struct VELTO_EXPORT BaseGGeom_CurveCopy
{
    opencascade::handle<Standard_Transient> operator() (const opencascade::handle<Standard_Transient>& theResult) const;

    static opencascade::handle<BaseGGeom_Curve> Copy (const BaseGGeom_Curve& theCurve);
};

}
}

#endif
