// The field codecs of SAT and SAB, the SAT field writer, the keyword
// tables of the enumerations and the driver tables.

#include <ACISTest.hxx>
#include <ACISTestSab.hxx>

#include <ACISBase_APATTERN.hxx>
#include <ACISBase_AttribWMDriver.hxx>
#include <ACISBase_BinaryDataParser.hxx>
#include <ACISBase_TextDataFormatter.hxx>
#include <ACISBase_TextDataParser.hxx>
#include <ACISBase_UnrecognizedEntity.hxx>
#include <ACISGeom_Plane.hxx>
#include <ACISGeom_PlaneDef.hxx>
#include <ACISMGeom_GeneratedDrivers.hxx>
#include <ACISMTopo_GeneratedDrivers.hxx>
#include <ACISTopo_SubShell.hxx>
#include <ACISTopo_TCoEdge.hxx>
#include <ACISTopo_TEdge.hxx>
#include <ACISWMGeom_GeneratedDrivers.hxx>
#include <ACISWMTopo_GeneratedDrivers.hxx>

#include <gp_XYZ.hxx>

#include <functional>

namespace ACISModel_CodecsTestTools {

//! An attribute class without a writer of its own.
class DerivedAttrib : public velto::internal::ACISBase_Attrib
{
public:
    // Names the attribute class as the parent, which is the link a writer lookup through the bases
    // follows in the DriverTables test.
    DEFINE_STANDARD_RTTI_INLINE (DerivedAttrib, velto::internal::ACISBase_Attrib)
};

} // namespace ACISModel_CodecsTestTools

namespace {

namespace vi = velto::internal;

// Each case checks three things: the result, the text stored even when reading fails, and the
// exact position at which the stream is left.
TEST (ACISModel_Codecs, SatStrings)
{
    struct Case
    {
        const char* Text;
        bool        Read;
        const char* Value;
        const char* Left; //!< what follows in the stream
    };
    // The number is followed by one separator and then by that many characters. "@0  next" has two
    // blanks, so one is left before "next". "@6 ab\ncdefg" counts a, b, the break, c, d and e,
    // stores five of them and leaves "fg". The three bytes EF BF BD count as one character, while
    // the incomplete pair EF BF counts as two and is stored unchanged.
    const Case THE_CASES[] = {
        { "@5 hello rest", true, "hello", " rest" },
        { "5 hello rest", true, "hello", " rest" },
        // Length 0 takes exactly one separator.
        { "@0  next", true, "", " next" },
        { "@-1 x", false, "", " x" },
        { "@x", false, "", "x" },
        // A line break counts but is not stored.
        { "@6 ab\ncdefg", true, "abcde", "fg" },
        // The replacement character counts as one and reads "?".
        { "@3 a\xEF\xBF\xBD" "bc", true, "a?b", "c" },
        { "@3 a\xEF\xBFx", true, "a\xEF\xBF", "x" },
        // Only the bytes that are there: an announced length beyond them fails.
        { "@2147483647 abc", false, "abc", "" },
    };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.Text);
        // A new codec for each case, so nothing carries over from the case before.
        vi::ACISBase_TextDataParser aCodec;
        std::istringstream          aStream (aCase.Text);
        std::string                 aValue;
        EXPECT_EQ (aCodec.ParseString (aStream, aValue), aCase.Read);
        // Checked for failed reads too: the huge length returns false but still hands over the
        // "abc" that was there.
        EXPECT_EQ (aValue, aCase.Value);
        aStream.clear();
        // The buffer iterators do not skip white space, so a blank left unread, as in " rest",
        // shows up in the comparison.
        EXPECT_EQ (std::string (std::istreambuf_iterator<char> (aStream), std::istreambuf_iterator<char>()), aCase.Left);
    }
}

// One codec serves all the field kinds below, each with a stream of its own.
TEST (ACISModel_Codecs, SatFields)
{
    vi::ACISBase_TextDataParser aCodec;
    // Intervals: "I" unbounded, "F" and a real, or bare reals.
    struct Interval
    {
        const char* Text;
        double      Low, High;
    };
    // "I" stands for -2e100 at the low end and 2e100 at the high end. The cases mix the forms: "I
    // F 2.5" is open below, "F -1e-3 I" is open above, and "1 2" has no letters at all.
    for (const Interval& aCase : { Interval { "I F 2.5", -2e100, 2.5 }, Interval { "1 2", 1.0, 2.0 },
                                   Interval { "F -1e-3 I", -1e-3, 2e100 } }) {
        std::istringstream aStream (aCase.Text);
        double             aLow = 0.0, aHigh = 0.0;
        EXPECT_TRUE (aCodec.ParseInterval (aStream, aLow, aHigh)) << aCase.Text;
        EXPECT_EQ (aLow, aCase.Low);
        EXPECT_EQ (aHigh, aCase.High);
    }
    // Logicals with "F" and "T".
    struct Logical
    {
        const char* Word;
        bool        Read, Value;
    };
    // Any non-zero integer is true, as "-7" shows. A whole word such as "TRUE" is refused,
    // although it begins with an accepted letter.
    for (const Logical& aCase : { Logical { "T", true, true }, Logical { "t", true, true }, Logical { "1", true, true },
                                  Logical { "-7", true, true }, Logical { "F", true, false }, Logical { "f", true, false },
                                  Logical { "0", true, false }, Logical { "TRUE", false, false } }) {
        std::istringstream aStream (aCase.Word);
        // Starts as the opposite of the expected value, so a parser that leaves it untouched is
        // noticed. This holds for "TRUE" as well: the read fails, yet the value must go from true
        // to false.
        bool               aValue = !aCase.Value;
        EXPECT_EQ (aCodec.ParseLogical (aStream, aValue), aCase.Read) << aCase.Word;
        EXPECT_EQ (aValue, aCase.Value) << aCase.Word;
    }
    // Pointers: everything up to "$" is skipped; the reference is n + 1.
    for (const auto& aCase : std::vector<std::pair<const char*, int> > { { "$-1", 0 }, { "$0", 1 }, { "xy $41", 42 } }) {
        std::istringstream aStream (aCase.first);
        // None of the cases expects -5, so the value must come from the parser. A null pointer
        // "$-1" becomes 0 and record 0 becomes 1, which keeps 0 free to mean no reference.
        int                aReference = -5;
        EXPECT_TRUE (aCodec.ParsePointer (aStream, aReference));
        EXPECT_EQ (aReference, aCase.second);
    }
    // Reals are read without any locale; an exponent of three digits too.
    std::istringstream aReals ("9.9999999999999995e-007 -1.5E+3 .5 x");
    // The four reads share one stream and each goes on where the last one stopped, so their order
    // matters; the fourth meets "x" and fails.
    double             aReal = 0.0;
    EXPECT_TRUE (aCodec.ParseReal (aReals, aReal));
    // Compared exactly and not within a tolerance: the reader must arrive at the same double as
    // the compiler does for this literal.
    EXPECT_EQ (aReal, 9.9999999999999995e-7);
    EXPECT_TRUE (aCodec.ParseReal (aReals, aReal));
    EXPECT_EQ (aReal, -1500.0);
    EXPECT_TRUE (aCodec.ParseReal (aReals, aReal));
    EXPECT_EQ (aReal, 0.5);
    EXPECT_FALSE (aCodec.ParseReal (aReals, aReal));
    // Record headers: "-12" is record 12; the first name is cut at "-".
    std::istringstream aHeader ("-12 tcoedge-coedge x");
    int                aNumber = -1;
    std::string        aFirst, aFull;
    // The minus sign only introduces the number, so "-12" gives 12. The short name ends before the
    // first "-", and the full name keeps both parts.
    EXPECT_TRUE (aCodec.ParseEntityHeader (aHeader, aNumber, aFirst, aFull));
    EXPECT_EQ (aNumber, 12);
    EXPECT_EQ (aFirst, "tcoedge");
    EXPECT_EQ (aFull, "tcoedge-coedge");
    // The careful skip ignores a "#" that a blank and a line break do not end.
    std::istringstream aRecord ("@3 a#b x # \nnext");
    // The first "#" has "b" after it, so the skip goes on to the second one. Had it stopped too
    // early, the next word read would be "b" and not "next".
    EXPECT_TRUE (aCodec.IgnoreUntilEntityEnd (aRecord, true));
    std::string aNext;
    aRecord >> aNext;
    EXPECT_EQ (aNext, "next");
    // Attribute flags: 18 integers.
    std::istringstream               aFlagsText ("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18");
    // Zeroed first, so the 18 found in the last place, index 17, can only come from the text.
    vi::ACISBase_DataParser::AttribFlags aFlags {};
    EXPECT_TRUE (aCodec.ParseAttribFlags (aFlagsText, aFlags));
    EXPECT_EQ (aFlags[17], 18);
}

// The binary streams are built by hand with the writer, field by field, so each read below must
// consume exactly what was put there or the next one goes wrong.
TEST (ACISModel_Codecs, SabFields)
{
    vi::ACISBase_BinaryDataParser aCodec;
    // Header numbers carry no tag; every other integer starts with byte 4.
    ACISTest::SabWriter aSab;
    // The 700 is untagged like a header number and the 5 is tagged. The 9 is untagged again and
    // comes where a tag is expected; none of its bytes is 4, so the third read must fail.
    aSab.Raw (700).Long (5).Raw (9);
    std::istringstream aStream (aSab.Data);
    int                aValue = 0;
    EXPECT_TRUE (aCodec.ParseInteger (aStream, aValue));
    EXPECT_EQ (aValue, 700);
    EXPECT_TRUE (aCodec.ParseLong (aStream, aValue));
    EXPECT_EQ (aValue, 5);
    EXPECT_FALSE (aCodec.ParseLong (aStream, aValue));

    // Intervals: a logical each end, a real after a true one.
    ACISTest::SabWriter anInterval;
    // The false logical leaves the low end open and no real follows it, so the next byte already
    // belongs to the high end. The true one is followed by 2.5.
    anInterval.Logical (false).Logical (true).Real (2.5);
    std::istringstream anIntervalStream (anInterval.Data);
    double             aLow = 0.0, aHigh = 0.0;
    EXPECT_TRUE (aCodec.ParseInterval (anIntervalStream, aLow, aHigh));
    EXPECT_EQ (aLow, -2e100);
    EXPECT_EQ (aHigh, 2.5);

    // The name dictionary of version 2800: a text, "%" and its key (two to
    // five bytes, four used) is stored under the key; "%" and the key alone
    // gives it back.
    opencascade::handle<vi::ACISBase_FileHeader> aHeader = new vi::ACISBase_FileHeader();
    aHeader->SetVersion (2800);
    // The codec decides on the dictionary from the header it is given, so this must come before
    // any name is read.
    aCodec.SetFileHeader (*aHeader);
    EXPECT_TRUE (aCodec.HasDictionary());
    ACISTest::SabWriter aNames;
    // The key here is the two bytes 5 and 0. The lengths 7 and 2 are spelt out and the zero is
    // added as a character, because a conversion from a C string would drop it. The first name is
    // thus 8 bytes long and the second 3.
    aNames.Ident (std::string ("plane%\x05", 7) + '\0').Ident (std::string ("%\x05", 2) + '\0').Ident ("cone");
    std::istringstream aNameStream (aNames.Data);
    std::string        aName;
    EXPECT_TRUE (aCodec.ParseIdent (aNameStream, aName));
    EXPECT_EQ (aName, "plane");
    // The stream holds only "%" and the key at this point; "plane" has to come from the entry
    // stored by the read before.
    EXPECT_TRUE (aCodec.ParseIdent (aNameStream, aName));
    EXPECT_EQ (aName, "plane");
    // A name without "%" is returned as it stands, even while the dictionary is in use.
    EXPECT_TRUE (aCodec.ParseIdent (aNameStream, aName));
    EXPECT_EQ (aName, "cone");
    // The version is still 2800; the original version alone switches the dictionary off. The
    // header is handed over again so that the codec takes the change into account.
    aHeader->SetOriginalVersion (21800);
    aCodec.SetFileHeader (*aHeader);
    EXPECT_FALSE (aCodec.HasDictionary());

    // A name shorter than announced fails.
    ACISTest::SabWriter aShort;
    // The announced length is 10, but only three bytes follow.
    aShort.Byte (13).Byte (10).Text ("abc");
    std::istringstream aShortStream (aShort.Data);
    EXPECT_FALSE (aCodec.ParseIdent (aShortStream, aName));

    // Enumerations: the item's integer, kept even outside the table;
    // splines by keyword.
    ACISTest::SabWriter anEnums;
    anEnums.Enum (2).Enum (9).Ident ("nurbs");
    std::istringstream     anEnumStream (anEnums.Data);
    // Starts at another item than the 2 in the stream, so the periodic value must have been read.
    vi::ACISGeom::Closure  aClosure = vi::ACISGeom::Closure_Open;
    EXPECT_TRUE (aCodec.Parse (anEnumStream, aClosure));
    EXPECT_EQ (aClosure, vi::ACISGeom::Closure_Periodic);
    EXPECT_TRUE (aCodec.Parse (anEnumStream, aClosure));
    // No item has the value 9, yet the read succeeds and the number is kept as it is. The SAT
    // writing check below relies on it.
    EXPECT_EQ (static_cast<int> (aClosure), 9);
    vi::ACISGeom::Spline aSpline = vi::ACISGeom::Spline_Nullbs;
    EXPECT_TRUE (aCodec.Parse (anEnumStream, aSpline));
    EXPECT_EQ (aSpline, vi::ACISGeom::Spline_Nurbs);
    // A value outside the table cannot be written as SAT.
    vi::ACISBase_TextDataFormatter aWriter;
    std::ostringstream             anOut;
    // aClosure still holds the 9 read above. Besides returning false, the writer must leave the
    // stream empty, so that no half-written field gets into a record.
    EXPECT_FALSE (aWriter.Format (anOut, aClosure));
    EXPECT_EQ (anOut.str(), "");

    // Attribute flags: one integer consumed, the flags kept.
    ACISTest::SabWriter aFlags;
    aFlags.Long (3).Long (4);
    std::istringstream                   aFlagStream (aFlags.Data);
    vi::ACISBase_DataParser::AttribFlags aKept {};
    // A mark that would be lost if the parser cleared or filled the flags.
    aKept[0] = 9;
    // False here says that the flags were not filled, not that the stream is out of step: the 3 is
    // consumed, so the next integer read is the 4.
    EXPECT_FALSE (aCodec.ParseAttribFlags (aFlagStream, aKept));
    EXPECT_EQ (aKept[0], 9);
    EXPECT_TRUE (aCodec.ParseLong (aFlagStream, aValue));
    EXPECT_EQ (aValue, 4);
}

// Each case writes one field into an empty stream and compares the whole text, including the blank
// that ends most fields and separates them from the next.
TEST (ACISModel_Codecs, SatWriting)
{
    vi::ACISBase_TextDataFormatter aWriter;
    struct Case
    {
        // The calls differ in their arguments, so each is wrapped in a function that takes just
        // the stream. Any result they return is dropped; only the text counts.
        std::function<void (std::ostream&)> Write;
        // Null for the one case whose text is built in the loop.
        const char*                         Text;
    };
    // Reals carry up to 17 significant digits, enough to read the same double back: 0.1 becomes
    // 0.10000000000000001, while 2.0 is just 2. An interval end of -1e100 is already written as
    // "I", whereas 1e99 is still a real after "F". For logicals the first word stands for false
    // and the second for true.
    const Case THE_CASES[] = {
        { [&] (std::ostream& s) { aWriter.FormatString (s, "abc", true); }, "@3 abc " },
        { [&] (std::ostream& s) { aWriter.FormatString (s, "abc", false); }, "3 abc " },
        { [&] (std::ostream& s) { aWriter.FormatString (s, "", true); }, "@0 " },
        { [&] (std::ostream& s) { aWriter.FormatPointer (s, -1); }, "$-1 " },
        { [&] (std::ostream& s) { aWriter.FormatReal (s, 1e-7); }, "9.9999999999999995e-08 " },
        { [&] (std::ostream& s) { aWriter.FormatReal (s, 0.1); }, "0.10000000000000001 " },
        { [&] (std::ostream& s) { aWriter.FormatReal (s, 2.0); }, "2 " },
        { [&] (std::ostream& s) { aWriter.FormatInterval (s, -2e100, 1e99); }, "I F 9.9999999999999997e+98 " },
        { [&] (std::ostream& s) { aWriter.FormatInterval (s, -1e100, 3.0); }, "I F 3 " },
        { [&] (std::ostream& s) { aWriter.FormatCoordinate (s, gp_XYZ (1, -0.5, 3)); }, "1 -0.5 3 " },
        { [&] (std::ostream& s) { aWriter.WriteEOL (s, 8); }, "\n        " },
        { [&] (std::ostream& s) { aWriter.WriteEOL (s, 200); }, nullptr },
        { [&] (std::ostream& s) { aWriter.FormatEntityEnd (s); }, "#\n" },
        { [&] (std::ostream& s) { aWriter.FormatSubTypeStart (s); }, "{ " },
        { [&] (std::ostream& s) { aWriter.WriteEOF (s); }, "End-of-ACIS-data " },
        { [&] (std::ostream& s) { aWriter.Format (s, vi::ACISGeom::Singularity_None); }, "none " },
        { [&] (std::ostream& s) { aWriter.FormatLogical (s, true, "forward", "reversed"); }, "reversed " },
    };
    for (size_t i = 0; i < sizeof (THE_CASES) / sizeof (THE_CASES[0]); ++i) {
        std::ostringstream aStream;
        THE_CASES[i].Write (aStream);
        // Entry 11 is the line break with an indentation of 200, which is cut to 80 blanks. Its
        // Text is null and must not reach the comparison below, so this index has to follow when
        // entries are inserted before it.
        if (i == 11) {
            EXPECT_EQ (aStream.str(), "\n" + std::string (80, ' '));
        } else {
            EXPECT_EQ (aStream.str(), THE_CASES[i].Text) << i;
        }
    }
}

// Each case reads a keyword or a number into a value and then writes that value, which shows which
// spelling is the one used for output.
TEST (ACISModel_Codecs, EnumerationKeywords)
{
    struct Case
    {
        // The enumerations are distinct types; passing their values as int lets one table hold
        // them all.
        std::function<bool (const std::string&, int&)> Read;
        std::function<bool (int, std::string&)>        Write;
        const char*                                    Input;
        bool                                           Matched;
        int                                            Value;
        const char*                                    Written; //!< the keyword the value writes, "" for none
    };
// Expands to two functions with a comma between them, which fill Read and Write of a case. The
// value is copied from e whether or not the conversion succeeded, so Convert has to set e on
// failure too.
#define ACISMODEL_ENUM(E)                                                              \
    [] (const std::string& k, int& v) {                                                \
        vi::ACISGeom::E e;                                                             \
        const bool isOk = vi::ACISGeom::Convert (k, e);                                \
        v               = static_cast<int> (e);                                        \
        return isOk;                                                                   \
    },                                                                                 \
        [] (int v, std::string& k) { return vi::ACISGeom::Convert (static_cast<vi::ACISGeom::E> (v), k); }
    // Keywords match in any case, and several may share a value: "rot_ellipse" is read as 2 but
    // written "rotated_ellipse". Numbers are accepted as well, even with text behind them: "2x"
    // gives 2. The same word depends on its enumeration: "tangent" is 1 for ExtensionType and 2
    // for EdgeConvexityType. The number "-1" is refused for BlendRadiusType, although the keyword
    // "no_radius" does give -1.
    const Case THE_CASES[] = {
        { ACISMODEL_ENUM (Spline), "NURBS", true, 1, "nurbs" },
        { ACISMODEL_ENUM (Spline), "Nurbs", true, 1, "nurbs" },
        { ACISMODEL_ENUM (Spline), "2x", true, 2, "nubs" },
        { ACISMODEL_ENUM (Singularity), "non_singular", true, 0, "none" },
        { ACISMODEL_ENUM (CrossSectionFormType), "rot_ellipse", true, 2, "rotated_ellipse" },
        { ACISMODEL_ENUM (BlendRadiusType), "double_radius", true, 1, "two_radii" },
        { ACISMODEL_ENUM (BlendRadiusType), "-1", false, 0, "one_radius" },
        { ACISMODEL_ENUM (BlendRadiusType), "no_radius", true, -1, "no_radius" },
        { ACISMODEL_ENUM (Closure), "1", true, 1, "closed" },
        { ACISMODEL_ENUM (LoopType), "0", true, 0, "unknown" },
        { ACISMODEL_ENUM (LoopType), "12", false, 0, "unknown" },
        { ACISMODEL_ENUM (LoopType), "", false, 0, "unknown" },
        { ACISMODEL_ENUM (ExtensionType), "tangent", true, 1, "tangent" },
        { ACISMODEL_ENUM (EdgeConvexityType), "tangent", true, 2, "tangent" },
        { ACISMODEL_ENUM (SplineRationalType), "both", true, 2, "both" },
        { ACISMODEL_ENUM (Singularity), "both", true, 3, "both" },
        { ACISMODEL_ENUM (SurfaceType), "GIVEN_TWIST", true, 3, "given_twist" },
        { ACISMODEL_ENUM (ApproxLevel), "summary", true, 1, "summary" },
    };
#undef ACISMODEL_ENUM
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.Input);
        // No case expects 77, so a failed read must overwrite it too; "12" for LoopType, for
        // example, ends at 0.
        int aValue = 77;
        EXPECT_EQ (aCase.Read (aCase.Input, aValue), aCase.Matched);
        EXPECT_EQ (aValue, aCase.Value);
        std::string aKeyword = "kept";
        // Writes the value just read, so even after a refused input the value left behind must
        // have a keyword.
        EXPECT_TRUE (aCase.Write (aValue, aKeyword));
        EXPECT_EQ (aKeyword, aCase.Written);
    }
    std::string aKeyword = "kept";
    // The number 7 has no keyword in this enumeration: the call returns false and leaves the
    // string alone.
    EXPECT_FALSE (vi::ACISGeom::Convert (static_cast<vi::ACISGeom::LoopType> (7), aKeyword));
    EXPECT_EQ (aKeyword, "kept");
    // The form that returns the keyword has no result flag, so an empty string tells that there is
    // none.
    EXPECT_EQ (vi::ACISGeom::Convert (static_cast<vi::ACISGeom::EdgeConvexityType> (9)), "");
}

// The first half works on a table of its own and pins down the rules of registration and lookup;
// the second half checks what the library's shared tables contain.
TEST (ACISModel_Codecs, DriverTables)
{
    // A separate table, so the duplicate and made-up names below never get into the tables that
    // other tests use.
    ACISTest::TableHandle aTable = new ACISTest::Table();
    // Two readers under one name: the first stays; two writers for one
    // class: the second.
    opencascade::handle<vi::ACISBase_ACISObjectMDriver> aFirst  = new vi::ACISMGeom_PointDriver();
    // Same class as the first but another object; handles compare by address, so the check below
    // can tell which of the two was kept.
    opencascade::handle<vi::ACISBase_ACISObjectMDriver> aSecond = new vi::ACISMGeom_PointDriver();
    aTable->AddDriver (aFirst, std::string ("point"));
    aTable->AddDriver (aSecond, std::string ("point"));
    opencascade::handle<vi::ACISBase_ACISObjectMDriver> aFound;
    EXPECT_TRUE (aTable->FindDriver ("point", aFound));
    EXPECT_EQ (aFound, aFirst);
    opencascade::handle<vi::ACISBase_WMDriver> aWriter1 = new vi::ACISBase_AttribWMDriver();
    opencascade::handle<vi::ACISBase_WMDriver> aWriter2 = new vi::ACISBase_AttribWMDriver();
    aTable->AddDriver (aWriter1);
    aTable->AddDriver (aWriter2);
    opencascade::handle<vi::ACISBase_WMDriver> aWriter;
    // The last argument decides whether the bases are searched; false accepts only a writer
    // registered for this very class.
    EXPECT_TRUE (aTable->FindDriver (STANDARD_TYPE (vi::ACISBase_Attrib), aWriter, false));
    EXPECT_EQ (aWriter, aWriter2);

    // A class derived from the attribute without a writer of its own: the
    // attribute's through the bases, none without them.
    EXPECT_FALSE (aTable->FindDriver (STANDARD_TYPE (vi::ACISBase_APATTERN), aWriter, true));
    // The derived class has no entry, so the search moves on to its parent and finds the second
    // writer.
    EXPECT_TRUE (aTable->FindDriver (STANDARD_TYPE (ACISModel_CodecsTestTools::DerivedAttrib), aWriter, true));
    EXPECT_EQ (aWriter, aWriter2);
    EXPECT_FALSE (aTable->FindDriver (STANDARD_TYPE (ACISModel_CodecsTestTools::DerivedAttrib), aWriter, false));

    // Chain lookup: an unknown first component, a registered second.
    EXPECT_FALSE (aTable->FindDriver ("mine-point", aFound));
    // Given the name twice, the lookup goes along its parts: "mine" is unknown and "point" is
    // found. The same name failed just above when given once.
    EXPECT_TRUE (aTable->FindDriver ("mine-point", "mine-point", aFound));
    EXPECT_EQ (aFound, aFirst);
    // The plain lookup now succeeds because the chain lookup has stored its find under the full
    // name. The order of these three calls is therefore part of the test.
    EXPECT_TRUE (aTable->FindDriver ("mine-point", aFound));
    EXPECT_FALSE (aTable->FindDriver ("mine-yours", "mine-yours", aFound));
    // aFound still held the first driver before this lookup, so a failed chain lookup must reset
    // it.
    EXPECT_TRUE (aFound.IsNull());

    // The library's tables: keys and lookups through the bases.
    const ACISTest::TableHandle& anEntities = ACISTest::EntityTable();
    const ACISTest::TableHandle& aTypes     = ACISTest::TypeTable();
    const ACISTest::TableHandle& aWriters   = ACISTest::WriterTable();
    // The key is the full name as it stands in a record; "tcoedge" alone is not found.
    EXPECT_TRUE (anEntities->FindDriver ("tcoedge-coedge", aFound));
    // The empty object made by the driver shows which class the entry really stands for.
    EXPECT_TRUE (aFound->NewEmpty()->IsKind (STANDARD_TYPE (vi::ACISTopo_TCoEdge)));
    EXPECT_FALSE (anEntities->FindDriver ("tcoedge", aFound));
    EXPECT_TRUE (anEntities->FindDriver ("plane-surface", aFound));
    EXPECT_FALSE (anEntities->FindDriver ("plane", aFound));
    // The two tables use different keys for planes: "plane-surface" for the entity and "plane" for
    // the definition. "point" is a key in both.
    EXPECT_TRUE (aTypes->FindDriver ("plane", aFound));
    EXPECT_TRUE (aFound->NewEmpty()->IsKind (STANDARD_TYPE (vi::ACISGeom_PlaneDef)));
    EXPECT_TRUE (anEntities->FindDriver ("point", aFound));
    EXPECT_TRUE (aTypes->FindDriver ("point", aFound));
    // Names that neither table may know.
    for (const char* aName : { "curve", "surface", "par_cur", "none", "unrecognized", "transform-x" }) {
        EXPECT_FALSE (anEntities->FindDriver (aName, aFound)) << aName;
        EXPECT_FALSE (aTypes->FindDriver (aName, aFound)) << aName;
    }
    // A plane has no writer of its own and is written by that of its surface base, so the lookup
    // succeeds only with the bases included.
    EXPECT_FALSE (aWriters->FindDriver (STANDARD_TYPE (vi::ACISGeom_Plane), aWriter, false));
    EXPECT_TRUE (aWriters->FindDriver (STANDARD_TYPE (vi::ACISGeom_Plane), aWriter, true));
    // The source type tells at which base the search ended; the result flag alone would not show
    // it.
    EXPECT_EQ (aWriter->SourceType(), STANDARD_TYPE (vi::ACISGeom_Surface));
    EXPECT_TRUE (aWriters->FindDriver (STANDARD_TYPE (vi::ACISTopo_TEdge), aWriter, true));
    EXPECT_EQ (aWriter->SourceType(), STANDARD_TYPE (vi::ACISTopo_Edge));
    // For this class and the next neither the class nor a base has a writer, so searching the
    // bases does not always end in a find.
    EXPECT_FALSE (aWriters->FindDriver (STANDARD_TYPE (vi::ACISTopo_SubShell), aWriter, true));
    EXPECT_FALSE (aWriters->FindDriver (STANDARD_TYPE (vi::ACISBase_UnrecognizedEntity), aWriter, true));
}

// The same attribute record is given in both formats, and the difference lies in how many integers
// stand in the place of the flags.
TEST (ACISModel_Codecs, AttributeFlagsFromVersion1600)
{
    // SAT: 18 integers after the owner; SAB: one integer consumed there.
    const std::string aSat = "1600 0 1 0 \n@1 p @1 v @1 d \n1 1e-07 1e-12 \n"
                             "attrib $-1 -1 $-1 $-1 $-1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 5 0 0 0 #\nEnd-of-ACIS-data ";
    ACISTest::ModelPtr aModel = ACISTest::Parse (aSat);
    // Fourteen zeros come before the 5, so it is flag 14; three more zeros complete the 18.
    EXPECT_EQ (opencascade::handle<vi::ACISBase_Attrib>::DownCast (aModel->Find (0))->flags[14], 5);
    ACISTest::SabWriter aSab;
    // The single 3 takes the place of the 18 integers and the record ends right after it.
    aSab.Header (1600).Ident ("attrib").Pointer (-1).Long (-1).Pointer (-1).Pointer (-1).Pointer (-1).Long (3).End();
    aSab.Ident ("End-of-ACIS-data");
    ACISTest::ModelPtr aBinary = ACISTest::Parse (aSab.Data);
    const opencascade::handle<vi::ACISBase_Attrib> anAttrib = opencascade::handle<vi::ACISBase_Attrib>::DownCast (aBinary->Find (0));
    // The cast gives a null handle if the record was not read as an attribute, so the test stops
    // here before the handle is used.
    ASSERT_FALSE (anAttrib.IsNull());
    // Compared with a newly made attribute: the 3 was passed over and has changed none of the
    // flags.
    EXPECT_EQ (anAttrib->flags, vi::ACISBase_Attrib().flags);
}

} // namespace
