#ifndef _AlgoGeom_OffsetSurfaceHelper_HeaderFile
#define _AlgoGeom_OffsetSurfaceHelper_HeaderFile

#include <Base_Macro.hxx>

class Geom_OffsetSurface;
class gp_Vec;

namespace velto {
namespace internal {

class VELTO_EXPORT AlgoGeom_OffsetSurfaceHelper
{
public:
    //! The (theNu, theNv) derivative of a kernel offset surface, also where the
    //! basis normal degenerates (the normal is then taken from higher basis
    //! derivatives, up to three orders more). Raises Geom_UndefinedValue
    //! "DN(): Unable to calculate normal" when no normal can be found.
    static gp_Vec DN (const Geom_OffsetSurface& theS, double theU, double theV, int theNu, int theNv);
};

} // namespace internal
} // namespace velto

#endif
