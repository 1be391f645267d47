/*
 * Checks that shapes put into a shape storage come back equal through a blob, and that damaged
 * blobs are refused. A writer is given its mode and level, takes shapes with Add, hands out
 * references through Ref and packs everything with Store. A reader made without a mode learns the
 * format from the two-character head of the blob in Retrieve and then resolves the writer's
 * references, so shape numbers have to survive the trip unchanged. Damaged input is made by
 * cutting blobs or by patching single counts and records in them.
 */
#include <ModelData_ShapeStorage.hxx>

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Part.hxx>

#include <VeltoLogCapture.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepGProp.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Tool.hxx>
#include <BinTools_ShapeSet.hxx>
#include <GProp_GProps.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace ModelData_ShapeStorageTestTools {

using velto::internal::ModelData_DataStorage;
using velto::internal::ModelData_ShapeStorage;
// Holds three numbers in this order: shape number, location number, orientation. Shape numbers in
// use start at 1 and location 0 means no displacement, so (n, 0, 0) names shape n in place and
// facing forward.
typedef ModelData_ShapeStorage::RefType RefType;

// With unit density the mass is the volume, computed from the exact surfaces and not from a mesh.
// The sign follows the orientation: a reversed solid gives a negative result.
double Volume (const TopoDS_Shape& theShape)
{
    GProp_GProps aProps;
    BRepGProp::VolumeProperties (theShape, aProps);
    return aProps.Mass();
}

// BRep_Tool gives a null handle for a face without a mesh, and such a face adds 0. The location is
// an output the call demands and is not used.
int NbTriangulatedFaces (const TopoDS_Shape& theShape)
{
    int aCount = 0;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        TopLoc_Location aLoc;
        aCount += BRep_Tool::Triangulation (TopoDS::Face (anExp.Current()), aLoc).IsNull() ? 0 : 1;
    }
    return aCount;
}

TEST (ModelData_ShapeStorageTest, ReferencesInEveryWrittenMode)
{
    TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 2., 3.).Shape();
    // Meshing writes the triangles into the faces of the box itself, so it has to come before
    // Store for the count of 6 below to hold.
    BRepMesh_IncrementalMesh (aBox, 0.5);
    gp_Trsf aMove;
    aMove.SetTranslation (gp_Vec (10, 0, 0));
    const TopoDS_Shape aMoved = aBox.Located (TopLoc_Location (aMove)).Reversed();
    TopExp_Explorer aFaces (aBox, TopAbs_FACE);
    const TopoDS_Shape aFace = aFaces.Current();

    const struct { ModelData_DataStorage::Mode myMode; ModelData_DataStorage::ProcessingLevel myLevel; const char* myHead; } aModes[] = {
        { ModelData_DataStorage::Text,  ModelData_DataStorage::Raw,        "T0" },
        { ModelData_DataStorage::Codec, ModelData_DataStorage::Compressed, "C1" },
        { ModelData_DataStorage::Codec, ModelData_DataStorage::Base64,     "C2" },
    };
    for (const auto& aMode : aModes) {
        SCOPED_TRACE (aMode.myHead);
        ModelData_ShapeStorage aWriter (aMode.myMode, aMode.myLevel);
        aWriter.Add (aBox);
        aWriter.Add (aMoved);
        const RefType aBoxRef = aWriter.Ref (aBox);
        const RefType aMovedRef = aWriter.Ref (aMoved);
        // The face was never added by itself: Ref finds it because adding the box also enters its
        // sub-shapes.
        const RefType aFaceRef = aWriter.Ref (aFace);
        // One TShape, two places: same shape number, other location, own orientation.
        EXPECT_EQ (aBoxRef.myShape, aMovedRef.myShape);
        EXPECT_EQ (aBoxRef.myLocation, 0);
        EXPECT_EQ (aMovedRef.myLocation, 1);
        EXPECT_EQ (aMovedRef.myOrientation, TopAbs_REVERSED);
        // Sub-shapes are entered before the shape that holds them, so a face has a lower number
        // than its box.
        EXPECT_LT (aFaceRef.myShape, aBoxRef.myShape);
        // A shape the set does not hold gets shape number 0 with location -1 and orientation 3,
        // which is TopAbs_EXTERNAL.
        EXPECT_EQ (aWriter.Ref (BRepPrimAPI_MakeSphere (1.).Shape()), RefType (0, -1, 3));

        std::string aBlob;
        ASSERT_TRUE (aWriter.Store (aBlob));
        EXPECT_EQ (aBlob.substr (0, 2), aMode.myHead);

        ModelData_ShapeStorage aReader;
        ASSERT_TRUE (aReader.Retrieve (aBlob.data(), aBlob.size(), 1));
        EXPECT_FALSE (aReader.IsEmpty());
        const TopoDS_Shape aBoxRead = aReader.Shape (aBoxRef);
        const TopoDS_Shape aMovedRead = aReader.Shape (aMovedRef);
        ASSERT_FALSE (aBoxRead.IsNull());
        EXPECT_TRUE (aBoxRead.IsPartner (aMovedRead));
        EXPECT_EQ (aMovedRead.Orientation(), TopAbs_REVERSED);
        EXPECT_NEAR (Volume (aBoxRead), 6., 1e-9);
        EXPECT_TRUE (aMovedRead.Location().Transformation().TranslationPart().IsEqual (gp_XYZ (10, 0, 0), 1e-12));
        EXPECT_EQ (NbTriangulatedFaces (aBoxRead), 6);
        EXPECT_EQ (aReader.Shape (aFaceRef).ShapeType(), TopAbs_FACE);

        // References that designate nothing give null shapes, never a lookup outside the set.
        EXPECT_TRUE (aReader.Shape (RefType()).IsNull());
        EXPECT_TRUE (aReader.Shape (RefType (100000, 0, 0)).IsNull());
        EXPECT_TRUE (aReader.Shape (RefType (aBoxRef.myShape, 0, 9)).IsNull());
        // An unknown location number is tolerated and still yields the shape, unlike an unknown
        // shape number or the orientation 9, which lies outside the enumeration's 0 to 3.
        EXPECT_FALSE (aReader.Shape (RefType (aBoxRef.myShape, 12345, 0)).IsNull());
    }
}

TEST (ModelData_ShapeStorageTest, KernelBinaryBlobsAreRead)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (4., 5., 6.).Shape();
    BinTools_ShapeSet aSet;
    aSet.SetFormatNb (1);
    // The storage has to keep the kernel's numbering, as the reference below is built by hand from
    // the number returned here.
    const int aNumber = aSet.Add (aBox);
    std::ostringstream aStream;
    aSet.Write (aStream);
    const std::string aBlob = "B0" + aStream.str();

    ModelData_ShapeStorage aReader;
    ASSERT_TRUE (aReader.Retrieve (aBlob.data(), aBlob.size(), 1));
    EXPECT_NEAR (Volume (aReader.Shape (RefType (aNumber, 0, 0))), 120., 1e-9);
}

//! One edge on a B-spline curve.
TopoDS_Shape BSplineEdge()
{
    TColgp_Array1OfPnt aPoles (1, 3);
    aPoles (1) = gp_Pnt (0., 0., 0.);
    aPoles (2) = gp_Pnt (1., 1., 0.);
    aPoles (3) = gp_Pnt (2., 0., 0.);
    TColStd_Array1OfReal    aKnots (1, 2);
    TColStd_Array1OfInteger aMults (1, 2);
    aKnots (1) = 0.;
    aKnots (2) = 1.;
    // Full multiplicity at both ends makes the curve start and end on its outer poles. The sum 3 +
    // 3 = 6 must equal 3 poles + degree 2 + 1, or the curve cannot be constructed.
    aMults (1) = aMults (2) = 3;
    return BRepBuilderAPI_MakeEdge (new Geom_BSplineCurve (aPoles, aKnots, aMults, 2)).Shape();
}

//! The kernel's text payload ("T") of BSplineEdge().
std::string EdgeTextPayload()
{
    ModelData_ShapeStorage aWriter (ModelData_DataStorage::Text, ModelData_DataStorage::Raw);
    aWriter.Add (BSplineEdge());
    std::string aBlob;
    aWriter.Store (aBlob);
    return aBlob;
}

// Changes the first occurrence only. A missing pattern gives an empty string instead of the
// unchanged text, so that the check in the case loop notices a patch that did not apply.
std::string Replaced (std::string theText, const std::string& theFrom, const std::string& theTo)
{
    const size_t aPos = theText.find (theFrom);
    return aPos == std::string::npos ? std::string() : theText.replace (aPos, theFrom.size(), theTo);
}

// The kernel's readers trust the counts and indices of their payloads and
// leave out geometry they cannot build: the storage checks a payload first
// and fails (with a logged reason) on one that does not yield every shape.
TEST (ModelData_ShapeStorageTest, KernelPayloadsAreCheckedFirst)
{
    const std::string aText = EdgeTextPayload();
    std::string       aBinary;
    {
        // The binary set written the kernel's way (the storage writes no "B"):
        // the B-spline's pole count sits 5 bytes after the curve table's head.
        BinTools_ShapeSet aSet;
        aSet.SetWithTriangles (Standard_False);
        aSet.SetFormatNb (1);
        aSet.Add (BSplineEdge());
        std::ostringstream aStream;
        aSet.Write (aStream);
        aBinary = "B0" + aStream.str();
    }
    // A line of null direction: the kernel's binary reader leaves the curve out.
    std::string aBinaryNoCurve;
    {
        BinTools_ShapeSet aSet;
        aSet.SetWithTriangles (Standard_False);
        aSet.SetFormatNb (1);
        aSet.Add (BRepBuilderAPI_MakeEdge (gp_Pnt (0., 0., 0.), gp_Pnt (1., 0., 0.)).Shape());
        std::ostringstream aStream;
        aSet.Write (aStream);
        aBinaryNoCurve = "B0" + aStream.str();
        // The table head is 9 characters long, so aLine + 9 is the type byte of the first curve.
        // Another 1 + 24 bytes skip that type and the location's three 8-byte reals.
        const size_t aLine = aBinaryNoCurve.find ("Curves 1\n");
        ASSERT_NE (aLine, std::string::npos);
        ASSERT_EQ (aBinaryNoCurve[aLine + 9], 1) << "the edge's curve is no line";
        // type, location, then the direction's three reals
        std::memset (&aBinaryNoCurve[aLine + 9 + 1 + 24], 0, 24);
    }
    std::string aManyPoles = aBinary;
    const size_t aCurves = aManyPoles.find ("Curves 1\n");
    ASSERT_NE (aCurves, std::string::npos);
    const int32_t aCount = 60000000;
    // Only the count changes and the blob keeps its length: 60 million poles of three reals would
    // need 1.44 GB that is not there. memcpy is used because the offset need not be aligned for an
    // int32_t.
    std::memcpy (&aManyPoles[aCurves + 9 + 5], &aCount, sizeof (aCount));

    // The smallest text with a counted geometry.
    const std::string aTextManyPoles = "T0\nCASCADE Topology V1, (c) Matra-Datavision\nLocations 0\nCurve2ds 0\nCurves 1\n"
                                       "7 0 0 1 60000000 2\n0 0 0\n1 1 1\n0 2 1 2\nPolygon3D 0\nPolygonOnTriangulations 0\n"
                                       "Surfaces 0\nTriangulations 0\n\nTShapes 1\nVe\n1e-07\n0 0 0\n0 0\n\n0101101\n*\n";
    // A line of null direction: the kernel's text reader leaves the curve out.
    const size_t aLine = aText.find ("\nCurves ");
    ASSERT_NE (aLine, std::string::npos);
    // Start of the first curve record, just after the line of the table head. That line gives way
    // to a type 1 record with location 0 0 0 and direction 0 0 0.
    const size_t aRecord = aText.find ('\n', aLine + 1) + 1;
    const std::string aNoCurve = aText.substr (0, aRecord) + "1 0 0 0 0 0 0 \n" + aText.substr (aText.find ('\n', aRecord) + 1);

    // Both undamaged blobs have to load first. Otherwise the failures expected below could come
    // from a bad starting blob and not from the damage.
    ASSERT_TRUE (ModelData_ShapeStorage().Retrieve (aText.data(), aText.size(), 1));
    ASSERT_TRUE (ModelData_ShapeStorage().Retrieve (aBinary.data(), aBinary.size(), 1));
    ASSERT_NE (aText.find ("\n7 "), std::string::npos) << "the edge's curve is no B-spline";
    const struct
    {
        const char* myName;
        std::string myBlob;
    } aCases[] = {
        { "text: 60 million poles", aTextManyPoles },
        { "text: a B-spline of 60 million poles", Replaced (aText, "\n7 0 0  2 3 2", "\n7 0 0  2 60000000 2") },
        { "text: a curve that cannot be built", aNoCurve },
        { "text: cut short", aText.substr (0, aText.size() / 2) },
        { "text: no shape table", aText.substr (0, aText.find ("TShapes")) },
        { "binary: 60 million poles", aManyPoles },
        { "binary: a curve that cannot be built", aBinaryNoCurve },
        { "binary: cut short", aBinary.substr (0, aBinary.size() / 2) },
        { "binary: cut before its last byte", aBinary.substr (0, aBinary.size() - 1) },
        { "binary: no header", "B0Locations 0\n" },
    };
    for (const auto& aCase : aCases) {
        // An empty blob means that Replaced did not find its pattern; the test stops here rather
        // than passing on a case that was never built.
        ASSERT_FALSE (aCase.myBlob.empty()) << aCase.myName;
        VeltoTest::LogCapture  aLog (velto::Base_Logger::ERROR);
        ModelData_ShapeStorage aReader;
        EXPECT_FALSE (aReader.Retrieve (aCase.myBlob.data(), aCase.myBlob.size(), 1)) << aCase.myName;
        EXPECT_TRUE (aReader.IsEmpty()) << aCase.myName;
        EXPECT_TRUE (aReader.Shape (RefType (1, 0, 0)).IsNull()) << aCase.myName;
        EXPECT_EQ (aLog.Count ("B-rep payload cannot be decoded"), 1u) << aCase.myName << "\n" << aLog.All();
    }
}

TEST (ModelData_ShapeStorageTest, DamagedPayloadsFail)
{
    ModelData_ShapeStorage aWriter (ModelData_DataStorage::Codec, ModelData_DataStorage::Raw);
    aWriter.Add (BRepPrimAPI_MakeBox (1., 1., 1.).Shape());
    std::string aBlob;
    ASSERT_TRUE (aWriter.Store (aBlob));
    const std::string aCut = aBlob.substr (0, aBlob.size() / 2);
    ModelData_ShapeStorage aReader;
    EXPECT_FALSE (aReader.Retrieve (aCut.data(), aCut.size(), 1));
    EXPECT_TRUE (aReader.IsEmpty());
    EXPECT_TRUE (aReader.Shape (RefType (1, 0, 0)).IsNull());

    ModelData_ShapeStorage aNoDriver;
    // A storage built without a mode has no format to write, so Store fails. Reading works with
    // such an object, since Retrieve chooses by the head.
    EXPECT_FALSE (aNoDriver.Store (aBlob));
    EXPECT_EQ (aNoDriver.Ref (TopoDS_Shape()), RefType());
}

// Each round builds its own reader; the threads share just the blob, the reference and the sphere,
// which stay unchanged meanwhile. 4 threads with 5 rounds make 20 successes, and a lower count
// means that some decoding failed.
TEST (ModelData_ShapeStorageTest, CodecPayloadsDecodeInParallel)
{
    TopoDS_Shape aSphere = BRepPrimAPI_MakeSphere (3.).Shape();
    BRepMesh_IncrementalMesh (aSphere, 0.05);
    ModelData_ShapeStorage aWriter (ModelData_DataStorage::Codec, ModelData_DataStorage::Compressed);
    aWriter.Add (aSphere);
    const RefType aRef = aWriter.Ref (aSphere);
    std::string aBlob;
    ASSERT_TRUE (aWriter.Store (aBlob));

    std::atomic<int> aGood (0);
    std::vector<std::thread> aThreads;
    for (int i = 0; i < 4; ++i) {
        aThreads.emplace_back ([&]() {
            for (int j = 0; j < 5; ++j) {
                ModelData_ShapeStorage aReader;
                if (aReader.Retrieve (aBlob.data(), aBlob.size(), 1)
                 && std::abs (Volume (aReader.Shape (aRef)) - Volume (aSphere)) < 1e-9) {
                    ++aGood;
                }
            }
        });
    }
    // The lambdas refer to locals of this test, so the threads have to end before those go away
    // and before the counter is compared. Destroying a joinable std::thread would terminate the
    // process.
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    EXPECT_EQ (aGood, 20);
}

TEST (ModelData_ShapeStorageTest, RepresentationsAndParts)
{
    // A null representation adds nothing and keeps the storage empty; an
    // empty one still counts as visited.
    ModelData_ShapeStorage aNull (ModelData_DataStorage::Codec, ModelData_DataStorage::Raw);
    aNull.Add (velto::ModelData_BRepRepresentation());
    EXPECT_TRUE (aNull.IsEmpty());
    ModelData_ShapeStorage anEmpty (ModelData_DataStorage::Codec, ModelData_DataStorage::Raw);
    anEmpty.Add (velto::ModelData_BRepRepresentation (velto::ModelData_BaseObject::initialized()));
    EXPECT_FALSE (anEmpty.IsEmpty());

    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 2., 3.).Shape();
    const velto::ModelData_BRepRepresentation aBRep (aBox);
    const velto::ModelData_Part aPart (aBRep, velto::Base_UTF16String ("part"));
    ModelData_ShapeStorage aStorage (ModelData_DataStorage::Codec, ModelData_DataStorage::Raw);
    // Adding a part has to reach the bodies of its representation: the reference below is asked
    // for a body that was never added directly.
    EXPECT_TRUE (aStorage.Add (aPart));
    EXPECT_FALSE (aStorage.IsEmpty());
    const velto::ModelData_BodyList& aBodies = aBRep.Get();
    ASSERT_EQ (aBodies.Size(), 1u);
    const RefType aRef = aStorage.Ref (aBodies.Element (0));
    EXPECT_GT (aRef.myShape, 0);
    // A writer can resolve its own references without Store or Retrieve. IsSame asks for the same
    // TShape and location but ignores the orientation.
    EXPECT_TRUE (aStorage.Shape (aRef).IsSame (static_cast<const TopoDS_Shape&> (aBodies.Element (0))));
}

} // namespace ModelData_ShapeStorageTestTools
