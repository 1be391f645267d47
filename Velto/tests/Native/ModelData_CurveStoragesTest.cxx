/*
 * Runs curve and polyline storages through store and retrieve, in 3D and 2D, and feeds them
 * hand-written blobs. A blob opens with two characters, the mode letter and the level digit, and
 * the payload follows. Writers get their mode and level, or a set, when they are built; readers
 * are built empty and take both from the blob's head. The XML test goes through a document tree
 * instead of a blob.
 */
#include <ModelData_CurveSetStorage.hxx>
#include <ModelData_PolyLineSetStorage.hxx>

#include <ModelData_Curve.hxx>
#include <ModelData_Curve2d.hxx>
#include <ModelData_Factory.hxx>
#include <ModelData_PolyLine2dSet.hxx>
#include <ModelData_PolyLineSet.hxx>

#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <LDOM_Document.hxx>
#include <LDOM_Element.hxx>
#include <LDOM_XmlWriter.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace ModelData_CurveStoragesTestTools {

using namespace velto;
using namespace velto::internal;

typedef ModelData_CurveSetStorage<ModelData_Curve>   CurveStorage;
typedef ModelData_CurveSetStorage<ModelData_Curve2d> Curve2dStorage;
typedef ModelData_PolyLineSetStorage<ModelData_PolyLineSet>   LineStorage;
typedef ModelData_PolyLineSetStorage<ModelData_PolyLine2dSet> Line2dStorage;

// Curves go in as line, circle, arc, circle. Text drops the repeated circle and gives back 3, the
// codec keeps it and gives back 4. The arc stands at index 2 either way, so one check on the third
// curve serves both modes.
TEST (ModelData_CurveStoragesTest, CurvesInBothModes)
{
    const ModelData_Curve aLine = ModelData_Factory::Create (opencascade::handle<Geom_Curve> (new Geom_Line (gp::OX())));
    const ModelData_Curve aCircle = ModelData_Factory::Create (opencascade::handle<Geom_Curve> (new Geom_Circle (gp::XOY(), 2.)));
    const ModelData_Curve anArc = ModelData_Factory::Create (
        opencascade::handle<Geom_Curve> (new Geom_TrimmedCurve (new Geom_Circle (gp::XOY(), 1.), 0., 1.)));
    // myHead is the expected mode letter and level digit, myRead the number of curves expected
    // back after four were added.
    struct Case { ModelData_DataStorage::Mode myMode; ModelData_DataStorage::ProcessingLevel myLevel; const char* myHead; size_t myRead; };
    // The same curve object twice: the kernel's text set keeps it once.
    for (const Case& aCase : { Case { ModelData_DataStorage::Text, ModelData_DataStorage::Raw, "T0", 3 },
                               Case { ModelData_DataStorage::Codec, ModelData_DataStorage::Base64, "C2", 4 } }) {
        CurveStorage aWriter (aCase.myMode, aCase.myLevel);
        for (const ModelData_Curve& aCurve : { aLine, aCircle, anArc, aCircle }) {
            aWriter.Add (aCurve);
        }
        std::string aBlob;
        ASSERT_TRUE (aWriter.Store (aBlob));
        EXPECT_EQ (aBlob.substr (0, 2), aCase.myHead);
        // Built without a mode: Retrieve has to find the driver and the level from the blob's
        // first two characters.
        CurveStorage aReader;
        ASSERT_TRUE (aReader.Retrieve (aBlob.data(), aBlob.size(), 1));
        const CurveStorage::CurveList aCurves = aReader.Curves();
        ASSERT_EQ (aCurves.size(), aCase.myRead) << aCase.myHead;
        const opencascade::handle<Geom_Curve>& aThird = aCurves[2];
        EXPECT_TRUE (aThird->IsKind (STANDARD_TYPE (Geom_TrimmedCurve)));
        // The arc was trimmed to the range 0 to 1, so its end shows that the trimming survived,
        // not just the circle under it.
        EXPECT_DOUBLE_EQ (aThird->LastParameter(), 1.);
    }

    // No curve driver reads a binary blob; damaged records fail.
    CurveStorage aReader;
    EXPECT_FALSE (aReader.Retrieve ("B0abc", 5, 1));
    EXPECT_TRUE (aReader.Curves().empty());
    // Two head characters, then a four-byte count and no curve at all. The length is passed
    // explicitly, as it must be for the next blob, whose zero bytes would otherwise end the string
    // early.
    const std::string aBadCount ("C0\xff\xff\xff\x7f", 6);
    EXPECT_FALSE (aReader.Retrieve (aBadCount.data(), aBadCount.size(), 1));
    // The count, low byte first, announces 1 curve; the record then consists of a single tag byte.
    const std::string aBadTag ("C0\x01\x00\x00\x00\x2a", 7);
    EXPECT_FALSE (aReader.Retrieve (aBadTag.data(), aBadTag.size(), 1));

    // The same template with 2D curves, this time at level 0, so the codec's bytes follow the head
    // unprocessed.
    Curve2dStorage aWriter2d (ModelData_DataStorage::Codec, ModelData_DataStorage::Raw);
    aWriter2d.Add (ModelData_Factory::Create (opencascade::handle<Geom2d_Curve> (new Geom2d_Circle (gp::OX2d(), 3.))));
    std::string aBlob;
    ASSERT_TRUE (aWriter2d.Store (aBlob));
    Curve2dStorage aReader2d;
    ASSERT_TRUE (aReader2d.Retrieve (aBlob.data(), aBlob.size(), 1));
    ASSERT_EQ (aReader2d.Curves().size(), 1u);
}

// The kernel's text curve sets trust their counts and leave out, without a
// word, a curve they cannot build: such payloads fail.
TEST (ModelData_CurveStoragesTest, TextPayloadsAreCheckedFirst)
{
    // In the accepted payloads a record starts with its curve type: 1 is a line, given by a point
    // and a direction. The refused ones include a type 7 spline that announces 60000000 poles but
    // lists two, a set of 3 curves that holds one, a 2D header given to the 3D storage, and a head
    // with nothing after it.
    const struct
    {
        const char* myBlob;
        int         myDimension;
        // 0 differs from -1: an empty set is a valid payload and Retrieve returns true for it.
        int         myNbRead; //!< -1: refused
    } aCases[] = {
        { "T0Curves 1\n1 0 0 0 1 0 0 \n", 3, 1 },
        { "T0Curve2ds 1\n1 0 0 1 0 \n", 2, 1 },
        { "T0Curves 0\n", 3, 0 },
        { "T0Curves 1\n7 0 0 1 60000000 2\n0 0 0\n1 1 1\n0 2 1 2\n", 3, -1 },
        { "T0Curve2ds 1\n7 0 0 1 60000000 2\n0 0\n1 1\n0 2 1 2\n", 2, -1 },
        { "T0Curves 2\n1 0 0 0 0 0 0 \n1 0 0 0 1 0 0 \n", 3, -1 }, // a null direction
        { "T0Curves 3\n1 0 0 0 1 0 0 \n", 3, -1 },
        { "T0Curves 1\n9 0 0 0 1\n1 0 0 0 0 0 0 \n", 3, -1 }, // an offset of a line of null direction
        { "T0Curve2ds 1\n8 0 1\n1 0 0 0 0 \n", 2, -1 },        // a trimmed line of null direction
        { "T0Curve2ds 1\n1 0 0 1 0 \n", 3, -1 },
        { "T0", 3, -1 },
    };
    for (const auto& aCase : aCases) {
        // Names the payload in a failure message, since the checks below are shared by the whole
        // table.
        SCOPED_TRACE (aCase.myBlob);
        const std::string aBlob (aCase.myBlob);
        // The dimension is a template argument of the storage, so the run-time value has to choose
        // between two readers.
        if (aCase.myDimension == 3) {
            CurveStorage aReader;
            EXPECT_EQ (aReader.Retrieve (aBlob.data(), aBlob.size(), 1), aCase.myNbRead >= 0);
            // A refused payload must leave no curves behind. The maximum turns -1 into 0 before
            // the cast, which would otherwise make it a huge unsigned number.
            EXPECT_EQ (aReader.Curves().size(), static_cast<size_t> (std::max (aCase.myNbRead, 0)));
        } else {
            Curve2dStorage aReader;
            EXPECT_EQ (aReader.Retrieve (aBlob.data(), aBlob.size(), 1), aCase.myNbRead >= 0);
            EXPECT_EQ (aReader.Curves().size(), static_cast<size_t> (std::max (aCase.myNbRead, 0)));
        }
    }
}

TEST (ModelData_CurveStoragesTest, PolylineRecords)
{
    // The doubled parentheses make the argument an expression, so the line cannot be taken for a
    // function declaration.
    ModelData_PolyLineSet aSet ((ModelData_BaseObject::initialized()));
    const ModelData_Point aFirst[] = { ModelData_Point (0, 0, 0), ModelData_Point (1, 0, 0), ModelData_Point (1, 1, 0) };
    const ModelData_Point aSecond[] = { ModelData_Point (5, 5, 5), ModelData_Point (6, 6, 6) };
    aSet.AddPolyLine (aFirst, 3);
    aSet.AddPolyLine (aSecond, 2);

    LineStorage aWriter (aSet);
    // No level was given, so this pins the default of a storage built from a set.
    EXPECT_EQ (aWriter.Level(), ModelData_DataStorage::Base64);
    LineStorage aRawWriter (aSet);
    std::ostringstream aPayload;
    std::string aBlob;
    ASSERT_TRUE (aWriter.Store (aBlob));
    LineStorage aReader;
    ASSERT_TRUE (aReader.Retrieve (aBlob.data(), aBlob.size(), 1));
    const ModelData_PolyLineSet aRead = aReader.Get();
    ASSERT_EQ (aRead.NumberOfPolyLines(), 2);
    EXPECT_EQ (aRead.NumberOfVertices (0), 3);
    // Second point of the second polyline, (6, 6, 6): the indices are per polyline and start at 0.
    EXPECT_EQ (aRead.Coordinate (1, 1).Z(), 6.);

    // A 2D record is refused by the 3D storage: its kind byte is 5, not 2.
    ModelData_PolyLine2dSet aSet2d ((ModelData_BaseObject::initialized()));
    const ModelData_Point2d aPoints2d[] = { ModelData_Point2d (0, 0), ModelData_Point2d (1, 2) };
    aSet2d.AddPolyLine (aPoints2d, 2);
    // Store replaces what aBlob held; the 3D record from above is gone when the readers get it.
    ASSERT_TRUE (Line2dStorage (aSet2d).Store (aBlob));
    EXPECT_FALSE (aReader.Retrieve (aBlob.data(), aBlob.size(), 1));
    Line2dStorage aReader2d;
    ASSERT_TRUE (aReader2d.Retrieve (aBlob.data(), aBlob.size(), 1));
    EXPECT_EQ (aReader2d.Get().NumberOfVertices (0), 2);

    // Polylines that need more points than the record holds.
    const std::string aShort ("B0\x02\x01\x00\x00\x00" "abcdefghijklmnopqrstuvwx" "\x01\x00\x00\x00\x02\x00\x00\x00", 35);
    EXPECT_FALSE (aReader.Retrieve (aShort.data(), aShort.size(), 1));
}

TEST (ModelData_CurveStoragesTest, PolylinePayloadBytes)
{
    // Level 0 shows the payload: 02, 5 points of 24 bytes, 2 counts (3 and 2).
    ModelData_PolyLineSet aSet ((ModelData_BaseObject::initialized()));
    const ModelData_Point aPoints[] = { ModelData_Point (0, 0, 0), ModelData_Point (1, 0, 0), ModelData_Point (1, 1, 0),
                                        ModelData_Point (5, 5, 5), ModelData_Point (6, 6, 6) };
    aSet.AddPolyLine (aPoints, 3);
    aSet.AddPolyLine (aPoints + 3, 2);
    LineStorage aReader;
    std::string aBlob ("B0\x02\x05\x00\x00\x00", 7);
    // Copies the points as they lie in memory, which matches the payload only while a point is
    // exactly three doubles.
    aBlob.append (reinterpret_cast<const char*> (aPoints), sizeof (aPoints));
    // The number of polylines comes first, then the vertex count of each, as four-byte integers
    // with the low byte first.
    aBlob.append ("\x02\x00\x00\x00\x03\x00\x00\x00\x02\x00\x00\x00", 12);
    // Without the head: 1 kind byte + 4 for the point count + 5 * 24 for points + 12 for the
    // counts = 137. A point of another size would show here.
    EXPECT_EQ (aBlob.size() - 2, 137u);
    ASSERT_TRUE (aReader.Retrieve (aBlob.data(), aBlob.size(), 1));
    EXPECT_EQ (aReader.Get().NumberOfPolyLines(), 2);
}

TEST (ModelData_CurveStoragesTest, PolylineXml)
{
    LDOM_Document aDocument = LDOM_Document::createDocument (LDOMString ("velto"));
    LDOM_Element aRoot = aDocument.getDocumentElement();

    ModelData_PolyLineSet aSet ((ModelData_BaseObject::initialized()));
    const ModelData_Point aPoints[] = { ModelData_Point (0, 0, 0), ModelData_Point (1, 2, 3) };
    aSet.AddPolyLine (aPoints, 2);
    ASSERT_TRUE (LineStorage (aSet).StoreXML (aDocument, aRoot));
    // An empty set still writes its element, which the reading below needs as the second child.
    ASSERT_TRUE (Line2dStorage (ModelData_PolyLine2dSet (ModelData_BaseObject::initialized())).StoreXML (aDocument, aRoot));

    std::ostringstream aText;
    LDOM_XmlWriter().Write (aText, aDocument);
    EXPECT_NE (aText.str().find ("<LineSet vertexCount=\"2\">"), std::string::npos) << aText.str();
    // The separator follows the last point too, so the text ends in a comma and a blank.
    EXPECT_NE (aText.str().find ("<Coordinate point=\"0 0 0, 1 2 3, \"/>"), std::string::npos) << aText.str();
    EXPECT_NE (aText.str().find ("<LineSet2d>"), std::string::npos) << aText.str();

    // Children stand in the order of the two StoreXML calls: the 3D set first, the 2D set as its
    // sibling.
    const LDOM_Node aLineSet = aRoot.getFirstChild();
    const LDOM_Node aLineSet2d = aLineSet.getNextSibling();
    LineStorage aReader;
    ASSERT_TRUE (aReader.RetrieveXML (aLineSet));
    EXPECT_EQ (aReader.Get().Coordinate (0, 1).Y(), 2.);
    // The 2D element is not read by the 3D storage, which keeps its set.
    EXPECT_FALSE (aReader.RetrieveXML (aLineSet2d));
    EXPECT_EQ (aReader.Get().NumberOfPolyLines(), 1);
    Line2dStorage aReader2d;
    ASSERT_TRUE (aReader2d.RetrieveXML (aLineSet2d));
    // An element without points is accepted and gives an empty set, not a failure.
    EXPECT_EQ (aReader2d.Get().NumberOfPolyLines(), 0);
}

} // namespace ModelData_CurveStoragesTestTools
