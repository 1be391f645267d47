#include <ACISModelXDEWG_BRepRepresentationConverter.hxx>

#include <ACISTopo_Body.hxx>
#include <AlgoTolerance_EdgeEnds.hxx>
#include <Base_LoggerOrder.hxx>
#include <ACISWGTopo_BodyConverter.hxx>
#include <ACISWGTopo_GeneratorContext.hxx>
#include <ACISWGTopo_ProjectedBoundary.hxx>
#include <ACISWGTopo_SharedGeneratorContext.hxx>
#include <Base_ProgressScope.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <Base_Logger.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelG_WriterHelper.hxx>

#include <BRep_Tool.hxx>
#include <Geom_Curve.hxx>
#include <Precision.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <TColStd_HArray1OfTransient.hxx>
#include <TCollection_AsciiString.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/partitioner.h>
#include <tbb/task_group.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <string>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! Relative area change beyond which a face is reported as not kept.
constexpr double THE_AREA_CHANGE = 1e-6;
//! Edges within this of their faces lie on them to the kernel's confusion
//! distance: nothing to check.
constexpr double THE_EXACT_EDGE = 1.5e-7;

//! Deviation of written pcurves from their edge's curve beyond which SAT's
//! readers fit pcurves of their own to the curve.
constexpr double THE_KEPT_DEVIATION = 1e-3;

//! The deviation of theEdge's pcurves from its curve: SAT carries no edge
//! tolerances, and its readers keep the written boundary within it.
double WrittenDeviation (const TopoDS_Edge& theEdge)
{
    double aDeviation = 0.;
    ShapeAnalysis_Edge().CheckSameParameter (theEdge, aDeviation);
    return aDeviation;
}

//! Whether SAT's readers end theEdge at its vertices: where a vertex lies
//! farther off the curve's end than the written pcurves deviate from the
//! curve; within that, the written range and pcurves reach the vertex.
bool IsEndedAtVertices (const TopoDS_Edge& theEdge)
{
    TopoDS_Vertex aVertices[2];
    TopExp::Vertices (theEdge, aVertices[0], aVertices[1]);
    double                                aRange[2] = { 0., 0. };
    const opencascade::handle<Geom_Curve> aCurve    = BRep_Tool::Curve (theEdge, aRange[0], aRange[1]);
    if (aCurve.IsNull() || aVertices[0].IsNull() || aVertices[1].IsNull()) {
        return false;
    }
    double aGap = 0.;
    for (int i = 0; i < 2; ++i) {
        aGap = std::max (aGap, BRep_Tool::Pnt (aVertices[i]).Distance (aCurve->Value (aRange[i])));
    }
    return aGap > std::max (WrittenDeviation (theEdge), Precision::Confusion()) + Precision::Confusion();
}

//! Whether SAT's readers bound a face by theEdge's curve rather than by its
//! written pcurves.
bool IsBoundedByCurve (const TopoDS_Edge& theEdge)
{
    return WrittenDeviation (theEdge) > THE_KEPT_DEVIATION;
}

//! A message for each face of theBodies that SAT's readers bound otherwise:
//! one on an analytic surface whose edges lie off it far enough to change
//! its area (SAT bounds such a face by its edges alone), one whose edges end
//! off their vertices. A face whose area changes by more than 1e-6 so is not
//! the face written: lost content, named at ERROR with its change; a face
//! whose edges lie off it but whose area stays is named at WARNING.
void ReportProjectedBoundaries (const ModelData_BodyList& theBodies, const TCollection_ExtendedString& theName)
{
    const std::string aPart = ModelG_WriterHelper::PartText (theName);
    for (size_t i = 0; i < theBodies.Size(); ++i) {
        const TopoDS_Shape&      aShape = theBodies.Element (i);
        std::vector<TopoDS_Face> aFaces;
        for (TopExp_Explorer anExp (aShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
            aFaces.push_back (TopoDS::Face (anExp.Current()));
        }
        // Measured in parallel: the change of each face with its edges
        // projected where they lie off its surface, then, for the faces that
        // keep their area so, the change with their edges ended at their
        // vertices (readers end an edge where its vertices project onto its
        // curve, also when SAT gives its parameters).
        const std::vector<double> aChanges = AlgoTolerance_EdgeEnds::Measure (aFaces, [] (const TopoDS_Face& theFace) {
            return ACISWGTopo_ProjectedBoundary::EdgeTolerance (theFace) <= THE_EXACT_EDGE ? 0.
                                                                                         : ACISWGTopo_ProjectedBoundary::AreaChange (theFace);
        });
        const std::vector<double> anOffs = AlgoTolerance_EdgeEnds::Measure (aFaces, [] (const TopoDS_Face& theFace) {
            return AlgoTolerance_EdgeEnds::OffSurface (theFace, &IsBoundedByCurve);
        });
        std::vector<TopoDS_Face>  aKept;
        std::vector<size_t>      aKeptIndex;
        for (size_t k = 0; k < aFaces.size(); ++k) {
            if (!std::isnan (aChanges[k]) && std::abs (aChanges[k]) <= THE_AREA_CHANGE) {
                aKept.push_back (aFaces[k]);
                aKeptIndex.push_back (k);
            }
        }
        const std::vector<double> anEndChanges = AlgoTolerance_EdgeEnds::Measure (aKept, [] (const TopoDS_Face& theFace) {
            return AlgoTolerance_EdgeEnds::AreaChange (theFace, &IsEndedAtVertices);
        });
        std::vector<double>       anEndChangeOf (aFaces.size(), 0.);
        for (size_t j = 0; j < aKept.size(); ++j) {
            anEndChangeOf[aKeptIndex[j]] = anEndChanges[j];
        }
        for (size_t k = 0; k < aFaces.size(); ++k) {
            const size_t       anIndex = k + 1;
            const TopoDS_Face& aFace   = aFaces[k];
            // Within their tolerance the edges bound the face as it is;
            // beyond it, SAT's readers bound it by edges off its surface.
            if (std::isnan (aChanges[k])) {
                VELTO_LOG_WARNING ("SAT writer: face " << anIndex << " of body " << (i + 1) << " of " << aPart << ": its edges lie up to "
                                                       << std::setprecision (3) << ACISWGTopo_ProjectedBoundary::EdgeTolerance (aFace)
                                                       << " off its surface, which SAT bounds by the edges alone; it may read back with another area");
            } else if (anOffs[k] > 0. && std::abs (aChanges[k]) <= THE_AREA_CHANGE) {
                VELTO_LOG_WARNING ("SAT writer: face " << anIndex << " of body " << (i + 1) << " of " << aPart << ": its edges lie up to "
                                                       << std::setprecision (3) << anOffs[k]
                                                       << " off its surface, beyond their tolerance; it is written as it is and may read back with another boundary");
            } else if (std::abs (aChanges[k]) <= THE_AREA_CHANGE) {
                const double anEndChange = anEndChangeOf[k];
                if (std::abs (anEndChange) > THE_AREA_CHANGE) {
                    VELTO_LOG_ERROR ("SAT writer: face " << anIndex << " of body " << (i + 1) << " of " << aPart << ": its edges end up to "
                                                           << std::setprecision (3) << AlgoTolerance_EdgeEnds::Gap (aFace)
                                                           << " off their vertices, where readers end them; its area changes by "
                                                           << anEndChange * 100. << " %");
                }
            } else {
                const double aChange    = aChanges[k];
                const double aTolerance = ACISWGTopo_ProjectedBoundary::EdgeTolerance (aFace);
                VELTO_LOG_ERROR ("SAT writer: face " << anIndex << " of body " << (i + 1) << " of " << aPart
                                                     << ": its edges lie up to " << std::setprecision (3) << aTolerance
                                                       << " off its surface, which SAT bounds by the edges alone; its area changes by "
                                                       << aChange * 100. << " %");
            }
        }
    }
}

} // namespace

void ACISModelXDEWG_BRepRepresentationConverter::Convert (const ModelData_BRepRepresentation&                 theRepresentation,
                                                          const TCollection_ExtendedString&                   theName,
                                                          const std::shared_ptr<Base_RWInfo>&                 theRWInfo,
                                                          const std::shared_ptr<ACISWGTopo_GeneratorContext>& theContext,
                                                          Base_ProgressStatus&                                theStatus,
                                                          opencascade::handle<Standard_Transient>&            theResult)
{
    const ModelData_BodyList& aBodies = theRepresentation.Get();
    if (aBodies.IsNull() || aBodies.Size() == 0) {
        return;
    }
    const size_t                                    aNbBodies = aBodies.Size();
    std::vector<opencascade::handle<ACISTopo_Body>> aResults (aNbBodies);
    std::vector<std::vector<ACISWGTopo_BodyConverter::LostFace>> aLost (aNbBodies);
    std::vector<std::string>                                     aFailures (aNbBodies);
    Base_ProgressScope                              aScope (theStatus, -1.f);
    aScope.SetRange (0.f, static_cast<float> (aNbBodies));
    const auto aConvert = [&] (size_t i) {
        Base_ProgressScope aBodyScope (aScope, 1.f);
        ACISWGTopo_BodyConverter::Convert (aBodies.Element (i), theName, theRWInfo, theContext, theStatus, aResults[i], &aLost[i],
                                           &aFailures[i]);
    };
    if (aNbBodies > 1 && theContext->mySharedContext->Impl().myConcurrency) {
        // The bodies report in their order, as they do on one thread.
        Base_LoggerOrder        anOrder (aNbBodies);
        tbb::task_group_context aContext;
        tbb::parallel_for (
            tbb::blocked_range<size_t> (0, aNbBodies, 1),
            [&] (const tbb::blocked_range<size_t>& theRange) {
                for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                    const Base_LoggerOrder::Slot aSlot (anOrder, i);
                    aConvert (i);
                }
            },
            tbb::simple_partitioner(), aContext);
    } else {
        for (size_t i = 0; i < aNbBodies; ++i) {
            aConvert (i);
        }
    }
    // A face the written body does not hold is lost content: named, at
    // ERROR, after the conversion's own messages on it.
    const std::string aPart = ModelG_WriterHelper::PartText (theName);
    for (size_t i = 0; i < aNbBodies; ++i) {
        ModelG_WriterHelper::ReportLostBody ("SAT writer", i + 1, aPart, aFailures[i], aLost[i], std::vector<int>());
    }
    ReportProjectedBoundaries (aBodies, theName);
    if (aNbBodies == 1) {
        theResult = aResults.front();
        return;
    }
    opencascade::handle<TColStd_HArray1OfTransient> aList = new TColStd_HArray1OfTransient (1, static_cast<int> (aNbBodies));
    for (size_t i = 0; i < aNbBodies; ++i) {
        aList->SetValue (static_cast<int> (i) + 1, aResults[i]);
    }
    theResult = aList;
}

} // namespace internal
} // namespace velto
