/*
 * Turns solid names and triangles into ASCII STL text, appended to the caller's string. The
 * constructor builds one printf format for a whole facet, which FormatTriangle reuses, and every
 * "solid" or "endsolid" line goes through FormatName.
 */
#include <STLBase_AsciiFormatter.hxx>

#include <Base_Helper.hxx>
#include <Base_Logger.hxx>

#include <algorithm>
#include <cstdio>

namespace velto {
namespace internal {

STLBase_AsciiFormatter::STLBase_AsciiFormatter (std::ostream& theStream)
: STLBase_Formatter (theStream),
  myPrecision (12)
{
    // With precision 12 this is "%.12g": one third is written as 0.333333333333.
    const std::string aNumber = "%." + std::to_string (myPrecision) + "g";
    const std::string aTriple = aNumber + " " + aNumber + " " + aNumber;
    // Four triples consume twelve doubles, so the order must match the arguments in
    // FormatTriangle: normal, then the three vertices.
    myFacetFormat = "facet normal " + aTriple + "\n outer loop\n  vertex " + aTriple + "\n  vertex " + aTriple
                  + "\n  vertex " + aTriple + "\n endloop\nendfacet\n";
}

void STLBase_AsciiFormatter::FormatName (std::string& theOut, const std::string& theName, const char* thePrefix)
{
    std::string aName = theName;
    // BlankLineEnds edits the copy in place, so it must stay first in the condition: after the
    // warning was given, names still need their blanks.
    if (Base_Helper::BlankLineEnds (aName) && !myIsLineEndTold) {
        myIsLineEndTold = true;
        VELTO_LOG_WARNING ("STL writer: a name holding line ends is written with blanks in their places (this and any other)");
    }
    theOut.append (thePrefix).append (aName).push_back ('\n');
}

void STLBase_AsciiFormatter::FormatHeader (std::string& theOut)
{
    FormatName (theOut, GeneratorText().Data(), "solid ");
}

void STLBase_AsciiFormatter::FormatPart (std::string& theOut, const Base_String& theName)
{
    FormatName (theOut, EffectiveName (theName), "solid ");
}

void STLBase_AsciiFormatter::FormatTriangle (std::string&  theOut,
                                             const gp_XYZ& theNormal,
                                             const gp_Pnt& theP1,
                                             const gp_Pnt& theP2,
                                             const gp_Pnt& theP3) const
{
    char aBuffer[512];
    const int aLength = std::snprintf (aBuffer, sizeof (aBuffer), myFacetFormat.c_str(),
                                       theNormal.X(), theNormal.Y(), theNormal.Z(),
                                       theP1.X(), theP1.Y(), theP1.Z(),
                                       theP2.X(), theP2.Y(), theP2.Z(),
                                       theP3.X(), theP3.Y(), theP3.Z());
    if (aLength > 0) {
        // snprintf returns the untruncated length, so the append is capped at 511, the characters
        // that fit before the terminating zero.
        theOut.append (aBuffer, std::min<size_t> (static_cast<size_t> (aLength), sizeof (aBuffer) - 1));
    }
}

void STLBase_AsciiFormatter::FormatFooter (std::string& theOut, const Base_String& theName)
{
    if (!myMultiPart) {
        FormatName (theOut, theName.Data(), "endsolid ");
        return;
    }
    FormatName (theOut, EffectiveName (theName), "endsolid ");
    // Counted here and not in FormatPart, so that a solid's opening and closing lines both ask
    // EffectiveName before its name is counted.
    CountName (theName);
}

} // namespace internal
} // namespace velto
