// Damage in the data section of shared STEP and IFC files, converted by
// tornavellconv to STL and read back by OCCT: a string that has lost its
// closing apostrophe and a comment that never closes are told at ERROR,
// where they begin and which records they would swallow, and those records
// are read; stray bytes between records are skipped and told once, and no
// record is lost. And a file whose records' parameters do not read gives
// the same output and the same console in every run, on any number of
// cores, and so does a file whose damage the healing repairs. Strings
// that quote whole records, as valid names and descriptions may, are read
// as the strings they are, as OCCT reads them.

#include <TornavellTest.hxx>
#include <TornavellTest_Xcaf.hxx>

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Poly_Triangulation.hxx>
#include <RWStl.hxx>
#include <STEPControl_Reader.hxx>
#include <TCollection_AsciiString.hxx>
#include <TDF_ChildIterator.hxx>
#include <TDataStd_Name.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Shape.hxx>

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>
#include <string>

namespace {

//! The triangles OCCT reads from an STL file; -1 when it does not read.
int STEPBridge_DamagedDataTest_Triangles (const QString& theStl)
{
    const Handle (Poly_Triangulation) aMesh = RWStl::ReadFile (theStl.toLocal8Bit().constData());
    return aMesh.IsNull() ? -1 : aMesh->NbTriangles();
}

//! theText with theLine put on a line of its own before the line that
//! begins with theBefore; empty when there is no such line.
QByteArray STEPBridge_DamagedDataTest_Insert (const QByteArray& theText, const char* theBefore, const QByteArray& theLine)
{
    const int aPos = theText.indexOf (QByteArray ("\n") + theBefore);
    return aPos < 0 ? QByteArray() : theText.left (aPos + 1) + theLine + '\n' + theText.mid (aPos + 1);
}

//! theText with a line holding one NUL after every 11th record of its data
//! section (after each line that ends a record).
QByteArray STEPBridge_DamagedDataTest_StrayNuls (const QByteArray& theText)
{
    const QList<QByteArray> aLines = theText.split ('\n');
    QByteArray aResult;
    bool       isData = false;
    int        aCount = 0;
    for (const QByteArray& aLine : aLines) {
        aResult += aLine + '\n';
        if (aLine.startsWith ("DATA;")) {
            isData = true;
        } else if (aLine.startsWith ("ENDSEC")) {
            isData = false;
        } else if (isData && aLine.trimmed().endsWith (';') && ++aCount % 11 == 0) {
            aResult += QByteArray (1, '\0') + '\n';
        }
    }
    aResult.chop (1);
    return aResult;
}

//! A shared file and a damaged copy of it, each converted to STL.
struct STEPBridge_DamagedDataTest_Runs
{
    TornavellTest::Result myClean;
    TornavellTest::Result myDamaged;
    std::string           myLog;              //!< of the damaged run
    int                   myCleanTriangles;   //!< as OCCT reads them
    int                   myDamagedTriangles; //!< as OCCT reads them; -1: none
};

STEPBridge_DamagedDataTest_Runs STEPBridge_DamagedDataTest_Convert (const TornavellTest::User& theUser,
                                                                    const QString&             theDir,
                                                                    const QString&             theSource,
                                                                    const QByteArray&          theDamaged)
{
    STEPBridge_DamagedDataTest_Runs aRuns;
    aRuns.myClean = TornavellTest::Convert (theUser.Environment(), theDir, theSource, QStringLiteral ("clean.stl"));
    QFile::remove (theDir + QStringLiteral ("/damaged.stl"));
    aRuns.myDamaged = TornavellTest::ConvertBytes (theUser.Environment(), theDir, QStringLiteral ("damaged-") + QFileInfo (theSource).fileName(),
                                                   theDamaged, QStringLiteral ("damaged.stl"));
    aRuns.myLog = (aRuns.myDamaged.myOut + QStringLiteral ("\n--- stderr ---\n") + aRuns.myDamaged.myErr).toStdString();
    aRuns.myCleanTriangles = STEPBridge_DamagedDataTest_Triangles (theDir + QStringLiteral ("/clean.stl"));
    aRuns.myDamagedTriangles = STEPBridge_DamagedDataTest_Triangles (theDir + QStringLiteral ("/damaged.stl"));
    return aRuns;
}

} // namespace

TEST (STEPBridge_DamagedDataTest, UnclosedTextAndStrayBytesKeepEveryRecord)
{
    struct Case
    {
        const char* mySource;
        const char* myWhat;
        std::function<QByteArray (const QByteArray&)> myDamage;
        int         myStatus;
        const char* myLastLine;
        const char* myTold; //!< a pattern of the one message that tells the damage
    };
    const QString aStrayTold = QStringLiteral ("  WARNING: Stray bytes between records were skipped: (\\d+) bytes at \\1 places, "
                                               "from byte \\d+ to byte \\d+ of the file; every record was read\n");
    const Case THE_CASES[] = {
        { "ifc/House.ifc", "string", [] (const QByteArray& theText) {
              return STEPBridge_DamagedDataTest_Insert (theText, "#12610=", "#99999= IFCLABEL('never closed);");
          }, 3, "Done, with losses: see the errors above",
          "  ERROR: Invalid file: the string that begins at byte \\d+ of the file, in the record #99999, runs over the end of its record: "
          "the record is left out, and the records it would swallow \\(#12610 to #12617\\) are read as records\n" },
        { "step/as1-oc-214-mat.stp", "string", [] (const QByteArray& theText) {
              return STEPBridge_DamagedDataTest_Insert (theText, "#300 =", "#99999 = DIRECTION('never closed);");
          }, 3, "Done, with losses: see the errors above",
          "  ERROR: Invalid file: the string that begins at byte \\d+ of the file, in the record #99999, runs over the end of its record: "
          "the record is left out, and the records it would swallow \\(#300 to #306\\) are read as records\n" },
        { "ifc/House.ifc", "comment", [] (const QByteArray& theText) {
              return STEPBridge_DamagedDataTest_Insert (theText, "#12610=", "/* never closed");
          }, 3, "Done, with losses: see the errors above",
          "  ERROR: Invalid file: the comment that begins at byte \\d+ of the file never closes: "
          "the records it would swallow \\(from #12610 on\\) are read as records\n" },
        { "step/as1-oc-214-mat.stp", "comment", [] (const QByteArray& theText) {
              return STEPBridge_DamagedDataTest_Insert (theText, "#300 =", "/* never closed");
          }, 3, "Done, with losses: see the errors above",
          "  ERROR: Invalid file: the comment that begins at byte \\d+ of the file never closes: "
          "the records it would swallow \\(from #300 on\\) are read as records\n" },
        { "step/as1-oc-214-mat.stp", "stray NULs", STEPBridge_DamagedDataTest_StrayNuls, 0, nullptr, nullptr },
        { "ifc/House.ifc", "stray NULs", STEPBridge_DamagedDataTest_StrayNuls, 0, nullptr, nullptr },
    };
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (std::string (aCase.mySource) + ", " + aCase.myWhat);
        const QString    aSource = TornavellTest::DataPath (QLatin1String (aCase.mySource));
        const QByteArray aDamaged = aCase.myDamage (TornavellTest::ReadBytes (aSource));
        ASSERT_FALSE (aDamaged.isEmpty());
        const STEPBridge_DamagedDataTest_Runs aRuns = STEPBridge_DamagedDataTest_Convert (aUser, aDir.path(), aSource, aDamaged);
        const TornavellTest::Result&          aResult = aRuns.myDamaged;
        const std::string&                    aLog = aRuns.myLog;
        ASSERT_EQ (aRuns.myClean.myStatus, 0) << aRuns.myClean.myErr.toStdString();

        const QString anExported = QStringLiteral ("Exporting %1/damaged.stl...Done.").arg (aDir.path());
        EXPECT_EQ (aResult.myStatus, aCase.myStatus) << aLog;
        EXPECT_EQ (aResult.myOut.trimmed().split (QLatin1Char ('\n')).last(),
                   aCase.myLastLine ? QString (QLatin1String (aCase.myLastLine)) : anExported) << aLog;
        const QString aTold = aCase.myTold ? QString (QLatin1String (aCase.myTold)) : aStrayTold;
        EXPECT_EQ (aResult.myErr.count (QRegularExpression (aTold)), 1) << aLog;
        // Nothing else of the data section is told: no record is lost.
        EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("Failed to parse entity"))) << aLog;
        EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("record numbers that it does not hold"))) << aLog;
        if (aCase.myStatus == 0) {
            EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("ERROR"))) << aLog;
        }

        // Every record read, the model is the clean file's.
        ASSERT_GT (aRuns.myCleanTriangles, 0);
        EXPECT_EQ (aRuns.myDamagedTriangles, aRuns.myCleanTriangles) << aLog;
    }
}

//! as1-oc-214-mat.stp with the first coordinate of 21 of its points, spread
//! over the file, replaced by text.
QByteArray STEPBridge_DamagedDataTest_TextPoints (const QByteArray& theText)
{
    QByteArray aText = theText;
    const QRegularExpression aPoint (QStringLiteral ("CARTESIAN_POINT\\(''\\,\\(([^,]+),"));
    std::vector<int> aStarts;
    for (QRegularExpressionMatchIterator anIt = aPoint.globalMatch (QString::fromLatin1 (aText)); anIt.hasNext();) {
        aStarts.push_back (anIt.next().capturedStart (1));
    }
    if (aStarts.size() < 210u) {
        return QByteArray();
    }
    const size_t aStep = aStarts.size() / 21;
    for (size_t i = 21; i-- > 0;) { // from the end, so that the earlier places stay
        const int aStart = aStarts[i * aStep];
        aText.replace (aStart, aText.indexOf (',', aStart) - aStart, "'x'");
    }
    return aText;
}

//! R_0603_1608Metric.step with 42 random bytes inserted into the keyword of
//! DIRECTION #538, the axis of a placement: the record is lost, and the
//! repair of a face on it throws.
QByteArray STEPBridge_DamagedDataTest_DirectionKeyword (const QByteArray& theText)
{
    static const unsigned char THE_BYTES[42] = { 0xb9, 0xbe, 0x21, 0xb5, 0xf2, 0x2d, 0x07, 0xbe, 0x94, 0x04, 0x20, 0x78, 0xfb, 0xa5,
                                                 0x6f, 0x9d, 0x87, 0x44, 0xff, 0x41, 0x93, 0xef, 0xe8, 0xff, 0x95, 0x4d, 0x5f, 0xaa,
                                                 0x52, 0x63, 0xa9, 0x5a, 0x97, 0xb4, 0xde, 0x59, 0x76, 0x29, 0x59, 0xa5, 0x53, 0xf2 };
    const QByteArray aRecord ("\n#538 = DIRECTION('',(0.,1.,0.));");
    if (theText.count (aRecord) != 1) {
        return QByteArray();
    }
    QByteArray aText = theText;
    return aText.insert (aText.indexOf (aRecord) + int (sizeof ("\n#538 = DI")) - 1, reinterpret_cast<const char*> (THE_BYTES),
                         int (sizeof (THE_BYTES)));
}

//! bspline_solid_323_faces.stp with 42 random bytes written over the axis
//! of a cylinder's placement, from the seventh letter of its keyword on:
//! the record is lost, and the face on the cylinder, placed anew, is
//! healed through the repair of wires that touch themselves.
QByteArray STEPBridge_DamagedDataTest_LostDirection (const QByteArray& theText)
{
    static const unsigned char THE_BYTES[42] = { 0x1f, 0x3a, 0xe1, 0x22, 0xfb, 0xd4, 0x2d, 0x10, 0xe9, 0x40, 0xc7, 0x1f, 0x33, 0xb9,
                                                 0x4d, 0xa3, 0xcc, 0x57, 0x83, 0x0e, 0x0a, 0x81, 0x6b, 0xa7, 0x14, 0xf0, 0xcb, 0xd7,
                                                 0xe8, 0xce, 0x10, 0x78, 0x49, 0xac, 0x26, 0xbb, 0x18, 0x71, 0xa5, 0xd7, 0x13, 0xdc };
    const QByteArray aRecord ("\n#31409 = DIRECTION('',(2.449212707645E-16,1.,-4.930380657631E-32));");
    const QByteArray aKept ("\n#31409 = DIRECT");
    if (theText.count (aRecord) != 1) {
        return QByteArray();
    }
    QByteArray aText = theText;
    return aText.replace (aText.indexOf (aRecord) + aKept.size(), int (sizeof (THE_BYTES)), reinterpret_cast<const char*> (THE_BYTES),
                          int (sizeof (THE_BYTES)));
}

// Damaged files converted ten times, every other run on one core: one
// output and one console. The warnings of 21 points whose parameters do
// not read, told while the records are filled on several threads, come in
// the order of their numbers, the first 20 of them; a plane whose axis is
// turned a quarter turn away from its edges (the healing of its neighbours,
// fixed side by side while its boundary was rebuilt, gave three different
// meshes in ten runs); a cylinder's axis lost to random bytes in its keyword
// (the kernel's repair of the face's wires that touch themselves joined
// their pieces in the order of their addresses: two meshes in ten runs); a
// direction lost to random bytes in its keyword, whose face's repair fails
// (the failure cancelled the faces that had not started yet, a different
// set in each run: three meshes in six runs, and a mesher's warning in some
// of them only).
TEST (STEPBridge_DamagedDataTest, SameOutputAndConsoleInEveryRun)
{
    struct Case
    {
        const char* mySource;
        std::function<QByteArray (const QByteArray&)> myDamage;
        int         myStatus;
        size_t      myNbTold; //!< parameter warnings told by number
    };
    const Case THE_CASES[] = {
        { "step/as1-oc-214-mat.stp", STEPBridge_DamagedDataTest_TextPoints, 0, 20 },
        { "step/bspline_solid_323_faces.stp", [] (const QByteArray& theText) {
              QByteArray aText = theText;
              const QByteArray anAxis ("#7386 = DIRECTION('',(2.449212707645E-16,1.,1.509957990978E-07));");
              return aText.count (anAxis) == 1
                   ? aText.replace (anAxis, "#7386 = DIRECTION('',(2.449212707645E-16,-1.509957990978E-07,1.));") : QByteArray();
          }, 3, 0 },
        // The direction lost is geometry a placement needed: a loss, told.
        { "step/bspline_solid_323_faces.stp", STEPBridge_DamagedDataTest_LostDirection, 3, 0 },
        { "step/R_0603_1608Metric.step", STEPBridge_DamagedDataTest_DirectionKeyword, 3, 0 },
    };
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.mySource);
        const QByteArray aText = aCase.myDamage (TornavellTest::ReadBytes (TornavellTest::DataPath (QLatin1String (aCase.mySource))));
        ASSERT_FALSE (aText.isEmpty());
        ASSERT_TRUE (TornavellTest::WriteBytes (aDir.path() + QStringLiteral ("/damaged.stp"), aText));
        std::set<QByteArray> anOutputs;
        std::set<QString>    aConsoles;
        QString              aConsole;
        for (int i = 0; i < 10; ++i) {
            // Every other run on one core, where there is a way to say so.
            const TornavellTest::Result aResult = TornavellTest::RunConverter (
              { QStringLiteral ("-i"), QStringLiteral ("damaged.stp"), QStringLiteral ("-e"), QStringLiteral ("damaged.stl") },
              aUser.Environment(), aDir.path(), i % 2 == 1);
            ASSERT_EQ (aResult.myStatus, aCase.myStatus) << aResult.myErr.toStdString();
            anOutputs.insert (TornavellTest::ReadBytes (aDir.path() + QStringLiteral ("/damaged.stl")));
            aConsoles.insert (aResult.myOut + aResult.myErr);
            aConsole = aResult.myErr;
        }
        EXPECT_EQ (anOutputs.size(), 1u);
        EXPECT_EQ (aConsoles.size(), 1u) << aConsole.toStdString();
        EXPECT_GT (STEPBridge_DamagedDataTest_Triangles (aDir.path() + QStringLiteral ("/damaged.stl")), 0);

        // The first 20 by number are told, then the rest is counted.
        const QRegularExpression aTold (QStringLiteral ("WARNING: Entity #(\\d+): a parameter is not of the kind its attribute expects"));
        std::vector<int> aNumbers;
        for (QRegularExpressionMatchIterator anIt = aTold.globalMatch (aConsole); anIt.hasNext();) {
            aNumbers.push_back (anIt.next().captured (1).toInt());
        }
        EXPECT_EQ (aNumbers.size(), aCase.myNbTold) << aConsole.toStdString();
        EXPECT_TRUE (std::is_sorted (aNumbers.begin(), aNumbers.end())) << aConsole.toStdString();
    }
}

namespace {

//! The names of the labels OCCT's XCAF reader makes of thePath, each with
//! how many labels bear it; empty when OCCT cannot read the file.
std::multiset<std::string> STEPBridge_DamagedDataTest_Names (const QString& thePath)
{
    std::multiset<std::string> aNames;
    TornavellTest::VisitXcaf (thePath, [&] (const Handle (TDocStd_Document) & theDoc) {
        for (TDF_ChildIterator aLabel (theDoc->Main(), true); aLabel.More(); aLabel.Next()) {
            Handle (TDataStd_Name) aName;
            if (aLabel.Value().FindAttribute (TDataStd_Name::GetID(), aName)) {
                aNames.insert (TCollection_AsciiString (aName->Get()).ToCString());
            }
        }
    });
    return aNames;
}

//! theText with the one line theOld replaced by theNew; empty when theOld
//! is not there once.
QByteArray STEPBridge_DamagedDataTest_Replace (const QByteArray& theText, const QByteArray& theOld, const QByteArray& theNew)
{
    QByteArray aText = theText;
    return aText.count (theOld) == 1 ? aText.replace (theOld, theNew) : QByteArray();
}

} // namespace

// Valid names and descriptions that quote records: ");", a line break and
// "#n =", record ends and comment openers inside strings. Each file is read
// whole, with no word of damage, to the clean file's mesh; the nut's product
// keeps its name, in OCCT's reading of the file and in OCCT's reading of the
// converter's STEP. The first two are /work/shared/cases/p21's
// as1_string_holding_record_text.stp and as1_string_holding_a_point_record.stp.
// And a string that does run over its record (an unescaped apostrophe past
// the record end it holds): the record it would swallow that repeats the
// number of a point outside strings does not replace that point.
TEST (STEPBridge_DamagedDataTest, StringsQuotingRecordsReadWhole)
{
    const QByteArray aNut ("#744 = PRODUCT('nut','nut','',(#745));");
    const QByteArray aWall ("#96= IFCWALLSTANDARDCASE('2ScB0b_Z1FQRFCzNdZeouf',#5,'\\X2\\042104420435043D0430\\X0\\: 400\\X2\\043C043C\\X0\\',*,");
    // A description of some 400 characters, wrapped at 72 columns.
    const QByteArray aLong ("Hexagon nut M8 to ISO 4032, see note);\n"
                            "#13 = NOTE(1); it''s zinc plated (tolerances \"(\" and \",\" apply, class\n"
                            "8);\n"
                            "#14 = X( and the thread is cut after plating; do not reuse (see #15 =\n"
                            "NOTE(2);) once torqued to 25 N m; store it dry, away from acids and\n"
                            "salt; drawings #2005 = CARTESIAN_POINT(,(0.,60.,-30.)); revised in 2024\n"
                            "by the design office of the plant ) ; end of the note");
    struct Case
    {
        const char* mySource;
        const char* myWhat;
        QByteArray  myOld;
        QByteArray  myNew;
    };
    const Case THE_CASES[] = {
        { "step/as1-oc-214-mat.stp", "record text", aNut, "#744 = PRODUCT('nut','nut','see);\n#13 = NOTE(1);\n#14 = X(',(#745));" },
        { "step/as1-oc-214-mat.stp", "a point record", aNut,
          "#744 = PRODUCT('nut','nut','moved);\n#2005 = CARTESIAN_POINT(,(0.E+000,60.,-30.));\n#9 = X(',(#745));" },
        { "step/as1-oc-214-mat.stp", "a wrapped description", aNut, "#744 = PRODUCT('nut','nut','" + aLong + "',(#745));" },
        { "step/as1-oc-214-mat.stp", "a name", aNut, "#744 = PRODUCT('nut);\n  # 12  =  FOO(','nut','',(#745));" },
        { "step/as1-oc-214-mat.stp", "doubled apostrophes", aNut,
          "#744 = PRODUCT('nut','nut','moved);\n#2005 = CARTESIAN_POINT(''x'',(0.E+000,60.,-30.));\n#9 = X(',(#745));" },
        { "step/as1-oc-214-mat.stp", "a comment opener", aNut, "#744 = PRODUCT('nut','nut','a /* b);\n#15 = Y(*/ c',(#745));" },
        { "ifc/House.ifc", "record text", aWall,
          "#96= IFCWALLSTANDARDCASE('2ScB0b_Z1FQRFCzNdZeouf',#5,'\\X2\\042104420435043D0430\\X0\\: 400\\X2\\043C043C\\X0\\',"
          "'x);\n#95= IFCPRODUCTDEFINITIONSHAPE($,$,(#1));\n#9= X('," },
    };
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (std::string (aCase.mySource) + ", " + aCase.myWhat);
        const QString    aSource = TornavellTest::DataPath (QLatin1String (aCase.mySource));
        const bool       isStep = aSource.endsWith (QStringLiteral (".stp"));
        const QString    anInput = aDir.path() + (isStep ? QStringLiteral ("/quoting.stp") : QStringLiteral ("/quoting.ifc"));
        const QByteArray aText = STEPBridge_DamagedDataTest_Replace (TornavellTest::ReadBytes (aSource), aCase.myOld, aCase.myNew);
        ASSERT_FALSE (aText.isEmpty());
        ASSERT_TRUE (TornavellTest::WriteBytes (anInput, aText));
        const TornavellTest::Result aClean = TornavellTest::Convert (aUser.Environment(), aDir.path(), aSource, QStringLiteral ("clean.stl"));
        ASSERT_EQ (aClean.myStatus, 0) << aClean.myErr.toStdString();
        const TornavellTest::Result aResult = TornavellTest::Run (
          TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
          { QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), aDir.path() + QStringLiteral ("/quoting.stl"),
            aDir.path() + QStringLiteral ("/quoting-out.stp") },
          aUser.Environment(), aDir.path());
        const std::string aLog = (aResult.myOut + QStringLiteral ("\n--- stderr ---\n") + aResult.myErr).toStdString();
        EXPECT_EQ (aResult.myStatus, 0) << aLog;
        // The clean file's console: nothing of damage, no record lost.
        const QString aSourceName = QFileInfo (aSource).fileName();
        const QString aRead = QString (aResult.myErr).replace (anInput, aSourceName);
        const QString aCleanRead = QString (aClean.myErr).replace (aSource, aSourceName);
        EXPECT_EQ (aRead.left (aRead.indexOf (QStringLiteral ("Writing "))).toStdString(),
                   aCleanRead.left (aCleanRead.indexOf (QStringLiteral ("Writing "))).toStdString());
        EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("ERROR"))) << aLog;
        const int aCleanCount = STEPBridge_DamagedDataTest_Triangles (aDir.path() + QStringLiteral ("/clean.stl"));
        ASSERT_GT (aCleanCount, 0);
        EXPECT_EQ (STEPBridge_DamagedDataTest_Triangles (aDir.path() + QStringLiteral ("/quoting.stl")), aCleanCount) << aLog;
        if (isStep) {
            // OCCT reads the nut's product, named, from the file and from
            // the converter's STEP alike.
            EXPECT_EQ (STEPBridge_DamagedDataTest_Names (anInput).count ("nut"), 1u);
            EXPECT_GE (STEPBridge_DamagedDataTest_Names (aDir.path() + QStringLiteral ("/quoting-out.stp")).count ("nut"), 1u) << aLog;
        }
    }

    // Not escaped, the apostrophes of a quoted point make the string run
    // over at the record end it holds: the point it would swallow, #2005,
    // is told as a record read from inside it and does not replace the
    // file's own #2005, which the mesh keeps.
    const QByteArray aDamaged = STEPBridge_DamagedDataTest_Replace (
      TornavellTest::ReadBytes (TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp"))), aNut,
      "#744 = PRODUCT('nut','nut','moved);\n#2005 = CARTESIAN_POINT('x',(0.E+000,60.,-30.));\n#9 = X(',(#745));");
    ASSERT_FALSE (aDamaged.isEmpty());
    const TornavellTest::Result aClean = TornavellTest::Convert (aUser.Environment(), aDir.path(),
                                                                 TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp")),
                                                                 QStringLiteral ("clean.stl"));
    ASSERT_EQ (aClean.myStatus, 0);
    const TornavellTest::Result aResult = TornavellTest::ConvertBytes (aUser.Environment(), aDir.path(), QStringLiteral ("runs-over.stp"),
                                                                       aDamaged, QStringLiteral ("runs-over.stl"));
    const std::string aLog = (aResult.myOut + QStringLiteral ("\n--- stderr ---\n") + aResult.myErr).toStdString();
    EXPECT_EQ (aResult.myStatus, 3) << aLog;
    EXPECT_EQ (aResult.myErr.count (QStringLiteral ("in the record #744, runs over the end of its record: the record is left out, "
                                                    "and the records it would swallow (#2005) are read as records")), 1)
      << aLog;
    EXPECT_EQ (aResult.myErr.count (QStringLiteral ("Duplicate entity number #2005: the record read from inside a string that runs "
                                                    "over its record is left out")), 1)
      << aLog;
    EXPECT_EQ (STEPBridge_DamagedDataTest_Triangles (aDir.path() + QStringLiteral ("/runs-over.stl")),
               STEPBridge_DamagedDataTest_Triangles (aDir.path() + QStringLiteral ("/clean.stl")))
      << aLog;
}

namespace {

//! theText with the record numbered theNumber (a line of its own) made to
//! lose its closing parenthesis: ");" becomes ";", and the record no
//! longer parses. Empty when there is no such line.
QByteArray STEPBridge_DamagedDataTest_Unclosed (const QByteArray& theText, const QByteArray& theNumber)
{
    const int aStart = theText.indexOf ("\n#" + theNumber + "=");
    const int anEnd = aStart < 0 ? -1 : theText.indexOf (");", aStart);
    QByteArray aText = theText;
    return anEnd < 0 || anEnd > theText.indexOf ('\n', aStart + 1) ? QByteArray() : aText.remove (anEnd, 1);
}

//! theText with theCount records of a damaged type name that nothing
//! refers to put first in its data section, numbered from 900000: each
//! costs nothing and is told as a WARNING.
QByteArray STEPBridge_DamagedDataTest_Harmless (const QByteArray& theText, const char* theRecord, int theCount)
{
    const int aData = theText.indexOf ("\nDATA;\n");
    if (aData < 0) {
        return QByteArray();
    }
    QByteArray aRecords;
    for (int i = 0; i < theCount; ++i) {
        aRecords += "#" + QByteArray::number (900000 + i) + "=" + theRecord + ";\n";
    }
    QByteArray aText = theText;
    return aText.insert (aData + 7, aRecords);
}

} // namespace

// Records the model needs, lost to damage that went with status 0 and
// warnings or nothing at all: a record whose string swallowed its
// neighbours, so that its values stand where its type's do not (the case
// /work/shared/cases/ifc/slab_name_unclosed.ifc: one apostrophe of
// IFCSLAB #557 turned into "-"); records whose type names are damaged
// (a byte of another encoding, a "$"); records that no longer parse (their
// ")" lost). Each is an ERROR naming the record and what refers to it,
// with status 3, the damaged name's bytes escaped; OCCT counts in the STL
// the triangles that are left, fewer than in the clean file's, which
// converts with status 0 and no error. Only ten damaged records are told
// one by one, and ten harmless ones first (damaged type names nothing
// refers to) left a loss after them untold, in one WARNING of how many
// more there were: the slab converted with "Done." and status 0. A loss
// now takes the place of a harmless record among the ten, and losses past
// the ten are counted at ERROR.
TEST (STEPBridge_DamagedDataTest, DamagedRecordsTheModelNeedsAreLosses)
{
    struct Case
    {
        const char* mySource;
        const char* myWhat;
        std::function<QByteArray (const QByteArray&)> myDamage;
        const char* myTold;
        int         myTriangles; //!< left
    };
    auto aReplace = [] (const char* theOld, const char* theNew) {
        return [=] (const QByteArray& theText) {
            QByteArray aText = theText;
            const int  aPos = aText.indexOf (theOld);
            return aPos < 0 ? QByteArray() : aText.replace (aPos, int (std::strlen (theOld)), theNew);
        };
    };
    const Case THE_CASES[] = {
        { "ifc/SmallModelIfc2x3.ifc", "a string that swallowed its neighbours",
          aReplace ("'Floor:Beam and Block 225mm Susp Ground',#535", "'Floor:Beam and Block 225mm Susp Ground-,#535"),
          "  ERROR: Invalid file: the record #557 (IFCSLAB) has fewer parameters than its type, and values that do not fit the "
          "attributes where they stand: it is read as it stands, and what it holds may be lost or wrong; #577 "
          "(IFCRELDEFINESBYPROPERTIES) refers to it\n",
          50 },
        { "ifc/SmallModelIfc2x3.ifc", "a type name with a byte of another encoding", aReplace ("IFCWALLSTANDARDCASE(", "IFCWALLSTAND\xE5RDCASE("),
          "  ERROR: Invalid file: the record #142, of the damaged type name \"IFCWALLSTAND\\xE5RDCASE\", is left out: #190 "
          "(IFCRELDEFINESBYPROPERTIES), which refers to it, is read without it\n",
          50 },
        { "step/trj7_c2-ug-214.stp", "a type name with a \"$\"", aReplace ("SHELL_BASED_SURFACE_MODEL", "SHELL_BASED_SURFACE_$ODEL"),
          "  ERROR: Invalid file: the record #28, of the damaged type name \"SHELL_BASED_SURFACE_$ODEL\", is left out: #21 "
          "(SHAPE_REPRESENTATION), which refers to it, is read without it\n",
          0 },
        { "step/trj6_as1-pe-214.stp", "a face that does not parse",
          [] (const QByteArray& theText) { return STEPBridge_DamagedDataTest_Unclosed (theText, "300"); },
          "  ERROR: Invalid file: the record #300 (ADVANCED_FACE), which does not parse, is left out: #597 (CLOSED_SHELL), which "
          "refers to it, is read without it\n",
          5246 },
        { "step/trj6_as1-pe-214.stp", "a solid that does not parse",
          [] (const QByteArray& theText) { return STEPBridge_DamagedDataTest_Unclosed (theText, "598"); },
          "  ERROR: Invalid file: the record #598 (MANIFOLD_SOLID_BREP), which does not parse, is left out: #611 "
          "(ADVANCED_BREP_SHAPE_REPRESENTATION), which refers to it, is read without it\n",
          4348 },
        { "ifc/SmallModelIfc2x3.ifc", "a slab whose string swallowed its neighbours, after ten harmless records",
          [] (const QByteArray& theText) {
              return STEPBridge_DamagedDataTest_Harmless (
                STEPBridge_DamagedDataTest_Replace (theText, "'Floor:Beam and Block 225mm Susp Ground',#535",
                                                    "'Floor:Beam and Block 225mm Susp Ground-,#535"),
                "IFCDIR~CTION((0.,0.,1.))", 10);
          },
          "  ERROR: Invalid file: the record #557 (IFCSLAB) has fewer parameters than its type, and values that do not fit the "
          "attributes where they stand: it is read as it stands, and what it holds may be lost or wrong; #577 "
          "(IFCRELDEFINESBYPROPERTIES) refers to it\n",
          50 },
        { "step/trj6_as1-pe-214.stp", "a face that lost its first parameter, after ten harmless records",
          [] (const QByteArray& theText) {
              return STEPBridge_DamagedDataTest_Harmless (
                STEPBridge_DamagedDataTest_Replace (theText, "#300=ADVANCED_FACE('',(#299),#289,.F.);", "#300=ADVANCED_FACE((#299),#289,.F.);"),
                "DIR~CTION('',(0.,0.,1.))", 10);
          },
          "  ERROR: Invalid file: the record #300 (ADVANCED_FACE) has fewer parameters than its type, and values that do not fit the "
          "attributes where they stand: it is read as it stands, and what it holds may be lost or wrong; #597 (CLOSED_SHELL) refers "
          "to it\n",
          5246 },
        { "step/trj6_as1-pe-214.stp", "the first twelve faces of a damaged type name, twelve losses",
          [] (const QByteArray& theText) {
              QByteArray aText = theText;
              for (int i = 0, aPos = 0; i < 12; ++i) {
                  aPos = aText.indexOf ("=ADVANCED_FACE(", aPos);
                  if (aPos < 0) {
                      return QByteArray();
                  }
                  aText.replace (aPos, 15, "=ADVANCED_F~CE(");
              }
              return aText;
          },
          "  ERROR: Invalid file: 2 more damaged records are not told one by one, 2 of them needed by the model\n",
          4496 },
    };
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (std::string (aCase.mySource) + ", " + aCase.myWhat);
        const QString    aSource = TornavellTest::DataPath (QLatin1String (aCase.mySource));
        const QByteArray aDamaged = aCase.myDamage (TornavellTest::ReadBytes (aSource));
        ASSERT_FALSE (aDamaged.isEmpty());
        const STEPBridge_DamagedDataTest_Runs aRuns = STEPBridge_DamagedDataTest_Convert (aUser, aDir.path(), aSource, aDamaged);
        const TornavellTest::Result&          aResult = aRuns.myDamaged;
        const std::string&                    aLog = aRuns.myLog;
        ASSERT_EQ (aRuns.myClean.myStatus, 0) << aRuns.myClean.myErr.toStdString();
        EXPECT_FALSE (aRuns.myClean.myErr.contains (QStringLiteral ("ERROR"))) << aRuns.myClean.myErr.toStdString();
        if (aCase.myTriangles > 0) {
            EXPECT_EQ (aResult.myStatus, 3) << aLog;
            EXPECT_EQ (aResult.myOut.trimmed().split (QLatin1Char ('\n')).last(), QStringLiteral ("Done, with losses: see the errors above")) << aLog;
        } else {
            // Nothing with triangles is left: the STL writer refuses the model.
            EXPECT_EQ (aResult.myStatus, 1) << aLog;
            EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("STL writer: the model holds no triangles to write"))) << aLog;
        }
        EXPECT_EQ (aResult.myErr.count (QString::fromLatin1 (aCase.myTold)), 1) << aLog;
        // No byte of the damaged name reaches the console as it stands.
        EXPECT_FALSE (aResult.myErr.contains (QChar (0xFFFD))) << aLog;
        // An STL of no triangle OCCT does not read at all.
        EXPECT_EQ (std::max (0, aRuns.myDamagedTriangles), aCase.myTriangles) << aLog;
        EXPECT_LT (aCase.myTriangles, aRuns.myCleanTriangles);
    }
}

// An item of a product's shape whose type name is not a STEP one (the
// solid of one part of an assembly turned "MANIFOLD_SOLID_BREQ") is kept as
// it stands for writing back, and so its body was lost with a WARNING of
// its type and one of a part without shape, status 0. It is now an ERROR
// naming the record, its type, the representation and the product, status
// 3, and OCCT finds in the B-rep written every other part's solids. Texts
// and callouts of types the reader does not know, which shapes list beside
// their bodies in valid files, name no body's topology: they stay WARNINGs.
TEST (STEPBridge_DamagedDataTest, ItemsOfUnknownTypesInAShapeAreLostBodies)
{
    const auto aCount = [] (const TopoDS_Shape& theShape) {
        int aCount = 0;
        for (TopExp_Explorer anExp (theShape, TopAbs_SOLID); anExp.More(); anExp.Next()) {
            ++aCount;
        }
        return aCount;
    };
    const auto aSolids = [&aCount] (const QString& theBRep) {
        TopoDS_Shape aShape;
        BRep_Builder aBuilder;
        return BRepTools::Read (aShape, theBRep.toLocal8Bit().constData(), aBuilder) ? aCount (aShape) : -1;
    };
    // OCCT's own reading of a STEP file: the solids it finds.
    const auto aPeerSolids = [&aCount] (const QString& theStep) {
        STEPControl_Reader aReader;
        if (aReader.ReadFile (theStep.toLocal8Bit().constData()) != IFSelect_RetDone) {
            return -1;
        }
        aReader.TransferRoots();
        return aCount (aReader.OneShape());
    };
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aSource = TornavellTest::DataPath (QStringLiteral ("step/bug25381_test_assembly_invisible.step"));
    QByteArray          aDamaged = TornavellTest::ReadBytes (aSource);
    const int           aPos = aDamaged.indexOf ("MANIFOLD_SOLID_BREP(");
    ASSERT_GE (aPos, 0);
    aDamaged.replace (aPos, 20, "MANIFOLD_SOLID_BREQ(");

    const TornavellTest::Result aClean = TornavellTest::Convert (aUser.Environment(), aDir.path(), aSource, QStringLiteral ("clean.brep"));
    ASSERT_EQ (aClean.myStatus, 0) << aClean.myErr.toStdString();
    const TornavellTest::Result aRun = TornavellTest::ConvertBytes (aUser.Environment(), aDir.path(), QStringLiteral ("damaged.step"), aDamaged,
                                                                    QStringLiteral ("damaged.brep"));
    const std::string aLog = (aRun.myOut + QStringLiteral ("\n--- stderr ---\n") + aRun.myErr).toStdString();
    EXPECT_EQ (aRun.myStatus, 3) << aLog;
    EXPECT_EQ (aRun.myOut.trimmed().split (QLatin1Char ('\n')).last(), QStringLiteral ("Done, with losses: see the errors above")) << aLog;
    EXPECT_EQ (aRun.myErr.count (QStringLiteral (
                   "  ERROR: The item #54 (MANIFOLD_SOLID_BREQ) of the representation #53 (ADVANCED_BREP_SHAPE_REPRESENTATION) of the "
                   "product #391 'Box1' is of a type the STEP reader does not know: that body is not converted; the product has no "
                   "shape\n")),
               1)
        << aLog;
    EXPECT_EQ (aRun.myErr.count (QStringLiteral ("ERROR")), 1) << aLog;
    // Every solid OCCT finds in the damaged file (it too reads no solid of
    // that record), fewer than in the clean one.
    const int aPeerDamaged = aPeerSolids (aDir.path() + QStringLiteral ("/damaged.step"));
    EXPECT_GT (aPeerDamaged, 0);
    EXPECT_LT (aPeerDamaged, aPeerSolids (aSource));
    EXPECT_EQ (aSolids (aDir.path() + QStringLiteral ("/clean.brep")), aPeerSolids (aSource));
    EXPECT_EQ (aSolids (aDir.path() + QStringLiteral ("/damaged.brep")), aPeerDamaged) << aLog;

    // A valid file whose shape lists a text and a callout of unknown types.
    const QString anAnnotated = TornavellTest::Fixture (QStringLiteral ("STEPBridge/data/trj6_c1-pe-214.stp"));
    const TornavellTest::Result aTexts = TornavellTest::Convert (aUser.Environment(), aDir.path(), anAnnotated, QStringLiteral ("texts.brep"));
    EXPECT_EQ (aTexts.myStatus, 0) << aTexts.myErr.toStdString();
    EXPECT_FALSE (aTexts.myErr.contains (QStringLiteral ("ERROR"))) << aTexts.myErr.toStdString();
    EXPECT_TRUE (aTexts.myErr.contains (QStringLiteral ("WARNING: Unknown entity type TEXT_LITERAL_WITH_EXTENT"))) << aTexts.myErr.toStdString();
}

// A file cut inside its header, before its data section, is told cut
// short: an IFC file so cut was refused as a STEP file (status 101), its
// header holding no schema yet.
TEST (STEPBridge_DamagedDataTest, FilesCutInTheirHeaderAreCutShort)
{
    const struct
    {
        const char* mySource;
        int         mySize;
        const char* myTold;
    } THE_CASES[] = {
        { "ifc/SmallModelIfc2x3.ifc", 300, "  ERROR: IFC: the file ends at byte 300 inside its header, before its data section: it is cut short\n" },
        { "step/as1-oc-214-mat.stp", 200, "  ERROR: STEP: the file ends at byte 200 inside its header, before its data section: it is cut short\n" },
    };
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.mySource);
        const QString aSource = TornavellTest::DataPath (QLatin1String (aCase.mySource));
        const TornavellTest::Result aResult =
            TornavellTest::ConvertBytes (aUser.Environment(), aDir.path(), QStringLiteral ("cut-") + QFileInfo (aSource).fileName(),
                                         TornavellTest::ReadBytes (aSource).left (aCase.mySize), QStringLiteral ("cut.stl"));
        const std::string aLog = (aResult.myOut + QStringLiteral ("\n--- stderr ---\n") + aResult.myErr).toStdString();
        EXPECT_EQ (aResult.myStatus, 1) << aLog;
        EXPECT_EQ (aResult.myErr.count (QString::fromLatin1 (aCase.myTold)), 1) << aLog;
        EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("is that of"))) << aLog;
    }
}

// A reference token that is no "#" and record number ("#1.E13", "#-0.",
// "#1e308", "#inf": mutants of crafted IFC and STEP files, kept in data/)
// was read as an unset value, silently: an IFC mapped item lost its
// representation, a product its shape, a wall its opening (written uncut),
// a closed shell a face, each with status 0. Such a token is damage: an
// ERROR names the record, the attribute and the token, and the status says
// the loss; the rest of the file is read as before (the shell keeps its
// other five faces, two triangles each, in the STL OCCT reads).
TEST (STEPBridge_DamagedDataTest, MalformedReferenceIsAnErrorNamingItsAttribute)
{
    const struct
    {
        const char* myFile;
        const char* myError;
        int         myTriangles; //!< -1: not counted
    } THE_CASES[] = {
        { "mapped_items_one_opening_token_0057.ifc", "the record #59 (IFCMAPPEDITEM) holds \"#1.E13\" in its attribute MappingSource", -1 },
        { "revolved_near_full_turn_opening_token_0365.ifc",
          "the record #63 (IFCPRODUCTDEFINITIONSHAPE) holds \"#-0.\" in a list of its attribute Representations", -1 },
        { "s432_two_openings_token_0064.ifc",
          "the record #65 (IFCRELVOIDSELEMENT) holds \"#1e308\" in its attribute RelatingBuildingElement", -1 },
        { "ref_inf_face.stp", "the record #10 (CLOSED_SHELL) holds \"#inf\" in a list of its attribute cfs_faces", 10 },
    };
    TornavellTest::User aUser;
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myFile);
        QTemporaryDir aDir;
        const QString anInput =
          TornavellTest::Fixture (QStringLiteral ("STEPBridge/data/")) + QString::fromLatin1 (aCase.myFile);
        const QString               aStl    = aDir.path() + QStringLiteral ("/out.stl");
        const TornavellTest::Result aResult = TornavellTest::Convert (aUser.Environment(), aDir.path(), anInput, QStringLiteral ("out.stl"));
        EXPECT_EQ (aResult.myStatus, 3) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("ERROR: Invalid file: ") + QString::fromLatin1 (aCase.myError)))
          << aResult.myErr.toStdString();
        EXPECT_TRUE (aResult.myOut.contains (QStringLiteral ("Done, with losses: see the errors above"))) << aResult.myOut.toStdString();
        if (aCase.myTriangles >= 0) {
            EXPECT_EQ (STEPBridge_DamagedDataTest_Triangles (aStl), aCase.myTriangles);
        }
    }
}
