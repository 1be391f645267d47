/*
 * Checks a lookup table keyed by type, then the numbered files the debugger writes for the objects
 * given to it. Saving is tried in a child process, since the debug level and the saving switch are
 * read from environment variables; the parent judges the child by its printed text and by the
 * files it leaves behind. SaveChild is therefore the body that SavesNumberedFiles and
 * SavingNeedsTheDebugLevel both start, each with its own variables. The order of the Save calls in
 * it fixes the numbers in the file names, so a call added in the middle shifts the names expected
 * by the parent.
 */
#include <Base_Debugger.hxx>
#include <Base_LoggerAppender.hxx>
#include <Base_LoggerAppenderImpl.hxx>
#include <Base_TypeDataMap.hxx>

#include <Base_TestChild.hxx>
#include <VeltoTest.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BoundedCurve.hxx>
#include <Geom_CartesianPoint.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Curve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <gp_Ax2.hxx>

#include <boost/filesystem.hpp>

#include <fstream>
#include <unistd.h>

#include <gtest/gtest.h>

namespace Base_DebuggerTestTools {

// A file that cannot be opened gives an empty string, so a missing file shows up as a failed
// comparison in the caller.
inline std::string FirstLine (const std::string& thePath)
{
    std::ifstream aFile (thePath);
    std::string   aLine;
    std::getline (aFile, aLine);
    return aLine;
}

class Collector : public velto::Base_LoggerAppender
{
public:
    // The implementation object keeps working with a raw pointer to this appender, so the appender
    // has to stay alive while a logger can still reach it.
    Collector() { Construct (std::make_shared<velto::internal::Base_LoggerAppenderImpl> (this)); }
    void Append (const unsigned short* theLine) override
    {
        const std::string aLine = velto::Base_UTF16String (theLine).ToUTF8().Data();
        // Drops the text up to and including the first " - " and puts the rest in LOG[...], so the
        // parent can search for a whole message, closing bracket included, whatever prefix the
        // logger adds.
        std::printf ("LOG[%s]\n", aLine.substr (aLine.find (" - ") + 3).c_str());
    }
};

inline opencascade::handle<Geom_BSplineCurve> MakeBSpline()
{
    TColgp_Array1OfPnt      aPoles (1, 2);
    TColStd_Array1OfReal    aKnots (1, 2);
    TColStd_Array1OfInteger aMults (1, 2);
    aPoles (1) = gp_Pnt (0, 0, 0);
    aPoles (2) = gp_Pnt (1, 2, 3);
    aKnots (1) = 0.0;
    aKnots (2) = 1.0;
    // A non-periodic curve needs multiplicities that add up to poles + degree + 1: here 2 + 2 = 2
    // + 1 + 1. The result is the straight segment from (0, 0, 0) to (1, 2, 3).
    aMults (1) = aMults (2) = 2;
    return new Geom_BSplineCurve (aPoles, aKnots, aMults, 1);
}

} // namespace Base_DebuggerTestTools

TEST (Base_TypeDataMapTest, AncestorsAndCaching)
{
    velto::internal::Base_TypeDataMap<int> aMap;
    int aValue = -1;
    aMap.Register (STANDARD_TYPE (Geom_BSplineCurve), 1);
    EXPECT_TRUE (aMap.Find (STANDARD_TYPE (Geom_BSplineCurve), aValue));
    EXPECT_EQ (aValue, 1);
    EXPECT_FALSE (aMap.IsBound (STANDARD_TYPE (Geom_BoundedCurve))); // the parent was not touched

    aMap.Register (STANDARD_TYPE (Geom_Curve), 2);
    EXPECT_TRUE (aMap.Find (STANDARD_TYPE (Geom_TrimmedCurve), aValue)); // grandparent's value
    EXPECT_EQ (aValue, 2);
    EXPECT_TRUE (aMap.IsBound (STANDARD_TYPE (Geom_TrimmedCurve)));     // cached on the type itself

    // Reset so that the check after the two failed lookups proves that Find leaves its output
    // alone when it finds nothing.
    aValue = -1;
    EXPECT_FALSE (aMap.Find (STANDARD_TYPE (Geom2d_Line), aValue));
    EXPECT_FALSE (aMap.Find (STANDARD_TYPE (Geom2d_Line), aValue)); // from the miss set
    EXPECT_EQ (aValue, -1);
    // Geom2d_Geometry is an ancestor of Geom2d_Line, which has just been remembered as missing. If
    // that memory outlived a registration, the next Find would still fail instead of giving 3.
    aMap.Register (STANDARD_TYPE (Geom2d_Geometry), 3); // clears the misses
    EXPECT_TRUE (aMap.Find (STANDARD_TYPE (Geom2d_Line), aValue));
    EXPECT_EQ (aValue, 3);

    // Registering a type a second time replaces its value, here 1 by 4.
    aMap.Register (STANDARD_TYPE (Geom_BSplineCurve), 4);
    EXPECT_TRUE (aMap.Find (STANDARD_TYPE (Geom_BSplineCurve), aValue));
    EXPECT_EQ (aValue, 4);
}

TEST (Base_DebuggerTest, SaveChild)
{
    VELTO_CHILD_ONLY();
    Base_DebuggerTestTools::Collector  aCollector;
    // Declared after the collector and so destroyed before it: the sentry never refers to an
    // appender that is already gone.
    velto::Base_LoggerAppender::Sentry aSentry (velto::Base_Logger::GlobalInstance(), aCollector);
    velto::internal::Base_Debugger&    aDebugger = velto::internal::Base_Debugger::GlobalInstance();
    std::printf ("LEVEL=%d SAVING=%d\n", aDebugger.DebugLevel(), aDebugger.IsSaving() ? 1 : 0);
    aDebugger.Save (BRepPrimAPI_MakeBox (1, 2, 3).Shape());                                   // 0000
    aDebugger.Save (Base_DebuggerTestTools::MakeBSpline(), "c");                               // 0001
    // The adaptor uses up number 0002 but leaves no file any_0002. Its curve, cut to the range 0
    // to 1, is written as 0003 under the default name, not under "any".
    aDebugger.Save (new GeomAdaptor_Curve (new Geom_Circle (gp_Ax2(), 2.0), 0.0, 1.0), "any"); // 0002, trimmed copy 0003
    aDebugger.Save (new Geom_CartesianPoint (1, 2, 3), "p");                                   // 0004
    opencascade::handle<TColgp_HArray1OfPnt> aPoints = new TColgp_HArray1OfPnt (1, 2);
    aPoints->SetValue (1, gp_Pnt (1, 2, 3));
    aPoints->SetValue (2, gp_Pnt (4, 5, 6));
    aDebugger.Save (aPoints, "pts");                                                           // 0005
    // Two separate objects of one type: the missing driver is reported per type, not per object,
    // so the parent expects a single warning.
    aDebugger.Save (new Standard_Transient(), "none");
    aDebugger.Save (new Standard_Transient(), "none"); // warned once
    velto::internal::Base_DebuggerSaver::FindDriver ("VeltoNoSuchLibrary", "X3DCore_X3DNode");
}

TEST (Base_DebuggerTest, SavesNumberedFiles)
{
    const std::string aDir = VeltoTest::TempDir() + "/debugger";
    // Files from an earlier run would satisfy the exists checks below even if this run saved
    // nothing.
    boost::filesystem::remove_all (aDir);
    boost::filesystem::create_directories (aDir);
    // With VELTO_DEBUG_SAVE_DIR removed from its environment, the child writes into its working
    // directory, which is aDir.
    const std::string anOut = Base_TestChild::Run (
        "Base_DebuggerTest.SaveChild", "--chdir=" + aDir + " -u VELTO_DEBUG_SAVE_DIR VELTO_DEBUG=2 VELTO_DEBUG_SAVE=1 VELTO_LOGGER_LEVEL=3");
    EXPECT_NE (anOut.find ("LEVEL=2 SAVING=1"), std::string::npos) << anOut;
    EXPECT_TRUE (boost::filesystem::exists (aDir + "/velto_debug_object_0000.brep")) << anOut;
    EXPECT_EQ (Base_DebuggerTestTools::FirstLine (aDir + "/c_0001_draw"), "DrawTrSurf_BSplineCurve");
    EXPECT_TRUE (boost::filesystem::exists (aDir + "/c_0001"));
    EXPECT_FALSE (boost::filesystem::exists (aDir + "/any_0002"));
    EXPECT_EQ (Base_DebuggerTestTools::FirstLine (aDir + "/velto_debug_object_0003_draw"), "DrawTrSurf_Curve");
    EXPECT_EQ (Base_DebuggerTestTools::FirstLine (aDir + "/p_0004"), "1 2 3");
    EXPECT_EQ (Base_DebuggerTestTools::FirstLine (aDir + "/p_0004_draw"), "DrawTrSurf_Point");
    std::ifstream aPoints (aDir + "/pts_0005");
    // Stream-buffer iterators skip no white space, so the comparison covers the line ends too: the
    // point count 2 first, then one point a line. The extra parentheses keep this from being
    // parsed as a function declaration.
    std::string   aText ((std::istreambuf_iterator<char> (aPoints)), std::istreambuf_iterator<char>());
    EXPECT_EQ (aText, "2\n1 2 3\n4 5 6\n");

    size_t aWarnings = 0;
    // Each search resumes one character past the last hit, so every occurrence is counted once.
    for (size_t aPos = anOut.find ("LOG[Failed to find a save-driver for Standard_Transient]"); aPos != std::string::npos;
         aPos        = anOut.find ("LOG[Failed to find a save-driver for Standard_Transient]", aPos + 1)) {
        ++aWarnings;
    }
    EXPECT_EQ (aWarnings, 1u) << anOut;
    EXPECT_NE (anOut.find ("LOG[Failed to load libVeltoNoSuchLibrary.so]"), std::string::npos) << anOut;
}

TEST (Base_DebuggerTest, SavingNeedsTheDebugLevel)
{
    const std::string aDir = VeltoTest::TempDir() + "/debugger-off";
    boost::filesystem::remove_all (aDir);
    boost::filesystem::create_directories (aDir);
    // Each of the two runs lacks one condition: this one has saving on but debug level 0, the next
    // has level 1 but saving off.
    std::string anOut = Base_TestChild::Run ("Base_DebuggerTest.SaveChild", "--chdir=" + aDir + " -u VELTO_DEBUG VELTO_DEBUG_SAVE=1");
    EXPECT_NE (anOut.find ("LEVEL=0 SAVING=1"), std::string::npos) << anOut;
    anOut = Base_TestChild::Run ("Base_DebuggerTest.SaveChild", "--chdir=" + aDir + " VELTO_DEBUG=1 VELTO_DEBUG_SAVE=1 VELTO_DEBUG_SAVE_DIR=");
    EXPECT_NE (anOut.find ("LEVEL=1 SAVING=0"), std::string::npos) << anOut;
    // Both runs shared this directory, so one check at the end covers them both.
    EXPECT_TRUE (boost::filesystem::is_empty (aDir));
}

TEST (Base_DebuggerTest, Helpers)
{
    EXPECT_EQ (velto::internal::Base_DebuggerSaver::FullLibName ("VeltoX3D"), "libVeltoX3D.so");
    // Slashes inside the second argument become underscores, so parts/a/b.stp gives one entry
    // directly below /tmp/faulty rather than nested directories.
    EXPECT_EQ (velto::internal::Base_FaultyShapeSaver::MakeSaverDirectory (velto::Base_UTF16String ("/tmp/faulty"),
                                                                           velto::Base_UTF16String ("parts/a/b.stp")),
               velto::Base_UTF16String ("/tmp/faulty/parts_a_b.stp"));
    EXPECT_EQ (velto::internal::Base_FaultyShapeSaver::MakeSaverDirectory (velto::Base_UTF16String ("/b"),
                                                                           velto::Base_UTF16String ("plain")),
               velto::Base_UTF16String ("/b/plain"));
}
