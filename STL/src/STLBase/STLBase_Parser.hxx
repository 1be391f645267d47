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

    //! False when the solid is cut short, holds a number that does not
    //! read, or the progress status was cancelled; Error() then says why.
    //! A solid cut short by the end of the stream (IsCut()) leaves the
    //! whole facets read before it in thePoints.
    virtual bool ParseTriangles (std::istream& theStream,
                                 double theFactor,
                                 Base_StreamProgressStatusHelper& theProgress,
                                 Base_UTF16String& theName,
                                 PointList& thePoints) = 0;

    const std::string& Error() const { return myError; }

    //! True when the last solid failed because the stream ended before the
    //! solid did (a file cut short), not for damage inside it.
    bool IsCut() const { return myIsCut; }

    //! Facets left out for coordinates that are not finite.
    size_t NumberOfNonFinite() const { return myNbNonFinite; }

    //! Facets left out for a coordinate beyond any model's size
    //! (Base_ModelSize).
    size_t NumberOfBeyond() const { return myNbBeyond; }

    //! The first of them: its place among the solid's facets, from 1, and
    //! that coordinate as the file gives it.
    size_t FirstBeyondFacet() const { return myFirstBeyondFacet; }
    double FirstBeyondValue() const { return myFirstBeyondValue; }

    //! The name's bytes as characters one for one, from the first to the
    //! last non-blank byte before the first control or white-space byte
    //! other than the blank.
    static Base_UTF16String ExtractName (const char* theText, size_t theLength);

    //! The stream bytes from the current position to the end (0 when the
    //! stream cannot seek).
    static size_t RemainingBytes (std::istream& theStream);

protected:
    //! Appends the three vertices, scaled, unless one is not finite or
    //! beyond any model's size.
    void AddFacet (const double* theCoords, double theFactor, PointList& thePoints);

protected:
    std::string myError;
    size_t      myNbNonFinite;
    size_t      myNbFacets; //!< facets given to AddFacet
    size_t      myNbBeyond;
    size_t      myFirstBeyondFacet;
    double      myFirstBeyondValue;
    bool        myIsCut;
};

} // namespace internal
} // namespace velto

#endif
