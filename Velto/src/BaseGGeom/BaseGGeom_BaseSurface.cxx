/*
 * Carries the parametrisation state of one surface wrapper over to another, leaving geometry, use
 * count and extra data as they were.
 */
#include <BaseGGeom_BaseSurface.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (BaseGGeom_BaseSurface, BaseGGeom_UseCounter)

void BaseGGeom_BaseSurface::Assign (const opencascade::handle<BaseGGeom_BaseSurface>& theOther)
{
    // assignFrom takes a reference, so null has to stop before the dereference.
    if (!theOther.IsNull()) {
        assignFrom (*theOther);
    }
}

void BaseGGeom_BaseSurface::assignFrom (const BaseGGeom_BaseSurface& theOther)
{
    if (&theOther == this) {
        return;
    }
    myTrsf            = theOther.myTrsf;
    myUScale          = theOther.myUScale;
    myVScale          = theOther.myVScale;
    myNormalReversed  = theOther.myNormalReversed;
    myPCurvesUnusable = theOther.myPCurvesUnusable;
}

}
}
