/*
 * Reads the raw values the component tree and its side streams are made of: XML documents,
 * required attributes, number lists, packed colours and binary path records. Attribute readers
 * share one lookup that throws a sentence naming what is missing, and whole numbers go through one
 * strict conversion. XML is measured for element count and depth before a tree is built from it.
 * Binary records and number lists are read leniently instead: reading stops at the first bad item
 * and keeps what came before.
 */
#include <SLDRM_ParserHelper.hxx>

#include <Base_Helper.hxx>
#include <Base_Logger.hxx>
#include <Base_XmlNestingCheck.hxx>
#include <SLDUtils_DataStorageHelper.hxx>
#include <SLDUtils_Storage.hxx>

#include <boost/spirit/include/qi_numeric.hpp>
#include <boost/spirit/include/qi_parse.hpp>

#include <cstdint>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <type_traits>

namespace velto {
namespace internal {

namespace {

//! The text of an attribute; a missing one is told in a sentence.
std::string SLDRM_ParserHelperText (const SLDRM_Tree& theElement, const std::string& theAttribute)
{
    const std::string* aText = theElement.FindAttribute (theAttribute);
    if (!aText) {
        throw std::runtime_error ("an element of the component tree lacks its attribute \"" + theAttribute + "\"");
    }
    return *aText;
}

//! A required attribute read by formatted input in the classic locale, the
//! whole value consumed (blanks may follow).
template <class T>
T SLDRM_ParserHelperValue (const SLDRM_Tree& theElement, const std::string& theAttribute)
{
    // "12" and "12 " give 12, while "12a", "1,000" and an empty text throw, as does a number too
    // large for T.
    const std::string  aText = SLDRM_ParserHelperText (theElement, theAttribute);
    std::istringstream aStream (aText);
    aStream.imbue (std::locale::classic());
    T aValue = T();
    aStream >> aValue;
    // Blanks are skipped only when the stream is not yet at its end: std::ws on a stream already
    // at its end sets the fail bit and would turn a plain "12" into an error.
    if (!aStream.fail() && !aStream.eof()) {
        aStream >> std::ws;
    }
    if (aStream.fail() || aStream.bad() || (!aStream.eof() && aStream.peek() != std::char_traits<char>::eof())) {
        // The quoted text is cut to 64 characters to keep the message short.
        throw std::runtime_error ("the attribute \"" + theAttribute + "\" of the component tree holds \"" + aText.substr (0, 64)
                                  + "\", which is not " + (std::is_signed<T>::value ? "a whole number" : "a whole number of 0 or more"));
    }
    return aValue;
}

//! One string of a path-replacement record: 3 bytes, a count n of UTF-16
//! units, n units. False when the entry ends before the string does.
bool SLDRM_ParserHelperString (const unsigned char*& theNext, const unsigned char* theEnd, Base_UTF16String& theText)
{
    // The 3 leading bytes and the count must be there before the count is read.
    if (theEnd - theNext < 4) {
        return false;
    }
    const size_t aCount = theNext[3];
    // The count is one byte, so a string has at most 255 units. A count of 2 needs 4 more bytes, 8
    // with the lead. theNext moves only after both checks, so a failed read leaves it where it
    // was.
    if (static_cast<size_t> (theEnd - theNext - 4) < 2 * aCount) {
        return false;
    }
    theNext += 4;
    Base_UTF16String::StringType aUnits (aCount, 0);
    for (size_t i = 0; i < aCount; ++i, theNext += 2) {
        // The low byte comes first: 0x42 0x04 gives the unit 0x0442.
        aUnits[i] = static_cast<Base_UTF16String::CharType> (theNext[0] | (theNext[1] << 8));
    }
    theText = Base_UTF16String (aUnits);
    return true;
}

} // namespace

Base_UTF16String SLDRM_ParserHelper::FileName (const Base_UTF16String& thePath)
{
    Base_UTF16String aName;
    Base_Helper::FileName (thePath, aName);
    return aName;
}

SLDBase_Model::PathReplaceMap SLDRM_ParserHelper::GetPathReplaces (const std::unique_ptr<SLDUtils_Storage>& theStorage)
{
    SLDBase_Model::PathReplaceMap aMap;
    const SLDUtils_BytesOwner     anOwner = SLDUtils_DataStorageHelper::GetPathReplaces (theStorage);
    const SLDUtils_Bytes&         aBytes  = anOwner.Bytes();
    // The first 4 bytes are skipped as a lead of the stream; a stream of exactly 4 bytes gives an
    // empty table.
    if (aBytes.size() < 4) {
        return aMap;
    }
    const unsigned char* aNext = aBytes.data() + 4;
    const unsigned char* anEnd = aBytes.data() + aBytes.size();
    while (aNext != anEnd) {
        Base_UTF16String aStored, aReplacement;
        // The strings come in pairs, stored name first, and || keeps that order. Each string read
        // takes at least 4 bytes, so the loop ends; a last pair that is cut short is dropped and
        // earlier ones stay.
        if (!SLDRM_ParserHelperString (aNext, anEnd, aStored) || !SLDRM_ParserHelperString (aNext, anEnd, aReplacement)) {
            break;
        }
        // Keys and values are file names without folders, so stored paths that differ only in
        // their folder share one entry, and the later record wins.
        aMap[FileName (aStored)] = FileName (aReplacement);
    }
    return aMap;
}

// The last configuration marked "YES" wins: marks NO, YES, YES with the values 3, 4, 5 give 5.
// With none marked the result is 0, so callers must take 0 as no item.
unsigned long SLDRM_ParserHelper::FindMostRecentItem (const SLDRM_Tree& theList, const std::string& theAttribute)
{
    unsigned long aResult = 0;
    for (const SLDRM_Tree::value_type& aChild : theList) {
        if (aChild.first == "swConfiguration" && Text (aChild.second, "swMostRecentConfiguration") == "YES") {
            aResult = Unsigned (aChild.second, theAttribute);
        }
    }
    return aResult;
}

unsigned long SLDRM_ParserHelper::GetActualConfigurationID (const std::unique_ptr<SLDUtils_Storage>& theStorage)
{
    const SLDUtils_BytesOwner anOwner = SLDUtils_DataStorageHelper::GetFeature (theStorage);
    if (anOwner.IsEmpty()) {
        return 0;
    }
    SLDRM_Tree aDocument;
    ReadXml (*anOwner.GetStream(), aDocument, "configuration list");
    unsigned long aResult = 0;
    for (const SLDRM_Tree::value_type& aChild : Child (aDocument, "swSolidWorks")) {
        if (aChild.first == "swConfigurationList") {
            aResult = FindMostRecentItem (aChild.second, "swID");
        }
    }
    return aResult;
}

// Three steps use the same stream: count the elements, check the depth, build the tree. Too many
// elements throw std::length_error, which a handler for std::runtime_error does not catch; excess
// depth or bad XML only warns and returns false.
bool SLDRM_ParserHelper::ReadXml (std::istream& theStream, SLDRM_Tree& theTree, const char* theWhat)
{
    // The elements are counted as the text streams past, before any is made.
    {
        const std::istream::pos_type aStart = theStream.tellg();
        char                         aBlock[65536];
        uint64_t                     aBytes = 0, anElements = 0;
        // Handed on from block to block, so it must live outside the loop.
        bool                         isOpen = false;
        // The last read usually falls short and fails, yet gcount tells that bytes arrived. A text
        // of 70000 bytes comes as 65536, then 4464, then 0, which ends the loop.
        while (theStream.read (aBlock, sizeof (aBlock)) || theStream.gcount() > 0) {
            const size_t aRead = static_cast<size_t> (theStream.gcount());
            aBytes += aRead;
            anElements += SLDUtils_DataStorageHelper::CountElements (aBlock, aRead, isOpen);
        }
        // Reading to the end set the fail bit, and seekg does nothing until it is cleared.
        theStream.clear();
        theStream.seekg (aStart);
        if (anElements > MaxXmlElements) {
            throw std::length_error (SLDUtils_DataStorageHelper::TooLarge (theWhat, aBytes, anElements));
        }
    }
    // Only the depth matters to this reader: it takes any character
    // reference.
    if (!Base_XmlNestingCheck::IsWithin (theStream, MaxXmlDepth, false)) {
        VELTO_LOG_WARNING ("SolidWorks reader: an XML stream of the file nests its elements deeper than " << MaxXmlDepth
                                                                                                       << " levels; it is not read");
        return false;
    }
    std::string anError;
    if (SLDRM_Tree::Read (theStream, theTree, anError)) {
        return true;
    }
    VELTO_LOG_WARNING ("SolidWorks reader: an XML stream of the file cannot be read: " << anError);
    return false;
}

const SLDRM_Tree& SLDRM_ParserHelper::Child (const SLDRM_Tree& theElement, const std::string& theName)
{
    const SLDRM_Tree* aChild = theElement.FindChild (theName);
    if (!aChild) {
        throw std::runtime_error ("the XML of the file has no element <" + theName + "> where it is expected");
    }
    // The reference points into the parent's tree and is valid only as long as that tree.
    return *aChild;
}

std::string SLDRM_ParserHelper::Text (const SLDRM_Tree& theElement, const std::string& theAttribute)
{
    return SLDRM_ParserHelperText (theElement, theAttribute);
}

unsigned long SLDRM_ParserHelper::Unsigned (const SLDRM_Tree& theElement, const std::string& theAttribute)
{
    return SLDRM_ParserHelperValue<unsigned long> (theElement, theAttribute);
}

int SLDRM_ParserHelper::Signed (const SLDRM_Tree& theElement, const std::string& theAttribute)
{
    return SLDRM_ParserHelperValue<int> (theElement, theAttribute);
}

// Numbers are separated by exactly one blank or tab, and the first item that is no number ends the
// list: "1 0 x 2" gives 1 and 0. A text that does not start with a number gives an empty list. The
// parser also takes "nan" and "inf", so callers must check that values are finite.
std::vector<double> SLDRM_ParserHelper::ParseNumbers (const std::string& theText)
{
    namespace qi = boost::spirit::qi;
    std::vector<double> aNumbers;
    const char*         aNext = theText.data();
    const char* const   anEnd = aNext + theText.size();
    double              aValue = 0.0;
    if (!qi::parse (aNext, anEnd, qi::double_, aValue)) {
        return aNumbers;
    }
    aNumbers.push_back (aValue);
    while (aNext != anEnd && (*aNext == ' ' || *aNext == '\t')) {
        ++aNext;
        if (!qi::parse (aNext, anEnd, qi::double_, aValue)) {
            break;
        }
        aNumbers.push_back (aValue);
    }
    return aNumbers;
}

ModelData_Color SLDRM_ParserHelper::ParseColor (const std::string& theText)
{
    uint32_t aValue = 0;
    try {
        // Only the text before the first blank counts. It is a signed 32-bit number, so a colour
        // whose top bit is set is written negative; the cast to unsigned restores its bits.
        aValue = static_cast<uint32_t> (std::stoi (theText.substr (0, theText.find (' '))));
    } catch (const std::logic_error&) {
        throw std::runtime_error ("the colour \"" + theText.substr (0, 64) + "\" of the component tree is not a number");
    }
    ModelData_Color aColor;
    // Each byte becomes a value from 0 to 1, the highest byte going to component 3. 16711680 is
    // 0xFF0000 and gives 1, 0, 0, 0; -16777216 is 0xFF000000 and gives 0, 0, 0, 1.
    aColor.SetValue (0, static_cast<float> ((aValue >> 16) & 255) / 255.0f);
    aColor.SetValue (1, static_cast<float> ((aValue >> 8) & 255) / 255.0f);
    aColor.SetValue (2, static_cast<float> (aValue & 255) / 255.0f);
    aColor.SetValue (3, static_cast<float> (aValue >> 24) / 255.0f);
    return aColor;
}

} // namespace internal
} // namespace velto
