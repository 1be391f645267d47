#ifndef _STLBase_AsciiParser_HeaderFile
#define _STLBase_AsciiParser_HeaderFile

#include <STLBase_Parser.hxx>

namespace velto {
namespace internal {

//! An ASCII solid: "solid" and the name, facets of keywords (in any case)
//! and numbers, then a word holding "endsolid", whose line is skipped. A
//! facet holding a word that is not the keyword expected, or a broken
//! number, is left out (NumberOfDamaged()); the reading goes on at the next
//! "facet" or "endsolid". A stream that ends after whole facets, before "endsolid",
//! gives those facets with a Warning(). Words and lines may be of any length.
class VELTO_EXPORT STLBase_AsciiParser : public STLBase_Parser
{
public:
    bool ParseTriangles (std::istream& theStream,
                         double theFactor,
                         Base_StreamProgressStatusHelper& theProgress,
                         Base_UTF16String& theName,
                         PointList& thePoints) override;

    //! The text after the five characters "solid" of the first line.
    Base_UTF16String ParseName (const std::string& theLine) const;

    //! Reads the next word after white space; false at the end of the stream.
    static bool ReadWord (std::streambuf& theBuffer, std::string& theWord);

    //! Passes over white space; false at the end of the stream.
    static bool SkipSpace (std::streambuf& theBuffer);

    //! Words passed over inside facets that were read: a word of a facet
    //! normal that is no number (normals are not used), words after
    //! "endloop" or "endfacet" on their line; and the first of them.
    size_t             NumberOfStrayWords() const { return myNbStrayWords; }
    const std::string& FirstStrayWord() const { return myFirstStrayWord; }

    //! Facets left out because they do not parse, and what the first of
    //! them holds (its place among the solid's facets and the byte).
    size_t             NumberOfDamaged() const { return myNbDamaged; }
    const std::string& FirstDamaged() const { return myFirstDamaged; }

    //! Reads up to and including the next line end (a line feed, a carriage
    //! return, or both; not kept); false when the stream ended before
    //! anything was read.
    static bool ReadLine (std::streambuf& theBuffer, std::string& theLine);

private:
    //! One facet after its first word; false with myError set.
    bool ParseTriangle (std::streambuf& theBuffer, double* theCoords);

    //! True when theWord is theKeyword (lower case) in any case.
    static bool IsKeyword (const std::string& theWord, const char* theKeyword);

    //! Passes over the words that follow on the current line.
    void PassOverStrayWords (std::streambuf& theBuffer);
    void CountStrayWord (const std::string& theWord);

    //! From myWord on, passes over words up to the next "facet" or a word
    //! holding "endsolid", left in myWord; false at the end of the stream.
    bool SkipToFacet (std::streambuf& theBuffer);

    //! The next word, which must be theKeyword; false with myError set.
    bool ReadKeyword (std::streambuf& theBuffer, const char* theKeyword);

    //! A word read as one whole number.
    bool ReadNumber (std::streambuf& theBuffer, double& theValue);

private:
    std::string myWord;
    std::string myLine;
    std::string myFirstStrayWord;
    size_t      myNbStrayWords = 0;
    std::string myFirstDamaged;
    size_t      myNbDamaged = 0;
};

} // namespace internal
} // namespace velto

#endif
