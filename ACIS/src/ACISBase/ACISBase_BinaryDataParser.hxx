#ifndef _ACISBase_BinaryDataParser_HeaderFile
#define _ACISBase_BinaryDataParser_HeaderFile

#include <ACISBase_DataParser.hxx>

#include <memory>
#include <unordered_map>

namespace velto {
namespace internal {

//! Reads SAB: a tag byte, then a little-endian payload. Lengths announced
//! by the file are taken only as far as the bytes that are there.
class VELTO_EXPORT ACISBase_BinaryDataParser : public ACISBase_DataParser
{
public:
    using ACISBase_DataParser::ParseLogical;
    using ACISBase_DataParser::ParsePosition;
    using ACISBase_DataParser::ParseVector;

    enum Tag
    {
        Tag_Long        = 4,
        Tag_Real        = 6,
        Tag_String8     = 7,
        Tag_String16    = 8,
        Tag_String32    = 9,
        Tag_True        = 10,
        Tag_False       = 11,
        Tag_Pointer     = 12,
        Tag_Ident       = 13,
        Tag_NamePart    = 14,
        Tag_SubTypeStart = 15,
        Tag_SubTypeEnd  = 16,
        Tag_RecordEnd   = 17,
        Tag_LongIdent   = 18,
        Tag_Position    = 19,
        Tag_Vector      = 20,
        Tag_Enum        = 21
    };

    ACISBase_BinaryDataParser();
    ~ACISBase_BinaryDataParser() override;

    //! Switches the name dictionary on for files of version 2800 and later
    //! (not the high versions).
    void SetFileHeader (const ACISBase_FileHeader& theHeader) override;
    bool ParseEntityHeader (std::istream& theStream, int& theNumber, std::string& theFirstName,
                            std::string& theFullName) override;
    bool IgnoreUntilEntityEnd (std::istream& theStream, bool theCareful) override;
    bool ParseSubTypeStart (std::istream& theStream) override;
    bool IgnoreUntilSubTypeEnd (std::istream& theStream, bool theUnused) override;
    //! Tags 7, 8 and 9; another tag fails and is left in the stream.
    bool ParseString (std::istream& theStream, std::string& theValue) override;
    bool ParseIdent (std::istream& theStream, std::string& theValue) override;
    bool ParseASMIdent (std::istream& theStream, std::string& theValue, bool thePeekOnly) override;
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
    //! One integer is consumed and the flags are kept: false.
    bool ParseAttribFlags (std::istream& theStream, AttribFlags& theFlags) override;

    bool HasDictionary() const { return myDictionary != nullptr; }

private:
    //! Takes one byte; false at the end of the input.
    static bool ReadByte (std::istream& theStream, int& theByte);
    //! Takes the tag if it is the expected one; a different tag is consumed.
    static bool ExpectTag (std::istream& theStream, int theTag);
    static bool ReadRaw (std::istream& theStream, void* theData, size_t theSize);
    static bool ReadInt32 (std::istream& theStream, int& theValue);
    static bool ReadDouble (std::istream& theStream, double& theValue);
    //! theNb doubles, untagged; see ACISBase_DataParser on those that are
    //! not finite.
    bool ReadDoubles (std::istream& theStream, double* theValues, int theNb);
    //! theLength bytes, read in chunks as they come.
    static bool ReadBytes (std::istream& theStream, unsigned long long theLength, std::string& theText);
    //! A name payload of the given length width (1, 2 or 4 bytes), through
    //! the dictionary when it is on.
    bool ReadName (std::istream& theStream, int theLengthBytes, std::string& theText);
    void ApplyDictionary (std::string& theText);
    static bool StepBack (std::istream& theStream, int theCount);

    template <typename E>
    bool ParseEnumItem (std::istream& theStream, E& theValue);

private:
    std::unique_ptr<std::unordered_map<unsigned int, std::string> > myDictionary;
};

} // namespace internal
} // namespace velto

#endif
