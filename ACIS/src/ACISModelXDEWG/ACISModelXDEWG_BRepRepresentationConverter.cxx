#include <ACISModelXDEWG_BRepRepresentationConverter.hxx>

#include <Algo_Shape.hxx>

#include <ACISBase_FileHeader.hxx>
#include <ACISBase_Model.hxx>
#include <ACISModelXDEG_BRepRepresentationProvider.hxx>
#include <ACISTopo_Body.hxx>
#include <ACISTopo_Face.hxx>
#include <ACIS_ReaderParameters.hxx>
#include <Base_GeneratorHelper.hxx>
#include <Base_GeneratorV2.hxx>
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

#include <BRepTools_ReShape.hxx>
#include <BRep_Tool.hxx>
#include <Standard_Failure.hxx>
#include <TopTools_MapOfShape.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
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
#include <exception>
#include <iomanip>
#include <limits>
#include <sstream>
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

//! Whether theFace is a polygon on a plane, its edges segments between
//! its vertices to the kernel's confusion distance: the file gives it as it
//! is, and every reader bounds it alike.
bool IsExactPolygon (const TopoDS_Face& theFace)
{
    if (BRep_Tool::Surface (theFace).IsNull() || BRep_Tool::Surface (theFace)->DynamicType() != STANDARD_TYPE (Geom_Plane)) {
        return false;
    }
    for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
        double             aFirst = 0., aLast = 0.;
        const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (anEdge, aFirst, aLast);
        if (aCurve.IsNull() || aCurve->DynamicType() != STANDARD_TYPE (Geom_Line) || BRep_Tool::Tolerance (anEdge) > THE_EXACT_EDGE) {
            return false;
        }
        for (TopExp_Explorer aVertex (anEdge, TopAbs_VERTEX); aVertex.More(); aVertex.Next()) {
            if (BRep_Tool::Tolerance (TopoDS::Vertex (aVertex.Current())) > THE_EXACT_EDGE) {
                return false;
            }
        }
    }
    return true;
}

//! The relative change of each face of theFaces as our SAT reader makes it
//! from theBody, the body written: theWritten gives the written face of each
//! (null where it is left out). Read as the file is, then healed, and each
//! face summed over the pieces healing split it into; a face the reading
//! loses changes by -100 %. NaN where no figure is had: a face left out, a
//! face without area, or a body that does not read back at all.
std::vector<double> ReadBackChanges (const opencascade::handle<ACISTopo_Body>&              theBody,
                                     const std::vector<TopoDS_Face>&                        theFaces,
                                     const std::vector<opencascade::handle<ACISTopo_Face>>& theWritten,
                                     const ACISWGTopo_GeneratorContext&                     theContext)
{
    const double        aNaN = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> aChanges (theFaces.size(), aNaN);
    if (theBody.IsNull() || theWritten.size() != theFaces.size()) {
        return aChanges;
    }
    // A polygon on a plane is written as it is: no reading to wait for, as
    // on the bodies of a mesh, whose faces are all such.
    std::vector<size_t> aMeasured;
    for (size_t k = 0; k < theFaces.size(); ++k) {
        if (theWritten[k].IsNull()) {
            continue;
        }
        if (IsExactPolygon (theFaces[k])) {
            aChanges[k] = 0.;
        } else {
            aMeasured.push_back (k);
        }
    }
    if (aMeasured.empty()) {
        return aChanges;
    }
    const ACIS_WriterParametersImpl& aWriting = theContext.mySharedContext->Impl();
    // The header the file gets: its version and unit steer the reading.
    opencascade::handle<ACISBase_FileHeader> aHeader = new ACISBase_FileHeader();
    aHeader->SetVersion (theContext.mySharedContext->Parameters().TargetACISVersion());
    aHeader->unitScale                     = aWriting.UnitCoef();
    const std::shared_ptr<ACISBase_Model> aModel = std::make_shared<ACISBase_Model> (aHeader);
    ACIS_ReaderParameters                 aReading;
    aReading.Impl()->myConcurrency       = aWriting.myConcurrency;
    aReading.Impl()->myLengthCoefficient = aWriting.UnitCoef();
    boost::shared_ptr<Base_GeneratorV2>    aGenerator;
    TopoDS_Shape                           aShape;
    opencascade::handle<BRepTools_ReShape> aHistory;
    bool                                   isRead = false;
    {
        // What the reading says is for a reader of the file, not the writer's
        // user: it is held and dropped.
        Base_LoggerOrder             anOrder (1, true);
        const Base_LoggerOrder::Slot aSlot (anOrder, 0);
        Base_ProgressStatus          aStatus;
        try {
            isRead = ACISModelXDEG_BRepRepresentationProvider::Read (aModel, theBody, TCollection_ExtendedString(), aReading,
                                                                      aWriting.UnitCoef(), aStatus, aGenerator, aShape, aHistory);
        } catch (const Standard_Failure&) {
            isRead = false;
        } catch (const std::exception&) {
            isRead = false;
        }
        anOrder.Drop();
    }
    if (!isRead || aShape.IsNull()) {
        return aChanges;
    }
    // Every piece read back, and the face it is of.
    std::vector<TopoDS_Face> anOwnFaces;
    std::vector<TopoDS_Face> aPieces;
    std::vector<size_t>      aPieceOf;
    for (size_t j = 0; j < aMeasured.size(); ++j) {
        const size_t k = aMeasured[j];
        anOwnFaces.push_back (theFaces[k]);
        const Base_GeneratorHelper::ResultShapes aResults =
            Base_GeneratorHelper::ResultingShapes (opencascade::handle<Standard_Transient> (theWritten[k]), *aGenerator, aHistory);
        for (const TopoDS_Shape& aResult : aResults) {
            for (TopExp_Explorer anExp (aResult, TopAbs_FACE); anExp.More(); anExp.Next()) {
                aPieces.push_back (TopoDS::Face (anExp.Current()));
                aPieceOf.push_back (j);
            }
        }
    }
    const std::vector<double> anOwn      = AlgoTolerance_EdgeEnds::Measure (anOwnFaces, &ACISWGTopo_ProjectedBoundary::Area);
    const std::vector<double> aPieceArea = AlgoTolerance_EdgeEnds::Measure (aPieces, &ACISWGTopo_ProjectedBoundary::Area);
    std::vector<double>       aRead (aMeasured.size(), 0.);
    for (size_t j = 0; j < aPieces.size(); ++j) {
        aRead[aPieceOf[j]] += aPieceArea[j];
    }
    for (size_t j = 0; j < aMeasured.size(); ++j) {
        if (std::abs (anOwn[j]) > Precision::SquareConfusion()) {
            aChanges[aMeasured[j]] = (aRead[j] - anOwn[j]) / anOwn[j];
        }
    }
    return aChanges;
}

//! A message for each face of theBodies whose area theResults, the bodies
//! written, change, or that SAT's readers may bound otherwise. The change is
//! measured: each body is read back as the file will be, and each face's
//! area compared with its own. A face that changes by more than 1e-6 is not
//! the face written: lost content, named at ERROR with its change and why
//! (its edges off an analytic surface, which SAT bounds by its edges alone;
//! its edges ending off their vertices, where readers end them; or another
//! boundary read back). A face whose edges lie off it but whose area stays
//! is named at WARNING. Without a read-back figure the change is the one its
//! cause predicts.
void ReportProjectedBoundaries (const ModelData_BodyList&                                            theBodies,
                                const std::vector<opencascade::handle<ACISTopo_Body>>&               theResults,
                                const std::vector<std::vector<opencascade::handle<ACISTopo_Face>>>& theWritten,
                                const TCollection_ExtendedString&                                    theName,
                                const ACISWGTopo_GeneratorContext&                                   theContext,
                                size_t                                                               theFirstBody)
{
    const std::string aPart = ModelG_WriterHelper::PartText (theName);
    for (size_t i = 0; i < theBodies.Size(); ++i) {
        const TopoDS_Shape&      aShape = theBodies.Element (i);
        std::vector<TopoDS_Face> aFaces;
        TopTools_MapOfShape      aTaken;
        for (TopExp_Explorer anExp (aShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
            // Measured as written: without the edges that bound nothing.
            if (aTaken.Add (anExp.Current())) {
                aFaces.push_back (ModelG_WriterHelper::WithoutEdgesBoundingNothing (TopoDS::Face (anExp.Current())));
            }
        }
        const std::vector<double> aRealChanges = ReadBackChanges (theResults[i], aFaces, theWritten[i], theContext);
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
        // The change with the edges ended at their vertices: for each face
        // that keeps its area otherwise, measured where no read-back
        // figure is had, only told where there is one.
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
            const bool         isReal  = !std::isnan (aRealChanges[k]);
            const bool         isOff   = std::isnan (aChanges[k]) || std::abs (aChanges[k]) > THE_AREA_CHANGE;
            const bool         isEnded = !isOff && std::abs (anEndChangeOf[k]) > THE_AREA_CHANGE;
            const double       aChange = isReal ? aRealChanges[k] : isOff ? aChanges[k] : anEndChangeOf[k];
            if (std::isnan (aChange) || std::abs (aChange) <= THE_AREA_CHANGE) {
                // Within their tolerance the edges bound the face as it is;
                // beyond it, other readers may bound it otherwise.
                if (std::isnan (aChanges[k])) {
                    VELTO_LOG_WARNING ("SAT writer: face " << anIndex << " of body " << (theFirstBody + i + 1) << " of " << aPart << ": its edges lie up to "
                                                           << std::setprecision (3) << ACISWGTopo_ProjectedBoundary::EdgeTolerance (aFace)
                                                           << " off its surface, which SAT bounds by the edges alone; it may read back with another area");
                } else if (anOffs[k] > 0.) {
                    VELTO_LOG_WARNING ("SAT writer: face " << anIndex << " of body " << (theFirstBody + i + 1) << " of " << aPart << ": its edges lie up to "
                                                           << std::setprecision (3) << anOffs[k]
                                                           << " off its surface, beyond their tolerance; it is written as it is and may read back with another boundary");
                }
                continue;
            }
            std::ostringstream aText;
            aText << "SAT writer: face " << anIndex << " of body " << (theFirstBody + i + 1) << " of " << aPart << ": " << std::setprecision (3);
            if (isOff) {
                aText << "its edges lie up to " << ACISWGTopo_ProjectedBoundary::EdgeTolerance (aFace)
                      << " off its surface, which SAT bounds by the edges alone";
            } else if (isEnded) {
                aText << "its edges end up to " << AlgoTolerance_EdgeEnds::Gap (aFace) << " off their vertices, where readers end them";
            } else {
                aText << "it reads back with another boundary";
            }
            aText << "; its area changes by " << aChange * 100. << " %";
            if (AlgoTolerance_EdgeEnds::IsWithinTolerance (aFace, aChange)) {
                // Its edges' tolerances account for the change: the face is
                // the model's to them, and nothing is lost.
                VELTO_LOG_WARNING (aText.str() << ", within its edges' tolerance");
            } else {
                VELTO_LOG_ERROR (aText.str());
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
                                                          opencascade::handle<Standard_Transient>&            theResult,
                                                          size_t                                              theFirstBody)
{
    const ModelData_BodyList& aBodies = theRepresentation.Get();
    if (aBodies.IsNull() || aBodies.Size() == 0) {
        return;
    }
    const size_t                                    aNbBodies = aBodies.Size();
    std::vector<opencascade::handle<ACISTopo_Body>> aResults (aNbBodies);
    std::vector<std::vector<ACISWGTopo_BodyConverter::LostFace>> aLost (aNbBodies);
    std::vector<std::string>                                     aFailures (aNbBodies);
    std::vector<std::vector<opencascade::handle<ACISTopo_Face>>> aWritten (aNbBodies);
    std::vector<size_t>                                          aParted (aNbBodies, 0);
    Base_ProgressScope                              aScope (theStatus, -1.f);
    aScope.SetRange (0.f, static_cast<float> (aNbBodies));
    const auto aConvert = [&] (size_t i) {
        Base_ProgressScope aBodyScope (aScope, 1.f);
        // Past an interruption no body is begun; a body that holds nothing
        // a writer can write is left out, as the export tells it.
        if (theStatus.WasCanceled() || !Algo_Shape::HasWritableContent (aBodies.Element (i))) {
            return;
        }
        ACISWGTopo_BodyConverter::Convert (aBodies.Element (i), theName, theRWInfo, theContext, theStatus, aResults[i], &aLost[i],
                                           &aFailures[i], &aWritten[i], &aParted[i]);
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
    // Stopped: what was not converted is no loss to tell.
    if (theStatus.WasCanceled()) {
        return;
    }
    // A face the written body does not hold is lost content: named, at
    // ERROR, after the conversion's own messages on it.
    const std::string aPart = ModelG_WriterHelper::PartText (theName);
    for (size_t i = 0; i < aNbBodies; ++i) {
        ModelG_WriterHelper::ReportLostBody ("SAT writer", theFirstBody + i + 1, aPart, aFailures[i], aLost[i], std::vector<int>());
    }
    // Written in the solid, the inner faces on its closed shell would be
    // lost: they go to sheets of the body, parted from the solid there.
    for (size_t i = 0; i < aNbBodies; ++i) {
        const size_t aCount = aFailures[i].empty() && !aResults[i].IsNull() ? aParted[i] : 0;
        if (aCount > 0) {
            VELTO_LOG_WARNING ("SAT writer: body " << (theFirstBody + i + 1) << " of " << aPart << ": " << aCount
                                                   << (aCount == 1 ? " edge is" : " edges are")
                                                   << " shared by more than two faces, which the writer's solids cannot hold; each is "
                                                      "written as separate edges, and the faces on it are no longer joined there");
            if (theRWInfo) {
                theRWInfo->myWarningCount.fetch_add (1);
            }
        }
    }
    ReportProjectedBoundaries (aBodies, aResults, aWritten, theName, *theContext, theFirstBody);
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
