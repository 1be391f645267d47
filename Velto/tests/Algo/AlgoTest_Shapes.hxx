#ifndef _AlgoTest_Shapes_HeaderFile
#define _AlgoTest_Shapes_HeaderFile

// Shapes and measures shared by the shape toolkit's tests: the shared test
// files, copies with stripped pcurves, the kernel's plain healing with the
// kit's settings, and what a healed shape is (validity, counts, measures).

#include <VeltoTest.hxx>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <BRepTools_ReShape.hxx>
#include <ShapeBuild_ReShape.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Geom_Plane.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <STEPControl_Reader.hxx>
#include <ShapeFix_Shape.hxx>
#include <ShapeFix_Solid.hxx>
#include <ShapeFix_Wire.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace AlgoTest {

//! A shared test file: "brep/..." through BRepTools, "step/..." through the
//! kernel's STEP reader. Null when the file is missing or unreadable.
inline TopoDS_Shape ReadShape (const std::string& theRelative)
{
    const std::string aPath = VeltoTest::DataPath (theRelative);
    TopoDS_Shape aShape;
    if (theRelative.compare (0, 5, "brep/") == 0) {
        BRep_Builder aBuilder;
        BRepTools::Read (aShape, aPath.c_str(), aBuilder);
        return aShape;
    }
    Message::DefaultMessenger()->RemovePrinters (STANDARD_TYPE (Message_PrinterOStream));
#if defined(__SANITIZE_ADDRESS__)
    // The kernel's translator sets up static settings once per process and
    // never frees them; they are not the kit's leaks.
    __lsan::ScopedDisabler aKernelStatics;
#endif
    STEPControl_Reader aReader;
    if (aReader.ReadFile (aPath.c_str()) != IFSelect_RetDone) {
        return aShape;
    }
    aReader.TransferRoots();
    return aReader.OneShape();
}

//! A deep copy (geometry included) without the pcurves of the non-planar
//! faces; degenerated edges keep theirs.
inline TopoDS_Shape Stripped (const TopoDS_Shape& theShape)
{
    const TopoDS_Shape aCopy = BRepBuilderAPI_Copy (theShape, Standard_True, Standard_False).Shape();
    BRep_Builder aBuilder;
    for (TopExp_Explorer aFaceExp (aCopy, TopAbs_FACE); aFaceExp.More(); aFaceExp.Next()) {
        const TopoDS_Face& aFace = TopoDS::Face (aFaceExp.Current());
        TopLoc_Location aLoc;
        const opencascade::handle<Geom_Surface>& aSurface = BRep_Tool::Surface (aFace, aLoc);
        if (aSurface.IsNull() || aSurface->IsKind (STANDARD_TYPE (Geom_Plane))) {
            continue;
        }
        for (TopExp_Explorer anEdgeExp (aFace, TopAbs_EDGE); anEdgeExp.More(); anEdgeExp.Next()) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anEdgeExp.Current());
            if (!BRep_Tool::Degenerated (anEdge)) {
                aBuilder.UpdateEdge (anEdge, opencascade::handle<Geom2d_Curve>(), aSurface, aLoc,
                                     BRep_Tool::Tolerance (anEdge));
            }
        }
    }
    return aCopy;
}

//! The kernel's plain healing with the precision, maximum tolerance and wire
//! modes that the kit's healing uses; theHistory (when given) receives the
//! record of its replacements.
inline TopoDS_Shape KernelFix (const TopoDS_Shape& theShape, double thePrecision,
                               opencascade::handle<BRepTools_ReShape>* theHistory = nullptr)
{
    opencascade::handle<ShapeFix_Shape> aTool = new ShapeFix_Shape (theShape);
    aTool->SetPrecision (thePrecision);
    aTool->SetMaxTolerance (1.);
    aTool->FixVertexPositionMode() = 0;
    aTool->FixSolidTool()->CreateOpenSolidMode() = Standard_False;
    const opencascade::handle<ShapeFix_Wire>& aWire = aTool->FixWireTool();
    aWire->ModifyGeometryMode() = Standard_True;
    aWire->ModifyTopologyMode() = Standard_False;
    aWire->ClosedWireMode() = Standard_True;
    aWire->PreferencePCurveMode() = Standard_True;
    aWire->FixGaps2dMode() = 0;
    aWire->SetMinTolerance (1e-6);
    aTool->Perform();
    if (theHistory) {
        *theHistory = aTool->Context();
    }
    return aTool->Shape();
}

//! What a shape is, as far as the tests compare healings.
struct Measures
{
    bool   IsValid = false;
    int    Counts[6] = { 0, 0, 0, 0, 0, 0 }; //!< solids, shells, faces, wires, edges, vertices
    double Volume = 0.;
    double Area = 0.;
    double ToleranceSum = 0.; //!< of every vertex, edge and face
    double ToleranceMax = 0.;
};

inline int Count (const TopoDS_Shape& theShape, TopAbs_ShapeEnum theType)
{
    TopTools_IndexedMapOfShape aMap;
    TopExp::MapShapes (theShape, theType, aMap);
    return aMap.Extent();
}

inline Measures Measure (const TopoDS_Shape& theShape)
{
    Measures aResult;
    aResult.IsValid = BRepCheck_Analyzer (theShape).IsValid() == Standard_True;
    const TopAbs_ShapeEnum aTypes[6] = { TopAbs_SOLID, TopAbs_SHELL, TopAbs_FACE, TopAbs_WIRE, TopAbs_EDGE, TopAbs_VERTEX };
    for (int i = 0; i < 6; ++i) {
        aResult.Counts[i] = Count (theShape, aTypes[i]);
    }
    for (const TopAbs_ShapeEnum aType : { TopAbs_VERTEX, TopAbs_EDGE, TopAbs_FACE }) {
        TopTools_IndexedMapOfShape aMap;
        TopExp::MapShapes (theShape, aType, aMap);
        for (int i = 1; i <= aMap.Extent(); ++i) {
            const double aTolerance = aType == TopAbs_VERTEX ? BRep_Tool::Tolerance (TopoDS::Vertex (aMap (i)))
                                    : aType == TopAbs_EDGE   ? BRep_Tool::Tolerance (TopoDS::Edge (aMap (i)))
                                                             : BRep_Tool::Tolerance (TopoDS::Face (aMap (i)));
            aResult.ToleranceSum += aTolerance;
            aResult.ToleranceMax = std::max (aResult.ToleranceMax, aTolerance);
        }
    }
    GProp_GProps aVolume, anArea;
    BRepGProp::VolumeProperties (theShape, aVolume);
    BRepGProp::SurfaceProperties (theShape, anArea);
    aResult.Volume = aVolume.Mass();
    aResult.Area = anArea.Mass();
    return aResult;
}

inline bool IsClose (double theLeft, double theRight, double theRelative)
{
    return std::abs (theLeft - theRight) <= theRelative * std::max ({ 1., std::abs (theLeft), std::abs (theRight) });
}

//! Equal validity and counts; volume, area and tolerances within 1e-6 relative.
inline ::testing::AssertionResult SameMeasures (const Measures& theLeft, const Measures& theRight)
{
    if (theLeft.IsValid != theRight.IsValid) {
        return ::testing::AssertionFailure() << "validity " << theLeft.IsValid << " against " << theRight.IsValid;
    }
    for (int i = 0; i < 6; ++i) {
        if (theLeft.Counts[i] != theRight.Counts[i]) {
            return ::testing::AssertionFailure() << "count " << i << ": " << theLeft.Counts[i] << " against " << theRight.Counts[i];
        }
    }
    if (!IsClose (theLeft.Volume, theRight.Volume, 1e-6) || !IsClose (theLeft.Area, theRight.Area, 1e-6)) {
        return ::testing::AssertionFailure() << "volume " << theLeft.Volume << " against " << theRight.Volume << ", area "
                                             << theLeft.Area << " against " << theRight.Area;
    }
    if (!IsClose (theLeft.ToleranceSum, theRight.ToleranceSum, 1e-6) || !IsClose (theLeft.ToleranceMax, theRight.ToleranceMax, 1e-6)) {
        return ::testing::AssertionFailure() << "tolerances (sum, largest) " << theLeft.ToleranceSum << ", " << theLeft.ToleranceMax
                                             << " against " << theRight.ToleranceSum << ", " << theRight.ToleranceMax;
    }
    return ::testing::AssertionSuccess();
}

} // namespace AlgoTest

#endif
