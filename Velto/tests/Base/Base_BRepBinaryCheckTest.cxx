/*
 * Tests the check that reads a binary shape set before the kernel's own reader does. Sets come
 * from two sources: the kernel's writer, fed with a compound of many record kinds, and small sets
 * put together byte by byte, in which single fields can be given bad values. The first test
 * demands that what the kernel writes is accepted, the second that each malformed set is refused
 * with a message. The last one alters a written set at random and hands what the check accepts to
 * the kernel's reader, where a Standard_Failure is tolerated but a crash ends the test.
 */
#include <Base_BRepBinaryCheck.hxx>

#include <VeltoTest.hxx>
#include <VeltoTestShapes.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BinTools_ShapeSet.hxx>
#include <Poly_Polygon3D.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Circ.hxx>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace Base_BRepBinaryCheckTest {

using velto::internal::Base_BRepBinaryCheck;

// Runs the check on the whole string and passes on its verdict; the message is copied only for
// callers that hand in a string for it.
bool IsAccepted (const std::string& theData, std::string* theError = nullptr)
{
    Base_BRepBinaryCheck::Result aResult;
    const bool isAccepted = Base_BRepBinaryCheck::Check (theData.data(), theData.size(), aResult);
    if (theError) {
        *theError = aResult.myError;
    }
    return isAccepted;
}

//! Bytes of a binary shape set as the kernel lays them out.
struct Bytes
{
    // The methods append to this string and return the object, so that a record can be written as
    // one chain ending in .my. Numbers go in with the byte order of the machine and fixed widths:
    // 2 bytes for Ext, 4 for Int, 8 for Real.
    std::string my;

    Bytes& Text (const std::string& theText) { my += theText; return *this; }
    Bytes& Byte (int theValue) { my += static_cast<char> (theValue); return *this; }
    Bytes& Ext (uint16_t theValue) { my.append (reinterpret_cast<const char*> (&theValue), 2); return *this; }
    Bytes& Int (int32_t theValue) { my.append (reinterpret_cast<const char*> (&theValue), 4); return *this; }
    Bytes& Real (double theValue) { my.append (reinterpret_cast<const char*> (&theValue), 8); return *this; }
    // Gives distinct values in steps of 0.25: Reals (6) makes the two points (0, 0.25, 0.5) and
    // (0.75, 1, 1.25).
    Bytes& Reals (int theCount) { for (int i = 0; i < theCount; ++i) Real (0.25 * i); return *this; }
};

//! A degree-1 B-spline curve of two poles; theNbPoles and theMult change it.
std::string BSpline (int32_t theNbPoles = 2, int32_t theMult = 2, uint16_t theDegree = 1, int theType = 7)
{
    // Field order: type, two flags, degree, pole count, knot count, poles, then each knot with its
    // multiplicity. The defaults are consistent: multiplicities 2 + 2 equal 2 poles + degree 1 +
    // 1. The arguments change only the stated numbers, never the amount of data, so a count of
    // 60000000 is still followed by six reals.
    return Bytes().Byte (theType).Byte (0).Byte (0).Ext (theDegree).Int (theNbPoles).Int (2).Reals (6)
        .Real (0.).Int (theMult).Real (1.).Int (2).my;
}

//! A vertex, with one point on curve theCurve (location theLocation), and its flags.
std::string Vertex (int32_t theCurve = 1, int32_t theLocation = 0)
{
    // After the tolerance and the point comes a list of points on curves: kind 1, parameter 0.5,
    // curve and location index, closed by a zero byte. The seven flags begin with a zero byte, so
    // their length has to be given; without it the string would end up empty.
    return Bytes().Byte (TopAbs_VERTEX).Real (1.e-7).Reals (3).Byte (1).Real (0.5).Int (theCurve).Int (theLocation)
        .Byte (0).Text (std::string ("\0\1\0\1\1\0\1", 7)).my;
}

//! The smallest set with a counted geometry: a vertex on a B-spline curve.
std::string Set (const std::string& theCurves = "Curves 1\n" + BSpline(), const std::string& theLocations = "Locations 0\n",
                 const std::string& theTriangulations = "Triangulations 0\n",
                 const std::string& theShapes = "TShapes 1\n" + Vertex() + "*")
{
    // The sections must come in this order. Names and counts are text, while the records after
    // them are bytes. The parameters replace whole sections, each with its own count line, so that
    // a case can spoil one section and keep the others intact.
    return "\nOpen CASCADE Topology V1 (c)\n" + theLocations + "Curve2ds 0\n" + theCurves
         + "Polygon3D 0\nPolygonOnTriangulations 0\nSurfaces 0\n" + theTriangulations + theShapes;
}

//! A compound of what the kernel's binary writer has records for: located
//! solids sharing one shape, conics, B-spline and trimmed surfaces, meshes
//! with polygons on them, a 3D polygon and a face with a mesh and no surface.
TopoDS_Shape RichShape()
{
    BRep_Builder    aBuilder;
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound (aCompound);
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10., 20., 30.).Shape();
    gp_Trsf            aShift;
    aShift.SetTranslation (gp_Vec (0., 50., 0.));
    aBuilder.Add (aCompound, aBox);
    // Moved() changes only the location, so the three boxes share one shape in the table. The
    // shift applied twice, 100 along Y, gives a location built from another one.
    aBuilder.Add (aCompound, aBox.Moved (aShift));
    aBuilder.Add (aCompound, aBox.Moved (aShift * aShift));
    aBuilder.Add (aCompound, BRepPrimAPI_MakeSphere (gp_Pnt (0., 0., 80.), 5.).Shape());
    aBuilder.Add (aCompound, BRepPrimAPI_MakeCylinder (2., 7.).Shape());
    // Meshing runs before the edge and the mesh-only face are added, so it works on the solids
    // alone and leaves the polygon and mesh made by hand as they are.
    BRepMesh_IncrementalMesh (aCompound, 0.5);

    TopoDS_Edge          anEdge = BRepBuilderAPI_MakeEdge (gp_Circ (gp_Ax2(), 4.));
    TColgp_Array1OfPnt   aNodes (1, 3);
    TColStd_Array1OfReal aParams (1, 3);
    for (int i = 1; i <= 3; ++i) {
        aNodes (i)  = gp_Pnt (i, 0., 0.);
        aParams (i) = i;
    }
    // Gives the edge a 3D polygon with parameters beside its circle, a record that the meshed
    // solids alone need not contain.
    aBuilder.UpdateEdge (anEdge, new Poly_Polygon3D (aNodes, aParams));
    aBuilder.Add (aCompound, anEdge);
    aBuilder.Add (aCompound, VeltoTest::MeshOnlyFace());
    return aCompound;
}

std::string Written (const TopoDS_Shape& theShape, int theVersion, bool theWithTriangles, int* theNbShapes = nullptr)
{
    BinTools_ShapeSet aSet;
    // The options are set before Add so that both the collecting and the writing of shapes run
    // under them.
    aSet.SetWithTriangles (theWithTriangles);
    aSet.SetFormatNb (theVersion);
    aSet.Add (theShape);
    std::ostringstream aStream;
    aSet.Write (aStream);
    if (theNbShapes) {
        *theNbShapes = aSet.NbShapes();
    }
    return aStream.str();
}

TEST (Base_BRepBinaryCheckTest, EverythingTheKernelWritesIsAccepted)
{
    const TopoDS_Shape aShape = RichShape();
    for (int aVersion : { 1, 2, 3 }) {
        for (bool withTriangles : { false, true }) {
            int                          aNbShapes = 0;
            const std::string            aData = Written (aShape, aVersion, withTriangles, &aNbShapes);
            Base_BRepBinaryCheck::Result aResult;
            EXPECT_TRUE (Base_BRepBinaryCheck::Check (aData.data(), aData.size(), aResult))
                << "version " << aVersion << " triangles " << withTriangles << ": " << aResult.myError;
            // Acceptance alone would not show that the records were followed properly; the version
            // and the number of shapes must also agree with what the kernel wrote.
            EXPECT_EQ (aResult.myVersion, aVersion);
            EXPECT_EQ (static_cast<int> (aResult.myShapes.size()), aNbShapes);
        }
    }
    // The kit's B-rep test files, through the kernel's binary writer.
    for (const auto& anEntry : std::filesystem::directory_iterator (VeltoTest::DataPath ("brep"))) {
        TopoDS_Shape aRead;
        // Files that the kernel cannot read, or that give no shape, offer nothing to write back
        // and are passed over.
        if (!BRepTools::Read (aRead, anEntry.path().string().c_str(), BRep_Builder()) || aRead.IsNull()) {
            continue;
        }
        std::string anError;
        EXPECT_TRUE (IsAccepted (Written (aRead, 1, true), &anError)) << anEntry.path() << ": " << anError;
    }
    // The hand-made set below is one the kernel reads.
    const std::string aSet = Set();
    std::string       anError;
    EXPECT_TRUE (IsAccepted (aSet, &anError)) << anError;
    // The check and the kernel must both take this set. It is the base of most refused sets below,
    // so their refusal can be put down to the one field changed in them.
    BinTools_ShapeSet  aRead;
    std::istringstream aStream (aSet);
    aRead.Read (aStream);
    EXPECT_EQ (aRead.NbShapes(), 1);
}

struct Refused
{
    const char* myName;
    std::string myData;
};

//! Sets on which the kernel's reader allocates without bound, overruns a
//! buffer, follows a bad index, recurses without end or walks without end.
std::vector<Refused> RefusedSets()
{
    std::string aDeepCurve = BSpline();
    // Each pass puts a trimmed curve, type 8 with the range 0 to 1, around the curve so far.
    // Reading the basis curve inside each one takes a further level of recursion, 100 in all.
    for (int i = 0; i < 100; ++i) {
        aDeepCurve = Bytes().Byte (8).Real (0.).Real (1.).my + aDeepCurve;
    }
    // Each location chains the two before it: the chains grow as Fibonacci numbers.
    Bytes aChains;
    // Locations 1 and 2 are plain matrices of 12 reals. From the third on, a record lists index
    // and power pairs closed by 0: number 3 is location 2 times location 1. The lengths run 1, 1,
    // 2, 3, 5 and reach 165580141 at number 41, from a few hundred bytes of input.
    aChains.Text ("Locations 41\n").Byte (1).Reals (12).Byte (1).Reals (12);
    for (int i = 3; i <= 41; ++i) {
        aChains.Byte (2).Int (i - 1).Int (1).Int (i - 2).Int (1).Int (0);
    }
    // Each compound holds the one before twice: 2^60 occurrences of the vertex.
    const std::string aCompoundFlags ("\1\1\0\0\0\0\0", 7);
    Bytes aShared;
    aShared.Text ("TShapes 61\n" + Vertex() + "*");
    // References count from the end of the table: with 61 shapes, reference r means shape 61 - r +
    // 1. For i = 2 the value is 61, the vertex; for i = 61 it is 2, shape 60. Each compound thus
    // names its predecessor, never itself.
    for (int i = 2; i <= 61; ++i) {
        aShared.Byte (TopAbs_COMPOUND).Text (aCompoundFlags).Byte (0).Int (62 - i + 1).Int (0).Byte (0).Int (62 - i + 1).Int (0).Text ("*");
    }
    Bytes aNested;
    aNested.Text ("TShapes 1200\n" + Vertex() + "*");
    // The same backward count with 1200 shapes: i = 2 refers to 1200, which is the vertex. One
    // reference per compound gives depth without doubling.
    for (int i = 2; i <= 1200; ++i) {
        aNested.Byte (TopAbs_COMPOUND).Text (aCompoundFlags).Byte (0).Int (1200 - i + 2).Int (0).Text ("*");
    }
    // Three nodes and one triangle 1 2 4, whose last index is one past the nodes.
    const std::string aMesh = Bytes().Text ("Triangulations 1\n").Int (3).Int (1).Byte (0).Real (0.).Reals (9).Int (1).Int (2).Int (4).my;
    // The compound is left open so that a case can add its own reference. With two shapes, 2 names
    // the vertex, 1 the compound itself and 3 lies outside the table.
    const std::string aTwoShapes = "TShapes 2\n" + Vertex() + "*" + Bytes().Byte (TopAbs_COMPOUND).Text (aCompoundFlags).my;
    const std::string aGood = Set();
    // The pole count of 60 million would ask for 60000000 x 24 bytes, about 1.4 GB, from a record
    // of 85 bytes. The cut in the curve falls 20 bytes before the next section, where two knots of
    // 12 bytes stand, so half of the first knot's value remains. The last case loses only the
    // closing asterisk.
    return {
        { "empty", "" },
        { "no header", "Locations 0\n" },
        { "a long line before the header", std::string (120, 'x') + aGood },
        { "a header alone", "\nOpen CASCADE Topology V1 (c)\n" },
        { "a header of version 4", "\nOpen CASCADE Topology V4, (c) Open Cascade\n" + aGood.substr (aGood.find ("Locations")) },
        { "60 million poles", Set ("Curves 1\n" + BSpline (60000000)) },
        { "a negative pole count", Set ("Curves 1\n" + BSpline (-2)) },
        { "a degree past 25", Set ("Curves 1\n" + BSpline (2, 2, 26)) },
        { "a multiplicity past the degree", Set ("Curves 1\n" + BSpline (2, 1000000000)) },
        { "an unknown curve type", Set ("Curves 1\n" + BSpline (2, 2, 1, 12)) },
        { "more curves than bytes", Set ("Curves 100000000\n" + BSpline()) },
        { "a count that is no number", Set ("Curves x\n" + BSpline()) },
        { "a count past int", Set ("Curves 99999999999\n" + BSpline()) },
        { "a 300-byte section name", Set ("Curves 1\n" + BSpline()).replace (aGood.find ("Surfaces"), 8, std::string (300, 'S')) },
        { "curves nested 100 deep", Set ("Curves 1\n" + aDeepCurve) },
        // The kernel builds the trimmed curve on the null line and crashes.
        { "a trimmed line of null direction", Set ("Curves 1\n" + Bytes().Byte (8).Real (0.).Real (1.).Byte (1).Real (0.).Real (0.).Real (0.)
                                                              .Real (0.).Real (0.).Real (0.).my) },
        { "a curve index past the table", Set ("Curves 1\n" + BSpline(), "Locations 0\n", "Triangulations 0\n", "TShapes 1\n" + Vertex (2) + "*") },
        { "a location index past the table", Set ("Curves 1\n" + BSpline(), "Locations 0\n", "Triangulations 0\n", "TShapes 1\n" + Vertex (1, 1) + "*") },
        { "a shape reference to itself", Set ("Curves 1\n" + BSpline(), "Locations 0\n", "Triangulations 0\n",
                                              aTwoShapes + Bytes().Byte (0).Int (1).Int (0).Text ("*").my) },
        { "a shape reference past the table", Set ("Curves 1\n" + BSpline(), "Locations 0\n", "Triangulations 0\n",
                                                   aTwoShapes + Bytes().Byte (0).Int (3).Int (0).Text ("*").my) },
        { "an orientation past the four", Set ("Curves 1\n" + BSpline(), "Locations 0\n", "Triangulations 0\n",
                                               aTwoShapes + Bytes().Byte (5).Int (2).Int (0).Text ("*").my) },
        { "an unknown shape type", Set ("Curves 1\n" + BSpline(), "Locations 0\n", "Triangulations 0\n", "TShapes 1\n" + Bytes().Byte (9).Text (aCompoundFlags).Text ("*").my) },
        { "more shapes than bytes", Set ("Curves 1\n" + BSpline(), "Locations 0\n", "Triangulations 0\n", "TShapes 1000\n" + Vertex() + "*") },
        { "a doubling location chain", Set ("Curves 1\n" + BSpline(), aChains.my) },
        { "a location naming itself", Set ("Curves 1\n" + BSpline(), Bytes().Text ("Locations 1\n").Byte (2).Int (1).Int (1).Int (0).my) },
        { "an unknown location type", Set ("Curves 1\n" + BSpline(), Bytes().Text ("Locations 1\n").Byte (3).my) },
        { "a triangle past the nodes", Set ("Curves 1\n" + BSpline(), "Locations 0\n", aMesh) },
        { "sharing that walks 2^60 shapes", Set ("Curves 1\n" + BSpline(), "Locations 0\n", "Triangulations 0\n", aShared.my) },
        { "shapes nested 1200 deep", Set ("Curves 1\n" + BSpline(), "Locations 0\n", "Triangulations 0\n", aNested.my) },
        { "cut in the curve", aGood.substr (0, aGood.find ("Polygon3D") - 20) },
        { "cut before the end of the shape", aGood.substr (0, aGood.size() - 1) },
    };
}

TEST (Base_BRepBinaryCheckTest, HostileSetsAreRefused)
{
    for (const Refused& aCase : RefusedSets()) {
        std::string anError;
        EXPECT_FALSE (IsAccepted (aCase.myData, &anError)) << aCase.myName;
        EXPECT_FALSE (anError.empty()) << aCase.myName; 
    }
}

// Whatever the check lets through, the kernel's reader reads without harm,
// and every cut of a set is refused.
TEST (Base_BRepBinaryCheckTest, AcceptedMutationsReadSafely)
{
    const std::string aData = Written (RichShape(), 1, true);
    // The step is always larger than a 300th of the size, so at most 300 cuts are tried, from the
    // empty string up to lengths short of the full set.
    for (size_t aCut = 0; aCut < aData.size(); aCut += 1 + aData.size() / 300) {
        EXPECT_FALSE (IsAccepted (aData.substr (0, aCut))) << aCut;
    }
    // The fixed seed makes each run produce the same mutants, so a failure can be repeated.
    std::mt19937 aRandom (35);
    int          aNbAccepted = 0;
    for (int i = 0; i < 400; ++i) {
        std::string aMutant = aData;
        // Three edits per mutant: overwrite a byte, erase one to eight, or insert a byte from 0 to
        // 7. Small inserted values pass for flags, types and indices, and erased or inserted bytes
        // shift all the fields behind them.
        for (int k = 0; k < 3; ++k) {
            const size_t aPos = aRandom() % aMutant.size();
            switch (aRandom() % 3) {
            case 0: aMutant[aPos] = static_cast<char> (aRandom() % 256); break;
            case 1: aMutant.erase (aPos, 1 + aRandom() % 8); break;
            default: aMutant.insert (aPos, 1, static_cast<char> (aRandom() % 8)); break;
            }
        }
        if (!IsAccepted (aMutant)) {
            continue;
        }
        ++aNbAccepted;
        std::istringstream aStream (aMutant);
        BinTools_ShapeSet  aSet;
        try {
            aSet.Read (aStream);
        } catch (const Standard_Failure&) {
            // A refusal of the kernel's own is fine; a crash is not.
        }
    }
    // Without this the test would also pass if every mutant were refused and the kernel's reader
    // never ran.
    EXPECT_GT (aNbAccepted, 0); // changed reals keep the set's form
}

} // namespace Base_BRepBinaryCheckTest
