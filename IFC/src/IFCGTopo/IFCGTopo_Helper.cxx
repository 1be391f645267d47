#include <IFCGTopo_Helper.hxx>

#include <Algo_Edge.hxx>
#include <Base_Logger.hxx>

#include <BOPAlgo_PaveFiller.hxx>
#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRep_Builder.hxx>
#include <ShapeExtend_WireData.hxx>
#include <ShapeFix_Face.hxx>
#include <ShapeFix_Wire.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Pln.hxx>

#include <sstream>

namespace velto {
namespace internal {

namespace IFCGTopo_HelperLocal {

const double THE_CLOSING_DISTANCE = 1.0e-7;
const double THE_FUZZY_VALUE = 0.01;

//! Every sub-shape FORWARD or REVERSED, at every depth.
bool HasOnlyOrientedSubShapes (const TopoDS_Shape& theShape)
{
    for (TopoDS_Iterator anIt (theShape, false, true); anIt.More(); anIt.Next()) {
        const TopAbs_Orientation anOrientation = anIt.Value().Orientation();
        if (anOrientation != TopAbs_FORWARD && anOrientation != TopAbs_REVERSED) {
            return false;
        }
        if (!HasOnlyOrientedSubShapes (anIt.Value())) {
            return false;
        }
    }
    return true;
}

template <typename Operation>
bool RunBOP (const TopoDS_Shape& theA, const TopoDS_Shape& theB, TopoDS_Shape& theResult)
{
    BOPAlgo_PaveFiller aFiller;
    aFiller.SetFuzzyValue (THE_FUZZY_VALUE);
    TopTools_ListOfShape anArguments;
    anArguments.Append (theA);
    anArguments.Append (theB);
    aFiller.SetArguments (anArguments);
    aFiller.Perform();
    std::string aReason;
    if (aFiller.HasErrors()) {
        std::ostringstream aStream;
        aFiller.DumpErrors (aStream);
        aReason = aStream.str();
    } else {
        // The operation builds itself from the filler.
        Operation anOperation (theA, theB, aFiller);
        if (anOperation.IsDone()) {
            const TopoDS_Shape aShape = anOperation.Shape();
            if (BRepCheck_Analyzer (aShape, true).IsValid() && HasOnlyOrientedSubShapes (aShape)) {
                theResult = aShape;
                return true;
            }
            aReason = "Resulting shape is not valid";
        } else {
            std::ostringstream aStream;
            anOperation.DumpErrors (aStream);
            aReason = aStream.str();
        }
    }
    VELTO_LOG_ERROR ("IFC: BOP failed: " + aReason);
    return false;
}

} // namespace IFCGTopo_HelperLocal

TopoDS_Wire IFCGTopo_Helper::MakeWireFromCompositeCurve (const IFCGGeom_Profile::Contour& theCurves)
{
    if (theCurves.empty()) {
        return TopoDS_Wire();
    }
    BRep_Builder aBuilder;
    TopoDS_Wire  aWire;
    aBuilder.MakeWire (aWire);
    const gp_Pnt aFirst = theCurves.front()->Value (theCurves.front()->FirstParameter());
    const gp_Pnt aLast = theCurves.back()->Value (theCurves.back()->LastParameter());
    const bool   isClosed = aFirst.Distance (aLast) <= IFCGTopo_HelperLocal::THE_CLOSING_DISTANCE;
    const TopoDS_Vertex aFirstVertex = BRepBuilderAPI_MakeVertex (aFirst);
    TopoDS_Vertex aStart = aFirstVertex;
    for (size_t i = 0; i < theCurves.size(); ++i) {
        const opencascade::handle<Geom_Curve>& aCurve = theCurves[i];
        const bool   isLastCurve = i + 1 == theCurves.size();
        const gp_Pnt anEndPoint = aCurve->Value (aCurve->LastParameter());
        TopoDS_Vertex anEnd;
        if (!isLastCurve || !isClosed) {
            anEnd = BRepBuilderAPI_MakeVertex (anEndPoint);
            if (!isLastCurve) {
                const opencascade::handle<Geom_Curve>& aNext = theCurves[i + 1];
                aBuilder.UpdateVertex (anEnd, anEndPoint.Distance (aNext->Value (aNext->FirstParameter())));
            }
        } else {
            anEnd = aFirstVertex;
            aBuilder.UpdateVertex (anEnd, aFirst.Distance (anEndPoint));
        }
        const TopoDS_Edge anEdge = Algo_Edge::MakeEdge (aCurve, aStart, anEnd);
        if (anEdge.IsNull()) {
            return TopoDS_Wire();
        }
        aBuilder.Add (aWire, anEdge);
        aStart = anEnd;
    }
    if (isClosed) {
        aWire.Closed (true);
    }
    return aWire;
}

TopoDS_Face IFCGTopo_Helper::MakeSweepFaceFromProfile (const IFCGGeom_Profile& theProfile)
{
    const TopoDS_Wire anOuter = MakeWireFromCompositeCurve (theProfile.OuterContour());
    if (anOuter.IsNull()) {
        return TopoDS_Face();
    }
    BRepBuilderAPI_MakeFace aMaker (gp_Pln(), anOuter, true);
    if (!aMaker.IsDone()) {
        return TopoDS_Face();
    }
    TopoDS_Face  aFace = aMaker.Face();
    BRep_Builder aBuilder;
    for (const IFCGGeom_Profile::Contour& aContour : theProfile.InnerContours()) {
        const TopoDS_Wire anInner = MakeWireFromCompositeCurve (aContour);
        if (anInner.IsNull()) {
            return TopoDS_Face();
        }
        aBuilder.Add (aFace, anInner);
    }
    ShapeFix_Face aFixer (aFace);
    aFixer.FixOrientation();
    return aFixer.Face();
}

TopoDS_Wire IFCGTopo_Helper::ConnectWire (const TopoDS_Wire& theWire, bool theClosed)
{
    opencascade::handle<ShapeFix_Wire> aFixer = new ShapeFix_Wire();
    aFixer->ClosedWireMode() = theClosed;
    aFixer->Load (theWire);
    aFixer->FixReorder();
    aFixer->FixConnected (-1.0);
    return aFixer->WireData()->Wire();
}

bool IFCGTopo_Helper::BooleanCut (const TopoDS_Shape& theA, const TopoDS_Shape& theB, TopoDS_Shape& theResult)
{
    return IFCGTopo_HelperLocal::RunBOP<BRepAlgoAPI_Cut> (theA, theB, theResult);
}

bool IFCGTopo_Helper::BooleanCut (const TopoDS_Shape& theA, const TopTools_ListOfShape& theTools, TopoDS_Shape& theResult)
{
    TopTools_ListOfShape anArguments;
    anArguments.Append (theA);
    BRepAlgoAPI_Cut aCut;
    aCut.SetArguments (anArguments);
    aCut.SetTools (theTools);
    aCut.SetFuzzyValue (IFCGTopo_HelperLocal::THE_FUZZY_VALUE);
    aCut.Build();
    if (!aCut.IsDone() || aCut.HasErrors()) {
        return false;
    }
    const TopoDS_Shape aShape = aCut.Shape();
    if (!BRepCheck_Analyzer (aShape, true).IsValid() || !IFCGTopo_HelperLocal::HasOnlyOrientedSubShapes (aShape)) {
        return false;
    }
    theResult = aShape;
    return true;
}

bool IFCGTopo_Helper::BooleanFuse (const TopoDS_Shape& theA, const TopoDS_Shape& theB, TopoDS_Shape& theResult)
{
    return IFCGTopo_HelperLocal::RunBOP<BRepAlgoAPI_Fuse> (theA, theB, theResult);
}

bool IFCGTopo_Helper::BooleanCommon (const TopoDS_Shape& theA, const TopoDS_Shape& theB, TopoDS_Shape& theResult)
{
    return IFCGTopo_HelperLocal::RunBOP<BRepAlgoAPI_Common> (theA, theB, theResult);
}

} // namespace internal
} // namespace velto
