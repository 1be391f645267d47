#ifndef _ACISBase_DataParser_HeaderFile
#define _ACISBase_DataParser_HeaderFile

#include <ACISGeom.hxx>
#include <Base_Macro.hxx>

#include <array>
#include <istream>
#include <string>

class gp_Mat;
class gp_Pnt;
class gp_Vec;
class gp_XY;
class gp_XYZ;

namespace velto {
namespace internal {

class ACISBase_FileHeader;

//! Reads one field of a record in one of the two ACIS encodings. Every read
//! returns true when the field was read and the stream has not failed; no
//! read throws. What a failed read leaves in its target is the reader's.
//!
//! A real that holds no finite number ("nan", "inf", a number beyond a
//! double, or such bits in SAB) fails its read and leaves its number as it
//! was, but the whole field is consumed, so that the record reads on in
//! step; such reals are counted until TakeNonFinite.
class VELTO_EXPORT ACISBase_DataParser
{
public:
    typedef std::array<unsigned char, 18> AttribFlags;

    ACISBase_DataParser() : myNbNonFinite (0) {}
    virtual ~ACISBase_DataParser();

    //! Whether a real read since the last TakeNonFinite held no finite number.
    bool HasNonFinite() const { return myNbNonFinite != 0; }
    //! How many reals held no finite number since the last call, and the
    //! text of the first (SAB: "nan", "inf" or "-inf"); the count starts
    //! again at 0.
    int TakeNonFinite (std::string& theFirst);
    //! The same, the text dropped.
    int TakeNonFinite();

    virtual void SetFileHeader (const ACISBase_FileHeader& theHeader) = 0;

    //! The record number (SAT "-N", left as it was otherwise), the first
    //! component of the type name and the whole dash-joined type name.
    virtual bool ParseEntityHeader (std::istream& theStream, int& theNumber, std::string& theFirstName,
                                    std::string& theFullName) = 0;
    virtual bool IgnoreUntilEntityEnd (std::istream& theStream, bool theCareful)      = 0;
    virtual bool ParseSubTypeStart (std::istream& theStream)                          = 0;
    virtual bool IgnoreUntilSubTypeEnd (std::istream& theStream, bool theUnused)      = 0;
    virtual bool ParseString (std::istream& theStream, std::string& theValue)         = 0;
    virtual bool ParseIdent (std::istream& theStream, std::string& theValue)          = 0;
    virtual bool ParseASMIdent (std::istream& theStream, std::string& theValue, bool theFlag) = 0;
    //! The record number plus one: 0 for the pointer to record -1.
    virtual bool ParsePointer (std::istream& theStream, int& theReference) = 0;
    //! An untagged integer (SAB header numbers); the same as ParseLong in SAT.
    virtual bool ParseInteger (std::istream& theStream, int& theValue) = 0;
    virtual bool ParseLong (std::istream& theStream, int& theValue)    = 0;
    virtual bool ParseEnum (std::istream& theStream, int& theValue)    = 0;
    virtual bool ParseReal (std::istream& theStream, double& theValue) = 0;
    virtual bool ParseLogical (std::istream& theStream, bool& theValue, const char* theFalse,
                               const char* theTrue)                                          = 0;
    //! Unbounded ends read as -2e100 and 2e100.
    virtual bool ParseInterval (std::istream& theStream, double& theLow, double& theHigh) = 0;
    virtual bool ParseCoordinate (std::istream& theStream, gp_XYZ& theValue)             = 0;
    virtual bool ParsePosition (std::istream& theStream, gp_XYZ& theValue)               = 0;
    virtual bool ParseCoordinate (std::istream& theStream, gp_XY& theValue)              = 0;
    virtual bool ParseVector (std::istream& theStream, gp_XYZ& theValue)                 = 0;
    virtual bool ParseVector (std::istream& theStream, gp_Vec& theValue);

    virtual bool Parse (std::istream& theStream, ACISGeom::ApproxLevel& theValue)          = 0;
    virtual bool Parse (std::istream& theStream, ACISGeom::Spline& theValue)               = 0;
    virtual bool Parse (std::istream& theStream, ACISGeom::Closure& theValue)              = 0;
    virtual bool Parse (std::istream& theStream, ACISGeom::SplineRationalType& theValue)   = 0;
    virtual bool Parse (std::istream& theStream, ACISGeom::Singularity& theValue)          = 0;
    virtual bool Parse (std::istream& theStream, ACISGeom::BlendRadiusType& theValue)      = 0;
    virtual bool Parse (std::istream& theStream, ACISGeom::CrossSectionFormType& theValue) = 0;
    virtual bool Parse (std::istream& theStream, ACISGeom::SurfaceType& theValue)          = 0;
    virtual bool Parse (std::istream& theStream, ACISGeom::ExtensionType& theValue)        = 0;
    virtual bool Parse (std::istream& theStream, ACISGeom::LoopType& theValue)             = 0;

    //! The field newer tolerant coedges carry; consumed and dropped.
    virtual bool ParseExtraTCoEdgeData (std::istream& theStream)                 = 0;
    virtual bool ParseAttribFlags (std::istream& theStream, AttribFlags& theFlags) = 0;

    //! The point is changed only on success.
    bool ParsePosition (std::istream& theStream, gp_Pnt& theValue);
    //! With the keywords "F" and "T".
    bool ParseLogical (std::istream& theStream, bool& theValue);
    //! The identity, then three vectors as columns 1 to 3, up to the first failure.
    bool ParseMatrix (std::istream& theStream, gp_Mat& theValue);

    //! SAT: an identifier (the first character may decide); SAB: the next byte.
    virtual int PeekByte (std::istream& theStream);

protected:
    //! Counts a real that holds no finite number, as read; false for the read.
    bool NoteNonFinite (const std::string& theText);
    //! NoteNonFinite for theValue unless it is finite; whether it is.
    bool IsFiniteOrNoted (double theValue);
    //! theNb reals in a row into theValues: what is no number ends the
    //! field, a number that is not finite is read past (left as it was).
    bool ParseReals (std::istream& theStream, double* theValues, int theNb);
    //! The reals counted by NoteNonFinite since the last take.
    int NbNonFinite() const { return myNbNonFinite; }

    //! The stream failed or ended before the field.
    static bool IsFailed (const std::istream& theStream)
    {
        return (theStream.rdstate() & (std::ios::failbit | std::ios::badbit)) != 0;
    }

private:
    int         myNbNonFinite;    //!< reals that held no finite number, since the last take
    std::string myFirstNonFinite; //!< the first of them, as read
};

} // namespace internal
} // namespace velto

#endif
