#include <RhinoOracle.hxx>
#include <RhinoTestSummary.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>
#include <Velto/tests/common/VeltoShapeMeasures.hxx>
#include <Velto/tests/common/VeltoTest.hxx>

#include <Base_DecompressionBudget.hxx>
#include <Base_Settings.hxx>
#include <RhinoBase_Archive.hxx>
#include <RhinoWM_Archive.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Material.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_ShapeConverter.hxx>
#include <RhinoModelG_MitredSweep.hxx>

#include <BRepBuilderAPI_MakePolygon.hxx>

#include <BRepBndLib.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <Geom_Curve.hxx>
#include <Bnd_Box.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pnt.hxx>

#include <cmath>
#include <functional>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <cstdlib>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace Rhino_ReaderTest {

using RhinoTest::PartSummary;
using RhinoTest::Summary;

std::string Path (const std::string& theFile)
{
    return VeltoTest::DataPath ("3dm/" + theFile);
}

std::string Bytes (const std::string& thePath)
{
    std::ifstream aStream (thePath, std::ios::binary);
    return std::string ((std::istreambuf_iterator<char> (aStream)), std::istreambuf_iterator<char>());
}

std::string Write (const std::string& theName, const std::string& theBytes)
{
    const std::string aPath = VeltoTest::TempDir() + "/" + theName;
    std::ofstream     aStream (aPath, std::ios::binary);
    aStream.write (theBytes.data(), static_cast<std::streamsize> (theBytes.size()));
    return aPath;
}

int Count (const TopoDS_Shape& theShape, TopAbs_ShapeEnum theType)
{
    TopTools_IndexedMapOfShape aMap;
    TopExp::MapShapes (theShape, theType, aMap);
    return aMap.Extent();
}

std::vector<double> SolidVolumes (const Summary& theSummary)
{
    std::vector<double> aVolumes;
    for (const PartSummary& aPart : theSummary.Parts) {
        const VeltoTest::ShapeMeasures m = VeltoTest::Measure (aPart.Shape, 1e-9);
        if (m.Solids > 0) {
            aVolumes.push_back (m.Volume);
        }
    }
    std::sort (aVolumes.begin(), aVolumes.end());
    return aVolumes;
}

// The shared files as rhino3dm reports them: objects by kind, volumes and
// areas of the bodies, every body valid.
struct FileCase
{
    const char*              File;
    size_t                   Parts;
    std::vector<std::string> Layers;
    std::vector<double>      Volumes; //!< of the solids, ascending
    std::vector<int>         Faces;   //!< of the parts with faces, in file order
};

class Rhino_ReaderFiles : public ::testing::TestWithParam<FileCase>
{};

TEST_P (Rhino_ReaderFiles, ReadsAsTheWriterReports)
{
    const FileCase& aCase = GetParam();
    const Summary   s     = RhinoTest::Read (Path (aCase.File));
    ASSERT_TRUE (s.IsRead);
    ASSERT_TRUE (s.IsTransferred);
    EXPECT_EQ (s.Parts.size(), aCase.Parts);
    EXPECT_EQ (s.Layers, aCase.Layers);
    const std::vector<double> aVolumes = SolidVolumes (s);
    ASSERT_EQ (aVolumes.size(), aCase.Volumes.size());
    for (size_t i = 0; i < aVolumes.size(); ++i) {
        EXPECT_NEAR (aVolumes[i], aCase.Volumes[i], 1e-6 * aCase.Volumes[i]) << i;
    }
    std::vector<int> aFaces;
    for (const PartSummary& aPart : s.Parts) {
        const int n = aPart.Shape.IsNull() ? 0 : Count (aPart.Shape, TopAbs_FACE);
        if (n > 0) {
            aFaces.push_back (n);
        }
        if (!aPart.Shape.IsNull()) {
            EXPECT_TRUE (VeltoTest::Measure (aPart.Shape).IsValid) << aPart.Name;
        }
    }
    EXPECT_EQ (aFaces, aCase.Faces);
}

INSTANTIATE_TEST_SUITE_P (
    Files, Rhino_ReaderFiles,
    ::testing::Values (
        FileCase {"v2_my_trimmed_surface.3dm", 1, {"Default"}, {}, {1}},
        FileCase {"v5_example_file.3dm", 27,
                  {"Default", "Points", "Curves", "Breps", "Solids", "Annotation", "PageSpace", "Meshes"},
                  {849.130, 1107.144, 5198.253, 7089.19, 12668.367}, {11, 3, 1, 6, 1, 1, 1}},
        FileCase {"v5_teacup.3dm", 6, {"Cup", "Saucer"}, {}, {77, 1, 24, 28, 1, 5}},
        FileCase {"v7_my_brep.3dm", 1, {"brep"}, {749.}, {6}},
        FileCase {"v7_my_mesh_with_material.3dm", 1, {"mesh"}, {}, {}},
        FileCase {"v8_section_hatch.3dm", 3, {"Default"}, {1342.189, 1342.189, 1342.189}, {3, 3, 3}}),
    [] (const ::testing::TestParamInfo<FileCase>& theInfo) {
        std::string aName = theInfo.param.File;
        aName             = aName.substr (0, aName.find ('.'));
        return aName;
    });

// Files rhino3dm writes in every version it can (2 to 8, and 7 in inches),
// with the points rhino3dm evaluates on their curves; with theSet
// "colours", the file of every colour source in versions 4 to 8.
struct Fixtures
{
    std::vector<std::string> Paths;
    //! Per curve name: parameter and point.
    std::map<std::string, std::vector<std::vector<double>>> Points;
};

Fixtures WriteFixtures (const std::string& theSet = std::string())
{
    Fixtures          aFixtures;
    const std::string aDir = VeltoTest::TempDir() + "/rhino3dm" + theSet;
    int               aStatus = 0;
    RhinoOracle::Run ("mkdir -p " + RhinoOracle::Quote (aDir), aStatus);
    const char*       aTests  = std::getenv ("VELTO_TESTS_DIR");
    const std::string aScript = (aTests && *aTests ? std::string (aTests) : std::string ("Rhino/tests")) + "/common/rhino_fixtures.js";
    const std::string anOutput = RhinoOracle::Run ("NODE_PATH=" + RhinoOracle::Quote (RhinoOracle::NodeModules()) + " node "
                                                       + RhinoOracle::Quote (aScript) + " " + RhinoOracle::Quote (aDir) + " "
                                                       + RhinoOracle::Quote (theSet) + " 2>&1",
                                                   aStatus);
    if (aStatus != 0) {
        ADD_FAILURE() << "rhino3dm could not write the files: "
                      << (aStatus == 2 ? VeltoNpmOracles::Missing ("Rhino", "rhino3dm") : "node failed (scripts/install-deps.sh installs it)")
                      << "\n" << anOutput.substr (0, 2000);
        return aFixtures;
    }
    std::istringstream aLines (anOutput);
    std::string        aLine;
    while (std::getline (aLines, aLine)) {
        const std::vector<std::string> w = RhinoOracle::Split (aLine);
        if (w.size() == 2 && w[0] == "file") {
            aFixtures.Paths.push_back (w[1]);
        } else if (w.size() == 6 && w[0] == "point") {
            std::vector<double> aValues;
            for (size_t k = 2; k < 6; ++k) {
                aValues.push_back (std::strtod (w[k].c_str(), nullptr));
            }
            aFixtures.Points[w[1]].push_back (aValues);
        }
    }
    return aFixtures;
}

TEST (Rhino_ReaderTest, FilesRhino3dmWritesInEveryVersion)
{
    const Fixtures f = WriteFixtures();
    ASSERT_EQ (f.Paths.size(), 8u);
    ASSERT_EQ (f.Points.size(), 3u);
    const std::vector<RhinoOracle::File> anOracle = RhinoOracle::Read (f.Paths);
    ASSERT_EQ (anOracle.size(), f.Paths.size());
    const double aPi = 3.14159265358979323846;
    // Closed-form volumes in the file's units.
    const std::map<std::string, double> aVolumes = {
        {"box", 6.}, {"sphere", 4. / 3. * aPi * 8.}, {"cylinder", aPi * 2.25 * 4.}, {"extrusion", aPi * 5.}, {"member", 1.},
        // The mitred plate: its area times its length at the centroid
        // (3 + 0.1 at the end plane, 0.3 before the start: 3.2).
        {"mitred", (8. - aPi / 4.) * 3.2}, {"mitred brep", (8. - aPi / 4.) * 3.2}};
    for (size_t i = 0; i < f.Paths.size(); ++i) {
        SCOPED_TRACE (f.Paths[i]);
        const RhinoOracle::File& o      = anOracle[i];
        const double             aScale = o.Unit == 8 ? 25.4 : 1.;
        ASSERT_TRUE (o.IsRead);
        VeltoTest::LogCapture aLog;
        const Summary         s = RhinoTest::Read (f.Paths[i]);
        ASSERT_TRUE (s.IsRead && s.IsTransferred) << aLog.All();
        EXPECT_EQ (s.Layers, o.LayerNames);

        std::map<std::string, int>     aNames;
        std::map<std::string, Bnd_Box> aBoxes;
        for (const PartSummary& aPart : s.Parts) {
            ++aNames[aPart.Name];
            BRepBndLib::AddOptimal (aPart.Shape, aBoxes[aPart.Name], false, false);
            SCOPED_TRACE (aPart.Name);
            const auto aVolume = aVolumes.find (aPart.Name);
            // The extrusion is an extrusion object from version 5, a B-rep
            // before.
            if (aVolume != aVolumes.end()) {
                const VeltoTest::ShapeMeasures m = VeltoTest::Measure (aPart.Shape, 1e-9);
                EXPECT_TRUE (m.IsValid);
                EXPECT_EQ (m.Solids, 1);
                const double anExpected = aVolume->second * aScale * aScale * aScale;
                EXPECT_NEAR (m.Volume, anExpected, 1e-6 * anExpected);
            }
            const auto aPoints = f.Points.find (aPart.Name);
            if (aPoints != f.Points.end()) {
                ASSERT_EQ (Count (aPart.Shape, TopAbs_EDGE), 1);
                TopExp_Explorer anEdges (aPart.Shape, TopAbs_EDGE);
                double           t0 = 0., t1 = 0.;
                const Handle (Geom_Curve) aCurve = BRep_Tool::Curve (TopoDS::Edge (anEdges.Current()), t0, t1);
                ASSERT_FALSE (aCurve.IsNull());
                for (const std::vector<double>& p : aPoints->second) {
                    // An arc becomes a rational curve of another
                    // parameter: its points need only lie on it.
                    const gp_Pnt anExpected (p[1] * aScale, p[2] * aScale, p[3] * aScale);
                    const double aTolerance = 1e-9 * std::max (1., anExpected.XYZ().Modulus());
                    if (aPart.Name == "arc") {
                        GeomAPI_ProjectPointOnCurve aProjection (anExpected, aCurve, t0, t1);
                        ASSERT_GT (aProjection.NbPoints(), 0) << p[0];
                        EXPECT_LT (aProjection.LowerDistance(), aTolerance) << p[0];
                    } else {
                        EXPECT_LT (aCurve->Value (p[0]).Distance (anExpected), aTolerance) << p[0];
                    }
                }
            }
            velto::ModelData_Color aColor;
            if (aPart.Name == "box" || aPart.Name == "sphere") {
                // The box takes its layer's red, the sphere its own green.
                ASSERT_TRUE (!aPart.Part.Appearance().IsNull() && aPart.Part.Appearance().ToColor (aColor));
                EXPECT_EQ (aColor.R(), aPart.Name == "box" ? 1.f : 0.f);
                EXPECT_EQ (aColor.G(), aPart.Name == "box" ? 0.f : 1.f);
            }
        }
        size_t aPointCount = 0;
        for (const PartSummary& aPart : s.Parts) {
            aPointCount += aPart.Name == "cloud" || aPart.Name == "point" ? static_cast<size_t> (aPart.Points) : 0u;
        }
        EXPECT_EQ (aPointCount, 4u);
        for (const char* aName : {"box", "sphere", "cylinder", "extrusion", "mitred", "mitred brep", "nurbs", "line", "arc", "point"}) {
            EXPECT_EQ (aNames[aName], 1) << aName;
        }
        // The mitred extrusion where rhino3dm's own B-rep of it is (its
        // extent along the path comes from both end planes).
        const Bnd_Box& aMitred = aBoxes["mitred"];
        const Bnd_Box& aBRep   = aBoxes["mitred brep"];
        ASSERT_FALSE (aMitred.IsVoid() || aBRep.IsVoid());
        for (int k = 0; k < 2; ++k) {
            const gp_Pnt a = k == 0 ? aMitred.CornerMin() : aMitred.CornerMax();
            const gp_Pnt b = k == 0 ? aBRep.CornerMin() : aBRep.CornerMax();
            EXPECT_LT (a.Distance (b), 1e-6 * aScale) << k;
        }
        EXPECT_NEAR (aBRep.CornerMin().Z(), -0.8 * aScale, 1e-6 * aScale);
        EXPECT_EQ (aNames["hidden"], 0);
        // The mesh of the switched-off layer is read, onto that layer,
        // which the model marks invisible as rhino3dm does.
        EXPECT_EQ (aNames["on hidden layer"], 1);
        const auto anOff = std::find (o.LayerNames.begin(), o.LayerNames.end(), std::string ("Off"));
        ASSERT_NE (anOff, o.LayerNames.end());
        EXPECT_FALSE (o.LayerVisible[static_cast<size_t> (anOff - o.LayerNames.begin())]);
        bool isOffFound = false;
        for (velto::ModelData_Model::LayerIterator aLayers (s.Model); aLayers.HasNext();) {
            const velto::ModelData_Layer& aLayer = aLayers.Next();
            if (aLayer.Name() == velto::Base_UTF16String ("Off")) {
                isOffFound = true;
                EXPECT_FALSE (aLayer.IsVisible());
                for (const PartSummary& aPart : s.Parts) {
                    EXPECT_EQ (aLayer.Find (aPart.Part), aPart.Name == "on hidden layer") << aPart.Name;
                }
            }
        }
        EXPECT_TRUE (isOffFound);
        // Blocks from version 3: both references of the one definition.
        // Version 2 has no definitions: its references are told and skipped.
        EXPECT_EQ (aNames["member"], o.Definitions == 1 ? 2 : 0);
        if (o.Definitions == 1) {
            ASSERT_EQ (o.References.size(), 2u);
            Bnd_Box aBox;
            BRepBndLib::Add (velto::ModelData_ShapeConverter::Convert (s.Model), aBox);
            double x0, y0, z0, x1, y1, z1;
            aBox.Get (x0, y0, z0, x1, y1, z1);
            EXPECT_NEAR (x1, o.References[0][0] * aScale + aScale, 1e-6 * aScale);
            EXPECT_NEAR (y1, o.References[1][1] * aScale + aScale, 1e-6 * aScale);
        }
    }

    // Hidden objects only on request; the pcurves of the file or computed
    // ones give the same bodies.
    velto::Rhino_ReaderParameters aHidden;
    aHidden.ImportHiddenObjects() = true;
    velto::Rhino_ReaderParameters aNoPCurves;
    aNoPCurves.ReadPCurves() = false;
    for (const std::string& aPath : {f.Paths.front(), f.Paths[6]}) {
        SCOPED_TRACE (aPath);
        const Summary a = RhinoTest::Read (aPath, &aHidden);
        EXPECT_EQ (std::count_if (a.Parts.begin(), a.Parts.end(), [] (const PartSummary& p) { return p.Name == "hidden"; }), 1);
        const std::vector<double> b = SolidVolumes (RhinoTest::Read (aPath, &aNoPCurves));
        const std::vector<double> c = SolidVolumes (RhinoTest::Read (aPath));
        ASSERT_EQ (b.size(), c.size());
        for (size_t k = 0; k < b.size(); ++k) {
            // Computed pcurves approximate the file's.
            EXPECT_NEAR (b[k], c[k], 1e-4 * c[k]) << k;
        }
    }
}

// The display colour of each object, as a placed part shows it: the object
// (a top-level part) or the block reference placing it (a member), and the
// part's colour ("-" without one).
struct PlacedColor
{
    std::string Reference, Name, Color;
};

class PlacedColorCollector : public velto::ModelData_Model::VoidElementVisitor
{
public:
    explicit PlacedColorCollector (std::vector<PlacedColor>& theColors) : myColors (theColors) {}

    void operator() (const velto::ModelData_Part& thePart) override
    {
        PlacedColor aPlaced;
        aPlaced.Reference = myInstances.size() > 1 ? myInstances.front() : std::string();
        aPlaced.Name      = thePart.Name().ToUTF8().Data();
        velto::ModelData_Color c;
        const velto::ModelData_Appearance anAppearance = thePart.Appearance();
        aPlaced.Color = !anAppearance.IsNull() && anAppearance.ToColor (c)
                          ? std::to_string (std::lround (c.R() * 255.f)) + "," + std::to_string (std::lround (c.G() * 255.f)) + ","
                                + std::to_string (std::lround (c.B() * 255.f))
                          : std::string ("-");
        myColors.push_back (aPlaced);
    }
    bool VisitEnter (const velto::ModelData_Instance& theInstance) override
    {
        myInstances.push_back (theInstance.Name().ToUTF8().Data());
        return true;
    }
    void VisitLeave (const velto::ModelData_Instance&) override { myInstances.pop_back(); }

private:
    std::vector<PlacedColor>& myColors;
    std::vector<std::string>  myInstances;
};

//! r,g,b of an r,g,b,a colour of the oracle.
std::string RGB (const std::string& theColor)
{
    return theColor.substr (0, theColor.rfind (','));
}

// Every object of the shared files and of a file rhino3dm writes with each
// colour source takes the colour rhino3dm resolves for it: rhino3dm's own
// draw colour, the material's diffuse colour (from the object's, the
// layer's or the parent's material) when the colour comes from the
// material, and a block member's "by parent" colour from its reference. An
// object with a material of its own (or its reference's) is rendered in
// that material's diffuse colour, whatever its draw colour: the mesh of
// v7_my_mesh_with_material.3dm, on a black layer, is light grey.
TEST (Rhino_ReaderTest, ColoursFollowTheirSources)
{
    std::vector<std::string> aPaths;
    for (const char* aFile : {"v2_my_trimmed_surface.3dm", "v5_example_file.3dm", "v5_teacup.3dm", "v7_my_brep.3dm",
                              "v7_my_mesh_with_material.3dm", "v8_section_hatch.3dm"}) {
        aPaths.push_back (Path (aFile));
    }
    const std::vector<std::string> aWritten = WriteFixtures ("colours").Paths;
    ASSERT_EQ (aWritten.size(), 5u);
    aPaths.insert (aPaths.end(), aWritten.begin(), aWritten.end());
    const std::vector<RhinoOracle::File> anOracle = RhinoOracle::Read (aPaths);
    ASSERT_EQ (anOracle.size(), aPaths.size());
    // The kinds the reader reads: points, clouds, curves, surfaces, B-reps,
    // meshes and extrusions.
    const std::set<int> aRead = {1, 2, 4, 8, 16, 32, 1073741824};
    const int           aReference = 4096;
    size_t              aMembers = 0;
    for (size_t i = 0; i < aPaths.size(); ++i) {
        SCOPED_TRACE (aPaths[i]);
        const RhinoOracle::File& o = anOracle[i];
        ASSERT_TRUE (o.IsRead);
        // The colour of an object from its sources; theParent is the block
        // reference placing a member.
        // The parent's material is the one its own source gives it.
        std::function<int (const RhinoOracle::Object&, const RhinoOracle::Object*)> aMaterial;
        aMaterial = [&] (const RhinoOracle::Object& theObject, const RhinoOracle::Object* theParent) {
            const bool hasLayer = theObject.Layer >= 0 && static_cast<size_t> (theObject.Layer) < o.LayerMaterials.size();
            const int  m        = theObject.MaterialSource == 1 ? theObject.Material
                                  : theObject.MaterialSource == 3 && theParent ? aMaterial (*theParent, nullptr)
                                  : hasLayer ? o.LayerMaterials[theObject.Layer] : -1;
            return m;
        };
        std::function<std::string (const RhinoOracle::Object&, const RhinoOracle::Object*)> aColor;
        aColor = [&] (const RhinoOracle::Object& theObject, const RhinoOracle::Object* theParent) -> std::string {
            const int  m       = aMaterial (theObject, theParent);
            const bool isKnown = m >= 0 && static_cast<size_t> (m) < o.Diffuses.size();
            if (theObject.ColorSource == 2) {
                return isKnown ? RGB (o.Diffuses[m]) : std::string ("-");
            }
            if (isKnown && (theObject.MaterialSource == 1 || (theObject.MaterialSource == 3 && theParent))) {
                return RGB (o.Diffuses[m]);
            }
            if (theObject.ColorSource == 3 && theParent) {
                return aColor (*theParent, nullptr);
            }
            return RGB (theObject.DrawColor);
        };
        const Summary s = RhinoTest::Read (aPaths[i]);
        ASSERT_TRUE (s.IsTransferred);
        std::vector<PlacedColor> aPlaced;
        PlacedColorCollector     aCollector (aPlaced);
        s.Model.Accept (aCollector);

        std::vector<const RhinoOracle::Object*> aTop;
        std::map<std::string, const RhinoOracle::Object*> aReferences, aMembersByName;
        for (const RhinoOracle::Object& anObject : o.Objects) {
            if (anObject.Type == aReference) {
                aReferences[anObject.Name] = &anObject;
            } else if (anObject.IsMember) {
                aMembersByName[anObject.Name] = &anObject;
            } else if (aRead.count (anObject.Type)) {
                aTop.push_back (&anObject);
            }
        }
        size_t aNext = 0;
        for (const PlacedColor& aPart : aPlaced) {
            SCOPED_TRACE (aPart.Reference + " / " + aPart.Name);
            if (aPart.Reference.empty()) {
                ASSERT_LT (aNext, aTop.size());
                EXPECT_EQ (aPart.Color, aColor (*aTop[aNext++], nullptr));
                continue;
            }
            const auto aParent = aReferences.find (aPart.Reference);
            const auto aMember = aMembersByName.find (aPart.Name);
            ASSERT_TRUE (aParent != aReferences.end() && aMember != aMembersByName.end());
            EXPECT_EQ (aPart.Color, aColor (*aMember->second, aParent->second));
            ++aMembers;
        }
        EXPECT_EQ (aNext, aTop.size());
    }
    // The five versions of the written file place each member by each of
    // its three references.
    EXPECT_EQ (aMembers, 5u * 3u * 3u);
}

// A block whose two members take their colour from the reference, placed in
// 100 colours: each member's shape is converted once and shared by every look,
// and past 64 looks the references share one copy in the member's layer
// colour, so coloured references cannot multiply the model.
TEST (Rhino_ReaderTest, ManyColouredReferencesShareTheBlock)
{
    const std::vector<std::string> aWritten = WriteFixtures ("looks").Paths;
    ASSERT_EQ (aWritten.size(), 1u);
    const Summary s = RhinoTest::Read (aWritten[0]);
    ASSERT_TRUE (s.IsTransferred);
    std::vector<PlacedColor> aPlaced;
    PlacedColorCollector     aCollector (aPlaced);
    s.Model.Accept (aCollector);
    ASSERT_EQ (aPlaced.size(), 200u);
    for (size_t k = 0; k < aPlaced.size(); ++k) {
        SCOPED_TRACE (aPlaced[k].Reference);
        const size_t      i     = k / 2;
        const std::string anOwn = std::to_string (i) + ",200,50";
        EXPECT_EQ (aPlaced[k].Reference, "reference " + std::to_string (i));
        EXPECT_EQ (aPlaced[k].Color, i < 64 ? anOwn : std::string ("0,128,128"));
    }
    // One B-rep per member for all of them.
    struct Parts : velto::ModelData_Model::VoidElementVisitor
    {
        std::set<const void*> Parts, Shapes;
        void operator() (const velto::ModelData_Part& thePart) override
        {
            Parts.insert (thePart.Impl());
            Shapes.insert (thePart.BRepRepresentation().Impl());
        }
    } aParts;
    s.Model.Accept (aParts);
    EXPECT_EQ (aParts.Parts.size(), 2u * 65u);
    EXPECT_EQ (aParts.Shapes.size(), 2u);
}

TEST (Rhino_ReaderTest, TrimmedSurfaceOfVersion2)
{
    const Summary s = RhinoTest::Read (Path ("v2_my_trimmed_surface.3dm"));
    ASSERT_EQ (s.Parts.size(), 1u);
    const TopoDS_Shape& aShape = s.Parts[0].Shape;
    EXPECT_EQ (Count (aShape, TopAbs_EDGE), 3);
    EXPECT_NEAR (VeltoTest::Measure (aShape, 1e-9).Area, 0.255, 1e-6 * 0.255);
    Bnd_Box aBox;
    BRepBndLib::AddOptimal (aShape, aBox, false, false);
    double x0, y0, z0, x1, y1, z1;
    aBox.Get (x0, y0, z0, x1, y1, z1);
    EXPECT_NEAR (z0, 3., 1e-6);
    EXPECT_NEAR (z1, 3., 1e-6);
}

TEST (Rhino_ReaderTest, ObjectsOfTheExampleFile)
{
    VeltoTest::LogCapture aLog;
    const Summary         s = RhinoTest::Read (Path ("v5_example_file.3dm"));
    ASSERT_TRUE (s.IsTransferred);
    size_t aMeshes = 0, aWires = 0, aPoints = 0;
    for (const PartSummary& aPart : s.Parts) {
        aMeshes += aPart.Triangles > 0 ? 1 : 0;
        aWires += !aPart.Shape.IsNull() && Count (aPart.Shape, TopAbs_FACE) == 0 && Count (aPart.Shape, TopAbs_EDGE) > 0 ? 1 : 0;
        aPoints += aPart.Points > 0 ? 1 : 0;
    }
    EXPECT_EQ (aMeshes, 7u);
    EXPECT_EQ (aWires, 11u); // 5 NURBS curves, 3 arcs, 3 lines
    EXPECT_EQ (aPoints, 2u); // a cloud and a point
    const auto aFirstMesh = std::find_if (s.Parts.begin(), s.Parts.end(), [] (const PartSummary& p) { return p.Triangles > 0; });
    ASSERT_NE (aFirstMesh, s.Parts.end());
    EXPECT_EQ (aFirstMesh->Vertices, 370);
    // Skipped kinds are told once each, with their count.
    EXPECT_EQ (aLog.Count ("7 annotation"), 1u) << aLog.All();
    EXPECT_EQ (aLog.Count ("1 detail view"), 1u) << aLog.All();
    // Objects take their layer's colour: the nine curves of the red layer
    // "Curves" (the other two lie on "Annotation").
    size_t aRed = 0;
    for (const PartSummary& aPart : s.Parts) {
        velto::ModelData_Color aColor;
        if (!aPart.Part.Appearance().IsNull() && aPart.Part.Appearance().ToColor (aColor) && aColor.R() == 1.f && aColor.G() == 0.f
            && aColor.B() == 0.f) {
            ++aRed;
            EXPECT_EQ (Count (aPart.Shape, TopAbs_FACE), 0);
        }
    }
    EXPECT_EQ (aRed, 9u);
}

TEST (Rhino_ReaderTest, ClippingPlaneIsSkipped)
{
    VeltoTest::LogCapture aLog;
    EXPECT_EQ (RhinoTest::Read (Path ("v8_section_hatch.3dm")).Parts.size(), 3u);
    EXPECT_EQ (aLog.Count ("1 clipping plane"), 1u) << aLog.All();
}

TEST (Rhino_ReaderTest, BRepOfVersion7)
{
    const Summary s = RhinoTest::Read (Path ("v7_my_brep.3dm"));
    ASSERT_EQ (s.Parts.size(), 1u);
    EXPECT_EQ (s.Parts[0].Name, "Twisted b-rep");
    const VeltoTest::ShapeMeasures m = VeltoTest::Measure (s.Parts[0].Shape, 1e-9);
    EXPECT_EQ (m.Solids, 1);
    EXPECT_EQ (Count (s.Parts[0].Shape, TopAbs_EDGE), 12);
    EXPECT_NEAR (m.Volume, 749., 1e-6 * 749.);
    EXPECT_NEAR (m.Area, 520.863, 1e-6 * 520.863);
    EXPECT_TRUE (m.IsValid);
}

TEST (Rhino_ReaderTest, MeshWithMaterial)
{
    const Summary s = RhinoTest::Read (Path ("v7_my_mesh_with_material.3dm"));
    ASSERT_EQ (s.Parts.size(), 1u);
    EXPECT_EQ (s.Parts[0].Vertices, 40);
    EXPECT_EQ (s.Parts[0].Triangles, 56); // 28 quads
    const velto::ModelData_Appearance anAppearance = s.Parts[0].Part.Appearance();
    velto::ModelData_Material         aMaterial;
    ASSERT_TRUE (!anAppearance.IsNull() && anAppearance.ToMaterial (aMaterial));
    // The mesh is rendered in its own material's diffuse 220 grey, not in
    // its black layer's display colour (it was drawn black); the material
    // gives its transparency and shine too.
    EXPECT_NEAR (aMaterial.DiffuseColor().R(), 220.f / 255.f, 1e-6);
    EXPECT_NEAR (aMaterial.DiffuseColor().G(), 220.f / 255.f, 1e-6);
    EXPECT_NEAR (aMaterial.DiffuseColor().A(), 0.8, 1e-6);
    // The file's shine 89.25 of 255, in the model's range of 0 to 128.
    EXPECT_NEAR (aMaterial.Shininess(), 89.25 / 255. * 128., 1e-4);
}

TEST (Rhino_ReaderTest, ShineInTheModelsRange)
{
    // The teacup's two materials shine 255 and 51 of 255.
    const Summary    s = RhinoTest::Read (Path ("v5_teacup.3dm"));
    std::set<double> aShininess;
    for (const PartSummary& aPart : s.Parts) {
        velto::ModelData_Material aMaterial;
        if (!aPart.Part.Appearance().IsNull() && aPart.Part.Appearance().ToMaterial (aMaterial)) {
            aShininess.insert (std::round (aMaterial.Shininess() * 100.) / 100.);
        }
    }
    EXPECT_EQ (aShininess.count (25.6), 1u);
    EXPECT_EQ (aShininess.count (128.), 1u);
    EXPECT_LE (*aShininess.rbegin(), 128.);
}

TEST (Rhino_ReaderTest, RenderMeshAreasOfTheTeacup)
{
    // The exact areas agree with the render meshes the file stores within
    // the meshes' own error.
    const Summary s = RhinoTest::Read (Path ("v5_teacup.3dm"));
    const double  anAreas[] = {6705.91, 5108.54, 357.49, 4682.11, 226.64, 4878.58};
    ASSERT_EQ (s.Parts.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR (VeltoTest::Measure (s.Parts[i].Shape, 1e-6).Area, anAreas[i], 0.01 * anAreas[i]) << i;
    }
}

TEST (Rhino_ReaderTest, Options)
{
    // Without the file's pcurves the bodies come out the same.
    velto::Rhino_ReaderParameters aNoPCurves;
    aNoPCurves.ReadPCurves() = false;
    for (const char* aFile : {"v7_my_brep.3dm", "v8_section_hatch.3dm"}) {
        EXPECT_EQ (SolidVolumes (RhinoTest::Read (Path (aFile), &aNoPCurves)).size(), SolidVolumes (RhinoTest::Read (Path (aFile))).size());
        const std::vector<double> a = SolidVolumes (RhinoTest::Read (Path (aFile), &aNoPCurves));
        const std::vector<double> b = SolidVolumes (RhinoTest::Read (Path (aFile)));
        for (size_t i = 0; i < std::min (a.size(), b.size()); ++i) {
            EXPECT_NEAR (a[i], b[i], 1e-6 * b[i]) << aFile;
        }
    }
    // Stored render meshes as polygons with mesh type 1 (and 3), none by
    // default; a type out of range reads as the default.
    struct MeshCase
    {
        int  Type;
        bool HasPolygons;
    };
    for (const MeshCase aCase : {MeshCase {0, false}, MeshCase {1, true}, MeshCase {3, true}, MeshCase {9, false}}) {
        VeltoTest::LogCapture         aLog;
        velto::Rhino_ReaderParameters aParameters;
        aParameters.ImportMeshType() = aCase.Type;
        const Summary s              = RhinoTest::Read (Path ("v5_teacup.3dm"), &aParameters);
        int           aTriangles     = 0;
        for (const PartSummary& aPart : s.Parts) {
            aTriangles += aPart.Triangles;
        }
        EXPECT_EQ (aTriangles > 0, aCase.HasPolygons) << aCase.Type;
        EXPECT_EQ (aLog.Count ("mesh type 9"), aCase.Type == 9 ? 1u : 0u);
    }
}

TEST (Rhino_ReaderTest, FileUnitsBecomeMillimetres)
{
    // The units record of v7_my_brep.3dm says millimetres (2); as inches
    // (8) the body grows by 25.4 in each direction.
    std::string aBytes = Bytes (Path ("v7_my_brep.3dm"));
    ASSERT_EQ (static_cast<uint8_t> (aBytes[1001 + 12 + 4]), 2);
    aBytes[1001 + 12 + 4] = 8;
    VeltoTest::LogCapture     aLog;
    const std::vector<double> aVolumes = SolidVolumes (RhinoTest::Read (Write ("inch.3dm", aBytes)));
    ASSERT_EQ (aVolumes.size(), 1u);
    EXPECT_NEAR (aVolumes[0], 749. * 25.4 * 25.4 * 25.4, 1e-6 * aVolumes[0]);
}

TEST (Rhino_ReaderTest, CrcMismatchIsWarnedAndReadOn)
{
    // The object's name lies in its attributes chunk, whose CRC then fails.
    std::string aBytes = Bytes (Path ("v7_my_brep.3dm"));
    ASSERT_EQ (aBytes[15215], 'T');
    aBytes[15215] = 'Q';
    VeltoTest::LogCapture aLog;
    const Summary         s = RhinoTest::Read (Write ("crc.3dm", aBytes));
    ASSERT_EQ (s.Parts.size(), 1u);
    EXPECT_EQ (s.Parts[0].Name, "Qwisted b-rep");
    EXPECT_EQ (aLog.Count ("CRC of chunk 02008072"), 1u) << aLog.All();
}

// Objects hidden by themselves (at the top, and a block member placed
// twice) are left out unless asked for: told once with their number, which
// rhino3dm reads from the file, and the first one's name. An object on a
// switched-off layer is read, so not told.
TEST (Rhino_ReaderTest, HiddenObjectsAreToldAsNotRead)
{
    const std::vector<std::string> aWritten = WriteFixtures ("hidden").Paths;
    ASSERT_EQ (aWritten.size(), 1u);
    const std::vector<RhinoOracle::File> anOracle = RhinoOracle::Read (aWritten);
    ASSERT_EQ (anOracle.size(), 1u);
    ASSERT_TRUE (anOracle[0].IsRead);
    std::set<std::string> aHidden;
    for (const RhinoOracle::Object& anObject : anOracle[0].Objects) {
        if (anObject.IsHidden) {
            aHidden.insert (anObject.Name);
        }
    }
    ASSERT_EQ (aHidden, (std::set<std::string> { "hidden box", "hidden too", "hidden member" }));

    velto::Rhino_ReaderParameters anAll;
    anAll.ImportHiddenObjects() = true;
    const velto::Rhino_ReaderParameters* const THE_PARAMETERS[] = { nullptr, &anAll };
    for (const velto::Rhino_ReaderParameters* aParameters : THE_PARAMETERS) {
        SCOPED_TRACE (aParameters ? "hidden objects asked for" : "by default");
        VeltoTest::LogCapture aLog;
        const Summary         s = RhinoTest::Read (aWritten[0], aParameters);
        std::set<std::string> aNames;
        for (const PartSummary& aPart : s.Parts) {
            aNames.insert (aPart.Name);
        }
        EXPECT_TRUE (aNames.count ("shown") && aNames.count ("shown member") && aNames.count ("on off layer"))
            << ::testing::PrintToString (aNames);
        for (const std::string& aName : aHidden) {
            EXPECT_EQ (aNames.count (aName), aParameters ? 1u : 0u) << aName;
        }
        const std::string aWarning = "3dm reader: " + std::to_string (aHidden.size()) + " hidden object(s) are not read, the first \"hidden box\"";
        EXPECT_EQ (aLog.Count (aWarning), aParameters ? 0u : 1u) << aLog.All();
        EXPECT_EQ (aLog.Count ("hidden object"), aParameters ? 0u : 1u) << aLog.All();
    }
}

TEST (Rhino_ReaderTest, HiddenLayerKeepsItsObject)
{
    // The layer "brep" of v7_my_brep.3dm made hidden (its mode 1): its one
    // object is read onto it, and the model's layer is invisible.
    std::string aBytes = Bytes (Path ("v7_my_brep.3dm"));
    ASSERT_EQ (static_cast<uint8_t> (aBytes[2567]), 0x18);
    aBytes[2568]            = 1;
    const std::string aPath = Write ("hidden.3dm", aBytes);
    VeltoTest::LogCapture aLog;
    const Summary         s = RhinoTest::Read (aPath);
    ASSERT_EQ (s.Parts.size(), 1u);
    EXPECT_EQ (aLog.Count ("hidden object"), 0u) << aLog.All();
    size_t aNbLayers = 0;
    for (velto::ModelData_Model::LayerIterator aLayers (s.Model); aLayers.HasNext();) {
        const velto::ModelData_Layer& aLayer = aLayers.Next();
        if (aLayer.Find (s.Parts[0].Part)) {
            ++aNbLayers;
            EXPECT_FALSE (aLayer.IsVisible());
        }
    }
    EXPECT_EQ (aNbLayers, 1u);
}

// Crafted files of version 70: chunks with 8-byte lengths.
std::string U32 (uint32_t v)
{
    return std::string (reinterpret_cast<const char*> (&v), 4);
}

std::string I64 (int64_t v)
{
    return std::string (reinterpret_cast<const char*> (&v), 8);
}

std::string Chunk (uint32_t theCode, const std::string& theData, int64_t theLength = -1)
{
    const std::string aData = (theCode & 0x8000u) ? theData + U32 (0) : theData;
    return U32 (theCode) + I64 (theLength >= 0 ? theLength : static_cast<int64_t> (aData.size())) + aData;
}

std::string Value (uint32_t theCode, int64_t theValue)
{
    return U32 (theCode) + I64 (theValue);
}

std::string Header()
{
    return "3D Geometry File Format       70";
}

std::string EndOfTable()
{
    return Value (0xFFFFFFFFu, 0);
}

std::string ObjectTable (const std::string& theRecords)
{
    return Chunk (0x10000013u, theRecords + EndOfTable());
}

//! A polycurve nested theDepth deep around a line.
std::string NestedPolyCurve (int theDepth)
{
    const std::string aLineId = std::string ("\xDB\xD4\xD7\x4E\x47\xE9\xD3\x11\xBF\xE5\x00\x10\x83\x01\x22\xF0", 16);
    const std::string aPolyId = std::string ("\xE0\xD4\xD7\x4E\x47\xE9\xD3\x11\xBF\xE5\x00\x10\x83\x01\x22\xF0", 16);
    auto aClass = [] (const std::string& theId, const std::string& theData) {
        return Chunk (0x00027FFAu, Chunk (0x0002FFFBu, theId) + Chunk (0x0002FFFCu, theData) + Value (0x80027FFFu, 0));
    };
    std::string aDoubles;
    for (double d : {0., 0., 0., 1., 0., 0., 0., 1.}) {
        aDoubles += std::string (reinterpret_cast<const char*> (&d), 8);
    }
    std::string aCurve = aClass (aLineId, std::string (1, '\x10') + aDoubles.substr (0, 48) + aDoubles.substr (48, 16) + U32 (3));
    std::string aParams = U32 (2) + aDoubles.substr (0, 8) + aDoubles.substr (56, 8);
    for (int i = 0; i < theDepth; ++i) {
        aCurve = aClass (aPolyId, std::string (1, '\x10') + U32 (1) + U32 (0) + U32 (0) + std::string (48, '\0') + aParams + aCurve);
    }
    return aCurve;
}

std::string CurveRecord (const std::string& theClass)
{
    return Chunk (0x20008070u, Value (0x82000071u, 4) + theClass + Value (0x8200007Fu, 0));
}

struct HostileCase
{
    const char* Name;
    std::string Bytes;
    bool        IsRead;
    const char* Message;
};

TEST (Rhino_ReaderTest, HostileInputs)
{
    const std::string aBrep = Bytes (Path ("v7_my_brep.3dm"));
    std::string       aLongChunk = aBrep;
    // The object table's length, past the end of the file.
    aLongChunk.replace (2897 + 4, 8, I64 (int64_t (1) << 40));
    std::string aHugeBuffer = Bytes (Path ("v7_my_mesh_with_material.3dm"));
    aHugeBuffer.replace (4942, 4, U32 (0x7FFFFFF0u));
    std::string aHugeCount = aHugeBuffer;
    aHugeCount             = Bytes (Path ("v7_my_mesh_with_material.3dm"));
    // The mesh's vertex count, far past its data.
    aHugeCount.replace (4632 + 16 + 4 + 12 + 1, 4, U32 (0x10000000u));

    const std::vector<HostileCase> aCases = {
        {"empty", "", false, "3dm: the file is empty"},
        {"not3dm", "solid ascii\nendsolid\n" + std::string (40, ' '), false, "not a 3dm file"},
        {"badversion", "3D Geometry File Format       99" + ObjectTable (""), false, "version 99"},
        {"noobjects", Header() + Chunk (0x10000014u, EndOfTable()) + Value (0x00007FFFu, 0), false, "no object table"},
        {"truncated", aBrep.substr (0, aBrep.size() / 2), false, "past its parent"},
        {"longchunk", aLongChunk, false, "past its parent"},
        // The file's one object skipped: nothing of it is read, which fails.
        {"hugebuffer", aHugeBuffer, false, "the object is skipped"},
        {"hugecount", aHugeCount, false, "the object is skipped"},
        // The crafted chunks carry zero CRCs: with its one object skipped,
        // nothing is left of a damaged file.
        {"deepclass", Header() + ObjectTable (CurveRecord (NestedPolyCurve (10000))), false, "nest too deeply"},
        {"shallowclass", Header() + ObjectTable (CurveRecord (NestedPolyCurve (3))), true, ""},
    };
    for (const HostileCase& aCase : aCases) {
        VeltoTest::LogCapture aLog;
        const Summary         s = RhinoTest::Read (Write (std::string (aCase.Name) + ".3dm", aCase.Bytes));
        EXPECT_EQ (s.IsRead, aCase.IsRead) << aCase.Name;
        EXPECT_NE (aLog.All().find (aCase.Message), std::string::npos) << aCase.Name << "\n" << aLog.All();
        if (s.IsRead) {
            EXPECT_TRUE (s.IsTransferred) << aCase.Name;
        }
    }
    // An object whose data cannot be read (a count or a size beyond its
    // bytes) is lost: that is an error, whatever else of the file is read.
    for (const HostileCase& aCase : aCases) {
        if (std::string (aCase.Message) != "the object is skipped") {
            continue;
        }
        VeltoTest::LogCapture anErrors (velto::Base_Logger::ERROR);
        RhinoTest::Read (Write (std::string (aCase.Name) + ".3dm", aCase.Bytes));
        EXPECT_EQ (1u, anErrors.Count ("; the object is skipped")) << aCase.Name << "\n" << anErrors.All();
    }
}

std::string Id (uint8_t theLast)
{
    return std::string (15, '\x11') + std::string (1, static_cast<char> (theLast));
}

std::string ClassChunk (const std::string& theClassId, const std::string& theData)
{
    return Chunk (0x00027FFAu, Chunk (0x0002FFFBu, theClassId) + Chunk (0x0002FFFCu, theData) + Value (0x80027FFFu, 0));
}

//! Attributes of version 2.1: id, layer 0 and the mode.
std::string Attributes (const std::string& theId, uint8_t theMode)
{
    return Chunk (0x02008072u, std::string (1, '\x21') + theId + U32 (0) + std::string (1, '\x0C') + std::string (1, char (theMode))
                                   + std::string (1, '\0'));
}

//! A block definition of the first layout: id, members, name, linked or not.
std::string Definition (const std::string& theId, const std::vector<std::string>& theMembers, const std::string& theName,
                        bool theLinked)
{
    const std::string aClass = std::string ("\xF6\xBF\xF8\x26\x18\x26\x7F\x41\xA1\x58\x15\x3D\x64\xA9\x49\x89", 16);
    std::string       aData  = std::string (1, '\x10') + theId + U32 (static_cast<uint32_t> (theMembers.size()));
    for (const std::string& aMember : theMembers) {
        aData += aMember;
    }
    std::string aName = U32 (static_cast<uint32_t> (theName.size() + 1));
    for (char c : theName) {
        aName += std::string (1, c) + std::string (1, '\0');
    }
    aName += std::string (2, '\0');
    aData += aName + U32 (0) + U32 (0) + U32 (0) + std::string (48, '\0') + U32 (theLinked ? 3 : 0) + U32 (0);
    return Chunk (0x20008076u, ClassChunk (aClass, aData));
}

//! A reference to theDefinition moved by (x, y, z).
std::string Reference (const std::string& theDefinition, double x, double y, double z, uint8_t theMode = 0, double theScale = 1.)
{
    const std::string aClass = std::string ("\x38\xB6\xCF\xF9\xD4\xB9\x40\x43\x87\xE3\xC5\x6E\x78\x65\xD9\x6A", 16);
    std::string       aData  = std::string (1, '\x10') + theDefinition;
    const double      s      = theScale;
    const double      m[16]  = {s, 0., 0., x, 0., s, 0., y, 0., 0., s, z, 0., 0., 0., 1.};
    aData += std::string (reinterpret_cast<const char*> (m), sizeof (m)) + std::string (48, '\0');
    return Chunk (0x20008070u, Value (0x82000071u, 0x1000) + ClassChunk (aClass, aData) + Attributes (Id (0xA0 + theMode), theMode)
                                   + Value (0x8200007Fu, 0));
}

TEST (Rhino_ReaderTest, BlocksBecomeSharedPartsAndPlacedInstances)
{
    const std::string aLineClass = std::string ("\xDB\xD4\xD7\x4E\x47\xE9\xD3\x11\xBF\xE5\x00\x10\x83\x01\x22\xF0", 16);
    std::string       aLine      = std::string (1, '\x10');
    for (double d : {0., 0., 0., 1., 0., 0., 0., 1.}) {
        aLine += std::string (reinterpret_cast<const char*> (&d), 8);
    }
    aLine += U32 (3);
    const std::string aMember = Chunk (0x20008070u, Value (0x82000071u, 4) + ClassChunk (aLineClass, aLine) + Attributes (Id (1), 3)
                                                        + Value (0x8200007Fu, 0));
    const std::string aDefinitions = Chunk (0x10000021u, Definition (Id (0xD0), {Id (1)}, "Block", false)
                                                             + Definition (Id (0xD1), {}, "Linked", true)
                                                             + Definition (Id (0xD2), {Id (0xA3)}, "Self", false) + EndOfTable());
    // The self-containing definition holds a reference (as a member) to
    // itself: mode 3 gives the reference the id Id (0xA3).
    const std::string aSelfMember = Reference (Id (0xD2), 0., 0., 0., 3);
    const std::string aBytes = Header() + aDefinitions
                               + ObjectTable (aMember + aSelfMember + Reference (Id (0xD0), 10., 0., 0.) + Reference (Id (0xD0), 0., 20., 0.)
                                              + Reference (Id (0xD1), 0., 0., 0.) + Reference (Id (0xD9), 0., 0., 0.)
                                              + Reference (Id (0xD2), 0., 0., 0.) + Reference (Id (0xD0), 100., 0., 0., 0, 2.)
                                              + Reference (Id (0xD0), 0., 0., 0., 0, -1.))
                               + Value (0x00007FFFu, 0);
    VeltoTest::LogCapture aLog;
    const Summary         s = RhinoTest::Read (Write ("blocks.3dm", aBytes));
    ASSERT_TRUE (s.IsTransferred) << aLog.All();
    // Four instances of the one line part (the third twice its size, the
    // last mirrored through the origin), and the linked block's empty part.
    ASSERT_EQ (s.Parts.size(), 5u) << aLog.All();
    EXPECT_EQ (s.Parts[0].Part.Impl(), s.Parts[1].Part.Impl());
    EXPECT_EQ (s.Parts[0].Part.Impl(), s.Parts[3].Part.Impl());
    EXPECT_EQ (s.Parts[0].Part.Impl(), s.Parts[4].Part.Impl());
    EXPECT_EQ (s.Parts[0].Name, "Block");
    EXPECT_EQ (s.Parts[2].Name, "Linked");
    EXPECT_TRUE (s.Parts[2].Shape.IsNull());
    Bnd_Box aBox;
    BRepBndLib::Add (velto::ModelData_ShapeConverter::Convert (s.Model), aBox);
    double x0, y0, z0, x1, y1, z1;
    aBox.Get (x0, y0, z0, x1, y1, z1);
    EXPECT_NEAR (x0, -1., 1e-6);
    EXPECT_NEAR (x1, 102., 1e-6);
    EXPECT_NEAR (y1, 20., 1e-6);
    EXPECT_EQ (aLog.Count ("is linked to another file"), 1u) << aLog.All();
    EXPECT_EQ (aLog.Count ("does not have"), 1u) << aLog.All();
    EXPECT_EQ (aLog.Count ("contains itself"), 1u) << aLog.All();
    EXPECT_EQ (aLog.Count ("not a rigid motion up to a uniform scale"), 0u) << aLog.All();
}

TEST (Rhino_ReaderTest, NestedPolyCurveIsOneWire)
{
    const Summary s = RhinoTest::Read (Write ("nested.3dm", Header() + ObjectTable (CurveRecord (NestedPolyCurve (3)))));
    ASSERT_EQ (s.Parts.size(), 1u);
    EXPECT_EQ (Count (s.Parts[0].Shape, TopAbs_EDGE), 1);
}

TEST (Rhino_ReaderTest, MitredEndsCutTheSweep)
{
    // A 2 x 2 square swept 1 along z from the origin; the end planes'
    // normals in world coordinates.
    struct Case
    {
        gp_Dir Start, End;
        double Volume; //!< 0: refused
        const char* Warning;
    };
    const Case aCases[] = {
        // Start plane z = -0.1 x: 1.1 long at the centroid.
        {gp_Dir (0.1, 0., 1.), gp_Dir (0., 0., 1.), 4.4, nullptr},
        // Mitres both ways: 1 - 0.2 + 0.3 at the centroid (1, 1).
        {gp_Dir (0., 0.2, -1.), gp_Dir (-0.3, 0., 1.), 4. * 1.1, nullptr},
        // z = x at the start, z = 1 - x at the end: they cross at x = 0.5.
        {gp_Dir (-1., 0., 1.), gp_Dir (1., 0., 1.), 0., "end planes meet over its profile"},
        {gp_Dir (1., 0., 0.), gp_Dir (0., 0., 1.), 0., "end plane runs along its path"},
    };
    const TopoDS_Wire aSquare =
        BRepBuilderAPI_MakePolygon (gp_Pnt (0., 0., 0.), gp_Pnt (2., 0., 0.), gp_Pnt (2., 2., 0.), gp_Pnt (0., 2., 0.), Standard_True);
    for (const Case& c : aCases) {
        SCOPED_TRACE (c.Volume);
        VeltoTest::LogCapture aLog;
        const gp_Dir          aNormals[2] = {c.Start, c.End};
        const TopoDS_Shape    aShape = velto::internal::RhinoModelG_MitredSweep::Build ({aSquare}, gp_Ax3(), 1., aNormals, true);
        if (c.Warning) {
            EXPECT_TRUE (aShape.IsNull());
            EXPECT_EQ (aLog.Count (c.Warning), 1u) << aLog.All();
            continue;
        }
        const VeltoTest::ShapeMeasures m = VeltoTest::Measure (aShape, 1e-9);
        EXPECT_TRUE (m.IsValid);
        EXPECT_EQ (m.Solids, 1);
        EXPECT_NEAR (m.Volume, c.Volume, 1e-9 * c.Volume);
        EXPECT_EQ (Count (aShape, TopAbs_FACE), 6);
    }
}

TEST (Rhino_ReaderTest, DumpModeLogsChunkLevels)
{
    // The setting is the depth of chunks logged at DEBUG: 1 the tables, 2
    // also their records. DEBUG lines need the process's debug level, read
    // once: CTest runs each test in a process of its own.
    ::setenv ("VELTO_DEBUG", "1", 1);
    const std::shared_ptr<velto::Base_Settings>& aSettings = velto::Base_Settings::Default();
    size_t                                       aLines[3] = {0, 0, 0};
    for (int aMode = 0; aMode <= 2; ++aMode) {
        aSettings->SetValue (velto::Base_Settings::Rhino_DumpMode, aMode);
        VeltoTest::LogCapture aLog (velto::Base_Logger::DEBUG);
        EXPECT_TRUE (RhinoTest::Read (Path ("v7_my_brep.3dm")).IsRead);
        aLines[aMode] = aLog.Count ("3dm chunk ");
        if (aMode == 1) {
            EXPECT_EQ (aLog.Count ("3dm chunk 10000013 length"), 1u) << aLog.All();
        }
    }
    aSettings->SetValue (velto::Base_Settings::Rhino_DumpMode, 0);
    EXPECT_EQ (aLines[0], 0u);
    EXPECT_GT (aLines[1], 0u);
    EXPECT_GT (aLines[2], aLines[1]);
}

TEST (Rhino_ReaderTest, TransferAfterFailedRead)
{
    velto::Rhino_Reader aReader;
    EXPECT_TRUE (aReader.ReadFile (velto::Base_UTF16String (Path ("v7_my_brep.3dm").c_str())));
    EXPECT_FALSE (aReader.ReadFile (velto::Base_UTF16String (Write ("bad.3dm", "3D Geometry").c_str())));
    velto::ModelData_Model aModel;
    EXPECT_FALSE (aReader.Transfer (aModel));
    velto::Rhino_Reader aFresh;
    EXPECT_FALSE (aFresh.Transfer (aModel));
}

} // namespace Rhino_ReaderTest

TEST (Rhino_ReaderTest, CompressedBuffersInflateWithinOneBudgetPerFile)
{
    // three buffers of 32 MiB each from some 100 KB: each below a budget of
    // 64 MiB for the file, together past it; the third is refused before a
    // byte of it is inflated
    namespace vi = velto::internal;
    const std::vector<uint8_t> aZeros (size_t (32) << 20, 0);
    vi::RhinoWM_Archive        aWriter (70);
    for (int i = 0; i < 3; ++i) {
        aWriter.CompressedBuffer (aZeros.data(), aZeros.size());
    }
    const std::vector<uint8_t>& aBytes = aWriter.Bytes();
    for (int aLimit : {0, 64}) {
        SCOPED_TRACE (aLimit);
        velto::Base_Settings::Default()->SetValue (static_cast<velto::Base_Settings::Id> (vi::Base_DecompressionBudget::SettingId), aLimit);
        vi::RhinoBase_Archive aReader (aBytes.data(), aBytes.size(), 70);
        velto::Base_Settings::Default()->SetValue (static_cast<velto::Base_Settings::Id> (vi::Base_DecompressionBudget::SettingId), 0);
        EXPECT_EQ (aZeros, aReader.CompressedBuffer (4));
        EXPECT_EQ (aZeros, aReader.CompressedBuffer (4));
        if (aLimit == 0) {
            EXPECT_EQ (aZeros, aReader.CompressedBuffer (4));
            continue;
        }
        try {
            aReader.CompressedBuffer (4);
            ADD_FAILURE() << "the third buffer is inflated";
        } catch (const vi::RhinoBase_Error& anError) {
            const std::string aText = anError.what();
            EXPECT_NE (std::string::npos, aText.find ("3dm file: the compressed buffer would inflate to more than 33554432 bytes, where the file of "
                                                      + std::to_string (aBytes.size()) + " bytes may expand to 67108864 bytes in all and 67108864 are taken"))
                << aText;
        }
    }
}
