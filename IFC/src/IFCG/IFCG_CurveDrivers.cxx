// Curve drivers: IFC curves into kernel curves. Three-dimensional curves
// are built in model lengths; two-dimensional ones stay in file lengths,
// their consumers scale them.

#include <IFCG_Driver.hxx>

#include <IFCGGeom_Helper.hxx>

#include <Base_GeneratorV2.hxx>
#include <IFCSchema_IfcCartesianPoint.hxx>
#include <IFCSchema_IfcPolyline.hxx>

#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <TColGeom2d_HArray1OfCurve.hxx>
#include <TColGeom_HArray1OfCurve.hxx>

#include <vector>

namespace velto {
namespace internal {

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcPolyline>::Paste (const boost::intrusive_ptr<IFCSchema_IfcPolyline>& theEntity,
                                                opencascade::handle<Standard_Transient>&         theResult,
                                                Base_GDriverContext&                             theContext)
{
    Base_GeneratorV2& aGenerator = *theContext.Generator();
    const IFCSchema_List<boost::intrusive_ptr<IFCSchema_IfcCartesianPoint>>& aPoints = theEntity->Points;
    if (aPoints.size() < 2) {
        aGenerator.AddFail (theEntity, "Less than 2 points in polyline");
        return;
    }
    for (size_t i = 0; i < aPoints.size(); ++i) {
        if (!aPoints[i] || !IFCGGeom_Helper::IsFinite (*aPoints[i])) {
            aGenerator.AddFail (theEntity, "Polyline has a missing or non-finite point");
            return;
        }
    }
    const IFCGGeom_Reporter aReporter (&aGenerator, theEntity.get());
    if (IFCGGeom_Helper::Is2D (*aPoints[0])) {
        std::vector<opencascade::handle<Geom2d_Curve>> aSegments;
        gp_Pnt2d aPrevious = IFCGGeom_Helper::Convert2DPoint (*aPoints[0], aReporter);
        for (size_t i = 1; i < aPoints.size(); ++i) {
            const gp_Pnt2d aNext = IFCGGeom_Helper::Convert2DPoint (*aPoints[i], aReporter);
            const double aLength = aPrevious.Distance (aNext);
            if (aLength > Precision::PConfusion()) {
                const opencascade::handle<Geom2d_Line> aLine =
                    new Geom2d_Line (aPrevious, gp_Dir2d (gp_Vec2d (aPrevious, aNext)));
                aSegments.push_back (new Geom2d_TrimmedCurve (aLine, 0., aLength, true, true));
            }
            aPrevious = aNext;
        }
        opencascade::handle<TColGeom2d_HArray1OfCurve> anArray =
            // The kernel's arrays have no empty bounds; the default one is empty.
        aSegments.empty() ? new TColGeom2d_HArray1OfCurve() : new TColGeom2d_HArray1OfCurve (1, static_cast<Standard_Integer> (aSegments.size()));
        for (size_t i = 0; i < aSegments.size(); ++i) {
            anArray->SetValue (static_cast<Standard_Integer> (i + 1), aSegments[i]);
        }
        theResult = anArray;
        return;
    }
    const double aCoef = aGenerator.UnitCoef();
    std::vector<opencascade::handle<Geom_Curve>> aSegments;
    gp_Pnt aPrevious = IFCGGeom_Helper::Convert3DPoint (*aPoints[0], aCoef, aReporter);
    for (size_t i = 1; i < aPoints.size(); ++i) {
        const gp_Pnt aNext = IFCGGeom_Helper::Convert3DPoint (*aPoints[i], aCoef, aReporter);
        const double aLength = aPrevious.Distance (aNext);
        if (aLength > Precision::Confusion()) {
            const opencascade::handle<Geom_Line> aLine = new Geom_Line (aPrevious, gp_Dir (gp_Vec (aPrevious, aNext)));
            aSegments.push_back (new Geom_TrimmedCurve (aLine, 0., aLength, true, true));
        }
        aPrevious = aNext;
    }
    opencascade::handle<TColGeom_HArray1OfCurve> anArray =
        // The kernel's arrays have no empty bounds; the default one is empty.
        aSegments.empty() ? new TColGeom_HArray1OfCurve() : new TColGeom_HArray1OfCurve (1, static_cast<Standard_Integer> (aSegments.size()));
    for (size_t i = 0; i < aSegments.size(); ++i) {
        anArray->SetValue (static_cast<Standard_Integer> (i + 1), aSegments[i]);
    }
    theResult = anArray;
}

} // namespace internal
} // namespace velto
