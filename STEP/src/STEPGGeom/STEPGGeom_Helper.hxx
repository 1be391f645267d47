#ifndef _STEPGGeom_Helper_HeaderFile
#define _STEPGGeom_Helper_HeaderFile

#include <Algo_MakeBSplineHelper.hxx>
#include <Base_GeneratorV2.hxx>
#include <Base_Macro.hxx>
#include <Base_ModelSize.hxx>
#include <P21Schema_BaseEntity.hxx>

#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax22d.hxx>
#include <gp_Dir.hxx>
#include <gp_Dir2d.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Trsf.hxx>

#include <string>

namespace velto {
namespace internal {

class Base_GeneratorV2;
class STEPSchema_Axis1Placement;
class STEPSchema_Axis2Placement;
class STEPSchema_Axis2Placement2d;
class STEPSchema_Axis2Placement3d;
class STEPSchema_CartesianPoint;
class STEPSchema_CartesianTransformationOperator3d;
class STEPSchema_Curve;
class STEPSchema_Direction;
class STEPSchema_MappedItem;

//! STEP points, directions and placements as kernel values. 3D values are
//! scaled by the caller's length factor; 2D values lie in a parameter space
//! and are never scaled. Nothing here reads past a coordinate list: missing
//! coordinates count as 0 (callers check the dimension first).
class VELTO_EXPORT STEPGGeom_Helper
{
public:
    static bool Is3D (const STEPSchema_CartesianPoint& thePoint);
    static bool Is3D (const STEPSchema_Direction& theDirection);
    static bool Is2D (const STEPSchema_CartesianPoint& thePoint);
    static bool Is2D (const STEPSchema_Direction& theDirection);
    static bool Is3D (const STEPSchema_Axis2Placement& thePlacement);
    static bool Is2D (const STEPSchema_Axis2Placement& thePlacement);

    //! Whether every coordinate is a finite number.
    static bool IsFinite (const STEPSchema_CartesianPoint& thePoint);
    static bool IsFinite (const STEPSchema_Direction& theDirection);

    //! Empty when every coordinate of thePoint, in theGen's length unit, is
    //! within any model's size (Base_ModelSize); else the message that
    //! refuses the point, naming its record when the read kept its
    //! number. What is not finite is left to IsFinite.
    static std::string BeyondModelSize (const STEPSchema_CartesianPoint& thePoint, const Base_GeneratorV2& theGen);

    //! How a message names theEntity, a geometry of theType (its keyword):
    //! "Entity #N (theType)" when the read kept its record number, else "A
    //! theKind (theType)" (an entity the reader made).
    static std::string MessageName (const P21Schema_BaseEntity& theEntity, const char* theType, const char* theKind,
                                    const Base_GeneratorV2& theGen);

    //! True, with the message attached to theEntity as a Fail, when one of
    //! theValues, knots or weights (theWhat) of theEntity, is beyond any
    //! model's size: values of no unit, bound unscaled. Such a value only
    //! sends the kernel's meshing into endless subdivision.
    template <typename S, typename List>
    static bool RefuseParameterBeyondModelSize (const S& theEntity, const char* theType, const char* theKind, const char* theWhat,
                                                const List& theValues, Base_GeneratorV2& theGen)
    {
        for (const double aValue : theValues) {
            if (Base_ModelSize::IsParameterBeyond (aValue)) {
                theGen.AddFail (theEntity, Base_ModelSize::Beyond (MessageName (*theEntity, theType, theKind, theGen), theWhat, aValue).c_str());
                return true;
            }
        }
        return false;
    }

    //! True, with the message attached to theEntity as a Fail, when
    //! theKnots decrease (Algo_MakeBSplineHelper::IsDecreasing): forced into
    //! order they would make another geometry than the one written.
    template <typename S, typename List>
    static bool RefuseDecreasingKnots (const S& theEntity, const char* theType, const char* theKind, const List& theKnots,
                                       Base_GeneratorV2& theGen)
    {
        std::string aDecrease;
        if (theKnots.size() < 2 || !Algo_MakeBSplineHelper::IsDecreasing (&theKnots.front(), theKnots.size(), &aDecrease)) {
            return false;
        }
        theGen.AddFail (theEntity, (MessageName (*theEntity, theType, theKind, theGen) + ": " + aDecrease
                                    + ": the edges and faces on it are lost").c_str());
        return true;
    }

    //! True, with that message attached to theSource as a Fail, when
    //! thePoint (null: none) is beyond any model's size: the geometry placed
    //! on it is refused, for no mesher or writer can place it.
    template <typename S>
    static bool RefuseBeyondModelSize (const STEPSchema_CartesianPoint* thePoint, const S& theSource, Base_GeneratorV2& theGen)
    {
        const std::string aBeyond = thePoint ? BeyondModelSize (*thePoint, theGen) : std::string();
        if (!aBeyond.empty()) {
            theGen.AddFail (theSource, aBeyond.c_str());
        }
        return !aBeyond.empty();
    }

    //! The same for the first point of thePoints (a list of points, as of
    //! poles) that is beyond any model's size.
    template <typename S, typename List>
    static bool RefuseAnyBeyondModelSize (const List& thePoints, const S& theSource, Base_GeneratorV2& theGen)
    {
        for (const auto& aPoint : thePoints) {
            if (RefuseBeyondModelSize (aPoint.get(), theSource, theGen)) {
                return true;
            }
        }
        return false;
    }

    //! Whether a placement's point and directions are present where needed,
    //! of 3 (2) values each and finite.
    static bool IsValid (const STEPSchema_Axis2Placement3d& thePlacement);
    static bool IsValid (const STEPSchema_Axis2Placement2d& thePlacement);
    static bool IsValid (const STEPSchema_Axis1Placement& thePlacement);

    static gp_Pnt   ConvertPoint3D (const STEPSchema_CartesianPoint& thePoint, double theFactor);
    static void     ConvertPoint (const STEPSchema_CartesianPoint& thePoint, gp_Pnt& theResult, double theFactor);
    static gp_Pnt2d ConvertPoint2D (const STEPSchema_CartesianPoint& thePoint);
    static void     ConvertPoint (const STEPSchema_CartesianPoint& thePoint, gp_Pnt2d& theResult, double theFactor);

    //! The ratios normalised; +Z for a direction shorter than 1e-7.
    static gp_Dir   ConvertDirection3D (const STEPSchema_Direction& theDirection);
    static void     ConvertDirection (const STEPSchema_Direction& theDirection, gp_Dir& theResult);
    //! The first two ratios normalised; +Y for a direction shorter than 1e-7.
    static gp_Dir2d ConvertDirection2D (const STEPSchema_Direction& theDirection);
    static void     ConvertDirection (const STEPSchema_Direction& theDirection, gp_Dir2d& theResult);

    //! A right-handed system; a ref_direction parallel to the axis (which no
    //! valid file has) is replaced as a missing one is, and theIsDegenerate
    //! tells so.
    static gp_Ax2   ConvertAxis3D (const STEPSchema_Axis2Placement3d& thePlacement, double theFactor);
    //! The warning of a geometry placed on such a system.
    static constexpr const char* THE_PARALLEL_REFERENCE = "Reference direction is parallel to the axis, a default one is used";
    static gp_Ax2   ConvertAxis3D (const STEPSchema_Axis2Placement3d& thePlacement, double theFactor, bool& theIsDegenerate);
    static gp_Ax22d ConvertAxis2D (const STEPSchema_Axis2Placement2d& thePlacement);
    static bool     ConvertAxis (const STEPSchema_Axis2Placement& thePlacement, gp_Ax2& theResult, double theFactor);
    static bool     ConvertAxis (const STEPSchema_Axis2Placement& thePlacement, gp_Ax22d& theResult, double theFactor);
    static gp_Ax1   ConvertAxis1 (const STEPSchema_Axis1Placement& thePlacement, double theFactor);

    //! The placement that maps the first system onto the second, each
    //! scaled by its own factor.
    static gp_Trsf CreateTransformation (const STEPSchema_Axis2Placement3d& theFrom,
                                         double                             theFromFactor,
                                         const STEPSchema_Axis2Placement3d& theTo,
                                         double                             theToFactor);

    //! The motion of a transformation operator: its local origin (scaled by
    //! theFactor) and its axes, a missing third axis being the cross product
    //! of the first two as other readers take it. The operator's own scale
    //! is returned apart (1 when unset). False, with theTrsf untouched, for a
    //! missing or non-finite origin or direction or for parallel axes.
    static bool CreateTransformation (const STEPSchema_CartesianTransformationOperator3d& theOperator,
                                      double                                            theFactor,
                                      gp_Trsf&                                          theTrsf,
                                      double&                                           theScale);

    //! The motion that places a mapped representation: its mapping origin
    //! carried onto the mapping target, a placement or a transformation
    //! operator (whose scale is not applied: theIsScaled tells it was given).
    //! False when the mapping is not a usable 3D one.
    static bool CreateTransformation (const STEPSchema_MappedItem& theItem, double theFactor, gp_Trsf& theTrsf, bool& theIsScaled);

    //! Kernel parameter units per STEP parameter unit of the curve.
    static double CurveParameterScale (const STEPSchema_Curve& theCurve, const Base_GeneratorV2& theGenerator);
};

} // namespace internal
} // namespace velto

#endif
