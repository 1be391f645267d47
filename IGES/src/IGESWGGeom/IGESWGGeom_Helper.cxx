#include <IGESWGGeom_Helper.hxx>

#include <Base_CountBinder.hxx>
#include <Base_GeneratorV2.hxx>
#include <IGESBase_HandledObjectWrapper.hxx>
#include <IGESWGGeom_CurveContext.hxx>
#include <IGESWGTopo_GeneratorContext.hxx>

#include <IGESSchema_Direction.hxx>
#include <IGESSchema_Point.hxx>
#include <IGESSchema_TransformationMatrix.hxx>

#include <Geom_Curve.hxx>
#include <Geom_ElementarySurface.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

namespace velto {
namespace internal {

std::array<double, 3> IGESWGGeom_Helper::ConvertGpPntToArrayPoint (const gp_Pnt& thePoint, double theCoef)
{
    return { thePoint.X() / theCoef, thePoint.Y() / theCoef, thePoint.Z() / theCoef };
}

std::array<double, 3> IGESWGGeom_Helper::ConvertGpDirToArrayDir (const gp_Dir& theDir)
{
    return { theDir.X(), theDir.Y(), theDir.Z() };
}

void IGESWGGeom_Helper::SetTrsfMatrixValues (const gp_Trsf& theTrsf, IGESSchema_TransformationMatrix& theMatrix, double theCoef)
{
    // Value() holds the scale factor in the rotation part.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            theMatrix.matrix[i][j] = theTrsf.Value (i + 1, j + 1);
        }
        theMatrix.matrix[i][3] = theTrsf.Value (i + 1, 4) / theCoef;
    }
}

boost::intrusive_ptr<IGESSchema_Point> IGESWGGeom_Helper::ConvertGpPntToIGESPoint (const gp_Pnt& thePoint, double theCoef)
{
    boost::intrusive_ptr<IGESSchema_Point> aPoint (new IGESSchema_Point());
    aPoint->point = ConvertGpPntToArrayPoint (thePoint, theCoef);
    return aPoint;
}

boost::intrusive_ptr<IGESSchema_Direction> IGESWGGeom_Helper::ConvertGpDirToIGESDirection (const gp_Dir& theDir)
{
    boost::intrusive_ptr<IGESSchema_Direction> aDirection (new IGESSchema_Direction());
    aDirection->direction = ConvertGpDirToArrayDir (theDir);
    return aDirection;
}

opencascade::handle<Geom_SurfaceOfRevolution> IGESWGGeom_Helper::ConvertToSurfaceOfRevolution (
    const opencascade::handle<Geom_ElementarySurface>& theSurface)
{
    const opencascade::handle<Geom_Curve> aGeneratrix = theSurface->UIso (0.0);
    // A left-handed surface turns the other way round its axis: about the
    // reversed axis the revolution keeps its parameters and its normal.
    // About the axis itself it was the mirror image, and an offset of it
    // (a face of a left-handed spindle torus) lay on the other side too.
    gp_Dir anAxis = theSurface->Position().Direction();
    if (!theSurface->Position().Direct()) {
        anAxis.Reverse();
    }
    return new Geom_SurfaceOfRevolution (aGeneratrix, gp_Ax1 (theSurface->Location(), anAxis));
}

IGESSchema_EntityPtr IGESWGGeom_Helper::PasteCurve (Base_GeneratorV2&                      theGenerator,
                                                    const opencascade::handle<Geom_Curve>& theCurve,
                                                    double                                 theFirst,
                                                    double                                 theLast,
                                                    bool                                   theIsParametric,
                                                    bool*                                  theIsShared)
{
    if (theIsShared) {
        *theIsShared = false;
    }
    if (theCurve.IsNull()) {
        return IGESSchema_EntityPtr();
    }
    IGESWGGeom_CurveContext                 aContext (&theGenerator, theFirst, theLast, theIsParametric);
    opencascade::handle<Standard_Transient> aResult;
    boost::intrusive_ptr<Base_Binder>       aBinder;
    theGenerator.Impl().Paste (Base_GeneratorSource::Of (theCurve), aResult, aBinder, aContext, true);
    if (theIsShared) {
        const Base_CountBinder* aCounter = dynamic_cast<const Base_CountBinder*> (aBinder.get());
        *theIsShared = aCounter && aCounter->ShareCount() != 0;
    }
    return IGESBase_WrappedObject<IGESSchema_BaseEntity> (aResult);
}

IGESSchema_EntityPtr IGESWGGeom_Helper::PasteOwnCurve (Base_GeneratorV2&                      theGenerator,
                                                       const opencascade::handle<Geom_Curve>& theCurve,
                                                       double                                 theFirst,
                                                       double                                 theLast,
                                                       bool                                   theIsParametric,
                                                       bool*                                  theIsCopied)
{
    bool isShared = false;
    IGESSchema_EntityPtr anEntity = PasteCurve (theGenerator, theCurve, theFirst, theLast, theIsParametric, &isShared);
    if (theIsCopied) {
        *theIsCopied = isShared;
    }
    if (isShared) {
        // The memo keeps one entity per kernel curve, written over the range
        // of its first consumer.
        const opencascade::handle<Geom_Curve> aCopy = opencascade::handle<Geom_Curve>::DownCast (theCurve->Copy());
        anEntity = PasteCurve (theGenerator, aCopy, theFirst, theLast, theIsParametric);
    }
    return anEntity;
}

int IGESWGGeom_Helper::WriteMode (const Base_GeneratorV2& theGenerator)
{
    const IGESWGTopo_GeneratorContext* aContext = dynamic_cast<const IGESWGTopo_GeneratorContext*> (theGenerator.Context().get());
    return aContext ? aContext->WriteMode : 1;
}

} // namespace internal
} // namespace velto
