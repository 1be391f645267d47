#ifndef _ParaGGeom_INTERSECTIONDriverHelper_HeaderFile
#define _ParaGGeom_INTERSECTIONDriverHelper_HeaderFile

#include <Base_Macro.hxx>
#include <BaseGGeom_Curve.hxx>

namespace velto {
namespace internal {

class Base_GeneratorV2;
class INTERSECTION;

//! What the intersection driver does for a curve along a blend's boundary.
class VELTO_EXPORT ParaGGeom_INTERSECTIONDriverHelper
{
public:
    //! Moves the curve onto the blend surface's boundary line on the side of
    //! the blend bound and gives it its 2D curve there; true when it did or
    //! when the parameters switch this off. The wrapper changes in place.
    static bool PasteWithBlendBound (const INTERSECTION&                         theIntersection,
                                     const opencascade::handle<BaseGGeom_Curve>& theCurve,
                                     Base_GeneratorV2*                           theGenerator);
};

} // namespace internal
} // namespace velto

#endif
