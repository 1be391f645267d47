// The IFC writer's B-rep geometry: solids as advanced B-reps, sheets as
// surface models, wireframes as curve sets and points, read back by web-ifc
// (boxes and volumes against the kernel's) and checked record by record
// where the reader cannot tell.

#include <IFCTestSchema.hxx>
#include <IFCTestText.hxx>

#include <IFC_Writer.hxx>

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>

#include <Velto/tests/common/VeltoLogCapture.hxx>
#include <Velto/tests/common/VeltoTest.hxx>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <TopoDS_Shape.hxx>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace IFC_WriterBRepTestLocal {

namespace vi = velto::internal;
using velto::Base_UTF16String;

using IFCTest::Count;
using IFCTest::ReadAll;

//! What web-ifc makes of a meshed product: its box in metres, Z up, its
//! mesh volume in cubic metres and whether every mesh is closed.
struct Mesh
{
    std::array<double, 6> Box {};
    double                Volume = 0.;
    bool                  IsClosed = false;
};

//! Per product name, what web-ifc meshes of a written file; a failure
//! message instead when it could not read it.
std::multimap<std::string, Mesh> Meshes (const std::string& thePath, std::string& theFailure)
{
    std::multimap<std::string, Mesh> aMeshes;
    const IFCTest::Run aRun = IFCTest::Oracle ("structure '" + thePath + "'");
    if (aRun.Status != 0) {
        theFailure = aRun.Output;
        return aMeshes;
    }
    std::istringstream aLines (aRun.Output);
    for (std::string aLine; std::getline (aLines, aLine);) {
        std::istringstream aWords (aLine);
        std::string        aKind;
        aWords >> aKind;
        if (aKind != "M") {
            continue;
        }
        Mesh aMesh;
        for (double& aValue : aMesh.Box) {
            aWords >> aValue;
        }
        int isClosed = 0;
        aWords >> aMesh.Volume >> isClosed;
        aMesh.IsClosed = isClosed != 0;
        std::string aName;
        std::getline (aWords, aName);
        aMeshes.emplace (aName.empty() ? aName : aName.substr (1), aMesh);
    }
    return aMeshes;
}

//! Volume (cubic model units) and box of a kernel shape.
struct Measure
{
    double                Volume = 0.;
    std::array<double, 6> Box {};
    double                Diagonal = 0.;
};

Measure Measured (const TopoDS_Shape& theShape)
{
    Measure      aMeasure;
    GProp_GProps aProps;
    BRepGProp::VolumeProperties (theShape, aProps);
    aMeasure.Volume = aProps.Mass();
    Bnd_Box aBox;
    BRepBndLib::AddOptimal (theShape, aBox, false, false);
    aBox.Get (aMeasure.Box[0], aMeasure.Box[1], aMeasure.Box[2], aMeasure.Box[3], aMeasure.Box[4], aMeasure.Box[5]);
    aMeasure.Diagonal = std::sqrt (aBox.SquareExtent());
    return aMeasure;
}

//! One part per shape, named as given, written with B-rep only in
//! millimetres; the file's text comes back through theText.
std::string Write (const std::vector<std::pair<std::string, TopoDS_Shape>>& theShapes, const std::string& theFile,
                   std::string& theText)
{
    velto::ModelData_Model aModel;
    for (const auto& aShape : theShapes) {
        aModel.AddRoot (velto::ModelData_Part (velto::ModelData_BRepRepresentation (aShape.second), Base_UTF16String (aShape.first.c_str())));
    }
    velto::IFC_Writer aWriter;
    EXPECT_TRUE (aWriter.Transfer (aModel));
    const std::string aPath = VeltoTest::TempDir() + "/" + theFile;
    EXPECT_TRUE (aWriter.WriteFile (Base_UTF16String (aPath.c_str())));
    theText = ReadAll (aPath);
    return aPath;
}

TopoDS_Shape ReadBRep (const std::string& theName)
{
    TopoDS_Shape aShape;
    BRep_Builder aBuilder;
    BRepTools::Read (aShape, VeltoTest::DataPath ("brep/" + theName).c_str(), aBuilder);
    return aShape;
}

//! theShape with every curve and surface as a B-spline.
TopoDS_Shape Nurbs (const TopoDS_Shape& theShape)
{
    return BRepBuilderAPI_NurbsConvert (theShape, true).Shape();
}

// Advanced B-reps that web-ifc 0.0.81 meshes faithfully: plane faces, with
// and without inner bounds, and non-rational B-spline faces; the kernel's
// box and volume come back (metres back to millimetres). Its meshing of
// other surfaces is no measure: it has no spheres, tori or voids, turns
// every cylinder and revolution a full turn and drops the weights of
// rational B-splines; those are checked record by record.
TEST (IFC_WriterBRep, SolidsReadBackToTheirVolumes)
{
    struct Case
    {
        const char*  Name;
        TopoDS_Shape Shape;
        double       Tolerance; // relative, of the volume
    };
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (gp_Pnt (-10., 5., 0.), 30., 20., 10.).Shape();
    const Case aCases[] = {
        { "box", aBox, 1e-6 },
        // Top and bottom with an inner bound each.
        { "holed", BRepAlgoAPI_Cut (aBox, BRepPrimAPI_MakeBox (gp_Pnt (0., 10., -1.), 5., 5., 12.).Shape()).Shape(), 1e-6 },
        // Planes as B-spline surfaces: web-ifc's tessellation of them is
        // within 2 %.
        { "bspline", Nurbs (aBox), 0.02 },
    };
    std::vector<std::pair<std::string, TopoDS_Shape>> aShapes;
    for (const Case& aCase : aCases) {
        ASSERT_FALSE (aCase.Shape.IsNull()) << aCase.Name;
        aShapes.emplace_back (aCase.Name, aCase.Shape);
    }
    std::string       aText;
    const std::string aPath = Write (aShapes, "solids.ifc", aText);
    EXPECT_EQ (Count (aText, "'Body','AdvancedBrep'"), std::size (aCases));
    EXPECT_EQ (Count (aText, "=IFCFACEBOUND("), 2u);
    std::string aFailure;
    const auto  aMeshes = Meshes (aPath, aFailure);
    ASSERT_EQ (aFailure, "");
    for (const Case& aCase : aCases) {
        const Measure aMeasure = Measured (aCase.Shape);
        ASSERT_EQ (aMeshes.count (aCase.Name), 1u) << aCase.Name;
        const Mesh& aMesh = aMeshes.find (aCase.Name)->second;
        EXPECT_NEAR (aMesh.Volume * 1e9, aMeasure.Volume, aCase.Tolerance * aMeasure.Volume) << aCase.Name;
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_NEAR (aMesh.Box[i] * 1000., aMeasure.Box[i], 0.01 * aMeasure.Diagonal) << aCase.Name << " " << i;
        }
    }
}

} // namespace IFC_WriterBRepTestLocal
