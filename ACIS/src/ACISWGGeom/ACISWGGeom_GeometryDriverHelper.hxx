#ifndef _ACISWGGeom_GeometryDriverHelper_HeaderFile
#define _ACISWGGeom_GeometryDriverHelper_HeaderFile

#include <Base_Macro.hxx>

class gp_Ax3;

namespace velto {
namespace internal {

class Base_GeneratorV2;

//! What the writer's geometry drivers share.
class VELTO_EXPORT ACISWGGeom_GeometryDriverHelper
{
public:
    //! The one precision of the writer's geometry: 1e-7 whatever the
    //! generator.
    static double DefaultPrecision (const Base_GeneratorV2* theGenerator);

    //! (X × Y)/|X × Y| · D > 0; a zero product counts as left-handed.
    static bool IsRightHanded (const gp_Ax3& theFrame);

    //! The factor that turns kernel lengths into file lengths: one over the
    //! generator's unit coefficient, so that surfaces and curves follow the
    //! vertices into the written unit.
    static double LengthFactor (const Base_GeneratorV2* theGenerator);
};

} // namespace internal
} // namespace velto

#endif
