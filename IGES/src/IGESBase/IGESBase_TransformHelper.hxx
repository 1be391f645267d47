#ifndef _IGESBase_TransformHelper_HeaderFile
#define _IGESBase_TransformHelper_HeaderFile

#include <IGESSchema_BaseEntity.hxx>

#include <Standard_Handle.hxx>

class Geom_Geometry;
class Geom2d_Geometry;
class Standard_Transient;
class TColStd_HArray1OfTransient;
class gp_Trsf;

namespace velto {
namespace internal {

//! An entity's own transformation matrix as a kernel transformation, applied
//! to geometry, 2D geometry, shapes and curve arrays.
class VELTO_EXPORT IGESBase_TransformHelper
{
public:
    //! Puts the entity's matrix into theResult (its translation times the
    //! length factor) and, with theApplyScale, the length factor as a scale.
    //! False when nothing was put in.
    static bool ConvertTrsf (const IGESSchema_BaseEntity& theEntity, double theLengthFactor, gp_Trsf& theResult, bool theApplyScale);

    //! Whether the entity has a matrix that cannot be used.
    static bool HasRefusedMatrix (const IGESSchema_BaseEntity& theEntity);

    static void Transform (const IGESSchema_BaseEntity&                 theEntity,
                           const opencascade::handle<Geom_Geometry>& theGeometry,
                           double                                    theLengthFactor,
                           bool                                      theApplyScale);

    static void Transform (const IGESSchema_BaseEntity& theEntity, const opencascade::handle<Geom2d_Geometry>& theGeometry);

    //! Replaces the shape holder by a holder of the shape relocated by the
    //! entity's matrix (scale dropped). The shape is in model units, so the
    //! translation is taken times theLengthFactor, the file's unit factor.
    static void Transform (const IGESSchema_BaseEntity& theEntity, opencascade::handle<Standard_Transient>& theShape, double theLengthFactor);

    static void Transform (const IGESSchema_BaseEntity&                             theEntity,
                           const opencascade::handle<TColStd_HArray1OfTransient>& theCurves,
                           double                                                 theLengthFactor);
};

} // namespace internal
} // namespace velto

#endif
