/*
 * Pins the options of the B-Rep checker: their defaults, the presets, the state shared by copies,
 * and loading from an INI file. The file cases write a text into the temporary folder, load it
 * into an options object and then read the fields back, also after a failed load. Keys take effect
 * in the order of the file, so a preset overwrites what stands before it and is refined by what
 * follows. A text that cannot be parsed changes nothing, while a bad value ends the loading and
 * keeps the keys already applied.
 */
#include <ModelCheck_BRepChecker.hxx>

#include <Base_String.hxx>

#include <VeltoLogCapture.hxx>
#include <VeltoTest.hxx>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

using velto::ModelCheck_BRepChecker;
using velto::ModelCheck_Continuity;
typedef ModelCheck_BRepChecker::Options ModelCheck_OptionsTest_Options;

namespace {

// Replaces any file of the same name, so each case sees only its own text. The stream closes when
// the function returns, so the text is complete on disk before the caller loads it.
std::string ModelCheck_OptionsTest_Write (const std::string& theName, const std::string& theText)
{
    const std::string aPath = VeltoTest::TempDir() + "/" + theName;
    std::ofstream     aFile (aPath, std::ios::binary | std::ios::trunc);
    aFile << theText;
    return aPath;
}

} // namespace

TEST (ModelCheck_OptionsTest, DefaultsPresetsAndSharing)
{
    ModelCheck_OptionsTest_Options anOptions;
    // All six tool bits: 1 + 2 + 4 + 8 + 16 + 32 = 63.
    EXPECT_EQ (anOptions.Tools(), 63);
    EXPECT_EQ (anOptions.SurfaceContinuity(), ModelCheck_Continuity::G1);
    EXPECT_EQ (anOptions.CurveContinuity(), ModelCheck_Continuity::G1);
    EXPECT_EQ (anOptions.OverlapControlPoints(), 21u);
    EXPECT_EQ (anOptions.ToleranceControlPoints(), 21u);
    EXPECT_EQ (anOptions.AllowedOverlap(), 40.);
    EXPECT_EQ (anOptions.WireBBoxDiagLength(), -1.);
    EXPECT_EQ (anOptions.EdgeBBoxDiagLength(), -1.);
    EXPECT_EQ (anOptions.ToleranceThreshold(), -1.);
    EXPECT_FALSE (anOptions.UseSameParam());

    // What a preset decides: one continuity for surfaces and curves alike, one number of points
    // for overlap and tolerance alike, and the allowed overlap.
    struct Preset
    {
        ModelCheck_OptionsTest_Options::ModeEnum Mode;
        ModelCheck_Continuity                    Continuity;
        size_t                                   Points;
        double                                   Overlap;
    };
    // Moderate has the same values as a new object. It comes last, after the other two have
    // changed every field, so it has to set them all itself.
    const Preset aPresets[] = {{ModelCheck_OptionsTest_Options::Coarse, ModelCheck_Continuity::C0, 11, 50.},
                               {ModelCheck_OptionsTest_Options::Fine, ModelCheck_Continuity::C1, 31, 30.},
                               {ModelCheck_OptionsTest_Options::Moderate, ModelCheck_Continuity::G1, 21, 40.}};
    for (const Preset& aPreset : aPresets) {
        // The setters return the options and can be chained. Tools and threshold are set before
        // the mode to show that a preset leaves them alone.
        anOptions.Tools (8).ToleranceThreshold (0.5).Mode (aPreset.Mode);
        EXPECT_EQ (anOptions.Tools(), 8);
        EXPECT_EQ (anOptions.ToleranceThreshold(), 0.5);
        EXPECT_EQ (anOptions.SurfaceContinuity(), aPreset.Continuity);
        EXPECT_EQ (anOptions.CurveContinuity(), aPreset.Continuity);
        EXPECT_EQ (anOptions.OverlapControlPoints(), aPreset.Points);
        EXPECT_EQ (anOptions.ToleranceControlPoints(), aPreset.Points);
        EXPECT_EQ (anOptions.AllowedOverlap(), aPreset.Overlap);
    }
    anOptions.Mode (static_cast<ModelCheck_OptionsTest_Options::ModeEnum> (3));
    // The loop ended with Moderate, so 21 points are in force when the value outside the named
    // modes arrives.
    EXPECT_EQ (anOptions.OverlapControlPoints(), 21u);

    ModelCheck_OptionsTest_Options aCopy (anOptions);
    aCopy.Tools (1);
    // The copy and the original share one state: the 8 set in the loop is now 1 for both.
    // Independent options need a new object.
    EXPECT_EQ (anOptions.Tools(), 1);
}

TEST (ModelCheck_OptionsTest, OptionsFiles)
{
    struct Case
    {
        const char*           Name;
        const char*           Text;
        // False for a bad value, a text that is not INI, a duplicate key or a missing section.
        // Unknown keys and unknown tool words do not make the load fail.
        bool                  Result;
        // The mask is the sum of the tools named: Continuity 1 and Topology 32 give 33, Size 8 and
        // Topology 32 give 40, Size 8 and Overlap 4 give 12. An empty list gives 0, not the
        // default 63.
        int                   Tools;
        // Shows the effect of key order: C2 followed by Mode=Coarse ends as C0, while Mode=Coarse
        // followed by C2 keeps C2 for surfaces and C0 for curves.
        ModelCheck_Continuity Surface, Curve;
        size_t                TolerancePoInts;
        // In the case "bad mode" this stays false: Tools=Size before the bad line is kept as 8,
        // and UseSameParam=True after it is no longer applied.
        bool                  SameParam;
    };
    const ModelCheck_Continuity C0 = ModelCheck_Continuity::C0, G1 = ModelCheck_Continuity::G1,
                                C1 = ModelCheck_Continuity::C1, C2 = ModelCheck_Continuity::C2;
    // Section, keys, tool words, modes and True may be written in either case, but continuity
    // values may not: C2 is accepted and c2 fails the load.
    const Case aCases[] = {
        {"example", "[VeltoBRepChecker]\nMode=Fine\nTools=Continuity Topology\nSurfaceContinuity=C2\nUseSameParam=True\n", true,
         33, C2, C1, 31, true},
        {"words", "[VeltoBRepChecker]\nTools=size TOPOLOGY\n", true, 40, G1, G1, 21, false},
        {"all", "[VeltoBRepChecker]\nTools=All\n", true, 63, G1, G1, 21, false},
        {"no tools", "[VeltoBRepChecker]\nTools=\n", true, 0, G1, G1, 21, false},
        {"spaces and unknown words", "[VeltoBRepChecker]\nTools=Size  Bogus Overlap\n", true, 12, G1, G1, 21, false},
        {"mode after", "[VeltoBRepChecker]\nSurfaceContinuity=C2\nMode=Coarse\n", true, 63, C0, C0, 11, false},
        {"mode before", "[VeltoBRepChecker]\nMode=Coarse\nSurfaceContinuity=C2\n", true, 63, C2, C0, 11, false},
        {"continuity is case-sensitive", "[VeltoBRepChecker]\nSurfaceContinuity=c2\n", false, 63, G1, G1, 21, false},
        {"keys are not", "[veltobrepchecker]\nmode=fine\nusesameparam=TRUE\n", true, 63, C1, C1, 31, true},
        {"bad number after a mode", "[VeltoBRepChecker]\nMode=Fine\nToleranceControlPoints=many\n", false, 63, C1, C1, 31, false},
        {"negative count", "[VeltoBRepChecker]\nToleranceControlPoints=-1\n", false, 63, G1, G1, 21, false},
        {"fractional count", "[VeltoBRepChecker]\nToleranceControlPoints=2.5\n", false, 63, G1, G1, 21, false},
        {"count", "[VeltoBRepChecker]\nToleranceControlPoints= 40\n", true, 63, G1, G1, 40, false},
        {"bad mode", "[VeltoBRepChecker]\nTools=Size\nMode=Rough\nUseSameParam=True\n", false, 8, G1, G1, 21, false},
        {"bad switch", "[VeltoBRepChecker]\nUseSameParam=yes\n", false, 63, G1, G1, 21, false},
        {"unknown key", "[VeltoBRepChecker]\nColour=red\nTools=Size\n", true, 8, G1, G1, 21, false},
        {"no section", "[Other]\nTools=Size\n", false, 63, G1, G1, 21, false},
        // The INI reader drops a section without entries: there is none to read.
        {"empty section", "[VeltoBRepChecker]\n[Other]\nTools=Size\n", false, 63, G1, G1, 21, false},
        {"not INI", "[VeltoBRepChecker]\nTools Size\n", false, 63, G1, G1, 21, false},
        {"duplicate key", "[VeltoBRepChecker]\nTools=Size\nTools=All\n", false, 63, G1, G1, 21, false},
    };
    for (const Case& aCase : aCases) {
        // A new object for each case, because loading changes only the keys in the file and would
        // otherwise build on the case before.
        ModelCheck_OptionsTest_Options anOptions;
        const std::string              aPath = ModelCheck_OptionsTest_Write ("options.ini", aCase.Text);
        EXPECT_EQ (anOptions.LoadFromFile (velto::Base_String (aPath)), aCase.Result) << aCase.Name;
        EXPECT_EQ (anOptions.Tools(), aCase.Tools) << aCase.Name;
        EXPECT_EQ (anOptions.SurfaceContinuity(), aCase.Surface) << aCase.Name;
        EXPECT_EQ (anOptions.CurveContinuity(), aCase.Curve) << aCase.Name;
        EXPECT_EQ (anOptions.ToleranceControlPoints(), aCase.TolerancePoInts) << aCase.Name;
        EXPECT_EQ (anOptions.UseSameParam(), aCase.SameParam) << aCase.Name;
    }
}

TEST (ModelCheck_OptionsTest, NumbersAndFailures)
{
    ModelCheck_OptionsTest_Options anOptions;
    // Covers the keys that the table above leaves out, including numbers with an exponent.
    const std::string aPath = ModelCheck_OptionsTest_Write (
        "numbers.ini", "[VeltoBRepChecker]\nAllowedOverlap=250\nWireBBoxDiag=1e3\nEdgeBBoxDiag=0.5\nToleranceThreshold=1e-3\n"
                       "OverlapControlPoints=7\n");
    ASSERT_TRUE (anOptions.LoadFromFile (velto::Base_String (aPath)));
    EXPECT_EQ (anOptions.AllowedOverlap(), 250.); // stored as given; the tool limits it
    EXPECT_EQ (anOptions.WireBBoxDiagLength(), 1e3);
    EXPECT_EQ (anOptions.EdgeBBoxDiagLength(), 0.5);
    EXPECT_EQ (anOptions.ToleranceThreshold(), 1e-3);
    EXPECT_EQ (anOptions.OverlapControlPoints(), 7u);

    // Missing files and unreadable ones: false, nothing changes, nothing raised.
    ModelCheck_OptionsTest_Options aFresh;
    EXPECT_FALSE (aFresh.LoadFromFile (velto::Base_String (VeltoTest::TempDir() + "/missing.ini")));
    // Captures the log from here on. The message counts below therefore do not include the missing
    // file above.
    VeltoTest::LogCapture aLog;
    EXPECT_FALSE (aFresh.LoadFromFile (velto::Base_String (VeltoTest::TempDir()))); // a folder
    EXPECT_FALSE (aFresh.LoadFromFile (velto::Base_String (
        ModelCheck_OptionsTest_Write ("broken.ini", "[VeltoBRepChecker]\nTools=Size\n[VeltoBRepChecker]\nTools=All\n"))));
    EXPECT_EQ (aFresh.Tools(), 63);
    EXPECT_GE (aLog.Count ("line 3"), 1u) << aLog.All();
    EXPECT_FALSE (aFresh.LoadFromFile (
        velto::Base_String (ModelCheck_OptionsTest_Write ("negative.ini", "[VeltoBRepChecker]\nOverlapControlPoints=-1\n"))));
    // The count is unsigned. The minus sign has to be refused, as -1 would otherwise wrap to a
    // huge number of points.
    EXPECT_EQ (aFresh.OverlapControlPoints(), 21u);
    EXPECT_GE (aLog.Count ("-1"), 1u);
    // Succeeds although a key and a tool word are unknown: both are named in the log and skipped,
    // and Size sets the mask to 8.
    EXPECT_TRUE (aFresh.LoadFromFile (
        velto::Base_String (ModelCheck_OptionsTest_Write ("unknown.ini", "[VeltoBRepChecker]\nColour=red\nTools=Size Bogus\n"))));
    EXPECT_GE (aLog.Count ("Colour"), 1u);
    EXPECT_GE (aLog.Count ("Bogus"), 1u);

    // Only a regular file of at most 1 MiB is read: a FIFO would block, a
    // device or a huge file is no options file.
    const std::string aFifo = VeltoTest::TempDir() + "/options.fifo";
    ::unlink (aFifo.c_str());
    // mkfifo fails when the path exists, hence the unlink just before it.
    ASSERT_EQ (::mkfifo (aFifo.c_str(), 0600), 0);
    // The semicolons alone make 1 MiB, so the section lines push the file over the limit. They
    // form one long INI comment, so the size is the only reason to refuse it.
    const std::string aLarge = ModelCheck_OptionsTest_Write (
        "large.ini", "[VeltoBRepChecker]\nTools=Size\n" + std::string (1 << 20, ';') + "\n");
    for (const std::string& aBad : { aFifo, std::string ("/dev/zero"), aLarge }) {
        // The folder loaded earlier may have logged the same message, so the count is taken anew
        // each time, and each bad file has to add exactly one.
        const size_t aBefore = aLog.Count ("Cannot read the checker options file");
        EXPECT_FALSE (aFresh.LoadFromFile (velto::Base_String (aBad))) << aBad;
        EXPECT_EQ (aLog.Count ("Cannot read the checker options file"), aBefore + 1) << aBad;
    }
    EXPECT_EQ (aFresh.Tools(), 8); // from unknown.ini above, unchanged since
}
