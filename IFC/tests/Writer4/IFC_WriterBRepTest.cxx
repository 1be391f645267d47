// The IFC writer's B-rep geometry: solids as advanced B-reps, sheets as
// surface models, wireframes as curve sets and points, read back by web-ifc
// (boxes and volumes against the kernel's) and checked record by record
// where the reader cannot tell.

#include <IFCTestProducts.hxx>
#include <IFCTestSchema.hxx>
#include <IFCTestStepTwin.hxx>
#include <IFCTestText.hxx>

#include <IFC_Writer.hxx>
#include <OBJ_Reader.hxx>
#include <STEP_Reader.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Transformation.hxx>

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>

#include <Velto/tests/common/VeltoLogCapture.hxx>
#include <Velto/tests/common/VeltoTest.hxx>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Pln.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepBuilderAPI_Transform.hxx>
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
#include <TopTools_MapOfShape.hxx>
#include <TopoDS_Shape.hxx>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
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
    aMeasure.Volume = IFCTest::Volume (theShape);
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

//! The record of each number ("#12" -> "#12=IFC...;"), and the numbers in
//! a record in order.
std::map<std::string, std::string> Records (const std::string& theText)
{
    std::map<std::string, std::string> aRecords;
    std::istringstream                 aLines (theText);
    for (std::string aLine; std::getline (aLines, aLine);) {
        const size_t anEqual = aLine.find ('=');
        if (!aLine.empty() && aLine[0] == '#' && anEqual != std::string::npos) {
            aRecords[aLine.substr (0, anEqual)] = aLine;
        }
    }
    return aRecords;
}

// One part of every body kind: one shape representation per kind in the
// kinds' order; the sheet's shell before its loose faces, each loose face
// an open shell; a wire as a composite curve whose reversed edge runs
// against its curve; an edge without a curve left out with its message
// under the part's name; the vertex as a point. The part's colour reaches
// the solid, the sheet and, as a curve style, the wireframe, not the point;
// the part's layers list every item but the body that is itself on one of
// them; a layer of a body alone is not written.
TEST (IFC_WriterBRep, BodiesOfEveryKind)
{
    BRep_Builder    aBuilder;
    TopoDS_Compound aShape;
    aBuilder.MakeCompound (aShape);
    const TopoDS_Shape aSolid = BRepPrimAPI_MakeBox (10., 10., 10.).Shape();
    aBuilder.Add (aShape, aSolid);
    // A sheet: a shell of one face and two loose faces.
    const auto aSquare = [] (double theZ) {
        return BRepBuilderAPI_MakeFace (gp_Pln (gp_Pnt (0., 0., theZ), gp_Dir (0., 0., 1.)), 0., 5., 0., 5.).Face();
    };
    TopoDS_Shell aShell;
    aBuilder.MakeShell (aShell);
    aBuilder.Add (aShell, aSquare (20.));
    aBuilder.Add (aShape, aShell);
    aBuilder.Add (aShape, aSquare (30.));
    aBuilder.Add (aShape, aSquare (40.));
    // A wire of two edges, the second reversed, and one edge without curve.
    const TopoDS_Edge anAB = BRepBuilderAPI_MakeEdge (gp_Pnt (0., 0., 50.), gp_Pnt (10., 0., 50.)).Edge();
    const TopoDS_Edge aCB = BRepBuilderAPI_MakeEdge (gp_Pnt (10., 10., 50.), gp_Pnt (10., 0., 50.)).Edge();
    TopoDS_Edge       aCurveless;
    aBuilder.MakeEdge (aCurveless);
    TopoDS_Wire aWire;
    aBuilder.MakeWire (aWire);
    aBuilder.Add (aWire, anAB);
    aBuilder.Add (aWire, aCB.Reversed());
    aBuilder.Add (aWire, aCurveless);
    aBuilder.Add (aShape, aWire);
    aBuilder.Add (aShape, BRepBuilderAPI_MakeVertex (gp_Pnt (1., 2., 60.)).Vertex());

    velto::ModelData_BRepRepresentation aRep (aShape);
    const velto::ModelData_BodyList&    aBodies = aRep.Get();
    ASSERT_EQ (aBodies.Size(), 4u);
    velto::ModelData_Layer aLayerA (Base_UTF16String ("A")), aLayerB (Base_UTF16String ("B")), aLayerC (Base_UTF16String ("C"));
    for (size_t i = 0; i < aBodies.Size(); ++i) {
        const velto::ModelData_Body& aBody = aBodies.Element (i);
        if (aBody.BodyType() == velto::ModelData_BT_Solid) {
            aRep.AddToLayer (aBody, aLayerB);
        } else if (aBody.BodyType() == velto::ModelData_BT_Sheet) {
            aRep.AddToLayer (aBody, aLayerC);
        }
    }
    velto::ModelData_Part aPart (aRep, Base_UTF16String ("Kinds"));
    aPart.SetAppearance (velto::ModelData_Appearance (velto::ModelData_Color (0., 0., 1.)));
    aLayerA.Add (aPart);
    aLayerB.Add (aPart);
    velto::ModelData_Model aModel;
    aModel.AddRoot (aPart);

    velto::IFC_Writer     aWriter;
    VeltoTest::LogCapture aLog (velto::Base_Logger::ERROR);
    ASSERT_TRUE (aWriter.Transfer (aModel));
    EXPECT_EQ (aLog.Count ("Kinds: Edge does not have 3D curve"), 1u) << aLog.All();
    EXPECT_EQ (aLog.Lines().size(), 1u) << aLog.All();
    std::ostringstream aStream;
    ASSERT_TRUE (aWriter.WriteFile (aStream));
    const std::string aText = aStream.str();

    size_t aLast = 0;
    for (const char* aType : { "'Body','AdvancedBrep'", "'Body','SurfaceModel'", "'Body','GeometricSet'", "'Body','PointCloud'" }) {
        EXPECT_EQ (Count (aText, aType), 1u) << aType;
        EXPECT_GT (aText.find (aType), aLast) << aType;
        aLast = aText.find (aType);
    }
    EXPECT_EQ (Count (aText, "=IFCSHELLBASEDSURFACEMODEL("), 1u);
    EXPECT_EQ (Count (aText, "=IFCOPENSHELL("), 3u);
    EXPECT_EQ (Count (aText, "=IFCCOMPOSITECURVE("), 1u);
    EXPECT_EQ (Count (aText, "=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,"), 1u);
    EXPECT_EQ (Count (aText, "=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.F.,"), 1u);
    EXPECT_NE (aText.find ("=IFCCARTESIANPOINT((1.0,2.0,60.0));"), std::string::npos);
    // The surface model's boundaries: the shell (of the first square) first.
    const auto        aRecords = Records (aText);
    const std::string aModelRecord = aText.substr (aText.find ("=IFCSHELLBASEDSURFACEMODEL(("));
    EXPECT_EQ (Count (aModelRecord.substr (0, aModelRecord.find (';')), "#"), 3u) << aModelRecord;

    // Styles: the solid, the sheet, the wireframe's set and its curve; one
    // curve style.
    EXPECT_EQ (Count (aText, "=IFCSTYLEDITEM("), 4u);
    EXPECT_EQ (Count (aText, "=IFCCURVESTYLE("), 1u);
    // Layers: A holds all four items, B all but the solid, C nothing.
    for (const auto& aLayer : { std::make_pair ("'A'", 4u), std::make_pair ("'B'", 3u) }) {
        const size_t aPos = aText.find (std::string ("=IFCPRESENTATIONLAYERWITHSTYLE(") + aLayer.first);
        ASSERT_NE (aPos, std::string::npos) << aLayer.first;
        const std::string aRecord = aText.substr (aPos, aText.find (';', aPos) - aPos);
        EXPECT_EQ (Count (aRecord, "#"), aLayer.second) << aRecord;
    }
    EXPECT_EQ (Count (aText, "=IFCPRESENTATIONLAYERWITHSTYLE("), 2u);
    EXPECT_EQ (Count (aText, "=IFCPRESENTATIONLAYERWITHSTYLE('C'"), 0u);
}

//! Parts and assemblies below a model's roots, by occurrence.
struct Occurrences : velto::ModelData_Model::VoidElementVisitor
{
    void operator() (const velto::ModelData_Part& thePart) override
    {
        ++Parts;
        Names.insert (thePart.Name().ToUTF8().Data());
    }
    bool VisitEnter (const velto::ModelData_Assembly&) override
    {
        ++Assemblies;
        return true;
    }
    size_t                Parts = 0;
    size_t                Assemblies = 0;
    std::set<std::string> Names;
};

// Files read by the kit's readers and written as IFC4: web-ifc reads each
// as IFC4 with one project and one building, a proxy per part occurrence,
// an element assembly per assembly occurrence (the model's own assembly
// around a root instance among them) and the parts' names; every B-rep body
// is written as B-rep, every polygonal set as a faceted B-rep or surface
// model.
TEST (IFC_WriterBRep, FilesOfOtherFormats)
{
    struct Case
    {
        const char* Path;
        bool        IsStep;
    };
    const Case aCases[] = { Case { "step/as1-oc-214-mat.stp", true },
                            Case { "step/screw.step", true },
                            Case { "step/PQFP-240_32.1x32.1mm_P0.5mm.step", true },
                            Case { "step/bug24283_spheres.stp", true },
                            Case { "obj/spider.obj", false },
                            Case { "obj/WusonOBJ.obj", false } };
    // Every model written first: one run of web-ifc reads every file.
    std::vector<std::set<std::string>> aNames;
    std::vector<std::string>           aFiles;
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Path);
        velto::ModelData_Model aModel;
        const Base_UTF16String aPath (VeltoTest::DataPath (aCase.Path).c_str());
        if (aCase.IsStep) {
            velto::STEP_Reader aReader;
            ASSERT_TRUE (aReader.ReadFile (aPath) && aReader.Transfer (aModel));
        } else {
            velto::OBJ_Reader aReader;
            ASSERT_TRUE (aReader.ReadFile (aPath) && aReader.Transfer (aModel));
        }
        Occurrences anOccurrences;
        aModel.Accept (anOccurrences);
        velto::IFC_Writer aWriter;
        aWriter.Parameters().WritePolyRepresentation() = !aCase.IsStep;
        VeltoTest::LogCapture aLog (velto::Base_Logger::ERROR);
        ASSERT_TRUE (aWriter.Transfer (aModel));
        EXPECT_EQ (aLog.Lines().size(), 0u) << aLog.All();
        const std::string aFile = VeltoTest::TempDir() + "/model_" + std::to_string (aFiles.size()) + ".ifc";
        ASSERT_TRUE (aWriter.WriteFile (Base_UTF16String (aFile.c_str())));
        const std::string aText = ReadAll (aFile);
        EXPECT_EQ (Count (aText, "=IFCPROJECT("), 1u);
        EXPECT_EQ (Count (aText, "=IFCBUILDING("), 1u);
        EXPECT_EQ (Count (aText, "=IFCBUILDINGELEMENTPROXY("), anOccurrences.Parts);
        EXPECT_EQ (Count (aText, "=IFCELEMENTASSEMBLY("), anOccurrences.Assemblies);
        if (aCase.IsStep) {
            EXPECT_GE (Count (aText, "'Body','AdvancedBrep'"), 1u);
        } else {
            EXPECT_GE (Count (aText, "'Body','FacetedBRep'") + Count (aText, "'Body','SurfaceModel'"), 1u);
        }
        aNames.push_back (anOccurrences.Names);
        aFiles.push_back (aFile);
    }
    std::string                    aFailure;
    const std::vector<std::string> aStructures = IFCTest::OracleOutputs ("structure", aFiles, aFailure);
    ASSERT_EQ (aFailure, "");
    const std::vector<std::string> aRecords = IFCTest::OracleOutputs ("records", aFiles, aFailure);
    ASSERT_EQ (aFailure, "");
    for (size_t c = 0; c < aFiles.size(); ++c) {
        SCOPED_TRACE (aCases[c].Path);
        for (const std::string& aName : aNames[c]) {
            EXPECT_NE (aStructures[c].find (aName), std::string::npos) << aName;
        }
        EXPECT_EQ (aRecords[c].substr (0, 12), "schema IFC4\n");
    }
}


//! A part occurrence of a model as the writer shows it: the proxy's name
//! (the instance's, else the part's), the placement and the part.
struct Occurrence
{
    std::string           Name;
    gp_Trsf               Placement;
    velto::ModelData_Part Part;
};

void Collect (const velto::ModelData_SceneGraphElement& theElement, const std::string& theName, const gp_Trsf& thePlacement,
              std::vector<Occurrence>& theOccurrences)
{
    if (theElement.TypeId() == velto::ModelData_Instance::GetTypeId()) {
        const auto& anInstance = static_cast<const velto::ModelData_Instance&> (theElement);
        gp_Trsf     aPlacement = thePlacement;
        if (anInstance.HasTransformation()) {
            aPlacement = aPlacement * static_cast<const gp_Trsf&> (anInstance.Transformation());
        }
        Collect (anInstance.Reference(), anInstance.Name().ToUTF8().Data(), aPlacement, theOccurrences);
    } else if (theElement.TypeId() == velto::ModelData_Assembly::GetTypeId()) {
        for (velto::ModelData_Model::ElementIterator anIt (theElement); anIt.HasNext();) {
            Collect (anIt.Next(), std::string(), thePlacement, theOccurrences);
        }
    } else if (theElement.TypeId() == velto::ModelData_Part::GetTypeId()) {
        const auto& aPart = static_cast<const velto::ModelData_Part&> (theElement);
        theOccurrences.push_back ({ theName.empty() ? std::string (aPart.Name().ToUTF8().Data()) : theName, thePlacement, aPart });
    }
}

//! What the model says a part occurrence shows, in metres: the placed
//! bodies' volume and box; the colour of each body (its own, else the
//! part's) and those of its solids, shells and faces that have their own.
struct Expected
{
    double                              Volume = 0.;
    std::array<double, 6>               Box = IFCTest::VoidBox();
    std::vector<std::array<double, 4> > BodyColours;
    std::vector<std::array<double, 4> > AllColours;
};

Expected ExpectedOf (const Occurrence& theOccurrence)
{
    Expected                                   anExpected;
    const velto::ModelData_BRepRepresentation aRep = theOccurrence.Part.BRepRepresentation();
    if (aRep.IsNull()) {
        return anExpected;
    }
    gp_Trsf aToMetre;
    aToMetre.SetScaleFactor (1e-3);
    velto::ModelData_Color aPartColour;
    const bool             hasPartColour = theOccurrence.Part.Appearance().ToColor (aPartColour);
    const auto             RGBA = [] (const velto::ModelData_Color& theColour) {
        return std::array<double, 4> { theColour.R(), theColour.G(), theColour.B(), theColour.A() };
    };
    const velto::ModelData_BodyList& aBodies = aRep.Get();
    for (size_t i = 0; i < aBodies.Size(); ++i) {
        const velto::ModelData_Body& aBody = aBodies.Element (i);
        const TopoDS_Shape&          aShape = aBody;
        const TopoDS_Shape aPlaced = BRepBuilderAPI_Transform (aShape, aToMetre * theOccurrence.Placement, true).Shape();
        const Measure      aMeasure = Measured (aPlaced);
        anExpected.Volume += std::abs (aMeasure.Volume);
        IFCTest::AddBox (anExpected.Box, aMeasure.Box);
        velto::ModelData_Color aColour;
        if (aRep.Appearance (aBody).ToColor (aColour) || (hasPartColour && (aColour = aPartColour, true))) {
            anExpected.BodyColours.push_back (RGBA (aColour));
            anExpected.AllColours.push_back (RGBA (aColour));
        }
        TopTools_MapOfShape aStyled;
        aStyled.Add (aShape);
        for (const TopAbs_ShapeEnum aType : { TopAbs_SOLID, TopAbs_SHELL, TopAbs_FACE }) {
            for (TopExp_Explorer anExp (aShape, aType); anExp.More(); anExp.Next()) {
                if (aStyled.Add (anExp.Current()) && aRep.Appearance (anExp.Current()).ToColor (aColour)) {
                    anExpected.AllColours.push_back (RGBA (aColour));
                }
            }
        }
    }
    return anExpected;
}

//! The colours a written file's styled items give to the items reached from
//! theBody (surface styles' shading colours, with 1 - transparency as alpha).
std::vector<std::array<double, 4> > StyledColours (const std::map<int, IFCTest::Record>& theRecords, const std::multimap<int, int>& theStyles,
                                                   int theBody)
{
    std::vector<std::array<double, 4> > aColours;
    IFCTest::Walk (theRecords, theBody, [&] (int theId, const IFCTest::Record&) {
        const auto aRange = theStyles.equal_range (theId);
        for (auto aStyle = aRange.first; aStyle != aRange.second; ++aStyle) {
            IFCTest::Walk (theRecords, aStyle->second, [&] (int, const IFCTest::Record& theRecord) {
                if (theRecord.Keyword == "IFCSURFACESTYLESHADING") {
                    const std::vector<std::string> aShading = IFCTest::SplitArguments (theRecord.Arguments);
                    const std::vector<std::string> aRGB = IFCTest::SplitArguments (theRecords.at (std::atoi (aShading.at (0).c_str() + 1)).Arguments);
                    const double anAlpha = aShading.size() > 1 && aShading[1] != "$" ? 1. - std::stod (aShading[1]) : 1.;
                    aColours.push_back ({ std::stod (aRGB.at (1)), std::stod (aRGB.at (2)), std::stod (aRGB.at (3)), anAlpha });
                }
                return true;
            });
        }
        return true;
    });
    return aColours;
}

//! Whether two lists of colours hold the same colours as often, within
//! 1/255.
bool SameColours (std::vector<std::array<double, 4> > theFirst, std::vector<std::array<double, 4> > theSecond)
{
    const auto Key = [] (const std::array<double, 4>& theColour) {
        return std::array<long, 4> { std::lround (theColour[0] * 255.), std::lround (theColour[1] * 255.), std::lround (theColour[2] * 255.),
                                     std::lround (theColour[3] * 255.) };
    };
    std::multiset<std::array<long, 4> > aFirst, aSecond;
    for (const auto& aColour : theFirst) {
        aFirst.insert (Key (aColour));
    }
    for (const auto& aColour : theSecond) {
        aSecond.insert (Key (aColour));
    }
    return aFirst == aSecond;
}

//! A model of 10 solid parts of every surface kind, 100 occurrences each.
velto::ModelData_Model ThousandOccurrences()
{
    velto::ModelData_Assembly aRoot (Base_UTF16String ("Field"));
    for (int p = 0; p < 10; ++p) {
        const double aSize = 5. + p;
        TopoDS_Shape aShape;
        switch (p % 5) {
            case 0:  aShape = BRepPrimAPI_MakeBox (aSize, 2. * aSize, 3.).Shape(); break;
            case 1:  aShape = BRepPrimAPI_MakeCylinder (aSize / 2., aSize).Shape(); break;
            case 2:  aShape = BRepPrimAPI_MakeCone (aSize / 2., 1., aSize).Shape(); break;
            case 3:  aShape = BRepPrimAPI_MakeSphere (aSize / 2.).Shape(); break;
            default: aShape = Nurbs (BRepPrimAPI_MakeBox (aSize, aSize, aSize).Shape()); break;
        }
        velto::ModelData_Part aPart (velto::ModelData_BRepRepresentation (aShape), Base_UTF16String (("Part " + std::to_string (p)).c_str()));
        aPart.SetAppearance (velto::ModelData_Appearance (velto::ModelData_Color (p / 10., 0.5, 1. - p / 10.)));
        for (int i = 0; i < 100; ++i) {
            gp_Trsf aMove;
            aMove.SetTranslation (gp_Vec (40. * i, 40. * p, 0.));
            aRoot.AddInstance (aPart, velto::ModelData_Transformation (aMove), Base_UTF16String());
        }
    }
    velto::ModelData_Model aModel;
    aModel.AddRoot (aRoot);
    return aModel;
}

// Models read by the kit's readers (and one built here) written as IFC4 in
// millimetres; each part occurrence against its proxy, matched by name and
// the nearest box. Through the kernel's reading of the written geometry's
// STEP twin, placed by web-ifc's placements: the placed bodies' box and
// volume. Through web-ifc's meshes, where it meshes the records faithfully:
// planar bodies to 1e-6, B-spline bodies to its tessellation (2 %); none of
// the shared files' bodies qualifies (every one has circles, cylinders,
// spheres or rational edges). web-ifc shows every body in the model's body
// or part colour within 1/255; the colours of solids, shells and faces,
// which it does not show, are those of the written styled items.
TEST (IFC_WriterBRep, ModelsAgainstTheKernelAndWebIfc)
{
    struct Case
    {
        const char* Path; //!< a shared file, or "" for the built model
        bool        IsStep;
    };
    const Case aCases[] = { Case { "step/as1-oc-214-mat.stp", true },
                            Case { "step/screw.step", true },
                            Case { "step/PQFP-240_32.1x32.1mm_P0.5mm.step", true },
                            Case { "step/bug24283_spheres.stp", true },
                            Case { "brep/bottle.brep", false },
                            Case { "brep/Ball.brep", false },
                            Case { "", false } };
    // Every model written first: one run of web-ifc reads every file.
    std::vector<velto::ModelData_Model>  aModels;
    std::vector<std::vector<Occurrence>> anOccurrencesOf;
    std::vector<std::string>             aFiles, aPaths;
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (*aCase.Path ? aCase.Path : "1,000 occurrences");
        velto::ModelData_Model aModel;
        if (aCase.IsStep) {
            velto::STEP_Reader aReader;
            ASSERT_TRUE (aReader.ReadFile (Base_UTF16String (VeltoTest::DataPath (aCase.Path).c_str())) && aReader.Transfer (aModel));
        } else if (*aCase.Path) {
            const std::string aName = std::string (aCase.Path).substr (5);
            aModel.AddRoot (velto::ModelData_Part (velto::ModelData_BRepRepresentation (ReadBRep (aName)), Base_UTF16String (aName.c_str())));
        } else {
            aModel = ThousandOccurrences();
        }
        std::vector<Occurrence> anOccurrences;
        for (velto::ModelData_Model::ElementIterator anIt (aModel); anIt.HasNext();) {
            Collect (anIt.Next(), std::string(), gp_Trsf(), anOccurrences);
        }
        velto::IFC_Writer aWriter;
        ASSERT_TRUE (aWriter.Transfer (aModel));
        const std::string aFile = *aCase.Path ? std::string (aCase.Path).substr (5) : std::string ("field");
        const std::string aPath = VeltoTest::TempDir() + "/" + aFile + ".ifc";
        ASSERT_TRUE (aWriter.WriteFile (Base_UTF16String (aPath.c_str())));
        aModels.push_back (aModel);
        anOccurrencesOf.push_back (anOccurrences);
        aFiles.push_back (aFile);
        aPaths.push_back (aPath);
    }
    std::string                    aFailure;
    const std::vector<std::string> anOutputs = IFCTest::OracleOutputs ("products", aPaths, aFailure);
    ASSERT_EQ (aFailure, "");
    for (size_t c = 0; c < aPaths.size(); ++c) {
        SCOPED_TRACE (*aCases[c].Path ? aCases[c].Path : "1,000 occurrences");
        const std::vector<Occurrence>&      anOccurrences = anOccurrencesOf[c];
        const std::string&                  aFile = aFiles[c];
        const std::string&                  aPath = aPaths[c];
        const std::vector<IFCTest::Product> aProducts = IFCTest::ProductsOf (anOutputs[c]);
        const IFCTest::StepTwin           aTwin (ReadAll (aPath));
        const std::map<int, TopoDS_Shape> aShapes = aTwin.Shapes (VeltoTest::TempDir() + "/" + aFile + ".stp", aFailure);
        ASSERT_EQ (aFailure, "");
        // Every written proxy, meshed by web-ifc or not.
        std::map<int, std::string> aProxies;
        for (const auto& aRecord : aTwin.Records()) {
            if (aRecord.second.Keyword == "IFCBUILDINGELEMENTPROXY") {
                aProxies[aRecord.first] = IFCTest::SplitArguments (aRecord.second.Arguments).at (2);
            }
        }
        ASSERT_EQ (aProxies.size(), anOccurrences.size());
        std::multimap<int, int> aStyles; // item -> its styled items
        for (const auto& aRecord : aTwin.Records()) {
            if (aRecord.second.Keyword == "IFCSTYLEDITEM") {
                aStyles.emplace (std::atoi (IFCTest::SplitArguments (aRecord.second.Arguments).at (0).c_str() + 1), aRecord.first);
            }
        }
        std::map<int, const IFCTest::Product*> aMeshed;
        for (const IFCTest::Product& aProduct : aProducts) {
            aMeshed[aProduct.Id] = &aProduct;
        }
        // The kernel's measure of each proxy, placed by web-ifc.
        std::map<int, IFCTest::StepTwin::Measure> aMeasures;
        for (const auto& aProxy : aProxies) {
            const auto aProduct = aMeshed.find (aProxy.first);
            aMeasures[aProxy.first] = aTwin.Measured (aProxy.first, aShapes, aProduct == aMeshed.end() ? gp_Trsf() : aProduct->second->Placement(), 1e-3);
        }
        size_t        aJudged = 0, aColours = 0;
        std::set<int> aTaken;
        for (const Occurrence& anOccurrence : anOccurrences) {
            const Expected anExpected = ExpectedOf (anOccurrence);
            int            aBest = 0;
            double         aBestDistance = 0.;
            for (const auto& aProxy : aProxies) {
                if (aTaken.count (aProxy.first) || IFCTest::DecodedText (aProxy.second) != anOccurrence.Name) {
                    continue;
                }
                const double aDistance = IFCTest::BoxDistance (aMeasures.at (aProxy.first).Box, anExpected.Box);
                if (!aBest || aDistance < aBestDistance) {
                    aBest = aProxy.first;
                    aBestDistance = aDistance;
                }
            }
            ASSERT_NE (aBest, 0) << anOccurrence.Name;
            aTaken.insert (aBest);
            SCOPED_TRACE (anOccurrence.Name + " (#" + std::to_string (aBest) + ")");
            const IFCTest::StepTwin::Measure& aMeasure = aMeasures.at (aBest);
            const double aDiagonal = std::sqrt (std::pow (anExpected.Box[3] - anExpected.Box[0], 2) + std::pow (anExpected.Box[4] - anExpected.Box[1], 2)
                                                + std::pow (anExpected.Box[5] - anExpected.Box[2], 2));
            EXPECT_EQ (aMeasure.Failed, 0u);
            EXPECT_LT (aBestDistance, 1e-6 * aDiagonal + 1e-9);
            // The kernel's reader makes the p-curves by projection: volumes
            // of curved bodies move by up to a few 1e-6.
            EXPECT_NEAR (aMeasure.Volume, anExpected.Volume, 1e-5 * anExpected.Volume);

            const auto aProduct = aMeshed.find (aBest);
            if (aProduct == aMeshed.end()) {
                continue;
            }
            bool        isFaithful = true, isPlanar = true;
            std::string aReason;
            for (const auto& aBody : aTwin.PlacedBodies (aBest)) {
                isFaithful = isFaithful && IFCTest::WebIfcMeshesFaithfully (aTwin.Records(), aBody.first, aReason);
                IFCTest::Walk (aTwin.Records(), aBody.first, [&isPlanar] (int, const IFCTest::Record& theRecord) {
                    isPlanar = isPlanar && theRecord.Keyword != "IFCBSPLINESURFACEWITHKNOTS";
                    return isPlanar;
                });
            }
            const IFCTest::Product& aMesh = *aProduct->second;
            if (isFaithful) {
                ++aJudged;
                const double aTolerance = isPlanar ? 1e-6 : 0.02;
                EXPECT_LT (IFCTest::BoxDistance (aMesh.Box, anExpected.Box), aTolerance * aDiagonal) << "web-ifc";
                EXPECT_NEAR (aMesh.Volume, anExpected.Volume, aTolerance * anExpected.Volume) << "web-ifc";
            }
            // web-ifc shows each body in the colour of the body's styled item.
            for (const std::array<double, 4>& aColour : aMesh.Colours) {
                bool isExpected = false;
                for (const std::array<double, 4>& anExpectedColour : anExpected.BodyColours) {
                    isExpected = isExpected || SameColours ({ aColour }, { anExpectedColour });
                }
                EXPECT_TRUE (isExpected || anExpected.BodyColours.empty()) << aColour[0] << " " << aColour[1] << " " << aColour[2] << " " << aColour[3];
                aColours += isExpected ? 1 : 0;
            }
            // Sub-shape colours web-ifc does not show: the styled items of
            // the records.
            std::vector<std::array<double, 4> > aStyled;
            for (const auto& aBody : aTwin.PlacedBodies (aBest)) {
                const auto aBodyColours = StyledColours (aTwin.Records(), aStyles, aBody.first);
                aStyled.insert (aStyled.end(), aBodyColours.begin(), aBodyColours.end());
            }
            EXPECT_TRUE (SameColours (aStyled, anExpected.AllColours)) << aStyled.size() << " styled items, " << anExpected.AllColours.size() << " colours";
        }
        std::cout << "  " << anOccurrences.size() << " occurrences, " << aMeshed.size() << " meshed by web-ifc, " << aJudged
                  << " judged by it, " << aColours << " colours shown by it\n";
    }
}

} // namespace IFC_WriterBRepTestLocal
