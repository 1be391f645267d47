#ifndef _IFCGGeom_Helper_HeaderFile
#define _IFCGGeom_Helper_HeaderFile

#include <Base_Macro.hxx>

#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax22d.hxx>
#include <gp_Dir.hxx>
#include <gp_Dir2d.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Trsf.hxx>
#include <gp_Trsf2d.hxx>
#include <gp_GTrsf.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <initializer_list>

namespace velto {
namespace internal {

class Base_GeneratorV2;
class Base_HandledObject;
class IFCSchema_IfcAxis1Placement;
class IFCSchema_IfcAxis2Placement;
class IFCSchema_IfcAxis2Placement2D;
class IFCSchema_IfcAxis2Placement3D;
class IFCSchema_IfcCartesianPoint;
class IFCSchema_IfcCartesianTransformationOperator2D;
class IFCSchema_IfcCartesianTransformationOperator3D;
class IFCSchema_IfcCurve;
class IFCSchema_IfcDirection;
class IFCSchema_IfcLocalPlacement;
class IFCSchema_IfcMappedItem;

//! Where the conversions of IFCGGeom_Helper report the defects they
//! tolerate: a Warning on the entity a driver converts. Empty, nothing is
//! reported.
struct VELTO_EXPORT IFCGGeom_Reporter
{
    IFCGGeom_Reporter() : Generator (nullptr), Entity (nullptr) {}
    IFCGGeom_Reporter (const Base_GeneratorV2* theGenerator, const Base_HandledObject* theEntity)
        : Generator (theGenerator), Entity (theEntity) {}

    void Warn (const char* theText) const;

    const Base_GeneratorV2*   Generator;
    const Base_HandledObject* Entity;
};

//! Conversions of IFC2x3 points, directions, placements and transformation
//! operators into kernel values. Three-dimensional coordinates are
//! multiplied by the length coefficient given; two-dimensional points stay
//! in file units; directions are only normalised.
//!
//! Defects are tolerated with a Warning: missing coordinates read as 0; a
//! zero or non-finite direction counts as absent; a reference direction
//! parallel to the main axis is replaced by the default one. The frames
//! returned are therefore always valid.
class VELTO_EXPORT IFCGGeom_Helper
{
public:
    //! Exactly two (three) numbers.
    static bool Is2D (const IFCSchema_IfcDirection& theDirection);
    static bool Is3D (const IFCSchema_IfcDirection& theDirection);
    static bool Is2D (const IFCSchema_IfcCartesianPoint& thePoint);
    static bool Is3D (const IFCSchema_IfcCartesianPoint& thePoint);
    static bool Is2D (const IFCSchema_IfcAxis2Placement& thePlacement);
    static bool Is3D (const IFCSchema_IfcAxis2Placement& thePlacement);

    //! Whether every coordinate of the point is finite.
    static bool IsFinite (const IFCSchema_IfcCartesianPoint& thePoint);

    //! The largest dimension of a profile or a solid, in model lengths
    //! (millimetres): 10,000 km. Beyond it a file describes no building,
    //! and the kernel's algorithms fail on such sizes, some by crashing.
    static constexpr double THE_MAX_LENGTH = 1e10;

    //! The farthest a profile, a solid or a surface may be placed from the
    //! origin, in model lengths (millimetres): ten million kilometres. Past
    //! it no site is placed, and the kernel's meshing of a shape so far out
    //! runs for seconds and fills gigabytes (a profile at 1e308 mm gave an
    //! STL of 227 MB for a box).
    static constexpr double THE_MAX_POSITION = 1e13;

    //! Whether every length is finite and within THE_MAX_LENGTH; when one is
    //! not, theWhat ("Profile", "Solid") gets a Fail on theEntity ("... has a
    //! non-finite dimension") or a Warning that the size is refused.
    static bool CheckLengths (const Base_GeneratorV2& theGenerator, const Base_HandledObject* theEntity, const char* theWhat,
                              std::initializer_list<double> theValues);

    //! The first two coordinates, unscaled.
    static gp_Pnt2d Convert2DPoint (const IFCSchema_IfcCartesianPoint& thePoint,
                                    const IFCGGeom_Reporter& theReporter = IFCGGeom_Reporter());
    //! As Convert2DPoint: theCoef is not applied to two-dimensional points.
    static void ConvertPoint (const IFCSchema_IfcCartesianPoint& thePoint, gp_Pnt2d& theResult, double theCoef);

    //! The first three coordinates times theCoef.
    static gp_Pnt Convert3DPoint (const IFCSchema_IfcCartesianPoint& thePoint, double theCoef,
                                  const IFCGGeom_Reporter& theReporter = IFCGGeom_Reporter());
    static void ConvertPoint (const IFCSchema_IfcCartesianPoint& thePoint, gp_Pnt& theResult, double theCoef);

    //! The first two (three) ratios, normalised; false, and theResult
    //! untouched, for a zero or non-finite direction.
    static bool TryConvert2DDirection (const IFCSchema_IfcDirection& theDirection, gp_Dir2d& theResult);
    static bool TryConvert3DDirection (const IFCSchema_IfcDirection& theDirection, gp_Dir& theResult);

    //! The normalised direction; theDefault (with a Warning) for a zero or
    //! non-finite one.
    static gp_Dir2d Convert2DDirection (const IFCSchema_IfcDirection& theDirection,
                                        const gp_Dir2d& theDefault = gp_Dir2d (1., 0.),
                                        const IFCGGeom_Reporter& theReporter = IFCGGeom_Reporter());
    static gp_Dir Convert3DDirection (const IFCSchema_IfcDirection& theDirection,
                                      const gp_Dir& theDefault = gp_Dir (0., 0., 1.),
                                      const IFCGGeom_Reporter& theReporter = IFCGGeom_Reporter());
    static void ConvertDirection (const IFCSchema_IfcDirection& theDirection, gp_Dir2d& theResult);
    static void ConvertDirection (const IFCSchema_IfcDirection& theDirection, gp_Dir& theResult);

    //! Location and Axis, (0, 0, 1) without one.
    static gp_Ax1 ConvertAxis1Placement (const IFCSchema_IfcAxis1Placement& thePlacement, double theCoef,
                                         const IFCGGeom_Reporter& theReporter = IFCGGeom_Reporter());

    //! Location times theCoef, X the RefDirection ((1, 0) without one), Y
    //! the X turned by +90 degrees.
    static gp_Ax22d Convert2DPlacement (const IFCSchema_IfcAxis2Placement2D& thePlacement, double theCoef,
                                        const IFCGGeom_Reporter& theReporter = IFCGGeom_Reporter());
    //! The held two-dimensional placement, always with coefficient 1.
    static void ConvertPlacement (const IFCSchema_IfcAxis2Placement& thePlacement, gp_Ax22d& theResult, double theCoef);

    //! The right-handed frame at Location, main direction Axis, X the part
    //! of RefDirection square to it.
    static gp_Ax2 Convert3DPlacement (const IFCSchema_IfcAxis2Placement3D& thePlacement, double theCoef,
                                      const IFCGGeom_Reporter& theReporter = IFCGGeom_Reporter());
    static void ConvertPlacement (const IFCSchema_IfcAxis2Placement& thePlacement, gp_Ax2& theResult, double theCoef);

    //! The frame of the RelativePlacement; PlacementRelTo is not followed.
    static gp_Ax2 ConvertLocalPlacement (const boost::intrusive_ptr<IFCSchema_IfcLocalPlacement>& thePlacement,
                                         double                                                   theCoef);

    //! p goes to LocalOrigin + Scale (p.x X + p.y Y + p.z Z).
    static gp_Trsf Convert3DTransformation (const IFCSchema_IfcCartesianTransformationOperator3D& theOperator,
                                            double theCoef,
                                            const IFCGGeom_Reporter& theReporter = IFCGGeom_Reporter());
    static gp_Trsf2d Convert2DTransformation (const IFCSchema_IfcCartesianTransformationOperator2D& theOperator,
                                              double theCoef,
                                              const IFCGGeom_Reporter& theReporter = IFCGGeom_Reporter());

    //! The mapping origin's frame after the target operator. Of a
    //! non-uniform operator only the first scale is applied: see
    //! ConvertMappedItemScaling.
    static gp_Trsf ConvertMappedItemTransformation (const IFCSchema_IfcMappedItem& theItem, double theCoef,
                                                    const IFCGGeom_Reporter& theReporter = IFCGGeom_Reporter());

    //! Whether the item's target scales its three axes differently, which no
    //! location (and no gp_Trsf) can carry, or by a scale that is no scale
    //! (ConvertMappedItemScaling refuses it): either way the geometry holds
    //! the mapping, or is refused.
    static bool IsNonUniform (const IFCSchema_IfcMappedItem& theItem);

    //! The whole mapping as a general transformation: the mapping origin's
    //! frame, then the target's axes scaled by Scale, Scale2 and Scale3 (each
    //! of the last two Scale when unset), then the target's frame. False, with
    //! theResult the transformation of ConvertMappedItemTransformation, when a
    //! scale of a non-uniform target is not finite and positive.
    static bool ConvertMappedItemScaling (const IFCSchema_IfcMappedItem& theItem, double theCoef, gp_GTrsf& theResult,
                                          const IFCGGeom_Reporter& theReporter = IFCGGeom_Reporter());

    //! Whether the curve is two- (three-) dimensional; neither when it
    //! cannot be told.
    static bool Is2D (const IFCSchema_IfcCurve& theCurve);
    static bool Is3D (const IFCSchema_IfcCurve& theCurve);

    //! Kernel parameter per IFC parameter of the curve: 1 for B-splines,
    //! the angle coefficient for conics, the magnitude of a line's vector
    //! (times the length coefficient in 3D), the basis curve's for a trimmed
    //! curve; 0 when the curve does not tell.
    static double CurveParameterScale (const IFCSchema_IfcCurve& theCurve, const Base_GeneratorV2& theGenerator);
};

} // namespace internal
} // namespace velto

#endif
