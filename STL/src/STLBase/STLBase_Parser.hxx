#ifndef _STLBase_Parser_HeaderFile
#define _STLBase_Parser_HeaderFile

#include <Base_Macro.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_Point.hxx>

#include <istream>
#include <string>
#include <vector>

namespace velto {
namespace internal {

class Base_StreamProgressStatusHelper;

//! Reads one STL solid from the stream's current position: its name and
//! three points per facet. Facets with a coordinate that is not finite are
//! left out and counted: they would make boxes and meshing meaningless.
class VELTO_EXPORT STLBase_Parser
{
public:
    typedef std::vector<ModelData_Point> PointList;

    STLBase_Parser();
    virtual ~STLBase_Parser();

    //! False when the solid is cut short inside a facet, holds a number
    //! that does not read, or the progress status was cancelled; Error()
    //! then says why. True with a Warning() for whole facets the stream
    //! ends after, with its end keyword missing.
    virtual bool ParseTriangles (std::istream& theStream,
                                 double theFactor,
                                 Base_StreamProgressStatusHelper& theProgress,
                                 Base_UTF16String& theName,
                                 PointList& thePoints) = 0;

    const std::string& Error() const { return myError; }

    //! Why a solid read (true) is incomplete, such as a file that ends
    //! before its end keyword after whole facets; empty when it is whole.
    const std::string& Warning() const { return myWarning; }

    //! Facets left out for coordinates that are not finite.
    size_t NumberOfNonFinite() const { return myNbNonFinite; }

    //! The name's bytes as characters one for one, from the first to the
    //! last non-blank byte before the first control or white-space byte
    //! other than the blank.
    static Base_UTF16String ExtractName (const char* theText, size_t theLength);

    //! The stream bytes from the current position to the end (0 when the
    //! stream cannot seek).
    static size_t RemainingBytes (std::istream& theStream);

protected:
    //! Appends the three vertices, scaled, unless one is not finite.
    void AddFacet (const double* theCoords, double theFactor, PointList& thePoints);

protected:
    std::string myError;
    std::string myWarning;
    size_t      myNbNonFinite;
};

} // namespace internal
} // namespace velto

#endif
