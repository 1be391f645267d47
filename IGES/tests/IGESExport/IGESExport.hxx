#ifndef _IGESExport_HeaderFile
#define _IGESExport_HeaderFile

// Shapes and models for the IGES writer's tests, and the kernel's reading
// of what it writes.

#include <Velto/tests/common/VeltoShapeMeasures.hxx>
#include <Velto/tests/common/VeltoTest.hxx>

#include <Base_UTF16String.hxx>
#include <IGES_Writer.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <Geom_BSplineCurve.hxx>
#include <GeomAPI_PointsToBSpline.hxx>
#include <GeomAPI_PointsToBSplineSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <IGESControl_Reader.hxx>
#include <Interface_Check.hxx>
#include <Interface_CheckIterator.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <XSControl_WorkSession.hxx>
#include <gp_Ax2.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace IGESExport {

inline velto::ModelData_Part Part (const TopoDS_Shape& theShape, const char* theName)
{
    return velto::ModelData_Part (velto::ModelData_BRepRepresentation (theShape), velto::Base_UTF16String (theName));
}

inline velto::ModelData_Model SinglePart (const TopoDS_Shape& theShape, const char* theName)
{
    velto::ModelData_Model aModel;
    aModel.AddRoot (Part (theShape, theName));
    return aModel;
}

inline bool Write (velto::IGES_Writer& theWriter, const velto::ModelData_Model& theModel, const std::string& thePath)
{
    return theWriter.Transfer (theModel) && theWriter.WriteFile (velto::Base_UTF16String (thePath.c_str()));
}

//! The kernel's shape of the file; its check failures into theFailures.
inline TopoDS_Shape ReadWithKernel (const std::string& thePath, std::string* theFailures = nullptr)
{
    Message::DefaultMessenger()->RemovePrinters (STANDARD_TYPE (Message_PrinterOStream));
    IGESControl_Reader aReader;
    if (aReader.ReadFile (thePath.c_str()) != IFSelect_RetDone) {
        if (theFailures) {
            *theFailures = "not read";
        }
        return TopoDS_Shape();
    }
    if (theFailures) {
        const Interface_CheckIterator aChecks = aReader.WS()->ModelCheckList();
        for (aChecks.Start(); aChecks.More(); aChecks.Next()) {
            for (int i = 1; i <= aChecks.Value()->NbFails(); ++i) {
                *theFailures += "#" + std::to_string (aChecks.Number()) + ": " + aChecks.Value()->CFail (i) + "\n";
            }
        }
    }
    aReader.TransferRoots();
    return aReader.OneShape();
}

inline bool IsValid (const TopoDS_Shape& theShape)
{
    return !theShape.IsNull() && BRepCheck_Analyzer (theShape).IsValid();
}

inline TopoDS_Shape FilletedBox()
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (20., 20., 20.).Shape();
    BRepFilletAPI_MakeFillet aFillet (aBox);
    TopExp_Explorer anEdges (aBox, TopAbs_EDGE);
    aFillet.Add (3., TopoDS::Edge (anEdges.Current()));
    return aFillet.Shape();
}

inline TopoDS_Shape BoxWithCavity()
{
    const TopoDS_Shape aBox    = BRepPrimAPI_MakeBox (gp_Pnt (-10., -10., -10.), 20., 20., 20.).Shape();
    const TopoDS_Shape aSphere = BRepPrimAPI_MakeSphere (5.).Shape();
    return BRepAlgoAPI_Cut (aBox, aSphere).Shape();
}

inline opencascade::handle<Geom_BSplineCurve> Profile()
{
    TColgp_Array1OfPnt aPoints (1, 5);
    aPoints (1) = gp_Pnt (5., 0., 0.);
    aPoints (2) = gp_Pnt (7., 0., 3.);
    aPoints (3) = gp_Pnt (6., 0., 6.);
    aPoints (4) = gp_Pnt (8., 0., 9.);
    aPoints (5) = gp_Pnt (5., 0., 12.);
    return GeomAPI_PointsToBSpline (aPoints).Curve();
}

//! A closed profile: the B-spline, and lines back along the axis side.
inline TopoDS_Wire ClosedProfile()
{
    const opencascade::handle<Geom_BSplineCurve> aCurve = Profile();
    const gp_Pnt aStart = aCurve->StartPoint(), anEnd = aCurve->EndPoint();
    const gp_Pnt aTop (1., 0., anEnd.Z()), aBottom (1., 0., aStart.Z());
    BRepBuilderAPI_MakeWire aWire;
    aWire.Add (BRepBuilderAPI_MakeEdge (aCurve));
    aWire.Add (BRepBuilderAPI_MakeEdge (anEnd, aTop));
    aWire.Add (BRepBuilderAPI_MakeEdge (aTop, aBottom));
    aWire.Add (BRepBuilderAPI_MakeEdge (aBottom, aStart));
    return aWire.Wire();
}

inline TopoDS_Shape RevolvedBSpline()
{
    const TopoDS_Face aFace = BRepBuilderAPI_MakeFace (ClosedProfile(), true);
    return BRepPrimAPI_MakeRevol (aFace, gp_Ax1 (gp_Pnt (0., 0., 0.), gp_Dir (0., 0., 1.))).Shape();
}

inline TopoDS_Shape ExtrudedBSpline()
{
    const TopoDS_Face aFace = BRepBuilderAPI_MakeFace (ClosedProfile(), true);
    return BRepPrimAPI_MakePrism (aFace, gp_Vec (0., 15., 0.)).Shape();
}

inline TopoDS_Shape Mirrored (const TopoDS_Shape& theShape)
{
    gp_Trsf aMirror;
    aMirror.SetMirror (gp_Ax2 (gp_Pnt (1., 2., 3.), gp_Dir (1., 0., 0.)));
    return BRepBuilderAPI_Transform (theShape, aMirror, true).Shape();
}

//! A face on a surface at distance 1.5 from a wavy B-spline surface.
inline TopoDS_Shape OffsetSheet()
{
    TColgp_Array2OfPnt aPoints (1, 4, 1, 4);
    for (int i = 1; i <= 4; ++i) {
        for (int j = 1; j <= 4; ++j) {
            aPoints (i, j) = gp_Pnt (5. * i, 5. * j, ((i + j) % 2) * 1.5);
        }
    }
    const opencascade::handle<Geom_BSplineSurface> aBasis = GeomAPI_PointsToBSplineSurface (aPoints).Surface();
    const opencascade::handle<Geom_OffsetSurface>  anOffset = new Geom_OffsetSurface (aBasis, 1.5);
    double aU1 = 0., aU2 = 0., aV1 = 0., aV2 = 0.;
    anOffset->Bounds (aU1, aU2, aV1, aV2);
    return BRepBuilderAPI_MakeFace (anOffset, aU1 + 0.1 * (aU2 - aU1), aU2 - 0.2 * (aU2 - aU1), aV1 + 0.1 * (aV2 - aV1), aV2, 1e-7).Face();
}

//! Two faces of a box sharing an edge, as a shell.
inline TopoDS_Shape Sheet()
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10., 20., 30.).Shape();
    TopExp_Explorer aShells (aBox, TopAbs_SHELL);
    return aShells.Current();
}

} // namespace IGESExport

#endif
