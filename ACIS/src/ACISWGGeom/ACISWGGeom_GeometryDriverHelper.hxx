#ifndef _ACISWGGeom_GeometryDriverHelper_HeaderFile
#define _ACISWGGeom_GeometryDriverHelper_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Handle.hxx>

class gp_Ax3;
class gp_XYZ;
class Standard_Transient;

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

    //! The wrapped ACIS cone over the circle of theRadius about theFrame's
    //! axis at theCentre (kernel lengths), with the sine and cosine of its
    //! half-angle; a left-handed frame turns both and marks the cone
    //! reversed.
    static opencascade::handle<Standard_Transient> MakeCone (const gp_Ax3&           theFrame,
                                                              const gp_XYZ&           theCentre,
                                                              double                  theRadius,
                                                              double                  theSine,
                                                              double                  theCosine,
                                                              const Base_GeneratorV2* theGenerator);
};

} // namespace internal
} // namespace velto

#endif
