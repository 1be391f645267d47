// The Rhino plug-in as the applications load it: its constants, options and
// pages, the default export, and conversions through tornavellconv in both
// directions.

#include <Base_ProgressStatus.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BRepRepresentationImpl.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>
#include <ModelData_RepresentationNameSelector.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <Rhino/tests/common/RhinoHostileFiles.hxx>
#include <Rhino/tests/common/RhinoOracle.hxx>
#include <Rhino_Reader.hxx>
#include <TornavellLib_Exporter.hxx>
#include <TornavellLib_Importer.hxx>
#include <TornavellLib_Tornavell.hxx>
#include <TornavellTest.hxx>
#include <TornavellTest_Plugins.hxx>
#include <TornavellTest_Xcaf.hxx>
#include <UZBase_Plugin.hxx>
#include <Velto/tests/common/VeltoShapeMeasures.hxx>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <StlAPI_Reader.hxx>
#include <gp_Pln.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Line.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Curve.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Wire.hxx>
#include <TopoDS_Face.hxx>
#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <Poly_Triangulation.hxx>
#include <RWStl.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <GProp_GProps.hxx>
#include <IGESControl_Reader.hxx>
#include <Quantity_Color.hxx>
#include <Quantity_ColorRGBA.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <STEPControl_Reader.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <ShapeFix_ShapeTolerance.hxx>
#include <Precision.hxx>
#include <Geom_Plane.hxx>
#include <gp_Ax3.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <Geom_Line.hxx>
#include <Geom_Circle.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <gp_Ax2.hxx>
#include <TopoDS_Compound.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom2d_Line.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <TopExp_Explorer.hxx>
#include <BRep_Tool.hxx>
#include <TopoDS.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Shape.hxx>

#include <initializer_list>
#include <utility>

#include <QFile>
#include <QProcessEnvironment>
#include <QFileInfo>
#include <QObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zlib.h>

#include <assimp/Importer.hpp>
#include <assimp/scene.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

const QUuid THE_RhinoBridge_Test_Plugin ("9001A3B8-5E9B-4FEA-9320-4DD7CA3E3057");
const QUuid THE_RhinoBridge_Test_Importer ("1186B46F-B3FC-4AE6-92A1-62A4409E0870");
const QUuid THE_RhinoBridge_Test_Exporter ("2D3D3A68-5A9D-443D-824A-054F80186E2E");

std::shared_ptr<velto::TornavellLib_Exporter> RhinoBridge_Test_Exporter (const std::shared_ptr<velto::UZBase_Plugin>& thePlugin)
{
    return thePlugin ? std::dynamic_pointer_cast<velto::TornavellLib_Exporter> (thePlugin->Create (THE_RhinoBridge_Test_Exporter))
                     : nullptr;
}

velto::ModelData_Model RhinoBridge_Test_Box()
{
    velto::ModelData_Model aModel;
    aModel.AddRoot (velto::ModelData_Part (velto::ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (10., 20., 30.).Shape()),
                                           velto::Base_UTF16String ("box")));
    return aModel;
}

//! The header's version field of a 3dm file ("" when it is not one).
QString RhinoBridge_Test_Version (const QString& thePath)
{
    QFile aFile (thePath);
    if (!aFile.open (QIODevice::ReadOnly)) {
        return QString();
    }
    const QByteArray aHeader = aFile.read (32);
    return aHeader.startsWith ("3D Geometry File Format ") ? QString::fromLatin1 (aHeader.mid (24)).trimmed() : QString();
}

//! Parts our reader reads from a 3dm file; -1 when it cannot.
int RhinoBridge_Test_Parts (const QString& thePath)
{
    velto::Rhino_Reader aReader;
    velto::ModelData_Model aModel;
    if (!aReader.ReadFile (velto::Base_UTF16String (thePath.toUtf8().constData())) || !aReader.Transfer (aModel)) {
        return -1;
    }
    struct Counter : velto::ModelData_Model::VoidElementVisitor
    {
        int  myParts = 0;
        void operator() (const velto::ModelData_Part&) override { ++myParts; }
    } aCounter;
    aModel.Accept (aCounter);
    return aCounter.myParts;
}

//! Triangles of the meshes our reader reads from a 3dm file.
int RhinoBridge_Test_Triangles (const QString& thePath)
{
    velto::Rhino_Reader    aReader;
    velto::ModelData_Model aModel;
    if (!aReader.ReadFile (velto::Base_UTF16String (thePath.toUtf8().constData())) || !aReader.Transfer (aModel)) {
        return -1;
    }
    struct Counter : velto::ModelData_Model::VoidElementVisitor
    {
        int  myTriangles = 0;
        void operator() (const velto::ModelData_Part& thePart) override
        {
            velto::ModelData_Part::RepresentationIterator aReps (thePart);
            while (aReps.HasNext()) {
                const velto::ModelData_Representation& aRep = aReps.Next();
                if (aRep.TypeId() != velto::ModelData_PolyRepresentation::GetTypeId()) {
                    continue;
                }
                const velto::ModelData_PolyShapeList& aList = static_cast<const velto::ModelData_PolyRepresentation&> (aRep).Get();
                for (size_t i = 0; i < aList.Size(); ++i) {
                    if (aList.Element (i).TypeId() == velto::ModelData_IndexedTriangleSet::GetTypeId()) {
                        myTriangles += static_cast<const velto::ModelData_IndexedTriangleSet&> (aList.Element (i)).NumberOfFaces();
                    }
                }
            }
        }
    } aCounter;
    aModel.Accept (aCounter);
    return aCounter.myTriangles;
}

//! A source file read by the kernel's own readers.
TopoDS_Shape RhinoBridge_Test_Source (const QString& thePath)
{
    const std::string aPath = thePath.toStdString();
    TopoDS_Shape      aShape;
    if (thePath.endsWith (QStringLiteral (".step"))) {
        STEPControl_Reader aReader;
        if (aReader.ReadFile (aPath.c_str()) == IFSelect_RetDone) {
            aReader.TransferRoots();
            aShape = aReader.OneShape();
        }
    } else if (thePath.endsWith (QStringLiteral (".iges"))) {
        IGESControl_Reader aReader;
        if (aReader.ReadFile (aPath.c_str()) == IFSelect_RetDone) {
            aReader.TransferRoots();
            aShape = aReader.OneShape();
        }
    } else {
        BRep_Builder aBuilder;
        BRepTools::Read (aShape, aPath.c_str(), aBuilder);
    }
    return aShape;
}

//! Volume of a solid, area of loose faces (adaptive integration: the fixed
//! rule is off by a percent on NURBS faces).
double RhinoBridge_Test_Measure (const TopoDS_Shape& theShape, bool theIsSolid)
{
    GProp_GProps aProps;
    if (theIsSolid) {
        BRepGProp::VolumeProperties (theShape, aProps, 1e-9);
    } else {
        BRepGProp::SurfaceProperties (theShape, aProps, 1e-9);
    }
    return aProps.Mass();
}

//! theBytes as damaged.3dm in theFolder, converted by tornavellconv to
//! damaged.step there.
TornavellTest::Result RhinoBridge_Test_DamagedToStep (const TornavellTest::User& theUser, const QString& theFolder,
                                                     const QByteArray& theBytes)
{
    const QString aSource = theFolder + QStringLiteral ("/damaged.3dm");
    EXPECT_TRUE (TornavellTest::WriteBytes (aSource, theBytes));
    QFile::remove (theFolder + QStringLiteral ("/damaged.step"));
    return TornavellTest::Convert (theUser.Environment(), theFolder, aSource, QStringLiteral ("damaged.step"));
}

//! The sub-shapes of theType of a file read by the kernel's own readers.
int RhinoBridge_Test_Count (const QString& thePath, TopAbs_ShapeEnum theType)
{
    int n = 0;
    for (TopExp_Explorer anExp (RhinoBridge_Test_Source (thePath), theType); anExp.More(); anExp.Next()) {
        ++n;
    }
    return n;
}

//! A damaged 3dm file and what its conversion to STEP must give: the status,
//! a line of the console once, and the solids of the STEP written (-1:
//! nothing written).
struct RhinoBridge_Test_Damaged
{
    const char* myWhat;
    QByteArray  myFile;
    int         myStatus;
    const char* myLine;
    int         mySolids;
};

//! The damaged files through the converter, one after another.
template <size_t N>
void RhinoBridge_Test_CheckDamaged (const RhinoBridge_Test_Damaged (&theCases)[N])
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    for (const RhinoBridge_Test_Damaged& aCase : theCases) {
        SCOPED_TRACE (aCase.myWhat);
        const TornavellTest::Result aRun  = RhinoBridge_Test_DamagedToStep (aUser, aDir.path(), aCase.myFile);
        const std::string           aText = (aRun.myOut + aRun.myErr).toStdString();
        EXPECT_EQ (aRun.myStatus, aCase.myStatus) << aText;
        EXPECT_EQ (aRun.myErr.count (QLatin1String (aCase.myLine)), 1) << aText;
        if (aCase.mySolids < 0) {
            EXPECT_FALSE (QFileInfo::exists (aDir.path() + QStringLiteral ("/damaged.step"))) << aText;
            continue;
        }
        EXPECT_EQ (aRun.myOut.endsWith (QStringLiteral ("Done, with losses: see the errors above\n")), aCase.myStatus == 3) << aText;
        EXPECT_EQ (RhinoBridge_Test_Count (aDir.path() + QStringLiteral ("/damaged.step"), TopAbs_SOLID), aCase.mySolids) << aText;
    }
}


//! The bodies of the parts our reader reads from a 3dm file.
std::vector<TopoDS_Shape> RhinoBridge_Test_Bodies (const QString& thePath)
{
    velto::Rhino_Reader    aReader;
    velto::ModelData_Model aModel;
    std::vector<TopoDS_Shape> aBodies;
    if (!aReader.ReadFile (velto::Base_UTF16String (thePath.toUtf8().constData())) || !aReader.Transfer (aModel)) {
        return aBodies;
    }
    struct Collector : velto::ModelData_Model::VoidElementVisitor
    {
        std::vector<TopoDS_Shape>* myBodies = nullptr;
        void operator() (const velto::ModelData_Part& thePart) override
        {
            const velto::ModelData_BRepRepresentation aBRep = thePart.BRepRepresentation();
            if (!aBRep.IsNull() && aBRep.Get().Size() > 0) {
                myBodies->push_back (aBRep.Get().ToOCC());
            }
        }
    } aCollector;
    aCollector.myBodies = &aBodies;
    aModel.Accept (aCollector);
    return aBodies;
}

//! A fixture of the tests' common data folder.
QString RhinoBridge_Test_Fixture (const QString& theName)
{
    const QByteArray aTests = qgetenv ("VELTO_TESTS_DIR");
    return (aTests.isEmpty() ? QStringLiteral ("Tornavell/tests") : QString::fromLocal8Bit (aTests)) + QStringLiteral ("/common/data/")
           + theName;
}

//! The tests folder of the Rhino tree, where rhino3dm's scripts lie.
std::string RhinoBridge_Test_RhinoTests()
{
    const QByteArray aTests = qgetenv ("VELTO_TESTS_DIR");
    return (aTests.isEmpty() ? std::string ("Tornavell/tests") : aTests.toStdString()) + "/../../Rhino/tests";
}

//! What rhino3dm reads in the files; its script lies in the tests folder
//! of the Rhino tree.
std::vector<RhinoOracle::File> RhinoBridge_Test_Oracle (const std::vector<std::string>& thePaths)
{
    const QByteArray  aTests      = qgetenv ("VELTO_TESTS_DIR");
    const std::string aRhinoTests = RhinoBridge_Test_RhinoTests();
    ::setenv ("VELTO_TESTS_DIR", aRhinoTests.c_str(), 1);
    const std::vector<RhinoOracle::File> aRead = RhinoOracle::Read (thePaths);
    ::setenv ("VELTO_TESTS_DIR", aTests.constData(), 1);
    return aRead;
}

//! theSource written to out.3dm in theDir and read back to back.brep there,
//! as a user converts them; theWritten: what the first run said. Fails
//! unless both runs end with status 0 and rhino3dm reads one B-rep object in
//! out.3dm, theObject.
::testing::AssertionResult RhinoBridge_Test_Through3dm (const QString& theSource, const QString& theDir, TornavellTest::User& theUser,
                                                        RhinoOracle::Object& theObject, QString& theWritten)
{
    const TornavellTest::Result aWrite = TornavellTest::Convert (theUser.Environment(), theDir, theSource, QStringLiteral ("out.3dm"));
    theWritten = aWrite.myOut + aWrite.myErr;
    if (aWrite.myStatus != 0) {
        return ::testing::AssertionFailure() << "to 3dm: status " << aWrite.myStatus << "\n" << theWritten.toStdString();
    }
    const TornavellTest::Result aBack = TornavellTest::Convert (theUser.Environment(), theDir, theDir + QStringLiteral ("/out.3dm"), QStringLiteral ("back.brep"));
    if (aBack.myStatus != 0) {
        return ::testing::AssertionFailure() << "back: status " << aBack.myStatus << "\n" << (aBack.myOut + aBack.myErr).toStdString();
    }
    const std::vector<RhinoOracle::File> anOracle = RhinoBridge_Test_Oracle ({ (theDir + QStringLiteral ("/out.3dm")).toStdString() });
    if (anOracle.size() != 1u || anOracle[0].Objects.size() != 1u || anOracle[0].Objects[0].Type != 16) {
        return ::testing::AssertionFailure() << "rhino3dm reads no one B-rep in out.3dm";
    }
    theObject = anOracle[0].Objects[0];
    return ::testing::AssertionSuccess();
}

//! Writes the files rhino3dm makes with the fixtures script of the Rhino
//! tree into theFolder; theSet names one of the script's other sets.
::testing::AssertionResult RhinoBridge_Test_Fixtures (const std::string& theFolder, const std::string& theSet = std::string())
{
    const std::string aScript = RhinoBridge_Test_RhinoTests() + "/common/rhino_fixtures.js";
    int               aStatus = 0;
    const std::string aFixtures = RhinoOracle::Run ("NODE_PATH=" + RhinoOracle::Quote (RhinoOracle::NodeModules()) + " node "
                                                        + RhinoOracle::Quote (aScript) + " " + RhinoOracle::Quote (theFolder)
                                                        + (theSet.empty() ? std::string() : " " + theSet) + " 2>&1",
                                                    aStatus);
    if (aStatus == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "rhino_fixtures.js ends with " << aStatus << "\n"
                                         << (aStatus == 2 ? VeltoNpmOracles::Missing ("Rhino", "rhino3dm") + "\n" : std::string())
                                         << aFixtures.substr (0, 2000);
}

//! The surface colours (r,g,b of 0 to 255) of the parts of a STEP file as
//! OCCT's XCAF reads them, each part once per placement; with theIsAlpha,
//! each followed by its opacity in hundredths (100 opaque).
std::multiset<std::string> RhinoBridge_Test_StepColors (const QString& thePath, bool theIsAlpha = false)
{
    std::multiset<std::string> aColors;
    const bool isRead = TornavellTest::VisitXcaf (thePath, [&] (const Handle (TDocStd_Document)& theDoc) {
        const Handle (XCAFDoc_ShapeTool) aShapes = XCAFDoc_DocumentTool::ShapeTool (theDoc->Main());
        const Handle (XCAFDoc_ColorTool) aTool   = XCAFDoc_DocumentTool::ColorTool (theDoc->Main());
        const auto anAdd = [&] (const TDF_Label& theLabel, const TDF_Label& theOccurrence) {
            Quantity_ColorRGBA c;
            if ((!theOccurrence.IsNull() && (aTool->GetColor (theOccurrence, XCAFDoc_ColorSurf, c) || aTool->GetColor (theOccurrence, XCAFDoc_ColorGen, c)))
                || aTool->GetColor (theLabel, XCAFDoc_ColorSurf, c) || aTool->GetColor (theLabel, XCAFDoc_ColorGen, c)) {
                // The file's values: OCCT holds colours in linear RGB.
                double r = 0., g = 0., b = 0.;
                c.GetRGB().Values (r, g, b, Quantity_TOC_sRGB);
                aColors.insert (std::to_string (std::lround (r * 255.)) + "," + std::to_string (std::lround (g * 255.)) + ","
                                + std::to_string (std::lround (b * 255.))
                                + (theIsAlpha ? "," + std::to_string (std::lround (c.Alpha() * 100.)) : std::string()));
            } else {
                aColors.insert ("-");
            }
        };
        std::function<void (const TDF_Label&, const TDF_Label&, int)> aVisit = [&] (const TDF_Label& theLabel, const TDF_Label& theOccurrence,
                                                                                  int theDepth) {
            if (theDepth > 16) {
                return;
            }
            if (!XCAFDoc_ShapeTool::IsAssembly (theLabel)) {
                anAdd (theLabel, theOccurrence);
                return;
            }
            TDF_LabelSequence aComponents;
            XCAFDoc_ShapeTool::GetComponents (theLabel, aComponents);
            for (TDF_LabelSequence::Iterator anIt (aComponents); anIt.More(); anIt.Next()) {
                TDF_Label aReferred;
                if (XCAFDoc_ShapeTool::GetReferredShape (anIt.Value(), aReferred)) {
                    aVisit (aReferred, anIt.Value(), theDepth + 1);
                }
            }
        };
        TDF_LabelSequence aFree;
        aShapes->GetFreeShapes (aFree);
        for (TDF_LabelSequence::Iterator anIt (aFree); anIt.More(); anIt.Next()) {
            aVisit (anIt.Value(), TDF_Label(), 0);
        }
    });
    EXPECT_TRUE (isRead) << "OCCT cannot read " << thePath.toStdString();
    return aColors;
}

//! An assembly tree: by assembly name, the names of the elements it places,
//! one per placement; the top level under "".
typedef std::map<std::string, std::multiset<std::string>> RhinoBridge_Test_Tree;

//! The assembly tree of a STEP file as OCCT's XCAF reads it.
RhinoBridge_Test_Tree RhinoBridge_Test_StepTree (const QString& thePath)
{
    RhinoBridge_Test_Tree aTree;
    const bool isRead = TornavellTest::VisitXcaf (thePath, [&] (const Handle (TDocStd_Document)& theDoc) {
        const auto aName = [] (const TDF_Label& theLabel) {
            Handle (TDataStd_Name) aText;
            return theLabel.FindAttribute (TDataStd_Name::GetID(), aText) ? std::string (TCollection_AsciiString (aText->Get()).ToCString())
                                                                           : std::string();
        };
        std::function<void (const TDF_Label&, const std::string&, int)> aVisit = [&] (const TDF_Label& theLabel, const std::string& theKey,
                                                                                     int theDepth) {
            TDF_LabelSequence aComponents;
            XCAFDoc_ShapeTool::GetComponents (theLabel, aComponents);
            for (TDF_LabelSequence::Iterator anIt (aComponents); anIt.More(); anIt.Next()) {
                TDF_Label aReferred;
                if (!XCAFDoc_ShapeTool::GetReferredShape (anIt.Value(), aReferred)) {
                    continue;
                }
                const std::string aChild = aName (aReferred);
                aTree[theKey].insert (aChild);
                if (XCAFDoc_ShapeTool::IsAssembly (aReferred) && !aTree.count (aChild) && theDepth < 16) {
                    aTree[aChild];
                    aVisit (aReferred, aChild, theDepth + 1);
                }
            }
        };
        TDF_LabelSequence aFree;
        XCAFDoc_DocumentTool::ShapeTool (theDoc->Main())->GetFreeShapes (aFree);
        for (TDF_LabelSequence::Iterator anIt (aFree); anIt.More(); anIt.Next()) {
            aVisit (anIt.Value(), std::string(), 0);
        }
    });
    EXPECT_TRUE (isRead) << "OCCT cannot read " << thePath.toStdString();
    return aTree;
}

//! Each placement of a STEP file as OCCT's XCAF reads it, as "instance ->
//! element": the component's name and the name of what it places.
std::set<std::string> RhinoBridge_Test_StepInstances (const QString& thePath)
{
    std::set<std::string> anInstances;
    const bool isRead = TornavellTest::VisitXcaf (thePath, [&] (const Handle (TDocStd_Document)& theDoc) {
        const auto aName = [] (const TDF_Label& theLabel) {
            Handle (TDataStd_Name) aText;
            return theLabel.FindAttribute (TDataStd_Name::GetID(), aText) ? std::string (TCollection_AsciiString (aText->Get()).ToCString())
                                                                           : std::string();
        };
        TDF_LabelSequence aShapes;
        XCAFDoc_DocumentTool::ShapeTool (theDoc->Main())->GetShapes (aShapes);
        for (TDF_LabelSequence::Iterator aShape (aShapes); aShape.More(); aShape.Next()) {
            TDF_LabelSequence aComponents;
            XCAFDoc_ShapeTool::GetComponents (aShape.Value(), aComponents);
            for (TDF_LabelSequence::Iterator anIt (aComponents); anIt.More(); anIt.Next()) {
                TDF_Label aReferred;
                if (XCAFDoc_ShapeTool::GetReferredShape (anIt.Value(), aReferred)) {
                    anInstances.insert (aName (anIt.Value()) + " -> " + aName (aReferred));
                }
            }
        }
    });
    EXPECT_TRUE (isRead) << "OCCT cannot read " << thePath.toStdString();
    return anInstances;
}

//! The assembly tree of a 3dm file as rhino3dm reads it: blocks that place
//! blocks are assemblies; the top level holds the blocks its references
//! place and the names of its other objects.
RhinoBridge_Test_Tree RhinoBridge_Test_Tree3dm (const RhinoOracle::File& theFile)
{
    RhinoBridge_Test_Tree aTree;
    for (const RhinoOracle::Block& aBlock : theFile.Blocks) {
        if (!aBlock.Blocks.empty()) {
            aTree[aBlock.Name].insert (aBlock.Blocks.begin(), aBlock.Blocks.end());
        }
    }
    for (const RhinoOracle::Object& anObject : theFile.Objects) {
        if (!anObject.IsMember) {
            aTree[std::string()].insert (anObject.Block.empty() ? anObject.Name : anObject.Block);
        }
    }
    return aTree;
}

} // namespace

TEST (RhinoBridge_Test, Constants)
{
    const auto aPlugin = TornavellTest::LoadPlugin ("libRhinoBridge.so");
    ASSERT_TRUE (aPlugin);
    EXPECT_EQ (aPlugin->ID(), THE_RhinoBridge_Test_Plugin);
    EXPECT_EQ (aPlugin->Version(), 198400);
    const QList<QUuid> anIds { THE_RhinoBridge_Test_Importer, THE_RhinoBridge_Test_Exporter };
    EXPECT_EQ (aPlugin->IDs(), anIds);
    EXPECT_EQ (&aPlugin->IDs(), &aPlugin->IDs());
    EXPECT_EQ (aPlugin->Version (THE_RhinoBridge_Test_Plugin), 0);
    EXPECT_EQ (aPlugin->Version (QUuid()), 0);
    EXPECT_FALSE (aPlugin->Create (QUuid()));
    EXPECT_EQ (aPlugin->Description (THE_RhinoBridge_Test_Importer), QStringLiteral ("Rhino importer"));
    EXPECT_EQ (aPlugin->Description (THE_RhinoBridge_Test_Exporter), QStringLiteral ("Rhino exporter"));
    EXPECT_EQ (aPlugin->TypeId (THE_RhinoBridge_Test_Importer), 777777);
    EXPECT_EQ (aPlugin->TypeId (THE_RhinoBridge_Test_Exporter), 777778);
    for (const QUuid& anId : anIds) {
        EXPECT_EQ (aPlugin->Version (anId), 198400);
        const auto aFirst  = std::dynamic_pointer_cast<velto::TornavellLib_PluginObject> (aPlugin->Create (anId));
        const auto aSecond = std::dynamic_pointer_cast<velto::TornavellLib_PluginObject> (aPlugin->Create (anId));
        ASSERT_TRUE (aFirst && aSecond);
        EXPECT_NE (aFirst, aSecond);
    }
    const auto anImporter = std::dynamic_pointer_cast<velto::TornavellLib_Importer> (aPlugin->Create (THE_RhinoBridge_Test_Importer));
    const auto anExporter = RhinoBridge_Test_Exporter (aPlugin);
    ASSERT_TRUE (anImporter && anExporter);
    for (const velto::TornavellLib_Tornavell* anObject :
         { static_cast<const velto::TornavellLib_Tornavell*> (anImporter.get()),
           static_cast<const velto::TornavellLib_Tornavell*> (anExporter.get()) }) {
        EXPECT_EQ (anObject->Format(), QStringLiteral ("Rhino"));
        EXPECT_EQ (anObject->IconId(), QStringLiteral ("ID_3DM"));
        EXPECT_EQ (anObject->FileExtensions(), QStringList ({ QStringLiteral (".3dm") }));
    }
    EXPECT_TRUE (anImporter->HasOptions());
    EXPECT_TRUE (anExporter->HasOptions());
    EXPECT_EQ (anImporter->PreferableRepresentationMask(), 112);
    EXPECT_FALSE (anExporter->CheckBRepRep());

    // Both pages are in the library's resources.
    QQmlEngine anEngine;
    for (const auto& aPage : std::map<QString, velto::TornavellLib_PluginObject*> {
             { QStringLiteral ("qml/desktop/options/RhinoBridge_ImporterOptions.qml"), anImporter.get() },
             { QStringLiteral ("qml/desktop/options/RhinoBridge_ExporterOptions.qml"), anExporter.get() } }) {
        EXPECT_TRUE (QFile::exists (QStringLiteral (":/") + aPage.first)) << aPage.first.toStdString();
        std::unique_ptr<QQmlComponent> aComponent (aPage.second->OptionsComponent (&anEngine));
        ASSERT_TRUE (aComponent);
        EXPECT_EQ (aComponent->url(), QUrl (QStringLiteral ("qrc:/") + aPage.first));
    }
}

TEST (RhinoBridge_Test, Settings)
{
    const auto aPlugin = TornavellTest::LoadPlugin ("libRhinoBridge.so");
    ASSERT_TRUE (aPlugin);
    struct Case
    {
        QUuid                      myId;
        std::map<QString, QString> myDefaults;
        QString                    myStored;    //!< an INI group's text
        std::map<QString, QString> myRead;      //!< what is written back after reading it
        std::map<QString, QVariant> myPage;     //!< page properties after Reset
    };
    const Case aCases[] = {
        { THE_RhinoBridge_Test_Importer,
          { { "meshindex", "0" }, { "hiddenobjects.mode", "false" }, { "pcurve.mode", "true" } },
          "meshindex=2\nhiddenobjects.mode=true\npcurve.mode=false\n",
          { { "meshindex", "2" }, { "hiddenobjects.mode", "true" }, { "pcurve.mode", "false" } },
          { { "meshIndex", 2 }, { "importHiddenObjects", true }, { "readPCurve", false } } },
        // A mesh type past the four reads as 0.
        { THE_RhinoBridge_Test_Importer, {}, "meshindex=7\n",
          { { "meshindex", "0" }, { "hiddenobjects.mode", "false" }, { "pcurve.mode", "true" } }, { { "meshIndex", 0 } } },
        { THE_RhinoBridge_Test_Exporter,
          { { "format", "4" }, { "units", "0" }, { "savebrep.mode", "true" }, { "savepoly.mode", "true" } },
          "format=1\nunits=3\nsavebrep.mode=false\nsavepoly.mode=true\n",
          { { "format", "1" }, { "units", "3" }, { "savebrep.mode", "false" }, { "savepoly.mode", "true" } },
          { { "versionIndex", 1 }, { "unitIndex", 3 }, { "saveBRep", false }, { "savePoly", true } } },
        // A format index no writer version has reads as the default
        // (version 6), a version written as such (8) as its index; a unit
        // past the table reads as millimetres.
        { THE_RhinoBridge_Test_Exporter, {}, "format=9\nunits=11\n",
          { { "format", "4" }, { "units", "0" }, { "savebrep.mode", "true" }, { "savepoly.mode", "true" } },
          { { "versionIndex", 4 }, { "unitIndex", 0 } } },
        { THE_RhinoBridge_Test_Exporter, {}, "format=8\n",
          { { "format", "6" }, { "units", "0" }, { "savebrep.mode", "true" }, { "savepoly.mode", "true" } }, { { "versionIndex", 6 } } },
    };
    for (const Case& aCase : aCases) {
        const auto anObject = std::dynamic_pointer_cast<velto::TornavellLib_PluginObject> (aPlugin->Create (aCase.myId));
        ASSERT_TRUE (anObject);
        if (!aCase.myDefaults.empty()) {
            EXPECT_EQ (TornavellTest::SettingsOf (*anObject), aCase.myDefaults);
            // An empty group leaves the defaults.
            TornavellTest::ReadSettings (*anObject, QString());
            EXPECT_EQ (TornavellTest::SettingsOf (*anObject), aCase.myDefaults);
        }
        TornavellTest::ReadSettings (*anObject, aCase.myStored);
        EXPECT_EQ (TornavellTest::SettingsOf (*anObject), aCase.myRead) << aCase.myStored.toStdString();
        QObject aPage;
        anObject->Reset (&aPage);
        for (const auto& aProperty : aCase.myPage) {
            EXPECT_EQ (aPage.property (aProperty.first.toLatin1().constData()), aProperty.second) << aProperty.first.toStdString();
        }
        // The page's values come back through Synch; null pages change nothing.
        anObject->Synch (nullptr);
        anObject->Reset (nullptr);
        anObject->Synch (&aPage);
        EXPECT_EQ (TornavellTest::SettingsOf (*anObject), aCase.myRead);
    }
}

TEST (RhinoBridge_Test, ExportWritesVersionSixByDefaultAndTheVersionAsked)
{
    const auto aPlugin    = TornavellTest::LoadPlugin ("libRhinoBridge.so");
    const auto anExporter = RhinoBridge_Test_Exporter (aPlugin);
    ASSERT_TRUE (anExporter);
    QTemporaryDir          aDir;
    const QString          aPath = aDir.path() + QStringLiteral ("/box.3dm");
    velto::ModelData_Model aModel = RhinoBridge_Test_Box();
    velto::Base_ProgressStatus aStatus;
    ASSERT_TRUE (anExporter->Transfer (aPath, aModel, aStatus));
    EXPECT_EQ (RhinoBridge_Test_Version (aPath), QStringLiteral ("60"));
    EXPECT_EQ (RhinoBridge_Test_Parts (aPath), 1);

    // Version index 9 would ask for version 11: the default is written.
    TornavellTest::ReadSettings (*anExporter, QStringLiteral ("format=9\n"));
    const QString aDefault = aDir.path() + QStringLiteral ("/default.3dm");
    ASSERT_TRUE (anExporter->Transfer (aDefault, aModel, aStatus));
    EXPECT_EQ (RhinoBridge_Test_Version (aDefault), QStringLiteral ("60"));
    // Index 6 is version 8.
    TornavellTest::ReadSettings (*anExporter, QStringLiteral ("format=6\n"));
    const QString aNewest = aDir.path() + QStringLiteral ("/newest.3dm");
    ASSERT_TRUE (anExporter->Transfer (aNewest, aModel, aStatus));
    EXPECT_EQ (RhinoBridge_Test_Version (aNewest), QStringLiteral ("80"));
    // Index 0 is version 2.
    TornavellTest::ReadSettings (*anExporter, QStringLiteral ("format=0\n"));
    const QString anOld = aDir.path() + QStringLiteral ("/old.3dm");
    ASSERT_TRUE (anExporter->Transfer (anOld, aModel, aStatus));
    EXPECT_EQ (RhinoBridge_Test_Version (anOld), QStringLiteral ("2"));
}

// A converter run with a settings file: "format" is an index (6 writes
// version 8), but the version a user writes there (7, 8) is the version
// written, and a value that is neither is told before the export, which
// writes version 6; rhino3dm reads the version of each file.
TEST (RhinoBridge_Test, FormatSettingWritesTheVersionMeant)
{
    const struct
    {
        const char* myFormat;
        int         myVersion;
        const char* myTold; //!< null: no word of the setting
    } aCases[] = {
        // rhino3dm gives the archive version: ten times the version from 5 on.
        { "6", 80, nullptr },
        { "8", 80, "WARNING: Option \"format\": 8 from the settings is no version index (0 to 6 write the 3dm versions 2 to 8); it is read as version 8, index 6" },
        { "7", 70, "it is read as version 7, index 5" },
        { "12", 60, "WARNING: Option \"format\": 12 from the settings is no version index (0 to 6 write the 3dm versions 2 to 8); 4 (version 6) is used" },
    };
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aSource = TornavellTest::DataPath (QStringLiteral ("step/bug24283_spheres.stp"));
    std::vector<std::string> aPaths;
    for (const auto& aCase : aCases) {
        SCOPED_TRACE (aCase.myFormat);
        const QString aSettings = aDir.path() + QStringLiteral ("/%1.ini").arg (QLatin1String (aCase.myFormat));
        const QString anOut     = aDir.path() + QStringLiteral ("/out%1.3dm").arg (QLatin1String (aCase.myFormat));
        ASSERT_TRUE (TornavellTest::WriteText (aSettings, QStringLiteral ("[%7B2d3d3a68-5a9d-443d-824a-054f80186e2e%7D]\nformat=%1\n")
                                                              .arg (QLatin1String (aCase.myFormat))));
        const TornavellTest::Result aResult =
            TornavellTest::RunConverter ({ QStringLiteral ("-s"), aSettings, QStringLiteral ("-i"), aSource, QStringLiteral ("-e"), anOut },
                                         aUser.Environment(), aDir.path(), false);
        const std::string aText = (aResult.myOut + aResult.myErr).toStdString();
        EXPECT_EQ (aResult.myStatus, 0) << aText;
        if (aCase.myTold) {
            EXPECT_NE (aText.find (aCase.myTold), std::string::npos) << aText;
            // Told with the settings file, before anything is written.
            const std::string anErr = aResult.myErr.toStdString();
            EXPECT_LT (anErr.find ("Reading " + aSettings.toStdString()), anErr.find ("Writing ")) << aText;
        } else {
            EXPECT_EQ (aText.find ("Option \"format\""), std::string::npos) << aText;
        }
        aPaths.push_back (anOut.toStdString());
    }
    const std::vector<RhinoOracle::File> aRead = RhinoBridge_Test_Oracle (aPaths);
    ASSERT_EQ (aRead.size(), std::size (aCases));
    for (size_t i = 0; i < aRead.size(); ++i) {
        EXPECT_TRUE (aRead[i].IsRead) << aPaths[i];
        EXPECT_EQ (aRead[i].ArchiveVersion, aCases[i].myVersion) << aPaths[i];
    }
}

// The exporter's representation selector reaches the writer, except the
// plain B-rep one, which the writer's own choice stands for.
TEST (RhinoBridge_Test, SelectorIsPassedOnUnlessPlainBRep)
{
    const auto aPlugin    = TornavellTest::LoadPlugin ("libRhinoBridge.so");
    const auto anExporter = RhinoBridge_Test_Exporter (aPlugin);
    ASSERT_TRUE (anExporter);
    TornavellTest::ReadSettings (*anExporter, QStringLiteral ("savebrep.mode=false\n"));

    const velto::ModelData_Point aCorners[] = { { 0., 0., 0. }, { 1., 0., 0. }, { 1., 1., 0. }, { 0., 1., 0. } };
    const int                    aQuad[]    = { 0, 1, 2, 0, 2, 3 };
    velto::ModelData_IndexedTriangleSet aFineSet (velto::ModelData_BaseObject::initialized {});
    aFineSet.AddCoordinates (aCorners, 4, aQuad, 6);
    velto::ModelData_IndexedTriangleSet aCoarseSet (velto::ModelData_BaseObject::initialized {});
    aCoarseSet.AddCoordinates (aCorners, 3, aQuad, 3);
    velto::ModelData_PolyRepresentation aFine (aFineSet), aCoarse (aCoarseSet);
    aFine.SetName (velto::Base_UTF16String ("Fine"));
    aCoarse.SetName (velto::Base_UTF16String ("Coarse"));
    velto::ModelData_Part aPart (aFine, velto::Base_UTF16String ("plate"));
    aPart.AddRepresentation (aCoarse);
    velto::ModelData_Model aModel;
    aModel.AddRoot (aPart);

    QTemporaryDir aDir;
    const struct
    {
        std::shared_ptr<velto::ModelData_RepresentationSelector> Selector;
        int                                                      Triangles;
    } aCases[] = {
        { nullptr, 1 }, // the writer's own choice: the last representation
        { std::make_shared<velto::ModelData_RepresentationNameSelector> (velto::Base_UTF16String ("Coarse")), 1 },
        { std::make_shared<velto::ModelData_RepresentationNameSelector> (velto::Base_UTF16String ("Fine")), 2 },
        // The plain B-rep selector is dropped: the writer's own choice stands.
        { std::make_shared<velto::ModelData_RepresentationMaskSelector> (1), 1 },
    };
    int anIndex = 0;
    for (const auto& aCase : aCases) {
        SCOPED_TRACE (anIndex);
        anExporter->SetRepresentationSelector (aCase.Selector);
        const QString aPath = aDir.path() + QStringLiteral ("/plate%1.3dm").arg (anIndex++);
        velto::Base_ProgressStatus aStatus;
        ASSERT_TRUE (anExporter->Transfer (aPath, aModel, aStatus));
        EXPECT_EQ (RhinoBridge_Test_Triangles (aPath), aCase.Triangles);
    }
}

TEST (RhinoBridge_Test, ConverterReadsAndWrites3dm)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aConverter = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
    const QString       aStep      = aDir.path() + QStringLiteral ("/brep.step");
    TornavellTest::Result aResult  = TornavellTest::Run (
        aConverter, { QStringLiteral ("-i"), TornavellTest::DataPath (QStringLiteral ("3dm/v7_my_brep.3dm")), QStringLiteral ("-e"), aStep },
        aUser.Environment(), aDir.path());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    EXPECT_GT (QFileInfo (aStep).size(), 0);

    // Bodies of other formats keep their faces and volumes (the area of
    // loose faces); bearing.iges holds faces the kernel keeps only within
    // loose tolerances.
    const struct
    {
        const char* File;
        double      Tolerance;
    } aCases[] = { { "step/screw.step", 1e-6 }, { "step/linkrods.step", 1e-6 }, { "iges/bearing.iges", 1e-3 }, { "brep/Ball.brep", 1e-6 } };
    for (const auto& aCase : aCases) {
        SCOPED_TRACE (aCase.File);
        const QString aSource = TornavellTest::DataPath (QString::fromLatin1 (aCase.File));
        const QString a3dm    = aDir.path() + QStringLiteral ("/") + QFileInfo (aSource).completeBaseName() + QStringLiteral (".3dm");
        aResult = TornavellTest::Run (aConverter, { QStringLiteral ("-i"), aSource, QStringLiteral ("-e"), a3dm }, aUser.Environment(),
                                      aDir.path());
        ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        EXPECT_EQ (RhinoBridge_Test_Version (a3dm), QStringLiteral ("60"));
        const TopoDS_Shape aShape = RhinoBridge_Test_Source (aSource);
        ASSERT_FALSE (aShape.IsNull());
        const bool    isSolid = TopExp_Explorer (aShape, TopAbs_SOLID).More();
        const double  anExpected = RhinoBridge_Test_Measure (aShape, isSolid);
        double        aBack      = 0.;
        int           aFaces     = 0;
        for (const TopoDS_Shape& aBody : RhinoBridge_Test_Bodies (a3dm)) {
            aBack += RhinoBridge_Test_Measure (aBody, isSolid);
            for (TopExp_Explorer anExp (aBody, TopAbs_FACE); anExp.More(); anExp.Next()) {
                ++aFaces;
            }
        }
        int aSourceFaces = 0;
        for (TopExp_Explorer anExp (aShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
            ++aSourceFaces;
        }
        EXPECT_EQ (aFaces, aSourceFaces);
        EXPECT_NEAR (aBack, anExpected, aCase.Tolerance * anExpected);
    }
}

// A closed B-rep whose faces run a shared edge the same way is no solid:
// rhino3dm tells a solid by its faces running each edge opposite ways. The
// ceiling board of duplex.ifc is six loose faces as they came, closed:
// written to 3dm and read back it was a solid of a made-up volume (the
// model's 350 solids came back as 693, 12 % more volume). The board is cut
// unchanged from tests/ifcfiles/public/duplex.ifc of
// github:ThatOpen/engine_web-ifc (commit 233e3aa7, licence MPL-2.0).
TEST (RhinoBridge_Test, ClosedBrepWhoseFacesDisagreeIsNoSolid)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aSource = RhinoBridge_Test_Fixture (QStringLiteral ("duplex_ceiling.ifc"));
    const QString       a3dm    = aDir.path() + QStringLiteral ("/ceiling.3dm");
    const QString       aStep   = aDir.path() + QStringLiteral ("/ceiling.step");
    const QString       aBack   = aDir.path() + QStringLiteral ("/back.step");
    const QString       aConverter = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
    TornavellTest::Result aResult  = TornavellTest::Run (aConverter, { QStringLiteral ("-i"), aSource, QStringLiteral ("-e"), a3dm, aStep },
                                                         aUser.Environment(), aDir.path());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    aResult = TornavellTest::Run (aConverter, { QStringLiteral ("-i"), a3dm, QStringLiteral ("-e"), aBack }, aUser.Environment(), aDir.path());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();

    const std::vector<RhinoOracle::File> anOracle = RhinoBridge_Test_Oracle ({ a3dm.toStdString() });
    ASSERT_EQ (anOracle.size(), 1u);
    int aBreps = 0, aFaces = 0, aSolids = 0;
    for (const RhinoOracle::Object& anObject : anOracle[0].Objects) {
        if (anObject.Type == 16) {
            ++aBreps;
            aFaces += anObject.BrepFaces;
            aSolids += anObject.IsSolid ? 1 : 0;
        }
    }
    EXPECT_EQ (aBreps, 1);
    EXPECT_EQ (aFaces, 6);
    EXPECT_EQ (aSolids, 0);

    for (const QString& aPath : { aStep, aBack }) {
        SCOPED_TRACE (aPath.toStdString());
        STEPControl_Reader aReader;
        ASSERT_EQ (aReader.ReadFile (aPath.toLocal8Bit().constData()), IFSelect_RetDone);
        aReader.TransferRoots();
        const TopoDS_Shape aShape = aReader.OneShape();
        EXPECT_FALSE (TopExp_Explorer (aShape, TopAbs_SOLID).More());
        int aNbFaces = 0;
        for (TopExp_Explorer anExp (aShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
            ++aNbFaces;
        }
        EXPECT_EQ (aNbFaces, 6);
        EXPECT_NEAR (RhinoBridge_Test_Measure (aShape, false), 6763182., 1e-3);
    }
}

// Two faces of a whole turn whose seam lies 0.038 before the start of their
// closed, not periodic NURBS surface (the kernel carries the surface's end
// spans on there) and a cap beside them: the 3dm writer left the trims off
// the surface, which rhino3dm finds invalid, or the face out, and wrote the
// vertex of the seam with the 33.4 mm tolerance the conversion to NURBS left
// it; our reader's healing then joined what lay that far apart (the whole
// model came back an open shell, its voids as solids of their own). The
// faces are cut, as our converter reads them, from assets/models/11752.stp
// of github:tpaviot/pythonocc-demos (licence LGPL-3.0).
TEST (RhinoBridge_Test, FaceRunningPastItsClosedSurfaceIsWrittenOnIt)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aSource = RhinoBridge_Test_Fixture (QStringLiteral ("11752_seam_faces.brep"));
    const QString         a3dm       = aDir.path() + QStringLiteral ("/seam.3dm");
    const QString         aBack      = aDir.path() + QStringLiteral ("/back.brep");
    const QString         aConverter = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
    TornavellTest::Result aResult    = TornavellTest::Run (aConverter, { QStringLiteral ("-i"), aSource, QStringLiteral ("-e"), a3dm },
                                                           aUser.Environment(), aDir.path());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    EXPECT_FALSE (aResult.myOut.contains (QStringLiteral ("ERROR"))) << aResult.myOut.toStdString();
    aResult = TornavellTest::Run (aConverter, { QStringLiteral ("-i"), a3dm, QStringLiteral ("-e"), aBack }, aUser.Environment(), aDir.path());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();

    const std::vector<RhinoOracle::File> anOracle = RhinoBridge_Test_Oracle ({ a3dm.toStdString() });
    ASSERT_EQ (anOracle.size(), 1u);
    ASSERT_EQ (anOracle[0].Objects.size(), 1u);
    EXPECT_EQ (anOracle[0].Objects[0].Type, 16);
    EXPECT_TRUE (anOracle[0].Objects[0].IsValid);
    EXPECT_EQ (anOracle[0].Objects[0].BrepFaces, 2);

    const TopoDS_Shape aSourceShape = RhinoBridge_Test_Source (aSource);
    const TopoDS_Shape aShape       = RhinoBridge_Test_Source (aBack);
    ASSERT_FALSE (aShape.IsNull());
    EXPECT_EQ (RhinoBridge_Test_Count (aBack, TopAbs_FACE), 2);
    // The faces stay joined as they were: the same edges of one face only.
    const auto aFree = [] (const TopoDS_Shape& theShape) {
        TopTools_IndexedDataMapOfShapeListOfShape anEdgeFaces;
        TopExp::MapShapesAndAncestors (theShape, TopAbs_EDGE, TopAbs_FACE, anEdgeFaces);
        int n = 0;
        for (int i = 1; i <= anEdgeFaces.Extent(); ++i) {
            n += anEdgeFaces (i).Extent() == 1 && !BRep_Tool::Degenerated (TopoDS::Edge (anEdgeFaces.FindKey (i))) ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ (aFree (aShape), aFree (aSourceShape));
    double aWidest = 0.;
    for (TopExp_Explorer anExp (aShape, TopAbs_VERTEX); anExp.More(); anExp.Next()) {
        aWidest = std::max (aWidest, BRep_Tool::Tolerance (TopoDS::Vertex (anExp.Current())));
    }
    EXPECT_LT (aWidest, 0.1);
    // The face of a whole turn is approximated (2e-5 of its area).
    const double anArea = RhinoBridge_Test_Measure (aSourceShape, false);
    EXPECT_NEAR (RhinoBridge_Test_Measure (aShape, false), anArea, 5e-5 * anArea);
}

//! The triangles of every mesh of a file as assimp reads it (-1 when it
//! cannot).
long RhinoBridge_Test_AssimpTriangles (const QString& thePath)
{
    Assimp::Importer anImporter;
    const aiScene*   aScene = anImporter.ReadFile (thePath.toStdString(), 0);
    if (!aScene) {
        return -1;
    }
    long aTriangles = 0;
    for (unsigned m = 0; m < aScene->mNumMeshes; ++m) {
        for (unsigned f = 0; f < aScene->mMeshes[m]->mNumFaces; ++f) {
            aTriangles += aScene->mMeshes[m]->mFaces[f].mNumIndices == 3 ? 1 : 0;
        }
    }
    return aTriangles;
}

// A block placed in 100 colours (rhino3dm's file): its 130 parts share two
// B-reps, which were meshed, and converted back to 3dm, on several threads
// at once; the converter crashed ("SIGSEGV") and hung. At the default
// thread count each run writes what one core writes, byte for byte, with the
// same console, and the readers of the formats find every placement.
TEST (RhinoBridge_Test, BlockPlacedInManyColoursConvertsAsOnOneThread)
{
    QTemporaryDir     aDir;
    const std::string aFolder = aDir.path().toStdString();
    ASSERT_TRUE (RhinoBridge_Test_Fixtures (aFolder, "looks"));
    const QString aSource = aDir.path() + QStringLiteral ("/rhino3dm_looks.3dm");

    // The reference runs on one core, where there is a way to say so: the
    // converter's own setting of concurrency is on whatever the
    // environment says.
    TornavellTest::User aUser;
    const auto aConvert = [&] (const QString& theOutput, bool theOneCore) {
        return TornavellTest::RunConverter ({ QStringLiteral ("-i"), aSource, QStringLiteral ("-e"), theOutput }, aUser.Environment(),
                                            aDir.path(), theOneCore);
    };
    for (const char* aFormat : { "stl", "obj", "3dm" }) {
        SCOPED_TRACE (aFormat);
        // One name for every run: the OBJ file names its materials' file.
        const QString anOutput = aDir.path() + QStringLiteral ("/out.") + QString::fromLatin1 (aFormat);
        const TornavellTest::Result aReference = aConvert (anOutput, true);
        ASSERT_EQ (aReference.myStatus, 0) << aReference.myOut.toStdString() << aReference.myErr.toStdString();
        const QByteArray anExpected = TornavellTest::ReadBytes (anOutput);
        ASSERT_FALSE (anExpected.isEmpty());
        if (QByteArray (aFormat) == "3dm") {
            const std::vector<RhinoOracle::File> aRead = RhinoBridge_Test_Oracle ({ anOutput.toStdString() });
            ASSERT_EQ (aRead.size(), 1u);
            ASSERT_TRUE (aRead[0].IsRead);
            size_t aPlaced = 0, aBreps = 0;
            for (const RhinoOracle::Object& anObject : aRead[0].Objects) {
                aPlaced += !anObject.Block.empty() && !anObject.IsMember ? 1 : 0;
                if (anObject.BrepFaces > 0) {
                    ++aBreps;
                    EXPECT_TRUE (anObject.IsValid) << anObject.Name;
                }
            }
            EXPECT_EQ (aPlaced, 100u);
            EXPECT_GT (aBreps, 0u);
        } else {
            // Every one of the 100 placements holds the same triangles.
            const long aTriangles = RhinoBridge_Test_AssimpTriangles (anOutput);
            EXPECT_GT (aTriangles, 0);
            EXPECT_EQ (aTriangles % 100, 0);
        }
        for (int aRun = 0; aRun < 4; ++aRun) {
            SCOPED_TRACE (aRun);
            ASSERT_TRUE (QFile::remove (anOutput));
            const TornavellTest::Result aResult = aConvert (anOutput, false);
            ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
            EXPECT_FALSE (aResult.myOut.contains (QStringLiteral ("SIGSEGV")) || aResult.myErr.contains (QStringLiteral ("SIGSEGV")));
            EXPECT_TRUE (aResult.myOut.contains (QStringLiteral ("...Done."))) << aResult.myOut.toStdString();
            EXPECT_TRUE (TornavellTest::ReadBytes (anOutput) == anExpected);
            EXPECT_EQ ((aResult.myOut + aResult.myErr).toStdString(), (aReference.myOut + aReference.myErr).toStdString());
        }
    }
}

TEST (RhinoBridge_Test, ConverterKeepsTheDecompressionBudgetOfTheFile)
{
    // v5_teacup.3dm holds compressed meshes of more than 1 MiB: read whole by
    // default, and with a budget of 1 MiB for the file refused past it, the
    // buffer and the sizes named
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aSource   = TornavellTest::DataPath (QStringLiteral ("3dm/v5_teacup.3dm"));
    int                 aFaces[2] = { 0, 0 };
    for (int aLimit : { 0, 1 }) {
        SCOPED_TRACE (aLimit);
        const QString                  anObj   = aDir.path() + QStringLiteral ("/teacup%1.obj").arg (aLimit);
        const TornavellTest::LoggedRun aRun = TornavellTest::ConvertWithDecompressionLimit (aUser, aDir.path(), aSource, anObj, aLimit);
        EXPECT_EQ (aLimit > 0, aRun.myLog.contains (QStringLiteral ("3dm file: the compressed buffer would inflate to more than "))) << aRun.myLog.toStdString();
        EXPECT_EQ (aLimit > 0, aRun.myLog.contains (QStringLiteral ("may expand to 1048576 bytes in all"))) << aRun.myLog.toStdString();
        for (const QString& aLine : TornavellTest::ReadText (anObj).split (QLatin1Char ('\n'))) {
            aFaces[aLimit] += aLine.startsWith (QStringLiteral ("f ")) ? 1 : 0;
        }
        if (aLimit == 0) {
            EXPECT_EQ (0, aRun.myResult.myStatus) << aRun.myResult.myErr.toStdString();
        }
    }
    EXPECT_LT (10000, aFaces[0]);
    EXPECT_LT (aFaces[1], aFaces[0]);
}

// v5_example_file.3dm with 16 bytes of one object's compressed mesh set to
// zero: the buffer no longer inflates and the object is lost. The run tells
// it as an error by its bytes and ends with losses; the STL holds the other
// objects' triangles, as OCCT reads it.
TEST (RhinoBridge_Test, ConverterTellsAnObjectThatDoesNotRead)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aSource = TornavellTest::DataPath (QStringLiteral ("3dm/v5_example_file.3dm"));
    QByteArray          aBytes = TornavellTest::ReadBytes (aSource);
    ASSERT_GT (aBytes.size(), 35016);
    aBytes.replace (35000, 16, QByteArray (16, '\0'));
    const QString aDamaged = aDir.path() + QStringLiteral ("/damaged.3dm");
    ASSERT_TRUE (TornavellTest::WriteBytes (aDamaged, aBytes));
    const TornavellTest::Result aClean = TornavellTest::Convert (aUser.Environment(), aDir.path(), aSource, QStringLiteral ("clean.stl"));
    const TornavellTest::Result aRun   = TornavellTest::Convert (aUser.Environment(), aDir.path(), aDamaged, QStringLiteral ("damaged.stl"));
    const std::string           aConsole = (aRun.myOut + aRun.myErr).toStdString();
    EXPECT_EQ (0, aClean.myStatus) << aClean.myErr.toStdString();
    EXPECT_EQ (3, aRun.myStatus) << aConsole;
    EXPECT_EQ (1, aRun.myErr.count (QStringLiteral ("  ERROR: 3dm file: a compressed buffer does not inflate to its size at byte 34234 "
                                                    "(in the object record 20008070 at byte 31179); the object is skipped\n")))
        << aConsole;
    EXPECT_TRUE (aRun.myOut.endsWith (QStringLiteral ("Done, with losses: see the errors above\n"))) << aConsole;
    const Handle (Poly_Triangulation) aFull = RWStl::ReadFile ((aDir.path() + QStringLiteral ("/clean.stl")).toLocal8Bit().constData());
    const Handle (Poly_Triangulation) aLess = RWStl::ReadFile ((aDir.path() + QStringLiteral ("/damaged.stl")).toLocal8Bit().constData());
    ASSERT_FALSE (aFull.IsNull());
    ASSERT_FALSE (aLess.IsNull());
    EXPECT_GT (aLess->NbTriangles(), 0);
    EXPECT_LT (aLess->NbTriangles(), aFull->NbTriangles());
}

// A number of the shared trimmed surface damaged past any model's size (the
// end of a trimming curve's domain, 8, made -1e306 or 1e20) is refused with
// its object, and told as a loss. -1e306 kept the mesher walking the domain
// without end; 1e20 wrote no triangle of the surface, with status 0. Read
// together with the shared B-rep file, whose triangles alone OCCT then reads
// from the STL. A large but sane value is not refused: the surface is read
// from its bytes, and as they no longer match their CRC the run tells that
// as a loss.
TEST (RhinoBridge_Test, ConverterRefusesANumberBeyondAnyModelSize)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aBrep = TornavellTest::DataPath (QStringLiteral ("3dm/v7_my_brep.3dm"));
    const QByteArray    aWhole = TornavellTest::ReadBytes (TornavellTest::DataPath (QStringLiteral ("3dm/v2_my_trimmed_surface.3dm")));
    // The trimming curve's domain 7..8, then the 1 and 2 that follow it.
    const double     aDomain[] = { 7., 8., 1., 2. };
    const QByteArray aPattern (reinterpret_cast<const char*> (aDomain), sizeof (aDomain));
    ASSERT_EQ (aWhole.count (aPattern), 1);
    const int anEnd = aWhole.indexOf (aPattern) + 8;
    const auto aTriangles = [] (const QString& thePath) {
        const Handle (Poly_Triangulation) aMesh = RWStl::ReadFile (thePath.toLocal8Bit().constData());
        return aMesh.IsNull() ? -1 : aMesh->NbTriangles();
    };
    const auto aConvert = [&] (const QStringList& theInputs, const QString& theOutput) {
        return TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                   QStringList { QStringLiteral ("-i") } + theInputs + QStringList { QStringLiteral ("-e"), theOutput },
                                   aUser.Environment(), aDir.path());
    };
    const TornavellTest::Result aClean = aConvert ({ aBrep }, QStringLiteral ("brep.stl"));
    ASSERT_EQ (aClean.myStatus, 0) << aClean.myErr.toStdString();
    const int aBrepTriangles = aTriangles (aDir.path() + QStringLiteral ("/brep.stl"));
    ASSERT_GT (aBrepTriangles, 0);
    const struct
    {
        double      myValue;
        const char* myError; //!< null: read as it is
    } THE_CASES[] = {
        { -1e306, "ERROR: 3dm file: object '': its coordinate -1e+306 is beyond any model's size; the shape is left out\n" },
        { 1e20, "ERROR: 3dm file: object '': its coordinate 1e+20 is beyond any model's size; the shape is left out\n" },
        { 1e12, nullptr },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myValue);
        QByteArray aBytes = aWhole;
        aBytes.replace (anEnd, 8, QByteArray (reinterpret_cast<const char*> (&aCase.myValue), 8));
        ASSERT_TRUE (TornavellTest::WriteBytes (aDir.path() + QStringLiteral ("/damaged.3dm"), aBytes));
        const QString aStl = aDir.path() + QStringLiteral ("/both.stl");
        QFile::remove (aStl);
        const TornavellTest::Result aRun = aConvert ({ QStringLiteral ("damaged.3dm"), aBrep }, aStl);
        const std::string aConsole = (aRun.myOut + aRun.myErr).toStdString();
        if (aCase.myError) {
            EXPECT_EQ (aRun.myStatus, 3) << aConsole;
            EXPECT_EQ (aRun.myErr.count (QString::fromLatin1 (aCase.myError)), 1) << aConsole;
            EXPECT_TRUE (aRun.myOut.endsWith (QStringLiteral ("Done, with losses: see the errors above\n"))) << aConsole;
            EXPECT_EQ (aTriangles (aStl), aBrepTriangles) << aConsole;
        } else {
            EXPECT_EQ (aRun.myStatus, 3) << aConsole;
            EXPECT_FALSE (aRun.myErr.contains (QStringLiteral ("beyond any model's size"))) << aConsole;
            EXPECT_EQ (aRun.myErr.count (QStringLiteral ("  ERROR: 3dm file: object '' (the object record at byte 1182) fails the CRC of chunk "
                                                         "0002FFFC at byte 1674: its geometry is read from damaged bytes and may be wrong\n")),
                       1)
                << aConsole;
            EXPECT_GT (aTriangles (aStl), aBrepTriangles) << aConsole;
        }
    }
}

// The teacup to STEP: each solid keeps its colour as rhino3dm resolves it,
// read back by OCCT's XCAF: the cup's layer colour for those on the cup's
// layer, the object's own white for the saucer's, and for the two with a
// render material of their own (the saucer's gold rim) that material's
// diffuse colour, as Rhino renders it.
TEST (RhinoBridge_Test, ConverterKeepsLayerColoursInStep)
{
    TornavellTest::User         aUser;
    QTemporaryDir               aDir;
    const QString               aSource = TornavellTest::DataPath (QStringLiteral ("3dm/v5_teacup.3dm"));
    const TornavellTest::Result aResult = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                              { QStringLiteral ("-i"), aSource, QStringLiteral ("-e"), QStringLiteral ("cup.step") },
                                                              aUser.Environment(), aDir.path());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    EXPECT_TRUE (aResult.myOut.contains (QStringLiteral ("Exporting ")) && aResult.myOut.contains (QStringLiteral ("cup.step...Done.")))
        << aResult.myOut.toStdString();

    const std::vector<RhinoOracle::File> aRead = RhinoBridge_Test_Oracle ({ aSource.toStdString() });
    ASSERT_EQ (aRead.size(), 1u);
    const auto aRGB = [] (const std::string& theColor) { return theColor.substr (0, theColor.rfind (',')); };
    std::multiset<std::string> anExpected;
    int                        anOwnMaterials = 0;
    for (const RhinoOracle::Object& anObject : aRead[0].Objects) {
        const int m = anObject.Material;
        if (anObject.MaterialSource == 1 && m >= 0 && static_cast<size_t> (m) < aRead[0].Diffuses.size()) {
            anExpected.insert (aRGB (aRead[0].Diffuses[m]));
            ++anOwnMaterials;
        } else if (anObject.ColorSource == 0) {
            ASSERT_LT (static_cast<size_t> (anObject.Layer), aRead[0].LayerColors.size());
            anExpected.insert (aRGB (aRead[0].LayerColors[anObject.Layer]));
        } else {
            anExpected.insert (aRGB (anObject.DrawColor));
        }
    }
    EXPECT_EQ (anOwnMaterials, 2);
    const std::multiset<std::string> aColors = RhinoBridge_Test_StepColors (aDir.path() + QStringLiteral ("/cup.step"));
    EXPECT_EQ (aColors, anExpected);
}

// A glass material (transparency 0.66) and an opaque one whose colours
// carry a full alpha byte, as Rhino 5 stores them (the teapot and drill of
// the openNURBS examples): the opaque box came out fully clear, the glass
// one too. In every version rhino3dm writes, each box keeps its material's
// colour and transparency in the converter's STEP file, as OCCT reads it.
TEST (RhinoBridge_Test, MaterialsKeepTheirTransparencyInEveryVersion)
{
    QTemporaryDir     aDir;
    const std::string aFolder = aDir.path().toStdString();
    ASSERT_TRUE (RhinoBridge_Test_Fixtures (aFolder, "materials"));
    TornavellTest::User aUser;
    for (int aVersion = 2; aVersion <= 8; ++aVersion) {
        const std::string aName = "rhino3dm_materials_v" + std::to_string (aVersion);
        SCOPED_TRACE (aName);
        const std::vector<RhinoOracle::File> aRead = RhinoBridge_Test_Oracle ({ aFolder + "/" + aName + ".3dm" });
        ASSERT_EQ (aRead.size(), 1u);
        ASSERT_EQ (aRead[0].Transparencies.size(), 2u);
        std::multiset<std::string> anExpected;
        for (size_t m = 0; m < 2; ++m) {
            const std::string& aDiffuse = aRead[0].Diffuses[m];
            anExpected.insert (aDiffuse.substr (0, aDiffuse.rfind (',')) + ","
                               + std::to_string (std::lround ((1. - aRead[0].Transparencies[m]) * 100.)));
        }
        ASSERT_EQ (anExpected, (std::multiset<std::string> { "135,11,11,34", "40,60,200,100" }));

        const QString               aStep   = QString::fromStdString (aName + ".step");
        const TornavellTest::Result aResult = TornavellTest::Convert (aUser.Environment(), aDir.path(),
                                                                      QString::fromStdString (aFolder + "/" + aName + ".3dm"), aStep);
        ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        EXPECT_EQ (RhinoBridge_Test_StepColors (aDir.path() + "/" + aStep, true), anExpected);
        QFile aFile (aDir.path() + "/" + aStep);
        ASSERT_TRUE (aFile.open (QIODevice::ReadOnly));
        const QByteArray aText = aFile.readAll();
        EXPECT_EQ (aText.count ("SURFACE_STYLE_TRANSPARENT("), 1) << "the glass box only";
        EXPECT_FALSE (aText.contains ("SURFACE_STYLE_TRANSPARENT(1.)") || aText.contains ("SURFACE_STYLE_TRANSPARENT(1.0)"));
    }
}

// A visible mesh on a switched-off layer of a file rhino3dm writes: the
// converter's 3dm file keeps it on that layer, which rhino3dm reads as off.
TEST (RhinoBridge_Test, ObjectOfAHiddenLayerStaysOnIt)
{
    QTemporaryDir     aDir;
    const std::string aFolder = aDir.path().toStdString();
    ASSERT_TRUE (RhinoBridge_Test_Fixtures (aFolder));

    TornavellTest::User         aUser;
    const TornavellTest::Result aResult =
        TornavellTest::Convert (aUser.Environment(), aDir.path(), aDir.path() + QStringLiteral ("/rhino3dm_v7.3dm"), QStringLiteral ("out.3dm"));
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();

    const std::vector<RhinoOracle::File> aRead = RhinoBridge_Test_Oracle ({ aFolder + "/out.3dm" });
    ASSERT_EQ (aRead.size(), 1u);
    ASSERT_TRUE (aRead[0].IsRead);
    int aFound = 0;
    for (const RhinoOracle::Object& anObject : aRead[0].Objects) {
        if (anObject.Name != "on hidden layer") {
            continue;
        }
        ++aFound;
        ASSERT_GE (anObject.Layer, 0);
        ASSERT_LT (static_cast<size_t> (anObject.Layer), aRead[0].LayerNames.size());
        EXPECT_EQ (aRead[0].LayerNames[anObject.Layer], "Off");
        EXPECT_FALSE (aRead[0].LayerVisible[anObject.Layer]);
    }
    EXPECT_EQ (aFound, 1);
}

// Hidden objects of a file rhino3dm writes (two at the top, a member of a
// block placed twice) went with "Done." and no word: the converter tells
// them with the number rhino3dm reads, and its 3dm file holds the shown
// objects only, the one of a switched-off layer still on that layer.
TEST (RhinoBridge_Test, HiddenObjectsAreToldAsNotRead)
{
    QTemporaryDir     aDir;
    const std::string aFolder = aDir.path().toStdString();
    ASSERT_TRUE (RhinoBridge_Test_Fixtures (aFolder, "hidden"));

    TornavellTest::User         aUser;
    const TornavellTest::Result aResult =
        TornavellTest::Convert (aUser.Environment(), aDir.path(), aDir.path() + QStringLiteral ("/rhino3dm_hidden.3dm"), QStringLiteral ("out.3dm"));
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();

    const std::vector<RhinoOracle::File> aRead = RhinoBridge_Test_Oracle ({ aFolder + "/rhino3dm_hidden.3dm", aFolder + "/out.3dm" });
    ASSERT_EQ (aRead.size(), 2u);
    ASSERT_TRUE (aRead[0].IsRead && aRead[1].IsRead);
    std::set<std::string> aHidden, aShown;
    for (const RhinoOracle::Object& anObject : aRead[0].Objects) {
        (anObject.IsHidden ? aHidden : aShown).insert (anObject.Name);
    }
    ASSERT_EQ (aHidden.size(), 3u) << ::testing::PrintToString (aHidden);
    const QString aText = aResult.myOut + aResult.myErr;
    EXPECT_TRUE (aText.contains (QStringLiteral ("  WARNING: 3dm reader: %1 hidden object(s) are not read, the first \"hidden box\"\n")
                                     .arg (aHidden.size())))
        << aText.toStdString();

    std::set<std::string> aWritten;
    for (const RhinoOracle::Object& anObject : aRead[1].Objects) {
        aWritten.insert (anObject.Name);
        EXPECT_FALSE (anObject.IsHidden) << anObject.Name;
        if (anObject.Name == "on off layer") {
            ASSERT_GE (anObject.Layer, 0);
            ASSERT_LT (static_cast<size_t> (anObject.Layer), aRead[1].LayerNames.size());
            EXPECT_FALSE (aRead[1].LayerVisible[anObject.Layer]);
        }
    }
    for (const std::string& aName : aHidden) {
        EXPECT_EQ (aWritten.count (aName), 0u) << aName;
    }
    for (const char* aName : { "shown", "shown member", "on off layer" }) {
        EXPECT_EQ (aWritten.count (aName), 1u) << aName << " " << ::testing::PrintToString (aWritten);
    }
}

// rhino3dm's unit box beside a mesh with a vertex 1e14 units off and a box
// 1e20 units off. In metres both lie beyond any model's size: each is told
// naming the object, at error level, the run ends with losses, and OCCT
// reads the unit box's triangles alone from the STL written. In millimetres
// (the mesh 1e11 m off, the box 1e6 mm) every object is read as before,
// without the word. Such objects reached the writers unnamed.
TEST (RhinoBridge_Test, ObjectBeyondAnyModelSizeIsNamed)
{
    QTemporaryDir     aDir;
    const std::string aFolder = aDir.path().toStdString();
    ASSERT_TRUE (RhinoBridge_Test_Fixtures (aFolder, "far"));
    TornavellTest::User aUser;
    const auto          aConvert = [&] (const char* theUnit) {
        const TornavellTest::Result aResult = TornavellTest::Convert (
            aUser.Environment(), aDir.path(), aDir.path() + QStringLiteral ("/rhino3dm_far_%1.3dm").arg (QLatin1String (theUnit)),
            QStringLiteral ("out_%1.stl").arg (QLatin1String (theUnit)));
        const Handle (Poly_Triangulation) aMesh =
            RWStl::ReadFile ((aDir.path() + QStringLiteral ("/out_%1.stl").arg (QLatin1String (theUnit))).toLocal8Bit().constData());
        return std::make_pair (aResult, aMesh.IsNull() ? -1 : aMesh->NbTriangles());
    };
    const auto aFar = aConvert ("m");
    const QString aFarText = aFar.first.myOut + aFar.first.myErr;
    EXPECT_EQ (aFar.first.myStatus, 3) << aFarText.toStdString();
    for (const char* aLine : { "  ERROR: 3dm file: object 'far mesh': its coordinate 1e+14 is beyond any model's size; the shape is left out\n",
                               "  ERROR: 3dm file: object 'far box': its coordinate 1e+20 is beyond any model's size; the shape is left out\n" }) {
        EXPECT_EQ (aFar.first.myErr.count (QLatin1String (aLine)), 1) << aFarText.toStdString();
    }
    EXPECT_EQ (aFar.second, 12) << aFarText.toStdString();

    const auto aNear = aConvert ("mm");
    const QString aNearText = aNear.first.myOut + aNear.first.myErr;
    EXPECT_EQ (aNear.first.myStatus, 0) << aNearText.toStdString();
    EXPECT_FALSE (aNearText.contains (QStringLiteral ("beyond any model's size"))) << aNearText.toStdString();
    EXPECT_GT (aNear.second, 12 + 2) << aNearText.toStdString();
}

// Unit squares rhino3dm writes, each with one normal or texture coordinate
// changed. Normals and texture coordinates are attributes of a mesh, not
// lengths: each square is read whole, as rhino3dm reads the converter's
// 3dm file, with status 0. Those holding NaN or an infinity are read
// without them, told with a WARNING naming the object; a large normal or
// texture coordinate (1e7, 1e20) is kept. Squares holding any of them were
// refused as beyond any model's size or not finite, and the run ended with
// losses.
TEST (RhinoBridge_Test, NormalsAndTextureCoordinatesAreNoLengths)
{
    QTemporaryDir     aDir;
    const std::string aFolder = aDir.path().toStdString();
    ASSERT_TRUE (RhinoBridge_Test_Fixtures (aFolder, "normals"));
    TornavellTest::User         aUser;
    const TornavellTest::Result aResult = TornavellTest::Convert (aUser.Environment(), aDir.path(),
                                                                  aDir.path() + QStringLiteral ("/rhino3dm_normals.3dm"), QStringLiteral ("out.3dm"));
    const QString aText = aResult.myOut + aResult.myErr;
    EXPECT_EQ (aResult.myStatus, 0) << aText.toStdString();
    EXPECT_FALSE (aText.contains (QStringLiteral ("ERROR"))) << aText.toStdString();
    const struct
    {
        const char* myName;
        int         myNormals, myTexturePoints;
        const char* myWarning; //!< what the square is read without, or null
    } THE_CASES[] = {
        { "plain", 4, 4, nullptr },
        { "nan normal", 0, 4, "normals" },
        { "infinite normal", 0, 4, "normals" },
        { "large normal", 4, 4, nullptr },
        { "nan uv", 4, 0, "texture coordinates" },
        { "large uv", 4, 4, nullptr },
        { "far uv", 4, 4, nullptr },
    };
    const std::vector<RhinoOracle::File> aRead = RhinoBridge_Test_Oracle ({ aFolder + "/out.3dm" });
    ASSERT_EQ (aRead.size(), 1u);
    ASSERT_TRUE (aRead[0].IsRead);
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        const QString aWarning = QStringLiteral ("  WARNING: 3dm file: object '%1': its mesh holds %2 that are not finite numbers; "
                                                 "it is read without them\n")
                                     .arg (QLatin1String (aCase.myName), QLatin1String (aCase.myWarning ? aCase.myWarning : ""));
        EXPECT_EQ (aResult.myErr.count (aWarning), aCase.myWarning ? 1 : 0) << aText.toStdString();
        int aFound = 0;
        for (const RhinoOracle::Object& anObject : aRead[0].Objects) {
            if (anObject.Name == aCase.myName) {
                ++aFound;
                EXPECT_EQ (anObject.Vertices, 4);
                EXPECT_GT (anObject.Faces, 0);
                EXPECT_EQ (anObject.Normals, aCase.myNormals);
                EXPECT_EQ (anObject.TexturePoints, aCase.myTexturePoints);
            }
        }
        EXPECT_EQ (aFound, 1);
    }
}

// A unit plane surface and a unit extrusion of a line, written by hand,
// with one direction of each large: a plane's axis, an extrusion's up or
// its end plane's normal. Only a direction's direction means anything:
// each is read as the unit face it spells, as OCCT reads the STEP file
// written, with status 0. Such directions were refused as coordinates
// beyond any model's size, and the run ended with losses. A direction that
// is not finite is still refused with its object.
TEST (RhinoBridge_Test, DirectionsHaveNoSize)
{
    namespace vi = velto::internal;
    const vi::RhinoBase_Point aX { 1., 0., 0. }, aY { 0., 1., 0. }, aZ { 0., 0., 1. };
    const auto aPlane = [&] (const vi::RhinoBase_Point& theXAxis) {
        return RhinoHostile::HandFile ([&] (vi::RhinoWM_Archive& a) {
            RhinoHostile::Object (a, 8, "plane", "4ED7D4DF-E947-11D3-BFE5-0010830122F0", [&] {
                a.U8 (0x10);
                for (const vi::RhinoBase_Point& p : { vi::RhinoBase_Point(), theXAxis, aY, aZ }) {
                    a.Point (p);
                }
                // The equation, then the domains, which are the extents.
                for (double e : { 0., 0., 1., 0., 0., 1., 0., 1. }) {
                    a.F64 (e);
                }
            });
        });
    };
    const auto anExtrusion = [&] (const vi::RhinoBase_Point& theUp, const vi::RhinoBase_Point& theEndNormal) {
        return RhinoHostile::HandFile ([&] (vi::RhinoWM_Archive& a) {
            RhinoHostile::Object (a, 0x40000000, "extrusion", "36F53175-72B8-4D47-BF1F-B4E6FC24F4B9", [&] {
                a.BeginVersionChunk (1, 0);
                RhinoHostile::LineClass (a, vi::RhinoBase_Point(), aX);
                a.Point (vi::RhinoBase_Point());
                a.Point (aZ);
                a.F64 (0.);
                a.F64 (1.);
                a.Point (theUp);
                a.Bool (true);
                a.Bool (false);
                a.Point (theEndNormal);
                a.Point (aZ);
                a.F64 (0.);
                a.F64 (1.);
                a.Bool (false);
                a.EndChunk();
            });
        });
    };
    const double aNaN = std::nan ("");
    const struct
    {
        const char*          myWhat;
        std::vector<uint8_t> myFile;
        bool                 myIsRead;
    } THE_CASES[] = {
        { "a unit plane", aPlane (aX), true },
        { "a plane's axis of 1e17", aPlane ({ 1e17, 0., 0. }), true },
        { "a plane's axis of 1e300", aPlane ({ 1e300, 0., 0. }), true },
        { "an extrusion's up of 1e300", anExtrusion ({ 0., 1e300, 0. }, aZ), true },
        { "an extrusion's end normal of 1e300", anExtrusion (aY, { 0., 0., 1e300 }), true },
        { "a plane's axis of NaN", aPlane ({ aNaN, 0., 0. }), false },
    };
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myWhat);
        const QString aSource = aDir.path() + QStringLiteral ("/direction.3dm");
        const QString aStep   = aDir.path() + QStringLiteral ("/direction.step");
        ASSERT_TRUE (TornavellTest::WriteBytes (aSource, QByteArray (reinterpret_cast<const char*> (aCase.myFile.data()),
                                                                     static_cast<int> (aCase.myFile.size()))));
        QFile::remove (aStep);
        const TornavellTest::Result aRun  = TornavellTest::Convert (aUser.Environment(), aDir.path(), aSource, QStringLiteral ("direction.step"));
        const std::string           aText = (aRun.myOut + aRun.myErr).toStdString();
        if (aCase.myIsRead) {
            EXPECT_EQ (aRun.myStatus, 0) << aText;
            EXPECT_FALSE (aRun.myErr.contains (QStringLiteral ("ERROR"))) << aText;
            const TopoDS_Shape aShape = RhinoBridge_Test_Source (aStep);
            EXPECT_FALSE (aShape.IsNull()) << aText;
            EXPECT_NEAR (aShape.IsNull() ? 0. : RhinoBridge_Test_Measure (aShape, false), 1., 1e-6) << aText;
        } else {
            EXPECT_EQ (aRun.myStatus, 3) << aText;
            EXPECT_TRUE (aRun.myErr.contains (QStringLiteral ("  ERROR: 3dm file: object 'plane' holds a number that is not finite"))) << aText;
        }
    }
}

// SubD objects are not read: each kind skipped is named ("SubD object",
// not its type number), and a shape left out is a loss told at ERROR
// level, whatever else the file holds (the plane beside it is written, the
// run ends with status 3); a file of which no object is read fails (status
// 1, nothing written) and says why.
// The file is as Rhino 7 writes one (opennurbs' v7_rhino_logo_subd.3dm
// holds six such objects): its class is one the reader does not know.
TEST (RhinoBridge_Test, SubDObjectsAreNamedAndAFileOfThemAloneIsALoss)
{
    namespace vi = velto::internal;
    const auto aSubD = [] (vi::RhinoWM_Archive& a, const char* theName) {
        RhinoHostile::Object (a, 0x40000, theName, "F09BA4D3-F0B4-4F2F-8E7E-5B5AAB1C0A8C", [&] { a.I32 (0); });
    };
    const auto aPlane = [] (vi::RhinoWM_Archive& a) {
        RhinoHostile::Object (a, 8, "plane", "4ED7D4DF-E947-11D3-BFE5-0010830122F0", [&] {
            a.U8 (0x10);
            for (const vi::RhinoBase_Point& p : { vi::RhinoBase_Point(), vi::RhinoBase_Point { 1., 0., 0. },
                                                  vi::RhinoBase_Point { 0., 1., 0. }, vi::RhinoBase_Point { 0., 0., 1. } }) {
                a.Point (p);
            }
            for (double e : { 0., 0., 1., 0., 0., 1., 0., 1. }) {
                a.F64 (e);
            }
        });
    };
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const auto aConvert = [&] (const std::vector<uint8_t>& theFile) {
        const QString aSource = aDir.path() + QStringLiteral ("/subd.3dm");
        QFile::remove (aDir.path() + QStringLiteral ("/subd.step"));
        EXPECT_TRUE (TornavellTest::WriteBytes (aSource, QByteArray (reinterpret_cast<const char*> (theFile.data()), static_cast<int> (theFile.size()))));
        return TornavellTest::Convert (aUser.Environment(), aDir.path(), aSource, QStringLiteral ("subd.step"));
    };

    const TornavellTest::Result anAlone = aConvert (RhinoHostile::HandFile ([&] (vi::RhinoWM_Archive& a) {
        aSubD (a, "logo");
        aSubD (a, "logo 2");
    }));
    const std::string anAloneText = (anAlone.myOut + anAlone.myErr).toStdString();
    // Nothing of it is read: the reading fails, and no STEP file of an
    // empty product structure is written.
    EXPECT_EQ (anAlone.myStatus, 1) << anAloneText;
    EXPECT_TRUE (anAlone.myErr.contains (QStringLiteral ("subd.3dm failed:\n  ERROR: 3dm file: 2 SubD object(s) skipped: the reader cannot read their shape\n"
                                                          "  ERROR: 3dm file: none of its 2 object(s) is read (2 SubD object(s)): it holds no "
                                                          "object of a kind the reader reads\n")))
        << anAloneText;
    EXPECT_TRUE (anAlone.myErr.contains (QStringLiteral ("ERROR: Failed to import %1/subd.3dm. Exiting\n").arg (aDir.path()))) << anAloneText;
    EXPECT_FALSE (anAlone.myOut.contains (QStringLiteral ("Exporting"))) << anAloneText;
    EXPECT_FALSE (QFile::exists (aDir.path() + QStringLiteral ("/subd.step"))) << anAloneText;
    EXPECT_FALSE (anAlone.myErr.contains (QStringLiteral ("0x40000"))) << anAloneText;

    const TornavellTest::Result aWithPlane = aConvert (RhinoHostile::HandFile ([&] (vi::RhinoWM_Archive& a) {
        aSubD (a, "logo");
        aPlane (a);
    }));
    const std::string aWithPlaneText = (aWithPlane.myOut + aWithPlane.myErr).toStdString();
    EXPECT_EQ (aWithPlane.myStatus, 3) << aWithPlaneText;
    EXPECT_TRUE (aWithPlane.myOut.endsWith (QStringLiteral ("Done, with losses: see the errors above\n"))) << aWithPlaneText;
    EXPECT_TRUE (aWithPlane.myErr.contains (QStringLiteral ("  ERROR: 3dm file: 1 SubD object(s) skipped: the reader cannot read their shape\n")))
        << aWithPlaneText;
    const TopoDS_Shape aShape = RhinoBridge_Test_Source (aDir.path() + QStringLiteral ("/subd.step"));
    EXPECT_FALSE (aShape.IsNull()) << aWithPlaneText;
    EXPECT_NEAR (aShape.IsNull() ? 0. : RhinoBridge_Test_Measure (aShape, false), 1., 1e-6) << aWithPlaneText;
    // The same loss through a mesh writer: the plane's triangles are written.
    const TornavellTest::Result aMesh =
        TornavellTest::Convert (aUser.Environment(), aDir.path(), aDir.path() + QStringLiteral ("/subd.3dm"), QStringLiteral ("subd.stl"));
    const std::string aMeshText = (aMesh.myOut + aMesh.myErr).toStdString();
    EXPECT_EQ (aMesh.myStatus, 3) << aMeshText;
    EXPECT_TRUE (aMesh.myErr.contains (QStringLiteral ("  ERROR: 3dm file: 1 SubD object(s) skipped"))) << aMeshText;
    TopoDS_Shape aTriangles;
    EXPECT_TRUE (StlAPI_Reader().Read (aTriangles, (aDir.path() + QStringLiteral ("/subd.stl")).toLocal8Bit().constData())) << aMeshText;
    EXPECT_NEAR (aTriangles.IsNull() ? 0. : RhinoBridge_Test_Measure (aTriangles, false), 1., 1e-6) << aMeshText;
}

// The shared B-rep file with a byte changed. A coordinate of its geometry
// (10 made 12) fails its chunk's CRC and changes the body read from it:
// damage the run ends with as a loss, the object named at error level,
// the body read as it stands. The code of its class record changed loses
// the body, the file's only object: the reading fails (status 1, nothing
// written). Both were WARNINGs with status 0 and "Done.". The
// name in its attributes changed is metadata, told with a WARNING as
// before, status 0. OCCT reads the bodies of the STEP file written.
TEST (RhinoBridge_Test, ObjectReadFromDamagedBytesIsALoss)
{
    const QByteArray aWhole = TornavellTest::ReadBytes (TornavellTest::DataPath (QStringLiteral ("3dm/v7_my_brep.3dm")));
    const double     aTen = 10., aTwelve = 12.;
    ASSERT_EQ (aWhole.mid (6593, 8), QByteArray (reinterpret_cast<const char*> (&aTen), 8));
    ASSERT_EQ (aWhole.at (15215), 'T');
    ASSERT_EQ (aWhole.mid (2933, 4), QByteArray::fromHex ("fa7f0200"));
    const RhinoBridge_Test_Damaged THE_CASES[] = {
        { "a coordinate", QByteArray (aWhole).replace (6593, 8, QByteArray (reinterpret_cast<const char*> (&aTwelve), 8)), 3,
          "  ERROR: 3dm file: object 'Twisted b-rep' (the object record at byte 2921) fails the CRC of chunk 0002FFFC at byte 6568: "
          "its geometry is read from damaged bytes and may be wrong\n", 1 },
        { "the class record's code", QByteArray (aWhole).replace (2933, 1, "\xfb"), 1,
          "  ERROR: 3dm file: the object record at byte 2921 holds no class record (missing or damaged); the object is skipped\n", -1 },
        { "the name", QByteArray (aWhole).replace (15215, 1, "Q"), 0,
          "  WARNING: 3dm file: the CRC of chunk 02008072 at byte 15189 does not match its data; reading goes on\n", 1 },
    };
    RhinoBridge_Test_CheckDamaged (THE_CASES);
}

// The shared B-rep file with one number changed, and the CRC of the chunk
// holding it made anew, so that nothing but the geometry tells the damage:
// a knot of a face's surface running backwards (1 made -1) leaves the face
// without a surface, an edge's domain of no length (its end made its start)
// leaves the edge without a curve. Either was a WARNING with status 0 and
// "Done.", the body written without them. It is a loss now, told at error
// level naming the object; OCCT reads what the STEP file holds.
TEST (RhinoBridge_Test, BRepGeometryThatDoesNotConvertIsALoss)
{
    const QByteArray aWhole = TornavellTest::ReadBytes (TornavellTest::DataPath (QStringLiteral ("3dm/v7_my_brep.3dm")));
    // theValue put at theAt, within the chunk whose header is at theChunk
    // (a chunk of no nested chunks, of 8-byte length, its CRC at its end).
    const auto aPatched = [&] (int theChunk, int theAt, double theValue) {
        QByteArray aBytes = aWhole;
        aBytes.replace (theAt, 8, QByteArray (reinterpret_cast<const char*> (&theValue), 8));
        qint64 aLength = 0;
        std::memcpy (&aLength, aBytes.constData() + theChunk + 4, 8);
        const int      aData = theChunk + 12, anEnd = aData + static_cast<int> (aLength) - 4;
        const uint32_t aCrc  = static_cast<uint32_t> (
            crc32 (crc32 (0L, Z_NULL, 0), reinterpret_cast<const Bytef*> (aBytes.constData() + aData), static_cast<uInt> (anEnd - aData)));
        const unsigned char aStored[4] = { static_cast<unsigned char> (aCrc), static_cast<unsigned char> (aCrc >> 8),
                                           static_cast<unsigned char> (aCrc >> 16), static_cast<unsigned char> (aCrc >> 24) };
        return aBytes.replace (anEnd, 4, QByteArray (reinterpret_cast<const char*> (aStored), 4));
    };
    const double aZero = 0., anOne = 1.;
    // The first surface's data chunk and its first knot list {0, 1}; the
    // edge table and its first edge's domain 0..1.
    ASSERT_EQ (aWhole.mid (8317, 4), QByteArray::fromHex ("fcff0200"));
    ASSERT_EQ (aWhole.mid (8414, 16), QByteArray (reinterpret_cast<const char*> (&aZero), 8) + QByteArray (reinterpret_cast<const char*> (&anOne), 8));
    ASSERT_EQ (aWhole.mid (10492, 4), QByteArray::fromHex ("00800040"));
    ASSERT_EQ (aWhole.mid (10521, 16), QByteArray (reinterpret_cast<const char*> (&aZero), 8) + QByteArray (reinterpret_cast<const char*> (&anOne), 8));
    const struct
    {
        const char* myWhat;
        QByteArray  myFile;
        int         myStatus;
        const char* myLine; //!< null: no error
        int         myFaces;
    } THE_CASES[] = {
        { "the file as it is", aWhole, 0, nullptr, 6 },
        { "a knot of a surface", aPatched (8317, 8422, -1.), 3,
          "  ERROR: 3dm file: object 'Twisted b-rep': 1 face(s) of its B-rep have geometry that cannot be converted; they are left out\n", 5 },
        { "the domain of an edge", aPatched (10492, 10529, 0.), 3,
          "  ERROR: 3dm file: object 'Twisted b-rep': 1 edge(s) of its B-rep have geometry that cannot be converted; they are left out\n", 6 },
    };
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myWhat);
        const TornavellTest::Result aRun  = RhinoBridge_Test_DamagedToStep (aUser, aDir.path(), aCase.myFile);
        const std::string           aText = (aRun.myOut + aRun.myErr).toStdString();
        EXPECT_EQ (aRun.myStatus, aCase.myStatus) << aText;
        EXPECT_FALSE (aRun.myErr.contains (QStringLiteral ("CRC"))) << aText;
        if (aCase.myLine) {
            EXPECT_EQ (aRun.myErr.count (QLatin1String (aCase.myLine)), 1) << aText;
            EXPECT_TRUE (aRun.myOut.endsWith (QStringLiteral ("Done, with losses: see the errors above\n"))) << aText;
        } else {
            EXPECT_FALSE (aRun.myErr.contains (QStringLiteral ("ERROR"))) << aText;
        }
        EXPECT_EQ (RhinoBridge_Test_Count (aDir.path() + QStringLiteral ("/damaged.step"), TopAbs_FACE), aCase.myFaces) << aText;

        // The part's representation keeps the line for those who ask later
        // (the desktop converts it when it is first drawn).
        velto::Rhino_Reader    aReader;
        velto::ModelData_Model aModel;
        const QString          aSource = aDir.path() + QStringLiteral ("/damaged.3dm");
        ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aSource.toUtf8().constData())) && aReader.Transfer (aModel));
        struct Collector : velto::ModelData_Model::VoidElementVisitor
        {
            std::vector<std::string> myLines;
            void operator() (const velto::ModelData_Part& thePart) override
            {
                const velto::ModelData_BRepRepresentation aBRep = thePart.BRepRepresentation();
                if (!aBRep.IsNull() && aBRep.Get().Size() > 0) {
                    const std::vector<std::string> aLines = aBRep.Impl()->ErrorLines();
                    myLines.insert (myLines.end(), aLines.begin(), aLines.end());
                }
            }
        } aCollector;
        aModel.Accept (aCollector);
        ASSERT_EQ (aCollector.myLines.size(), aCase.myLine ? 1u : 0u);
        if (aCase.myLine) {
            const std::string aLine = std::string (aCase.myLine).substr (9);
            EXPECT_NE (aCollector.myLines.front().find (aLine.substr (0, aLine.size() - 1)), std::string::npos) << aCollector.myLines.front();
        }
    }
}

// The shared example file with a record's code changed: an object record
// whose code is no record's, or an end mark in its place, loses the
// object (and with the end mark the two after it), as rhino3dm reads the
// converter's 3dm file against that of the whole file. Those were WARNINGs
// with status 0 and "Done."; they are losses now, told at error level. A
// layer record so damaged loses only a layer: a WARNING, status 0, every
// object read.
TEST (RhinoBridge_Test, RecordsLostFromTheObjectTableAreALoss)
{
    const QByteArray aWhole = TornavellTest::ReadBytes (TornavellTest::DataPath (QStringLiteral ("3dm/v5_example_file.3dm")));
    ASSERT_EQ (aWhole.mid (108172, 4), QByteArray::fromHex ("70800020"));
    ASSERT_EQ (aWhole.mid (23640, 4), QByteArray::fromHex ("50800020"));
    const struct
    {
        const char* myWhat;
        int         myAt;
        QByteArray  myCode;
        int         myStatus;
        const char* myLine;
        int         myLost; //!< objects
    } THE_CASES[] = {
        { "an object record's code", 108172, QByteArray::fromHex ("71800020"), 3,
          "  ERROR: 3dm file: table 10000013 at byte 25311 holds a chunk of code 20008071 at byte 108184 where records 20008070 are "
          "expected; it is skipped\n", 1 },
        { "an end mark for an object record", 108172, QByteArray::fromHex ("ffffffff"), 3,
          "  ERROR: 3dm file: table 10000013 at byte 25311 ends at byte 108184, 1001 bytes before its chunk does; the records after "
          "it are lost\n", 3 },
        { "a layer record's code", 23640, QByteArray::fromHex ("51800020"), 0,
          "  WARNING: 3dm file: table 10000011 at byte 21904 holds a chunk of code 20008051 at byte 23652 where records 20008050 are "
          "expected; it is skipped\n", 0 },
    };
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aClean = aDir.path() + QStringLiteral ("/clean.3dm");
    ASSERT_TRUE (TornavellTest::WriteBytes (aClean, aWhole));
    const TornavellTest::Result aCleanRun = TornavellTest::Convert (aUser.Environment(), aDir.path(), aClean, QStringLiteral ("clean_out.3dm"));
    ASSERT_EQ (aCleanRun.myStatus, 0) << aCleanRun.myErr.toStdString();
    std::vector<std::string> aPaths { aDir.path().toStdString() + "/clean_out.3dm" };
    std::vector<TornavellTest::Result> aRuns;
    for (size_t i = 0; i < sizeof (THE_CASES) / sizeof (THE_CASES[0]); ++i) {
        const QString aSource = aDir.path() + QStringLiteral ("/damaged%1.3dm").arg (i);
        ASSERT_TRUE (TornavellTest::WriteBytes (aSource, QByteArray (aWhole).replace (THE_CASES[i].myAt, 4, THE_CASES[i].myCode)));
        aRuns.push_back (TornavellTest::Convert (aUser.Environment(), aDir.path(), aSource, QStringLiteral ("out%1.3dm").arg (i)));
        aPaths.push_back (aDir.path().toStdString() + "/out" + std::to_string (i) + ".3dm");
    }
    const std::vector<RhinoOracle::File> aRead = RhinoBridge_Test_Oracle (aPaths);
    ASSERT_EQ (aRead.size(), aPaths.size());
    ASSERT_GT (aRead[0].Objects.size(), 3u);
    for (size_t i = 0; i < aRuns.size(); ++i) {
        const auto& aCase = THE_CASES[i];
        SCOPED_TRACE (aCase.myWhat);
        const std::string aText = (aRuns[i].myOut + aRuns[i].myErr).toStdString();
        EXPECT_EQ (aRuns[i].myStatus, aCase.myStatus) << aText;
        EXPECT_EQ (aRuns[i].myErr.count (QLatin1String (aCase.myLine)), 1) << aText;
        EXPECT_EQ (aRuns[i].myOut.endsWith (QStringLiteral ("Done, with losses: see the errors above\n")), aCase.myStatus == 3) << aText;
        ASSERT_TRUE (aRead[i + 1].IsRead) << aText;
        EXPECT_EQ (aRead[i + 1].Objects.size() + aCase.myLost, aRead[0].Objects.size()) << aText;
    }
}

// Both assemblies hold sub-assemblies (a nut and bolt inside a bracket
// assembly, twice). The converter's 3dm file keeps the tree: each
// sub-assembly is a block of its name whose references place its
// children's blocks, as rhino3dm reads it; and back to STEP through our
// reader the tree is the source's, each part in its colour, as OCCT reads
// both.
TEST (RhinoBridge_Test, ConverterKeepsNestedAssemblies)
{
    const QString aConv = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
    for (const char* aSource : { "step/as1-oc-214-mat.stp", "step/trj6_as1-pe-214.stp" }) {
        SCOPED_TRACE (aSource);
        TornavellTest::User         aUser;
        QTemporaryDir               aDir;
        const QString               aPath   = TornavellTest::DataPath (QString::fromLatin1 (aSource));
        const TornavellTest::Result aResult = TornavellTest::Run (
            aConv, { QStringLiteral ("-i"), aPath, QStringLiteral ("-e"), QStringLiteral ("as.3dm") }, aUser.Environment(), aDir.path());
        ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        EXPECT_TRUE (aResult.myOut.contains (QStringLiteral ("as.3dm...Done."))) << aResult.myOut.toStdString();
        EXPECT_FALSE ((aResult.myOut + aResult.myErr).contains (QStringLiteral ("WARNING")))
            << aResult.myOut.toStdString() << aResult.myErr.toStdString();

        const RhinoBridge_Test_Tree aTree = RhinoBridge_Test_StepTree (aPath);
        ASSERT_GE (aTree.size(), 3u) << "the source has sub-assemblies";
        const std::vector<RhinoOracle::File> aRead = RhinoBridge_Test_Oracle ({ aDir.path().toStdString() + "/as.3dm" });
        ASSERT_EQ (aRead.size(), 1u);
        ASSERT_TRUE (aRead[0].IsRead);
        EXPECT_EQ (RhinoBridge_Test_Tree3dm (aRead[0]), aTree);

        const TornavellTest::Result aBack = TornavellTest::Run (
            aConv, { QStringLiteral ("-i"), QStringLiteral ("as.3dm"), QStringLiteral ("-e"), QStringLiteral ("back.step") }, aUser.Environment(),
            aDir.path());
        ASSERT_EQ (aBack.myStatus, 0) << aBack.myOut.toStdString() << aBack.myErr.toStdString();
        EXPECT_EQ (RhinoBridge_Test_StepTree (aDir.path() + QStringLiteral ("/back.step")), aTree);
        // The parts inside the blocks show the colours of their placements
        // (a part without one takes its layer's: only coloured sources).
        const std::multiset<std::string> aColors = RhinoBridge_Test_StepColors (aPath);
        if (!aColors.count ("-")) {
            EXPECT_EQ (RhinoBridge_Test_StepColors (aDir.path() + QStringLiteral ("/back.step")), aColors);
        }
    }
}

// The Unigraphics part puts its face on layer "1" in the STEP file (a layer
// of the shape, not of the product): the converter's 3dm object of that
// face is on a layer of that name, as rhino3dm reads it, not on "Default".
// The Pro/E assembly names its instances apart from what they place (the
// instance "L-BRACKET" places the assembly "L-BRACKET_ASM"): each block
// reference of the converter's 3dm file is named after the instance it
// stands for, as OCCT reads the source's, the block after the element;
// the 3dm converted back to STEP has the references' names on its
// instances.
TEST (RhinoBridge_Test, ConverterNamesReferencesAfterTheirInstances)
{
    TornavellTest::User         aUser;
    QTemporaryDir               aDir;
    const QString               aSource = TornavellTest::DataPath (QStringLiteral ("step/trj6_as1-pe-214.stp"));
    const TornavellTest::Result aResult =
        TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                            { QStringLiteral ("-i"), aSource, QStringLiteral ("-e"), QStringLiteral ("pe.3dm") }, aUser.Environment(), aDir.path());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    EXPECT_TRUE (aResult.myOut.contains (QStringLiteral ("pe.3dm...Done."))) << aResult.myOut.toStdString();
    EXPECT_FALSE (aResult.myOut.contains (QStringLiteral ("WARNING"))) << aResult.myOut.toStdString();

    const std::set<std::string> aSourceInstances = RhinoBridge_Test_StepInstances (aSource);
    ASSERT_TRUE (aSourceInstances.count ("L-BRACKET -> L-BRACKET_ASM")) << "the source names its instances";
    const std::vector<RhinoOracle::File> aRead = RhinoBridge_Test_Oracle ({ aDir.path().toStdString() + "/pe.3dm" });
    ASSERT_EQ (aRead.size(), 1u);
    ASSERT_TRUE (aRead[0].IsRead);
    std::set<std::string> aReferences;
    for (const RhinoOracle::Object& anObject : aRead[0].Objects) {
        if (!anObject.Block.empty()) {
            aReferences.insert (anObject.Name + " -> " + anObject.Block);
        }
    }
    ASSERT_FALSE (aReferences.empty());
    for (const std::string& aReference : aReferences) {
        EXPECT_TRUE (aSourceInstances.count (aReference)) << aReference;
    }

    // Read back, each reference is an instance of its own name placing its
    // block's element, as OCCT reads the STEP file converted from the 3dm.
    const TornavellTest::Result aBack = TornavellTest::Run (
        TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
        { QStringLiteral ("-i"), QStringLiteral ("pe.3dm"), QStringLiteral ("-e"), QStringLiteral ("back.stp") }, aUser.Environment(), aDir.path());
    ASSERT_EQ (aBack.myStatus, 0) << aBack.myOut.toStdString() << aBack.myErr.toStdString();
    EXPECT_TRUE (aBack.myOut.contains (QStringLiteral ("back.stp...Done."))) << aBack.myOut.toStdString();
    EXPECT_FALSE ((aBack.myOut + aBack.myErr).contains (QStringLiteral ("WARNING"))) << aBack.myOut.toStdString() << aBack.myErr.toStdString();
    const std::set<std::string> aBackInstances = RhinoBridge_Test_StepInstances (aDir.path() + QStringLiteral ("/back.stp"));
    for (const std::string& aReference : aReferences) {
        EXPECT_TRUE (aBackInstances.count (aReference)) << aReference;
    }
}

TEST (RhinoBridge_Test, ConverterKeepsTheLayerOfAStepBody)
{
    TornavellTest::User         aUser;
    QTemporaryDir               aDir;
    const TornavellTest::Result aResult = TornavellTest::Run (
        TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
        { QStringLiteral ("-i"), TornavellTest::DataPath (QStringLiteral ("step/trj7_c2-ug-214.stp")), QStringLiteral ("-e"), QStringLiteral ("ug.3dm") },
        aUser.Environment(), aDir.path());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    EXPECT_TRUE (aResult.myOut.contains (QStringLiteral ("ug.3dm...Done."))) << aResult.myOut.toStdString();

    const std::vector<RhinoOracle::File> aRead = RhinoBridge_Test_Oracle ({ aDir.path().toStdString() + "/ug.3dm" });
    ASSERT_EQ (aRead.size(), 1u);
    ASSERT_TRUE (aRead[0].IsRead);
    int aBreps = 0;
    for (const RhinoOracle::Object& anObject : aRead[0].Objects) {
        if (anObject.Type != 0x10) {
            continue;
        }
        ++aBreps;
        ASSERT_GE (anObject.Layer, 0);
        ASSERT_LT (static_cast<size_t> (anObject.Layer), aRead[0].LayerNames.size());
        EXPECT_EQ (aRead[0].LayerNames[anObject.Layer], "1") << ::testing::PrintToString (aRead[0].LayerNames);
    }
    EXPECT_EQ (aBreps, 1);
}

// Beside its blue face the Unigraphics part holds a loose line, 25.4 mm long
// and 19.05 mm below the face. The converter's 3dm file has it as a curve
// object of its own colour, the orange red the file styles it with (as OCCT
// reads it), not the face's blue, as rhino3dm reads it; back to STEP the
// model is 19.05 mm high again, as OCCT measures it.
TEST (RhinoBridge_Test, ALooseCurveOfAStepPartBecomesACurve)
{
    TornavellTest::User         aUser;
    QTemporaryDir               aDir;
    const QString               aConv   = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
    const TornavellTest::Result aResult = TornavellTest::Run (
        aConv, { QStringLiteral ("-i"), TornavellTest::DataPath (QStringLiteral ("step/trj7_c2-ug-214.stp")), QStringLiteral ("-e"), QStringLiteral ("ug.3dm") },
        aUser.Environment(), aDir.path());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();

    const std::vector<RhinoOracle::File> aRead = RhinoBridge_Test_Oracle ({ aDir.path().toStdString() + "/ug.3dm" });
    ASSERT_EQ (aRead.size(), 1u);
    ASSERT_TRUE (aRead[0].IsRead);
    std::vector<const RhinoOracle::Object*> aCurves;
    for (const RhinoOracle::Object& anObject : aRead[0].Objects) {
        if (anObject.Type == 4) {
            aCurves.push_back (&anObject);
        }
    }
    ASSERT_EQ (aCurves.size(), 1u);
    EXPECT_TRUE (aCurves[0]->IsValid);
    EXPECT_EQ (aCurves[0]->ColorSource, 1) << aCurves[0]->Color;
    EXPECT_EQ (aCurves[0]->Color, "255,153,102,255");
    ASSERT_EQ (aCurves[0]->Box.size(), 6u);
    const std::vector<double> anExpected { 0., 0., 57.15, 25.4, 0., 57.15 };
    for (size_t k = 0; k < 6; ++k) {
        EXPECT_NEAR (aCurves[0]->Box[k], anExpected[k], 1e-6) << k;
    }

    const TornavellTest::Result aBack = TornavellTest::Run (
        aConv, { QStringLiteral ("-i"), QStringLiteral ("ug.3dm"), QStringLiteral ("-e"), QStringLiteral ("ug.step") }, aUser.Environment(), aDir.path());
    ASSERT_EQ (aBack.myStatus, 0) << aBack.myOut.toStdString() << aBack.myErr.toStdString();
    STEPControl_Reader aReader;
    ASSERT_EQ (aReader.ReadFile ((aDir.path() + QStringLiteral ("/ug.step")).toUtf8().constData()), IFSelect_RetDone);
    aReader.TransferRoots();
    Bnd_Box aBox;
    BRepBndLib::AddOptimal (aReader.OneShape(), aBox, false, false);
    ASSERT_FALSE (aBox.IsVoid());
    double x0 = 0., y0 = 0., z0 = 0., x1 = 0., y1 = 0., z1 = 0.;
    aBox.Get (x0, y0, z0, x1, y1, z1);
    EXPECT_NEAR (z0, 57.15, 1e-3);
    EXPECT_NEAR (z1 - z0, 19.05, 1e-3);
}

// The Parasolid box has five faces in the body's red and one green face, and
// no colour of the body itself. A 3dm object has one colour: the converter
// gives it the red of five faces, as rhino3dm reads it, says once that the
// green is lost, and the red comes back to STEP as OCCT reads it.
TEST (RhinoBridge_Test, FacesOfSeveralColoursGiveTheObjectTheMostCommon)
{
    TornavellTest::User         aUser;
    QTemporaryDir               aDir;
    const QString               aConv   = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
    const TornavellTest::Result aResult = TornavellTest::Run (
        aConv, { QStringLiteral ("-i"), TornavellTest::DataPath (QStringLiteral ("xt/native-rgb-box.x_t")), QStringLiteral ("-e"), QStringLiteral ("box.3dm") },
        aUser.Environment(), aDir.path());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    const QString aConsole = aResult.myOut + aResult.myErr;
    EXPECT_EQ (aConsole.count (QStringLiteral ("WARNING: 3dm writer: the faces of body 1 of an unnamed part have 2 colours; "
                                               "the object keeps one, that of 5 of its 6 faces")),
               1)
        << aConsole.toStdString();

    const std::vector<RhinoOracle::File> aRead = RhinoBridge_Test_Oracle ({ aDir.path().toStdString() + "/box.3dm" });
    ASSERT_EQ (aRead.size(), 1u);
    ASSERT_TRUE (aRead[0].IsRead);
    ASSERT_EQ (aRead[0].Objects.size(), 1u);
    EXPECT_EQ (aRead[0].Objects[0].ColorSource, 1);
    EXPECT_EQ (aRead[0].Objects[0].Color.substr (0, aRead[0].Objects[0].Color.rfind (',')), "204,51,26");

    const TornavellTest::Result aBack = TornavellTest::Run (
        aConv, { QStringLiteral ("-i"), QStringLiteral ("box.3dm"), QStringLiteral ("-e"), QStringLiteral ("box.step") }, aUser.Environment(), aDir.path());
    ASSERT_EQ (aBack.myStatus, 0) << aBack.myOut.toStdString() << aBack.myErr.toStdString();
    EXPECT_EQ (RhinoBridge_Test_StepColors (aDir.path() + QStringLiteral ("/box.step")), (std::multiset<std::string> { "204,51,26" }));
}

// The teacup's shine of 255 and 51 (of 255) reach an OBJ material as the
// exponents 1000 and 200, in the 0 to 1000 of the MTL format.
TEST (RhinoBridge_Test, ShineReachesObjInItsRange)
{
    TornavellTest::User         aUser;
    QTemporaryDir               aDir;
    const TornavellTest::Result aResult = TornavellTest::Run (
        TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
        { QStringLiteral ("-i"), TornavellTest::DataPath (QStringLiteral ("3dm/v5_teacup.3dm")), QStringLiteral ("-e"), QStringLiteral ("cup.obj") },
        aUser.Environment(), aDir.path());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    QFile aMaterials (aDir.path() + QStringLiteral ("/cup.mtl"));
    ASSERT_TRUE (aMaterials.open (QIODevice::ReadOnly | QIODevice::Text));
    std::set<long> anExponents;
    for (const QByteArray& aLine : aMaterials.readAll().split ('\n')) {
        const QByteArray aTrimmed = aLine.trimmed();
        if (aTrimmed.startsWith ("Ns ")) {
            anExponents.insert (std::lround (aTrimmed.mid (3).toDouble()));
        }
    }
    EXPECT_EQ (anExponents.count (1000), 1u);
    EXPECT_EQ (anExponents.count (200), 1u);
    ASSERT_FALSE (anExponents.empty());
    EXPECT_LE (*anExponents.rbegin(), 1000);
}

// Crafted damage through the converter to STL: each file converts in
// bounded time, its log names what was left out, and the STL that OCCT reads
// holds the one box where the damage would have repeated it (or nothing
// where the geometry cannot be meant; no non-finite number).
TEST (RhinoBridge_Test, ConverterBoundsCraftedDamage)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aLog = aDir.path() + QStringLiteral ("/velto.log");
    QProcessEnvironment anEnv = aUser.Environment();
    anEnv.insert (QStringLiteral ("VELTO_LOG_FILE"), aLog);
    size_t aBoxTriangles = 0;
    for (const RhinoHostile::File& aFile : RhinoHostile::Files()) {
        SCOPED_TRACE (aFile.Name);
        const QString aSource = aDir.path() + QStringLiteral ("/") + QString::fromStdString (aFile.Name);
        QFile         aStream (aSource);
        ASSERT_TRUE (aStream.open (QIODevice::WriteOnly));
        aStream.write (reinterpret_cast<const char*> (aFile.Bytes.data()), static_cast<qint64> (aFile.Bytes.size()));
        aStream.close();
        QFile::remove (aLog);
        const QString aStl = aDir.path() + QStringLiteral ("/out.stl");
        QFile::remove (aStl);
        const TornavellTest::Result aResult = TornavellTest::Run (
            TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"), { QStringLiteral ("-i"), aSource, QStringLiteral ("-e"), aStl },
            anEnv, aDir.path());
        const std::string aText = TornavellTest::ReadText (aLog).toStdString();
        EXPECT_NE (aText.find (aFile.Warning), std::string::npos) << aText;
        const std::string& n = aFile.Name;
        if (n == "nested_blocks.3dm") {
            // 2^32 paths: refused before a triangle is written.
            EXPECT_EQ (aResult.myStatus, 1);
            EXPECT_NE (aText.find ("expands to more than"), std::string::npos) << aText;
            continue;
        }
        if (n == "sum_surface.3dm" || n.compare (0, 4, "nan_") == 0) {
            EXPECT_EQ (aResult.myStatus, 1) << "nothing is left to write";
            if (n != "sum_surface.3dm") {
                // What a number that is no number leaves out is a loss.
                EXPECT_TRUE (aResult.myErr.contains (QRegularExpression (
                    QStringLiteral ("  ERROR: [^\n]*") + QRegularExpression::escape (QString::fromStdString (aFile.Warning)))))
                    << aResult.myErr.toStdString();
            }
            EXPECT_FALSE (QFileInfo::exists (aStl));
            continue;
        }
        ASSERT_EQ (aResult.myStatus, 0) << aResult.myErr.toStdString() << aText;
        const opencascade::handle<Poly_Triangulation> aMesh = RWStl::ReadFile (aStl.toStdString().c_str());
        ASSERT_FALSE (aMesh.IsNull());
        Bnd_Box aBox;
        for (int i = 1; i <= aMesh->NbNodes(); ++i) {
            aBox.Add (aMesh->Node (i));
        }
        double x0, y0, z0, x1, y1, z1;
        aBox.Get (x0, y0, z0, x1, y1, z1);
        if (n == "huge_unit.3dm") {
            // Read in millimetres: the unit is refused.
            EXPECT_EQ (aMesh->NbTriangles(), 2);
            EXPECT_NEAR (x1 - x0, 1., 1e-6);
            continue;
        }
        EXPECT_NEAR (x1 - x0, 1., 1e-6);
        EXPECT_NEAR (y1 - y0, 2., 1e-6);
        EXPECT_NEAR (z1 - z0, 3., 1e-6);
        if (aBoxTriangles == 0) {
            aBoxTriangles = static_cast<size_t> (aMesh->NbTriangles());
        }
        // One box per reference, not one per repeat: block_repeats.3dm has
        // two references, of its two blocks.
        EXPECT_EQ (static_cast<size_t> (aMesh->NbTriangles()), aBoxTriangles * (n == "block_repeats.3dm" ? 2 : 1));
    }
    EXPECT_GE (aBoxTriangles, 12u);
}

// Face 38 of openNURBS's example_files/V4/v4_TreeFrog.3dm (openNURBS
// licence, permissive), alone in a file of the converter's 3dm writer: its
// pcurves of degree 10, of 74 poles, hug a smooth boundary with a control
// polygon that turns 17 times. The curve turns a quarter of a turn: the
// face's crossings are repaired as any face's, with no word of a tangled
// boundary, and OCCT reads the converter's STEP of it as one valid face of
// the area of the converter's own reading.
TEST (RhinoBridge_Test, ZigzagControlPolygonOfASmoothTrimIsNoTangle)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QByteArray    aTests  = qgetenv ("VELTO_TESTS_DIR");
    const QString       aSource = (aTests.isEmpty() ? QStringLiteral ("Tornavell/tests") : QString::fromLocal8Bit (aTests))
                           + QStringLiteral ("/data/RhinoBridge/treefrog_face38.3dm");
    const TornavellTest::Result aResult = TornavellTest::Run (
        TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
        { QStringLiteral ("-i"), aSource, QStringLiteral ("-e"), QStringLiteral ("face.step"), QStringLiteral ("face.brep") },
        aUser.Environment(), aDir.path());
    const std::string aText = (aResult.myOut + aResult.myErr).toStdString();
    ASSERT_EQ (aResult.myStatus, 0) << aText;
    EXPECT_EQ (aText.find ("winds too often"), std::string::npos) << aText;
    EXPECT_EQ (aText.find ("WARNING"), std::string::npos) << aText;

    STEPControl_Reader aReader;
    ASSERT_EQ (aReader.ReadFile ((aDir.path() + QStringLiteral ("/face.step")).toLocal8Bit().constData()), IFSelect_RetDone);
    ASSERT_GT (aReader.TransferRoots(), 0);
    const TopoDS_Shape aStep = aReader.OneShape();
    TopoDS_Shape       aBRep;
    BRep_Builder       aBuilder;
    ASSERT_TRUE (BRepTools::Read (aBRep, (aDir.path() + QStringLiteral ("/face.brep")).toLocal8Bit().constData(), aBuilder));
    const auto anArea = [] (const TopoDS_Shape& theShape, int& theFaces) {
        double anArea = 0.;
        theFaces      = 0;
        for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
            GProp_GProps aProps;
            BRepGProp::SurfaceProperties (anExp.Current(), aProps, 1e-9);
            anArea += aProps.Mass();
            ++theFaces;
        }
        return anArea;
    };
    int aStepFaces = 0, aBRepFaces = 0;
    const double aStepArea = anArea (aStep, aStepFaces), aBRepArea = anArea (aBRep, aBRepFaces);
    EXPECT_EQ (aStepFaces, 1);
    EXPECT_EQ (aBRepFaces, 1);
    EXPECT_TRUE (BRepCheck_Analyzer (aStep).IsValid());
    EXPECT_GT (aBRepArea, 3.);
    EXPECT_NEAR (aStepArea, aBRepArea, 1e-6 * aBRepArea);
}

// Planar faces 6,000 km from the origin, as the converter's 3dm writer
// wrote them: a quadrilateral whose trims are polylines, one of which waits
// a millionth of its run at its start (two equal points) while its edge
// moves on. Bending that trim onto the edge's parameters, our reader's
// healing ran it 1e10 mm away between the points it checked: OCCT found
// the face 2.96e19 mm2 (a whole model around it came back a third too
// large). openNURBS finds 136,973.23 mm2 from the trims; OCCT finds the
// same in the converter's B-rep. The face, with its trims as written, is
// face 3386 of the 3dm our converter writes of Tests/TestFiles/
// LargeTriangulatedCoordinates.ifc of github:xBimTeam/XbimEssentials
// (licence CDDL), cut out by openNURBS.
TEST (RhinoBridge_Test, FarPlaneKeepsTheAreaOfItsTrims)
{
    TornavellTest::User         aUser;
    QTemporaryDir               aDir;
    const QString               aSource = TornavellTest::Fixture (QStringLiteral ("data/RhinoBridge/ltc_far_plane_face.3dm"));
    const TornavellTest::Result aResult = TornavellTest::Convert (aUser.Environment(), aDir.path(), aSource, QStringLiteral ("face.brep"));
    ASSERT_EQ (aResult.myStatus, 0) << (aResult.myOut + aResult.myErr).toStdString();
    EXPECT_FALSE (aResult.myOut.contains (QStringLiteral ("ERROR"))) << aResult.myOut.toStdString();
    const TopoDS_Shape aShape = RhinoBridge_Test_Source (aDir.path() + QStringLiteral ("/face.brep"));
    ASSERT_FALSE (aShape.IsNull());
    EXPECT_EQ (RhinoBridge_Test_Count (aDir.path() + QStringLiteral ("/face.brep"), TopAbs_FACE), 1);
    EXPECT_NEAR (RhinoBridge_Test_Measure (aShape, false), 136973.23, 0.01);
}

// A mesh rhino3dm writes of two quads: a dart of 10 x 10 mm whose corner
// (2, 2) turns in, so that its first diagonal runs outside it, and a unit
// square. Converted to STL and read by OCCT, its triangles cover 20 + 1 mm2,
// the two quads' areas by hand; split along the first diagonal, the dart
// gave triangles of 80 mm2 in all, folded over one another.
TEST (RhinoBridge_Test, ConcaveQuadIsSplitWithinItself)
{
    QTemporaryDir     aDir;
    const std::string aFolder = aDir.path().toStdString();
    ASSERT_TRUE (RhinoBridge_Test_Fixtures (aFolder, "concave"));
    TornavellTest::User         aUser;
    const TornavellTest::Result aResult = TornavellTest::Convert (aUser.Environment(), aDir.path(),
                                                                  aDir.path() + QStringLiteral ("/rhino3dm_concave.3dm"), QStringLiteral ("out.stl"));
    const QString aText = aResult.myOut + aResult.myErr;
    ASSERT_EQ (aResult.myStatus, 0) << aText.toStdString();
    EXPECT_FALSE (aText.contains (QStringLiteral ("ERROR"))) << aText.toStdString();
    const Handle (Poly_Triangulation) aMesh = RWStl::ReadFile ((aDir.path() + QStringLiteral ("/out.stl")).toLocal8Bit().constData());
    ASSERT_FALSE (aMesh.IsNull());
    EXPECT_EQ (aMesh->NbTriangles(), 4);
    double anArea = 0.;
    for (int i = 1; i <= aMesh->NbTriangles(); ++i) {
        int n[3];
        aMesh->Triangle (i).Get (n[0], n[1], n[2]);
        anArea += 0.5 * gp_Vec (aMesh->Node (n[0]), aMesh->Node (n[1])).Crossed (gp_Vec (aMesh->Node (n[0]), aMesh->Node (n[2]))).Magnitude();
    }
    EXPECT_NEAR (anArea, 21., 1e-9);
}

//! The B-rep objects of a 3dm file as rhino3dm reads it: their faces and
//! how many of them are closed.
std::pair<int, int> RhinoBridge_Test_OracleBreps (const std::string& thePath)
{
    const std::vector<RhinoOracle::File> anOracle = RhinoBridge_Test_Oracle ({ thePath });
    int aFaces = 0, aSolids = 0;
    for (const RhinoOracle::File& aFile : anOracle) {
        for (const RhinoOracle::Object& anObject : aFile.Objects) {
            if (anObject.Type == 16) {
                aFaces += anObject.BrepFaces;
                aSolids += anObject.IsSolid ? 1 : 0;
            }
        }
    }
    return { aFaces, aSolids };
}

//! A file of data/ beside this test.
std::string RhinoBridge_Test_Data (const char* theName)
{
    const QByteArray aTests = qgetenv ("VELTO_TESTS_DIR");
    return (aTests.isEmpty() ? std::string ("Tornavell/tests") : aTests.toStdString()) + "/RhinoBridge/data/" + theName;
}

//! A file of data/ converted by tornavellconv to out.brep in theFolder: the
//! shape the kernel reads back (null when there is none), rhino3dm's faces
//! and closed B-reps of the source, the run's status and console.
struct RhinoBridge_Test_DataRun
{
    TopoDS_Shape        myShape;
    std::pair<int, int> myOracle;
    int                 myStatus = -1;
    std::string         myText;
};

RhinoBridge_Test_DataRun RhinoBridge_Test_DataToBRep (const char* theName, const QString& theFolder)
{
    const std::string           aSource = RhinoBridge_Test_Data (theName);
    TornavellTest::User         aUser;
    const TornavellTest::Result aRun =
        TornavellTest::Convert (aUser.Environment(), theFolder, QString::fromStdString (aSource), QStringLiteral ("out.brep"));
    RhinoBridge_Test_DataRun aResult;
    aResult.myText   = (aRun.myOut + aRun.myErr).toStdString();
    aResult.myStatus = aRun.myStatus;
    aResult.myShape  = RhinoBridge_Test_Source (theFolder + QStringLiteral ("/out.brep"));
    aResult.myOracle = RhinoBridge_Test_OracleBreps (aSource);
    return aResult;
}

// Rhino 2's B-reps: objects of no type whose class is its trimmed surface
// (a solid tube, an open one) or its B-rep (a face), beside a polycurve of
// its own class. Each was skipped with a WARNING ("object of type 0x0",
// "object of class 0705FDEF-..."), the faces lost and the run "Done.", or
// nothing written. The file is mcneel/opennurbs' example_files/V2/
// v2_T-Joint1.3dm (MIT licence), its object table cut to those four
// objects. rhino3dm reads 7 faces, one B-rep closed; the closed one is a
// cylinder of radius 2 and length 20 (its box: x -10 to 10, y 8 to 12,
// z -2 to 2), 80 pi mm3 and 88 pi mm2 by hand.
TEST (RhinoBridge_Test, BRepsOfRhino2AreRead)
{
    QTemporaryDir                  aDir;
    const RhinoBridge_Test_DataRun aRun = RhinoBridge_Test_DataToBRep ("v2_T-Joint1_cut.3dm", aDir.path());
    EXPECT_EQ (aRun.myStatus, 0) << aRun.myText;
    EXPECT_EQ (aRun.myText.find ("skipped"), std::string::npos) << aRun.myText;
    ASSERT_FALSE (aRun.myShape.IsNull()) << aRun.myText;
    const TopoDS_Shape&       aShape   = aRun.myShape;
    const std::pair<int, int> anOracle = aRun.myOracle;
    EXPECT_EQ (anOracle, std::make_pair (7, 1));
    EXPECT_EQ (RhinoBridge_Test_Count (aDir.path() + QStringLiteral ("/out.brep"), TopAbs_FACE), anOracle.first);
    EXPECT_TRUE (BRepCheck_Analyzer (aShape).IsValid());
    std::vector<TopoDS_Shape> aSolids;
    for (TopExp_Explorer anExp (aShape, TopAbs_SOLID); anExp.More(); anExp.Next()) {
        aSolids.push_back (anExp.Current());
    }
    ASSERT_EQ (static_cast<int> (aSolids.size()), anOracle.second);
    EXPECT_NEAR (RhinoBridge_Test_Measure (aSolids[0], true), 80. * M_PI, 1e-6 * 80. * M_PI);
    EXPECT_NEAR (RhinoBridge_Test_Measure (aSolids[0], false), 88. * M_PI, 1e-6 * 88. * M_PI);
}

// Rhino 1's files hold no tables, only legacy chunks: they were refused
// ("Imported file is of version 1 while CAD Tornavell supports only versions
// 2 to 8"). The file is mcneel/opennurbs' example_files/V1/
// v1_five_solids.3dm (MIT licence) without its preview image: three
// polysurfaces (a box, a cylinder, a cone) and two trimmed surfaces (a
// torus, a sphere), each closed, their seams paired by the file. rhino3dm
// reads 13 faces and 5 closed B-reps; the volumes follow by hand from the
// boxes rhino3dm gives: the box's 6.9149 x 5.7379 x 4.9089, the cylinder's
// radius 2.00923 and length 10.37241, the cone's radius 2.12316 and height
// 7.35632, the torus's radii 5.35397 and 0.87566, the sphere's radius
// 3.28408 (their 1e-6 rounded here).
TEST (RhinoBridge_Test, FilesOfRhino1AreRead)
{
    QTemporaryDir                  aDir;
    const RhinoBridge_Test_DataRun aRun = RhinoBridge_Test_DataToBRep ("v1_five_solids_cut.3dm", aDir.path());
    EXPECT_EQ (aRun.myStatus, 0) << aRun.myText;
    EXPECT_EQ (aRun.myText.find ("WARNING"), std::string::npos) << aRun.myText;
    ASSERT_FALSE (aRun.myShape.IsNull()) << aRun.myText;
    EXPECT_EQ (aRun.myOracle, std::make_pair (13, 5));
    EXPECT_EQ (RhinoBridge_Test_Count (aDir.path() + QStringLiteral ("/out.brep"), TopAbs_FACE), aRun.myOracle.first);
    EXPECT_TRUE (BRepCheck_Analyzer (aRun.myShape).IsValid());
    std::vector<double> aVolumes;
    for (TopExp_Explorer anExp (aRun.myShape, TopAbs_SOLID); anExp.More(); anExp.Next()) {
        aVolumes.push_back (RhinoBridge_Test_Measure (anExp.Current(), true));
    }
    std::sort (aVolumes.begin(), aVolumes.end());
    const std::vector<double> THE_VOLUMES = {
        M_PI * 2.123162 * 2.123162 * 7.356322 / 3.,  // cone
        2. * M_PI * M_PI * 5.353967 * 0.875665 * 0.875665, // torus
        M_PI * 2.009232 * 2.009232 * 10.372414,      // cylinder
        4. / 3. * M_PI * 3.284085 * 3.284085 * 3.284085, // sphere
        6.914943 * 5.737931 * 4.908933,              // box
    };
    ASSERT_EQ (aVolumes.size(), THE_VOLUMES.size());
    for (size_t i = 0; i < aVolumes.size(); ++i) {
        EXPECT_NEAR (aVolumes[i], THE_VOLUMES[i], 1e-5 * THE_VOLUMES[i]) << i;
    }
    // Their areas, by hand too: 2 (ab + bc + ca), 2 pi r (l + r),
    // pi r (r + the slant), 4 pi^2 R r and 4 pi r^2 make 745.7386 mm2.
    EXPECT_NEAR (RhinoBridge_Test_Measure (aRun.myShape, false), 745.7386, 1e-5 * 745.7386);
}

// Rhino 1 stored an annotation arrow as a point with its head in the data
// of the point's attributes: rhino3dm reads it as the line from the point to
// the head. The file is mcneel/opennurbs' example_files/V1/v1_T-Joint1.3dm
// (MIT licence) cut to its layers and its five points, three of them
// arrows; each arrow's ends are the corners of the box rhino3dm gives it.
TEST (RhinoBridge_Test, ArrowsOfRhino1AreLines)
{
    QTemporaryDir                  aDir;
    const RhinoBridge_Test_DataRun aRun = RhinoBridge_Test_DataToBRep ("v1_T-Joint1_points.3dm", aDir.path());
    EXPECT_EQ (aRun.myStatus, 0) << aRun.myText;
    EXPECT_EQ (aRun.myText.find ("WARNING"), std::string::npos) << aRun.myText;
    ASSERT_FALSE (aRun.myShape.IsNull()) << aRun.myText;
    std::vector<std::vector<double>> anArrows;
    int                              aPoints = 0;
    for (const RhinoOracle::File& aFile : RhinoBridge_Test_Oracle ({ RhinoBridge_Test_Data ("v1_T-Joint1_points.3dm") })) {
        for (const RhinoOracle::Object& anObject : aFile.Objects) {
            aPoints += anObject.Type == 1 ? 1 : 0;
            if (anObject.Type == 4) {
                anArrows.push_back (anObject.Box);
            }
        }
    }
    ASSERT_EQ (anArrows.size(), 3u);
    EXPECT_EQ (aPoints, 2);
    size_t aMatched = 0;
    for (TopExp_Explorer anExp (aRun.myShape, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        TopoDS_Vertex aFirst, aLast;
        TopExp::Vertices (TopoDS::Edge (anExp.Current()), aFirst, aLast);
        const gp_Pnt p0 = BRep_Tool::Pnt (aFirst), p1 = BRep_Tool::Pnt (aLast);
        for (const std::vector<double>& b : anArrows) {
            ASSERT_EQ (b.size(), 6u);
            const bool isBox = std::abs (std::min (p0.X(), p1.X()) - b[0]) < 1e-6 && std::abs (std::min (p0.Y(), p1.Y()) - b[1]) < 1e-6
                               && std::abs (std::max (p0.X(), p1.X()) - b[3]) < 1e-6 && std::abs (std::max (p0.Y(), p1.Y()) - b[4]) < 1e-6
                               && std::abs (p0.Z()) < 1e-6 && std::abs (p1.Z()) < 1e-6;
            aMatched += isBox ? 1 : 0;
        }
    }
    EXPECT_EQ (aMatched, 3u);
    // The two points beside the lines' ends.
    EXPECT_EQ (RhinoBridge_Test_Count (aDir.path() + QStringLiteral ("/out.brep"), TopAbs_VERTEX), 2 * 3 + aPoints);
}

// Damaged files of Rhino 1: one cut short is refused with an ERROR (nothing
// written); one whose surface claims more control points than its chunk
// holds loses that object with an ERROR, the others read; one whose knot
// has a bit turned is read, with an ERROR naming the object whose data
// fail their CRC. The last two runs end as a loss. All are the file above.
TEST (RhinoBridge_Test, DamagedFilesOfRhino1AreTold)
{
    QFile aFile (QString::fromStdString (RhinoBridge_Test_Data ("v1_five_solids_cut.3dm")));
    ASSERT_TRUE (aFile.open (QIODevice::ReadOnly));
    const QByteArray aBytes = aFile.readAll();
    // The first surface's data (code 00010107): dimension, form, degrees,
    // then its span counts, made 65535 in u.
    const int aSurface = aBytes.indexOf (QByteArray::fromHex ("07010100"));
    ASSERT_GT (aSurface, 0);
    QByteArray aSpans = aBytes;
    aSpans[aSurface + 12] = '\xFF';
    aSpans[aSurface + 13] = '\xFF';
    // A bit of one of its knots turned: only its CRC of 16 bits tells.
    QByteArray aKnot = aBytes;
    aKnot[aSurface + 108] = static_cast<char> (aKnot[aSurface + 108] ^ 1);
    const RhinoBridge_Test_Damaged THE_CASES[] = {
        { "cut short", aBytes.left (20000), 1, "ERROR: 3dm file: a chunk runs past its parent or the end of the file at byte 16780", -1 },
        { "a count past its chunk", aSpans, 3,
          "ERROR: 3dm file: a surface of Rhino 1 has more control points than its chunk holds at byte 2309 (in the object chunk 00010003 "
          "at byte 2003); the object is skipped",
          4 },
        { "a bit of a knot", aKnot, 3,
          "ERROR: 3dm file: object '' (the object chunk at byte 2003) fails the CRC of chunk 00010107 at byte 2247: its geometry is read "
          "from damaged bytes and may be wrong",
          5 },
    };
    RhinoBridge_Test_CheckDamaged (THE_CASES);
}

// Some writers put the tables of Rhino 2 after a header of Rhino 1: no file
// of Rhino 1 has a table, so such a file is read as Rhino 2, with a
// WARNING. The file is the one of Rhino 2 above with its header's version
// made 1; rhino3dm reads it so too, with its 7 faces.
TEST (RhinoBridge_Test, TablesAfterAHeaderOfRhino1AreRead)
{
    QFile aFile (QString::fromStdString (RhinoBridge_Test_Data ("v2_T-Joint1_cut.3dm")));
    ASSERT_TRUE (aFile.open (QIODevice::ReadOnly));
    QByteArray aBytes = aFile.readAll();
    ASSERT_TRUE (aBytes.startsWith ("3D Geometry File Format        2"));
    aBytes[31] = '1';
    TornavellTest::User         aUser;
    QTemporaryDir               aDir;
    const TornavellTest::Result aRun  = RhinoBridge_Test_DamagedToStep (aUser, aDir.path(), aBytes);
    const std::string           aText = (aRun.myOut + aRun.myErr).toStdString();
    EXPECT_EQ (aRun.myStatus, 0) << aText;
    EXPECT_EQ (aRun.myErr.count (QStringLiteral ("WARNING: 3dm file: the header says Rhino 1, the body holds the tables of Rhino 2; it is read "
                                                 "as a file of Rhino 2")),
               1)
        << aText;
    EXPECT_EQ (RhinoBridge_Test_OracleBreps ((aDir.path() + QStringLiteral ("/damaged.3dm")).toStdString()), std::make_pair (7, 1));
    EXPECT_EQ (RhinoBridge_Test_Count (aDir.path() + QStringLiteral ("/damaged.step"), TopAbs_FACE), 7) << aText;
}

// A face of revolution trimmed by polycurves whose segments run at other
// speeds: joined into one B-spline, the segments were rescaled to meet
// smoothly, so the trims' sub-domains named other points; the face came out
// 3.1 % too large, its edges 32 mm off their curves ("the parameter-space
// curves of its boundary lie far from its edges"), and the mug it belongs
// to an invalid solid. The face is face 0 of mcneel/opennurbs'
// example_files/V4/v4_DinerMug.3dm (MIT licence), written alone by
// rhino3dm (BrepFace.duplicateFace, without meshes, as version 4). Rhino's
// render mesh of that face in the whole file, as rhino3dm reads it,
// covers 38845.02 mm2.
TEST (RhinoBridge_Test, PolycurveTrimsKeepTheirParameters)
{
    QTemporaryDir                  aDir;
    const RhinoBridge_Test_DataRun aRun = RhinoBridge_Test_DataToBRep ("v4_DinerMug_face0.3dm", aDir.path());
    EXPECT_EQ (aRun.myStatus, 0) << aRun.myText;
    EXPECT_EQ (aRun.myText.find ("far from"), std::string::npos) << aRun.myText;
    ASSERT_FALSE (aRun.myShape.IsNull()) << aRun.myText;
    const TopoDS_Shape& aShape = aRun.myShape;
    EXPECT_EQ (aRun.myOracle, std::make_pair (1, 0));
    EXPECT_EQ (RhinoBridge_Test_Count (aDir.path() + QStringLiteral ("/out.brep"), TopAbs_FACE), 1);
    EXPECT_TRUE (BRepCheck_Analyzer (aShape).IsValid());
    EXPECT_NEAR (RhinoBridge_Test_Measure (aShape, false), 38845.02, 2e-3 * 38845.02);
    double aTolerance = 0.;
    for (TopExp_Explorer anExp (aShape, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        aTolerance = std::max (aTolerance, BRep_Tool::Tolerance (TopoDS::Edge (anExp.Current())));
    }
    EXPECT_LT (aTolerance, 1e-2);
}

// Rhino ties trims to their edge by distance only: a circle written as a
// rational B-spline runs other than the trims along it. Healing fitted such
// trims anew to the curve's run, within the edge's tolerance, and so moved
// faces the file holds: of a Fusion 360 part, 6 faces by up to 3.8e-5 of
// their area, silently. Trims within their edge's tolerance at the same
// parameters are now kept as the file gives them; a face healing still has
// to move is told, with the figure. The files are faces 12, 35 and 75 of
// VoronDesign/Voron-0 CAD/ADXL_Mounts/MiniSB_adxl_mount_adafruit_LIS3DH.step
// (GPL-3.0) written alone by our 3dm writer; each face's area is as
// opennurbs integrates it over its trims. Face 75's trims stray beyond the
// tolerance at the same parameters: healing moves it, and says by how much.
TEST (RhinoBridge_Test, TrimsWithinTheirEdgesToleranceKeepTheFacesArea)
{
    struct Case
    {
        const char* myFile;
        double      myArea;     // opennurbs
        bool        isMoved;    // healing must move it, and tell
    };
    const Case THE_CASES[] = {
        { "MiniSB_LIS3DH_face12.3dm", 2.333224786, false },
        { "MiniSB_LIS3DH_face35.3dm", 1.147218717, false },
        { "MiniSB_LIS3DH_face75.3dm", 0.006479947, true },
    };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myFile);
        QTemporaryDir                  aDir;
        const RhinoBridge_Test_DataRun aRun = RhinoBridge_Test_DataToBRep (aCase.myFile, aDir.path());
        EXPECT_EQ (aRun.myStatus, 0) << aRun.myText;
        ASSERT_FALSE (aRun.myShape.IsNull()) << aRun.myText;
        EXPECT_EQ (aRun.myOracle, std::make_pair (1, 0));
        const double aChange = RhinoBridge_Test_Measure (aRun.myShape, false) / aCase.myArea - 1.;
        const std::string aTold = "WARNING: 3dm file: face 1 of object '': healing fits its trims anew to its edges' curves, which they "
                                  "do not follow within the edges' tolerance; its area changes by ";
        const size_t      anAt  = aRun.myText.find (aTold);
        EXPECT_EQ (anAt != std::string::npos, aCase.isMoved) << aRun.myText;
        if (!aCase.isMoved) {
            EXPECT_LT (std::abs (aChange), 2e-7) << aChange;
        } else if (anAt != std::string::npos) {
            // The figure told is the change the kernel measures.
            EXPECT_GT (std::abs (aChange), 1e-6);
            EXPECT_NEAR (std::stod (aRun.myText.substr (anAt + aTold.size())) / 100., aChange, 1e-6) << aRun.myText;
        }
    }
}

// Healing also mends loops within their edges' tolerance where it refits
// no trim of the face: it cut an edge where it crosses its neighbour and
// so took 0.14 % off a face, silently; the face it refitted beside it was
// told with a figure of an intermediate face (0.40 % for 0.00022 %). Four
// faces of OCCT's test file trj6_b1-ec-214.stp (data/step, LGPL-2.1 with
// OCCT's exception) written alone by our 3dm writer; the file's areas are
// those opennurbs integrates over their trims. Each face healing moves is
// named with the change the kernel measures, and no other.
TEST (RhinoBridge_Test, EachFaceHealingMovesIsToldWithItsChange)
{
    const double THE_AREAS[] = { 1569.260200858, 1.016867684, 16.422475966, 34.158928107 }; // opennurbs, file order
    QTemporaryDir                  aDir;
    const RhinoBridge_Test_DataRun aRun = RhinoBridge_Test_DataToBRep ("trj6_four_faces.3dm", aDir.path());
    EXPECT_EQ (aRun.myStatus, 0) << aRun.myText;
    ASSERT_FALSE (aRun.myShape.IsNull()) << aRun.myText;
    std::vector<double> aBack;
    for (TopExp_Explorer anExp (aRun.myShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        aBack.push_back (RhinoBridge_Test_Measure (anExp.Current(), false));
    }
    ASSERT_EQ (aBack.size(), std::size (THE_AREAS));
    int aMoved = 0;
    for (size_t i = 0; i < aBack.size(); ++i) {
        SCOPED_TRACE (i + 1);
        // The read-back face of nearest area: healing keeps no order.
        const double anArea = *std::min_element (aBack.begin(), aBack.end(), [&] (double a, double b) {
            return std::abs (a - THE_AREAS[i]) < std::abs (b - THE_AREAS[i]);
        });
        const double      aChange = anArea / THE_AREAS[i] - 1.;
        const std::string aName   = "WARNING: 3dm file: face " + std::to_string (i + 1) + " of object '': ";
        const size_t      anAt    = aRun.myText.find (aName);
        EXPECT_EQ (anAt != std::string::npos, std::abs (aChange) > 1e-6) << aChange << "\n" << aRun.myText;
        if (anAt == std::string::npos) {
            continue;
        }
        ++aMoved;
        const std::string aMarker = "its area changes by ";
        const size_t      aFigure = aRun.myText.find (aMarker, anAt);
        ASSERT_NE (aFigure, std::string::npos) << aRun.myText;
        EXPECT_NEAR (std::stod (aRun.myText.substr (aFigure + aMarker.size())) / 100., aChange, 1e-6 + 1e-3 * std::abs (aChange))
            << aRun.myText;
    }
    // The face refitted and the one cut at it, both named.
    EXPECT_EQ (aMoved, 2) << aRun.myText;
}

// The teacup (mcneel/opennurbs' example_files/V5/v5_teacup.3dm, MIT
// licence) through the 3dm writer and back: its faces of revolution are
// written as B-splines whose u runs as a rational function of the angle.
// The edges' curves on them were projected anew onto the converted surface
// and strayed: the face of 126.950 mm2 came back 126.974 (1.85e-4 larger).
// Carried through the map of the angle, each face comes back with its own
// area; rhino3dm finds every face in valid B-reps.
TEST (RhinoBridge_Test, FacesOfRevolutionKeepTheirAreaThrough3dm)
{
    QTemporaryDir               aDir;
    const QString               aSource = TornavellTest::DataPath (QStringLiteral ("3dm/v5_teacup.3dm"));
    TornavellTest::User         aUser;
    for (const QString& anOutput : { QStringLiteral ("source.brep"), QStringLiteral ("out.3dm") }) {
        const TornavellTest::Result aWrite = TornavellTest::Convert (aUser.Environment(), aDir.path(), aSource, anOutput);
        ASSERT_EQ (aWrite.myStatus, 0) << (aWrite.myOut + aWrite.myErr).toStdString();
    }
    const TornavellTest::Result aBack = TornavellTest::Convert (aUser.Environment(), aDir.path(), aDir.path() + QStringLiteral ("/out.3dm"),
                                                                QStringLiteral ("back.brep"));
    ASSERT_EQ (aBack.myStatus, 0) << (aBack.myOut + aBack.myErr).toStdString();

    int aFaces = 0;
    for (const RhinoOracle::File& aFile : RhinoBridge_Test_Oracle ({ (aDir.path() + QStringLiteral ("/out.3dm")).toStdString() })) {
        for (const RhinoOracle::Object& anObject : aFile.Objects) {
            EXPECT_TRUE (anObject.IsValid);
            aFaces += anObject.Type == 16 ? anObject.BrepFaces : 0;
        }
    }
    EXPECT_EQ (aFaces, 136);

    // The faces' areas, smallest first, pair by pair.
    std::vector<double> anAreas[2];
    const QString       aNames[2] = { QStringLiteral ("/source.brep"), QStringLiteral ("/back.brep") };
    for (int k = 0; k < 2; ++k) {
        const TopoDS_Shape aShape = RhinoBridge_Test_Source (aDir.path() + aNames[k]);
        for (TopExp_Explorer anExp (aShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
            anAreas[k].push_back (RhinoBridge_Test_Measure (anExp.Current(), false));
        }
        std::sort (anAreas[k].begin(), anAreas[k].end());
    }
    ASSERT_EQ (anAreas[0].size(), 136u);
    ASSERT_EQ (anAreas[1].size(), anAreas[0].size());
    for (size_t i = 0; i < anAreas[0].size(); ++i) {
        EXPECT_NEAR (anAreas[1][i], anAreas[0][i], 1e-6 * anAreas[0][i]) << "face " << i;
    }
}

//! The area of theFace, on a linear extrusion of an ellipse at right
//! angles to its plane, by Green's theorem: the integral over the face's
//! parameters of the ellipse's speed is that along its boundary of the arc
//! length from the face's first u times dv. The kernel's own integration of
//! such a surface is off by up to percents.
double RhinoBridge_Test_ExtrusionArea (const TopoDS_Face& theFace)
{
    const TopoDS_Face                                        aFace = TopoDS::Face (theFace.Oriented (TopAbs_FORWARD));
    const opencascade::handle<Geom_SurfaceOfLinearExtrusion> anExtrusion =
        opencascade::handle<Geom_SurfaceOfLinearExtrusion>::DownCast (BRep_Tool::Surface (aFace));
    if (anExtrusion.IsNull()) {
        ADD_FAILURE() << "not a face of linear extrusion";
        return 0.;
    }
    const opencascade::handle<Geom_Ellipse> anEllipse = opencascade::handle<Geom_Ellipse>::DownCast (anExtrusion->BasisCurve());
    if (anEllipse.IsNull() || !anEllipse->Axis().Direction().IsParallel (anExtrusion->Direction(), 1e-12)) {
        ADD_FAILURE() << "not an ellipse extruded at right angles";
        return 0.;
    }
    double u1 = 0., u2 = 0., v1 = 0., v2 = 0.;
    BRepTools::UVBounds (aFace, u1, u2, v1, v2);
    const GeomAdaptor_Curve anAdaptor (anEllipse);
    const auto              aLength = [&] (double u) {
        return u > u1 ? GCPnts_AbscissaPoint::Length (anAdaptor, u1, u, 1e-12) : 0.;
    };
    double anArea = 0.;
    for (TopExp_Explorer anExp (aFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge&                      anEdge = TopoDS::Edge (anExp.Current());
        double                                  f = 0., l = 0.;
        const opencascade::handle<Geom2d_Curve> aCurve = BRep_Tool::CurveOnSurface (anEdge, aFace, f, l);
        // Gauss-Legendre, 3 points on each of 400 pieces of the edge.
        const int    n = 400;
        const double aNodes[3] = { -std::sqrt (0.6), 0., std::sqrt (0.6) }, aWeights[3] = { 5. / 9., 8. / 9., 5. / 9. };
        double       anEdgeArea = 0.;
        for (int i = 0; i < n; ++i) {
            const double a = f + (l - f) * i / n, h = (l - f) / n;
            for (int k = 0; k < 3; ++k) {
                gp_Pnt2d p;
                gp_Vec2d d;
                aCurve->D1 (a + h * (1. + aNodes[k]) / 2., p, d);
                anEdgeArea += aWeights[k] * h / 2. * aLength (p.X()) * d.Y();
            }
        }
        anArea += anEdge.Orientation() == TopAbs_REVERSED ? -anEdgeArea : anEdgeArea;
    }
    return std::abs (anArea);
}

// Faces whose surface the 3dm writer converts to a B-spline, their edges'
// curves carried onto it; each through 3dm and back keeps its area, and
// rhino3dm finds the written B-rep valid:
// - a face on an extrusion of an ellipse nearly a whole turn round, across
//   its seam (u from -1.37 to 4.51), cut from OCCT's test data
//   (data/step/trj4_k1_top-ug-214.stp of github:Open-Cascade-SAS/OCCT,
//   licence LGPL-2.1 with the OCCT exception) as our converter reads it:
//   the kernel's projections of its edges onto the converted surface jumped
//   a turn mid-curve, and it read back invalid, 438 mm2 for 286.6, with an
//   edge tolerance of 34 mm;
// - a band a period long on a surface periodic in u, 224 by 1 in its
//   parameters, its wire's edges listed back to front: within the gap taken
//   as meeting (a share of the longer side, more than the band's width)
//   that order passed for a chain, each seam ran the wrong way and read
//   back a point, the face with area 0; rhino3dm found the B-rep invalid;
// - the same band with its wire in order, whose bounds fall an ulp short
//   of the period: the surface, cut to them, came back wrong over its last
//   span, the face 26 % smaller, again invalid to rhino3dm;
// - a whole sphere but for a cap bounded by one circle passing near both
//   poles, cut from OCCT's trj5_k1-ec-214.stp (same source and licence):
//   the kernel's projection of the circle onto the converted sphere went
//   round a pole the other way, the loop ended a turn from its start, and
//   the face read back 0.0099 for 0.1436, invalid to rhino3dm, with no
//   word; the same face of trj4_k1_top-ec-214.stp, its curves exact on the
//   edges, was left out;
// - a band of a sphere from pi to 3 pi round its axis, from OCCT's
//   trj3_s1-ug-214.stp (same source and licence): its seam's two curves,
//   carried onto the converted sphere, must keep to their own sides;
// - a face of a torus a whole turn round, from OCCT's trj8_k1-md-214.stp
//   (same source and licence): the torus, converted whole and cut to the
//   face's range, starts 0.018 rad past the face's seam, and the kernel's
//   projection of an edge ran back across the face (its tolerance 8.9 mm):
//   the face was left out;
// - half a cylinder of revolution with a notch, from OCCT's
//   trj4_k1_geo-tc-214.stp (same source and licence), whose inner corners
//   are degenerated edges 3e-9 long in its parameters: the conversion to
//   NURBS left them at the old angle where the rational circle's
//   parameter differs, the loop did not close, and the face was left out;
// - a Bezier patch of degree 7 by 7 whose face uses u from 0 to 0.74 only,
//   from OCCT's data/brep/OCC956_2.brep (same source and licence): cut to
//   that range by the kernel's conversion, the patch came back with its
//   parameters reset to [0, 1], the face's curves 10 mm off it, and the face
//   read back 2072 mm2 for 2743, with no word;
// - a face filling a trimmed surface over that patch, u from 0.1 to 0.7 and
//   v from 0.2 to 0.9: the kernel's conversion of the body reset the
//   trimmed patch to [0, 1] but left the face's curves where they were, and
//   it read back 900 mm2 for 1667;
// - face 32 of the first solid of CAD/ADXL_Mounts/
//   MiniSB_adxl_mount_adafruit_LIS3DH.step of github:VoronDesign/Voron-0
//   (GPL-3.0; written by Fusion 360), a B-spline surface of revolution that
//   closes at its side, its degenerated edge running 4.6e-6 across that
//   side: written singular but off the side, the face, and with it the
//   whole solid of 124 faces, was invalid to rhino3dm.
TEST (RhinoBridge_Test, ConvertedFacesKeepTheirBoundaryThrough3dm)
{
    // The band: a quadratic periodic B-spline of three spans (the ring of
    // trj2_io1-id-203.stp has one so), swept 10 up.
    TColgp_Array2OfPnt      aPoles (1, 3, 1, 2);
    TColStd_Array1OfReal    aUKnots (1, 4), aVKnots (1, 2);
    TColStd_Array1OfInteger aUMults (1, 4), aVMults (1, 2);
    const double            aPeriod = 224.128;
    for (int i = 1; i <= 3; ++i) {
        const double a = 2. * M_PI * (i - 1) / 3.;
        aPoles (i, 1)  = gp_Pnt (60. * std::cos (a), 60. * std::sin (a), 0.);
        aPoles (i, 2)  = gp_Pnt (60. * std::cos (a), 60. * std::sin (a), 10.);
    }
    for (int i = 1; i <= 4; ++i) {
        aUKnots (i) = aPeriod * (i - 1) / 3.;
        aUMults (i) = 1;
    }
    aVKnots (1) = 0.;
    aVKnots (2) = 1.;
    aVMults (1) = aVMults (2) = 2;
    const opencascade::handle<Geom_BSplineSurface> aBand = new Geom_BSplineSurface (aPoles, aUKnots, aVKnots, aUMults, aVMults, 2, 1, true);
    const TopoDS_Face aMade = BRepBuilderAPI_MakeFace (aBand, 0., aPeriod, 0., 1., 1e-7);
    std::vector<TopoDS_Shape> anEdges;
    for (TopoDS_Iterator anIt (BRepTools::OuterWire (aMade)); anIt.More(); anIt.Next()) {
        anEdges.insert (anEdges.begin(), anIt.Value());
    }
    BRep_Builder aBuilder;
    TopoDS_Wire  aBackToFront;
    aBuilder.MakeWire (aBackToFront);
    for (const TopoDS_Shape& anEdge : anEdges) {
        aBuilder.Add (aBackToFront, anEdge);
    }
    aBackToFront.Closed (true);
    TopoDS_Face aBandFace;
    aBuilder.MakeFace (aBandFace, aBand, 1e-7);
    aBuilder.Add (aBandFace, aBackToFront);
    ASSERT_TRUE (BRepCheck_Analyzer (aBandFace).IsValid());

    QTemporaryDir aDir;
    const QString aBandPath = aDir.path() + QStringLiteral ("/band.brep"), anOrderedPath = aDir.path() + QStringLiteral ("/ordered.brep");
    ASSERT_TRUE (BRepTools::Write (aBandFace, aBandPath.toLocal8Bit().constData()));
    ASSERT_TRUE (BRepTools::Write (aMade, anOrderedPath.toLocal8Bit().constData()));
    const QString aBezierPath = RhinoBridge_Test_Fixture (QStringLiteral ("occ956_2_bezier_face.brep"));
    const QString aTrimmedPath = aDir.path() + QStringLiteral ("/trimmed.brep");
    {
        const TopoDS_Shape aPatch = RhinoBridge_Test_Source (aBezierPath);
        ASSERT_FALSE (aPatch.IsNull());
        const opencascade::handle<Geom_RectangularTrimmedSurface> aTrimmed = new Geom_RectangularTrimmedSurface (
            BRep_Tool::Surface (TopoDS::Face (TopExp_Explorer (aPatch, TopAbs_FACE).Current())), 0.1, 0.7, 0.2, 0.9);
        ASSERT_TRUE (BRepTools::Write (BRepBuilderAPI_MakeFace (aTrimmed, 0.1, 0.7, 0.2, 0.9, 1e-7).Face(),
                                       aTrimmedPath.toLocal8Bit().constData()));
    }
    struct Case
    {
        const char* myName;
        QString     mySource;
        bool        myIsExtrusion;
    };
    const Case aCases[] = {
        { "extrusion across its seam", RhinoBridge_Test_Fixture (QStringLiteral ("trj4_k1_top_extrusion_face.brep")), true },
        { "band, its wire back to front", aBandPath, false },
        { "band, its wire in order", anOrderedPath, false },
        { "sphere, a circle near its poles", RhinoBridge_Test_Fixture (QStringLiteral ("trj5_k1_sphere_face.brep")), false },
        { "sphere, the circle's curves exact", RhinoBridge_Test_Fixture (QStringLiteral ("trj4_k1_top_sphere_face.brep")), false },
        { "sphere band from pi to 3 pi", RhinoBridge_Test_Fixture (QStringLiteral ("trj3_s1_sphere_face.brep")), false },
        { "torus across the seam of its conversion", RhinoBridge_Test_Fixture (QStringLiteral ("trj8_k1_md_torus_face.brep")), false },
        { "notched half cylinder, its inner corners degenerated",
          RhinoBridge_Test_Fixture (QStringLiteral ("trj4_k1_geo_notched_face.brep")), false },
        { "Bezier patch, its face on part of its range", aBezierPath, false },
        { "trimmed surface over that Bezier patch", aTrimmedPath, false },
        { "surface of revolution closing at its side", RhinoBridge_Test_Fixture (QStringLiteral ("minisb_pole_face.brep")), false },
    };
    TornavellTest::User aUser;
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.myName);
        const TopoDS_Shape aSource = RhinoBridge_Test_Source (aCase.mySource);
        ASSERT_FALSE (aSource.IsNull());
        const TopoDS_Face aSourceFace = TopoDS::Face (TopExp_Explorer (aSource, TopAbs_FACE).Current());
        const double      anArea =
            aCase.myIsExtrusion ? RhinoBridge_Test_ExtrusionArea (aSourceFace) : RhinoBridge_Test_Measure (aSource, false);
        RhinoOracle::Object aWritten;
        QString             aSaid;
        ASSERT_TRUE (RhinoBridge_Test_Through3dm (aCase.mySource, aDir.path(), aUser, aWritten, aSaid));
        EXPECT_FALSE (aSaid.contains (QStringLiteral ("ERROR"))) << aSaid.toStdString();
        EXPECT_TRUE (aWritten.IsValid);
        EXPECT_EQ (aWritten.BrepFaces, 1);

        const TopoDS_Shape aShape = RhinoBridge_Test_Source (aDir.path() + QStringLiteral ("/back.brep"));
        ASSERT_FALSE (aShape.IsNull());
        EXPECT_EQ (RhinoBridge_Test_Count (aDir.path() + QStringLiteral ("/back.brep"), TopAbs_FACE), 1);
        EXPECT_TRUE (BRepCheck_Analyzer (aShape).IsValid());
        EXPECT_NEAR (RhinoBridge_Test_Measure (aShape, false), anArea, 1e-5 * anArea);
        double aTolerance = 0.;
        for (TopExp_Explorer anExp (aShape, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            aTolerance = std::max (aTolerance, BRep_Tool::Tolerance (TopoDS::Edge (anExp.Current())));
        }
        EXPECT_LT (aTolerance, 1e-2);
    }
}

// Solids whose faces the 3dm writer converts to B-splines; each through 3dm
// and back keeps its volume, sign and all, and rhino3dm finds the written
// B-rep a valid solid:
// - a spindle torus (major radius 7.96 under its minor radius 10.02), its
//   outer face and the inner one, a cavity, touching at the poles only, cut
//   from OCCT's test data (data/brep/bug28690_gdml_G1_tore_sphere.brep of
//   github:Open-Cascade-SAS/OCCT, licence LGPL-2.1 with the OCCT
//   exception): read back as one shell of both faces, the healing split it
//   and turned the solid inside out, V -15788 for 15788, with no word.
TEST (RhinoBridge_Test, ConvertedSolidsKeepTheirVolumeThrough3dm)
{
    struct Case
    {
        const char* myName;
        QString     mySource;
    };
    const Case aCases[] = {
        { "spindle torus with its cavity", RhinoBridge_Test_Fixture (QStringLiteral ("gdml_spindle_torus.brep")) },
    };
    QTemporaryDir       aDir;
    TornavellTest::User aUser;
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.myName);
        const TopoDS_Shape aSource = RhinoBridge_Test_Source (aCase.mySource);
        ASSERT_FALSE (aSource.IsNull());
        const double anArea = RhinoBridge_Test_Measure (aSource, false), aVolume = RhinoBridge_Test_Measure (aSource, true);
        ASSERT_GT (aVolume, 0.);
        RhinoOracle::Object aWritten;
        QString             aSaid;
        ASSERT_TRUE (RhinoBridge_Test_Through3dm (aCase.mySource, aDir.path(), aUser, aWritten, aSaid));
        EXPECT_TRUE (aWritten.IsValid);
        EXPECT_TRUE (aWritten.IsSolid);

        const TopoDS_Shape aShape = RhinoBridge_Test_Source (aDir.path() + QStringLiteral ("/back.brep"));
        ASSERT_FALSE (aShape.IsNull());
        EXPECT_EQ (RhinoBridge_Test_Count (aDir.path() + QStringLiteral ("/back.brep"), TopAbs_SOLID), 1);
        EXPECT_TRUE (BRepCheck_Analyzer (aShape).IsValid());
        EXPECT_NEAR (RhinoBridge_Test_Measure (aShape, false), anArea, 1e-5 * anArea);
        EXPECT_NEAR (RhinoBridge_Test_Measure (aShape, true), aVolume, 1e-5 * aVolume);
    }
}

namespace {

//! A 2 mm cube with an inner face: a rectangle from the cube's vertical
//! edge at the origin to the middle of the cube, sharing that edge (three
//! faces on it) when theIsOnTheEdge, else a square at half height clear of
//! the cube's faces. The face lies in a shell of its
//! own, inside the solid, as the kernel's partition leaves such a face.
TopoDS_Shape RhinoBridge_Test_CubeWithInnerFace (bool theIsOnTheEdge)
{
    const TopoDS_Solid aCube = BRepPrimAPI_MakeBox (2., 2., 2.).Solid();
    BRep_Builder       aBuilder;
    TopoDS_Face        anInner;
    if (theIsOnTheEdge) {
        TopoDS_Edge anEdge;
        for (TopExp_Explorer anExp (aCube, TopAbs_EDGE); anExp.More() && anEdge.IsNull(); anExp.Next()) {
            TopoDS_Vertex aFirst, aLast;
            TopExp::Vertices (TopoDS::Edge (anExp.Current()), aFirst, aLast);
            if (BRep_Tool::Pnt (aFirst).Distance (gp_Pnt (0., 0., 0.)) < 1e-9 && BRep_Tool::Pnt (aLast).Distance (gp_Pnt (0., 0., 2.)) < 1e-9) {
                anEdge = TopoDS::Edge (anExp.Current());
            }
        }
        if (anEdge.IsNull()) {
            return TopoDS_Shape();
        }
        TopoDS_Vertex aFirst, aLast;
        TopExp::Vertices (anEdge, aFirst, aLast);
        const TopoDS_Vertex aTop    = BRepBuilderAPI_MakeVertex (gp_Pnt (1., 1., 2.));
        const TopoDS_Vertex aBottom = BRepBuilderAPI_MakeVertex (gp_Pnt (1., 1., 0.));
        TopoDS_Wire         aWire;
        aBuilder.MakeWire (aWire);
        aBuilder.Add (aWire, anEdge);
        aBuilder.Add (aWire, BRepBuilderAPI_MakeEdge (aLast, aTop).Edge());
        aBuilder.Add (aWire, BRepBuilderAPI_MakeEdge (aTop, aBottom).Edge());
        aBuilder.Add (aWire, BRepBuilderAPI_MakeEdge (aBottom, aFirst).Edge());
        anInner = BRepBuilderAPI_MakeFace (aWire, true).Face();
    } else {
        anInner = BRepBuilderAPI_MakeFace (gp_Pln (gp_Pnt (0., 0., 1.), gp_Dir (0., 0., 1.)), 0.5, 1.5, 0.5, 1.5).Face();
    }
    anInner.Orientation (TopAbs_INTERNAL);
    TopoDS_Shell anInnerShell;
    aBuilder.MakeShell (anInnerShell);
    aBuilder.Add (anInnerShell, anInner);
    TopoDS_Solid aSolid;
    aBuilder.MakeSolid (aSolid);
    aBuilder.Add (aSolid, TopoDS_Iterator (aCube).Value());
    aBuilder.Add (aSolid, anInnerShell);
    return aSolid;
}

} // namespace

// A solid with an inner face that shares an edge of its closed shell (the
// edge then bounds three faces: no manifold, so no solid to a 3dm reader,
// none to XT, and an inner face the SAT writer's solid left out) came back
// from each B-rep writer as faces, not as a solid, or without the face.
// The closed shell is written as a solid and the inner face as a sheet of
// its own; the edge they shared is written in each, which the console
// tells. rhino3dm reads a valid solid and the face from 3dm; read back (to
// .brep, judged by the kernel) the solid keeps the source's volume, and
// every face its area. An inner face clear of the shell is written apart
// alike, with nothing to tell. The real case: OCC25132-Partition_1.brep of
// the OCCT test data (data/brep of Open-Cascade-SAS/OCCT at 284acce0,
// LGPL-2.1 with the OCCT exception; kept whole in the tests' data folder).
TEST (RhinoBridge_Test, SolidWithAnInnerFaceStaysASolidThroughEachWriter)
{
    QTemporaryDir       aDir;
    TornavellTest::User aUser;
    const QString       aPartition = RhinoBridge_Test_Fixture (QStringLiteral ("OCC25132-Partition_1.brep"));
    struct Writer
    {
        const char* myExtension;
        const char* myName;
        const char* myReason;
    };
    const Writer aWriters[] = {
        { "3dm", "3dm writer", "which a solid of the format cannot hold" },
        { "x_t", "XT writer", "which the format cannot hold" },
        { "x_b", "XT writer", "which the format cannot hold" },
        { "jt", "JT writer", "which the format cannot hold" },
        { "sat", "SAT writer", "which the writer's solids cannot hold" },
    };
    struct Case
    {
        const char* myName;
        QString     mySource;
        int         myFaces;
        bool        myIsParted;
    };
    const Case aCases[] = {
        { "inner face on an edge of the cube", aDir.path() + QStringLiteral ("/on_edge.brep"), 7, true },
        { "inner face clear of the cube", aDir.path() + QStringLiteral ("/clear.brep"), 7, false },
        { "OCC25132-Partition_1.brep", aPartition, 6, true },
    };
    ASSERT_TRUE (BRepTools::Write (RhinoBridge_Test_CubeWithInnerFace (true), aCases[0].mySource.toLocal8Bit().constData()));
    ASSERT_TRUE (BRepTools::Write (RhinoBridge_Test_CubeWithInnerFace (false), aCases[1].mySource.toLocal8Bit().constData()));
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.myName);
        if (!QFileInfo::exists (aCase.mySource)) {
            ADD_FAILURE() << "no " << aCase.mySource.toStdString();
            continue;
        }
        const TopoDS_Shape             aSource = RhinoBridge_Test_Source (aCase.mySource);
        const VeltoTest::ShapeMeasures aWhole  = VeltoTest::Measure (aSource, 1e-9);
        ASSERT_EQ (aWhole.Solids, 1);
        ASSERT_TRUE (aWhole.IsValid);
        for (const Writer& aWriter : aWriters) {
            SCOPED_TRACE (aWriter.myExtension);
            const QString anOut = QStringLiteral ("out.") + QString::fromLatin1 (aWriter.myExtension);
            const QString aParted =
                QStringLiteral ("WARNING: %1: body 1 of an unnamed part: 1 edge is shared by more than two faces, %2; each is written as "
                                "separate edges, and the faces on it are no longer joined there")
                    .arg (QString::fromLatin1 (aWriter.myName), QString::fromLatin1 (aWriter.myReason));
            const TornavellTest::Result aWrite = TornavellTest::Convert (aUser.Environment(), aDir.path(), aCase.mySource, anOut);
            ASSERT_EQ (aWrite.myStatus, 0) << aWrite.myOut.toStdString() << aWrite.myErr.toStdString();
            EXPECT_EQ (aWrite.myErr.count (aParted), aCase.myIsParted ? 1 : 0) << aWrite.myErr.toStdString();
            EXPECT_FALSE (aWrite.myErr.contains (QStringLiteral ("ERROR"))) << aWrite.myErr.toStdString();

            if (anOut.endsWith (QStringLiteral (".3dm"))) {
                const std::vector<RhinoOracle::File> anOracle = RhinoBridge_Test_Oracle ({ (aDir.path() + QStringLiteral ("/") + anOut).toStdString() });
                ASSERT_EQ (anOracle.size(), 1u);
                int aFaces = 0, aSolids = 0, anInvalid = 0;
                for (const RhinoOracle::Object& anObject : anOracle[0].Objects) {
                    aFaces += anObject.Type == 16 ? anObject.BrepFaces : 0;
                    aSolids += anObject.Type == 16 && anObject.IsSolid ? 1 : 0;
                    anInvalid += anObject.Type == 16 && !anObject.IsValid ? 1 : 0;
                }
                EXPECT_EQ (aFaces, aCase.myFaces);
                EXPECT_EQ (aSolids, 1);
                EXPECT_EQ (anInvalid, 0);
            }

            const TornavellTest::Result aRead =
                TornavellTest::Convert (aUser.Environment(), aDir.path(), aDir.path() + QStringLiteral ("/") + anOut, QStringLiteral ("back.brep"));
            ASSERT_EQ (aRead.myStatus, 0) << aRead.myOut.toStdString() << aRead.myErr.toStdString();
            const VeltoTest::ShapeMeasures aBack =
                VeltoTest::Measure (RhinoBridge_Test_Source (aDir.path() + QStringLiteral ("/back.brep")), 1e-9);
            EXPECT_EQ (aBack.Solids, 1);
            EXPECT_EQ (aBack.Faces, aCase.myFaces);
            EXPECT_TRUE (aBack.IsValid);
            EXPECT_NEAR (aBack.Volume, aWhole.Volume, 1e-6 * aWhole.Volume);
            EXPECT_NEAR (aBack.Area, aWhole.Area, 1e-6 * aWhole.Area);
        }
    }
}

namespace {

//! A ring of four boxes fused into one solid whose last joint is an edge
//! alone: one closed shell, valid to the kernel, whose edge at (0, 1) bounds
//! four faces.
TopoDS_Shape RhinoBridge_Test_RingTouchingItself()
{
    TopTools_ListOfShape anArguments, aTools;
    anArguments.Append (BRepPrimAPI_MakeBox (gp_Pnt (0., 0., 0.), gp_Pnt (2., 1., 1.)).Shape());
    aTools.Append (BRepPrimAPI_MakeBox (gp_Pnt (1., 0., 0.), gp_Pnt (2., 3., 1.)).Shape());
    aTools.Append (BRepPrimAPI_MakeBox (gp_Pnt (-1., 2., 0.), gp_Pnt (2., 3., 1.)).Shape());
    aTools.Append (BRepPrimAPI_MakeBox (gp_Pnt (-1., 1., 0.), gp_Pnt (0., 3., 1.)).Shape());
    BRepAlgoAPI_Fuse aFuse;
    aFuse.SetArguments (anArguments);
    aFuse.SetTools (aTools);
    aFuse.Build();
    aFuse.SimplifyResult();
    return aFuse.IsDone() ? aFuse.Shape() : TopoDS_Shape();
}


//! A plane face 27.5 m by 23 m with a square hole of 10 mm sides whose
//! wire lists its edges out of order (1, 3, 2, 4), valid to the kernel.
TopoDS_Shape RhinoBridge_Test_FaceWithHoleOutOfOrder()
{
    const TopoDS_Wire anOuter = BRepBuilderAPI_MakePolygon (gp_Pnt (0., 0., 0.), gp_Pnt (27500., 0., 0.), gp_Pnt (27500., 23000., 0.),
                                                            gp_Pnt (0., 23000., 0.), true)
                                    .Wire();
    TopoDS_Face   aFace = BRepBuilderAPI_MakeFace (gp_Pln(), anOuter).Face();
    const gp_Pnt  aCorners[4] = { gp_Pnt (1000., 1000., 0.), gp_Pnt (1000., 1010., 0.), gp_Pnt (1010., 1010., 0.), gp_Pnt (1010., 1000., 0.) };
    TopoDS_Vertex aVertices[4];
    for (int i = 0; i < 4; ++i) {
        aVertices[i] = BRepBuilderAPI_MakeVertex (aCorners[i]);
    }
    BRep_Builder aBuilder;
    TopoDS_Wire  aHole;
    aBuilder.MakeWire (aHole);
    for (const int i : { 0, 2, 1, 3 }) {
        aBuilder.Add (aHole, BRepBuilderAPI_MakeEdge (aVertices[i], aVertices[(i + 1) % 4]).Edge());
    }
    aHole.Closed (true);
    aBuilder.Add (aFace, aHole);
    return aFace;
}


//! A closed polygon of theCorners (x, y) at height theZ.
TopoDS_Wire RhinoBridge_Test_Polygon (std::initializer_list<std::pair<double, double>> theCorners, double theZ)
{
    BRepBuilderAPI_MakePolygon aPolygon;
    for (const std::pair<double, double>& aCorner : theCorners) {
        aPolygon.Add (gp_Pnt (aCorner.first, aCorner.second, theZ));
    }
    aPolygon.Close();
    return aPolygon.Wire();
}

//! Plane faces cut from the walls of 557--wall--segfault.ifc and
//! 796--wall--no-geometry.ifc (their corners as those faces' parameters
//! lie): 0, a side that steps across by 1.3e-4 and 2.1e-4 of its 620 mm on
//! the way (a sliver of a boolean); 1, a hole 1e-4 inside a side of a face
//! 180 mm wide; 2, a notch whose bottom, 3.2e-4 wide, is the face's side.
TopoDS_Shape RhinoBridge_Test_SliverFace (int theCase)
{
    if (theCase == 0) {
        return BRepBuilderAPI_MakeFace (gp_Pln(), RhinoBridge_Test_Polygon ({ { 0., -400. },
                                                                              { 619.98924, -400. },
                                                                              { 619.98937, -330.0057 },
                                                                              { 619.98958, -220.0057 },
                                                                              { 619.98958, -220.0044 },
                                                                              { 619.99097, -220.0044 },
                                                                              { 619.99097, -80. },
                                                                              { 0., -80. } },
                                                                            0.))
            .Face();
    }
    if (theCase == 2) {
        return BRepBuilderAPI_MakeFace (gp_Pln(), RhinoBridge_Test_Polygon ({ { 0., 0. },
                                                                              { 0., -3330. },
                                                                              { 6009.63558, -3330. },
                                                                              { 6009.63558, -3580. },
                                                                              { 6009.6359, -3580. },
                                                                              { 6009.6359, -3330. },
                                                                              { 8850., -3330. },
                                                                              { 8850., 0. } },
                                                                            0.))
            .Face();
    }
    BRepBuilderAPI_MakeFace aFace (gp_Pln(), RhinoBridge_Test_Polygon ({ { 0., 0. }, { 180., 0. }, { 180., 4440. }, { 0., 4440. } }, 0.));
    aFace.Add (RhinoBridge_Test_Polygon ({ { 70., 440. }, { 70., 905. }, { 179.9999, 905. }, { 179.9999, 440. } }, 0.));
    return aFace.Face();
}



//! A source through 3dm and back, as a user converts it: one run writes
//! source.brep and out.3dm, another reads out.3dm to back.brep.
struct RhinoBridge_Test_Trip
{
    TornavellTest::Result    Write, Read;
    QString                  WriteLog; //!< every message of the write, the console showing only the first
    int                      Breps = 0, Solids = 0, Invalid = 0, Faces = 0; //!< rhino3dm's B-rep objects of out.3dm
    double                   BoxDiagonal = 0.;                                //!< rhino3dm's, of the largest B-rep box
    VeltoTest::ShapeMeasures Source, Back;                                  //!< the kernel's, of the two .brep files
};

::testing::AssertionResult RhinoBridge_Test_TripThrough3dm (const QString& theSource, const QString& theDir, TornavellTest::User& theUser,
                                                            RhinoBridge_Test_Trip& theTrip, int theStatus = 0)
{
    const QString       aLog  = theDir + QStringLiteral ("/write.log");
    QProcessEnvironment anEnv = theUser.Environment();
    anEnv.insert (QStringLiteral ("VELTO_LOG_FILE"), aLog);
    QFile::remove (aLog);
    // The toroid's torus faces take the writer about 40 s on one core: the
    // limit guards against a hang, not against a machine busy with other tests.
    theTrip.Write = TornavellTest::RunConverter (
        { QStringLiteral ("-i"), theSource, QStringLiteral ("-e"), QStringLiteral ("source.brep"), QStringLiteral ("out.3dm") }, anEnv, theDir, false,
        300);
    theTrip.WriteLog = TornavellTest::ReadText (aLog);
    if (theTrip.Write.myStatus != theStatus) {
        return ::testing::AssertionFailure() << theTrip.Write.myOut.toStdString() << theTrip.Write.myErr.toStdString();
    }
    const std::vector<RhinoOracle::File> anOracle = RhinoBridge_Test_Oracle ({ (theDir + QStringLiteral ("/out.3dm")).toStdString() });
    if (anOracle.size() != 1u) {
        return ::testing::AssertionFailure() << "rhino3dm read no out.3dm";
    }
    for (const RhinoOracle::Object& anObject : anOracle[0].Objects) {
        if (anObject.Type == 16) {
            ++theTrip.Breps;
            theTrip.Faces += anObject.BrepFaces;
            theTrip.Solids += anObject.IsSolid ? 1 : 0;
            theTrip.Invalid += anObject.IsValid ? 0 : 1;
            if (anObject.Box.size() == 6u) {
                const double dx = anObject.Box[3] - anObject.Box[0], dy = anObject.Box[4] - anObject.Box[1], dz = anObject.Box[5] - anObject.Box[2];
                theTrip.BoxDiagonal = std::max (theTrip.BoxDiagonal, std::sqrt (dx * dx + dy * dy + dz * dz));
            }
        }
    }
    theTrip.Read = TornavellTest::Convert (theUser.Environment(), theDir, theDir + QStringLiteral ("/out.3dm"), QStringLiteral ("back.brep"));
    if (theTrip.Read.myStatus != 0) {
        return ::testing::AssertionFailure() << theTrip.Read.myOut.toStdString() << theTrip.Read.myErr.toStdString();
    }
    theTrip.Source = VeltoTest::Measure (RhinoBridge_Test_Source (theDir + QStringLiteral ("/source.brep")), 1e-9);
    theTrip.Back   = VeltoTest::Measure (RhinoBridge_Test_Source (theDir + QStringLiteral ("/back.brep")), 1e-9);
    return ::testing::AssertionSuccess();
}

} // namespace

// A solid of one closed shell that touches itself along edges (each bounds
// four faces) was written by the 3dm writer as one B-rep with edges of four
// trims: no solid to rhino3dm, and read back as faces, with nothing said
// (the solid's volume lost: 636.87 of 5,283.08 mm3 left in the real file).
// Each edge joins two trims that run it opposite ways now, further pairs go
// to coincident edges, and the console tells, as the XT and JT writers do:
// rhino3dm reads solids, and read back (to .brep, judged by the kernel) the
// solids keep their count and volume. The real case:
// L_CommonMode_Toroid_Vertical_L30.5mm_W15.2mm_Px10.16mm_Py20.32mm_Bourns_8100.step
// of the shared test data (KiCad's 3D library, Debian package
// kicad-packages3d 6.0.10-1, CC-BY-SA-4.0 with the KiCad exception; read in
// place), whose torus faces the writer turns into NURBS within 1e-5 of
// their volume (and one of them with a wire the kernel finds crossing
// itself, touching edges or not).
TEST (RhinoBridge_Test, SolidTouchingItselfAlongAnEdgeStaysASolidIn3dm)
{
    QTemporaryDir       aDir;
    TornavellTest::User aUser;
    struct Case
    {
        const char* myName;
        QString     mySource;
        int         myEdges;    //!< edges of four faces
        int         mySolids;   //!< solids of the 3dm file, as rhino3dm reads them
        double      myAccuracy; //!< of volume and area through the writer
        bool        myIsValid;  //!< the read-back, to the kernel
    };
    const Case aCases[] = {
        { "ring of boxes", aDir.path() + QStringLiteral ("/ring.brep"), 1, 1, 1e-9, true },
        { "toroid", TornavellTest::DataPath (QStringLiteral ("step/L_CommonMode_Toroid_Vertical_L30.5mm_W15.2mm_Px10.16mm_Py20.32mm_Bourns_8100.step")),
          8, 2, 2e-5, false },
    };
    ASSERT_TRUE (BRepTools::Write (RhinoBridge_Test_RingTouchingItself(), aCases[0].mySource.toLocal8Bit().constData()));
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.myName);
        if (!QFileInfo::exists (aCase.mySource)) {
            ADD_FAILURE() << "no " << aCase.mySource.toStdString();
            continue;
        }
        RhinoBridge_Test_Trip aTrip;
        ASSERT_TRUE (RhinoBridge_Test_TripThrough3dm (aCase.mySource, aDir.path(), aUser, aTrip));
        ASSERT_EQ (aTrip.Source.Solids, aCase.mySolids);
        ASSERT_TRUE (aTrip.Source.IsValid);
        const QString aParted = QStringLiteral (": %1 %2 shared by more than two faces, which a solid of the format cannot hold; each is "
                                                "written as separate edges, and the faces on it are no longer joined there")
                                    .arg (aCase.myEdges)
                                    .arg (aCase.myEdges == 1 ? QStringLiteral ("edge is") : QStringLiteral ("edges are"));
        EXPECT_EQ (aTrip.WriteLog.count (QStringLiteral ("WARNING - 3dm writer: body 1 of ")), 1) << aTrip.WriteLog.toStdString();
        EXPECT_EQ (aTrip.WriteLog.count (aParted), 1) << aTrip.WriteLog.toStdString();
        EXPECT_FALSE (aTrip.WriteLog.contains (QStringLiteral ("ERROR"))) << aTrip.WriteLog.toStdString();
        // The torus faces the conversion to NURBS changes beyond 1e-6 are
        // each told, the most changed by 0.038 %.
        if (aCase.myAccuracy > 1e-9) {
            EXPECT_TRUE (aTrip.WriteLog.contains (QStringLiteral ("3dm writer: face 91 of body 1 of \"L_CommonMode_Toroid_Vertical_L30.5mm_W15.2mm_"
                                                                  "Px10.16mm_Py20.32mm_Bourns_8100\": its conversion to NURBS makes its curves on "
                                                                  "its surface anew")))
                << aTrip.WriteLog.toStdString();
        }
        EXPECT_EQ (aTrip.Faces, aTrip.Source.Faces);
        EXPECT_EQ (aTrip.Solids, aCase.mySolids);
        EXPECT_EQ (aTrip.Invalid, 0);
        EXPECT_EQ (aTrip.Back.Solids, aCase.mySolids);
        EXPECT_EQ (aTrip.Back.Faces, aTrip.Source.Faces);
        EXPECT_EQ (aTrip.Back.IsValid, aCase.myIsValid);
        EXPECT_NEAR (aTrip.Back.Volume, aTrip.Source.Volume, aCase.myAccuracy * aTrip.Source.Volume);
        EXPECT_NEAR (aTrip.Back.Area, aTrip.Source.Area, aCase.myAccuracy * aTrip.Source.Area);
    }
}

// A block placed with a uniform scale (a window of an IFC model drawn in
// metres placed at 0.001 in millimetres, a JT part in inches at 25.4), as
// the 3dm writer writes such an instance and rhino3dm reads it, was skipped
// by the 3dm reader as no rigid motion: read back, the model lost what the
// reference placed (3 of 26 solids of the roof, 21,288 of 49,102 faces of
// the rod). The scale is carried now: read back (to .brep, judged by the
// kernel) each file keeps the solids, faces and area of the source's .brep.
// The real files, read in place from the shared test data: Roof-01_BCAD.ifc
// (xBimTeam/XbimEssentials Tests/TestFiles, CDDL-1.0) and conrod.jt
// (assimp test/models/JT, BSD-3-Clause).
TEST (RhinoBridge_Test, ScaledBlockReferenceIsReadBack)
{
    QTemporaryDir       aDir;
    TornavellTest::User aUser;
    for (const char* aFile : { "ifc/Roof-01_BCAD.ifc", "jt/conrod.jt" }) {
        SCOPED_TRACE (aFile);
        const QString aSource = TornavellTest::DataPath (QString::fromLatin1 (aFile));
        if (!QFileInfo::exists (aSource)) {
            ADD_FAILURE() << "no " << aSource.toStdString();
            continue;
        }
        RhinoBridge_Test_Trip aTrip;
        ASSERT_TRUE (RhinoBridge_Test_TripThrough3dm (aSource, aDir.path(), aUser, aTrip));
        ASSERT_GT (aTrip.Source.Faces, 0);
        EXPECT_FALSE (aTrip.Read.myErr.contains (QStringLiteral ("not a rigid motion"))) << aTrip.Read.myErr.toStdString();
        EXPECT_EQ (aTrip.Back.Solids, aTrip.Source.Solids);
        EXPECT_EQ (aTrip.Back.Faces, aTrip.Source.Faces);
        EXPECT_NEAR (aTrip.Back.Volume, aTrip.Source.Volume, 1e-6 * aTrip.Source.Volume);
        EXPECT_NEAR (aTrip.Back.Area, aTrip.Source.Area, 1e-6 * aTrip.Source.Area);
    }
}

// A wire whose edges are listed out of order was taken in its own order by
// the 3dm writer when each next edge started within 0.5 % of the face's
// size of where the last ended: a hole of edges shorter than that (the
// holes of 10 to 145 mm of a slab 27.5 m wide) was written with its trims
// made to meet across it, rhino3dm found the B-rep invalid, and read back
// the face lost or changed its holes (slab: area +0.9 %, volume +0.38 %),
// with nothing said on writing. The order is taken from the ends now,
// where another edge starts nearer: read back (to .brep, judged by the
// kernel), faces, area and volume are the source's. The real case:
// 396--slab--segfault--augmented.ifc of IfcOpenShell/files (public test
// files published for IfcOpenShell, with no licence of their own; read in
// place from the public corpora).
TEST (RhinoBridge_Test, HoleListedOutOfOrderKeepsItsShapeIn3dm)
{
    QTemporaryDir       aDir;
    TornavellTest::User aUser;
    const QString       aHole = aDir.path() + QStringLiteral ("/hole.brep");
    ASSERT_TRUE (BRepTools::Write (RhinoBridge_Test_FaceWithHoleOutOfOrder(), aHole.toLocal8Bit().constData()));
    for (const QString& aSource : { aHole, TornavellTest::CorpusPath (QStringLiteral ("ifcos/396--slab--segfault--augmented.ifc")) }) {
        SCOPED_TRACE (aSource.toStdString());
        if (!QFileInfo::exists (aSource)) {
            ADD_FAILURE() << "no " << aSource.toStdString();
            continue;
        }
        RhinoBridge_Test_Trip aTrip;
        ASSERT_TRUE (RhinoBridge_Test_TripThrough3dm (aSource, aDir.path(), aUser, aTrip));
        ASSERT_TRUE (aTrip.Source.IsValid);
        EXPECT_EQ (aTrip.Breps, 1);
        EXPECT_EQ (aTrip.Invalid, 0);
        EXPECT_FALSE (aTrip.Read.myErr.contains (QStringLiteral ("WARNING"))) << aTrip.Read.myErr.toStdString();
        EXPECT_TRUE (aTrip.Back.IsValid);
        EXPECT_EQ (aTrip.Back.Solids, aTrip.Source.Solids);
        EXPECT_EQ (aTrip.Back.Faces, aTrip.Source.Faces);
        EXPECT_NEAR (aTrip.Back.Volume, aTrip.Source.Volume, 1e-6 * aTrip.Source.Volume);
        EXPECT_NEAR (aTrip.Back.Area, aTrip.Source.Area, 1e-6 * aTrip.Source.Area);
    }
}

// Faces of slivers a boolean left (557--wall--segfault.ifc and
// 796--wall--no-geometry.ifc of IfcOpenShell/files, public test files
// published for IfcOpenShell with no licence of their own, whose walls'
// faces these fixtures are cut from): a side that steps across by less
// than the iso tolerance was written with its consecutive iso trims met at
// one point that moved the next off its line, and a step across that short
// was left with no iso flag where readers take it for one: rhino3dm found
// the B-rep invalid. A hole 1e-4 inside a side of its face was put onto
// that side, onto the outer loop, and read back the face came with its
// outer wire split and its hole open (the wall lost 0.7 % of its volume),
// with nothing said on writing. Each trim keeps its line now and the hole
// its place: rhino3dm finds each B-rep valid, and read back (to .brep,
// judged by the kernel) each face keeps its edges and area.
TEST (RhinoBridge_Test, SliverOfAFaceKeepsItsShapeIn3dm)
{
    QTemporaryDir       aDir;
    TornavellTest::User aUser;
    const char*         aNames[] = { "side in steps", "hole near a side", "notch on a side" };
    for (int aCase = 0; aCase < 3; ++aCase) {
        SCOPED_TRACE (aNames[aCase]);
        const QString aSource = aDir.path() + QStringLiteral ("/sliver.brep");
        ASSERT_TRUE (BRepTools::Write (RhinoBridge_Test_SliverFace (aCase), aSource.toLocal8Bit().constData()));
        RhinoBridge_Test_Trip aTrip;
        ASSERT_TRUE (RhinoBridge_Test_TripThrough3dm (aSource, aDir.path(), aUser, aTrip));
        ASSERT_TRUE (aTrip.Source.IsValid);
        EXPECT_EQ (aTrip.Breps, 1);
        EXPECT_EQ (aTrip.Invalid, 0);
        EXPECT_FALSE (aTrip.Write.myErr.contains (QStringLiteral ("WARNING"))) << aTrip.Write.myErr.toStdString();
        EXPECT_FALSE (aTrip.Read.myErr.contains (QStringLiteral ("WARNING"))) << aTrip.Read.myErr.toStdString();
        TopTools_IndexedMapOfShape aSourceEdges, aBackEdges;
        TopExp::MapShapes (RhinoBridge_Test_Source (aDir.path() + QStringLiteral ("/source.brep")), TopAbs_EDGE, aSourceEdges);
        TopExp::MapShapes (RhinoBridge_Test_Source (aDir.path() + QStringLiteral ("/back.brep")), TopAbs_EDGE, aBackEdges);
        EXPECT_EQ (aBackEdges.Extent(), aSourceEdges.Extent());
        EXPECT_TRUE (aTrip.Back.IsValid);
        EXPECT_EQ (aTrip.Back.Faces, aTrip.Source.Faces);
        EXPECT_NEAR (aTrip.Back.Area, aTrip.Source.Area, 1e-6 * aTrip.Source.Area);
    }
}

// A face of a cone 0.23 of a turn wide, one of a fan's blades, cut as our
// converter reads it from assets/models/Ventilator.stp of
// github:tpaviot/pythonocc-demos (licence LGPL-3.0): the kernel's
// conversion to NURBS bounds the surface at the face's curves, and the
// poles of a curve along its side stand 4e-3 of the range past that side.
// The 3dm writer moved those poles onto the side: the trim ran 0.016 mm off
// its edge (whose tolerance was raised to match) and read back the face was
// 4.3e-4 smaller, with nothing said (six such faces in the file). The trim
// keeps its curve now: rhino3dm finds the B-rep valid, and read back (to
// .brep, judged by the kernel) the curves on the face lie on their edges as
// near as in the source, and the face keeps its area.
TEST (RhinoBridge_Test, TrimAlongASideOfItsSurfaceKeepsItsCurveIn3dm)
{
    QTemporaryDir         aDir;
    TornavellTest::User   aUser;
    RhinoBridge_Test_Trip aTrip;
    ASSERT_TRUE (RhinoBridge_Test_TripThrough3dm (RhinoBridge_Test_Fixture (QStringLiteral ("ventilator_cone_face.brep")), aDir.path(),
                                                  aUser, aTrip));
    EXPECT_EQ (aTrip.Breps, 1);
    EXPECT_EQ (aTrip.Invalid, 0);
    EXPECT_FALSE (aTrip.Write.myOut.contains (QStringLiteral ("ERROR"))) << aTrip.Write.myOut.toStdString();
    EXPECT_FALSE (aTrip.Read.myErr.contains (QStringLiteral ("WARNING"))) << aTrip.Read.myErr.toStdString();
    // The farthest an edge's curve on a face lies from its 3D curve.
    const auto aFarthest = [] (const TopoDS_Shape& theShape) {
        double aMax = 0.;
        for (TopExp_Explorer aFaces (theShape, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
            const TopoDS_Face& aFace = TopoDS::Face (aFaces.Current());
            for (TopExp_Explorer anEdges (aFace, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
                double aDeviation = 0.;
                ShapeAnalysis_Edge().CheckSameParameter (TopoDS::Edge (anEdges.Current()), aFace, aDeviation);
                aMax = std::max (aMax, aDeviation);
            }
        }
        return aMax;
    };
    const TopoDS_Shape aSource = RhinoBridge_Test_Source (aDir.path() + QStringLiteral ("/source.brep"));
    const TopoDS_Shape aBack   = RhinoBridge_Test_Source (aDir.path() + QStringLiteral ("/back.brep"));
    ASSERT_FALSE (aBack.IsNull());
    EXPECT_LT (aFarthest (aBack), aFarthest (aSource) + 1e-4);
    EXPECT_TRUE (aTrip.Back.IsValid);
    EXPECT_EQ (aTrip.Back.Faces, 1);
    EXPECT_NEAR (aTrip.Back.Area, aTrip.Source.Area, 1e-6 * aTrip.Source.Area);
}

namespace {

//! The kernel's area of theFace, each gap of its loops (where the curve of
//! an edge on it ends off where the next one's starts, within the kernel's
//! tolerances) closed by a straight segment of its parameter plane, as a
//! reader closes it. Measured as the face is, the kernel integrates a loop
//! that does not close as if paths along the parameter lines closed it: a
//! face of a Fusion 360 file with a gap of 0.006 comes out 1.1e-3 larger.
double RhinoBridge_Test_ClosedArea (const TopoDS_Face& theFace)
{
    const TopoDS_Face aForward = TopoDS::Face (theFace.Oriented (TopAbs_FORWARD));
    BRep_Builder      aBuilder;
    TopoDS_Face       aClosed;
    aBuilder.MakeFace (aClosed, BRep_Tool::Surface (aForward), Precision::Confusion());
    auto anAdd = [&] (TopoDS_Wire& theWire, const opencascade::handle<Geom2d_Curve>& theCurve, double theFirst, double theLast) {
        TopoDS_Edge anEdge;
        aBuilder.MakeEdge (anEdge);
        aBuilder.UpdateEdge (anEdge, theCurve, aClosed, Precision::Confusion());
        aBuilder.Range (anEdge, aClosed, theFirst, theLast);
        aBuilder.Add (theWire, anEdge);
    };
    for (TopoDS_Iterator aWires (aForward); aWires.More(); aWires.Next()) {
        std::vector<opencascade::handle<Geom2d_Curve>> aCurves;
        for (BRepTools_WireExplorer anExp (TopoDS::Wire (aWires.Value()), aForward); anExp.More(); anExp.Next()) {
            double                                  f = 0., l = 0.;
            const opencascade::handle<Geom2d_Curve> aCurve = BRep_Tool::CurveOnSurface (anExp.Current(), aForward, f, l);
            if (aCurve.IsNull()) {
                return -1.;
            }
            const opencascade::handle<Geom2d_Curve> aPiece = new Geom2d_TrimmedCurve (aCurve, f, l);
            if (anExp.Current().Orientation() == TopAbs_REVERSED) {
                aPiece->Reverse();
            }
            aCurves.push_back (aPiece);
        }
        TopoDS_Wire aWire;
        aBuilder.MakeWire (aWire);
        for (size_t i = 0; i < aCurves.size(); ++i) {
            anAdd (aWire, aCurves[i], aCurves[i]->FirstParameter(), aCurves[i]->LastParameter());
            const gp_Pnt2d anEnd = aCurves[i]->Value (aCurves[i]->LastParameter());
            const gp_Pnt2d aStart = aCurves[(i + 1) % aCurves.size()]->Value (aCurves[(i + 1) % aCurves.size()]->FirstParameter());
            if (anEnd.Distance (aStart) > 0.) {
                anAdd (aWire, new Geom2d_Line (anEnd, gp_Dir2d (gp_Vec2d (anEnd, aStart))), 0., anEnd.Distance (aStart));
            }
        }
        aBuilder.Add (aClosed, aWire);
    }
    GProp_GProps aProps;
    BRepGProp::SurfaceProperties (aClosed, aProps, 1e-9);
    return aProps.Mass();
}

} // namespace

// Faces whose trims the 3dm writer moved off their edges, with nothing
// said, each cut as our converter reads it from its file:
// - face 89 of the first solid of CAD/ADXL_Mounts/
//   MiniSB_adxl_mount_adafruit_LIS3DH.step of github:VoronDesign/Voron-0
//   (GPL-3.0; written by Fusion 360), a plane whose loop keeps a gap of
//   0.006 at a vertex of tolerance 0.003: the writer closed it by moving
//   the end pole of one trim, which bent its span, and the face read back
//   0.6 % smaller;
// - face 50 of the tenth solid of that file, a cylinder between two
//   ellipses: the kernel's conversion bounds the surface at the face's
//   curves, an ellipse's poles of degree 7 stood 0.008 past its side, and
//   moved onto it they moved the trim 0.005 mm (0.3 % of the face);
// - faces 679 and 1015 of assets/models/11752.stp of
//   github:tpaviot/pythonocc-demos (licence LGPL-3.0): a face whose curves
//   start 0.0008 of its range before its B-spline surface, moved onto the
//   surface's side (4e-4 of the face), and a face of a cylinder bounded by
//   one closed edge whose curve runs 1.4e-6 past the converted surface's
//   side with poles 0.24 past it, moved 0.025 mm (5.7e-4).
// - face 29 of the first solid of the Voron file, a patch of 0.0036 mm2 of
//   a sphere of radius 0.3 some 290 mm from the origin, whose edges lie up
//   to 0.0074 off its curves on the sphere: the writer carries such curves
//   onto the sphere converted to NURBS, but finding where an edge's
//   converted curve runs through a point its steps kept jittering in the
//   last digits, the curves were taken for ones that do not meet, two of
//   them were made anew from the edges, and the face read back 14 % larger.
// - face 83 of trj3_s1-al-214.stp (Open CASCADE Technology's test data,
//   LGPL 2.1 with its exception), a B-spline surface whose side v = 0
//   closes to a point, where the face has a singular trim, and a curve
//   whose control point stands 0.008 past that side: the writer ran the
//   surface on past its side to take the point in, the singular trim then
//   lay inside the domain off any side, and rhino3dm found the B-rep
//   invalid. A surface is not run on past a side closed to a point.
// The trims keep to their edges now, and nothing is told of them: rhino3dm
// finds the B-rep valid, and read back (to .brep, judged by the kernel)
// each face keeps the area its loops bound, a gap closed straight. The
// kernel's own conversion to NURBS approximates the ellipse's and the
// cylinder edge's curves on their faces, which read back within 3e-6 and
// 2e-6; the cylinder's change, beyond 1e-6, is told at WARNING. Its edge
// lies up to 0.000685 off its curve on the source face (the kernel's
// projection of 200 points of the curve, by hand): the writer sampled
// nine points and said 9.39e-06; it seeks the farthest point now.
// A B-spline face whose trims reach past its surface (face 311 of
// trj7_b1-ec-214.stp, Open CASCADE Technology's test data, LGPL 2.1 with
// its exception) had its surface run on past its bounds to meet them, and
// the run-on surface was not the surface: rhino3dm's box of the B-rep
// reached 2.5e9 mm for a face 2 mm wide, and opennurbs measured its trims
// 1.3e5 mm off their edges (our own reader healed it back). The surface is
// written as it was where running it on would change it.
// The writer pulls those trims inside the surface, which it tells, and it
// said they moved up to 6.57e+06 off their edges' curves: it compared
// them with the kernel's curves at the same parameters, out where the
// surface, evaluated past its bounds, lies millions away. The figure is
// the distance of the written trims on the surface from their edges now:
// opennurbs, reading the file, finds them at most 0.001727 off their edges
// (the nearest point of the edge to points of the trims, by hand with its
// own evaluators), the kernel's own distance of that face's first edge.
TEST (RhinoBridge_Test, FaceWhoseTrimsReachPastItsSurfaceKeepsItsSurface)
{
    TornavellTest::User   aUser;
    QTemporaryDir         aDir;
    RhinoBridge_Test_Trip aTrip;
    ASSERT_TRUE (RhinoBridge_Test_TripThrough3dm (RhinoBridge_Test_Fixture (QStringLiteral ("trj7_run_on_bspline_face.brep")), aDir.path(), aUser, aTrip));
    ASSERT_EQ (aTrip.Breps, 1);
    EXPECT_GT (aTrip.BoxDiagonal, 1.);
    EXPECT_LT (aTrip.BoxDiagonal, 20.);
    EXPECT_NEAR (aTrip.Back.Area, aTrip.Source.Area, 1e-4 * aTrip.Source.Area);
    const QRegularExpressionMatch aTold =
        QRegularExpression (QStringLiteral ("  WARNING: 3dm writer: face 1 of body 1 of an unnamed part: its trims are moved up to (\\S+) off its "
                                            "edges' curves, to meet, to lie exactly on iso lines and to stay inside its surface; its area "
                                            "changes by -0.000365 %, within its edges' tolerance\n"))
            .match (aTrip.Write.myErr);
    ASSERT_TRUE (aTold.hasMatch()) << aTrip.Write.myErr.toStdString();
    EXPECT_NEAR (aTold.captured (1).toDouble(), 0.001727, 1e-5) << aTrip.Write.myErr.toStdString();
}

// A plane's trim whose end the 3dm writer ran on by a straight piece across
// a gap lying only across a side of the surface: pulling the trims inside
// the surface then brought the piece to nothing, two equal poles with a knot
// span between them, over which the trim stands still while its edge moves
// on (a reader's healing walking the trim by parameter ran off there; eleven
// such trims in the 3dm of the whole file). The piece is taken back and the
// trims still meet: rhino3dm finds the B-rep valid, and read back, no curve
// on the face has two consecutive poles alike, the kernel's area unchanged.
// rhino3dm's JavaScript binding shows no trim curves, so the poles are
// judged on the read-back. The face: the 1209th of
// LargeTriangulatedCoordinates.ifc of the xbim toolkit's test files
// (github.com/xBimTeam/XbimEssentials, Tests/TestFiles, CDDL-1.0), as the
// converter reads it, alone.
TEST (RhinoBridge_Test, RunOnPieceBroughtToNothingIsTakenBack)
{
    TornavellTest::User   aUser;
    QTemporaryDir         aDir;
    RhinoBridge_Test_Trip aTrip;
    ASSERT_TRUE (RhinoBridge_Test_TripThrough3dm (RhinoBridge_Test_Fixture (QStringLiteral ("ltc_run_on_plane_face.brep")), aDir.path(), aUser, aTrip));
    ASSERT_EQ (aTrip.Breps, 1);
    EXPECT_EQ (aTrip.Invalid, 0);
    EXPECT_TRUE (aTrip.Back.IsValid);
    EXPECT_EQ (aTrip.Back.Faces, 1);
    EXPECT_NEAR (aTrip.Back.Area, aTrip.Source.Area, 1e-6 * aTrip.Source.Area);
    const TopoDS_Shape aBack = RhinoBridge_Test_Source (aDir.path() + QStringLiteral ("/back.brep"));
    ASSERT_FALSE (aBack.IsNull());
    for (TopExp_Explorer aFace (aBack, TopAbs_FACE); aFace.More(); aFace.Next()) {
        for (TopExp_Explorer anEdge (aFace.Current(), TopAbs_EDGE); anEdge.More(); anEdge.Next()) {
            double                           f = 0., l = 0.;
            const Handle (Geom2d_BSplineCurve) c = Handle (Geom2d_BSplineCurve)::DownCast (
                BRep_Tool::CurveOnSurface (TopoDS::Edge (anEdge.Current()), TopoDS::Face (aFace.Current()), f, l));
            for (int i = 1; !c.IsNull() && i < c->NbPoles(); ++i) {
                EXPECT_GT (c->Pole (i).Distance (c->Pole (i + 1)), 0.) << "poles " << i << " and " << i + 1 << " of " << c->NbPoles();
            }
        }
    }
}

// Faces 15, 18 and 30 of 3dmodels/Semiconductor-Nonstandard.3dshapes/
//! The faces of theFixture (in data/), whose trims end apart within their
//! vertices' tolerance, through 3dm: written without an ERROR, rhino3dm
//! finds every B-rep valid, and read back they are theFaces faces, valid,
//! of the source's area within theAreaShare of it.
void RhinoBridge_Test_ExpectGapFacesWritten (const QString& theFixture, int theFaces, double theAreaShare)
{
    TornavellTest::User   aUser;
    QTemporaryDir         aDir;
    RhinoBridge_Test_Trip aTrip;
    ASSERT_TRUE (RhinoBridge_Test_TripThrough3dm (RhinoBridge_Test_Fixture (theFixture), aDir.path(), aUser, aTrip));
    EXPECT_EQ (aTrip.Write.myErr.indexOf (QStringLiteral ("ERROR")), -1) << aTrip.Write.myErr.toStdString();
    EXPECT_EQ (aTrip.Faces, theFaces);
    EXPECT_GE (aTrip.Breps, 1);
    EXPECT_EQ (aTrip.Invalid, 0);
    EXPECT_TRUE (aTrip.Back.IsValid);
    EXPECT_EQ (aTrip.Back.Faces, theFaces);
    EXPECT_NEAR (aTrip.Back.Area, aTrip.Source.Area, theAreaShare * aTrip.Source.Area);
}

// Ag9900M_MT.stp of github.com/sparkfun/SparkFun-KiCad-Libraries
// (CC-BY-4.0), as the converter reads it: planes bounded by B-spline and
// straight edges whose ends lie 0.01 apart at vertices of tolerance 0.005,
// each end within the vertex's tolerance. The 3dm writer took the gap as
// closed only within one tolerance, and left the faces out ("could not be
// written as B-rep faces", 9 solids of the file's 35 not solids in the
// 3dm). The trims now meet across the gap: rhino3dm finds the B-reps
// valid, and read back, the faces are there, their area within the gaps'
// share of it (the kernel's integral of the source itself is 0.4 % off its
// fine mesh on the largest face).
TEST (RhinoBridge_Test, PlaneFacesWithGapsWithinTheirVerticesTolerancesAreWritten)
{
    RhinoBridge_Test_ExpectGapFacesWritten (QStringLiteral ("ag9900m_gap_plane_faces.brep"), 3, 1e-2);
}

// Faces 760, 762, 781 and 783 of 3dmodels/Sensor.3dshapes/BMV080.step of
// github.com/sparkfun/SparkFun-KiCad-Libraries (CC-BY-4.0), as the converter
// reads it: quarter cylinders of radius about 0.03 whose trims end 0.11
// apart across a parameter range of 0.19, 7.7e-4 apart on the surface,
// within their vertices' tolerance. The 3dm writer took a gap that large a
// share of the range as not closed, and left them out with 26 more of the
// file's faces. Written now: rhino3dm finds the B-reps valid, and read back
// the faces keep their area.
TEST (RhinoBridge_Test, FastParameterGapsWithinTheirVerticesTolerancesAreWritten)
{
    RhinoBridge_Test_ExpectGapFacesWritten (QStringLiteral ("bmv080_gap_cylinder_faces.brep"), 4, 1e-3);
}

namespace {

//! A straight piece of the parameter plane from theStart to theEnd over
//! the range [t0, t1].
Handle (Geom2d_BSplineCurve) RhinoBridge_Test_Segment2d (const gp_Pnt2d& theStart, const gp_Pnt2d& theEnd, double t0, double t1)
{
    TColgp_Array1OfPnt2d    aPoles (1, 2);
    TColStd_Array1OfReal    aKnots (1, 2);
    TColStd_Array1OfInteger aMults (1, 2);
    aPoles (1) = theStart;
    aPoles (2) = theEnd;
    aKnots (1) = t0;
    aKnots (2) = t1;
    aMults (1) = aMults (2) = 2;
    return new Geom2d_BSplineCurve (aPoles, aKnots, aMults, 1);
}

//! A unit square whose right side's curve on the face stops 1.01 times the
//! corner's tolerance (0.01) short of the corner, within the side's own
//! tolerance; its 3D curve reaches the corner.
TopoDS_Shape RhinoBridge_Test_SquareShortOfACorner()
{
    const double  aTolerance = 0.01, aShort = 1.01 * aTolerance;
    BRep_Builder  aBuilder;
    TopoDS_Face   aFace;
    aBuilder.MakeFace (aFace, new Geom_Plane (gp_Pln()), Precision::Confusion());
    const gp_Pnt  aCorners[4] = { gp_Pnt (0., 0., 0.), gp_Pnt (1., 0., 0.), gp_Pnt (1., 1., 0.), gp_Pnt (0., 1., 0.) };
    TopoDS_Vertex aVertices[4];
    for (int i = 0; i < 4; ++i) {
        aBuilder.MakeVertex (aVertices[i], aCorners[i], i == 2 ? aTolerance : Precision::Confusion());
    }
    TopoDS_Wire aWire;
    aBuilder.MakeWire (aWire);
    for (int i = 0; i < 4; ++i) {
        const gp_Pnt& p = aCorners[i];
        const gp_Pnt& q = aCorners[(i + 1) % 4];
        TopoDS_Edge   anEdge;
        aBuilder.MakeEdge (anEdge, new Geom_Line (p, gp_Vec (p, q)), Precision::Confusion());
        aBuilder.Range (anEdge, 0., 1.);
        aBuilder.Add (anEdge, aVertices[i].Oriented (TopAbs_FORWARD));
        aBuilder.Add (anEdge, aVertices[(i + 1) % 4].Oriented (TopAbs_REVERSED));
        const gp_Pnt2d anEnd (q.X(), i == 1 ? q.Y() - aShort : q.Y());
        aBuilder.UpdateEdge (anEdge, RhinoBridge_Test_Segment2d (gp_Pnt2d (p.X(), p.Y()), anEnd, 0., 1.), aFace,
                             i == 1 ? 1.02 * aShort : Precision::Confusion());
        aBuilder.Range (anEdge, aFace, 0., 1.);
        aBuilder.Add (aWire, anEdge);
    }
    aBuilder.Add (aFace, aWire);
    return aFace;
}

//! A ball of radius 1 whose sphere ends 0.01 short of its north pole: the
//! ring there is a point edge at the pole vertex, of a tolerance that holds
//! the ring, and its curve on the face runs across the band's top down to
//! 0.005 below it, as the seam's curve on that side ends.
TopoDS_Shape RhinoBridge_Test_BallShortOfAPole()
{
    const double                        aShort = 0.01, aSlope = 0.005, aTop = 0.5 * M_PI - aShort;
    const Handle (Geom_SphericalSurface) aSphere = new Geom_SphericalSurface (gp_Ax3(), 1.);
    BRep_Builder                        aBuilder;
    TopoDS_Vertex                       aSouth, aNorth;
    aBuilder.MakeVertex (aSouth, gp_Pnt (0., 0., -1.), Precision::Confusion());
    aBuilder.MakeVertex (aNorth, gp_Pnt (0., 0., 1.), 1.2 * 2. * std::sin (0.5 * (aShort + aSlope)));
    TopoDS_Face aFace;
    aBuilder.MakeFace (aFace, aSphere, Precision::Confusion());
    TopoDS_Edge aSeam;
    aBuilder.MakeEdge (aSeam, aSphere->UIso (0.), Precision::Confusion());
    aBuilder.Range (aSeam, -0.5 * M_PI, aTop);
    aBuilder.Add (aSeam, aSouth.Oriented (TopAbs_FORWARD));
    aBuilder.Add (aSeam, aNorth.Oriented (TopAbs_REVERSED));
    aBuilder.UpdateEdge (aSeam, RhinoBridge_Test_Segment2d (gp_Pnt2d (2. * M_PI, -0.5 * M_PI), gp_Pnt2d (2. * M_PI, aTop), -0.5 * M_PI, aTop),
                         RhinoBridge_Test_Segment2d (gp_Pnt2d (0., -0.5 * M_PI), gp_Pnt2d (0., aTop - aSlope), -0.5 * M_PI, aTop), aFace,
                         1.01 * aSlope);
    aBuilder.Range (aSeam, aFace, -0.5 * M_PI, aTop);
    TopoDS_Edge aPoles[2];
    for (int k = 0; k < 2; ++k) {
        const TopoDS_Vertex& aVertex = k == 0 ? aSouth : aNorth;
        aBuilder.MakeEdge (aPoles[k]);
        aBuilder.UpdateEdge (aPoles[k],
                             k == 0 ? RhinoBridge_Test_Segment2d (gp_Pnt2d (0., -0.5 * M_PI), gp_Pnt2d (2. * M_PI, -0.5 * M_PI), 0., 2. * M_PI)
                                    : RhinoBridge_Test_Segment2d (gp_Pnt2d (2. * M_PI, aTop), gp_Pnt2d (0., aTop - aSlope), 0., 2. * M_PI),
                             aFace, Precision::Confusion());
        aBuilder.Range (aPoles[k], 0., 2. * M_PI);
        aBuilder.Degenerated (aPoles[k], true);
        aBuilder.Add (aPoles[k], aVertex.Oriented (TopAbs_FORWARD));
        aBuilder.Add (aPoles[k], aVertex.Oriented (TopAbs_REVERSED));
    }
    TopoDS_Wire aWire;
    aBuilder.MakeWire (aWire);
    aBuilder.Add (aWire, aPoles[0]);
    aBuilder.Add (aWire, aSeam);
    aBuilder.Add (aWire, aPoles[1]);
    aBuilder.Add (aWire, aSeam.Reversed());
    aBuilder.Add (aFace, aWire);
    TopoDS_Shell aShell;
    aBuilder.MakeShell (aShell);
    aBuilder.Add (aShell, aFace);
    aShell.Closed (true);
    TopoDS_Solid aSolid;
    aBuilder.MakeSolid (aSolid);
    aBuilder.Add (aSolid, aShell);
    return aSolid;
}

} // namespace

// The ATmega of 3dmodels/Board.3dshapes/SparkFun Arduino Pro Mini.step of
// github.com/sparkfun/SparkFun-KiCad-Libraries (CC-BY-4.0) rounds its pins
// with spheres that end 0.0024 short of their poles, each band's top ring
// a point edge at the pole vertex (tolerance 0.0027), the ring's curve on
// the face sloping across the band's top. The 3dm writer left 64 such faces
// out (their trims start 0.00274 off the vertex on the written surface,
// 1.01 times its tolerance, within their edges'), and wrote point trims
// that lie on no side of the domain, which rhino3dm finds invalid (here and
// in a capacitor of the file): 50 of its 51 solids came back. The trims'
// ends reach as far as their edges' tolerances take them now, and a point
// trim goes onto the side that lies within its vertex's tolerance of the
// vertex. The cases: a square whose side's curve stops 1.01 times the
// corner's tolerance short of it, and a ball ending so short of its pole;
// each is written, rhino3dm finds the B-rep valid (the ball a solid), and
// read back (to .brep, judged by the kernel) each keeps its faces, area
// and volume.
TEST (RhinoBridge_Test, TrimsAHairPastTheirVerticesToleranceAreWritten)
{
    struct Case
    {
        const char*  myName;
        TopoDS_Shape myShape;
        int          mySolids;
        double       myArea;   //!< 0: the source's as the kernel measures it
        double       myChange; //!< how far area and volume may move, told
    };
    // The square's edges bound a unit square; the kernel's integral of its
    // open loop of curves leaves out the strip along the gap (0.9899). The
    // ball's point trim, on the band's top, takes in the sliver it ran
    // across (1.4e-5 of the area), which the writer tells.
    const Case aCases[] = { { "square", RhinoBridge_Test_SquareShortOfACorner(), 0, 1., 0. },
                            { "ball", RhinoBridge_Test_BallShortOfAPole(), 1, 0., 1e-4 } };
    TornavellTest::User aUser;
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.myName);
        QTemporaryDir aDir;
        const QString aSource = aDir.path() + QStringLiteral ("/short.brep");
        ASSERT_TRUE (BRepTools::Write (aCase.myShape, aSource.toLocal8Bit().constData()));
        RhinoBridge_Test_Trip                   aTrip;
        const ::testing::AssertionResult isTrip = RhinoBridge_Test_TripThrough3dm (aSource, aDir.path(), aUser, aTrip);
        EXPECT_TRUE (isTrip);
        if (!isTrip) {
            continue;
        }
        EXPECT_EQ (aTrip.Write.myErr.indexOf (QStringLiteral ("ERROR")), -1) << aTrip.Write.myErr.toStdString();
        EXPECT_EQ (aTrip.Write.myErr.contains (QStringLiteral ("WARNING: 3dm writer: face 1 of body 1 of an unnamed part: its trims are moved up to")),
                   aCase.myChange > 0.)
            << aTrip.Write.myErr.toStdString();
        EXPECT_EQ (aTrip.Breps, 1);
        EXPECT_EQ (aTrip.Faces, 1);
        EXPECT_EQ (aTrip.Solids, aCase.mySolids);
        EXPECT_EQ (aTrip.Invalid, 0);
        EXPECT_EQ (aTrip.Back.Faces, 1);
        EXPECT_EQ (aTrip.Back.Solids, aCase.mySolids);
        const double anArea = aCase.myArea > 0. ? aCase.myArea : aTrip.Source.Area;
        EXPECT_NEAR (aTrip.Back.Area, anArea, std::max (1e-6, aCase.myChange) * anArea);
        EXPECT_NEAR (aTrip.Back.Volume, aTrip.Source.Volume, std::max (1e-6, aCase.myChange) * aTrip.Source.Volume);
    }
}

namespace {

//! A strip 1 long and 0.01 wide whose wire is its two long sides alone,
//! their ends joined at a vertex in the middle of each short side, of a
//! tolerance that reaches them.
TopoDS_Shape RhinoBridge_Test_StripOfTwoSides()
{
    const double  aWidth = 0.01;
    BRep_Builder  aBuilder;
    TopoDS_Face   aFace;
    aBuilder.MakeFace (aFace, new Geom_Plane (gp_Pln()), Precision::Confusion());
    TopoDS_Vertex aVertices[2];
    aBuilder.MakeVertex (aVertices[0], gp_Pnt (0., 0.5 * aWidth, 0.), 0.6 * aWidth);
    aBuilder.MakeVertex (aVertices[1], gp_Pnt (1., 0.5 * aWidth, 0.), 0.6 * aWidth);
    TopoDS_Wire aWire;
    aBuilder.MakeWire (aWire);
    for (int i = 0; i < 2; ++i) {
        const gp_Pnt p (i == 0 ? 0. : 1., i == 0 ? 0. : aWidth, 0.), q (i == 0 ? 1. : 0., p.Y(), 0.);
        TopoDS_Edge  anEdge;
        aBuilder.MakeEdge (anEdge, new Geom_Line (p, gp_Vec (p, q)), Precision::Confusion());
        aBuilder.Range (anEdge, 0., 1.);
        aBuilder.Add (anEdge, aVertices[i].Oriented (TopAbs_FORWARD));
        aBuilder.Add (anEdge, aVertices[1 - i].Oriented (TopAbs_REVERSED));
        aBuilder.UpdateEdge (anEdge, RhinoBridge_Test_Segment2d (gp_Pnt2d (p.X(), p.Y()), gp_Pnt2d (q.X(), q.Y()), 0., 1.), aFace,
                             Precision::Confusion());
        aBuilder.Range (anEdge, aFace, 0., 1.);
        aBuilder.Add (aWire, anEdge);
    }
    aBuilder.Add (aFace, aWire);
    return aFace;
}

} // namespace

// Strips of 3dmodels/GNSS.3dshapes/Quectel_LS550G.step of
// github.com/sparkfun/SparkFun-KiCad-Libraries (CC-BY-4.0), as the converter
// reads them, are faces whose wire is their two long sides 0.01 apart, the
// short sides missing: in the model they have no area. The 3dm writer
// closes such a loop, as readers do, by straight pieces across its gaps,
// and each strip came back a rectangle of 0.00035 mm2 (the file's area
// 121.768 -> 121.873), with nothing said. It is told now, with the gap and
// the areas before and after; rhino3dm finds the B-rep valid, and read back
// (to .brep, judged by the kernel) the face is the strip its sides bound.
TEST (RhinoBridge_Test, OpenLoopClosedByTheWriterIsTold)
{
    QTemporaryDir       aDir;
    TornavellTest::User aUser;
    const QString       aSource = aDir.path() + QStringLiteral ("/strip.brep");
    ASSERT_TRUE (BRepTools::Write (RhinoBridge_Test_StripOfTwoSides(), aSource.toLocal8Bit().constData()));
    RhinoBridge_Test_Trip aTrip;
    ASSERT_TRUE (RhinoBridge_Test_TripThrough3dm (aSource, aDir.path(), aUser, aTrip));
    EXPECT_NEAR (aTrip.Source.Area, 0., 1e-12);
    EXPECT_TRUE (aTrip.Write.myErr.contains (QStringLiteral (
        "WARNING: 3dm writer: face 1 of body 1 of an unnamed part: its loops are open, their curves ending up to 0.01 apart on its "
        "surface, and are closed by straight pieces across the gaps; its area changes from 0 to 0.01")))
        << aTrip.Write.myErr.toStdString();
    EXPECT_EQ (aTrip.Write.myErr.indexOf (QStringLiteral ("ERROR")), -1) << aTrip.Write.myErr.toStdString();
    EXPECT_EQ (aTrip.Breps, 1);
    EXPECT_EQ (aTrip.Invalid, 0);
    EXPECT_EQ (aTrip.Back.Faces, 1);
    EXPECT_NEAR (aTrip.Back.Area, 0.01, 1e-9);
}

namespace {

//! The side of a cone's frustum about z (radius theBottom at z = 0,
//! theTop at theHeight) as a face of revolution whose curves lie on two
//! turns of its surface: the bottom circle in two halves at u in
//! [2 pi, 4 pi], the top circle at u in [0, 2 pi], the seam used at
//! u = 4 pi going up and at u = 0 going down; the vertices on the seam of
//! theTolerance.
TopoDS_Face RhinoBridge_Test_FrustumOnTwoTurns (double theBottom, double theTop, double theHeight, double theTolerance)
{
    const gp_Pnt                aStart (theBottom, 0., 0.), anEnd (theTop, 0., theHeight);
    const double                aLength  = aStart.Distance (anEnd);
    const Handle (Geom_Line)    aProfile = new Geom_Line (aStart, gp_Vec (aStart, anEnd));
    const Handle (Geom_Surface) aSurface = new Geom_SurfaceOfRevolution (aProfile, gp_Ax1 (gp_Pnt (0., 0., 0.), gp_Dir (0., 0., 1.)));
    BRep_Builder                aBuilder;
    TopoDS_Face                 aFace;
    aBuilder.MakeFace (aFace, aSurface, Precision::Confusion());
    TopoDS_Vertex aSeamBottom, aMiddle, aSeamTop;
    aBuilder.MakeVertex (aSeamBottom, aStart, theTolerance);
    aBuilder.MakeVertex (aMiddle, gp_Pnt (-theBottom, 0., 0.), Precision::Confusion());
    aBuilder.MakeVertex (aSeamTop, anEnd, theTolerance);
    auto anEdge = [&] (const Handle (Geom_Curve)& theCurve, double t0, double t1, const TopoDS_Vertex& theFirst, const TopoDS_Vertex& theLast) {
        TopoDS_Edge aMade;
        aBuilder.MakeEdge (aMade, theCurve, Precision::Confusion());
        aBuilder.Add (aMade, theFirst.Oriented (TopAbs_FORWARD));
        aBuilder.Add (aMade, theLast.Oriented (TopAbs_REVERSED));
        aBuilder.Range (aMade, t0, t1);
        return aMade;
    };
    const gp_Dir              z (0., 0., 1.), x (1., 0., 0.);
    const Handle (Geom_Curve) aBottom = new Geom_Circle (gp_Ax2 (gp_Pnt (0., 0., 0.), z, x), theBottom);
    const Handle (Geom_Curve) aTop    = new Geom_Circle (gp_Ax2 (gp_Pnt (0., 0., theHeight), z, x), theTop);
    TopoDS_Edge aHalves[2] = { anEdge (aBottom, 0., M_PI, aSeamBottom, aMiddle), anEdge (aBottom, M_PI, 2. * M_PI, aMiddle, aSeamBottom) };
    for (TopoDS_Edge& aHalf : aHalves) {
        aBuilder.UpdateEdge (aHalf, new Geom2d_Line (gp_Pnt2d (2. * M_PI, 0.), gp_Dir2d (1., 0.)), aFace, Precision::Confusion());
    }
    TopoDS_Edge aSeam = anEdge (aProfile, 0., aLength, aSeamBottom, aSeamTop);
    aBuilder.UpdateEdge (aSeam, new Geom2d_Line (gp_Pnt2d (4. * M_PI, 0.), gp_Dir2d (0., 1.)),
                         new Geom2d_Line (gp_Pnt2d (0., 0.), gp_Dir2d (0., 1.)), aFace, Precision::Confusion());
    TopoDS_Edge aCircle = anEdge (aTop, 0., 2. * M_PI, aSeamTop, aSeamTop);
    aBuilder.UpdateEdge (aCircle, new Geom2d_Line (gp_Pnt2d (0., aLength), gp_Dir2d (1., 0.)), aFace, Precision::Confusion());
    TopoDS_Wire aWire;
    aBuilder.MakeWire (aWire);
    for (const TopoDS_Shape& aUse : { TopoDS_Shape (aHalves[0]), TopoDS_Shape (aHalves[1]), TopoDS_Shape (aSeam), aCircle.Reversed(), aSeam.Reversed() }) {
        aBuilder.Add (aWire, aUse);
    }
    aBuilder.Add (aFace, aWire);
    return aFace;
}

} // namespace

// The face of revolution of BMV080.step (below) that the 3dm writer left
// out, its curves on two turns of its surface, its seam at u = 0 and 4 pi,
// its vertices' tolerance wider than its top circle, made by code beside a
// plain square: the console counted "1 face(s) of body 1 ... could not be
// written" without saying which. Its curves are moved onto one turn and it
// is written, said to be; rhino3dm finds the B-rep valid, and read back (to
// .brep, judged by the kernel) the face has the frustum's area, once.
TEST (RhinoBridge_Test, FaceOnTwoTurnsOfItsSurfaceIsWrittenOnOne)
{
    const auto aPlugin    = TornavellTest::LoadPlugin ("libRhinoBridge.so");
    const auto anExporter = RhinoBridge_Test_Exporter (aPlugin);
    ASSERT_TRUE (anExporter);
    const double    r0 = 0.068, r1 = 0.098, h = 0.065;
    BRep_Builder    aBuilder;
    TopoDS_Compound aBody;
    aBuilder.MakeCompound (aBody);
    aBuilder.Add (aBody, RhinoBridge_Test_FrustumOnTwoTurns (r0, r1, h, 0.2546));
    aBuilder.Add (aBody, BRepBuilderAPI_MakeFace (gp_Pln (gp_Pnt (0., 0., 1.), gp_Dir (0., 0., 1.)), -1., 1., -1., 1.).Face());
    velto::ModelData_Model aModel;
    aModel.AddRoot (velto::ModelData_Part (velto::ModelData_BRepRepresentation (aBody), velto::Base_UTF16String ("frustum")));
    QTemporaryDir              aDir;
    const QString              aPath = aDir.path() + QStringLiteral ("/frustum.3dm");
    velto::Base_ProgressStatus aStatus;
    {
        VeltoTest::LogCapture aLog;
        ASSERT_TRUE (anExporter->Transfer (aPath, aModel, aStatus));
        std::string aText;
        for (const std::string& aLine : aLog.Lines()) {
            aText += aLine + "\n";
        }
        EXPECT_EQ (aLog.Count ("3dm writer: face 1 of body 1 of \"frustum\": its curves on its surface lie on more than one turn of it; "
                               "they are moved onto one, and the face is written with edges apart from its neighbours'"),
                   1u)
            << aText;
        EXPECT_EQ (aLog.Count ("ERROR"), 0u) << aText;
    }
    const std::vector<RhinoOracle::File> anOracle = RhinoBridge_Test_Oracle ({ aPath.toStdString() });
    ASSERT_EQ (anOracle.size(), 1u);
    ASSERT_EQ (anOracle[0].Objects.size(), 1u);
    EXPECT_EQ (anOracle[0].Objects[0].BrepFaces, 2);
    EXPECT_TRUE (anOracle[0].Objects[0].IsValid);
    TornavellTest::User aUser;
    const TornavellTest::Result aBack = TornavellTest::Convert (aUser.Environment(), aDir.path(), aPath, QStringLiteral ("back.brep"));
    ASSERT_EQ (aBack.myStatus, 0) << aBack.myErr.toStdString();
    const VeltoTest::ShapeMeasures aMeasures = VeltoTest::Measure (RhinoBridge_Test_Source (aDir.path() + QStringLiteral ("/back.brep")), 1e-9);
    EXPECT_EQ (aMeasures.Faces, 2);
    EXPECT_NEAR (aMeasures.Area, 4. + M_PI * (r0 + r1) * std::sqrt ((r1 - r0) * (r1 - r0) + h * h), 1e-6);
}

// 3dmodels/Sensor.3dshapes/BMV080.step of
// github.com/sparkfun/SparkFun-KiCad-Libraries (CC-BY-4.0; read in place
// from the checkout VELTO_SPARKFUN_DIR names, skipped without it): face
// 1013, of revolution with its curves on two turns of its surface, was left
// out, the console counting "1 face(s) of body 1 ... could not be written"
// without saying which. It is written now, said to be; face 618 (no area,
// bounded by two coincident edges) is still left out, and named. rhino3dm
// finds the B-rep valid, with every other face of the body.
TEST (RhinoBridge_Test, FacesOfBMV080OnTwoTurnsAreWritten)
{
    const char* aDirectory = std::getenv ("VELTO_SPARKFUN_DIR");
    const QString aSource = QString::fromLocal8Bit (aDirectory ? aDirectory : "") + QStringLiteral ("/3dmodels/Sensor.3dshapes/BMV080.step");
    if (!aDirectory || !QFileInfo::exists (aSource)) {
        GTEST_SKIP() << "VELTO_SPARKFUN_DIR names no checkout of sparkfun/SparkFun-KiCad-Libraries";
    }
    QTemporaryDir       aDir;
    TornavellTest::User aUser;
    RhinoBridge_Test_Trip aTrip;
    ASSERT_TRUE (RhinoBridge_Test_TripThrough3dm (aSource, aDir.path(), aUser, aTrip, 3));
    const QString aBody = QStringLiteral ("3dm writer: face %1 of body 1 of \"BMV080_simplified v2\" is left out: ");
    EXPECT_TRUE (aTrip.WriteLog.contains (aBody.arg (618) + QStringLiteral ("Geom_RectangularTrimmedSurface::U1==U2"))) << aTrip.WriteLog.toStdString();
    EXPECT_TRUE (aTrip.WriteLog.contains (QStringLiteral (
        "3dm writer: face 1013 of body 1 of \"BMV080_simplified v2\": its curves on its surface lie on more than one turn of it")))
        << aTrip.WriteLog.toStdString();
    EXPECT_FALSE (aTrip.WriteLog.contains (QStringLiteral ("could not be written as B-rep faces"))) << aTrip.WriteLog.toStdString();
    EXPECT_EQ (aTrip.WriteLog.count (QStringLiteral ("ERROR")), 1) << aTrip.WriteLog.toStdString();
    EXPECT_EQ (aTrip.Breps, 1);
    EXPECT_EQ (aTrip.Invalid, 0);
    EXPECT_EQ (aTrip.Faces, aTrip.Source.Faces - 1);
}

TEST (RhinoBridge_Test, TrimsKeepToTheirEdgesThrough3dm)
{
    struct Case
    {
        const char* myName;
        const char* myFixture;
        double      myAccuracy;
        const char* myTold; //!< what the writer says of the face, or nothing
    };
    const Case aCases[] = {
        { "plane with a gap at a corner", "minisb_gap_plane_face.brep", 1e-6, nullptr },
        { "cylinder between ellipses", "minisb_ellipse_cylinder_face.brep", 1e-5, nullptr },
        { "face starting before its surface", "11752_past_surface_face.brep", 1e-6, nullptr },
        { "face of a small sphere", "minisb_sphere_fillet_face.brep", 1e-6, nullptr },
        { "face of a surface closing to a point", "trj3_apex_bspline_face.brep", 1e-6, nullptr },
        { "cylinder face of one edge", "11752_one_edge_cylinder_face.brep", 1e-5,
          "  WARNING: 3dm writer: face 1 of body 1 of an unnamed part: its conversion to NURBS makes its curves on its surface anew, its "
          "edges lying up to 0.000687 off the curves it had; its area changes by 0.000147 %, within its edges' tolerance\n" },
    };
    TornavellTest::User aUser;
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.myName);
        QTemporaryDir         aDir;
        RhinoBridge_Test_Trip aTrip;
        ASSERT_TRUE (RhinoBridge_Test_TripThrough3dm (RhinoBridge_Test_Fixture (QString::fromLatin1 (aCase.myFixture)), aDir.path(), aUser, aTrip));
        EXPECT_EQ (aTrip.Breps, 1);
        EXPECT_EQ (aTrip.Invalid, 0);
        EXPECT_EQ (aTrip.Write.myErr.count (QStringLiteral ("3dm writer: face")), aCase.myTold ? 1 : 0) << aTrip.Write.myErr.toStdString();
        if (aCase.myTold) {
            EXPECT_TRUE (aTrip.Write.myErr.contains (QString::fromLatin1 (aCase.myTold))) << aTrip.Write.myErr.toStdString();
        }
        const TopoDS_Shape aSource = RhinoBridge_Test_Source (aDir.path() + QStringLiteral ("/source.brep"));
        ASSERT_FALSE (aSource.IsNull());
        const double anArea = RhinoBridge_Test_ClosedArea (TopoDS::Face (TopExp_Explorer (aSource, TopAbs_FACE).Current()));
        ASSERT_GT (anArea, 0.);
        EXPECT_TRUE (aTrip.Back.IsValid);
        EXPECT_EQ (aTrip.Back.Faces, 1);
        EXPECT_NEAR (aTrip.Back.Area, anArea, aCase.myAccuracy * anArea);
    }
}

// A sliver of a plane 100 long and 0.01 wide whose long edge rises 8e-7
// over its length: its trim lies within the tolerance the 3dm writer puts
// iso trims exactly on their line by (readers check iso trims exactly),
// which makes the face 4e-5 larger. The writer said nothing of it. It
// tells it now, in the other writers' words: an ERROR (status 3) where its
// edges' tolerance of 1e-7 cannot account for the change (2e-5 mm2 for the
// face's length), a WARNING where their tolerance of 1e-6 can. Read back
// (to .brep, judged by the kernel) the face changes as the message says,
// and rhino3dm finds the B-rep valid.
TEST (RhinoBridge_Test, MovedTrimsAreToldThrough3dm)
{
    struct Case
    {
        const char* myName;
        double      myTolerance;
        int         myStatus;
        const char* myMessage;
    };
    const Case aCases[] = {
        { "edges of 1e-7", 1e-7, 3,
          "  ERROR: 3dm writer: face 1 of body 1 of an unnamed part: its trims are moved up to 8e-07 off its edges' curves, to meet, to "
          "lie exactly on iso lines and to stay inside its surface; its area changes by 0.004 %\n" },
        { "edges of 1e-6", 1e-6, 0,
          "  WARNING: 3dm writer: face 1 of body 1 of an unnamed part: its trims are moved up to 8e-07 off its edges' curves, to meet, to "
          "lie exactly on iso lines and to stay inside its surface; its area changes by 0.004 %, within its edges' tolerance\n" },
    };
    TornavellTest::User aUser;
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.myName);
        QTemporaryDir                    aDir;
        BRepBuilderAPI_MakePolygon       aPolygon (gp_Pnt (0., 0., 0.), gp_Pnt (100., 8e-7, 0.), gp_Pnt (100., 0.01, 0.), gp_Pnt (0., 0.01, 0.), true);
        const TopoDS_Face                aSliver = BRepBuilderAPI_MakeFace (new Geom_Plane (gp::XOY()), aPolygon.Wire());
        ShapeFix_ShapeTolerance().SetTolerance (aSliver, aCase.myTolerance, TopAbs_EDGE);
        const QString aPath = aDir.path() + QStringLiteral ("/sliver.brep");
        ASSERT_TRUE (BRepTools::Write (aSliver, aPath.toLocal8Bit().constData()));
        RhinoBridge_Test_Trip aTrip;
        ASSERT_TRUE (RhinoBridge_Test_TripThrough3dm (aPath, aDir.path(), aUser, aTrip, aCase.myStatus));
        EXPECT_EQ (aTrip.Write.myErr.count (QStringLiteral ("3dm writer: face")), 1) << aTrip.Write.myErr.toStdString();
        EXPECT_TRUE (aTrip.Write.myErr.contains (QString::fromLatin1 (aCase.myMessage))) << aTrip.Write.myErr.toStdString();
        EXPECT_EQ (aTrip.Breps, 1);
        EXPECT_EQ (aTrip.Invalid, 0);
        EXPECT_EQ (aTrip.Back.Faces, 1);
        EXPECT_NEAR ((aTrip.Back.Area - aTrip.Source.Area) / aTrip.Source.Area, 4e-5, 1e-7);
    }
}

// A solid whose outer shell touches itself along an edge (four faces on it)
// and holds a void: the writers part a solid's closed shells from its
// sheets, and took the outer shell, not closed by two faces on each edge,
// for a sheet, so that the void alone was written as the solid. Read back
// from XT, JT, SAT and 3dm the solid had the void's volume (0.125 of 6.875
// in the fixture; 4,275,000 of 4,687,107,035 mm3 in the real file), with
// nothing said of it. An edge of four faces, two running it each way,
// closes a shell now: read back (to .brep, judged by the kernel) the solid
// keeps the source's volume. The real case: 557--wall--segfault.ifc of
// IfcOpenShell/files (public test files published for IfcOpenShell, with
// no licence of their own; read in place from the public corpora), whose wall keeps such a void where the reader's cut
// failed (which it tells); through 3dm it also keeps its volume and
// rhino3dm finds its B-rep valid (see SliverOfAFaceKeepsItsShapeIn3dm).
TEST (RhinoBridge_Test, VoidOfASolidTouchingItselfStaysAVoidThroughEachWriter)
{
    QTemporaryDir       aDir;
    TornavellTest::User aUser;
    const QString       aRing = aDir.path() + QStringLiteral ("/ring_with_void.brep");
    {
        const TopoDS_Shape aTouching = RhinoBridge_Test_RingTouchingItself();
        TopoDS_Shape       anOuter;
        for (TopExp_Explorer anExp (aTouching, TopAbs_SHELL); anExp.More() && anOuter.IsNull(); anExp.Next()) {
            anOuter = anExp.Current();
        }
        ASSERT_FALSE (anOuter.IsNull());
        const TopoDS_Shape aVoid = TopoDS_Iterator (BRepPrimAPI_MakeBox (gp_Pnt (0.25, 0.25, 0.25), gp_Pnt (0.75, 0.75, 0.75)).Solid()).Value();
        BRep_Builder       aBuilder;
        TopoDS_Solid       aSolid;
        aBuilder.MakeSolid (aSolid);
        aBuilder.Add (aSolid, anOuter);
        aBuilder.Add (aSolid, aVoid.Reversed());
        ASSERT_TRUE (BRepTools::Write (aSolid, aRing.toLocal8Bit().constData()));
    }
    struct Case
    {
        QString     mySource;
        const char* myWriters;
    };
    const Case aCases[] = {
        { aRing, "x_t x_b jt sat 3dm" },
        { TornavellTest::CorpusPath (QStringLiteral ("ifcos/557--wall--segfault.ifc")), "x_t jt sat 3dm" },
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.mySource.toStdString());
        if (!QFileInfo::exists (aCase.mySource)) {
            ADD_FAILURE() << "no " << aCase.mySource.toStdString();
            continue;
        }
        QStringList anArgs = { QStringLiteral ("-i"), aCase.mySource, QStringLiteral ("-e"), QStringLiteral ("source.brep") };
        const QStringList aWriters = QString::fromLatin1 (aCase.myWriters).split (QLatin1Char (' '));
        for (const QString& aWriter : aWriters) {
            anArgs << QStringLiteral ("out.") + aWriter;
        }
        const TornavellTest::Result aWrite = TornavellTest::RunConverter (anArgs, aUser.Environment(), aDir.path(), false);
        ASSERT_TRUE (QFileInfo::exists (aDir.path() + QStringLiteral ("/source.brep"))) << aWrite.myOut.toStdString() << aWrite.myErr.toStdString();
        const VeltoTest::ShapeMeasures aWhole = VeltoTest::Measure (RhinoBridge_Test_Source (aDir.path() + QStringLiteral ("/source.brep")), 1e-9);
        ASSERT_EQ (aWhole.Solids, 1);
        ASSERT_EQ (aWhole.Shells, 2);
        for (const QString& aWriter : aWriters) {
            SCOPED_TRACE (aWriter.toStdString());
            if (aWriter == QStringLiteral ("3dm")) {
                const std::vector<RhinoOracle::File> anOracle = RhinoBridge_Test_Oracle ({ (aDir.path() + QStringLiteral ("/out.3dm")).toStdString() });
                ASSERT_EQ (anOracle.size(), 1u);
                int anInvalid = 0;
                for (const RhinoOracle::Object& anObject : anOracle[0].Objects) {
                    anInvalid += anObject.Type == 16 && !anObject.IsValid ? 1 : 0;
                }
                EXPECT_EQ (anInvalid, 0);
            }
            const TornavellTest::Result aRead =
                TornavellTest::Convert (aUser.Environment(), aDir.path(), aDir.path() + QStringLiteral ("/out.") + aWriter, QStringLiteral ("back.brep"));
            ASSERT_EQ (aRead.myStatus, 0) << aRead.myOut.toStdString() << aRead.myErr.toStdString();
            const VeltoTest::ShapeMeasures aBack = VeltoTest::Measure (RhinoBridge_Test_Source (aDir.path() + QStringLiteral ("/back.brep")), 1e-9);
            EXPECT_EQ (aBack.Solids, 1);
            EXPECT_EQ (aBack.Faces, aWhole.Faces);
            EXPECT_NEAR (aBack.Volume, aWhole.Volume, 1e-6 * aWhole.Volume);
        }
    }
}

// A 1 x 2 x 3 box block placed once at the origin and once more by the
// transformation of each case. A mirror (of z, or through a point) is a
// rigid motion: the box is placed mirrored, and OCCT reads from the STEP
// file two solids of 6 mm^3 each, outward (the volume positive), the copy
// where the hand puts it. A block that holds itself, and a reference moved
// beyond 1e13 mm, are damage: an ERROR names them, status 3, and the box
// placed once remains; 9e12 mm is still a placement.
TEST (RhinoBridge_Test, ConverterPlacesMirroredReferencesAndRefusesDamagedOnes)
{
    namespace vi = velto::internal;
    struct Case
    {
        const char* Name;
        double      Matrix[3][4]; //!< rows; the translation in column 3
        bool        IsSelf;       //!< the block holds a reference to itself too
        int         Status;
        const char* Error; //!< in the ERROR line; nullptr: none
        double      Volume;
        double      Min[3]; //!< the lowest corner OCCT reads (only when Status is 0 and the box is near)
    };
    const Case aCases[] = {
        { "zmirror", { { 1., 0., 0., 0. }, { 0., 1., 0., 0. }, { 0., 0., -1., -10. } }, false, 0, nullptr, 12., { 0., 0., -13. } },
        { "pointmirror", { { -1., 0., 0., 0. }, { 0., -1., 0., 0. }, { 0., 0., -1., 0. } }, false, 0, nullptr, 12., { -1., -2., -3. } },
        { "xmirror_turned", { { 0., -1., 0., 5. }, { -1., 0., 0., 0. }, { 0., 0., 1., 0. } }, false, 0, nullptr, 12., { 0., -1., 0. } },
        { "self", { { 1., 0., 0., 10. }, { 0., 1., 0., 0. }, { 0., 0., 1., 0. } }, true, 3, "contains itself", 12., { 0., 0., 0. } },
        { "t1e300", { { 1., 0., 0., 1e300 }, { 0., 1., 0., 0. }, { 0., 0., 1., 0. } }, false, 3, "beyond 1e+13 mm", 6., { 0., 0., 0. } },
        { "t2e13", { { 1., 0., 0., 0. }, { 0., 1., 0., -2e13 }, { 0., 0., 1., 0. } }, false, 3, "beyond 1e+13 mm", 6., { 0., 0., 0. } },
        { "t9e12", { { 1., 0., 0., 9e12 }, { 0., 1., 0., 0. }, { 0., 0., 1., 0. } }, false, 0, nullptr, -1., { 0., 0., 0. } },
    };
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    for (const Case& c : aCases) {
        SCOPED_TRACE (c.Name);
        vi::RhinoBase_Model m = RhinoHostile::BoxModel();
        m.members.push_back (RhinoHostile::Changed (m.objects[0], [] (vi::RhinoBase_Object& o) { o.attributes.mode = 3; }));
        vi::RhinoBase_Definition d;
        d.id   = RhinoHostile::Id (8, 1);
        d.name = "Box block";
        d.members.push_back (m.members[0]->attributes.id);
        if (c.IsSelf) {
            vi::RhinoBase_Object r = RhinoHostile::Reference (d.id, 0.);
            r.attributes.mode      = 3;
            r.attributes.id        = RhinoHostile::Id (10, 1);
            m.members.push_back (std::make_shared<vi::RhinoBase_Object> (r));
            d.members.push_back (r.attributes.id);
        }
        m.definitions.push_back (d);
        vi::RhinoBase_Object aPlaced = RhinoHostile::Reference (d.id, 0.);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 4; ++j) {
                aPlaced.xform.M[i][j] = c.Matrix[i][j];
            }
        }
        aPlaced.attributes.id = RhinoHostile::Id (10, 2);
        vi::RhinoBase_Object aFirst = RhinoHostile::Reference (d.id, 0.);
        aFirst.attributes.id        = RhinoHostile::Id (10, 3);
        m.objects.assign (1, std::make_shared<vi::RhinoBase_Object> (aFirst));
        m.objects.push_back (std::make_shared<vi::RhinoBase_Object> (aPlaced));
        const std::vector<uint8_t> aBytes  = RhinoHostile::Write (m);
        const QString              aSource = aDir.path() + QStringLiteral ("/%1.3dm").arg (QString::fromLatin1 (c.Name));
        ASSERT_TRUE (TornavellTest::WriteBytes (aSource, QByteArray (reinterpret_cast<const char*> (aBytes.data()), static_cast<int> (aBytes.size()))));
        const QString               aStep   = aDir.path() + QStringLiteral ("/%1.stp").arg (QString::fromLatin1 (c.Name));
        const TornavellTest::Result aResult = TornavellTest::RunConverter (
            { QStringLiteral ("-i"), aSource, QStringLiteral ("-e"), aStep }, aUser.Environment(), aDir.path(), false);
        const std::string aConsole = aResult.myOut.toStdString() + aResult.myErr.toStdString();
        ASSERT_EQ (aResult.myStatus, c.Status) << aConsole;
        EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("WARNING"))) << aConsole;
        if (c.Error) {
            EXPECT_TRUE (aResult.myErr.contains (QRegularExpression (QStringLiteral ("  ERROR: 3dm file: [^\n]*")
                                                                     + QRegularExpression::escape (QString::fromLatin1 (c.Error)))))
                << aConsole;
            EXPECT_TRUE (aResult.myOut.contains (QStringLiteral ("Done, with losses"))) << aConsole;
        } else {
            EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("ERROR"))) << aConsole;
        }
        if (c.Volume < 0.) {
            continue;
        }
        STEPControl_Reader aReader;
        ASSERT_EQ (aReader.ReadFile (aStep.toLocal8Bit().constData()), IFSelect_RetDone);
        aReader.TransferRoots();
        int     aSolids = 0;
        double  aVolume = 0.;
        Bnd_Box aBox;
        for (int i = 1; i <= aReader.NbShapes(); ++i) {
            for (TopExp_Explorer anIt (aReader.Shape (i), TopAbs_SOLID); anIt.More(); anIt.Next()) {
                ++aSolids;
                GProp_GProps aProps;
                BRepGProp::VolumeProperties (anIt.Current(), aProps);
                EXPECT_NEAR (aProps.Mass(), 6., 1e-6) << "solid " << aSolids << " is outward and whole";
                aVolume += aProps.Mass();
                BRepBndLib::Add (anIt.Current(), aBox);
            }
        }
        EXPECT_EQ (aSolids, static_cast<int> (c.Volume / 6. + 0.5));
        EXPECT_NEAR (aVolume, c.Volume, 1e-6);
        ASSERT_FALSE (aBox.IsVoid());
        double x0, y0, z0, x1, y1, z1;
        aBox.Get (x0, y0, z0, x1, y1, z1);
        EXPECT_NEAR (x0, c.Min[0], 1e-3);
        EXPECT_NEAR (y0, c.Min[1], 1e-3);
        EXPECT_NEAR (z0, c.Min[2], 1e-3);
    }
}

namespace {

//! A bow tie in the plane z 0 as a B-spline surface of degree 1, whose
//! iso line v 0.5 closes to the knot (0.5, 1, 0): the triangle below it
//! and the left half of the one above. The face's wire runs along that
//! line, inside the surface's domain, as a point edge at the knot's
//! vertex from (1, 0.5) to (0.5, 0.5), and comes back to the vertex twice.
TopoDS_Shape RhinoBridge_Test_BowTieWithAPointEdgeInside()
{
    TColgp_Array2OfPnt aPoles (1, 2, 1, 3);
    aPoles (1, 1) = gp_Pnt (0., 0., 0.);
    aPoles (2, 1) = gp_Pnt (1., 0., 0.);
    aPoles (1, 2) = aPoles (2, 2) = gp_Pnt (0.5, 1., 0.);
    aPoles (1, 3) = gp_Pnt (0., 2., 0.);
    aPoles (2, 3) = gp_Pnt (1., 2., 0.);
    TColStd_Array1OfReal    aUKnots (1, 2), aVKnots (1, 3);
    TColStd_Array1OfInteger aUMults (1, 2), aVMults (1, 3);
    aUKnots (1) = aVKnots (1) = 0.;
    aUKnots (2) = aVKnots (3) = 1.;
    aVKnots (2) = 0.5;
    aUMults.Init (2);
    aVMults.Init (2);
    aVMults (2) = 1;
    const Handle (Geom_BSplineSurface) aSurface = new Geom_BSplineSurface (aPoles, aUKnots, aVKnots, aUMults, aVMults, 1, 1);
    // The wire's corners in the surface's parameters and the vertex of each.
    const gp_Pnt2d aCorners[7] = { gp_Pnt2d (0., 0.),    gp_Pnt2d (1., 0.), gp_Pnt2d (1., 0.5),  gp_Pnt2d (0.5, 0.5),
                                   gp_Pnt2d (0.5, 1.),   gp_Pnt2d (0., 1.), gp_Pnt2d (0., 0.5) };
    const int      aVertexOf[7] = { 0, 1, 2, 2, 3, 4, 2 };
    BRep_Builder   aBuilder;
    TopoDS_Face    aFace;
    aBuilder.MakeFace (aFace, aSurface, Precision::Confusion());
    TopoDS_Vertex aVertices[5];
    for (int i = 0; i < 7; ++i) {
        if (aVertices[aVertexOf[i]].IsNull()) {
            aBuilder.MakeVertex (aVertices[aVertexOf[i]], aSurface->Value (aCorners[i].X(), aCorners[i].Y()), Precision::Confusion());
        }
    }
    TopoDS_Wire aWire;
    aBuilder.MakeWire (aWire);
    for (int i = 0; i < 7; ++i) {
        const gp_Pnt2d& a = aCorners[i];
        const gp_Pnt2d& b = aCorners[(i + 1) % 7];
        const gp_Pnt    p = aSurface->Value (a.X(), a.Y()), q = aSurface->Value (b.X(), b.Y());
        const bool      isPoint = aVertexOf[i] == aVertexOf[(i + 1) % 7];
        const double    aLength = isPoint ? 1. : p.Distance (q);
        TopoDS_Edge     anEdge;
        if (isPoint) {
            aBuilder.MakeEdge (anEdge);
            aBuilder.Degenerated (anEdge, true);
        } else {
            // Along each side of the wire the surface is straight, its
            // parameter running evenly: the line follows the curve on the
            // face parameter for parameter.
            aBuilder.MakeEdge (anEdge, new Geom_Line (p, gp_Vec (p, q)), Precision::Confusion());
        }
        TColgp_Array1OfPnt2d    aPoles2d (1, 2);
        TColStd_Array1OfReal    aRange (1, 2);
        TColStd_Array1OfInteger aEnds (1, 2);
        aPoles2d (1) = a;
        aPoles2d (2) = b;
        aRange (1)   = 0.;
        aRange (2)   = aLength;
        aEnds.Init (2);
        aBuilder.UpdateEdge (anEdge, new Geom2d_BSplineCurve (aPoles2d, aRange, aEnds, 1), aFace, Precision::Confusion());
        aBuilder.Range (anEdge, 0., aLength);
        aBuilder.Add (anEdge, aVertices[aVertexOf[i]].Oriented (TopAbs_FORWARD));
        aBuilder.Add (anEdge, aVertices[aVertexOf[(i + 1) % 7]].Oriented (TopAbs_REVERSED));
        aBuilder.Add (aWire, anEdge);
    }
    aBuilder.Add (aFace, aWire);
    return aFace;
}

} // namespace

// The heads of Ender-3's pan head screws (M3X10 and eight more of
// `Ender-3 Mechanical/STP` of github.com/Creality3DPrinting/Ender-3) hold
// B-spline faces with point edges whose curves on the face run across the
// surface's inside, short of its side. The 3dm writer wrote them as
// singular trims, which rhino3dm finds invalid ("trim.m_type = singular but
// trim.m_iso != N/S/E/W_iso"), with status 0 and no word. A point trim on
// no side is written as the trim of an edge of no length now, and told:
// rhino3dm finds the B-rep valid, with every face, and read back (to
// .brep, judged by the kernel) the faces keep their area. The cases: a bow
// tie whose wire runs along the line where its surface closes to a point,
// inside the surface, and the M3X10 screw where VELTO_ENDER3_DIR names a
// checkout of that repository (the screw's point trims lie within its
// vertices' tolerance of the side, where they may go instead).
TEST (RhinoBridge_Test, PointTrimsAcrossTheSurfaceAreWrittenValid)
{
    QTemporaryDir       aDir;
    TornavellTest::User aUser;
    const QString       aBowTie = aDir.path() + QStringLiteral ("/bowtie.brep");
    ASSERT_TRUE (BRepTools::Write (RhinoBridge_Test_BowTieWithAPointEdgeInside(), aBowTie.toLocal8Bit().constData()));
    const QString anEnder = QString::fromLocal8Bit (qgetenv ("VELTO_ENDER3_DIR"));
    const QString aScrew  = anEnder.isEmpty() ? QString() : anEnder + QStringLiteral ("/Ender-3 Mechanical/STP/M3X10 Pan Head Screw.step");
    for (const QString& aSource : { aBowTie, aScrew }) {
        if (aSource.isEmpty() || !QFileInfo::exists (aSource)) {
            std::cout << "no M3X10 screw: VELTO_ENDER3_DIR names no Ender-3 checkout" << std::endl;
            continue;
        }
        SCOPED_TRACE (aSource.toStdString());
        const bool            isBowTie = aSource == aBowTie;
        QTemporaryDir         aTripDir;
        RhinoBridge_Test_Trip aTrip;
        const ::testing::AssertionResult isTrip = RhinoBridge_Test_TripThrough3dm (aSource, aTripDir.path(), aUser, aTrip);
        EXPECT_TRUE (isTrip);
        if (!isTrip) {
            continue;
        }
        EXPECT_EQ (aTrip.Write.myErr.indexOf (QStringLiteral ("ERROR")), -1) << aTrip.Write.myErr.toStdString();
        if (isBowTie) {
            EXPECT_TRUE (aTrip.Write.myErr.contains (
                QStringLiteral ("WARNING: 3dm writer: face 1 of body 1 of an unnamed part: 1 point edge(s) across its surface, off the sides "
                                "where it closes to a point, are written as edges of no length, which leave the B-rep open there")))
                << aTrip.Write.myErr.toStdString();
        }
        EXPECT_EQ (aTrip.Breps, 1);
        EXPECT_EQ (aTrip.Invalid, 0);
        EXPECT_EQ (aTrip.Faces, aTrip.Source.Faces);
        EXPECT_TRUE (aTrip.Back.IsValid);
        // The reader back splits the screw's faces at their C0 knots.
        EXPECT_GE (aTrip.Back.Faces, aTrip.Source.Faces);
        const double anArea = isBowTie ? 0.75 : aTrip.Source.Area;
        EXPECT_NEAR (aTrip.Back.Area, anArea, 1e-4 * anArea);
    }
}
