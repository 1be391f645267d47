// Where and how the STEP writer writes: paths, streams, output kinds and
// repeatable output.

#include <STEPTestOcct.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>
#include <Velto/tests/common/VeltoTest.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Shape.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_Transformation.hxx>
#include <STEP_Writer.hxx>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <tbb/global_control.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

namespace STEP_WriterFilesTestLocal {

// Checks where the STEP writer can write, what each preferred representation type looks like to
// OCCT, and that the output does not depend on threads. Sample builds a model with shared parts,
// equal names, a cavity and layers, so that many kinds of records have to come out in a stable
// order. Tests that compare whole texts turn on myDeterministicWrite first, while the path test
// leaves it alone and compares sizes. FileText and Count reduce files and shapes to values that
// can be compared.
std::string FileText (const std::string& thePath)
{
    // Binary mode keeps line ends as they are, so the length of the text is the size of the file.
    std::ifstream     aFile (thePath, std::ios::binary);
    std::stringstream aText;
    aText << aFile.rdbuf();
    return aText.str();
}

velto::ModelData_Model Sample()
{
    // The box reaches from -20 to 20 on each axis and the sphere has radius 8 around the origin,
    // so the cut leaves a closed void inside: a solid with two shells.
    const TopoDS_Shape aCavity = BRepAlgoAPI_Cut (BRepPrimAPI_MakeBox (gp_Pnt (-20., -20., -20.), 40., 40., 40.).Shape(),
                                                  BRepPrimAPI_MakeSphere (8.).Shape()).Shape();
    velto::ModelData_Part aBlock (velto::ModelData_BRepRepresentation (aCavity), velto::Base_UTF16String ("block"));
    velto::ModelData_Part aPin (velto::ModelData_BRepRepresentation (BRepPrimAPI_MakeCylinder (2., 9.).Shape()),
                                velto::Base_UTF16String ("pin"));
    velto::ModelData_Assembly aTop (velto::Base_UTF16String ("top"));
    aTop.AddInstance (aBlock, velto::Base_UTF16String ("b"));
    gp_Trsf aMove;
    aMove.SetTranslation (gp_Vec (50., 0., 0.));
    for (int i = 0; i < 6; ++i) {
        // The pin takes the translation left by the turn before: at i = 2 it sits at y = 10, while
        // the solo part of that turn goes to y = 20. All six instances share one part.
        aTop.AddInstance (aPin, velto::ModelData_Transformation (aMove), velto::Base_UTF16String ("p"));
        aMove.SetTranslation (gp_Vec (50., 10. * i, 0.));
        // Each turn makes a new part under the same name, with lengths from 1 to 6, so the six
        // products cannot be told apart by name.
        velto::ModelData_Part aSolo (velto::ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (1. + i, 2., 3.).Shape()),
                                     velto::Base_UTF16String ("solo"));
        aTop.AddInstance (aSolo, velto::ModelData_Transformation (aMove), velto::Base_UTF16String ("s"));
    }
    // Several bodies of one part in layers, whose items come from parallel
    // body conversions.
    velto::ModelData_BRepRepresentation aBodies ((velto::ModelData_BaseObject::initialized()));
    velto::ModelData_Layer aFaces (velto::Base_UTF16String ("faces"));
    for (int i = 0; i < 5; ++i) {
        // The boxes are 1 wide and start 5 apart, so they stay separate bodies.
        const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (gp_Pnt (5. * i, 0., 0.), 1., 2., 3.).Shape();
        aBodies.Add (aBox);
        for (TopExp_Explorer anExp (aBox, TopAbs_FACE); anExp.More(); anExp.Next()) {
            // Five boxes with six faces each put 30 items into this layer.
            aBodies.AddToLayer (anExp.Current(), aFaces);
        }
    }
    velto::ModelData_Part aMany (aBodies, velto::Base_UTF16String ("many"));
    velto::ModelData_Layer aParts (velto::Base_UTF16String ("parts"));
    // This layer holds a whole part, the other one single faces, so both kinds of layer items are
    // written.
    aParts.Add (aMany);
    aTop.AddInstance (aMany, velto::Base_UTF16String ("m"));

    velto::ModelData_Model aModel;
    aModel.AddRoot (aTop);
    aModel.AddLayer (aParts);
    aModel.AddLayer (aFaces);
    return aModel;
}

// Counts visits, not distinct shapes: an edge shared by two faces is counted twice, which makes 24
// for the edges of a solid box.
int Count (const TopoDS_Shape& theShape, TopAbs_ShapeEnum theType)
{
    int aCount = 0;
    for (TopExp_Explorer anExp (theShape, theType); anExp.More(); anExp.Next()) {
        ++aCount;
    }
    return aCount;
}

TEST (STEP_WriterFilesTest, PathsAndStreams)
{
    const std::string aFolder = VeltoTest::TempDir();
    velto::STEP_Writer aWriter;
    // Without a transfer there is nothing to write, and the writer has to say so.
    EXPECT_FALSE (aWriter.WriteFile (velto::Base_UTF16String ((aFolder + "/early.stp").c_str())));
    // The sample is a temporary that is gone after this statement, so the writes below depend on
    // what the writer itself keeps.
    ASSERT_TRUE (aWriter.Transfer (Sample()));

    std::filesystem::remove_all (aFolder + "/out");
    std::filesystem::create_directories (aFolder + "/out");
    ASSERT_TRUE (aWriter.WriteFile (velto::Base_UTF16String ((aFolder + "/out/part.stp").c_str())));
    // A count of exactly one also shows that no helper file stays beside the result.
    EXPECT_EQ (std::distance (std::filesystem::directory_iterator (aFolder + "/out"), std::filesystem::directory_iterator()), 1);
    EXPECT_EQ (STEPTest::OcctRead (aFolder + "/out/part.stp").Fails, 0);
    const std::string aFirst = FileText (aFolder + "/out/part.stp");

    // A second write of the same transfer replaces the file completely.
    ASSERT_TRUE (aWriter.WriteFile (velto::Base_UTF16String ((aFolder + "/out/part.stp").c_str())));
    // Appending to the old file instead of replacing it would make it larger.
    EXPECT_EQ (FileText (aFolder + "/out/part.stp").size(), aFirst.size());

    // Nothing is written where no file can be, and nothing is left behind.
    std::ofstream (aFolder + "/plain") << "x";
    // The first path uses a plain file as a folder and the second has no file name. On Linux
    // /dev/full can be opened but refuses the data, so there the failure shows only during writing
    // or flushing.
    for (const std::string& aBad : { aFolder + "/plain/inside.stp", aFolder + "/out/", std::string ("/dev/full") }) {
        EXPECT_FALSE (aWriter.WriteFile (velto::Base_UTF16String (aBad.c_str()))) << aBad;
    }
    // The failed writes must neither add files here nor touch the good one.
    EXPECT_EQ (std::distance (std::filesystem::directory_iterator (aFolder + "/out"), std::filesystem::directory_iterator()), 1);
    EXPECT_EQ (FileText (aFolder + "/out/part.stp").size(), aFirst.size());

    std::ostringstream aStream;
    EXPECT_TRUE (aWriter.WriteFile (aStream));
    EXPECT_NE (aStream.str().find ("ISO-10303-21;"), std::string::npos);
    std::ostringstream aBroken;
    // A stream that is already bad takes no output, so the writer has to look at its state to
    // report the failure.
    aBroken.setstate (std::ios::badbit);
    EXPECT_FALSE (aWriter.WriteFile (aBroken));
}

TEST (STEP_WriterFilesTest, PreferredRepresentationTypes)
{
    // What OCCT reads back of a closed box for each preferred type.
    struct Expected
    {
        int Type, Solids, Shells, Faces;
    };
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10., 20., 30.).Shape();
    // Types 0 and 1 give back the solid, 2 its shell without a solid, 3 a shell for each of the
    // six faces, and 4 no faces at all, only edges.
    for (const Expected& aCase : { Expected { 0, 1, 1, 6 }, Expected { 1, 1, 1, 6 }, Expected { 2, 0, 1, 6 },
                                   Expected { 3, 0, 6, 6 }, Expected { 4, 0, 0, 0 } }) {
        velto::ModelData_Model aModel;
        aModel.AddRoot (velto::ModelData_Part (velto::ModelData_BRepRepresentation (aBox), velto::Base_UTF16String ("box")));
        velto::STEP_Writer aWriter;
        aWriter.Parameters().PreferredBRepRepresentationType() = aCase.Type;
        const std::string aPath = VeltoTest::TempDir() + "/type" + std::to_string (aCase.Type) + ".stp";
        ASSERT_TRUE (aWriter.Transfer (aModel));
        ASSERT_TRUE (aWriter.WriteFile (velto::Base_UTF16String (aPath.c_str())));
        EXPECT_EQ (STEPTest::OcctRead (aPath).Fails, 0) << aCase.Type;
        STEPControl_Reader aReader;
        ASSERT_EQ (aReader.ReadFile (aPath.c_str()), IFSelect_RetDone);
        aReader.TransferRoots();
        const TopoDS_Shape aRead = aReader.OneShape();
        EXPECT_EQ (Count (aRead, TopAbs_SOLID), aCase.Solids) << aCase.Type;
        EXPECT_EQ (Count (aRead, TopAbs_SHELL), aCase.Shells) << aCase.Type;
        EXPECT_EQ (Count (aRead, TopAbs_FACE), aCase.Faces) << aCase.Type;
        if (aCase.Type == 4) {
            // Count may visit an edge more than once, so the box's 12 edges are only a lower
            // bound.
            EXPECT_GE (Count (aRead, TopAbs_EDGE), 12);
        }
    }
}

TEST (STEP_WriterFilesTest, OutputDoesNotFollowThreads)
{
    const velto::ModelData_Model aModel = Sample();
    // Pcurves change the text, so each setting has its own reference. The thread limit and the
    // concurrency flag must not change it, so they are not part of the key.
    std::map<bool, std::string> aReference; // by the pcurve flag
    for (int aThreads : { 1, 8 }) {
        // The limit holds as long as this object lives, that is for one turn of the outer loop.
        const tbb::global_control aControl (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (aThreads));
        for (bool isConcurrent : { false, true }) {
            for (bool toWritePCurves : { false, true }) {
                velto::STEP_Writer aWriter;
                aWriter.Parameters().Impl()->myDeterministicWrite = true;
                aWriter.Parameters().Impl()->myConcurrency        = isConcurrent;
                aWriter.Parameters().WritePCurves()                = toWritePCurves;
                ASSERT_TRUE (aWriter.Transfer (aModel));
                std::ostringstream aStream;
                ASSERT_TRUE (aWriter.WriteFile (aStream));
                std::string& aFirst = aReference[toWritePCurves];
                // Looking up a new key creates an empty string, so the first run for each flag
                // stores its text. Of the eight runs, two set a reference and six are compared.
                if (aFirst.empty()) {
                    aFirst = aStream.str();
                } else {
                    EXPECT_EQ (aStream.str(), aFirst) << aThreads << " threads, concurrency " << isConcurrent
                                                      << ", pcurves " << toWritePCurves;
                }
            }
        }
    }
}

TEST (STEP_WriterFilesTest, TwoWritersOnTwoThreads)
{
    const velto::ModelData_Model aModel = Sample();
    // Each call has its own writer and stream but reads the same model, so the two threads share
    // only the model.
    auto aWrite = [&aModel] () {
        velto::STEP_Writer aWriter;
        aWriter.Parameters().Impl()->myDeterministicWrite = true;
        std::ostringstream aStream;
        // A failure gives an empty string, which cannot equal the serial text checked below.
        return aWriter.Transfer (aModel) && aWriter.WriteFile (aStream) ? aStream.str() : std::string();
    };
    const std::string aSerial = aWrite();
    // Without this check three failed writes would compare as equal.
    ASSERT_FALSE (aSerial.empty());
    std::string aFirst, aSecond;
    std::thread aThread1 ([&] { aFirst = aWrite(); });
    std::thread aThread2 ([&] { aSecond = aWrite(); });
    // Both threads must have ended before their strings are read.
    aThread1.join();
    aThread2.join();
    EXPECT_EQ (aFirst, aSerial);
    EXPECT_EQ (aSecond, aSerial);
}

} // namespace STEP_WriterFilesTestLocal

// A sphere's poles are degenerated edges: neither a solid's loops nor a
// wireframe's edge sets carry them, and leaving them out is no failure.
TEST (STEP_WriterFilesTest, PolesAreLeftOutWithoutFailure)
{
    const TopoDS_Shape aSphere = BRepPrimAPI_MakeSphere (10.).Shape();
    // Type 0 writes the solid and type 4 the wireframe, the two ways in which poles have to be
    // left out.
    for (int aType : { 0, 4 }) {
        velto::ModelData_Model aModel;
        aModel.AddRoot (velto::ModelData_Part (velto::ModelData_BRepRepresentation (aSphere), velto::Base_UTF16String ("ball")));
        // Created before the writer, so that messages from both the transfer and the write are
        // caught.
        VeltoTest::LogCapture aLog;
        velto::STEP_Writer    aWriter;
        aWriter.Parameters().PreferredBRepRepresentationType() = aType;
        const std::string aPath = VeltoTest::TempDir() + "/ball" + std::to_string (aType) + ".stp";
        ASSERT_TRUE (aWriter.Transfer (aModel));
        ASSERT_TRUE (aWriter.WriteFile (velto::Base_UTF16String (aPath.c_str())));
        EXPECT_EQ (aLog.All(), "") << aType;
        EXPECT_EQ (STEPTest::OcctRead (aPath).Fails, 0) << aType;
        STEPControl_Reader aReader;
        ASSERT_EQ (aReader.ReadFile (aPath.c_str()), IFSelect_RetDone);
        aReader.TransferRoots();
        // The wireframe has the seam in its two uses; the solid gets its
        // poles back.
        TopTools_IndexedMapOfShape anEdges;
        TopExp::MapShapes (aReader.OneShape(), TopAbs_EDGE, anEdges);
        EXPECT_EQ (STEP_WriterFilesTestLocal::Count (aReader.OneShape(), TopAbs_SOLID), aType == 0 ? 1 : 0) << aType;
        // The map holds a shape once whatever its orientation, so the seam that the face uses
        // twice counts as one edge: with two poles that makes 3. In the wireframe the two uses
        // come back as separate edges, and there are no poles.
        EXPECT_EQ (anEdges.Extent(), aType == 0 ? 3 : 2) << aType;
    }
}
