/*
 * Feeds small schema descriptions to the Python generator and checks its verdict on each. One
 * valid description is the source of the others: each case replaces one text in it and names the
 * message expected. The descriptions go to a temporary folder, a single run checks them together,
 * and its log is then read line by line in the order in which the files were passed.
 */
#include <ParaSchemaTest.hxx>

#include <cstdlib>
#include <cstring>

namespace {

// The cases look up pieces of this text literally, blanks included, so a change of spacing here
// can make a case stop at its search. Field b starts at 20001, which is why there are two layouts
// and why steps are needed from 20001 on.
const char* const GeneratorTest_Valid = R"(
type ONE
  base ParaBase_Entity
  window 150 31100
  code 500
  member a int
  member b ref
  field a d          all
  field b p pc=500   20001-31100
  layout 150-20000   : a
  layout 20001-31100 : a b
  match -20000
  steps 20001- : C A:b
  accept none
end
)";

struct GeneratorTest_Case
{
    const char* Name;
    // An empty text leaves the description unchanged. Any other text must occur in it, and only
    // its first occurrence is replaced.
    const char* From; //!< a text of the valid description
    const char* To;   //!< what it becomes
    const char* Message;
};

} // namespace

// The generator refuses descriptions that are not consistent, naming the
// line at fault; a consistent one generates.
TEST (ParaSchema_GeneratorTest, RefusesInconsistentRows)
{
    const std::vector<GeneratorTest_Case> aCases = {
        {"consistent", "", "", "ok"},
        {"unknown base", "base ParaBase_Entity", "base Nothing", "unknown base"},
        {"unknown letter", "field a d ", "field a q ", "unknown type letter"},
        {"unknown member type", "member a int", "member a float", "unknown member type"},
        {"letter against member", "field a d ", "field a f ", "does not fit"},
        {"bad row", "field a d          all", "field a", "field <name>"},
        {"overlapping ranges", "field a d          all", "field a d 150-20000\n  field a u 19000-31100", "overlap"},
        {"layout naming a missing field", "layout 150-20000   : a", "layout 150-20000   : a c", "missing field c"},
        {"layouts leaving a gap", "layout 150-20000", "layout 150-19000", "gap"},
        {"a field no layout holds", "field b p pc=500   20001-31100", "field b p pc=500   19001-31100", "not those of the layouts"},
        {"a reference without its class", "field b p pc=500   20001-31100", "field b p 20001-31100", "has a pointer class"},
        {"a value with a class", "field a d          all", "field a d pc=3 all", "has a pointer class"},
        {"a reference of class 0", "field b p pc=500   20001-31100", "field b p pc=0 20001-31100", "ok"},
        {"steps not giving the record", "steps 20001- : C A:b", "steps 20001- : C", "do not give the record"},
        {"no steps where the layout differs", "  steps 20001- : C A:b\n", "", "no steps"},
        {"duplicate type", "end\n", "end\ntype ONE\n  base ParaBase_Entity\nend\n", "duplicate type"},
        {"two types under one code", "end\n",
         "end\ntype TWO\n  base ParaBase_Entity\n  window 9000 9100\n  code 500\n  member c int\n  field c d all\n"
         "  layout 9000-9100 : c\n  accept none\nend\n",
         "share the code 500"},
        {"unknown visit", "accept none", "accept pair : node:zzz", "no reference"},
    };
    // One run of the generator checks every description.
    const char*       aDir       = std::getenv ("VELTO_TESTS_DIR");
    // Without VELTO_TESTS_DIR the path is relative to the working directory.
    const std::string aGenerator = std::string (aDir ? aDir : "Para/tests") + "/../tools/xtgen.py";
    const std::string aFolder    = VeltoTest::TempDir();
    std::string       aCommand   = "python3 '" + aGenerator + "' --check";
    for (size_t i = 0; i < aCases.size(); ++i) {
        std::string aSchema = GeneratorTest_Valid;
        if (*aCases[i].From) {
            const size_t anAt = aSchema.find (aCases[i].From);
            ASSERT_NE (std::string::npos, anAt) << aCases[i].Name;
            aSchema.replace (anAt, std::strlen (aCases[i].From), aCases[i].To);
        }
        const std::string aPath = aFolder + "/case" + std::to_string (i) + ".schema";
        // The unnamed stream is destroyed at the end of this statement, so the file is flushed and
        // closed before the generator opens it.
        std::ofstream (aPath) << aSchema;
        aCommand += " '" + aPath + "'";
    }
    aCommand += " > '" + aFolder + "/log' 2>&1";
    // Success is expected although most descriptions are refused: with --check the refusals are
    // told by the output, not by the exit status.
    ASSERT_EQ (0, std::system (aCommand.c_str())) << ParaTest::ReadFile (aFolder + "/log");
    std::istringstream aLog (ParaTest::ReadFile (aFolder + "/log"));
    std::string        aLine;
    for (size_t i = 0; i < aCases.size(); ++i) {
        // Line i of the log belongs to case i, so one extra or missing line would shift the cases
        // after it.
        ASSERT_TRUE (std::getline (aLog, aLine)) << aCases[i].Name;
        EXPECT_NE (std::string::npos, aLine.find (aCases[i].Message)) << aCases[i].Name << ": " << aLine;
        if (std::strcmp (aCases[i].Message, "ok") != 0) {
            // A refusal must carry this text although the files on disk are called case0.schema,
            // case1.schema and so on.
            EXPECT_NE (std::string::npos, aLine.find ("xt.schema:")) << aCases[i].Name << ": " << aLine;
        }
    }
}
