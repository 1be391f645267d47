// Models cut from public files through a chain of the converter's B-rep
// writers, each file of the chain read by the converter to write the next:
// what the last file reads back as (the kernel reads STEP, IGES and .brep
// itself; XT, JT, SAT and 3dm come back through the converter's readers into
// a .brep file) must be the converter's own .brep of the source: as many
// solids and faces, the same signed volume and area, and no word of a loss.
// A 3dm file is also read by rhino3dm: every face there, in valid B-reps, as
// many solids.

#include <TornavellTest.hxx>

#include "BRepWriters_Rhino.hxx"
#include "BRepWriters_Shapes.hxx"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopoDS_Shape.hxx>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct BRepWriters_RoundTripRow
{
    const char*              mySource; //!< under the repository, from its root
    std::vector<const char*> myChain;  //!< the extensions written one after the other
    double                   myVolume; //!< the relative change of volume and area allowed
    const char*              myVariable = nullptr; //!< a setting of the converter's environment, if any
    const char*              myValue    = nullptr;
    //! What the writer must say it leaves out, if anything: no other ERROR.
    const char*              myLoss     = nullptr;
    //! What the writer must say it leaves out that the model does not miss,
    //! if anything: no ERROR.
    const char*              myWarning  = nullptr;
};

void PrintTo (const BRepWriters_RoundTripRow& theRow, std::ostream* theStream)
{
    *theStream << theRow.mySource;
    if (theRow.myVariable) {
        *theStream << " (" << theRow.myVariable << "=" << theRow.myValue << ")";
    }
    for (const char* aWriter : theRow.myChain) {
        *theStream << " -> " << aWriter;
    }
}

//! Solid 3 of OCCT's data/step/trj5_s1-in-214.stp (LGPL-2.1 with the OCCT
//! exception) as the STEP reader heals it, in its own frame: 12 faces, its
//! shell stored turned round, +881,147 mm3. One of its spherical faces covers
//! what another covers too, so that its shell bounds no solid and rays from
//! it disagree on its side: read back from XT, JT, SAT and 3dm it was healed
//! inside out, -881,147.
const char* const THE_BRepWriters_NoSolid = "Velto/tests/data/Algo/solid_with_reversed_shell.brep";

//! Faces 282 and 302 of OCCT's data/step/trj8_b1-ec-214.stp (LGPL-2.1 with
//! the OCCT exception) as the STEP reader heals them: B-splines whose
//! parameters run eight times faster one way than the other, their loops
//! open by 0.006 in the slow one, 0.009 mm, within their vertices'
//! tolerances. The 3dm writer took the gap for one that does not close and
//! left both faces out.
const char* const THE_BRepWriters_Strips = "Tornavell/tests/data/BRepWriters/trj8_b1_faces_282_302.brep";

//! OCCT's data/brep/case_8_wire4.brep (LGPL-2.1 with the OCCT exception):
//! one closed wire of four lines, stored neither in the order they join nor
//! each the way it runs in the wire. The IGES writer wrote it as a composite
//! curve of the lines in that order and direction, which does not chain: the
//! kernel read nothing of the file.
const char* const THE_BRepWriters_Wire = "Tornavell/tests/data/BRepWriters/case_8_wire4.brep";

//! OCCT's data/brep/bug32767.brep (LGPL-2.1 with the OCCT exception): one
//! face on a cone, 2,643 mm2, its seam a line 19 mm long parametrised as a
//! B-spline over -62,134 to -43,120. The SAT writer kept those knots, which
//! the reader takes for values beyond the model: the seam was lost, and the
//! face read back with no area, the writer saying nothing.
const char* const THE_BRepWriters_FarKnots = "Tornavell/tests/data/BRepWriters/bug32767_cone.brep";

//! OCCT's data/brep/buc60703d.brep (LGPL-2.1 with the OCCT exception), its
//! pictures and meshes left out: a solid of 3 faces, a band of a sphere of
//! radius 5.5 between the planes x = -1 and x = 1 and the two discs, the
//! sphere's position left-handed and its face reversed. The 3dm writer
//! converts the band alone, and wrote it facing into the solid: rhino3dm
//! read a valid B-rep that is no solid, the converter none either. The XT
//! writer (x_t and the B-rep of jt) gave the band's fins no curves: its
//! boundary runs along the seam in four edges and through both poles, and
//! read back by projecting the edges the solid grew to 188.169 mm3 for
//! 187.971. Read from an XT file without such curves (as the writer's
//! setting of no face curves writes it) or from the SAT the converter
//! writes, which holds no p-curves, the circle x = -1 passes 1 mm from the
//! sphere's poles, and the p-curve healing interpolated for it through 23
//! of its points bulged 0.07 mm off it between them, where it is not
//! measured: the band read back 69.2314 mm2 for 69.1147, silently (through
//! SAT the writer blamed the edges).
const char* const THE_BRepWriters_Band = "Tornavell/tests/data/BRepWriters/buc60703d_band.brep";
//! OCCT's data/brep/bug26450_a.brep (LGPL-2.1 with the OCCT exception): a
//! solid of 10 faces whose faces on periodic surfaces the XT writer writes
//! without face curves; the XT reader builds theirs itself before healing,
//! and they bulge near a pole as healing's own do: unrefined, the solid read
//! back 6.0e-6 off in volume, 2.3e-6 in area.
const char* const THE_BRepWriters_BuiltCurves = "Tornavell/tests/data/BRepWriters/bug26450_a.brep";

//! OCCT's data/brep/shading_140.brep (LGPL-2.1 with the OCCT exception):
//! three faces on surfaces of linear extrusion whose B-spline curves lie in
//! the plane x = 191.5 and are extruded along z, in that plane, so that each
//! surface covers its plane more than once. The XT writer gave the fins no
//! curves, and the reader, projecting the edges, put the first face's
//! boundary on another sheet: 10,676 mm2 for 26,582.
const char* const THE_BRepWriters_Folded = "Tornavell/tests/data/BRepWriters/shading_140_extrusions.brep";

//! OCCT's data/brep/OCC263.brep (LGPL-2.1 with the OCCT exception): one face
//! of a torus trimmed to u in [0, 2 pi], its curves running u from -1.526 to
//! 1.526. The 3dm writer wrote the surface over [0, 1.526] only, half the
//! face off it: rhino3dm found the B-rep invalid, and it read back 40.86 mm2
//! for 49.53.
const char* const THE_BRepWriters_TrimmedTorus = "Tornavell/tests/data/BRepWriters/OCC263_torus.brep";

//! The solid of OCCT's data/brep/bug23386_a.brep (LGPL-2.1 with the OCCT
//! exception) cut to a box around its void, whole: a prism of 288 mm3 that
//! touches the outer shell along four edges, each then bounding four faces.
//! The 3dm writer joined the two shells there, a B-rep no manifold: rhino3dm
//! and the converter read no solid, the writer saying nothing. Through x_t,
//! x_b, jt and sat, the void, written from a face on the outer shell, read
//! back as a second solid: 1,326.6 + 288 mm3 for 1,038.6.
const char* const THE_BRepWriters_Void = "Tornavell/tests/data/BRepWriters/bug23386_a_void.brep";

//! OCCT's data/brep/OCC15968.brep (LGPL-2.1 with the OCCT exception): two
//! planes meeting in a T, the first (100 mm2) holding a second wire of one
//! internal edge, where the second ends on it. XT has no loop for an edge
//! that bounds nothing: the XT writer (x_t and the B-rep of jt) wrote it as a
//! loop of its own, and the face read back 130 mm2 and invalid, silently; the
//! IGES writer a loop of no edge. Both leave the edge out now, as the STEP
//! writer does, and say so. The SAT writer wrote it as a loop too: the face
//! read back 130 mm2 and invalid; the 3dm writer lost the face.
const char* const THE_BRepWriters_InternalEdge = "Tornavell/tests/data/BRepWriters/OCC15968_internal_edge.brep";

//! The same, the internal edge moved into the first face's outer wire. The
//! STEP and IGES writers left it out without a word, the SAT writer wrote
//! it into the loop (the face read back 130 mm2 and invalid), the 3dm
//! writer lost the face.
const char* const THE_BRepWriters_InternalEdgeInLoop = "Tornavell/tests/data/BRepWriters/OCC15968_internal_edge_in_outer_wire.brep";

//! The STEP writer's words for a wire of internal edges, which it leaves out.
const char* const THE_BRepWriters_InternalWireLeftOut = "  ERROR: No edges converted\n  WARNING: Failed to convert wire 2\n";

//! The words of every writer but the 3dm one for an internal edge it leaves
//! out of a loop.
const char* const THE_BRepWriters_InternalEdgeLeftOut = "  WARNING: Not all edges converted\n";

//! The 3dm writer's, for the body.
const char* const THE_BRepWriters_RhinoInternalWireLeftOut =
  "  ERROR: 3dm writer: body 1 of an unnamed part: 1 wire(s) of edges inside or outside their faces bound nothing and are left out\n";
const char* const THE_BRepWriters_RhinoInternalEdgeLeftOut =
  "  WARNING: 3dm writer: body 1 of an unnamed part: 1 edge(s) inside or outside their faces bound nothing and are left out of the "
  "faces' loops\n";

//! The IGES writer's: it wrote such a wire as a loop of no edge, silently.
const char* const THE_BRepWriters_InternalLoopLeftOut =
  "  ERROR: A wire with no edges was encountered\n  ERROR: Failed to translate a loop for face\n";

//! A face of OCCT's data/step/trj4_s1-ai-214.stp (LGPL-2.1 with the OCCT
//! exception) as the STEP reader heals it, its two small holes' curves
//! refined: a sphere of radius 10 over one whole turn from its seam at
//! u = 2.515 through both poles, 629.91 mm2. The conversion to NURBS moves
//! the seam's curves to the rational surface's parameters, 0.039 on, but
//! not the poles': the 3dm writer cut the surface a period long from the
//! middle of both, and the seam's trims lay 0.19 mm off it: rhino3dm found
//! the B-rep invalid, and the face read back 626.03 mm2.
const char* const THE_BRepWriters_WholeSphere = "Tornavell/tests/data/BRepWriters/trj4_s1-ai_sphere_face.brep";
//! Made for this test: one face of a cone of half-angle 30 degrees, its
//! seam at u = 2.515 running through the apex, one whole turn, 307.876 mm2.
//! The kernel's projection of the seam onto the converted surface took the
//! apex at the angle, the rest of it 0.039 on: the 3dm writer's trims ran
//! across the face, rhino3dm found the B-rep invalid, and it read back
//! 305.98 mm2.
const char* const THE_BRepWriters_ConeSeam = "Tornavell/tests/data/BRepWriters/cone_seam_through_apex.brep";
//! OCCT's data/step/bug24983_111FACE.stp (LGPL-2.1 with the OCCT exception)
//! as the STEP reader heals it: one face of a cone trimmed to a whole turn,
//! 18.9056 mm2. The kernel's projection of its edges onto the converted
//! cone strayed from the rational map of its angle: read back from 3dm,
//! 18.9186 mm2.
const char* const THE_BRepWriters_TrimmedCone = "Tornavell/tests/data/BRepWriters/bug24983_111FACE_cone.brep";
//! OCCT's data/brep/bug28377_problemface.brep (LGPL-2.1 with the OCCT
//! exception): one plane face, a half ring 5e-5 mm wide between circles of
//! radius 14 and 14.00005, +0.0022 mm2, its one loop an arc one way and five
//! arcs and two short lines back. Healing judged the loop by a polygon
//! through about as many points of each arc whatever its length, whose area
//! came out -0.067, and turned it: read back by the converter from any of
//! the files, the face was -0.0022 mm2. (The kernel's own STEP and IGES
//! readers turn it too: those files come back through the converter.)
const char* const THE_BRepWriters_Sliver = "Velto/tests/data/Algo/bug28377_problemface.brep";
const BRepWriters_RoundTripRow THE_BRepWriters_RoundTripRows[] = {
    { THE_BRepWriters_NoSolid, { "step" }, 1e-6 },
    { THE_BRepWriters_NoSolid, { "igs" }, 1e-6 },
    { THE_BRepWriters_NoSolid, { "x_t" }, 1e-6 },
    { THE_BRepWriters_NoSolid, { "x_b" }, 1e-6 },
    { THE_BRepWriters_NoSolid, { "jt" }, 1e-6 },
    { THE_BRepWriters_NoSolid, { "sat" }, 1e-6 },
    // The 3dm writer converts the sphere and the planes to NURBS: 4e-6.
    { THE_BRepWriters_NoSolid, { "3dm" }, 1e-5 },
    // The trims meet where the next one starts: 0.27 % of the strips' 0.73
    // mm2, within their edges' tolerance of 0.015 mm.
    { THE_BRepWriters_Strips, { "3dm" }, 5e-3 },
    // Sphere and planes converted to NURBS: 4e-8.
    { THE_BRepWriters_Band, { "3dm" }, 1e-6 },
    { THE_BRepWriters_Band, { "x_t" }, 1e-6 },
    { THE_BRepWriters_Band, { "x_b" }, 1e-6 },
    { THE_BRepWriters_Band, { "jt" }, 1e-6 },
    { THE_BRepWriters_Band, { "x_t" }, 1e-6, "VELTO_PARASOLID_WRITE_EDGE_MODE", "1" },
    { THE_BRepWriters_Band, { "x_b" }, 1e-6, "VELTO_PARASOLID_WRITE_EDGE_MODE", "1" },
    { THE_BRepWriters_Band, { "sat" }, 1e-6 },
    { THE_BRepWriters_BuiltCurves, { "x_t" }, 1e-6 },
    { THE_BRepWriters_BuiltCurves, { "x_b" }, 1e-6 },
    { THE_BRepWriters_BuiltCurves, { "jt" }, 1e-6 },
    { THE_BRepWriters_Folded, { "x_t" }, 1e-6 },
    { THE_BRepWriters_Folded, { "x_b" }, 1e-6 },
    { THE_BRepWriters_Folded, { "jt" }, 1e-6 },
    { THE_BRepWriters_TrimmedTorus, { "3dm" }, 1e-6 },
    // The holes' trims converted: 1.4e-7.
    { THE_BRepWriters_WholeSphere, { "3dm" }, 1e-6 },
    // The cone converted: 1.4e-7.
    { THE_BRepWriters_ConeSeam, { "3dm" }, 1e-6 },
    // 2.2e-7.
    { THE_BRepWriters_TrimmedCone, { "3dm" }, 1e-6 },
    { THE_BRepWriters_TrimmedTorus, { "x_t" }, 1e-6 },
    { THE_BRepWriters_TrimmedTorus, { "sat" }, 1e-6 },
    { THE_BRepWriters_TrimmedTorus, { "igs" }, 1e-6 },
    { THE_BRepWriters_Void, { "3dm" }, 1e-6 },
    { THE_BRepWriters_Void, { "x_t" }, 1e-6 },
    { THE_BRepWriters_Void, { "x_b" }, 1e-6 },
    { THE_BRepWriters_Void, { "jt" }, 1e-6 },
    { THE_BRepWriters_Void, { "sat" }, 1e-6 },
    { THE_BRepWriters_Wire, { "igs" }, 1e-9 },
    { THE_BRepWriters_Wire, { "step" }, 1e-9 },
    { THE_BRepWriters_FarKnots, { "sat" }, 1e-9 },
    { THE_BRepWriters_FarKnots, { "x_t" }, 1e-9 },
    { THE_BRepWriters_Sliver, { "x_t" }, 1e-6 },
    { THE_BRepWriters_Sliver, { "x_b" }, 1e-6 },
    { THE_BRepWriters_Sliver, { "jt" }, 1e-6 },
    { THE_BRepWriters_Sliver, { "sat" }, 1e-6 },
    { THE_BRepWriters_Sliver, { "step", "brep" }, 1e-6 },
    { THE_BRepWriters_Sliver, { "igs", "brep" }, 1e-6 },
    { THE_BRepWriters_InternalEdge, { "x_t" }, 1e-9, nullptr, nullptr, THE_BRepWriters_InternalWireLeftOut },
    { THE_BRepWriters_InternalEdge, { "x_b" }, 1e-9, nullptr, nullptr, THE_BRepWriters_InternalWireLeftOut },
    { THE_BRepWriters_InternalEdge, { "jt" }, 1e-9, nullptr, nullptr, THE_BRepWriters_InternalWireLeftOut },
    { THE_BRepWriters_InternalEdge, { "step" }, 1e-9, nullptr, nullptr, THE_BRepWriters_InternalWireLeftOut },
    { THE_BRepWriters_InternalEdge, { "igs" }, 1e-9, nullptr, nullptr, THE_BRepWriters_InternalLoopLeftOut },
    { THE_BRepWriters_InternalEdge, { "sat" }, 1e-9, nullptr, nullptr, THE_BRepWriters_InternalWireLeftOut },
    { THE_BRepWriters_InternalEdge, { "3dm" }, 1e-9, nullptr, nullptr, THE_BRepWriters_RhinoInternalWireLeftOut },
    { THE_BRepWriters_InternalEdgeInLoop, { "step" }, 1e-9, nullptr, nullptr, nullptr, THE_BRepWriters_InternalEdgeLeftOut },
    { THE_BRepWriters_InternalEdgeInLoop, { "igs" }, 1e-9, nullptr, nullptr, nullptr, THE_BRepWriters_InternalEdgeLeftOut },
    { THE_BRepWriters_InternalEdgeInLoop, { "sat" }, 1e-9, nullptr, nullptr, nullptr, THE_BRepWriters_InternalEdgeLeftOut },
    { THE_BRepWriters_InternalEdgeInLoop, { "3dm" }, 1e-9, nullptr, nullptr, nullptr, THE_BRepWriters_RhinoInternalEdgeLeftOut },
};

//! The summed length of the edges of a shape, each edge once.
double BRepWriters_RoundTripLength (const TopoDS_Shape& theShape)
{
    GProp_GProps aProps;
    BRepGProp::LinearProperties (theShape, aProps, true);
    return aProps.Mass();
}

//! The kernel's check of the whole shape; a null shape is no valid one.
bool BRepWriters_RoundTripIsValid (const TopoDS_Shape& theShape)
{
    return !theShape.IsNull() && BRepCheck_Analyzer (theShape).IsValid();
}

class BRepWriters_RoundTripTest : public testing::TestWithParam<BRepWriters_RoundTripRow>
{
};

//! A path under the repository's root, from the tests' folder.
QString BRepWriters_RoundTripSource (const char* theRelative)
{
    const QByteArray aTests = qgetenv ("VELTO_TESTS_DIR");
    return (aTests.isEmpty() ? QStringLiteral ("Tornavell/tests") : QString::fromLocal8Bit (aTests)) + QStringLiteral ("/../../")
         + QString::fromLatin1 (theRelative);
}

//! Runs the converter from theInput to theOutputs, with the row's setting if
//! it has one; false, with its console text in theText, unless it ends with
//! status 0 and no ERROR, or, for a row that loses something, with the
//! status of a loss and its words, and no other ERROR; a row that leaves
//! out what the model does not miss needs its words too.
bool BRepWriters_RoundTripConvert (const QString& theInput, const QStringList& theOutputs, const QString& theDir, std::string& theText,
                                   const BRepWriters_RoundTripRow* theRow = nullptr)
{
    TornavellTest::User aUser;
    QProcessEnvironment anEnv = aUser.Environment();
    if (theRow && theRow->myVariable) {
        anEnv.insert (QString::fromLatin1 (theRow->myVariable), QString::fromLatin1 (theRow->myValue));
    }
    const TornavellTest::Result aResult = TornavellTest::RunConverter (
        QStringList { QStringLiteral ("-i"), theInput, QStringLiteral ("-e") } + theOutputs, anEnv, theDir, false);
    std::string aText = (aResult.myOut + aResult.myErr).toStdString();
    theText += aText;
    if (theRow && theRow->myLoss) {
        const size_t aLoss = aText.find (theRow->myLoss);
        if (aLoss == std::string::npos || aResult.myStatus != 3) {
            return false;
        }
        aText.erase (aLoss, std::string (theRow->myLoss).size());
        return aText.find ("ERROR") == std::string::npos;
    }
    if (theRow && theRow->myWarning && aText.find (theRow->myWarning) == std::string::npos) {
        return false;
    }
    return aResult.myStatus == 0 && aText.find ("ERROR") == std::string::npos;
}

TEST_P (BRepWriters_RoundTripTest, LastFileReadsBackAsTheSource)
{
    const BRepWriters_RoundTripRow& aRow = GetParam();
    QTemporaryDir                   aDir;
    const QString                   aReference = aDir.path() + QStringLiteral ("/source.brep");
    std::string                     aText;
    QString                         aFile = BRepWriters_RoundTripSource (aRow.mySource);
    ASSERT_TRUE (BRepWriters_RoundTripConvert (aFile, { aReference }, aDir.path(), aText)) << aText;
    for (size_t i = 0; i < aRow.myChain.size(); ++i) {
        const QString aNext = aDir.path() + QStringLiteral ("/step%1.").arg (i) + QString::fromLatin1 (aRow.myChain[i]);
        ASSERT_TRUE (BRepWriters_RoundTripConvert (aFile, { aNext }, aDir.path(), aText, &aRow)) << aText;
        aFile = aNext;
    }
    const QString aSuffix = QString::fromLatin1 (aRow.myChain.back());
    if (aSuffix != QStringLiteral ("step") && aSuffix != QStringLiteral ("igs")) {
        const QString aBack = aDir.path() + QStringLiteral ("/back.brep");
        ASSERT_TRUE (BRepWriters_RoundTripConvert (aFile, { aBack }, aDir.path(), aText)) << aText;
        aFile = aBack;
    }
    const BRepWriters::Figures aSource = BRepWriters::Measure (BRepWriters::ReadWithKernel (aReference), BRepWriters::Box::None);
    const BRepWriters::Figures aBack   = BRepWriters::Measure (BRepWriters::ReadWithKernel (aFile), BRepWriters::Box::None);
    ASSERT_GT (aSource.myFaces + aSource.myEdges, 0);
    if (aSource.myFaces == 0) {
        // Curves alone: as many edges, as long.
        const double aLength = BRepWriters_RoundTripLength (BRepWriters::ReadWithKernel (aReference));
        EXPECT_EQ (aBack.myEdges, aSource.myEdges) << aBack.Text() << "\n" << aSource.Text();
        EXPECT_LE (BRepWriters::Relative (BRepWriters_RoundTripLength (BRepWriters::ReadWithKernel (aFile)), aLength), aRow.myVolume);
    }
    EXPECT_EQ (aBack.mySolids, aSource.mySolids) << aBack.Text() << "\n" << aSource.Text();
    EXPECT_EQ (aBack.myFaces, aSource.myFaces) << aBack.Text() << "\n" << aSource.Text();
    // Signed: a solid read back inside out changes its sign.
    EXPECT_LE (BRepWriters::Relative (aBack.myVolume, aSource.myVolume), aRow.myVolume) << aBack.Text() << "\n" << aSource.Text();
    EXPECT_LE (BRepWriters::Relative (aBack.myArea, aSource.myArea), aRow.myVolume) << aBack.Text() << "\n" << aSource.Text();
    if (BRepWriters_RoundTripIsValid (BRepWriters::ReadWithKernel (aReference))) {
        EXPECT_TRUE (BRepWriters_RoundTripIsValid (BRepWriters::ReadWithKernel (aFile)));
    }
    if (aSuffix == QStringLiteral ("3dm")) {
        const QString a3dm = aDir.path() + QStringLiteral ("/step%1.3dm").arg (aRow.myChain.size() - 1);
        EXPECT_EQ (BRepWriters::NbRhinoFaces (a3dm), aSource.myFaces);
        EXPECT_EQ (BRepWriters::NbRhinoInvalid (a3dm), 0);
        EXPECT_EQ (BRepWriters::NbRhinoSolids (a3dm), aSource.mySolids);
    }
}

INSTANTIATE_TEST_SUITE_P (Chains, BRepWriters_RoundTripTest, testing::ValuesIn (THE_BRepWriters_RoundTripRows));

} // namespace
