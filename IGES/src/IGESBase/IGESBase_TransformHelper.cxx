/*
 * Turns an entity's own matrix into a gp_Trsf and applies it to converted results. The Transform
 * overloads go through ConvertTrsf and move nothing when it returns false. They differ in what
 * they change: geometry is transformed in place, a shape gets a new holder, and a curve array gets
 * new elements.
 */
#include <IGESBase_TransformHelper.hxx>

#include <IGESBase_Helper.hxx>
#include <IGESGGeom_Helper.hxx>

#include <IGESSchema_TransformationMatrix.hxx>

#include <BaseGGeom_Curve.hxx>

#include <Geom2d_Geometry.hxx>
#include <Geom_Geometry.hxx>
#include <TColStd_HArray1OfTransient.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_HShape.hxx>
#include <gp_GTrsf.hxx>
#include <gp_Trsf.hxx>
#include <gp_Trsf2d.hxx>

#include <cmath>

namespace velto {
namespace internal {

// theResult should arrive as an identity, as the callers here pass it: without a matrix it is not
// reset, and the scale step multiplies the scale it already holds.
bool IGESBase_TransformHelper::ConvertTrsf (const IGESSchema_BaseEntity& theEntity, double theLengthFactor, gp_Trsf& theResult,
                                            bool theApplyScale)
{
    bool isAccepted = false;
    if (theEntity.transformation) {
        const gp_GTrsf aMatrix = IGESGGeom_Helper::ConvertTransformation (*theEntity.transformation);
        isAccepted = IGESBase_Helper::ConvertLocation (1e-4, aMatrix, theResult, theLengthFactor);
    }
    if (theApplyScale && std::fabs (theLengthFactor - 1.) > 1e-4) {
        // SetScaleFactor leaves the translation alone, so the length factor is not applied to it a
        // second time. With factor 25.4 and a matrix of scale 1 the result has scale 25.4. This
        // branch returns true even without a usable matrix.
        theResult.SetScaleFactor (theLengthFactor * theResult.ScaleFactor());
        return true;
    }
    return isAccepted;
}

bool IGESBase_TransformHelper::HasRefusedMatrix (const IGESSchema_BaseEntity& theEntity)
{
    if (!theEntity.transformation) {
        return false;
    }
    gp_Trsf aTrsf;
    // The tolerance has to stay equal to the one in ConvertTrsf, or the two would disagree on
    // which matrices are refused.
    return !IGESBase_Helper::ConvertLocation (1e-4, IGESGGeom_Helper::ConvertTransformation (*theEntity.transformation), aTrsf, 1.);
}

void IGESBase_TransformHelper::Transform (const IGESSchema_BaseEntity&              theEntity,
                                          const opencascade::handle<Geom_Geometry>& theGeometry,
                                          double                                    theLengthFactor,
                                          bool                                      theApplyScale)
{
    gp_Trsf aTrsf;
    if (!theGeometry.IsNull() && ConvertTrsf (theEntity, theLengthFactor, aTrsf, theApplyScale)) {
        theGeometry->Transform (aTrsf);
    }
}

void IGESBase_TransformHelper::Transform (const IGESSchema_BaseEntity& theEntity, const opencascade::handle<Geom2d_Geometry>& theGeometry)
{
    gp_Trsf aTrsf;
    if (theGeometry.IsNull() || !ConvertTrsf (theEntity, 1., aTrsf, false)) {
        return;
    }
    gp_Trsf2d aTrsf2d;
    // HVectorialPart excludes the scale factor, so the scale is read on its own and put back in
    // below.
    const gp_Mat& aMatrix = aTrsf.HVectorialPart();
    const double  aScale = aTrsf.ScaleFactor();
    // The 2D part of the 3D motion: its upper left block and the first two
    // translation components.
    gp_Ax2d anAxis (gp_Pnt2d (0., 0.), gp_Dir2d (aMatrix.Value (1, 1), aMatrix.Value (2, 1)));
    if (aMatrix.Value (1, 1) * aMatrix.Value (1, 1) + aMatrix.Value (2, 1) * aMatrix.Value (2, 1) < 1e-24) {
        return;
    }
    aTrsf2d.SetRotation (gp_Pnt2d (0., 0.), std::atan2 (aMatrix.Value (2, 1), aMatrix.Value (1, 1)));
    // A clockwise arc or conic in the parameter plane is written with a
    // matrix that turns its plane over: the 2D block is then a reflection,
    // and taking only its rotation would mirror the curve.
    if (aMatrix.Value (1, 1) * aMatrix.Value (2, 2) - aMatrix.Value (1, 2) * aMatrix.Value (2, 1) < 0.) {
        gp_Trsf2d aMirror;
        aMirror.SetMirror (gp_Ax2d (gp_Pnt2d (0., 0.), gp_Dir2d (1., 0.)));
        // Multiply puts the mirror on the right, so it acts before the rotation. For the block (1,
        // 0; 0, -1) the angle is 0 and the determinant -1, and the point (2, 3) goes to (2, -3).
        aTrsf2d.Multiply (aMirror);
    }
    if (std::fabs (aScale - 1.) > 1e-12) {
        gp_Trsf2d aScaling;
        aScaling.SetScale (gp_Pnt2d (0., 0.), aScale);
        aTrsf2d.PreMultiply (aScaling);
    }
    gp_Trsf2d aMove;
    aMove.SetTranslation (gp_Vec2d (aTrsf.TranslationPart().X(), aTrsf.TranslationPart().Y()));
    // The move has to come last: applied before the scaling, its translation would be scaled as
    // well.
    aTrsf2d.PreMultiply (aMove);
    theGeometry->Transform (aTrsf2d);
}

void IGESBase_TransformHelper::Transform (const IGESSchema_BaseEntity& theEntity, opencascade::handle<Standard_Transient>& theShape,
                                          double theLengthFactor)
{
    const TopoDS_HShape* aHolder = dynamic_cast<const TopoDS_HShape*> (theShape.get());
    if (!aHolder) {
        return;
    }
    TopoDS_Shape aShape = aHolder->Shape();
    gp_Trsf      aTrsf;
    if (ConvertTrsf (theEntity, theLengthFactor, aTrsf, false)) {
        aTrsf.SetScaleFactor (1.);
        // Location replaces the location the shape had instead of adding to it. aShape is a copy
        // sharing the same topology, so the old holder keeps the shape at its former place.
        aShape.Location (TopLoc_Location (aTrsf));
    }
    theShape = new TopoDS_HShape (aShape);
}

void IGESBase_TransformHelper::Transform (const IGESSchema_BaseEntity&                           theEntity,
                                          const opencascade::handle<TColStd_HArray1OfTransient>& theCurves,
                                          double                                                 theLengthFactor)
{
    gp_Trsf aTrsf;
    if (theCurves.IsNull() || !ConvertTrsf (theEntity, theLengthFactor, aTrsf, false)) {
        return;
    }
    for (int i = theCurves->Lower(); i <= theCurves->Upper(); ++i) {
        if (const BaseGGeom_Curve* aCurve = dynamic_cast<const BaseGGeom_Curve*> (theCurves->Value (i).get())) {
            // Entries that are not a BaseGGeom_Curve, null ones included, stay as they are. The
            // array itself is changed, so whoever shares it sees the new curves.
            theCurves->SetValue (i, aCurve->Transformed (aTrsf));
        }
    }
}

} // namespace internal
} // namespace velto
