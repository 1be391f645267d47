// The IFC2x3 and IFC4 profiles of the schema generator: the descriptions of
// the source tree read, and descriptions that break a profile's rules stop
// the generator (and so the build) with a message naming the fault.

#include <IFCTest.hxx>

#include <array>
#include <cstdio>
#include <sys/wait.h>

namespace IFCSchema_GeneratorTestLocal {

// The fallback is a relative path, so without VELTO_TESTS_DIR the tests must run from the
// directory that holds IFC. "IFC/tests" becomes "IFC/tests/..", which the file system resolves to
// IFC, the parent of both schema and tools.
std::string SourceDir()
{
    const char* aTests = std::getenv ("VELTO_TESTS_DIR");
    return std::string (aTests ? aTests : "IFC/tests") + "/..";
}

// Replaces every occurrence and returns the text unchanged when there is none, which the callers
// use to notice a stale pattern. thePattern must not be empty: an empty one matches at every
// position and the loop would not end.
std::string ReplaceAll (std::string theText, const std::string& thePattern, const std::string& theReplacement)
{
    // The search resumes behind the inserted text, since a replacement may contain its own
    // pattern. "\nvalue IfcAreaMeasure : real\n" is replaced by itself plus another line, and
    // searching from aPos again would find it forever.
    for (size_t aPos = theText.find (thePattern); aPos != std::string::npos;
         aPos = theText.find (thePattern, aPos + theReplacement.size())) {
        theText.replace (aPos, thePattern.size(), theReplacement);
    }
    return theText;
}

//! Runs the file listing of theTool (ifcgen.py, ifc4gen.py) on
//! theDescription; its exit status and what it wrote.
std::pair<int, std::string> List (const std::string& theDescription, const std::string& theTool = "ifcgen.py")
{
    const std::string aPath = VeltoTest::TempDir() + "/" + theTool + ".schema";
    // The unnamed stream is closed at the end of this statement, so the description is flushed to
    // disk before the tool opens it.
    std::ofstream (aPath, std::ios::binary) << theDescription;
    // The redirection merges stderr into the pipe, so a message is found whichever stream the tool
    // writes it to.
    FILE* aPipe = popen (("python3 '" + SourceDir() + "/tools/" + theTool + "' --list '" + aPath + "' 2>&1").c_str(), "r");
    std::string anOutput;
    if (!aPipe) {
        return std::make_pair (-1, anOutput);
    }
    std::array<char, 4096> aBuffer;
    size_t aRead = 0;
    while ((aRead = fread (aBuffer.data(), 1, aBuffer.size(), aPipe)) > 0) {
        anOutput.append (aBuffer.data(), aRead);
    }
    // The pipe is read to its end first, so the tool cannot block on a full pipe while pclose
    // waits for it to exit.
    const int aStatus = pclose (aPipe);
    // A tool ended by a signal has no exit status. It gives -1, as a failed popen does, which
    // matches neither the 0 nor the 1 the tests expect.
    return std::make_pair (WIFEXITED (aStatus) ? WEXITSTATUS (aStatus) : -1, anOutput);
}

TEST (IFCSchema_Generator, ProfileRulesStopTheBuild)
{
    const std::string aDescription = IFCTest::ReadText (SourceDir() + "/schema/ifc2x3.schema");
    ASSERT_FALSE (aDescription.empty());
    const std::pair<int, std::string> aGood = List (aDescription);
    // The unchanged description has to pass first, otherwise a failure in the cases below would
    // not show that the edit caused it.
    ASSERT_EQ (aGood.first, 0) << aGood.second;
    EXPECT_NE (aGood.second.find ("IFCSchema_IfcWallStandardCase.hxx"), std::string::npos);
    EXPECT_NE (aGood.second.find ("ifc2x3_samples.txt"), std::string::npos);

    struct Case { const char* Pattern; const char* Replacement; const char* Message; };
    // Patterns must match the schema text exactly, and their line ends stop them from matching the
    // start of a longer line. Edits aim at one rule at a time: IfcWALLSTANDARDCASE takes the place
    // of IfcWallType, so the entity count stays at 260 and just the keyword clashes. The counts
    // follow the schema: dropping one entity gives 259, adding one value type gives 41, so a
    // schema that grows needs new numbers here.
    const Case THE_CASES[] = {
        // One supertype, no complex instances, no overrides.
        { "entity IfcWall : IfcBuildingElement\n", "entity IfcWall : IfcBuildingElement, IfcProduct\n", "may have one supertype only" },
        { "entity IfcWall : IfcBuildingElement\n", "entity IfcWall : virtual IfcBuildingElement\n", "no virtual supertypes" },
        { "\nvalue IfcAreaMeasure : real\n", "\nvalue IfcAreaMeasure : real\ncombined IfcWall covers IFCWALL\n", "no combined types" },
        { "entity IfcSIUnit : IfcNamedUnit\n", "entity IfcSIUnit : IfcNamedUnit\n  @derived Dimensions\n", "takes no overrides" },
        // The counts of the kit's coverage.
        { "entity IfcWallType : IfcBuildingElementType\n  PredefinedType : IfcWallTypeEnum\n", "", "has 259 entity types, the kit expects 260" },
        { "\nvalue IfcAreaMeasure : real\n", "\nvalue IfcAreaMeasure : real\nvalue IfcAreaDensityMeasure : real\n",
          "has 41 value types, the kit expects 40" },
        // Names that collide once upper-cased.
        { "entity IfcWallType : IfcBuildingElementType\n", "entity IfcWALLSTANDARDCASE : IfcBuildingElementType\n", "keyword IFCWALLSTANDARDCASE also used" },
        { "IfcTextPath", "IfcTEXTLiteral", "differs from IFCSchema_IfcTextLiteral" },
        // References to nothing.
        { "  Path : IfcTextPath\n", "  Path : IfcTextPathX\n", "unknown type \"IfcTextPathX\"" },
    };
    for (const Case& aCase : THE_CASES) {
        const std::string aBroken = ReplaceAll (aDescription, aCase.Pattern, aCase.Replacement);
        // Fails when the pattern no longer occurs in the schema; the case would otherwise run the
        // good description and test nothing.
        ASSERT_NE (aBroken, aDescription) << aCase.Pattern;
        const std::pair<int, std::string> aRun = List (aBroken);
        EXPECT_EQ (aRun.first, 1) << aCase.Message;
        // The status alone is not enough, because Python also exits with 1 on an uncaught
        // exception. The message shows that the intended rule stopped the run.
        EXPECT_NE (aRun.second.find (aCase.Message), std::string::npos) << aRun.second;
    }
}

// The IFC4 profile: a writer's schema (a dispatcher, no read drivers, no
// keyword rows), the counts of what the kit writes, IfcLogical as F, T, U.
TEST (IFCSchema_Generator, Ifc4ProfileRules)
{
    const std::string aDescription = IFCTest::ReadText (SourceDir() + "/schema/ifc4.schema");
    ASSERT_FALSE (aDescription.empty());
    const std::pair<int, std::string> aGood = List (aDescription, "ifc4gen.py");
    ASSERT_EQ (aGood.first, 0) << aGood.second;
    for (const char* aFile : { "IFC4Schema_IfcVertexPoint.hxx", "IFC4WM_DriverDispatcher.cxx", "IFC4Base_VoidEntityVisitor.hxx",
                               "ifc4_samples.txt", "ifc4_classes.txt", "IFC4Base_Samples.hxx" }) {
        EXPECT_NE (aGood.second.find (aFile), std::string::npos) << aFile;
    }
    // A substring search over the whole listing, so a file with KeywordRows anywhere in its name
    // fails the test.
    EXPECT_EQ (aGood.second.find ("KeywordRows"), std::string::npos) << aGood.second;

    struct Case { const char* Pattern; const char* Replacement; const char* Message; };
    // The IfcLogical case keeps the same three names and swaps two, so it is their order that is
    // checked. The IfcVolumeMeasure pattern takes the line ends on both sides, hence a replacement
    // of one line end, which keeps the neighbouring lines apart.
    const Case THE_CASES[] = {
        { "entity IfcVertexLoop : IfcLoop\n  LoopVertex : IfcVertex\n", "", "has 146 entity types, the kit expects 147" },
        { "\nvalue IfcVolumeMeasure : real\n", "\n", "has 22 value types, the kit expects 23" },
        { "enum IfcPreferredSurfaceCurveRepresentation = CURVE3D | PCURVE_S1 | PCURVE_S2\n", "",
          "has 21 enum types, the kit expects 22" },
        { "select IfcUnit =\n", "select IfcUnit =\nselect IfcPointSelect = IfcPoint\n", "has 19 select types, the kit expects 18" },
        { "enum IfcLogical = F | T | U\n", "enum IfcLogical = T | F | U\n", "holds F | T | U" },
        { "entity IfcPlane : IfcElementarySurface\n", "entity IfcPlane : IfcElementarySurface, IfcSurface\n", "may have one supertype only" },
        { "  Polygon : list of IfcCartesianPoint\n", "  Polygon : list of IfcCartesianPoints\n", "unknown type \"IfcCartesianPoints\"" },
    };
    for (const Case& aCase : THE_CASES) {
        const std::string aBroken = ReplaceAll (aDescription, aCase.Pattern, aCase.Replacement);
        ASSERT_NE (aBroken, aDescription) << aCase.Pattern;
        const std::pair<int, std::string> aRun = List (aBroken, "ifc4gen.py");
        EXPECT_EQ (aRun.first, 1) << aCase.Message;
        EXPECT_NE (aRun.second.find (aCase.Message), std::string::npos) << aRun.second;
    }
}

} // namespace IFCSchema_GeneratorTestLocal
