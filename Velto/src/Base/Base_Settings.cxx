/*
 * Stores the kit's options in four tables, one for each value type, keyed by a numeric identifier.
 * On first use, Default builds the single shared object, whose implementation walks a fixed list
 * of rows and reads the environment variable each one names. Values that are accepted go into the
 * table of the row's type, and values that are not taken as written leave a warning. Later, the
 * getters look in the table of their own type and return the caller's fallback when the identifier
 * is absent, while the SetValue forms overwrite entries.
 */
#include <Base_Settings.hxx>

#include <Base_Allocator.hxx>
#include <Base_Environment.hxx>
#include <Base_Helper.hxx>
#include <Base_UTF16String.hxx>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

class Base_SettingsImpl
{
public:
    // An identifier is known only within the table of its type: setting 5015 through the int form
    // of SetValue leaves what BoolValue returns for it unchanged.
    template <typename T>
    using Table = std::unordered_map<int, T, std::hash<int>, std::equal_to<int>, Base_Allocator<std::pair<const int, T> > >;

    Base_SettingsImpl();

    Table<int>              myInts;
    Table<double>           myDoubles;
    Table<bool>             myBools;
    Table<Base_UTF16String> myStrings;
    // Filled while the rows are read; the SetValue forms add nothing to it.
    std::vector<std::string> myWarnings;

private:
    enum Kind { Bool, Int, Double, Text };

    // One option and how to read it. Which of the later fields count depends on myKind, so unused
    // ones hold placeholders such as false or 0.
    struct Row
    {
        int         myId;
        // Only Boolean rows may leave it null, since the other kinds hand it to the environment
        // lookup or the warning unchecked.
        const char* myVariable; //!< null: no variable
        Kind        myKind;
        bool        myDefault;  //!< Boolean rows
        int         myMin;      //!< integer rows: accepted range
        int         myMax;
        //! Number rows that take no negative value: what is used instead
        //! (the readers' own default); 0 where any number is taken.
        double      myNonNegativeDefault = 0.;
    };

    void read (const Row& theRow);
};

Base_SettingsImpl::Base_SettingsImpl()
{
    // These limits let every int through, and they also tell the warning to mention no range.
    const int THE_ANY_MIN = INT32_MIN, THE_ANY_MAX = INT32_MAX;
    // The environment is read in this order; integer rows carry their
    // accepted range (values outside it leave the identifier absent).
    const Row THE_ROWS[] = {
        { 0,    "VELTO_CONCURRENCY",                  Bool, true,  0, 0 },
        { 1,    "VELTO_USE_EXCEPTIONS",               Bool, false, 0, 0 },
        { 5051, nullptr,                              Bool, false, 0, 0 },
        { 5087, nullptr,                              Bool, true,  0, 0 },
        { 5101, "VELTO_JT_WRITE_GENERATOR_NAME",      Bool, true,  0, 0 },
        { 5015, "VELTO_APPLY_SHAPE_HEALING",          Bool, true,  0, 0 },
        { 110,  "VELTO_DELAYED_CONVERSION",           Bool, false, 0, 0 },
        { 200,  "VELTO_DELAYED_EXTERNAL_FILE_PARSING", Bool, false, 0, 0 },
        { 5025, "VELTO_TEXT_BREP_FORMAT",             Bool, false, 0, 0 },
        { 5026, "VELTO_TEXT_POLY_FORMAT",             Bool, false, 0, 0 },
        { 5030, "VELTO_WRITE_PMI",                    Bool, false, 0, 0 },
        { 5035, "VELTO_WRITE_TEXTURES",               Bool, false, 0, 0 },
        { 5060, "VELTO_DETERMINISTIC_WRITE",          Bool, false, 0, 0 },
        { 5061, "VELTO_PROCEDURAL_GEOMETRY",          Bool, true,  0, 0 },
        { 5070, "VELTO_ASSERT_ON_GENERATOR_FAIL",     Bool, false, 0, 0 },
        { 5077, "VELTO_GUI_DELAYED_DISPLAY",          Bool, false, 0, 0 },
        { 5078, "VELTO_GUI_DELAYED_CONVERSION",       Bool, true,  0, 0 },
        { 5050, "VELTO_OCC_UNIT_COEF",                Double, false, 0, 0 },
        { 5201, "VELTO_PARASOLID_WRITE_EDGE_MODE",    Int, false, THE_ANY_MIN, THE_ANY_MAX },
        { 5210, "VELTO_PARASOLID_WRITE_TOLERANCE_PROVIDER", Int, false, THE_ANY_MIN, THE_ANY_MAX },
        { 5215, "VELTO_PARASOLID_WRITE_EDGE_NUM_SAMPLE_POINTS", Int, false, THE_ANY_MIN, THE_ANY_MAX },
        { 5220, "VELTO_PARASOLID_WRITE_CURVE_G1_ANGULAR_TOLERANCE", Double, false, 0, 0 },
        { 5221, "VELTO_PARASOLID_WRITE_SURFACE_G1_ANGULAR_TOLERANCE", Double, false, 0, 0 },
        { 5222, "VELTO_PARASOLID_WRITE_PCURVE_G1_ANGULAR_TOLERANCE", Double, false, 0, 0 },
        { 5230, "VELTO_PARASOLID_WRITE_G1_KNOT_DELTA", Double, false, 0, 0 },
        { 6010, "VELTO_JT_READ_COMPUTE_BOUNDING_BOX", Bool, false, 0, 0 },
        { 6015, "VELTO_JT_READ_DELAYED_PARSING",      Bool, true,  0, 0 },
        { 6020, "VELTO_JT_READ_DISCARD_DATA_SEGMENTS", Bool, true, 0, 0 },
        { 6050, "VELTO_JT_TOKEN_FACTOR",              Int, false, 2, THE_ANY_MAX },
        { 5090, "VELTO_DECOMPRESSION_LIMIT_MB",       Int, false, 1, THE_ANY_MAX },
        { 5091, "VELTO_FLATTENING_LIMIT_MTRIANGLES",  Int, false, 1, THE_ANY_MAX },
        { 7010, "VELTO_MESH_USE_NATIVE_NETGEN",       Bool, false, 0, 0 },
        { 7500, "VELTO_SAVE_VIEWPOINT",               Bool, false, 0, 0 },
        { 5081, "VELTO_IGES_READER_VERSION",          Int, false, 1, 3 },
        { 7005, "VELTO_MESHER_VERSION",               Int, false, 1, 3 },
        { 5079, "VELTO_IGES_FIX_EDGES",               Bool, false, 0, 0 },
        { 5080, "VELTO_IGES_READER_GROUP_MODE",       Int, false, 0, 1 },
        { 5082, "VELTO_IGES_WRITER_VERSION",          Int, false, 1, 2 },
        { 5085, "VELTO_IGES_WRITE_LAYERSMODE",        Int, false, 0, 1 },
        { 5084, "VELTO_IGES_WRITE_BREPMODE",          Int, false, 0, 1 },
        { 5086, "VELTO_IGES_WRITE_SHEETMODE",         Int, false, 0, 1 },
        { 5083, "VELTO_IGES_WRITE_PCURVEONELEMENTARY", Int, false, 0, 2 },
        { 9010, "VELTO_STEP_READER_VERSION",          Int, false, 1, 2 },
        { 9020, "VELTO_STEP_WRITER_VERSION",          Int, false, 1, 2 },
        { 9025, "VELTO_STEP_WRITE_REC_PRACS",         Bool, true,  0, 0 },
        { 9030, "VELTO_STEP_WRITE_PCURVES",           Bool, false, 0, 0 },
        { 8000, "VELTO_SHAPEHEALING_EDGECONCURRENCY", Bool, true,  0, 0 },
        { 8005, "VELTO_SHAPEHEALING_FACECONCURRENCY", Bool, true,  0, 0 },
        { 8010, "VELTO_EXTALGO",                      Int, false, 1, 2 },
        { 8015, "VELTO_SHAPEHEALING_PREPROCESS",      Bool, true,  0, 0 },
        { 8020, "VELTO_SHAPEHEALING_FACEBUDGET",      Double, false, 0, 0, 10. },
        { 8025, "VELTO_SHAPEHEALING_BODYBUDGET",      Double, false, 0, 0, 300. },
        { 9500, "VELTO_RHINO_DUMP_MODE",              Int, false, 0, 5 },
        { 5075, "VELTO_FAULTY_SHAPE_SAVER_DIR",       Text, false, 0, 0 },
        { 5076, "VELTO_PART_SAVER_DIR",               Text, false, 0, 0 },
    };
    // Warnings come out in row order. Identifiers must stay unique within a kind, or a later row
    // would overwrite an earlier one.
    for (const Row& aRow : THE_ROWS) {
        read (aRow);
    }
}

namespace {

//! Whether the text is whole: nothing but blanks after what was read.
bool Base_Settings_IsRest (const char* theRest)
{
    // Text that is already at its end counts as whole, so "12" and "12 " pass while "12px" does
    // not. The cast is needed because isspace is undefined for negative char values.
    for (; *theRest; ++theRest) {
        if (!std::isspace (static_cast<unsigned char> (*theRest))) {
            return false;
        }
    }
    return true;
}

//! Whether the text is one a flag takes: a decimal number, or one of the
//! words for on and off.
bool Base_Settings_IsFlag (const char* theText)
{
    char* anEnd = nullptr;
    std::strtol (theText, &anEnd, 10);
    // An end pointer that has not moved means no digits were found; without this test a blank text
    // would pass as a number.
    if (anEnd != theText && Base_Settings_IsRest (anEnd)) {
        return true;
    }
    // The comparison is exact, so only these lower-case spellings count.
    for (const char* aWord : { "yes", "on", "true", "enable", "no", "off", "false", "disable" }) {
        if (std::strcmp (theText, aWord) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

void Base_SettingsImpl::read (const Row& theRow)
{
    // Null both for a row without a variable and for a variable that is not set; neither case
    // gives a warning.
    const char* aText = theRow.myVariable ? std::getenv (theRow.myVariable) : nullptr;
    // What a variable is set to is told when it is not taken as it stands:
    // a value that looks set while the default is used goes unnoticed.
    const auto aWarn = [&] (const std::string& theKind, const std::string& theUsed) {
        myWarnings.push_back (std::string (theRow.myVariable) + "=" + aText + " is not " + theKind + ": " + theUsed + " is used");
    };
    switch (theRow.myKind) {
        case Bool:
            // A Boolean row stores a value even when its variable is unset, so for these
            // identifiers the row's default applies and the fallback passed to BoolValue does not.
            myBools[theRow.myId] = theRow.myVariable ? Base_Environment::BoolEnvVar (theRow.myVariable, theRow.myDefault)
                                                     : theRow.myDefault;
            // The warning reports the value already stored and does not alter it.
            if (aText && !Base_Settings_IsFlag (aText)) {
                aWarn ("a number nor one of yes, on, true, enable, no, off, false, disable", myBools[theRow.myId] ? "true" : "false");
            }
            return;
        case Int: {
            int aValue = 0;
            // A value out of range is not clamped: VELTO_IGES_READER_VERSION set to 4 stores
            // nothing, and IntValue then returns its caller's fallback.
            if (Base_Environment::IntEnvVar (theRow.myVariable, aValue) && aValue >= theRow.myMin && aValue <= theRow.myMax) {
                myInts[theRow.myId] = aValue;
            }
            if (!aText) {
                return;
            }
            char*      anEnd  = nullptr;
            const long aWhole = std::strtol (aText, &anEnd, 10);
            // The text is parsed a second time to judge all of it. Comparing the long with the int
            // exposes numbers too large for an int: where long has 64 bits, 4294967297 equals no
            // int value.
            const bool isWhole = anEnd != aText && Base_Settings_IsRest (anEnd) && aWhole == aValue;
            if (!isWhole || aValue < theRow.myMin || aValue > theRow.myMax) {
                // Three wordings: no range when any int is taken, "of at least" when only the
                // lower limit is real, and "from ... to ..." otherwise, as in "from 1 to 3".
                const std::string aRange = theRow.myMin == INT32_MIN && theRow.myMax == INT32_MAX ? std::string()
                                         : theRow.myMax == INT32_MAX ? " of at least " + std::to_string (theRow.myMin)
                                                                     : " from " + std::to_string (theRow.myMin) + " to "
                                                                           + std::to_string (theRow.myMax);
                // Looks up what was really stored, so a leading number that was accepted despite
                // trailing text is named in the warning instead of "the default".
                const auto aKept = myInts.find (theRow.myId);
                aWarn ("a whole number" + aRange, aKept != myInts.end() ? std::to_string (aKept->second) : std::string ("the default"));
            }
            return;
        }
        case Double: {
            // A separate cursor, because the start of the text is needed afterwards to see whether
            // the conversion moved it.
            const char* aCursor = aText;
            double      aValue  = 0.0;
            if (aCursor && Base_Helper::Convert (aCursor, aValue)) {
                // The unit coefficient is a divisor: only its magnitude counts.
                myDoubles[theRow.myId] = theRow.myId == 5050 ? std::fabs (aValue) : aValue;
            }
            // Either no number was read or something other than blanks follows it. In the second
            // case the number read stays in the table and the warning shows it.
            if (aText && (aCursor == aText || !Base_Settings_IsRest (aCursor))) {
                // A stream prints 2.5 as "2.5", where std::to_string would give "2.500000".
                std::ostringstream aUsed;
                const auto         aKept = myDoubles.find (theRow.myId);
                if (aKept != myDoubles.end()) {
                    aUsed << aKept->second;
                }
                aWarn ("a number", aKept != myDoubles.end() ? aUsed.str() : std::string ("the default"));
            } else if (theRow.myNonNegativeDefault > 0. && aText && !(myDoubles[theRow.myId] >= 0.)) {
                // A budget of seconds below zero is no budget: its reader
                // takes the default, which is said with the value.
                myDoubles.erase (theRow.myId);
                // With VELTO_SHAPEHEALING_FACEBUDGET set to -5 the entry is gone, DoubleValue
                // returns its caller's fallback and the warning names 10. The number in the row
                // therefore has to match the fallback its reader passes. The negated comparison
                // above also catches NaN, which is not >= 0.
                std::ostringstream aUsed;
                aUsed << theRow.myNonNegativeDefault;
                aWarn ("a number of at least 0", aUsed.str());
            }
            return;
        }
        case Text: {
            if (const char* aText = std::getenv (theRow.myVariable)) {
                // Text is taken as it stands, so this kind never produces a warning.
                myStrings[theRow.myId] = Base_UTF16String (aText);
            }
            return;
        }
    }
}

} // namespace internal

const std::shared_ptr<Base_Settings>& Base_Settings::Default()
{
    // Built once, on the first call, and thread-safely by the language rules for local statics.
    // Environment variables changed after that have no effect.
    static const std::shared_ptr<Base_Settings> aDefault (new Base_Settings());
    return aDefault;
}

Base_Settings::Base_Settings()
    : myImpl (std::make_shared<internal::Base_SettingsImpl>())
{}

Base_Settings::~Base_Settings()
{}

int Base_Settings::IntValue (Id theId, int theDefault) const
{
    // find is used and not operator[], which would insert a zero and hide the fallback from then
    // on.
    const auto anIt = myImpl->myInts.find (theId);
    return anIt == myImpl->myInts.end() ? theDefault : anIt->second;
}

double Base_Settings::DoubleValue (Id theId, double theDefault) const
{
    const auto anIt = myImpl->myDoubles.find (theId);
    return anIt == myImpl->myDoubles.end() ? theDefault : anIt->second;
}

bool Base_Settings::BoolValue (Id theId, bool theDefault) const
{
    const auto anIt = myImpl->myBools.find (theId);
    return anIt == myImpl->myBools.end() ? theDefault : anIt->second;
}

const unsigned short* Base_Settings::StringValue (Id theId, const unsigned short* theDefault) const
{
    const auto anIt = myImpl->myStrings.find (theId);
    // The result is either the caller's own pointer or one obtained from the stored string, so do
    // not keep it across a SetValue for the same identifier.
    return anIt == myImpl->myStrings.end() ? theDefault : anIt->second.Data();
}

const std::vector<std::string>& Base_Settings::EnvironmentWarnings() const
{
    // A reference into this object; copy the list if it has to outlive the settings.
    return myImpl->myWarnings;
}

void Base_Settings::SetValue (Id theId, int theValue)
{
    // The value is stored without the range check of the rows, so the caller must respect the
    // range. No lock protects the tables: set values before other threads read them.
    myImpl->myInts[theId] = theValue;
}

void Base_Settings::SetValue (Id theId, double theValue)
{
    // Stored with its sign: taking the magnitude of 5050 and refusing negative budgets happen only
    // while the environment is read.
    myImpl->myDoubles[theId] = theValue;
}

void Base_Settings::SetValue (Id theId, bool theValue)
{
    myImpl->myBools[theId] = theValue;
}

void Base_Settings::SetValue (Id theId, const unsigned short* theValue)
{
    // Null stores an empty string and does not remove the entry, so StringValue will not go back
    // to its fallback.
    myImpl->myStrings[theId] = theValue ? Base_UTF16String (theValue) : Base_UTF16String();
}

} // namespace velto
