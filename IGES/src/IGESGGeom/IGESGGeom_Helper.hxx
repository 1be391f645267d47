#ifndef _IGESGGeom_Helper_HeaderFile
#define _IGESGGeom_Helper_HeaderFile

#include <Base_Macro.hxx>

#include <gp_Dir.hxx>
#include <gp_GTrsf.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace velto {
namespace internal {

class Base_GeneratorV2;
class IGESSchema_BaseEntity;
class IGESSchema_Direction;
class IGESSchema_Point;
class IGESSchema_TransformationMatrix;

//! IGES coordinates, directions and matrices as kernel values.
class VELTO_EXPORT IGESGGeom_Helper
{
public:
    static gp_Pnt ConvertPoint (const std::array<double, 3>& theXYZ, double theFactor = 1.)
    {
        return gp_Pnt (theXYZ[0] * theFactor, theXYZ[1] * theFactor, theXYZ[2] * theFactor);
    }
    static gp_Pnt ConvertPoint (const IGESSchema_Point& thePoint, double theFactor = 1.);
    static gp_Pnt2d ConvertPoint2d (const std::array<double, 2>& theXY) { return gp_Pnt2d (theXY[0], theXY[1]); }

    //! False when the direction is shorter than 1e-12 or not finite.
    static bool ConvertDirection (const IGESSchema_Direction& theDirection, gp_Dir& theResult);

    //! The twelve values as they stand, no orthogonalisation: a shear or a
    //! singular matrix reaches the caller's checks unchanged.
    static gp_GTrsf ConvertTransformation (const IGESSchema_TransformationMatrix& theMatrix);

    static bool IsFinite (const std::array<double, 3>& theXYZ);

    //! How the conversion's messages name theEntity: by its number in the
    //! model being converted (IGESBase_EntityHelper::MessageName).
    static std::string MessageName (const IGESSchema_BaseEntity& theEntity, const Base_GeneratorV2& theGen);

    //! Whether each of theValues, a coordinate or length of theEntity in the
    //! file's unit, is within any model's size (Base_ModelSize). Else the
    //! conversion of theEntity fails, told naming it and theWhat (its field),
    //! and the result is false.
    static bool IsWithinModel (const IGESSchema_BaseEntity& theEntity, const char* theWhat, std::initializer_list<double> theValues,
                               Base_GeneratorV2& theGen);
    //! Whether each of theValues, a parameter of theEntity (a knot, a
    //! weight, an end of its parameter range: no length, so not scaled by
    //! the unit), is within any model's size. Else the conversion of
    //! theEntity fails as for IsWithinModel: such a value only sends the
    //! kernel's evaluation and meshing into endless subdivision.
    template <typename Values>
    static bool AreParametersWithinModel (const IGESSchema_BaseEntity& theEntity, const char* theWhat, const Values& theValues,
                                          Base_GeneratorV2& theGen)
    {
        for (const double aValue : theValues) {
            if (!IsParameterWithinModel (theEntity, theWhat, aValue, theGen)) {
                return false;
            }
        }
        return true;
    }
    static bool IsParameterWithinModel (const IGESSchema_BaseEntity& theEntity, const char* theWhat, double theValue,
                                        Base_GeneratorV2& theGen);
    //! Whether theKnots, a flat knot sequence of theEntity, do not decrease
    //! (Algo_MakeBSplineHelper::IsDecreasing). Else the conversion of
    //! theEntity fails, told naming it: forced into order they would make
    //! another geometry than the one written.
    template <typename Values>
    static bool AreKnotsInOrder (const IGESSchema_BaseEntity& theEntity, const Values& theKnots, Base_GeneratorV2& theGen)
    {
        const std::vector<double> aKnots (theKnots.begin(), theKnots.end());
        return AreKnotsInOrder (theEntity, aKnots.data(), aKnots.size(), theGen);
    }
    static bool AreKnotsInOrder (const IGESSchema_BaseEntity& theEntity, const double* theKnots, size_t theCount, Base_GeneratorV2& theGen);
    //! The same for the coordinates of each point.
    template <size_t N, typename Points>
    static bool ArePointsWithinModel (const IGESSchema_BaseEntity& theEntity, const char* theWhat, const Points& thePoints,
                                      Base_GeneratorV2& theGen)
    {
        for (const std::array<double, N>& aPoint : thePoints) {
            for (const double aValue : aPoint) {
                if (!IsWithinModel (theEntity, theWhat, { aValue }, theGen)) {
                    return false;
                }
            }
        }
        return true;
    }
};

} // namespace internal
} // namespace velto

#endif
