// References a record cannot follow, and points no model holds, through
// tornavellconv: an IFC attribute naming #0 or a record of a type that
// cannot stand there, a STEP shell naming a face the file does not hold,
// a polygon loop's point past any model's size. Each is content lost: an
// ERROR naming the record, status 3. The files are crafted cases of
// ../shared/cases and the shared screw.step (its damaged copy made here);
// what is written is read back by OCCT.

#include <TornavellTest.hxx>

#include <Poly_Triangulation.hxx>
#include <RWStl.hxx>
#include <STEPControl_Reader.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Shape.hxx>

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString STEPBridge_ReferenceDamageTest_Case (const QString& theRelative)
{
    return TornavellTest::DataPath (QStringLiteral ("../cases/") + theRelative);
}

//! The faces (or solids) OCCT reads from a STEP file; -1 when it does not.
int STEPBridge_ReferenceDamageTest_Count (const QString& thePath, TopAbs_ShapeEnum theKind)
{
    STEPControl_Reader aReader;
    if (aReader.ReadFile (thePath.toLocal8Bit().constData()) != IFSelect_RetDone) {
        return -1;
    }
    aReader.TransferRoots();
    const TopoDS_Shape aShape = aReader.OneShape();
    int                aCount = 0;
    for (TopExp_Explorer anExp (aShape, theKind); anExp.More(); anExp.Next()) {
        ++aCount;
    }
    return aCount;
}

} // namespace

// An IFCREVOLVEDAREASOLID's Position naming #0 (no record can have it) or
// #49, an IFCCOLUMN: read as unset, the column lost its axis silently. The
// sound file reads without an ERROR.
TEST (STEPBridge_ReferenceDamageTest, IfcReferenceToNoRecordOrOtherTypeIsAnError)
{
    const struct
    {
        const char* myFile;
        const char* myError; //!< null: none
    } THE_CASES[] = {
        { "ifc/revolved_position_ref_0.ifc",
          "  ERROR: Invalid file: the record #46 (IFCREVOLVEDAREASOLID) holds \"#0\" in its attribute Position, a reference to no record "
          "(record numbers start at 1): the reference is read unset, and what it names is lost\n" },
        { "ifc/revolved_position_ref_49.ifc",
          "  ERROR: Invalid file: the record #46 (IFCREVOLVEDAREASOLID) holds \"#49\" in its attribute Position, a record of the type "
          "IFCCOLUMN, which cannot stand there: the reference is read unset, and what it names is lost\n" },
        { "ifc/revolved_near_full_turn_opening.ifc", nullptr },
    };
    TornavellTest::User aUser;
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myFile);
        QTemporaryDir               aDir;
        const TornavellTest::Result aRun = TornavellTest::Convert (aUser.Environment(), aDir.path(),
                                                                   STEPBridge_ReferenceDamageTest_Case (QLatin1String (aCase.myFile)),
                                                                   QStringLiteral ("out.stp"));
        const std::string aConsole = (aRun.myOut + aRun.myErr).toStdString();
        if (aCase.myError) {
            EXPECT_EQ (aRun.myStatus, 3) << aConsole;
            EXPECT_EQ (aRun.myErr.count (QLatin1String (aCase.myError)), 1) << aConsole;
            EXPECT_TRUE (aRun.myOut.contains (QStringLiteral ("Done, with losses: see the errors above"))) << aConsole;
        } else {
            EXPECT_EQ (aRun.myStatus, 0) << aConsole;
            EXPECT_FALSE (aRun.myErr.contains (QStringLiteral ("ERROR"))) << aConsole;
        }
        // What is read is written: OCCT finds the column's and the opening's
        // element either way.
        EXPECT_GT (STEPBridge_ReferenceDamageTest_Count (aDir.path() + QStringLiteral ("/out.stp"), TopAbs_SOLID), 0) << aConsole;
    }
}

// screw.step with the line of its first ADVANCED_FACE (#14, the first of
// its closed shell's faces) deleted: the shell is read without it, which
// was a WARNING and status 0. Lost content: an ERROR naming the record and
// the shell, status 3; OCCT reads the other 9 faces from what is written.
TEST (STEPBridge_ReferenceDamageTest, ShellFaceTheFileDoesNotHoldIsAnError)
{
    const QByteArray aSound = TornavellTest::ReadBytes (TornavellTest::DataPath (QStringLiteral ("step/screw.step")));
    ASSERT_FALSE (aSound.isEmpty());
    const int aFace = aSound.indexOf ("\n#14 = ADVANCED_FACE(");
    ASSERT_GT (aFace, 0);
    const QByteArray aDamaged = aSound.left (aFace) + aSound.mid (aSound.indexOf ('\n', aFace + 1));

    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const TornavellTest::Result aRun =
      TornavellTest::ConvertBytes (aUser.Environment(), aDir.path(), QStringLiteral ("screw_no_face.step"), aDamaged, QStringLiteral ("out.stp"));
    const std::string aConsole = (aRun.myOut + aRun.myErr).toStdString();
    EXPECT_EQ (aRun.myStatus, 3) << aConsole;
    EXPECT_EQ (aRun.myErr.count (QStringLiteral ("  ERROR: Invalid file: the file refers to 1 record number(s) that it does not hold and the model "
                                                 "needs (the first: #14, which #13 (CLOSED_SHELL) refers to): what refers to them is read "
                                                 "without them, and what they held is lost\n")),
              1)
      << aConsole;
    EXPECT_FALSE (aRun.myErr.contains (QStringLiteral ("record numbers that it does not hold"))) << aConsole;
    EXPECT_EQ (STEPBridge_ReferenceDamageTest_Count (aDir.path() + QStringLiteral ("/out.stp"), TopAbs_FACE), 9) << aConsole;

    // The sound file: no such message, all 10 faces.
    const TornavellTest::Result aSoundRun =
      TornavellTest::ConvertBytes (aUser.Environment(), aDir.path(), QStringLiteral ("screw.step"), aSound, QStringLiteral ("sound.stp"));
    EXPECT_EQ (aSoundRun.myStatus, 0) << (aSoundRun.myOut + aSoundRun.myErr).toStdString();
    EXPECT_EQ (STEPBridge_ReferenceDamageTest_Count (aDir.path() + QStringLiteral ("/sound.stp"), TopAbs_FACE), 10);
}

// A POLY_LOOP point of (1e308, 0, 10) in a faceted prism of 20 triangles:
// 17 were written, silently. The three faces on it are left out with an
// ERROR naming the point and a face (12 triangles, OCCT's count), status 3.
TEST (STEPBridge_ReferenceDamageTest, PolyLoopPointPastAnyModelSizeIsAnError)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const TornavellTest::Result aRun = TornavellTest::Convert (aUser.Environment(), aDir.path(),
                                                               STEPBridge_ReferenceDamageTest_Case (QStringLiteral ("p21/lprism_point_1e308.stp")),
                                                               QStringLiteral ("out.stl"));
    const std::string aConsole = (aRun.myOut + aRun.myErr).toStdString();
    EXPECT_EQ (aRun.myStatus, 3) << aConsole;
    EXPECT_EQ (aRun.myErr.count (QStringLiteral ("  ERROR: STEP: the point #108 (CARTESIAN_POINT) of the polygon loop of face #118 (FACE): its "
                                                 "coordinate 1e+308 is beyond any model's size: the faces on it are lost (3 face(s) of the "
                                                 "faceted body left out)\n")),
              1)
      << aConsole;
    const Handle (Poly_Triangulation) aMesh = RWStl::ReadFile ((aDir.path() + QStringLiteral ("/out.stl")).toLocal8Bit().constData());
    ASSERT_FALSE (aMesh.IsNull()) << aConsole;
    EXPECT_EQ (aMesh->NbTriangles(), 12) << aConsole;
}
