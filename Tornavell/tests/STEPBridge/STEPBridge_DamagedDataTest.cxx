// Damage in the data section of shared STEP and IFC files, converted by
// tornavellconv to STL and read back by OCCT: a string that has lost its
// closing apostrophe and a comment that never closes are told at ERROR,
// where they begin and which records they would swallow, and those records
// are read; stray bytes between records are skipped and told once, and no
// record is lost. And a file whose records' parameters do not read gives
// the same output and the same console in every run, on any number of
// cores, and so does a file whose damage the healing repairs.

#include <TornavellTest.hxx>

#include <Poly_Triangulation.hxx>
#include <RWStl.hxx>

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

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
        const QString aName = QFileInfo (aSource).fileName();
        const TornavellTest::Result aClean = TornavellTest::Convert (aUser.Environment(), aDir.path(), aSource, QStringLiteral ("clean.stl"));
        const TornavellTest::Result aResult = TornavellTest::ConvertBytes (aUser.Environment(), aDir.path(), QStringLiteral ("damaged-") + aName,
                                                                           aDamaged, QStringLiteral ("damaged.stl"));
        const std::string aLog = (aResult.myOut + QStringLiteral ("\n--- stderr ---\n") + aResult.myErr).toStdString();
        ASSERT_EQ (aClean.myStatus, 0) << aClean.myErr.toStdString();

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
        const int aCleanCount = STEPBridge_DamagedDataTest_Triangles (aDir.path() + QStringLiteral ("/clean.stl"));
        ASSERT_GT (aCleanCount, 0);
        EXPECT_EQ (STEPBridge_DamagedDataTest_Triangles (aDir.path() + QStringLiteral ("/damaged.stl")), aCleanCount) << aLog;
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
        { "step/bspline_solid_323_faces.stp", STEPBridge_DamagedDataTest_LostDirection, 0, 0 },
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
