/*
 * Turns IGES coordinates, directions and matrices into gp values and checks file numbers before
 * kernel geometry is built from them. The conversions depend on nothing but their arguments. The
 * size, parameter and knot checks also report: at the first bad value they add a fail for the
 * entity to the generator and return false, so the caller has just to stop. Their texts name the
 * entity through MessageName, which looks its number up in the model held by the generator's
 * parameters.
 */
#include <IGESGGeom_Helper.hxx>

#include <IGESSchema_Direction.hxx>
#include <IGESSchema_Point.hxx>
#include <IGESSchema_TransformationMatrix.hxx>

#include <IGESBase_EntityHelper.hxx>
#include <IGESBase_Model.hxx>
#include <IGESGTopo_GeneratorContext.hxx>
#include <IGESSchema_BaseEntity.hxx>

#include <Algo_MakeBSplineHelper.hxx>
#include <Base_GeneratorV2.hxx>
#include <Base_ModelSize.hxx>

#include <cmath>
#include <string>

namespace velto {
namespace internal {

gp_Pnt IGESGGeom_Helper::ConvertPoint (const IGESSchema_Point& thePoint, double theFactor)
{
    return ConvertPoint (thePoint.point, theFactor);
}

bool IGESGGeom_Helper::IsFinite (const std::array<double, 3>& theXYZ)
{
    return std::isfinite (theXYZ[0]) && std::isfinite (theXYZ[1]) && std::isfinite (theXYZ[2]);
}

bool IGESGGeom_Helper::IsWithinModel (const IGESSchema_BaseEntity& theEntity, const char* theWhat, std::initializer_list<double> theValues,
                                      Base_GeneratorV2& theGen)
{
    // The values come in the file's unit and are scaled here to metres: 2 in an inch file gives 2
    // * 25.4 * 1e-3 = 0.0508. A caller that passes an already scaled value would apply the unit
    // twice.
    for (const double aValue : theValues) {
        // Millimetres per file unit; what is not finite is told by the
        // callers' own checks.
        if (!std::isfinite (aValue) || Base_ModelSize::IsWithin (aValue * theGen.UnitCoef() * 1e-3)) {
            continue;
        }
        // The temporary pointer takes and drops a reference, so theEntity must already be held by
        // an intrusive_ptr.
        theGen.AddFail (boost::intrusive_ptr<Base_HandledObject> (const_cast<IGESSchema_BaseEntity*> (&theEntity)),
                        Base_ModelSize::Beyond (MessageName (theEntity, theGen), theWhat, aValue).c_str());
        return false;
    }
    return true;
}

bool IGESGGeom_Helper::IsParameterWithinModel (const IGESSchema_BaseEntity& theEntity, const char* theWhat, double theValue,
                                               Base_GeneratorV2& theGen)
{
    if (!Base_ModelSize::IsParameterBeyond (theValue)) {
        return true;
    }
    theGen.AddFail (boost::intrusive_ptr<Base_HandledObject> (const_cast<IGESSchema_BaseEntity*> (&theEntity)),
                    Base_ModelSize::Beyond (MessageName (theEntity, theGen), theWhat, theValue).c_str());
    return false;
}

bool IGESGGeom_Helper::AreKnotsInOrder (const IGESSchema_BaseEntity& theEntity, const double* theKnots, size_t theCount,
                                        Base_GeneratorV2& theGen)
{
    std::string aDecrease;
    if (!Algo_MakeBSplineHelper::IsDecreasing (theKnots, theCount, &aDecrease)) {
        return true;
    }
    theGen.AddFail (boost::intrusive_ptr<Base_HandledObject> (const_cast<IGESSchema_BaseEntity*> (&theEntity)),
                    (MessageName (theEntity, theGen) + ": " + aDecrease + ": the edges and faces on it are lost").c_str());
    return false;
}

std::string IGESGGeom_Helper::MessageName (const IGESSchema_BaseEntity& theEntity, const Base_GeneratorV2& theGen)
{
    // Without a model the entity is named with number 0.
    const std::shared_ptr<const IGESBase_Model>& aModel = IGESGTopo_GeneratorContext::ParametersOf (theGen).Model;
    return IGESBase_EntityHelper::MessageName (aModel ? aModel->FindNumber (&theEntity) : 0, theEntity.EntityTypeNumber());
}

bool IGESGGeom_Helper::ConvertDirection (const IGESSchema_Direction& theDirection, gp_Dir& theResult)
{
    const std::array<double, 3>& aXYZ = theDirection.direction;
    if (!IsFinite (aXYZ)) {
        return false;
    }
    const double aLength = std::sqrt (aXYZ[0] * aXYZ[0] + aXYZ[1] * aXYZ[1] + aXYZ[2] * aXYZ[2]);
    // Finite components can still overflow when squared: (0, 0, 1e200) gives an infinite length
    // and is refused. theResult is left untouched on failure.
    if (!(aLength > 1e-12) || !std::isfinite (aLength)) {
        return false;
    }
    theResult = gp_Dir (aXYZ[0] / aLength, aXYZ[1] / aLength, aXYZ[2] / aLength);
    return true;
}

gp_GTrsf IGESGGeom_Helper::ConvertTransformation (const IGESSchema_TransformationMatrix& theMatrix)
{
    gp_GTrsf aResult;
    for (int aRow = 0; aRow < 3; ++aRow) {
        for (int aCol = 0; aCol < 3; ++aCol) {
            aResult.SetValue (aRow + 1, aCol + 1, theMatrix.matrix[aRow][aCol]);
        }
    }
    // The fourth column is the translation, taken in the file's unit; a caller that needs
    // millimetres has to scale it.
    aResult.SetTranslationPart (gp_XYZ (theMatrix.matrix[0][3], theMatrix.matrix[1][3], theMatrix.matrix[2][3]));
    return aResult;
}

} // namespace internal
} // namespace velto
