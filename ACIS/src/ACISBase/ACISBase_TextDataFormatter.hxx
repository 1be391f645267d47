/*
 * Implements the ACISBase_DataFormatter interface for text, with one override for each kind of
 * field. A record is written as a header, its fields in order and an end mark; inline objects go
 * between a subtype start and end. Every call appends to the stream it is given and returns false
 * on failure. The only state kept between calls is whether the line-end warning was given, so a
 * formatter used for several files warns only once for all of them.
 */
#ifndef _ACISBase_TextDataFormatter_HeaderFile
#define _ACISBase_TextDataFormatter_HeaderFile

#include <ACISBase_DataFormatter.hxx>

namespace velto {
namespace internal {

//! Writes SAT text, every field followed by one blank. Reals are written as
//! "%.17g" would write them in the C locale, whatever locale is set.
class VELTO_EXPORT ACISBase_TextDataFormatter : public ACISBase_DataFormatter
{
public:
    using ACISBase_DataFormatter::FormatLogical;
    using ACISBase_DataFormatter::FormatPosition;
    using ACISBase_DataFormatter::FormatVector;

    bool FormatString (std::ostream& theStream, const std::string& theValue, bool theWithAt) override;
    bool FormatIdent (std::ostream& theStream, const std::string& theValue) override;
    bool FormatPointer (std::ostream& theStream, int theNumber) override;
    bool FormatInteger (std::ostream& theStream, int theValue) override;
    bool FormatLong (std::ostream& theStream, int theValue) override;
    bool FormatReal (std::ostream& theStream, double theValue) override;
    // theFalse and theTrue are zero-terminated words, of which one is written as it stands.
    bool FormatLogical (std::ostream& theStream, bool theValue, const char* theFalse, const char* theTrue) override;
    // Ends of magnitude 1e100 and above are written as unbounded, without their value.
    bool FormatInterval (std::ostream& theStream, double theLow, double theHigh) override;
    bool FormatCoordinate (std::ostream& theStream, const gp_XYZ& theValue) override;
    bool FormatPosition (std::ostream& theStream, const gp_XYZ& theValue) override;
    bool FormatCoordinate (std::ostream& theStream, const gp_XY& theValue) override;
    bool FormatVector (std::ostream& theStream, const gp_XYZ& theValue) override;
    // Pass a negative theNumber to write the record without a number.
    bool FormatEntityHeader (std::ostream& theStream, int theNumber, const ACISBase_Entity& theEntity) override;
    bool FormatEntityEnd (std::ostream& theStream) override;
    bool FormatSubTypeStart (std::ostream& theStream) override;
    bool FormatSubTypeEnd (std::ostream& theStream) override;
    // theIndent is the number of blanks after the line break, limited to 0 to 80.
    bool WriteEOL (std::ostream& theStream, int theIndent) override;
    bool WriteEOF (std::ostream& theStream) override;

    // These overloads return false without writing anything when the value has no keyword.
    bool Format (std::ostream& theStream, ACISGeom::ApproxLevel theValue) override;
    bool Format (std::ostream& theStream, ACISGeom::Spline theValue) override;
    bool Format (std::ostream& theStream, ACISGeom::Closure theValue) override;
    bool Format (std::ostream& theStream, ACISGeom::SplineRationalType theValue) override;
    bool Format (std::ostream& theStream, ACISGeom::Singularity theValue) override;
    bool Format (std::ostream& theStream, ACISGeom::BlendRadiusType theValue) override;
    bool Format (std::ostream& theStream, ACISGeom::CrossSectionFormType theValue) override;
    bool Format (std::ostream& theStream, ACISGeom::SurfaceType theValue) override;
    bool Format (std::ostream& theStream, ACISGeom::ExtensionType theValue) override;
    bool Format (std::ostream& theStream, ACISGeom::LoopType theValue) override;

    bool FormatAttribFlags (const AttribFlags& theFlags, std::ostream& theStream) override;

    //! The "%.17g" text of the value, locale-independent, into theBuffer
    //! (at least 32 characters); returns the length.
    static size_t RealText (double theValue, char* theBuffer);

private:
    // Defined in the source file, so it can be instantiated only there; the Format overloads are
    // its callers.
    template <typename E>
    bool FormatKeyword (std::ostream& theStream, E theValue);

    // Nothing in this class sets it back to false.
    bool myIsLineEndTold = false; //!< a string's line ends were written as blanks, and told
};

} // namespace internal
} // namespace velto

#endif
