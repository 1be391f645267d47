#ifndef _STLBase_BinaryFormatter_HeaderFile
#define _STLBase_BinaryFormatter_HeaderFile

#include <STLBase_Formatter.hxx>

namespace velto {
namespace internal {

//! Binary STL: an 80-byte header, the facet count and 50 bytes per facet,
//! one solid for every shape.
class VELTO_EXPORT STLBase_BinaryFormatter : public STLBase_Formatter
{
public:
    explicit STLBase_BinaryFormatter (std::ostream& theStream);

protected:
    void FormatHeader (std::string& theOut) override;
    void FormatTriangle (std::string& theOut, const gp_XYZ& theNormal, const gp_Pnt& theP1, const gp_Pnt& theP2,
                         const gp_Pnt& theP3) const override;
    void FormatFooter (std::string& theOut, const Base_String& theName) override;
    //! One header and one count: every shape's facets form one solid.
    bool HasSolidsPerShape() const override { return false; }

};

} // namespace internal
} // namespace velto

#endif
