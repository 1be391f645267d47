/*
 * Holds the checker's settings and fills them from presets, setters or INI text. An Options object
 * is a handle to shared values; the setters write there and return the object, so that calls can
 * be chained. LoadFromFile examines the file, reads it into memory and passes the text to Load.
 * Load parses all of it first, then finds the section and applies its entries one after the other.
 */
#include <ModelCheck_BRepChecker.hxx>
#include <ModelCheck_BRepCheckerOptionsImpl.hxx>

#include <Base_Logger.hxx>
#include <Base_String.hxx>

#include <boost/algorithm/string/predicate.hpp>
#include <boost/property_tree/ini_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include <sys/stat.h>
#include <cstdlib>
#include <string>

namespace velto {

namespace {

//! An options file is a few lines; anything larger is not one.
const off_t THE_ModelCheck_Options_MaxFileSize = 1 << 20;

//! A count: digits only (an optional plus sign), no sign, fraction or
//! exponent, within 64 bits. A negative count would wrap through the
//! unsigned conversion into a sampling that never ends.
bool ModelCheck_Options_ParseCount (const std::string& theText, uint64_t& theValue)
{
    // Blanks and tabs around the number are dropped, so " +21 " gives 21. Those inside it are not:
    // "2 1" is refused, as are "2.5", "1e3" and "-3". On failure theValue stays as it was.
    size_t aBegin = theText.find_first_not_of (" \t");
    size_t anEnd  = theText.find_last_not_of (" \t");
    if (aBegin == std::string::npos) {
        return false;
    }
    std::string aDigits = theText.substr (aBegin, anEnd - aBegin + 1);
    // Removes a single plus sign. "++5" still holds one and fails the digit test, and a lone "+"
    // leaves nothing and fails too.
    if (!aDigits.empty() && aDigits[0] == '+') {
        aDigits.erase (0, 1);
    }
    if (aDigits.empty() || aDigits.find_first_not_of ("0123456789") != std::string::npos) {
        return false;
    }
    // strtoull sets errno on overflow but does not reset it on success, so an old ERANGE would
    // refuse a good number. 18446744073709551615 is the largest count accepted; one more is out of
    // range.
    errno = 0;
    const unsigned long long aValue = std::strtoull (aDigits.c_str(), nullptr, 10);
    if (errno == ERANGE) {
        return false;
    }
    theValue = static_cast<uint64_t> (aValue);
    return true;
}

// Matches the exact spelling, unlike the keys and the other words of the file: "G1" is accepted,
// "g1" is not.
bool ModelCheck_Options_ParseContinuity (const std::string& theText, ModelCheck_Continuity& theValue)
{
    // The position in this list is cast to the enumeration, so the words must stay in the order of
    // its values. The loop bound has to follow when a word is added.
    static const char* const THE_WORDS[] = {"C0", "G1", "C1", "G2", "C2", "C3", "CN"};
    for (int i = 0; i < 7; ++i) {
        if (theText == THE_WORDS[i]) {
            theValue = static_cast<ModelCheck_Continuity> (i);
            return true;
        }
    }
    return false;
}

} // namespace

ModelCheck_BRepChecker::Options::Options() : myImpl (std::make_shared<internal::ModelCheck_BRepCheckerOptionsImpl>())
{
    // Sets the same continuity, counts and overlap as the initialisers of the values do. The tool
    // mask, the limits and the same-parameter flag come from those initialisers alone.
    Mode (Moderate);
}

ModelCheck_BRepChecker::Options& ModelCheck_BRepChecker::Options::Mode (ModeEnum theMode)
{
    struct Preset
    {
        ModelCheck_Continuity Continuity;
        uint64_t              ControlPoints;
        double                AllowedOverlap;
    };
    // Indexed by the numeric value of the mode, so the rows must keep the order of ModeEnum. Fine
    // is 2 and selects C1, 31 points and 30 percent.
    static const Preset THE_PRESETS[] = {{ModelCheck_Continuity::C0, 11, 50.},
                                         {ModelCheck_Continuity::G1, 21, 40.},
                                         {ModelCheck_Continuity::C1, 31, 30.}};
    const int anIndex = static_cast<int> (theMode);
    // An enumeration variable can hold a number that names no mode, for instance after a cast, and
    // that must not index the table.
    if (anIndex < 0 || anIndex > 2) {
        return *this;
    }
    const Preset& aPreset             = THE_PRESETS[anIndex];
    myImpl->mySurfaceContinuity       = aPreset.Continuity;
    myImpl->myCurveContinuity         = aPreset.Continuity;
    // The one count of the preset goes to both the overlap and the tolerance points. Set them
    // separately after Mode if they are to differ.
    myImpl->myOverlapControlPoints    = aPreset.ControlPoints;
    myImpl->myAllowedOverlap          = aPreset.AllowedOverlap;
    myImpl->myToleranceControlPoints  = aPreset.ControlPoints;
    return *this;
}

// clang-format off
ModelCheck_BRepChecker::Options& ModelCheck_BRepChecker::Options::Tools (int theTools) { myImpl->myTools = theTools; return *this; }
int ModelCheck_BRepChecker::Options::Tools() const { return myImpl->myTools; }
// Like the other setters, this one writes through the shared pointer and tells no checker. A
// checker takes the value up when it next rebuilds its tools, which its own SetOptions requests.
ModelCheck_BRepChecker::Options& ModelCheck_BRepChecker::Options::SurfaceContinuity (ModelCheck_Continuity theContinuity) { myImpl->mySurfaceContinuity = theContinuity; return *this; }
ModelCheck_Continuity ModelCheck_BRepChecker::Options::SurfaceContinuity() const { return myImpl->mySurfaceContinuity; }
ModelCheck_BRepChecker::Options& ModelCheck_BRepChecker::Options::CurveContinuity (ModelCheck_Continuity theContinuity) { myImpl->myCurveContinuity = theContinuity; return *this; }
ModelCheck_Continuity ModelCheck_BRepChecker::Options::CurveContinuity() const { return myImpl->myCurveContinuity; }
ModelCheck_BRepChecker::Options& ModelCheck_BRepChecker::Options::OverlapControlPoints (size_t theNumber) { myImpl->myOverlapControlPoints = theNumber; return *this; }
// Returns the count as it was set, even above the limit that the checker applies when it builds
// its tools.
size_t ModelCheck_BRepChecker::Options::OverlapControlPoints() const { return static_cast<size_t> (myImpl->myOverlapControlPoints); }
ModelCheck_BRepChecker::Options& ModelCheck_BRepChecker::Options::AllowedOverlap (double thePercent) { myImpl->myAllowedOverlap = thePercent; return *this; }
double ModelCheck_BRepChecker::Options::AllowedOverlap() const { return myImpl->myAllowedOverlap; }
ModelCheck_BRepChecker::Options& ModelCheck_BRepChecker::Options::WireBBoxDiagLength (double theLength) { myImpl->myWireBBoxDiagLength = theLength; return *this; }
double ModelCheck_BRepChecker::Options::WireBBoxDiagLength() const { return myImpl->myWireBBoxDiagLength; }
ModelCheck_BRepChecker::Options& ModelCheck_BRepChecker::Options::EdgeBBoxDiagLength (double theLength) { myImpl->myEdgeBBoxDiagLength = theLength; return *this; }
double ModelCheck_BRepChecker::Options::EdgeBBoxDiagLength() const { return myImpl->myEdgeBBoxDiagLength; }
ModelCheck_BRepChecker::Options& ModelCheck_BRepChecker::Options::ToleranceControlPoints (size_t theNumber) { myImpl->myToleranceControlPoints = theNumber; return *this; }
size_t ModelCheck_BRepChecker::Options::ToleranceControlPoints() const { return static_cast<size_t> (myImpl->myToleranceControlPoints); }
ModelCheck_BRepChecker::Options& ModelCheck_BRepChecker::Options::ToleranceThreshold (double theThreshold) { myImpl->myToleranceThreshold = theThreshold; return *this; }
double ModelCheck_BRepChecker::Options::ToleranceThreshold() const { return myImpl->myToleranceThreshold; }
ModelCheck_BRepChecker::Options& ModelCheck_BRepChecker::Options::UseSameParam (bool theUse) { myImpl->myUseSameParam = theUse; return *this; }
bool ModelCheck_BRepChecker::Options::UseSameParam() const { return myImpl->myUseSameParam; }
// clang-format on

bool ModelCheck_BRepChecker::Options::LoadFromFile (const Base_String& thePath)
{
    const std::string aPath = thePath.Data();
    // Only a regular file of a sane size is read: a FIFO or a device would
    // block, a folder or a huge file is no options file.
    struct stat aStat;
    // stat follows symbolic links, so a link to a regular file is accepted.
    if (::stat (aPath.c_str(), &aStat) != 0) {
        // A missing file is reported by the return value alone, so that an optional file causes no
        // warning. Other failures, such as a folder without access rights, are logged.
        if (errno != ENOENT) {
            VELTO_LOG_WARNING ("Cannot read the checker options file " << aPath.c_str() << ": " << std::strerror (errno));
        }
        return false;
    }
    // A file of exactly 1048576 bytes still passes.
    if (!S_ISREG (aStat.st_mode) || aStat.st_size > THE_ModelCheck_Options_MaxFileSize) {
        VELTO_LOG_WARNING ("Cannot read the checker options file " << aPath.c_str()
                                                                  << (S_ISREG (aStat.st_mode) ? ": larger than 1 MiB" : ": not a regular file"));
        return false;
    }
    std::ifstream aFile (aPath, std::ios::binary);
    std::string   aText;
    // When the file could not be opened, the text stays empty and the test below reports the
    // failure.
    if (aFile) {
        aText.assign (std::istreambuf_iterator<char> (aFile), std::istreambuf_iterator<char>());
    }
    if (!aFile || aFile.bad()) {
        VELTO_LOG_WARNING ("Cannot read the checker options file " << aPath.c_str());
        return false;
    }
    // Load takes a stream and a name, so the same parsing also serves text that comes from
    // elsewhere.
    std::istringstream aStream (aText);
    return internal::ModelCheck_BRepCheckerOptionsImpl::Load (*this, aStream, aPath);
}

namespace internal {

bool ModelCheck_BRepCheckerOptionsImpl::Load (ModelCheck_BRepChecker::Options& theOptions, std::istream& theStream,
                                              const std::string& theName)
{
    namespace pt = boost::property_tree;
    const std::string& aPath = theName;
    // An alias for the shared values, not a copy: each assignment below takes effect at once and
    // in every copy of theOptions.
    const std::shared_ptr<ModelCheck_BRepCheckerOptionsImpl>& myImpl = theOptions.myImpl;
    typedef ModelCheck_BRepChecker::Options Options;
    pt::ptree aTree;
    try {
        // The whole text is parsed before any entry is applied, so a syntax error in the last line
        // still leaves the options unchanged.
        pt::ini_parser::read_ini (theStream, aTree);
    } catch (const pt::ini_parser_error& anError) {
        VELTO_LOG_WARNING ("Cannot read the checker options file " << aPath.c_str() << ": " << anError.message().c_str()
                                                                     << " (line " << static_cast<unsigned long> (anError.line())
                                                                     << ")");
        return false;
    } catch (const std::exception& anError) {
        // Has to follow the handler for the parser's own error, which derives from std::exception
        // and also carries a line number for the message.
        VELTO_LOG_WARNING ("Cannot read the checker options file " << aPath.c_str() << ": " << anError.what());
        return false;
    }

    // Section and keys are found without regard to case: the tree's own
    // look-up matches them exactly.
    const pt::ptree* aSection = nullptr;
    // The first match wins: of two sections whose names differ just in case, the second is not
    // looked at.
    for (const pt::ptree::value_type& aChild : aTree) {
        if (boost::algorithm::iequals (aChild.first, "VeltoBRepChecker")) {
            aSection = &aChild.second;
            break;
        }
    }
    if (!aSection) {
        return false;
    }

    // Returns false, so that a branch can log the value and end the loading in one statement.
    const auto aReject = [&aPath] (const std::string& theKey, const std::string& theValue) {
        VELTO_LOG_WARNING ("Checker options file " << aPath.c_str() << ": the value \"" << theValue.c_str() << "\" of "
                                                   << theKey.c_str() << " is not accepted");
        return false;
    };
    using boost::algorithm::iequals;
    // The order of the entries matters. OverlapControlPoints=50 followed by Mode=Fine ends with 31
    // points; the other way round it ends with 50.
    for (const pt::ptree::value_type& anEntry : *aSection) {
        const std::string& aKey   = anEntry.first;
        const std::string  aValue = anEntry.second.data();
        if (iequals (aKey, "Tools")) {
            struct Word
            {
                const char* Name;
                int         Bits;
            };
            // "All" is the sum of the six bits, 1 + 2 + 4 + 8 + 16 + 32 = 63, and has to grow when
            // a tool is added.
            static const Word THE_WORDS[] = {{"Continuity", 1}, {"Intersection", 2}, {"Overlap", 4}, {"Size", 8},
                                             {"Tolerance", 16}, {"Topology", 32},    {"All", 63}};
            int    aTools = 0;
            size_t aStart = 0;
            // Splits at single spaces. "Continuity  Size" with two spaces gives "Continuity", an
            // empty piece that is skipped, and "Size", so the mask is 1 + 8 = 9. After the last
            // piece aStart is one past the length, which ends the loop. A tab does not separate
            // words.
            while (aStart <= aValue.size()) {
                const size_t      aSpace = aValue.find (' ', aStart);
                const std::string aPiece =
                    aValue.substr (aStart, aSpace == std::string::npos ? std::string::npos : aSpace - aStart);
                aStart = aSpace == std::string::npos ? aValue.size() + 1 : aSpace + 1;
                if (aPiece.empty()) {
                    continue;
                }
                bool aKnown = false;
                for (const Word& aWord : THE_WORDS) {
                    if (iequals (aPiece, aWord.Name)) {
                        aTools |= aWord.Bits;
                        aKnown = true;
                    }
                }
                // An unknown word costs just itself: the known ones beside it still count, and the
                // entry is not rejected.
                if (!aKnown) {
                    VELTO_LOG_WARNING ("Checker options file " << aPath.c_str() << ": unknown tool \"" << aPiece.c_str()
                                                               << "\" ignored");
                }
            }
            // Replaces the former mask instead of adding to it. An empty value, or one with
            // unknown words alone, gives 0 and so selects no tool.
            myImpl->myTools = aTools;
        } else if (iequals (aKey, "Mode")) {
            // Applied at once through Mode, so it overwrites the accuracy values that earlier
            // entries have set.
            if (iequals (aValue, "Coarse")) {
                theOptions.Mode (Options::Coarse);
            } else if (iequals (aValue, "Moderate")) {
                theOptions.Mode (Options::Moderate);
            } else if (iequals (aValue, "Fine")) {
                theOptions.Mode (Options::Fine);
            } else {
                return aReject (aKey, aValue);
            }
        } else if (iequals (aKey, "SurfaceContinuity") || iequals (aKey, "CurveContinuity")) {
            // Has no value until the parsing succeeds, so it may be read only after the test
            // below.
            ModelCheck_Continuity aContinuity;
            if (!ModelCheck_Options_ParseContinuity (aValue, aContinuity)) {
                return aReject (aKey, aValue);
            }
            (iequals (aKey, "SurfaceContinuity") ? myImpl->mySurfaceContinuity : myImpl->myCurveContinuity) = aContinuity;
        } else if (iequals (aKey, "OverlapControlPoints") || iequals (aKey, "ToleranceControlPoints")) {
            // Parsed into a local first, so that a refused value leaves the option alone. Zero and
            // very large counts are accepted here.
            uint64_t aCount = 0;
            if (!ModelCheck_Options_ParseCount (aValue, aCount)) {
                return aReject (aKey, aValue);
            }
            (iequals (aKey, "OverlapControlPoints") ? myImpl->myOverlapControlPoints : myImpl->myToleranceControlPoints) = aCount;
        } else if (iequals (aKey, "AllowedOverlap") || iequals (aKey, "ToleranceThreshold") || iequals (aKey, "WireBBoxDiag")
                   || iequals (aKey, "EdgeBBoxDiag")) {
            // The whole text has to be a number: "40" is taken, "40%" gives no value and is
            // rejected.
            const boost::optional<double> aNumber = anEntry.second.get_value_optional<double>();
            if (!aNumber) {
                return aReject (aKey, aValue);
            }
            // The last branch relies on the condition above to have left EdgeBBoxDiag as the one
            // remaining key. A new numeric key must be added in both places. The two box keys are
            // shorter than the setters they correspond to, which end in Length.
            double& aTarget = iequals (aKey, "AllowedOverlap")       ? myImpl->myAllowedOverlap
                              : iequals (aKey, "ToleranceThreshold") ? myImpl->myToleranceThreshold
                              : iequals (aKey, "WireBBoxDiag")       ? myImpl->myWireBBoxDiagLength
                                                                     : myImpl->myEdgeBBoxDiagLength;
            aTarget = *aNumber;
        } else if (iequals (aKey, "UseSameParam")) {
            // Accepts these two words in any case; "1" or "yes" is rejected.
            if (iequals (aValue, "True")) {
                myImpl->myUseSameParam = true;
            } else if (iequals (aValue, "False")) {
                myImpl->myUseSameParam = false;
            } else {
                return aReject (aKey, aValue);
            }
        } else {
            // An unknown key does not stop the loading or change its result.
            VELTO_LOG_WARNING ("Checker options file " << aPath.c_str() << ": unknown key \"" << aKey.c_str() << "\" ignored");
        }
    }
    // Reached also for an empty section, so true means that no value was rejected, not that an
    // option has changed.
    return true;
}

} // namespace internal
} // namespace velto
