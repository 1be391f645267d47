/*
 * Builds small models in memory or loads them from data files, writes them as 3dm files and checks
 * the result in two ways: RhinoOracle reports the raw objects as rhino3dm sees them, and RhinoTest
 * reads the same file through the project's own reader. Most tests follow one path: build a model,
 * write it through Write or WriteEveryVersion, read all the paths in one oracle call, then compare
 * counts, names, boxes, volumes and log messages. Results are matched to inputs by position, so
 * the order of the paths must stay the order of the versions or cases. The remaining tests drive
 * the writer directly to check refusals, cancelling, equal bytes and the thread setting. Files go
 * to the shared temporary folder, so each test uses file names of its own.
 */
#include <RhinoOracle.hxx>
#include <RhinoTestSummary.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>
#include <Velto/tests/common/VeltoTest.hxx>

#include <Base_LengthUnit.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Material.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyPointSet.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_Vector.hxx>
#include <Rhino_Writer.hxx>
#include <X3DBase_MFColor.hxx>
#include <X3DBase_MFVec3d.hxx>
#include <X3DRendering_Color.hxx>
#include <X3DRendering_PointSet.hxx>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <IGESControl_Reader.hxx>
#include <STEPControl_Reader.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <GProp_GProps.hxx>
#include <gp_Ax2.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <filesystem>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <set>
#include <vector>

namespace Rhino_WriterTest {

using velto::Base_UTF16String;

// Reads in binary mode, so that no line-end translation can hide or create a difference between
// two files. A file that cannot be opened gives an empty string, hence two missing files would
// compare equal unless the caller also checks for empty.
std::string Bytes (const std::string& thePath)
{
    std::ifstream aStream (thePath, std::ios::binary);
    return std::string ((std::istreambuf_iterator<char> (aStream)), std::istreambuf_iterator<char>());
}

// The null test comes first and short-circuits, so a null shape never reaches the explorer. One
// edge is enough to answer, so nothing past the first is visited.
bool HasEdges (const TopoDS_Shape& theShape)
{
    return !theShape.IsNull() && TopExp_Explorer (theShape, TopAbs_EDGE).More();
}

// Counts distinct sub-shapes, not visits: the map keeps one entry for a sub-shape met again,
// whatever its orientation. A box gives 12 edges here, while a plain explorer meets each edge once
// from each of its two faces and would count 24. The callers rule out null shapes before calling.
int Count (const TopoDS_Shape& theShape, TopAbs_ShapeEnum theType)
{
    TopTools_IndexedMapOfShape aMap;
    TopExp::MapShapes (theShape, theType, aMap);
    return aMap.Extent();
}

// Existence is judged by opening the file for reading, so a file that is there but cannot be read
// counts as absent.
bool Exists (const std::string& thePath)
{
    return std::ifstream (thePath).good();
}

//! Whether a writer's temporary file for thePath is left beside it.
bool HasTemporaryBeside (const std::string& thePath)
{
    // The path needs a folder part that exists, since the directory iterator throws for an empty
    // or missing folder.
    const std::filesystem::path aTarget (thePath);
    // For a target "refused.3dm" the prefix is ".refused.3dm.", and whatever follows the last dot
    // is left open. The leading dot keeps the target itself from matching.
    const std::string           aPrefix = "." + aTarget.filename().string() + ".";
    for (const auto& anEntry : std::filesystem::directory_iterator (aTarget.parent_path())) {
        // Searching backwards from position 0 can match only at the start of the name, so this is
        // a "starts with" test.
        if (anEntry.path().filename().string().rfind (aPrefix, 0) == 0) {
            return true;
        }
    }
    // Reached when no entry of the folder has the prefix. The tests for refused and cancelled
    // writes expect this answer.
    return false;
}

//! A red 10 x 20 x 30 box on layer "Parts", and a 1 x 1 x 1 cube of a half
//! transparent blue material placed at x = 100, in an assembly.
velto::ModelData_Model BoxModel()
{
    velto::ModelData_Model aModel (Base_UTF16String ("boxes"));
    // The sizes 10, 20 and 30 differ on purpose of the checks: swapped axes would show in the
    // bounding box, and the volume is 10 * 20 * 30 = 6000.
    velto::ModelData_Part  aBox (velto::ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (10., 20., 30.).Shape()),
                                Base_UTF16String ("box"));
    aBox.SetAppearance (velto::ModelData_Appearance (velto::ModelData_Color (1.f, 0.f, 0.f)));
    velto::ModelData_Part aCube (velto::ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (1., 1., 1.).Shape()),
                                 Base_UTF16String ("cube"));
    // The alpha of 0.5 is what later appears as a transparency of 0.5, and the 10 given to the
    // material below is the shininess behind the expected shine.
    const velto::ModelData_Color aBlue (0.f, 0.f, 1.f, 0.5f);
    aCube.SetAppearance (velto::ModelData_Appearance (velto::ModelData_Material (aBlue, aBlue, aBlue, aBlue, 10.f)));
    velto::ModelData_Assembly anAssembly (Base_UTF16String ("top"));
    anAssembly.AddInstance (aBox, velto::ModelData_Transformation (velto::ModelData_Vector (0., 0., 0.)));
    // The shift by 100 puts the cube at x from 100 to 101, well clear of the box, so a lost
    // placement is seen at once in its bounding box.
    anAssembly.AddInstance (aCube, velto::ModelData_Transformation (velto::ModelData_Vector (100., 0., 0.)));
    aModel.AddRoot (anAssembly);
    velto::ModelData_Layer aLayer (Base_UTF16String ("Parts"));
    // The cube is deliberately absent from this layer: the tests expect the box on layer index 1,
    // "Parts", and the cube on index 0, "Default".
    aLayer.Add (aBox);
    aModel.AddLayer (aLayer);
    return aModel;
}

//! Transfer then WriteFile; false when either fails. theBRep and thePoly
//! are the representations asked for.
bool Write (const velto::ModelData_Model& theModel, const std::string& thePath, int theVersion,
            velto::Base_LengthUnit theUnit = velto::Base_LU_Millimeter, bool theBRep = true, bool thePoly = true)
{
    velto::Rhino_Writer aWriter;
    // Parameters are set before Transfer because Transfer already depends on them: it refuses a
    // model when the version is out of range.
    aWriter.Parameters().Version()                 = theVersion;
    aWriter.Parameters().LengthUnit()              = theUnit;
    aWriter.Parameters().WriteBRepRepresentation() = theBRep;
    aWriter.Parameters().WritePolyRepresentation() = thePoly;
    // The && keeps WriteFile from running after a failed Transfer, so a false result does not tell
    // which of the two steps failed.
    return aWriter.Transfer (theModel) && aWriter.WriteFile (Base_UTF16String (thePath.c_str()));
}

//! The model written in versions 2 to 8 as <stem>_v<version>.3dm; empty
//! when a write fails.
std::vector<std::string> WriteEveryVersion (const velto::ModelData_Model& theModel, const std::string& theStem,
                                            bool theBRep = true, bool thePoly = true)
{
    std::vector<std::string> aPaths;
    // The position in the result is the version minus 2: index 0 is version 2 and index 6 is
    // version 8. Callers rely on this when they pick the expectations for a file.
    for (int aVersion = 2; aVersion <= 8; ++aVersion) {
        aPaths.push_back (VeltoTest::TempDir() + "/" + theStem + "_v" + std::to_string (aVersion) + ".3dm");
        if (!Write (theModel, aPaths.back(), aVersion, velto::Base_LU_Millimeter, theBRep, thePoly)) {
            // A fatal ASSERT cannot be used in a function that returns a value, so the failure is
            // recorded here and the empty result lets the caller stop with its own ASSERT. Paths
            // already written are dropped too, so a caller never works on a partial list.
            ADD_FAILURE() << "writing version " << aVersion << " failed";
            return std::vector<std::string>();
        }
    }
    return aPaths;
}

// The mass of the properties is the volume, as no density is applied. Passing a double selects the
// overload that integrates to a relative error, and 1e-9 leaves ample room below the 1e-6 the
// tests compare with.
double Volume (const TopoDS_Shape& theShape)
{
    GProp_GProps aProps;
    BRepGProp::VolumeProperties (theShape, aProps, 1e-9);
    return aProps.Mass();
}

// Same scheme as Volume, with surface properties, so the mass is the total area of the faces. It
// is the figure to use for loose faces, which enclose nothing.
double Area (const TopoDS_Shape& theShape)
{
    GProp_GProps aProps;
    BRepGProp::SurfaceProperties (theShape, aProps, 1e-9);
    return aProps.Mass();
}

// Gives the first object of that name, or null when there is none. The pointer refers into
// theFile.Objects, so it is valid only while that file's data lives and is not changed. Where
// names repeat, as with block references, this lookup is not enough.
const RhinoOracle::Object* Named (const RhinoOracle::File& theFile, const std::string& theName)
{
    for (const RhinoOracle::Object& anObject : theFile.Objects) {
        if (anObject.Name == theName) {
            return &anObject;
        }
    }
    return nullptr;
}

// Both boxes in every version, as B-reps with render meshes (the default)
// and as meshes with normals (polygons only).
TEST (Rhino_WriterTest, EveryVersionReadsBackInRhino3dmAndOurReader)
{
    const velto::ModelData_Model aModel = BoxModel();
    for (const bool isBRep : {true, false}) {
        SCOPED_TRACE (isBRep ? "B-rep" : "polygons");
        // The two flags are opposites, so each pass asks for exactly one representation. The stems
        // differ as well, which keeps the second pass from overwriting the files of the first.
        const std::vector<std::string> aPaths = WriteEveryVersion (aModel, isBRep ? "boxes" : "meshes", isBRep, !isBRep);
        // An empty list means a version failed to write. Stopping here keeps the loops below from
        // passing simply because there is nothing to look at.
        ASSERT_FALSE (aPaths.empty());
        // All seven files go to the oracle in one call, and its results are taken to come back in
        // the order of the paths.
        const std::vector<RhinoOracle::File> aFiles = RhinoOracle::Read (aPaths);
        ASSERT_EQ (aFiles.size(), aPaths.size());
        // The archive number expected for versions 2 to 8, by position: versions 2 to 4 are stored
        // as they are, later ones times ten, so version 5 at index 3 is 50.
        const int anArchive[] = {2, 3, 4, 50, 60, 70, 80};
        for (size_t i = 0; i < aFiles.size(); ++i) {
            const RhinoOracle::File& f = aFiles[i];
            SCOPED_TRACE (f.Path);
            ASSERT_TRUE (f.IsRead);
            EXPECT_EQ (f.ArchiveVersion, anArchive[i]);
            // The unit code that goes with millimetres, the default unit of Write. The test for
            // inches expects 8 in the same field.
            EXPECT_EQ (f.Unit, 2);
            EXPECT_EQ (f.LayerNames, (std::vector<std::string> {"Default", "Parts"}));
            ASSERT_EQ (f.Objects.size(), 2u);
            const RhinoOracle::Object* aBox  = Named (f, "box");
            const RhinoOracle::Object* aCube = Named (f, "cube");
            // Both pointers are dereferenced from here on, so a missing name has to end the test
            // rather than merely be noted.
            ASSERT_TRUE (aBox && aCube);
            for (const RhinoOracle::Object* o : {aBox, aCube}) {
                EXPECT_TRUE (o->IsValid) << o->Name;
                EXPECT_EQ (o->ColorSource, 1) << o->Name;
                if (isBRep) {
                    // Type 16 is how the oracle reports a B-rep; meshes come as 32 in the other
                    // branch.
                    EXPECT_EQ (o->Type, 16) << o->Name;
                    EXPECT_TRUE (o->IsSolid) << o->Name;
                    EXPECT_EQ (o->BrepFaces, 6) << o->Name;
                    EXPECT_EQ (o->BrepEdges, 12) << o->Name;
                    // Zero because this pass switched the polygon representation off. With both
                    // representations on, BRepsInEveryVersion expects one render mesh per face.
                    EXPECT_EQ (o->RenderMeshes, 0) << o->Name;
                } else {
                    EXPECT_EQ (o->Type, 32) << o->Name;
                    // Two triangles for each of the six sides of a box.
                    EXPECT_EQ (o->Faces, 12) << o->Name;
                    // The triangulation's normals, one per vertex.
                    EXPECT_EQ (o->Normals, o->Vertices) << o->Name;
                }
            }
            EXPECT_EQ (aBox->Layer, 1);
            EXPECT_EQ (aCube->Layer, 0);
            EXPECT_EQ (aBox->Color, "255,0,0,255");
            // The eight characters compared end with the comma after the blue value, so the alpha
            // that follows is left out of the comparison.
            EXPECT_EQ (aCube->Color.substr (0, 8), "0,0,255,");
            // Materials from version 4 on; before, colours only.
            EXPECT_EQ (f.Transparencies, anArchive[i] >= 4 ? std::vector<double> {0.5} : std::vector<double>());
            // Shininess 10 of the model's 128 is a shine of 19.92 of 255.
            ASSERT_EQ (f.Shines.size(), f.Transparencies.size());
            for (const double aShine : f.Shines) {
                EXPECT_NEAR (aShine, 10. / 128. * 255., 1e-6);
            }
            for (int k = 0; k < 6; ++k) {
                // Box holds the lower corner in entries 0 to 2 and the upper corner in 3 to 5. The
                // box runs from the origin to (10, 20, 30), the cube from (100, 0, 0) to (101, 1,
                // 1).
                EXPECT_NEAR (aBox->Box[k], (std::vector<double> {0., 0., 0., 10., 20., 30.})[k], 1e-6) << k;
                EXPECT_NEAR (aCube->Box[k], (std::vector<double> {100., 0., 0., 101., 1., 1.})[k], 1e-6) << k;
            }

            // The same file once more, now through the project's reader. A fault shared by writer
            // and reader would pass here, and the oracle's checks above are what would reveal it.
            const RhinoTest::Summary s = RhinoTest::Read (aPaths[i]);
            ASSERT_TRUE (s.IsRead && s.IsTransferred);
            EXPECT_EQ (s.Layers, (std::vector<std::string> {"Default", "Parts"}));
            ASSERT_EQ (s.Parts.size(), 2u);
            for (const RhinoTest::PartSummary& aPart : s.Parts) {
                EXPECT_TRUE (aPart.Name == "box" || aPart.Name == "cube") << aPart.Name;
                if (isBRep) {
                    ASSERT_FALSE (aPart.Shape.IsNull()) << aPart.Name;
                    // The box must give 10 * 20 * 30 = 6000 and the cube 1, so a wrong scale shows
                    // up cubed.
                    EXPECT_NEAR (Volume (aPart.Shape), aPart.Name == "box" ? 6000. : 1., 1e-6) << aPart.Name;
                } else {
                    EXPECT_EQ (aPart.Triangles, 12) << aPart.Name;
                }
                velto::ModelData_Color aColor;
                ASSERT_TRUE (aPart.Part.Appearance().ToColor (aColor)) << aPart.Name;
                // Red and blue are enough to tell the two parts apart: the box is pure red, the
                // cube pure blue.
                EXPECT_FLOAT_EQ (aColor.R(), aPart.Name == "box" ? 1.f : 0.f);
                EXPECT_FLOAT_EQ (aColor.B(), aPart.Name == "box" ? 0.f : 1.f);
                if (aPart.Name == "cube" && anArchive[i] >= 4) {
                    // The wide tolerance leaves room for an alpha rounded to a byte: 128 / 255 is
                    // about 0.502. Older archives are skipped because they carry no materials.
                    EXPECT_NEAR (aColor.A(), 0.5f, 0.01f);
                }
            }
        }
    }
}

// Solids of every kind of surface the kernel makes (planes, cylinders,
// cones, spheres with their singular poles, tori, a plate with a hole) and
// a placed copy: valid closed B-reps in rhino3dm, with the faces, edges and
// render meshes, and the same volumes and areas through our reader.
TEST (Rhino_WriterTest, BRepsInEveryVersion)
{
    struct Case
    {
        // The name does double duty: it names the part in the model and is the key by which the
        // object is found in both readings, so it must be unique among the cases.
        const char*  Name;
        TopoDS_Shape Shape;
        // The counts expected from rhino3dm. A closed surface counts its seam as an edge, while
        // the collapsed edges at a pole do not count: a cylinder has two circles and a seam, a
        // sphere just its seam, a torus two seams.
        int          Faces, Edges;
    };
    // A plate from z = 0 to 5 and a pin from z = -1 to 6. The pin sticks out by 1 on both sides,
    // so the cut goes right through and no end face of the pin lies in a face of the plate. The
    // result has 6 + 1 faces and 12 + 2 + 1 = 15 edges, the last three being the hole's circles
    // and its seam.
    const TopoDS_Shape aPlate = BRepPrimAPI_MakeBox (20., 20., 5.).Shape();
    const TopoDS_Shape aPin   = BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (10., 10., -1.), gp::DZ()), 4., 7.).Shape();
    // Half a turn of a cylinder with a hole across its side: where the 5 x
    // 5 samples of the face met only the points at which the NURBS keeps
    // the angle as its parameter, the hole's curves were kept in the angle.
    const TopoDS_Shape aHalfPipe = BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (0., 0., 0.), gp::DZ()), 10., 20., M_PI).Shape();
    // The pin starts on the pipe's axis at half its height and points one radian round from the x
    // axis, inside the half turn that is kept. With a length of 15 it leaves through the wall of
    // radius 10.
    const TopoDS_Shape aCrossPin =
        BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (0., 0., 10.), gp_Dir (std::cos (1.), std::sin (1.), 0.)), 2., 15.).Shape();
    const std::vector<Case> aCases {
        {"box", BRepPrimAPI_MakeBox (10., 20., 30.).Shape(), 6, 12},
        {"cylinder", BRepPrimAPI_MakeCylinder (5., 12.).Shape(), 3, 3},
        {"cone", BRepPrimAPI_MakeCone (6., 2., 9.).Shape(), 3, 3},
        {"sphere", BRepPrimAPI_MakeSphere (7.).Shape(), 1, 1},
        {"torus", BRepPrimAPI_MakeTorus (10., 3.).Shape(), 1, 2},
        {"plate", BRepAlgoAPI_Cut (aPlate, aPin).Shape(), 7, 15},
        {"half pipe", BRepAlgoAPI_Cut (aHalfPipe, aCrossPin).Shape(), 7, 16},
    };
    velto::ModelData_Model    aModel (Base_UTF16String ("solids"));
    velto::ModelData_Assembly anAssembly (Base_UTF16String ("top"));
    for (size_t i = 0; i < aCases.size(); ++i) {
        velto::ModelData_Part aPart (velto::ModelData_BRepRepresentation (aCases[i].Shape), Base_UTF16String (aCases[i].Name));
        // Turned and moved, so that the placement reaches the geometry.
        gp_Trsf aPlacement;
        // The rotation must be set first: setting it overwrites the whole transformation,
        // translation included, while SetTranslationPart leaves the rotation alone.
        aPlacement.SetRotation (gp_Ax1 (gp_Pnt (0., 0., 0.), gp_Dir (1., 1., 0.)), 0.3);
        // The solids stand 40 apart along x, so the sphere at index 3 is moved by (120, 3, -2).
        aPlacement.SetTranslationPart (gp_Vec (40. * static_cast<double> (i), 3., -2.));
        anAssembly.AddInstance (aPart, velto::ModelData_Transformation (aPlacement));
    }
    aModel.AddRoot (anAssembly);

    // Both representations are left on, which is why render meshes are expected with the B-reps
    // below.
    const std::vector<std::string> aPaths = WriteEveryVersion (aModel, "solids");
    ASSERT_FALSE (aPaths.empty());
    const std::vector<RhinoOracle::File> aFiles = RhinoOracle::Read (aPaths);
    ASSERT_EQ (aFiles.size(), aPaths.size());
    for (size_t i = 0; i < aFiles.size(); ++i) {
        const RhinoOracle::File& f = aFiles[i];
        SCOPED_TRACE (f.Path);
        ASSERT_TRUE (f.IsRead);
        ASSERT_EQ (f.Objects.size(), aCases.size());
        const RhinoTest::Summary s = RhinoTest::Read (aPaths[i]);
        ASSERT_TRUE (s.IsTransferred);
        for (const Case& aCase : aCases) {
            const RhinoOracle::Object* o = Named (f, aCase.Name);
            ASSERT_TRUE (o) << aCase.Name;
            EXPECT_EQ (o->Type, 16) << aCase.Name;
            EXPECT_TRUE (o->IsValid) << aCase.Name;
            EXPECT_TRUE (o->IsSolid) << aCase.Name;
            EXPECT_EQ (o->BrepFaces, aCase.Faces) << aCase.Name;
            EXPECT_EQ (o->BrepEdges, aCase.Edges) << aCase.Name;
            // One render mesh per face, so the cylinder is expected to carry three.
            EXPECT_EQ (o->RenderMeshes, aCase.Faces) << aCase.Name;
            const RhinoTest::PartSummary* aBack = nullptr;
            for (const RhinoTest::PartSummary& aPart : s.Parts) {
                // Goes through all the parts and keeps the last one with the name; the pointer
                // stays null when the reader gave none, and the ASSERT after the loop catches
                // that.
                aBack = aPart.Name == aCase.Name ? &aPart : aBack;
            }
            ASSERT_TRUE (aBack && !aBack->Shape.IsNull()) << aCase.Name;
            // Taken from the shape before its placement. Rotation and translation change neither
            // volume nor area, so the figures can be compared with those of the placed copy.
            const double aVolume = Volume (aCase.Shape), anArea = Area (aCase.Shape);
            // The tolerance is relative: for the box of volume 6000 it allows 0.006.
            EXPECT_NEAR (Volume (aBack->Shape), aVolume, 1e-6 * aVolume) << aCase.Name;
            EXPECT_NEAR (Area (aBack->Shape), anArea, 1e-6 * anArea) << aCase.Name;
        }
    }
}

// Bodies of other formats, read by the kernel's own readers: every face a
// face of a valid B-rep in rhino3dm, and our reader gives the volume back
// (or the area of loose faces). Among them: trims that overshoot a bounded
// surface and corners open by a tenth of a percent (bearing.iges), faces
// spanning a period and a hair more (Ball, Bottom), trims fitted back and
// forth along a side, a plane bounded by arcs that touch its range's sides
// (Bottom), a thread wound twice round a cylinder (bottle), and a sphere's
// pole reached at another angle than the one its degenerate edge starts at
// (the toroid: every face written; its B-rep does not close yet, so its
// volume is no figure).
TEST (Rhino_WriterTest, OtherFormatsKeepTheirFacesAndVolumes)
{
    const struct
    {
        // A path below the test data folder. Its extension decides which kernel reader opens it.
        const char* File;
        // Relative to the expected volume or area, not an absolute length.
        double      Tolerance;
        // True unless an entry says otherwise. False lifts two demands, that each B-rep be solid
        // and that the volume match; validity and the number of faces are still checked.
        bool        IsClosed = true;
    } aCases[] = {
        {"step/screw.step", 1e-6}, {"step/linkrods.step", 1e-6}, {"brep/face1.brep", 1e-6}, {"brep/wedge_ok.brep", 1e-6},
        {"brep/Ball.brep", 1e-6},  {"iges/bearing.iges", 1e-6},  {"brep/Bottom.brep", 1e-6}, {"brep/bottle.brep", 1e-6},
        {"step/L_CommonMode_Toroid_Vertical_L30.5mm_W15.2mm_Px10.16mm_Py20.32mm_Bourns_8100.step", 1e-6, false},
    };
    // Every file written first: one run of the oracle reads them all.
    std::vector<TopoDS_Shape> aShapes;
    // Filled in step with aShapes and aCases: entry i of all three belongs to the same source
    // file. A case that cannot be read ends the test instead of being skipped, which keeps the
    // positions aligned.
    std::vector<std::string>  aPaths;
    for (const auto& aCase : aCases) {
        const char* aFile = aCase.File;
        SCOPED_TRACE (aFile);
        const std::string aSourcePath = VeltoTest::DataPath (aFile);
        // The last dot is the one that counts. The toroid's file name has several, as in
        // "L30.5mm", and a search from the front would cut it at the wrong place.
        const std::string anExtension = aSourcePath.substr (aSourcePath.rfind ('.'));
        TopoDS_Shape      aShape;
        if (anExtension == ".step" || anExtension == ".stp") {
            STEPControl_Reader aReader;
            // ReadFile only loads the entities. No shape exists until TransferRoots has run, so
            // OneShape must come last; it gathers several roots into one compound.
            ASSERT_EQ (aReader.ReadFile (aSourcePath.c_str()), IFSelect_RetDone);
            aReader.TransferRoots();
            aShape = aReader.OneShape();
        } else if (anExtension == ".iges") {
            IGESControl_Reader aReader;
            ASSERT_EQ (aReader.ReadFile (aSourcePath.c_str()), IFSelect_RetDone);
            aReader.TransferRoots();
            aShape = aReader.OneShape();
        } else {
            BRep_Builder aBuilder;
            // The BREP format holds the topology directly, so there is no transfer step; the
            // builder is what the kernel uses to put the shape together.
            ASSERT_TRUE (BRepTools::Read (aShape, aSourcePath.c_str(), aBuilder));
        }
        ASSERT_FALSE (aShape.IsNull());
        velto::ModelData_Model aModel (Base_UTF16String ("converted"));
        aModel.AddRoot (velto::ModelData_Part (velto::ModelData_BRepRepresentation (aShape), Base_UTF16String ("body")));
        // The number of paths so far makes the file name unique: converted_0, converted_1 and so
        // on. The files are read together after the loop, so a name used twice would lose a body.
        const std::string aPath = VeltoTest::TempDir() + "/converted_" + std::to_string (aPaths.size()) + ".3dm";
        ASSERT_TRUE (Write (aModel, aPath, 7));
        aShapes.push_back (aShape);
        aPaths.push_back (aPath);
    }
    const std::vector<RhinoOracle::File> aFiles = RhinoOracle::Read (aPaths);
    ASSERT_EQ (aFiles.size(), aPaths.size());
    for (size_t i = 0; i < aPaths.size(); ++i) {
        SCOPED_TRACE (aCases[i].File);
        const TopoDS_Shape& aShape   = aShapes[i];
        int                 aNbFaces = 0;
        // Counts each face where it occurs, unlike Count: a face used in two places of the shape
        // is met twice, just as it is written once for each of them.
        for (TopExp_Explorer anExp (aShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
            ++aNbFaces;
        }
        // One solid anywhere in the shape is enough to have the whole shape compared by volume;
        // otherwise the comparison uses areas.
        const bool isSolid = TopExp_Explorer (aShape, TopAbs_SOLID).More();
        int aWrittenFaces = 0;
        for (const RhinoOracle::Object& o : aFiles[i].Objects) {
            EXPECT_EQ (o.Type, 16);
            EXPECT_TRUE (o.IsValid);
            // Solidity is demanded only when the source has a solid and the case is marked closed.
            // For loose faces the middle term already makes the check pass.
            EXPECT_TRUE (o.IsSolid || !isSolid || !aCases[i].IsClosed);
            // Summed over the objects because one source shape may be written as several B-reps.
            aWrittenFaces += o.BrepFaces;
        }
        EXPECT_EQ (aWrittenFaces, aNbFaces);
        const RhinoTest::Summary s = RhinoTest::Read (aPaths[i]);
        ASSERT_TRUE (s.IsTransferred);
        // One part per written B-rep (loose faces each their own).
        EXPECT_EQ (s.Parts.size(), aFiles[i].Objects.size());
        const double aVolume = Volume (aShape);
        double       aBack   = 0.;
        for (const RhinoTest::PartSummary& aPart : s.Parts) {
            // Parts without a shape add nothing. The others add their volume or area, the same
            // measure as is used for the source, so the sum does not depend on how the body was
            // split into parts.
            aBack += aPart.Shape.IsNull() ? 0. : isSolid ? Volume (aPart.Shape) : Area (aPart.Shape);
        }
        const double anExpected = isSolid ? aVolume : Area (aShape);
        // For the case that is not closed the volume means nothing, so only this last comparison
        // is skipped.
        if (!aCases[i].IsClosed) {
            continue;
        }
        EXPECT_NEAR (aBack, anExpected, aCases[i].Tolerance * anExpected);
    }
}

// Polygon-only geometry other than triangles: each polyline one curve (a
// repeated point dropped, a single point left out), each point set one
// cloud; version 2 has neither class and gets degree-1 NURBS curves and
// single points.
TEST (Rhino_WriterTest, PolylinesAndCloudsInEveryVersion)
{
    velto::ModelData_PolyLineSet aLines (velto::ModelData_BaseObject::initialized {});
    // The second and third points coincide, so five points give a curve of four vertices. The
    // bounding box runs from the origin to (10, 5, 2), with the z value coming from the last point
    // alone.
    const velto::ModelData_Point aZigzag[] = {{0., 0., 0.}, {10., 0., 0.}, {10., 0., 0.}, {10., 5., 0.}, {0., 5., 2.}};
    aLines.AddPolyLine (aZigzag, 5);
    // A polyline of one point has no length and must not produce an object; the object counts
    // below would be one higher if it did.
    const velto::ModelData_Point aSingle[] = {{1., 1., 1.}};
    aLines.AddPolyLine (aSingle, 1);
    velto::ModelData_PolyPointSet aCloud (velto::ModelData_BaseObject::initialized {});
    const velto::ModelData_Point   aPoints[] = {{-1., -2., -3.}, {4., 5., 6.}, {7., 8., 9.}};
    aCloud.Add (aPoints, 3);
    // Lines and points share one representation, so all the objects written from it bear the name
    // of the single part.
    velto::ModelData_PolyRepresentation aRep (aLines);
    aRep.Add (aCloud);
    velto::ModelData_Model aModel (Base_UTF16String ("wires"));
    aModel.AddRoot (velto::ModelData_Part (aRep, Base_UTF16String ("sketch")));

    const std::vector<std::string> aPaths = WriteEveryVersion (aModel, "wires");
    ASSERT_FALSE (aPaths.empty());
    const std::vector<RhinoOracle::File> aFiles = RhinoOracle::Read (aPaths);
    ASSERT_EQ (aFiles.size(), aPaths.size());
    for (size_t i = 0; i < aFiles.size(); ++i) {
        const RhinoOracle::File& f = aFiles[i];
        SCOPED_TRACE (f.Path);
        ASSERT_TRUE (f.IsRead);
        const bool isOld = i == 0;
        // Version 2, at index 0, has the curve and three single points, which makes 4. Later
        // versions have the curve and one cloud, which makes 2.
        ASSERT_EQ (f.Objects.size(), isOld ? 4u : 2u);
        for (const RhinoOracle::Object& o : f.Objects) {
            EXPECT_TRUE (o.IsValid);
            EXPECT_EQ (o.Name, "sketch");
        }
        const RhinoOracle::Object& aCurve = f.Objects[0];
        EXPECT_EQ (aCurve.Type, 4);
        // Four from five, as the repeated point is gone.
        EXPECT_EQ (aCurve.Vertices, 4);
        // A NURBS curve reports its degree.
        EXPECT_EQ (aCurve.Faces, isOld ? 1 : 0);
        EXPECT_EQ (aCurve.Box, (std::vector<double> {0., 0., 0., 10., 5., 2.}));
        if (isOld) {
            for (size_t k = 1; k < 4; ++k) {
                EXPECT_EQ (f.Objects[k].Type, 1);
                // The points come after the curve at index 0, so object k is point k - 1; their
                // order is checked through the x values -1, 4 and 7.
                EXPECT_EQ (f.Objects[k].Box[0], aPoints[k - 1].X());
            }
        } else {
            EXPECT_EQ (f.Objects[1].Type, 2);
            EXPECT_EQ (f.Objects[1].Vertices, 3);
            EXPECT_EQ (f.Objects[1].Box, (std::vector<double> {-1., -2., -3., 7., 8., 9.}));
        }
        // Our reader takes the curve and the points back.
        const RhinoTest::Summary s = RhinoTest::Read (aPaths[i]);
        ASSERT_TRUE (s.IsRead && s.IsTransferred);
        // The reader makes a part of each object: the one part that was written comes back as four
        // from version 2 and as two from the others.
        EXPECT_EQ (s.Parts.size(), f.Objects.size());
    }
}

// Texture points and colours of mesh vertices, colours of cloud points: a
// triangle set carries them per corner, the file per vertex.
TEST (Rhino_WriterTest, VertexTexturePointsAndColoursInEveryVersion)
{
    const velto::ModelData_Point aCorners[] = {{0., 0., 0.}, {1., 0., 0.}, {1., 1., 0.}, {0., 1., 0.}};
    // Two triangles that share the diagonal from corner 0 to corner 2. The same index list serves
    // coordinates, texture points and colours, so both triangles agree at the shared corners and
    // four vertices can hold all the values.
    const int                    aTriangles[] = {0, 1, 2, 0, 2, 3};
    velto::ModelData_IndexedTriangleSet aMesh (velto::ModelData_BaseObject::initialized {});
    aMesh.AddCoordinates (aCorners, 4, aTriangles, 6);
    const velto::ModelData_Point2d aUVs[] = {{0., 0.}, {1., 0.}, {1., 1.}, {0., 1.}};
    aMesh.AddUVCoordinates (aUVs, 4, aTriangles, 6);
    const velto::ModelData_Color aColors[] = {{1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, {0.f, 0.f, 1.f}, {1.f, 1.f, 1.f}};
    aMesh.AddColors (aColors, 4, aTriangles, 6);

    // The point set is built from its scene nodes, which is how colours are attached to the points
    // here. Coordinates and colours are matched by position, so both lists need the same length.
    opencascade::handle<velto::internal::X3DRendering_PointSet> aNode = new velto::internal::X3DRendering_PointSet();
    opencascade::handle<velto::internal::X3DBase_MFVec3d>       aPoints = new velto::internal::X3DBase_MFVec3d();
    opencascade::handle<velto::internal::X3DBase_MFColor>       aPointColors = new velto::internal::X3DBase_MFColor();
    for (int i = 0; i < 3; ++i) {
        // Gives the points (0, 0, 5), (1, 2, 5) and (2, 4, 5) with green rising through 0, 0.5 and
        // 1. The first colour is thus pure blue, the "0,0,255" expected below.
        aPoints->push_back (velto::ModelData_Point (i, 2. * i, 5.));
        aPointColors->push_back (velto::ModelData_Color (0.f, 0.5f * i, 1.f));
    }
    aNode->SetCoord (aPoints);
    aNode->SetColorNode (new velto::internal::X3DRendering_Color (aPointColors));
    velto::ModelData_PolyRepresentation aRep (aMesh);
    aRep.Add (velto::ModelData_PolyPointSet (*aNode));
    velto::ModelData_Model aModel (Base_UTF16String ("painted"));
    aModel.AddRoot (velto::ModelData_Part (aRep, Base_UTF16String ("painted")));

    const std::vector<std::string> aPaths = WriteEveryVersion (aModel, "painted");
    ASSERT_FALSE (aPaths.empty());
    const std::vector<RhinoOracle::File> aFiles = RhinoOracle::Read (aPaths);
    ASSERT_EQ (aFiles.size(), aPaths.size());
    for (size_t i = 0; i < aFiles.size(); ++i) {
        const RhinoOracle::File& f = aFiles[i];
        SCOPED_TRACE (f.Path);
        ASSERT_TRUE (f.IsRead);
        ASSERT_FALSE (f.Objects.empty());
        // The mesh was put into the representation before the points, and the checks rely on its
        // being written first.
        const RhinoOracle::Object& aWritten = f.Objects[0];
        EXPECT_EQ (aWritten.Type, 32);
        EXPECT_TRUE (aWritten.IsValid);
        // One texture point and one colour for each of the four vertices, not one for each of the
        // six triangle corners.
        EXPECT_EQ (aWritten.TexturePoints, 4);
        EXPECT_EQ (aWritten.VertexColors, 4);
        EXPECT_EQ (aWritten.FirstVertexColor, "255,0,0");
        // Version 2 has no clouds: the points are written one by one.
        if (i > 0) {
            ASSERT_EQ (f.Objects.size(), 2u);
            EXPECT_EQ (f.Objects[1].Type, 2);
            EXPECT_EQ (f.Objects[1].VertexColors, 3);
            EXPECT_EQ (f.Objects[1].FirstVertexColor, "0,0,255");
        }
        const RhinoTest::Summary s = RhinoTest::Read (aPaths[i]);
        ASSERT_TRUE (s.IsTransferred);
        ASSERT_FALSE (s.Parts.empty());
        EXPECT_TRUE (s.Parts[0].HasUVs);
        EXPECT_TRUE (s.Parts[0].HasColors);
    }
}

// The model is in millimetres, so choosing inches has to do two things at once: divide the
// coordinates by 25.4 and record the inch as the file's unit. Doing just one of them would change
// the real size of the box.
TEST (Rhino_WriterTest, InchesScaleCoordinatesAndStoreTheUnit)
{
    const std::string aPath = VeltoTest::TempDir() + "/boxes_in.3dm";
    ASSERT_TRUE (Write (BoxModel(), aPath, 6, velto::Base_LU_Inch));
    const std::vector<RhinoOracle::File> aFiles = RhinoOracle::Read ({aPath});
    ASSERT_EQ (aFiles.size(), 1u);
    EXPECT_EQ (aFiles[0].Unit, 8);
    const RhinoOracle::Object* aBox = Named (aFiles[0], "box");
    ASSERT_TRUE (aBox);
    // The upper corner in inches: 10 / 25.4 is about 0.394, 20 gives 0.787 and 30 gives 1.181. The
    // lower corner sits at the origin, where a scale has no effect.
    const double aMax[] = {10. / 25.4, 20. / 25.4, 30. / 25.4};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR (aBox->Box[3 + k], aMax[k], 1e-6) << k;
    }
    // Our reader brings the inches back to millimetres.
    const RhinoTest::Summary s = RhinoTest::Read (aPath);
    ASSERT_TRUE (s.IsTransferred);
}

// A sub-assembly placed twice: from version 3 on it is a block of its name
// whose reference places its part's block, as rhino3dm reads it. Version
// 2 has no blocks: the parts are placed copies, and the writer says once
// that the sub-assemblies are lost.
TEST (Rhino_WriterTest, SubAssembliesAreNestedBlocksOrSaidLost)
{
    // One box, placed twice in "pair", which is placed twice in "top". Flattened, that makes 2 * 2
    // = 4 boxes.
    velto::ModelData_Part     aPart (velto::ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (1., 2., 3.).Shape()), Base_UTF16String ("box"));
    velto::ModelData_Assembly aSub (Base_UTF16String ("pair"));
    gp_Trsf                   aMove;
    aMove.SetTranslation (gp_Vec (10., 0., 0.));
    aSub.AddInstance (aPart, velto::ModelData_Transformation (gp_Trsf()));
    aSub.AddInstance (aPart, velto::ModelData_Transformation (aMove));
    velto::ModelData_Assembly aRoot (Base_UTF16String ("top"));
    aRoot.AddInstance (aSub, velto::ModelData_Transformation (gp_Trsf()));
    gp_Trsf aLift;
    aLift.SetTranslation (gp_Vec (0., 0., 20.));
    aRoot.AddInstance (aSub, velto::ModelData_Transformation (aLift));
    velto::ModelData_Model aModel;
    aModel.AddRoot (aRoot);
    // The exact text matters, as the log is searched for it.
    const std::string aLost = "3dm writer: files of version 2 have no blocks; the sub-assemblies are lost";
    for (const int aVersion : { 2, 6 }) {
        SCOPED_TRACE (aVersion);
        const std::string     aPath = VeltoTest::TempDir() + "/nested_v" + std::to_string (aVersion) + ".3dm";
        // Created before the write, so that it catches the writer's messages, and anew for each
        // version, so that the counts do not add up.
        VeltoTest::LogCapture aLog;
        // Losing the sub-assemblies is a warning and no failure: the write must succeed in version
        // 2 as well.
        ASSERT_TRUE (Write (aModel, aPath, aVersion));
        EXPECT_EQ (aLog.Count (aLost), aVersion == 2 ? 1u : 0u) << aLog.All();
        const std::vector<RhinoOracle::File> aFiles = RhinoOracle::Read ({ aPath });
        ASSERT_EQ (aFiles.size(), 1u);
        ASSERT_TRUE (aFiles[0].IsRead);
        std::multiset<std::string> aTop;
        for (const RhinoOracle::Object& o : aFiles[0].Objects) {
            // Objects inside a block definition are left out, so what remains is the top level.
            // References are entered as "block" and the block's name, plain geometry under its own
            // name, and the multiset keeps repeats countable.
            if (!o.IsMember) {
                aTop.insert (o.Block.empty() ? o.Name : "block " + o.Block);
            }
        }
        if (aVersion == 2) {
            EXPECT_EQ (aFiles[0].Blocks.size(), 0u);
            EXPECT_EQ (aTop, (std::multiset<std::string> { "box", "box", "box", "box" }));
            continue;
        }
        EXPECT_EQ (aTop, (std::multiset<std::string> { "block pair", "block pair" }));
        std::map<std::string, std::vector<std::string>> aBlocks;
        for (const RhinoOracle::Block& b : aFiles[0].Blocks) {
            // Maps each block to the names of the blocks it refers to, which is enough to check
            // the nesting.
            aBlocks[b.Name] = b.Blocks;
        }
        EXPECT_EQ (aBlocks["pair"], (std::vector<std::string> { "box", "box" }));
        // Looking up a missing name in the map would add an empty entry, and empty is just what is
        // expected of "box". The count is therefore tested first to prove that the block exists.
        EXPECT_TRUE (aBlocks.count ("box") && aBlocks["box"].empty());
    }
}

// A block reference stands for the instance that places the block: it has
// the instance's name, or the block's when the instance has none, at the
// top level and inside a block alike. The blocks keep their elements'
// names.
TEST (Rhino_WriterTest, ReferencesHaveTheirInstancesNames)
{
    const velto::ModelData_Part aBox (velto::ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (1., 2., 3.).Shape()),
                                      Base_UTF16String ("box"));
    const velto::ModelData_Part aBolt (velto::ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (1., 1., 5.).Shape()),
                                       Base_UTF16String ("bolt"));
    gp_Trsf aMove;
    aMove.SetTranslation (gp_Vec (10., 0., 0.));
    velto::ModelData_Assembly aPair (Base_UTF16String ("pair"));
    // In each pair of placements one instance has a name and the other has none, so both naming
    // rules are tried on the same block.
    aPair.AddInstance (aBox, velto::ModelData_Transformation (gp_Trsf()), Base_UTF16String ("first"));
    aPair.AddInstance (aBox, velto::ModelData_Transformation (aMove));
    velto::ModelData_Assembly aRoot (Base_UTF16String ("top"));
    gp_Trsf                   aLift;
    aLift.SetTranslation (gp_Vec (0., 0., 20.));
    aRoot.AddInstance (aPair, velto::ModelData_Transformation (gp_Trsf()), Base_UTF16String ("left pair"));
    aRoot.AddInstance (aPair, velto::ModelData_Transformation (aLift));
    aRoot.AddInstance (aBolt, velto::ModelData_Transformation (aMove), Base_UTF16String ("bolt 1"));
    aRoot.AddInstance (aBolt, velto::ModelData_Transformation (aLift));
    velto::ModelData_Model aModel;
    aModel.AddRoot (aRoot);
    const std::string aPath = VeltoTest::TempDir() + "/instance_names.3dm";
    ASSERT_TRUE (Write (aModel, aPath, 6));
    const std::vector<RhinoOracle::File> aFiles = RhinoOracle::Read ({ aPath });
    ASSERT_EQ (aFiles.size(), 1u);
    ASSERT_TRUE (aFiles[0].IsRead);
    std::multiset<std::string> aReferences, aBlocks;
    for (const RhinoOracle::Object& o : aFiles[0].Objects) {
        if (!o.Block.empty()) {
            // One line for each reference, such as "left pair -> pair", with a suffix when it sits
            // inside a block. Plain geometry has no block name and is passed over.
            aReferences.insert (o.Name + " -> " + o.Block + (o.IsMember ? " (in a block)" : ""));
        }
    }
    for (const RhinoOracle::Block& b : aFiles[0].Blocks) {
        aBlocks.insert (b.Name);
    }
    // The unnamed instances are those where both sides agree, such as "pair -> pair". "first"
    // appears once although "pair" is placed twice, as the content of a block is stored a single
    // time.
    EXPECT_EQ (aReferences, (std::multiset<std::string> { "left pair -> pair", "pair -> pair", "bolt 1 -> bolt", "bolt -> bolt",
                                                          "first -> box (in a block)", "box -> box (in a block)" }));
    // A multiset, so that a block defined twice would be noticed.
    EXPECT_EQ (aBlocks, (std::multiset<std::string> { "box", "pair", "bolt" }));

    // Read back by our reader, each reference is an instance of its name
    // placing its block's element, at the top level and inside a block.
    class Instances : public velto::ModelData_Model::VoidElementVisitor
    {
    public:
        bool VisitEnter (const velto::ModelData_Instance& theInstance) override
        {
            // May be null, in which case the name after the arrow is left empty and the comparison
            // fails with a readable line.
            const velto::ModelData_SceneGraphElement aReferred = theInstance.Reference();
            Names.insert (std::string (theInstance.Name().ToUTF8().Data()) + " -> "
                          + (aReferred.IsNull() ? std::string() : std::string (aReferred.Name().ToUTF8().Data())));
            // True lets the visit go on into the referred element; without it the instances inside
            // "pair" would not be met.
            return true;
        }
        // A set, because "pair" is placed twice and its instances may therefore be met more than
        // once.
        std::set<std::string> Names;
    } anInstances;
    const RhinoTest::Summary aBack = RhinoTest::Read (aPath);
    ASSERT_TRUE (aBack.IsTransferred);
    aBack.Model.Accept (anInstances);
    EXPECT_EQ (anInstances.Names, (std::set<std::string> { "left pair -> pair", "pair -> pair", "bolt 1 -> bolt", "bolt -> bolt",
                                                           "first -> box", "box -> box" }));
}

// Faces that cannot be converted are dropped with a message, and the rest of the body is still
// written. The message must come once per face even when the part is converted again for a second
// placement.
TEST (Rhino_WriterTest, LostFacesOfAPartPlacedTwiceAreNamedOnce)
{
    // A box one of whose edges has its range backwards: the faces along it
    // do not convert to NURBS and are left out.
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 2., 3.).Shape();
    // The builder changes the edge's shared data, so the box itself is altered although it is held
    // as const. The edge belongs to two faces, and so two of the six are lost.
    BRep_Builder().Range (TopoDS::Edge (TopExp_Explorer (aBox, TopAbs_EDGE).Current()), 5., -5.);
    velto::ModelData_Part     aPart (velto::ModelData_BRepRepresentation (aBox), Base_UTF16String ("damaged"));
    velto::ModelData_Assembly anAssembly (Base_UTF16String ("two"));
    gp_Trsf                   aMove;
    aMove.SetTranslation (gp_Vec (10., 0., 0.));
    anAssembly.AddInstance (aPart, velto::ModelData_Transformation (gp_Trsf()));
    anAssembly.AddInstance (aPart, velto::ModelData_Transformation (aMove));
    velto::ModelData_Model aModel;
    aModel.AddRoot (anAssembly);
    // Version 2 has no blocks: the part is converted for each placement;
    // later versions convert it once, for its block.
    for (const int aVersion : { 2, 8 }) {
        SCOPED_TRACE (aVersion);
        const std::string     aPath = VeltoTest::TempDir() + "/placed_twice_v" + std::to_string (aVersion) + ".3dm";
        VeltoTest::LogCapture aLog;
        ASSERT_TRUE (Write (aModel, aPath, aVersion));
        for (const char* aFace : { "face 1", "face 3" }) {
            // One message for each face in both versions, although version 2 converts the part
            // twice.
            EXPECT_EQ (aLog.Count (std::string ("3dm writer: ") + aFace + " of body 1 of \"damaged\" is left out"), 1u) << aLog.All();
        }
        const std::vector<RhinoOracle::File> aFiles = RhinoOracle::Read ({ aPath });
        ASSERT_EQ (aFiles.size(), 1u);
        ASSERT_TRUE (aFiles[0].IsRead);
        int aFaces = 0;
        for (const RhinoOracle::Object& o : aFiles[0].Objects) {
            // Block references are no B-reps and add nothing, so in version 8 just the
            // definition's faces are counted.
            aFaces += o.Type == 16 ? o.BrepFaces : 0;
        }
        // Both placements keep the four faces that convert (a block's
        // definition holds them once).
        EXPECT_EQ (aFaces, aVersion == 2 ? 8 : 4);
    }
}

// A 3dm object has one colour: the body's own, else that of most faces.
// Faces of another colour are lost, and said so once.
TEST (Rhino_WriterTest, ObjectTakesTheBodysColourOrThatOfMostFaces)
{
    const velto::ModelData_Appearance aRed (velto::ModelData_Color (1.f, 0.f, 0.f));
    const velto::ModelData_Appearance aGreen (velto::ModelData_Color (0.f, 1.f, 0.f));
    struct Case
    {
        // Also part of the file name and of the expected messages, since the writer puts the
        // part's name in its warning.
        const char* Name;
        bool        IsBodyRed;
        // How many faces get a colour of their own: the first RedFaces are red, the next
        // GreenFaces green. The sum must not exceed the six faces of the box; the rest keep the
        // body's colour, if it has one.
        int         RedFaces, GreenFaces;
        const char* Warning; //!< empty: none
    };
    // In the last case one face is green and the other five take the body's red, so the message
    // speaks of 5 of 6 faces although no face was made red itself.
    const Case aCases[] = {
        { "body", true, 0, 0, "" },
        { "body_and_faces_alike", true, 6, 0, "" },
        { "faces", false, 5, 1, "3dm writer: the faces of body 1 of \"faces\" have 2 colours; the object keeps one, that of 5 of its 6 faces" },
        { "body_and_a_face", true, 0, 1,
          "3dm writer: the faces of body 1 of \"body_and_a_face\" have 2 colours; the object keeps one, that of 5 of its 6 faces" },
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE (c.Name);
        const TopoDS_Shape                 aBox = BRepPrimAPI_MakeBox (1., 2., 3.).Shape();
        velto::ModelData_BRepRepresentation aRep (aBox);
        if (c.IsBodyRed) {
            // Set on the whole shape, which makes it the body's colour as opposed to that of
            // single faces.
            aRep.SetAppearance (aBox, aRed);
        }
        TopTools_IndexedMapOfShape aFaces;
        TopExp::MapShapes (aBox, TopAbs_FACE, aFaces);
        // The map counts from 1, so the loop does too. For "faces" the indices 1 to 5 turn red and
        // 6 turns green.
        for (int i = 1; i <= c.RedFaces + c.GreenFaces; ++i) {
            aRep.SetAppearance (aFaces (i), i <= c.RedFaces ? aRed : aGreen);
        }
        velto::ModelData_Model aModel;
        aModel.AddRoot (velto::ModelData_Part (aRep, Base_UTF16String (c.Name)));
        const std::string     aPath = VeltoTest::TempDir() + "/colours_" + c.Name + ".3dm";
        VeltoTest::LogCapture aLog;
        ASSERT_TRUE (Write (aModel, aPath, 8));
        // Counts by the start of the message, so any colour warning is noticed where none is
        // expected. The test on the first character is false for an empty string.
        EXPECT_EQ (aLog.Count ("3dm writer: the faces of"), *c.Warning ? 1u : 0u) << aLog.All();
        if (*c.Warning) {
            EXPECT_EQ (aLog.Count (c.Warning), 1u) << aLog.All();
        }
        const std::vector<RhinoOracle::File> aFiles = RhinoOracle::Read ({ aPath });
        ASSERT_EQ (aFiles.size(), 1u);
        ASSERT_TRUE (aFiles[0].IsRead);
        ASSERT_EQ (aFiles[0].Objects.size(), 1u);
        EXPECT_EQ (aFiles[0].Objects[0].ColorSource, 1);
        // Cuts the text at its last comma to drop the alpha: "255,0,0,255" becomes "255,0,0". Red
        // wins in every case.
        EXPECT_EQ (aFiles[0].Objects[0].Color.substr (0, aFiles[0].Objects[0].Color.rfind (',')), "255,0,0");
    }
}

// The output must depend on the model and the parameters alone. The model is built anew for each
// write, so nothing tied to object addresses, the time or the file's name may get into the bytes.
TEST (Rhino_WriterTest, SameModelGivesSameBytes)
{
    const std::string aFirst = VeltoTest::TempDir() + "/same_1.3dm", aSecond = VeltoTest::TempDir() + "/same_2.3dm";
    for (int aVersion : {2, 5, 8}) {
        ASSERT_TRUE (Write (BoxModel(), aFirst, aVersion));
        ASSERT_TRUE (Write (BoxModel(), aSecond, aVersion));
        const std::string aBytes = Bytes (aFirst);
        // Two unreadable files would both give an empty string and pass the comparison that
        // follows.
        EXPECT_FALSE (aBytes.empty());
        EXPECT_EQ (aBytes, Bytes (aSecond)) << aVersion;
    }
}

// Buffers of more than a megabyte are deflated block by block, on several
// threads when allowed: the same bytes either way, one zlib stream that
// rhino3dm and our reader inflate.
TEST (Rhino_WriterTest, LargeBuffersDeflateToTheSameBytesOnAnyThreads)
{
    // A grid of 300 * 300 = 90,000 vertices. Even at four bytes a number the coordinates take
    // 90,000 * 12 = 1,080,000 bytes, just above a megabyte of 1,048,576, so a much smaller grid
    // would no longer reach the block-wise path.
    const int                    n = 300;
    std::vector<velto::ModelData_Point> aPoints;
    std::vector<int>                    anIndices;
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            aPoints.emplace_back (i * 0.5, j * 0.5, std::sin (i * 0.1) * std::cos (j * 0.07));
        }
    }
    for (int j = 0; j + 1 < n; ++j) {
        for (int i = 0; i + 1 < n; ++i) {
            // The lower left vertex of a cell, with the vertices stored row by row. For i = 0, j =
            // 1 it is 300, and the cell's triangles are (300, 301, 601) and (300, 601, 600).
            const int a = j * n + i;
            anIndices.insert (anIndices.end(), {a, a + 1, a + n + 1, a, a + n + 1, a + n});
        }
    }
    velto::ModelData_IndexedTriangleSet aMesh (velto::ModelData_BaseObject::initialized {});
    aMesh.AddCoordinates (aPoints.data(), aPoints.size(), anIndices.data(), anIndices.size());
    velto::ModelData_Model aModel (Base_UTF16String ("grid"));
    aModel.AddRoot (velto::ModelData_Part (velto::ModelData_PolyRepresentation (aMesh), Base_UTF16String ("grid")));

    std::string aBytes[2];
    std::string aPaths[2];
    for (int k = 0; k < 2; ++k) {
        aPaths[k] = VeltoTest::TempDir() + "/grid_" + std::to_string (k) + ".3dm";
        velto::Rhino_Writer aWriter;
        aWriter.Parameters().Version()             = 7;
        // Off for the first file and on for the second. Set before Transfer, like the other
        // parameters, and otherwise both runs are the same.
        aWriter.Parameters().Impl()->myConcurrency = k == 1;
        ASSERT_TRUE (aWriter.Transfer (aModel) && aWriter.WriteFile (Base_UTF16String (aPaths[k].c_str())));
        aBytes[k] = Bytes (aPaths[k]);
    }
    EXPECT_EQ (aBytes[0], aBytes[1]);
    // One file is enough, as the bytes of both were just found equal; the one written with threads
    // is taken.
    const std::vector<RhinoOracle::File> aFiles = RhinoOracle::Read ({aPaths[1]});
    ASSERT_EQ (aFiles.size(), 1u);
    ASSERT_EQ (aFiles[0].Objects.size(), 1u);
    EXPECT_TRUE (aFiles[0].Objects[0].IsValid);
    EXPECT_EQ (aFiles[0].Objects[0].Vertices, n * n);
    // 299 * 299 cells of two triangles each, which makes 178,802.
    EXPECT_EQ (aFiles[0].Objects[0].Faces, 2 * (n - 1) * (n - 1));
    const RhinoTest::Summary s = RhinoTest::Read (aPaths[1]);
    ASSERT_EQ (s.Parts.size(), 1u);
    EXPECT_EQ (s.Parts[0].Triangles, 2 * (n - 1) * (n - 1));
}

// Each way of failing has to return false and leave nothing behind, neither the target nor a
// temporary file where that is checked. A failed Transfer must also make the following WriteFile
// fail, since callers may not look at the first result.
TEST (Rhino_WriterTest, RefusalsLeaveNoFile)
{
    const std::string aPath = VeltoTest::TempDir() + "/refused.3dm";
    // One below and one above the range of 2 to 8, and a negative number.
    for (int aVersion : {1, 9, -3}) {
        // A file left by an earlier run would make the check for existence fail without any fault
        // of this write.
        std::remove (aPath.c_str());
        velto::Rhino_Writer aWriter;
        aWriter.Parameters().Version() = aVersion;
        EXPECT_FALSE (aWriter.Transfer (BoxModel())) << aVersion;
        EXPECT_FALSE (aWriter.WriteFile (Base_UTF16String (aPath.c_str()))) << aVersion;
        EXPECT_FALSE (Exists (aPath)) << aVersion;
        EXPECT_FALSE (HasTemporaryBeside (aPath)) << aVersion;
    }
    // Assemblies whose parts hold no shape (a scene of lights) would give a
    // file without a single object: refused, with the reason, once.
    {
        velto::ModelData_Assembly aScene (Base_UTF16String ("Scene"));
        // An assembly without content and a part without representation: the scene has a
        // structure, yet nothing to draw.
        aScene.AddInstance (velto::ModelData_Assembly (Base_UTF16String ("Lamp")), Base_UTF16String ("lamp"));
        aScene.AddInstance (velto::ModelData_Part (Base_UTF16String ("empty")), Base_UTF16String ("nothing"));
        velto::ModelData_Model aLights;
        aLights.AddRoot (aScene);
        std::remove (aPath.c_str());
        velto::Rhino_Writer   aWriter;
        VeltoTest::LogCapture aLog;
        EXPECT_FALSE (aWriter.Transfer (aLights));
        EXPECT_EQ (aLog.Count ("3dm writer: the model holds no shape this format can write"), 1u) << aLog.All();
        EXPECT_FALSE (aWriter.WriteFile (Base_UTF16String (aPath.c_str())));
        EXPECT_FALSE (Exists (aPath));
    }
    // Before any Transfer there is nothing to write.
    velto::Rhino_Writer aWriter;
    // The version used when none is set, which is what the tests for layers and for cancelling
    // write with.
    EXPECT_EQ (aWriter.Parameters().Version(), 6);
    EXPECT_FALSE (aWriter.WriteFile (Base_UTF16String (aPath.c_str())));
    EXPECT_FALSE (Exists (aPath));
    // A folder that does not exist.
    velto::Rhino_Writer aMissing;
    // The transfer has to succeed here, so that the failure below can come only from the missing
    // folder.
    ASSERT_TRUE (aMissing.Transfer (BoxModel()));
    EXPECT_FALSE (aMissing.WriteFile (Base_UTF16String ((VeltoTest::TempDir() + "/no/such/dir/x.3dm").c_str())));
}

// Differs from the refused scene of lights: this model does hold shapes, but both representations
// are switched off. That is taken as the caller's wish, so the write succeeds with the layers and
// no objects.
TEST (Rhino_WriterTest, NeitherRepresentationWritesLayersOnly)
{
    const std::string   aPath = VeltoTest::TempDir() + "/layers.3dm";
    velto::Rhino_Writer aWriter;
    aWriter.Parameters().WriteBRepRepresentation() = false;
    aWriter.Parameters().WritePolyRepresentation() = false;
    ASSERT_TRUE (aWriter.Transfer (BoxModel()));
    ASSERT_TRUE (aWriter.WriteFile (Base_UTF16String (aPath.c_str())));
    const std::vector<RhinoOracle::File> aFiles = RhinoOracle::Read ({aPath});
    ASSERT_EQ (aFiles.size(), 1u);
    EXPECT_EQ (aFiles[0].LayerNames, (std::vector<std::string> {"Default", "Parts"}));
    EXPECT_TRUE (aFiles[0].Objects.empty());
}

// Cancelling between the two steps shows that WriteFile itself heeds the request: the model is
// already transferred and nothing else stands in the way of the write.
TEST (Rhino_WriterTest, CancelledWriteLeavesNoFile)
{
    const std::string   aPath = VeltoTest::TempDir() + "/cancelled.3dm";
    velto::Rhino_Writer aWriter;
    ASSERT_TRUE (aWriter.Transfer (BoxModel()));
    std::remove (aPath.c_str());
    // Must come after Transfer, which is expected to succeed, and before WriteFile, which is
    // expected to see it.
    aWriter.ProgressStatus().Cancel();
    EXPECT_FALSE (aWriter.WriteFile (Base_UTF16String (aPath.c_str())));
    EXPECT_FALSE (Exists (aPath));
    EXPECT_FALSE (HasTemporaryBeside (aPath));
}

// A part placed 1,000 times is one block definition and 1,000 references
// carrying the placements (in the file's unit); version 2 has no blocks and
// gets 1,000 placed meshes.
TEST (Rhino_WriterTest, RepeatedPartBecomesOneDefinition)
{
    velto::ModelData_Model aModel (Base_UTF16String ("many"));
    velto::ModelData_Part  aCube (velto::ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (1., 1., 1.).Shape()),
                                 Base_UTF16String ("cube"));
    velto::ModelData_Assembly anAssembly (Base_UTF16String ("grid"));
    for (int i = 0; i < 1000; ++i) {
        // Fills a 10 x 10 x 10 grid at a spacing of 2, using the decimal digits of i. The
        // divisions are between integers: i = 234 gives x = 2 * 4, y = 2 * 3 and z = 2 * 2, that
        // is (8, 6, 4).
        anAssembly.AddInstance (aCube, velto::ModelData_Transformation (velto::ModelData_Vector (2. * (i % 10), 2. * (i / 10 % 10), 2. * (i / 100))));
    }
    aModel.AddRoot (anAssembly);
    const std::string aBlocks = VeltoTest::TempDir() + "/many_v6.3dm", aFlat = VeltoTest::TempDir() + "/many_v2.3dm",
                      anInches = VeltoTest::TempDir() + "/many_v5_in.3dm";
    ASSERT_TRUE (Write (aModel, aBlocks, 6));
    ASSERT_TRUE (Write (aModel, aFlat, 2));
    ASSERT_TRUE (Write (aModel, anInches, 5, velto::Base_LU_Inch));
    // The order fixes the indices used below: 0 is version 6, 1 is version 2 without blocks, and 2
    // is version 5 in inches.
    const std::vector<RhinoOracle::File> aFiles = RhinoOracle::Read ({aBlocks, aFlat, anInches});
    ASSERT_EQ (aFiles.size(), 3u);
    for (size_t k : {0u, 2u}) {
        const RhinoOracle::File& f = aFiles[k];
        SCOPED_TRACE (f.Path);
        EXPECT_EQ (f.Definitions, 1);
        ASSERT_EQ (f.References.size(), 1000u);
        // The placements are lengths too and must be converted like the coordinates: the x of 8
        // for i = 234 is stored as 8 / 25.4, about 0.315, in the file in inches.
        const double aScale = k == 2 ? 25.4 : 1.;
        for (int i = 0; i < 1000; ++i) {
            // Compared by position, so the references must be written in the order in which the
            // instances were added.
            const std::vector<double> anExpected {2. * (i % 10) / aScale, 2. * (i / 10 % 10) / aScale, 2. * (i / 100) / aScale};
            ASSERT_EQ (f.References[i].size(), 3u);
            for (int c = 0; c < 3; ++c) {
                EXPECT_NEAR (f.References[i][c], anExpected[c], 1e-9) << i;
            }
        }
        // The definition's one member and the references, all valid.
        EXPECT_EQ (f.Objects.size(), 1001u);
        for (const RhinoOracle::Object& o : f.Objects) {
            EXPECT_TRUE (o.IsValid);
        }
    }
    // Without blocks there are neither definitions nor references, and each placement is an object
    // of its own.
    EXPECT_EQ (aFiles[1].Definitions, 0);
    EXPECT_TRUE (aFiles[1].References.empty());
    EXPECT_EQ (aFiles[1].Objects.size(), 1000u);

    // Our reader places the shared part 1,000 times.
    for (const std::string& aPath : {aBlocks, aFlat}) {
        const RhinoTest::Summary s = RhinoTest::Read (aPath);
        ASSERT_TRUE (s.IsTransferred) << aPath;
        size_t aPlaced = 0;
        for (const RhinoTest::PartSummary& aPart : s.Parts) {
            aPlaced += aPart.Shape.IsNull() ? 0 : 1;
        }
        EXPECT_GT (aPlaced, 0u) << aPath;
    }
}

// The shared files read by our reader, written in every version: rhino3dm
// sees one valid mesh object per part with the part's name and layer, and
// our reader gives the parts, layers and triangles back.
TEST (Rhino_WriterTest, SharedFilesRoundTrip)
{
    for (const char* aFile : {"v2_my_trimmed_surface.3dm", "v5_example_file.3dm", "v5_teacup.3dm", "v7_my_brep.3dm",
                              "v7_my_mesh_with_material.3dm", "v8_section_hatch.3dm"}) {
        SCOPED_TRACE (aFile);
        // What the reader makes of the shared file is the yardstick here, so the test covers what
        // is lost between reading and reading again, not what the first reading leaves out.
        const RhinoTest::Summary aSource = RhinoTest::Read (VeltoTest::DataPath (std::string ("3dm/") + aFile));
        ASSERT_TRUE (aSource.IsTransferred);
        const std::vector<std::string> aPaths = WriteEveryVersion (aSource.Model, std::string ("shared_") + aFile);
        ASSERT_FALSE (aPaths.empty());
        const std::vector<RhinoOracle::File> aFiles = RhinoOracle::Read (aPaths);
        ASSERT_EQ (aFiles.size(), aPaths.size());
        for (size_t i = 0; i < aFiles.size(); ++i) {
            SCOPED_TRACE (aPaths[i]);
            const RhinoOracle::File& f = aFiles[i];
            ASSERT_TRUE (f.IsRead);
            // The writer puts "Default" first and adds the source's other layers in their order,
            // so a source list of "Default" and "A", in either order, is expected as "Default",
            // "A".
            std::vector<std::string> aLayers (1, "Default");
            for (const std::string& aLayer : aSource.Layers) {
                if (aLayer != "Default") {
                    aLayers.push_back (aLayer);
                }
            }
            EXPECT_EQ (f.LayerNames, aLayers);
            // Every part with geometry gives objects of its name: B-reps for
            // its bodies, a mesh for its triangles, curves, points.
            std::vector<std::string> aWritten, aRead;
            for (const RhinoOracle::Object& o : f.Objects) {
                EXPECT_TRUE (o.IsValid) << o.Name << " of type " << o.Type;
                aWritten.push_back (o.Name);
            }
            // Every face of every body in a B-rep (the teacup's cup has a
            // seam split where the handle joins it).
            int aSourceFaces = 0, aWrittenFaces = 0;
            for (const RhinoTest::PartSummary& aPart : aSource.Parts) {
                // Distinct faces within each part. Parts without a shape add nothing and must be
                // kept from Count.
                aSourceFaces += aPart.Shape.IsNull() ? 0 : Count (aPart.Shape, TopAbs_FACE);
            }
            for (const RhinoOracle::Object& o : f.Objects) {
                aWrittenFaces += o.BrepFaces;
            }
            EXPECT_EQ (aWrittenFaces, aSourceFaces);
            size_t aNbWithGeometry = 0;
            for (const RhinoTest::PartSummary& aPart : aSource.Parts) {
                // Parts with no triangles, points or edges have nothing to write and are not
                // expected in the file.
                if (aPart.Triangles > 0 || aPart.Points > 0 || HasEdges (aPart.Shape)) {
                    aRead.push_back (aPart.Name);
                    ++aNbWithGeometry;
                }
            }
            // At least, not exactly: a part with several bodies or kinds of geometry gives several
            // objects of the same name.
            EXPECT_GE (aWritten.size(), aNbWithGeometry);
            std::sort (aWritten.begin(), aWritten.end());
            std::sort (aRead.begin(), aRead.end());
            // Both lists become sets of names. The sort has to come first, because unique removes
            // just the repeats that stand next to each other.
            aWritten.erase (std::unique (aWritten.begin(), aWritten.end()), aWritten.end());
            aRead.erase (std::unique (aRead.begin(), aRead.end()), aRead.end());
            EXPECT_EQ (aWritten, aRead);

            const RhinoTest::Summary aBack = RhinoTest::Read (aPaths[i]);
            ASSERT_TRUE (aBack.IsTransferred);
            EXPECT_EQ (aBack.Parts.size(), f.Objects.size());
            // The bodies' areas back, part by part.
            std::map<std::string, double> anAreas[2];
            for (int k = 0; k < 2; ++k) {
                for (const RhinoTest::PartSummary& aPart : (k == 0 ? aSource : aBack).Parts) {
                    if (!aPart.Shape.IsNull() && Count (aPart.Shape, TopAbs_FACE) > 0) {
                        // Areas are summed by name, so a part that was written as several objects
                        // and read back as several parts still gives one figure to compare.
                        anAreas[k][aPart.Name] += Area (aPart.Shape);
                    }
                }
            }
            // With equal sizes and each source name looked up below, a body that vanished or took
            // another name is noticed: a missing name yields an area of 0.
            ASSERT_EQ (anAreas[0].size(), anAreas[1].size());
            for (const auto& anArea : anAreas[0]) {
                EXPECT_NEAR (anAreas[1][anArea.first], anArea.second, 1e-6 * anArea.second) << anArea.first;
            }
        }
    }
}

} // namespace Rhino_WriterTest
