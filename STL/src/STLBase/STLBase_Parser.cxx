/*
 * Gives STL parsers their shared tools: turning raw bytes into a solid's name, filtering and
 * scaling one facet at a time, and measuring what is left of a stream. A facet goes into the point
 * list whole or not at all, so the list's length stays a multiple of three. The counters are only
 * ever raised here, so they add up over the parser's life.
 */
#include <STLBase_Parser.hxx>

#include <Base_ModelSize.hxx>

#include <cmath>

namespace velto {
namespace internal {

STLBase_Parser::STLBase_Parser()
: myNbNonFinite (0),
  myNbFacets (0),
  myNbBeyond (0),
  myFirstBeyondFacet (0),
  myFirstBeyondValue (0.),
  myIsCut (false)
{}

STLBase_Parser::~STLBase_Parser()
{}

Base_UTF16String STLBase_Parser::ExtractName (const char* theText, size_t theLength)
{
    // The text ends at the first control byte before blanks are trimmed: "  part A  \r\n" gives
    // "part A".
    size_t anEnd = 0;
    while (anEnd < theLength) {
        const unsigned char c = static_cast<unsigned char> (theText[anEnd]);
        if (c < 32 || c == 127) {
            break;
        }
        ++anEnd;
    }
    size_t aStart = 0;
    while (aStart < anEnd && theText[aStart] == ' ') {
        ++aStart;
    }
    while (anEnd > aStart && theText[anEnd - 1] == ' ') {
        --anEnd;
    }
    Base_UTF16String::StringType aName;
    aName.reserve (anEnd - aStart);
    for (size_t i = aStart; i < anEnd; ++i) {
        // Going through unsigned char keeps byte 0xE9 as character 0xE9 where plain char is
        // signed.
        aName.push_back (static_cast<Base_UTF16String::CharType> (static_cast<unsigned char> (theText[i])));
    }
    return Base_UTF16String (aName);
}

void STLBase_Parser::AddFacet (const double* theCoords, double theFactor, PointList& thePoints)
{
    // Counted before the checks, so a reported place includes the facets left out.
    ++myNbFacets;
    double aScaled[9];
    for (int i = 0; i < 9; ++i) {
        aScaled[i] = theCoords[i] * theFactor;
        if (!std::isfinite (aScaled[i])) {
            ++myNbNonFinite;
            return;
        }
    }
    // Millimetres: a vertex no model holds places no facet a mesher or a
    // writer can use.
    for (int i = 0; i < 9; ++i) {
        if (!Base_ModelSize::IsWithin (aScaled[i] * 1e-3)) {
            if (myNbBeyond++ == 0) {
                myFirstBeyondFacet = myNbFacets;
                myFirstBeyondValue = theCoords[i];
            }
            return;
        }
    }
    thePoints.emplace_back (aScaled[0], aScaled[1], aScaled[2]);
    thePoints.emplace_back (aScaled[3], aScaled[4], aScaled[5]);
    thePoints.emplace_back (aScaled[6], aScaled[7], aScaled[8]);
}

size_t STLBase_Parser::RemainingBytes (std::istream& theStream)
{
    const std::istream::pos_type aPos = theStream.tellg();
    if (aPos == std::istream::pos_type (-1)) {
        theStream.clear();
        return 0;
    }
    theStream.seekg (0, std::ios::end);
    const std::istream::pos_type anEnd = theStream.tellg();
    theStream.seekg (aPos);
    if (anEnd == std::istream::pos_type (-1) || anEnd < aPos) {
        // A failed stream ignores seekg, so the state is cleared first.
        theStream.clear();
        theStream.seekg (aPos);
        return 0;
    }
    return static_cast<size_t> (anEnd - aPos);
}

} // namespace internal
} // namespace velto
