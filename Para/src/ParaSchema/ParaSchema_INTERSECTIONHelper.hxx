#ifndef _ParaSchema_INTERSECTIONHelper_HeaderFile
#define _ParaSchema_INTERSECTIONHelper_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

class INTERSECTION;
class ParaBase_Entity;

//! The limits of an XT intersection curve and the blend around it.
class VELTO_EXPORT ParaSchema_INTERSECTIONHelper
{
public:
    //! Both limits are of type 'H'.
    static bool IsClosed (const INTERSECTION& theCurve);

    //! A closed curve of an edge without vertices: its parameter origin may
    //! move.
    static bool CanBeShifted (const INTERSECTION& theCurve);

    //! Exactly one of the two surfaces is a blend bound.
    static bool HasBlendBound (const INTERSECTION& theCurve);

    //! 1 when the second surface is a blend bound, else 0.
    static int BlendIndex (const INTERSECTION& theCurve);

    //! The curve lies between a blend bound and the blend's support surface
    //! on the side opposite the bound's boundary.
    static bool IsValidBlendStructure (const INTERSECTION& theCurve);

    //! The node the blend bound's "blend" holds (not counted); null when none.
    static const ParaBase_Entity* BlendedEdge (const INTERSECTION& theCurve);
};

} // namespace internal
} // namespace velto

#endif
