#ifndef _STLBase_Formatter_HeaderFile
#define _STLBase_Formatter_HeaderFile

#include <Base_NoCopy.hxx>
#include <Base_ProgressStatus.hxx>
#include <Base_String.hxx>

#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_XYZ.hxx>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <unordered_map>

namespace velto {

class STL_WriterParameters;

namespace internal {

class X3DBase_SceneGraph;
class X3DGeometry3D_IndexedFaceSet;

//! Writes the triangle face sets of an X3D scene graph as STL: one solid for
//! the whole scene, or one per shape. The forms differ only in how headers,
//! facets and footers look.
class VELTO_EXPORT STLBase_Formatter : private Base_NoCopy
{
public:
    explicit STLBase_Formatter (std::ostream& theStream);
    virtual ~STLBase_Formatter();

    void   SetUnitFactor (double theFactor) { myUnitFactor = theFactor; }
    double UnitFactor() const { return myUnitFactor; }

    //! False when the stream failed on the way.
    bool Format (const std::shared_ptr<X3DBase_SceneGraph>& theSceneGraph,
                 const Base_ProgressStatus& theStatus,
                 const STL_WriterParameters& theParameters);

    //! The facets the last Format wrote (those of no area left out).
    size_t NumberOfWrittenFacets() const { return myNbFacets; }

    //! "CAD Tornavell", the version and the maker's web domain: names the
    //! writer where no part name is written.
    static Base_String GeneratorText();

protected:
    //! The texts below are appended to theOut, which the formatter writes
    //! a batch of shapes at a time.
    //! The one solid's opening where the file is not one solid per shape.
    virtual void FormatHeader (std::string& theOut) = 0;
    //! A shape's solid's opening in a file of one solid per shape (a form
    //! whose files hold one solid only never has one).
    virtual void FormatPart (std::string& theOut, const Base_String& theName);
    //! Appends the facet's bytes to theOut; called on several threads at once.
    virtual void FormatTriangle (std::string& theOut, const gp_XYZ& theNormal, const gp_Pnt& theP1, const gp_Pnt& theP2,
                                 const gp_Pnt& theP3) const = 0;
    virtual void FormatFooter (std::string& theOut, const Base_String& theName) = 0;

    //! The name a solid of a shape so named gets in multi-part output (the
    //! suffix of a repeated name included).
    std::string EffectiveName (const Base_String& theName) const;

    //! Counts one more solid of the name (after its name was written).
    void CountName (const Base_String& theName);

    //! Whole index triples of a face set (0 when it is not one).
    static size_t NumberOfTriangles (const X3DGeometry3D_IndexedFaceSet* theFaceSet);

    //! False for a form whose files hold one solid only (binary STL): every
    //! shape's facets then go to that solid.
    virtual bool HasSolidsPerShape() const { return true; }

    //! The corners and unit normal of facet theFacet of a face set as
    //! written (placed, in the output unit); false for a facet that is not
    //! written: one of no area or naming a point that does not exist.
    bool Facet (const X3DGeometry3D_IndexedFaceSet& theFaceSet, const gp_Trsf& theTrsf, int theFacet, gp_Pnt thePoints[3],
                gp_XYZ& theNormal) const;

    //! The facets of a face set so placed that are written.
    size_t NumberOfFacets (const X3DGeometry3D_IndexedFaceSet* theFaceSet, const gp_Trsf& theTrsf) const;

protected:
    double                                       myUnitFactor;
    std::ostream&                                myStream;
    std::shared_ptr<X3DBase_SceneGraph>          mySceneGraph;
    bool                                         myHasNames;
    bool                                         myGeneratorUsed;
    bool                                         myMultiPart;
    std::unordered_map<std::string, uint64_t>    myNameCounters;
    size_t                                       myNbFacets; //!< of the whole scene, as written
};

} // namespace internal
} // namespace velto

#endif
