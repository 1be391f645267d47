/*
 * Defines the interface through which record fields are written, the encoding itself being left to
 * derived classes. The pure virtual calls write a field or a structural mark to the stream passed
 * in; the non-virtual overloads at the end convert their argument and call them. The class has no
 * data members, so the order of fields and the nesting of subtypes rest with the caller and the
 * derived class.
 */
#ifndef _ACISBase_DataFormatter_HeaderFile
#define _ACISBase_DataFormatter_HeaderFile

#include <ACISGeom.hxx>
#include <Base_Macro.hxx>

#include <array>
#include <ostream>
#include <string>

class gp_Mat;
class gp_Pnt;
class gp_Vec;
class gp_XY;
class gp_XYZ;

namespace velto {
namespace internal {

class ACISBase_Entity;

//! Writes one field of a record. Every write returns whether the stream is
//! still good.
class VELTO_EXPORT ACISBase_DataFormatter
{
public:
    // The same type as ACISBase_DataParser::AttribFlags, so flags that were read can be passed on
    // unchanged.
    typedef std::array<unsigned char, 18> AttribFlags;

    virtual ~ACISBase_DataFormatter();

    virtual bool FormatString (std::ostream& theStream, const std::string& theValue, bool theWithAt) = 0;
    virtual bool FormatIdent (std::ostream& theStream, const std::string& theValue)                  = 0;
    //! A record number.
    virtual bool FormatPointer (std::ostream& theStream, int theNumber)                            = 0;
    virtual bool FormatInteger (std::ostream& theStream, int theValue)                             = 0;
    // Takes an int as FormatInteger does: the two can differ in how the number is encoded, not in
    // its range.
    virtual bool FormatLong (std::ostream& theStream, int theValue)                                = 0;
    virtual bool FormatReal (std::ostream& theStream, double theValue)                             = 0;
    // The caller names both keywords, because they differ from field to field; the overload
    // without them uses "F" and "T".
    virtual bool FormatLogical (std::ostream& theStream, bool theValue, const char* theFalse,
                                const char* theTrue)                                               = 0;
    virtual bool FormatInterval (std::ostream& theStream, double theLow, double theHigh)           = 0;
    // Coordinates, positions and vectors share gp_XYZ but have separate calls, so that an encoding
    // can mark each kind in its own way. Choose the call that matches the one the reader uses for
    // the field.
    virtual bool FormatCoordinate (std::ostream& theStream, const gp_XYZ& theValue)                = 0;
    virtual bool FormatPosition (std::ostream& theStream, const gp_XYZ& theValue)                  = 0;
    virtual bool FormatCoordinate (std::ostream& theStream, const gp_XY& theValue)                 = 0;
    virtual bool FormatVector (std::ostream& theStream, const gp_XYZ& theValue)                    = 0;
    virtual bool FormatEntityHeader (std::ostream& theStream, int theNumber, const ACISBase_Entity& theEntity) = 0;
    virtual bool FormatEntityEnd (std::ostream& theStream)                                         = 0;
    virtual bool FormatSubTypeStart (std::ostream& theStream)                                      = 0;
    virtual bool FormatSubTypeEnd (std::ostream& theStream)                                        = 0;
    //! A line break and theIndent blanks (at most 80).
    virtual bool WriteEOL (std::ostream& theStream, int theIndent)                                 = 0;
    virtual bool WriteEOF (std::ostream& theStream)                                                = 0;

    // The enum's type alone selects the overload. A further enum needs an overload here and a
    // matching Parse in ACISBase_DataParser.
    virtual bool Format (std::ostream& theStream, ACISGeom::ApproxLevel theValue)          = 0;
    virtual bool Format (std::ostream& theStream, ACISGeom::Spline theValue)               = 0;
    virtual bool Format (std::ostream& theStream, ACISGeom::Closure theValue)              = 0;
    virtual bool Format (std::ostream& theStream, ACISGeom::SplineRationalType theValue)   = 0;
    virtual bool Format (std::ostream& theStream, ACISGeom::Singularity theValue)          = 0;
    virtual bool Format (std::ostream& theStream, ACISGeom::BlendRadiusType theValue)      = 0;
    virtual bool Format (std::ostream& theStream, ACISGeom::CrossSectionFormType theValue) = 0;
    virtual bool Format (std::ostream& theStream, ACISGeom::SurfaceType theValue)          = 0;
    virtual bool Format (std::ostream& theStream, ACISGeom::ExtensionType theValue)        = 0;
    virtual bool Format (std::ostream& theStream, ACISGeom::LoopType theValue)             = 0;

    // The flags come first and the stream second, unlike in the other calls.
    virtual bool FormatAttribFlags (const AttribFlags& theFlags, std::ostream& theStream) = 0;

    // Not virtual. A derived class that overrides the gp_XYZ form hides this overload by name, so
    // call it through the base class or bring it in with a using declaration. The same holds for
    // the logical and vector overloads below.
    bool FormatPosition (std::ostream& theStream, const gp_Pnt& theValue);
    //! "F" and "T".
    bool FormatLogical (std::ostream& theStream, bool theValue);
    bool FormatVector (std::ostream& theStream, const gp_Vec& theValue);
    //! Columns 1 to 3 as vectors, up to the first failure.
    bool FormatMatrix (std::ostream& theStream, const gp_Mat& theValue);
};

} // namespace internal
} // namespace velto

#endif
