#ifndef _ACISBase_TextDataParser_HeaderFile
#define _ACISBase_TextDataParser_HeaderFile

#include <ACISBase_DataParser.hxx>

namespace velto {
namespace internal {

//! Reads SAT text. Numbers are read without any locale (a decimal point
//! always); a field that does not match consumes what it looked at but
//! leaves the stream usable, so that the record-end skip resynchronises.
class VELTO_EXPORT ACISBase_TextDataParser : public ACISBase_DataParser
{
public:
    using ACISBase_DataParser::ParseLogical;
    using ACISBase_DataParser::ParsePosition;
    using ACISBase_DataParser::ParseVector;

    void SetFileHeader (const ACISBase_FileHeader& theHeader) override;
    bool ParseEntityHeader (std::istream& theStream, int& theNumber, std::string& theFirstName,
                            std::string& theFullName) override;
    bool IgnoreUntilEntityEnd (std::istream& theStream, bool theCareful) override;
    bool ParseSubTypeStart (std::istream& theStream) override;
    bool IgnoreUntilSubTypeEnd (std::istream& theStream, bool theUnused) override;
    bool ParseString (std::istream& theStream, std::string& theValue) override;
    bool ParseIdent (std::istream& theStream, std::string& theValue) override;
    bool ParseASMIdent (std::istream& theStream, std::string& theValue, bool theStopAtHash) override;
    bool ParsePointer (std::istream& theStream, int& theReference) override;
    bool ParseInteger (std::istream& theStream, int& theValue) override;
    bool ParseLong (std::istream& theStream, int& theValue) override;
    bool ParseEnum (std::istream& theStream, int& theValue) override;
    bool ParseReal (std::istream& theStream, double& theValue) override;
    bool ParseLogical (std::istream& theStream, bool& theValue, const char* theFalse, const char* theTrue) override;
    bool ParseInterval (std::istream& theStream, double& theLow, double& theHigh) override;
    bool ParseCoordinate (std::istream& theStream, gp_XYZ& theValue) override;
    bool ParsePosition (std::istream& theStream, gp_XYZ& theValue) override;
    bool ParseCoordinate (std::istream& theStream, gp_XY& theValue) override;
    bool ParseVector (std::istream& theStream, gp_XYZ& theValue) override;

    bool Parse (std::istream& theStream, ACISGeom::ApproxLevel& theValue) override;
    bool Parse (std::istream& theStream, ACISGeom::Spline& theValue) override;
    bool Parse (std::istream& theStream, ACISGeom::Closure& theValue) override;
    bool Parse (std::istream& theStream, ACISGeom::SplineRationalType& theValue) override;
    bool Parse (std::istream& theStream, ACISGeom::Singularity& theValue) override;
    bool Parse (std::istream& theStream, ACISGeom::BlendRadiusType& theValue) override;
    bool Parse (std::istream& theStream, ACISGeom::CrossSectionFormType& theValue) override;
    bool Parse (std::istream& theStream, ACISGeom::SurfaceType& theValue) override;
    bool Parse (std::istream& theStream, ACISGeom::ExtensionType& theValue) override;
    bool Parse (std::istream& theStream, ACISGeom::LoopType& theValue) override;

    bool ParseExtraTCoEdgeData (std::istream& theStream) override;
    bool ParseAttribFlags (std::istream& theStream, AttribFlags& theFlags) override;

    int PeekByte (std::istream& theStream) override;

private:
    //! Skips blanks, tabs and line breaks; false at the end of the input.
    static bool SkipWhite (std::istream& theStream);
    //! The next white-space-delimited word into myToken; false when empty.
    bool ReadWord (std::istream& theStream);
    //! A sign and digits, as formatted stream input takes them.
    bool ReadInteger (std::istream& theStream, long long& theValue);
    //! After a sign: "nan" (with a "(...)" tail or not), "inf" or "infinity"
    //! in any case, counted as no finite number; false either way. The
    //! first theTaken letters of "infinity" are in myToken already.
    bool ReadNonFiniteWord (std::istream& theStream, size_t theTaken);
    //! Whether a number that is out of a double's range lies beyond the
    //! largest rather than below the smallest.
    static bool IsTooLarge (const std::string& theNumber);
    //! Skips through the next occurrence of the character.
    static bool SkipThrough (std::istream& theStream, char theChar);

    template <typename E>
    bool ParseKeyword (std::istream& theStream, E& theValue);

private:
    std::string myToken; //!< scratch text of the field being read
};

} // namespace internal
} // namespace velto

#endif
