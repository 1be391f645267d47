#include <MeshTestSummary.hxx>
#include <Velto/tests/common/VeltoTest.hxx>

#include <Base_Helper.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_Vector.hxx>
#include <STL_Reader.hxx>
#include <STL_Writer.hxx>
#include <STL_Writer_Private.hxx>
#include <X3DBase_SceneGraph.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>
#include <X3DGrouping_Group.hxx>
#include <X3DShape_Shape.hxx>

#include <Base_Settings.hxx>

#include <Poly_Triangulation.hxx>
#include <RWStl.hxx>

#include <Velto/tests/common/VeltoFileSizeLimit.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace STL_WriterTest {

using velto::Base_UTF16String;
using velto::ModelData_Model;
using velto::ModelData_Part;
using velto::ModelData_Point;
using velto::STL_Reader;
using velto::STL_Writer;

ModelData_Part TrianglePart (const std::string& theName, int theTriangles, double theX = 0.)
{
    std::vector<ModelData_Point> aPoints;
    for (int i = 0; i < theTriangles; ++i) {
        aPoints.emplace_back (theX + i, 0., 0.);
        aPoints.emplace_back (theX + i + 1., 0., 0.);
        aPoints.emplace_back (theX + i, 1., 0.5);
    }
    velto::ModelData_IndexedTriangleSet aSet ((velto::ModelData_BaseObject::initialized()));
    aSet.AddCoordinates (aPoints.data(), aPoints.size());
    velto::ModelData_PolyRepresentation aRep ((velto::ModelData_BaseObject::initialized()));
    aRep.Add (aSet);
    return ModelData_Part (aRep, Base_UTF16String (theName));
}

//! Parts X, X (another part of that name) and Y; the second X placed at 10 along x.
ModelData_Model ThreeParts()
{
    ModelData_Model aModel;
    aModel.AddRoot (TrianglePart ("X", 2));
    velto::ModelData_Assembly anAssembly (Base_UTF16String ("asm"));
    anAssembly.AddInstance (TrianglePart ("X", 1), velto::ModelData_Transformation (velto::ModelData_Vector (10., 0., 0.)));
    aModel.AddRoot (anAssembly);
    aModel.AddRoot (TrianglePart ("Y", 3));
    return aModel;
}

std::string Write (const ModelData_Model& theModel, bool theText, bool theMulti,
                   velto::Base_LengthUnit theUnit = velto::Base_LU_Millimeter)
{
    STL_Writer aWriter;
    aWriter.Parameters().IsText()     = theText;
    aWriter.Parameters().MultiPart()  = theMulti;
    aWriter.Parameters().LengthUnit() = theUnit;
    EXPECT_TRUE (aWriter.Transfer (theModel));
    std::ostringstream aStream;
    EXPECT_TRUE (aWriter.WriteFile (aStream));
    return aStream.str();
}

MeshTest::Summary ReRead (const std::string& theData, velto::Base_LengthUnit theUnit = velto::Base_LU_Millimeter)
{
    STL_Reader aReader;
    aReader.Parameters().SetLengthUnit (theUnit);
    std::istringstream aStream (theData);
    EXPECT_TRUE (aReader.ReadFile (aStream));
    ModelData_Model aModel;
    EXPECT_TRUE (aReader.Transfer (aModel));
    return MeshTest::Summarize (aModel);
}

std::string Generator()
{
    return std::string ("CAD Tornavell 3.7.0 (") + velto::internal::Base_Helper::ProductDomain() + ")";
}

// Every form read back by our reader, the kernel's reader and assimp: the
// same triangles and box; multi-part output keeps the part names.
TEST (STL_WriterTest, FormsReadBackByThreeReaders)
{
    const std::string aMotor = VeltoTest::DataPath ("stl/motor.stl");
    VELTO_REQUIRE_DATA (aMotor);
    STL_Reader aReader;
    ASSERT_TRUE (aReader.ReadFile (Base_UTF16String (aMotor)));
    ModelData_Model aMotorModel;
    ASSERT_TRUE (aReader.Transfer (aMotorModel));
    const MeshTest::Summary aMotorSummary = MeshTest::Summarize (aMotorModel);

    const ModelData_Model   aThree        = ThreeParts();
    const MeshTest::Summary aThreeSummary = ReRead (Write (aThree, true, false));

    for (const bool isText : { true, false }) {
        for (const bool isMulti : { false, true }) {
            const std::string aWhat = std::string (isText ? "ASCII" : "binary") + (isMulti ? " multi" : " single");
            const std::string aData = Write (aMotorModel, isText, isMulti);
            // The motor has 6 facets of no area (4 with a repeated corner, 2
            // with their corners on a line): they are not written.
            const size_t            aWritten = aMotorSummary.myTotal - 6;
            const MeshTest::Summary aBack    = ReRead (aData);
            EXPECT_EQ (aBack.myTotal, aWritten) << aWhat;
            MeshTest::ExpectSameBox (aBack.myBox, aMotorSummary.myBox, isText ? 1.e-9 : 1.e-6, aWhat);

            const std::string aPath = VeltoTest::TempDir() + "/motor.stl";
            MeshTest::WriteText (aPath, aData);
            const Handle (Poly_Triangulation) aKernel = RWStl::ReadFile (aPath.c_str());
            ASSERT_FALSE (aKernel.IsNull()) << aWhat;
            EXPECT_EQ (static_cast<size_t> (aKernel->NbTriangles()), aWritten) << aWhat;
            MeshTest::AssimpInfo anInfo;
            if (MeshTest::RunAssimpInfo (aPath, anInfo)) {
                EXPECT_EQ (anInfo.myFaces, aWritten) << aWhat;
                double aXmin, aYmin, aZmin, aXmax, aYmax, aZmax;
                aMotorSummary.myBox.Get (aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
                EXPECT_NEAR (anInfo.myMin[0], aXmin, 1.e-3) << aWhat;
                EXPECT_NEAR (anInfo.myMax[2], aZmax, 1.e-3) << aWhat;
            } else {
                ADD_FAILURE() << "assimp info failed on " << aPath << " (scripts/install-deps.sh installs assimp-utils)";
            }

            const MeshTest::Summary aParts = ReRead (Write (aThree, isText, isMulti));
            EXPECT_EQ (aParts.myTotal, 6u) << aWhat;
            MeshTest::ExpectSameBox (aParts.myBox, aThreeSummary.myBox, 1.e-6, aWhat);
            if (isMulti && isText) {
                EXPECT_EQ (aParts.myNames, (std::vector<std::string> { "X", "X_1", "Y" })) << aWhat;
                EXPECT_EQ (aParts.myTriangles, (std::vector<size_t> { 2, 1, 3 })) << aWhat;
            } else {
                EXPECT_EQ (aParts.myNames, (std::vector<std::string> { isText ? Generator() : Generator() })) << aWhat;
            }
        }
    }
}

TEST (STL_WriterTest, EveryLengthUnit)
{
    ModelData_Model aModel;
    aModel.AddRoot (TrianglePart ("A", 1, 10.));
    for (int aUnit = velto::Base_LU_Millimeter; aUnit <= velto::Base_LU_Mile; ++aUnit) {
        const auto   aLengthUnit = static_cast<velto::Base_LengthUnit> (aUnit);
        const double aCoef       = velto::internal::Base_Helper::UnitCoef (aLengthUnit);
        for (const bool isText : { true, false }) {
            const std::string aData = Write (aModel, isText, false, aLengthUnit);
            const MeshTest::Summary aInFileUnits = ReRead (aData);
            double aXmin, aYmin, aZmin, aXmax, aYmax, aZmax;
            aInFileUnits.myBox.Get (aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
            EXPECT_NEAR (aXmin, 10. / aCoef, 1.e-6 * (10. / aCoef)) << aUnit;
            const MeshTest::Summary aBack = ReRead (aData, aLengthUnit);
            aBack.myBox.Get (aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
            EXPECT_NEAR (aXmax, 11., 1.e-5) << aUnit;
        }
    }
}

TEST (STL_WriterTest, SolidNames)
{
    // Named X, X, Y and a later shape named X_1: suffixes are not checked
    // against other names.
    ModelData_Model aNamed = ThreeParts();
    aNamed.AddRoot (TrianglePart ("X_1", 1));
    const std::string anAscii = Write (aNamed, true, true);
    for (const char* aLine : { "solid X\n", "endsolid X\n", "solid X_1\n", "endsolid X_1\n", "solid Y\n", "endsolid Y\n" }) {
        EXPECT_NE (anAscii.find (aLine), std::string::npos) << aLine;
    }
    // Binary STL has one header and one count: one solid, named by the writer.
    EXPECT_EQ (ReRead (Write (aNamed, false, true)).myNames, (std::vector<std::string> { Generator() }));

    // No names at all: the first solid names the writer, the others are unnamed.
    ModelData_Model anUnnamed;
    anUnnamed.AddRoot (TrianglePart ("", 1));
    anUnnamed.AddRoot (TrianglePart ("", 1, 5.));
    EXPECT_EQ (ReRead (Write (anUnnamed, true, true)).myNames, (std::vector<std::string> { Generator(), "" }));
    EXPECT_EQ (ReRead (Write (anUnnamed, false, true)).myNames, (std::vector<std::string> { Generator() }));

    // The binary header names the writer, padded with blanks to 80 bytes,
    // and the one count covers every shape.
    ModelData_Model aLong;
    aLong.AddRoot (TrianglePart (std::string (100, 'n'), 1));
    aLong.AddRoot (TrianglePart ("short", 1));
    const std::string aBinary = Write (aLong, false, true);
    std::string       aHeader = Generator();
    aHeader.resize (80, ' ');
    EXPECT_EQ (aBinary.substr (0, 80), aHeader);
    EXPECT_EQ (aBinary.size(), 84u + 2 * 50);
    EXPECT_EQ (static_cast<unsigned char> (aBinary[80]), 2);
}

namespace {

velto::ModelData_IndexedTriangleSet Box (double theSize)
{
    std::vector<ModelData_Point> aPoints;
    for (int i = 0; i < 8; ++i) {
        aPoints.emplace_back ((i & 1) ? theSize : 0., (i & 2) ? theSize : 0., (i & 4) ? theSize : 0.);
    }
    const int anIndices[36] = { 0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                                2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5 };
    velto::ModelData_IndexedTriangleSet aSet ((velto::ModelData_BaseObject::initialized()));
    aSet.AddCoordinates (aPoints.data(), aPoints.size(), anIndices, 36);
    return aSet;
}

} // namespace

// A box, the same box moved by an instance and a face set of triangles
// without area, written as binary STL with one solid per shape asked: one
// header, one count and the 24 box facets, which the kernel's reader and
// assimp read whole; the facets without area are counted in the log, and no
// solid is written for their shape in ASCII.
TEST (STL_WriterTest, BinaryFileHoldsOneSolidOfEveryShape)
{
    ModelData_Model aModel;
    velto::ModelData_PolyRepresentation aBoxRep ((velto::ModelData_BaseObject::initialized()));
    aBoxRep.Add (Box (10.));
    const ModelData_Part aBox (aBoxRep, Base_UTF16String ("box"));
    aModel.AddRoot (aBox);
    velto::ModelData_Assembly anAssembly (Base_UTF16String ("moved"));
    anAssembly.AddInstance (aBox, velto::ModelData_Transformation (velto::ModelData_Vector (20., 0., 0.)));
    aModel.AddRoot (anAssembly);
    const ModelData_Point aFlat[] = { { 0., 0., 0. }, { 1., 1., 1. }, { 2., 2., 2. }, { 5., 5., 5. }, { 5., 5., 5. }, { 5., 5., 5. } };
    velto::ModelData_IndexedTriangleSet aDegenerate ((velto::ModelData_BaseObject::initialized()));
    aDegenerate.AddCoordinates (aFlat, 6);
    velto::ModelData_PolyRepresentation aFlatRep ((velto::ModelData_BaseObject::initialized()));
    aFlatRep.Add (aDegenerate);
    aModel.AddRoot (ModelData_Part (aFlatRep, Base_UTF16String ("flat")));

    for (const bool isText : { false, true }) {
        SCOPED_TRACE (isText ? "ASCII" : "binary");
        VeltoTest::LogCapture aLog;
        const std::string     aData = Write (aModel, isText, true);
        EXPECT_EQ (aLog.Count ("STL writer: 2 facets of no area or naming points that do not exist are left out"), 1u);
        if (isText) {
            EXPECT_EQ (aData.find ("solid flat"), std::string::npos);
            EXPECT_EQ (ReRead (aData).myNames, (std::vector<std::string> { "box", "box_1" }));
            continue;
        }
        ASSERT_EQ (aData.size(), 84u + 24 * 50);
        const std::string aPath = VeltoTest::TempDir() + "/one-solid.stl";
        MeshTest::WriteText (aPath, aData);
        const Handle (Poly_Triangulation) aKernel = RWStl::ReadFile (aPath.c_str());
        ASSERT_FALSE (aKernel.IsNull());
        EXPECT_EQ (aKernel->NbTriangles(), 24);
        MeshTest::AssimpInfo anInfo;
        ASSERT_TRUE (MeshTest::RunAssimpInfo (aPath, anInfo)) << "assimp info failed on " << aPath
                                                              << " (scripts/install-deps.sh installs assimp-utils)";
        EXPECT_EQ (anInfo.myFaces, 24u);
        EXPECT_NEAR (anInfo.myMin[0], 0., 1e-6);
        EXPECT_NEAR (anInfo.myMax[0], 30., 1e-6);
        EXPECT_EQ (ReRead (aData).myTotal, 24u);
    }
}

// Facets are formatted on all threads a batch of shapes at a time and
// written in the shapes' order: shapes of more than one batch, names that
// repeat and a shape without facets between them give the bytes of one thread.
TEST (STL_WriterTest, ThreadsWriteTheBytesOfOne)
{
    ModelData_Model aModel;
    for (int i = 0; i < 12; ++i) {
        aModel.AddRoot (TrianglePart (i % 3 == 0 ? "A" : "B", 9000 + 37 * i, 1e4 * i));
        if (i == 5) {
            const ModelData_Point aFlat[] = { { 0., 0., 0. }, { 1., 1., 1. }, { 2., 2., 2. } };
            velto::ModelData_IndexedTriangleSet aDegenerate ((velto::ModelData_BaseObject::initialized()));
            aDegenerate.AddCoordinates (aFlat, 3);
            velto::ModelData_PolyRepresentation aFlatRep ((velto::ModelData_BaseObject::initialized()));
            aFlatRep.Add (aDegenerate);
            aModel.AddRoot (ModelData_Part (aFlatRep, Base_UTF16String ("flat")));
        }
    }
    const struct { const char* myName; bool myText; bool myMulti; } THE_FORMS[] = {
        { "binary", false, false }, { "ASCII, solid per part", true, true }, { "ASCII, one solid", true, false } };
    for (const auto& aForm : THE_FORMS) {
        SCOPED_TRACE (aForm.myName);
        std::string aSerial;
        {
            const bool anOld = velto::Base_Settings::Default()->BoolValue (velto::Base_Settings::Common_ConcurrentMode, true);
            velto::Base_Settings::Default()->SetValue (velto::Base_Settings::Common_ConcurrentMode, false);
            aSerial = Write (aModel, aForm.myText, aForm.myMulti);
            velto::Base_Settings::Default()->SetValue (velto::Base_Settings::Common_ConcurrentMode, anOld);
        }
        EXPECT_EQ (Write (aModel, aForm.myText, aForm.myMulti), aSerial);
        EXPECT_EQ (ReRead (aSerial).myTotal, 12u * 9000 + 37 * 66);
        // A batch is written while the next is made: a stream that has room
        // for all but the last byte takes the first batches and fails the
        // write, on all threads and on one.
        for (const bool isConcurrent : { true, false }) {
            SCOPED_TRACE (isConcurrent ? "all threads" : "one thread");
            struct Room : std::streambuf
            {
                explicit Room (size_t theSize) : myLeft (theSize) {}
                std::streamsize xsputn (const char*, std::streamsize theCount) override
                {
                    if (static_cast<size_t> (theCount) > myLeft) {
                        myLeft = 0;
                        return 0;
                    }
                    myLeft -= static_cast<size_t> (theCount);
                    myTaken += static_cast<size_t> (theCount);
                    return theCount;
                }
                int overflow (int) override { return traits_type::eof(); }
                size_t myLeft;
                size_t myTaken = 0;
            } aRoom (aSerial.size() - 1);
            std::ostream aStream (&aRoom);
            const bool anOld = velto::Base_Settings::Default()->BoolValue (velto::Base_Settings::Common_ConcurrentMode, true);
            velto::Base_Settings::Default()->SetValue (velto::Base_Settings::Common_ConcurrentMode, isConcurrent);
            STL_Writer aWriter;
            aWriter.Parameters().IsText()    = aForm.myText;
            aWriter.Parameters().MultiPart() = aForm.myMulti;
            EXPECT_TRUE (aWriter.Transfer (aModel));
            EXPECT_FALSE (aWriter.WriteFile (aStream));
            velto::Base_Settings::Default()->SetValue (velto::Base_Settings::Common_ConcurrentMode, anOld);
            EXPECT_GT (aRoom.myTaken, 0u);
            EXPECT_LT (aRoom.myTaken, aSerial.size());
        }
    }
}

std::shared_ptr<velto::internal::X3DBase_SceneGraph> SceneOf (const opencascade::handle<velto::internal::X3DGeometry3D_IndexedFaceSet>& theSet)
{
    auto aScene = std::make_shared<velto::internal::X3DBase_SceneGraph>();
    opencascade::handle<velto::internal::X3DGrouping_Group> aRoot = new velto::internal::X3DGrouping_Group();
    if (!theSet.IsNull()) {
        opencascade::handle<velto::internal::X3DShape_Shape> aShape = new velto::internal::X3DShape_Shape();
        aShape->SetGeometry (theSet);
        aRoot->AddChildren (aShape);
    }
    aScene->SetRoot (aRoot);
    return aScene;
}

std::string WriteScene (const std::shared_ptr<velto::internal::X3DBase_SceneGraph>& theScene, bool theText)
{
    STL_Writer aWriter;
    aWriter.Parameters().IsText() = theText;
    auto& aPrivate = static_cast<velto::internal::STL_Writer_Private&> (*aWriter.Private());
    EXPECT_TRUE (aPrivate.Transfer (theScene));
    std::ostringstream aStream;
    EXPECT_TRUE (aWriter.WriteFile (aStream));
    return aStream.str();
}

// A clockwise face set is written reversed with the normal of that order
// (once only the normal was flipped, so order and normal disagreed); a
// triangle without area, or naming a point that does not exist, is left out
// (once written with a zero normal, or as all zeros).
TEST (STL_WriterTest, FacetsOfClockwiseAndDegenerateTriangles)
{
    const ModelData_Point aPoints[] = { { 0., 0., 0. }, { 1., 0., 0. }, { 0., 1., 0. }, { 0., 0., 0. }, { 1., 1., 1. }, { 2., 2., 2. } };
    opencascade::handle<velto::internal::X3DGeometry3D_IndexedFaceSet> aSet = new velto::internal::X3DGeometry3D_IndexedFaceSet();
    aSet->AddCoordinates (aPoints, 6, true);
    aSet->SetCcw (false);
    const std::string aText = WriteScene (SceneOf (aSet), true);
    const std::string anExpected = "solid " + Generator() + "\n"
        "facet normal 0 0 -1\n outer loop\n  vertex 0 0 0\n  vertex 0 1 0\n  vertex 1 0 0\n endloop\nendfacet\n"
        "endsolid " + Generator() + "\n";
    EXPECT_EQ (aText, anExpected);
    std::string aBinary = WriteScene (SceneOf (aSet), false);
    ASSERT_EQ (aBinary.size(), 84u + 50);
    EXPECT_EQ (aBinary[80], 1);
}

TEST (STL_WriterTest, EmptySceneAndFailures)
{
    const auto anEmpty = SceneOf (nullptr);
    EXPECT_EQ (WriteScene (anEmpty, true), "solid " + Generator() + "\nendsolid " + Generator() + "\n");
    std::string anExpected = Generator();
    anExpected.resize (80, ' ');
    anExpected.append (4, '\0');
    EXPECT_EQ (WriteScene (anEmpty, false), anExpected);

    // Nothing transferred, a stream bad on entry, a stream that fails on the way.
    STL_Writer aWriter;
    std::ostringstream aStream;
    EXPECT_FALSE (aWriter.WriteFile (aStream));
    ASSERT_TRUE (aWriter.Transfer (ThreeParts()));
    std::ostringstream aBad;
    aBad.setstate (std::ios::badbit);
    EXPECT_FALSE (aWriter.WriteFile (aBad));

    struct FullBuffer : std::streambuf
    {
        int overflow (int) override { return traits_type::eof(); }
    } aFull;
    std::ostream aFailing (&aFull);
    EXPECT_FALSE (aWriter.WriteFile (aFailing));
}

} // namespace STL_WriterTest

namespace STL_WriterTest {

// A disk that fills up while the file is written (a file size limit stands
// in for it): the writer fails with an ERROR and no partial file stays.
TEST (STL_WriterTest, FullDiskLeavesNoPartialFile)
{
    ModelData_Model aModel;
    aModel.AddRoot (TrianglePart ("many", 3000));
    for (const bool isText : { false, true }) {
        const std::string aPath = VeltoTest::TempDir() + "/full.stl";
        std::remove (aPath.c_str());
        STL_Writer aWriter;
        aWriter.Parameters().IsText() = isText;
        ASSERT_TRUE (aWriter.Transfer (aModel));
        VeltoTest::LogCapture aLog (velto::Base_Logger::ERROR);
        bool                  isWritten = true;
        {
            const VeltoTest::FileSizeLimit aFull (8192);
            isWritten = aWriter.WriteFile (Base_UTF16String (aPath));
        }
        EXPECT_FALSE (isWritten) << isText;
        EXPECT_FALSE (std::ifstream (aPath).good()) << isText;
        EXPECT_GE (aLog.Count ("(File too large)"), 1u) << aLog.All();
        EXPECT_TRUE (aWriter.WriteFile (Base_UTF16String (aPath)));
    }
}

} // namespace STL_WriterTest
