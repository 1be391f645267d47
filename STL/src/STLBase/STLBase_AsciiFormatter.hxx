#ifndef _STLBase_AsciiFormatter_HeaderFile
#define _STLBase_AsciiFormatter_HeaderFile

#include <STLBase_Formatter.hxx>

namespace velto {
namespace internal {

//! ASCII STL: "solid" and "endsolid" lines around seven-line facets, every
//! number with twelve significant digits.
class VELTO_EXPORT STLBase_AsciiFormatter : public STLBase_Formatter
{
public:
    explicit STLBase_AsciiFormatter (std::ostream& theStream);

protected:
    void FormatHeader (std::string& theOut) override;
    void FormatPart (std::string& theOut, const Base_String& theName) override;
    void FormatTriangle (std::string& theOut, const gp_XYZ& theNormal, const gp_Pnt& theP1, const gp_Pnt& theP2,
                         const gp_Pnt& theP3) const override;
    void FormatFooter (std::string& theOut, const Base_String& theName) override;

private:
    //! The prefix, the name and a line feed. A line end in the name would
    //! end the line early: it is written as a blank, told once a file.
    void FormatName (std::string& theOut, const std::string& theName, const char* thePrefix);

private:
    unsigned char myPrecision;
    std::string   myFacetFormat;
    bool          myIsLineEndTold = false;
};

} // namespace internal
} // namespace velto

#endif
